/*
 * Words the reason a file could not be created and throws it as a base::Error, for callers that
 * hold an errno value or kBrokenLink.
 */
#include "base/CreateFailure.h"

#include <cerrno>
#include <cstring>

#include "base/Error.h"

namespace base {

std::string CreateFailureReason(int error) {
    switch (error) {
        case 0:
            return {};
        case kBrokenLink:
            return "die Verknüpfung führt zu keiner Datei";
        case EACCES:
        case EPERM:
            return "keine Berechtigung";
        case EROFS:
            return "das Dateisystem ist nur lesbar";
        case ENOSPC:
        case EDQUOT:
            return "kein Platz mehr frei";
        case ENOENT:
        case ENOTDIR:
            return "der Ordner existiert nicht";
        case EISDIR:
            return "dort ist ein Ordner";
        case ELOOP:
            return "zu viele symbolische Verknüpfungen";
        default:
            return std::strerror(error);
    }
}

void ThrowCannotCreate(const std::string& path, int error) {
    const std::string reason = CreateFailureReason(error);
    // EACCES for "a.pla" gives "Cannot create file a.pla: keine Berechtigung"; an empty reason
    // drops the colon too.
    throw Error("Cannot create file " + path + (reason.empty() ? "" : ": " + reason));
}

}  // namespace base
