#pragma once

#include <string>

#include "raster/Canvas.h"
#include "render/PageGeometry.h"
#include "render/PrintCorrection.h"
#include "render/PrintSheet.h"

namespace render {

// Where the proof marks lie, in page cm, all outside the boards and their cut marks: below
// board 1 its 100 mm scale bar across, then the lines of board 1, of the sheet and of board 2,
// then board 2's bar; the 50 mm bars down lie in the left margin, beside the middle of each
// board.
inline constexpr float kBarAcrossLeft = 2.0f;
inline constexpr float kBoard1BarAcrossTop = 11.35f;
inline constexpr float kBoard2BarAcrossTop = 13.75f;
inline constexpr float kBarDownLeft = -0.6f;
inline constexpr float kBarDownFromBoardTop = 2.5f;
inline constexpr int kBarAcrossMm = 100;
inline constexpr int kBarDownMm = 50;

// The sheet's line: file name, date and time, the device's resolution and the factors used,
// "platine.pla · 01.01.2027 18:30 · 600 × 600 dpi · Faktoren X 1,0000 · Y 1,0000".
std::string SheetLine(const PrintSheet& sheet, float resolutionX, float resolutionY,
                      const PrintCorrection& correction);

// Draws the scale bars and the three lines on the page, whose geometry already holds the
// printer's factors, so that the bars measure true on paper exactly when the boards do.
void DrawProofMarks(raster::Canvas& canvas, const PageGeometry& page, const PrintSheet& sheet,
                    const std::string& sheetLine);

}  // namespace render
