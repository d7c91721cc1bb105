/*
 * Rejects keys that do not suit the kind of file a piece turned out to be, then makes sure its
 * drill and outline files can be opened. The first mismatch throws, so files are probed only once
 * the keys and resolution have passed.
 */
#include "cli/PieceKindCheck.h"

#include <string_view>

#include "base/Error.h"
#include "cli/ReadableFile.h"

namespace cli {

namespace {

// The resolutions the window's render dialog offers for a document page.
constexpr double kRenderDpis[] = {300, 600, 1200, 2400};

bool IsFabricationKey(std::string_view key) {
    return key == "drill" || key == "holes" || key == "outline" || key == "margin";
}

// An unset resolution passes, and a fabrication file's is not restricted here.
void CheckDpi(const PieceDescription& piece, bool fabrication) {
    if (!piece.Dpi || fabrication) {
        return;
    }
    for (const double offered : kRenderDpis) {
        if (*piece.Dpi == offered) {
            return;
        }
    }
    throw base::Error(piece.DpiPlace.Text() + ": expected one of 300, 600, 1200, 2400");
}

}  // namespace

void CheckPieceFitsKind(const PieceDescription& piece, bool fabrication) {
    // Any name outside the four fabrication keys counts as picture-only, so a key valid for both
    // kinds must not be listed in KindKeys.
    for (const KindKey& key : piece.KindKeys) {
        if (IsFabricationKey(key.Name) && !fabrication) {
            throw base::Error(key.Place.Text() +
                              ": does not apply to pictures, only to Gerber and Excellon files");
        }
        if (!IsFabricationKey(key.Name) && fabrication) {
            throw base::Error(key.Place.Text() +
                              ": does not apply to Gerber and Excellon files, only to pictures");
        }
    }
    CheckDpi(piece, fabrication);
    // DrillPlaces runs parallel to Drills and needs an entry for each file.
    for (std::size_t i = 0; i < piece.Gerber.Drills.size(); ++i) {
        CheckReadableFile(piece.Gerber.Drills[i], piece.Gerber.DrillPlaces[i]);
    }
    if (piece.Gerber.Outline) {
        CheckReadableFile(*piece.Gerber.Outline, piece.Gerber.OutlinePlace);
    }
}

}  // namespace cli
