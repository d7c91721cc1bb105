#include "picture/FileNaming.h"

#include "base/Error.h"

namespace picture {

std::string DisplayName(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void ThrowNamed(const std::string& path, const std::exception& failure) {
    const std::string name = DisplayName(path) + ": ";
    const std::string text = failure.what();
    // The Gerber layer names the file itself, with the line it failed in.
    throw base::Error(text.starts_with(name) ? text : name + text);
}

}  // namespace picture
