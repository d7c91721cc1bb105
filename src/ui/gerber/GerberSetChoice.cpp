/*
 * Works out the starting selection for a board set from what each file was identified as.
 * DefaultChoice first turns identities into roles through RoleOf and then searches those roles to
 * fill the boards and the outline flag, so the roles must be set before the search.
 */
#include "ui/gerber/GerberSetChoice.h"

#include <algorithm>

namespace ui {

namespace {

// The earliest match wins, so with several files of one role their order decides.
int FirstOf(const std::vector<GerberSetFile>& files, SetRole role) {
    const auto found = std::find_if(files.begin(), files.end(), [role](const GerberSetFile& file) {
        return file.Role == role;
    });
    return found == files.end() ? GerberSetChoice::kNoFile
                                : static_cast<int>(found - files.begin());
}

}  // namespace

SetRole RoleOf(const gerber::LayerIdentity& identity) {
    switch (identity.Kind) {
        case gerber::LayerKind::Copper:
            // A side other than bottom or inner falls through to top copper.
            return identity.Side == gerber::BoardSide::Bottom  ? SetRole::BottomCopper
                   : identity.Side == gerber::BoardSide::Inner ? SetRole::InnerCopper
                                                               : SetRole::TopCopper;
        case gerber::LayerKind::Drill:
            return SetRole::Drill;
        case gerber::LayerKind::Outline:
            return SetRole::Outline;
        default:
            return SetRole::Unused;
    }
}

bool GoesOnBoard(SetRole role) {
    return role == SetRole::TopCopper || role == SetRole::BottomCopper ||
           role == SetRole::InnerCopper || role == SetRole::Drill;
}

GerberSetChoice DefaultChoice(std::vector<GerberSetFile> files) {
    GerberSetChoice choice;
    for (GerberSetFile& file : files) {
        file.Role = RoleOf(file.Identity);
    }
    choice.Files = std::move(files);
    choice.Board[0] = FirstOf(choice.Files, SetRole::TopCopper);
    choice.Board[1] = FirstOf(choice.Files, SetRole::BottomCopper);
    // A set with bottom copper alone leaves board 0 empty; the drill map steps in only when
    // neither outer copper layer was found.
    if (choice.Board[0] == GerberSetChoice::kNoFile &&
        choice.Board[1] == GerberSetChoice::kNoFile) {
        choice.Board[0] = FirstOf(choice.Files, SetRole::Drill);
    }
    choice.Outline = FirstOf(choice.Files, SetRole::Outline) != GerberSetChoice::kNoFile;
    return choice;
}

}  // namespace ui
