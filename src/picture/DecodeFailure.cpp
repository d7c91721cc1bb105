/*
 * Builds the common message for damaged picture files and throws it.
 */
#include "picture/DecodeFailure.h"

#include "base/Error.h"

namespace picture {

void ThrowDamaged(const char* format, const std::string& detail) {
    std::string text = std::string("Die ") + format + "-Datei ist fehlerhaft: " + detail;
    // A detail ending in ".\n" loses both characters, leaving one full stop.
    while (!text.empty() && (text.back() == '\n' || text.back() == '.')) {
        text.pop_back();
    }
    throw base::Error(text + ".");
}

}  // namespace picture
