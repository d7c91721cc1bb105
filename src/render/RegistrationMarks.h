#pragma once

#include <vector>

#include "model/Part.h"
#include "raster/Bitmap.h"
#include "render/PrintSheet.h"

namespace render {

// A registration cross: its centre in cm on the board as seen from the top (board 2's own
// frame, not mirrored).
struct CrossCentre {
    float x = 0;
    float y = 0;
};

// Arms of 2 mm from the centre and a line of 0.2 mm.
inline constexpr float kCrossArmCm = 0.2f;
inline constexpr float kCrossLineCm = 0.02f;
// The crosses' centres lie this far outside the pieces' box on both axes.
inline constexpr float kCrossGapCm = 0.2f;

// Whether the sheet's boards are the top and the bottom of one board for one process, so that
// both get registration crosses: board 1 "Oben", board 2 "Unten", the same process, not "Frei",
// the crosses not turned off, and some piece to place them around.
bool HasRegistration(const PrintSheet& sheet);

// Three crosses 2 mm outside the union box of both boards' pieces (board 1's mirrored into the
// top view), at its top-left, top-right and bottom-left corners, so that the two prints cannot
// be laid together turned; each kept on the board.
std::vector<CrossCentre> RegistrationCentres(const model::TPlatine& top,
                                             const model::TPlatine& bottom);

// Draws the crosses into a board image of 16 cm x 10 cm at pixelsPerCmX x pixelsPerCmY: on the
// mirrored board at the mirrored columns, so that mirroring the one image makes its crosses lie
// on the other's to the pixel. On a black board they are white.
void DrawRegistrationCrosses(raster::Bitmap& board, const std::vector<CrossCentre>& centres,
                             float pixelsPerCmX, float pixelsPerCmY, bool mirrored, bool black);

}  // namespace render
