#pragma once

#include <QString>
#include <vector>

#include "gerber/BoardComposition.h"
#include "gerber/LayerIdentity.h"
#include "picture/RenderTarget.h"

namespace ui {

// What a file of a board set is used as.
enum class SetRole { Unused, TopCopper, BottomCopper, InnerCopper, Drill, Outline };

// One file of a board set as the board-set dialog shows it.
struct GerberSetFile {
    QString Name;
    gerber::LayerIdentity Identity;  // what the file was identified as, and how
    SetRole Role = SetRole::Unused;  // what the user takes it for
    bool Merge = true;               // a drill file: whether its holes go into the copper
};

// Everything "Gerber-Satz importieren" asks: which file goes onto each board, which drill files
// are merged into the copper, the outline, the holes and the resolution.
struct GerberSetChoice {
    static constexpr int kNoFile = -1;

    std::vector<GerberSetFile> Files;
    // The index into Files of the layer each board gets (a copper layer, or a drill file alone
    // as a drill map), or kNoFile.
    int Board[2] = {kNoFile, kNoFile};
    bool Outline = true;
    gerber::HoleOptions Holes;
    int Dpi = picture::kDefaultRenderDpi;
};

// The role of a file identified as identity: copper by its side, drill files and outlines as
// such, everything else unused.
SetRole RoleOf(const gerber::LayerIdentity& identity);
// Whether a file of that role may go onto a board.
bool GoesOnBoard(SetRole role);

// The choice the dialog starts from: every file in its identified role, top copper on board 1
// and bottom copper on board 2 (or the first drill file when a set has no copper), every drill
// file merged, the outline drawn when there is one, centring dots of 0.4 mm, 1200 dpi.
GerberSetChoice DefaultChoice(std::vector<GerberSetFile> files);

}  // namespace ui
