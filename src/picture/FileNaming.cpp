/*
 * Shortens paths for messages and prefixes failures with the result.
 */
#include "picture/FileNaming.h"

#include "base/Error.h"

namespace picture {

std::string DisplayName(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    // A path that ends in a slash gives an empty name.
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void ThrowNamed(const std::string& path, const std::exception& failure) {
    throw base::Error(DisplayName(path) + ": " + failure.what());
}

}  // namespace picture
