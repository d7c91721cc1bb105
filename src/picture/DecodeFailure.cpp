/*
 * Words the decoders' two failures as base::Error.
 */
#include "picture/DecodeFailure.h"

#include "base/Error.h"

namespace picture {

void ThrowDamaged(const char* format, const std::string& libraryDetail) {
    // Full stops and line breaks at the end are cut, so "bad marker.\n" becomes "bad marker" and a
    // detail of nothing else counts as none.
    std::string detail = libraryDetail;
    while (!detail.empty() && (detail.back() == '\n' || detail.back() == '.')) {
        detail.pop_back();
    }
    const std::string text = std::string("Die ") + format + "-Datei ist fehlerhaft.";
    throw base::Error(detail.empty() ? text : text + "\n" + detail);
}

void ThrowIncomplete(const char* format) {
    throw base::Error(std::string("Die ") + format + "-Datei ist unvollständig.");
}

}  // namespace picture
