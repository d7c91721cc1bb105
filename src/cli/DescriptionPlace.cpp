/*
 * Builds the prefix of an error message by joining file, line, column and key path.
 */
#include "cli/DescriptionPlace.h"

namespace cli {

std::string DescriptionPlace::Text() const {
    std::string text = File + ":" + std::to_string(Line) + ":" + std::to_string(Column);
    return KeyPath.empty() ? text : text + ": " + KeyPath;
}

}  // namespace cli
