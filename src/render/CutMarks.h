#pragma once

#include "raster/Canvas.h"
#include "render/PageGeometry.h"

namespace render {

// Distance in cm between the parallel lines of successive cut-mark passes.
inline constexpr float CutMarkSpacing = 0.1f;
// The passes are numbered 0 to CutMarkLastPass.
inline constexpr int CutMarkLastPass = 2;
// Pen widths in cm of pass 0 and of the later passes.
inline constexpr float FirstCutMarkPenWidth = 0.025f;
inline constexpr float CutMarkPenWidth = 0.025f;

// Which boards' frames get cut marks: the sheet marks both, the calibration page board 1 only.
enum class CutMarkBoards { Board1, Both };

// Three passes of lines along the board frames in black: pass 0 on the frames' edges (board 1
// from 1 to 11 cm down the page, board 2 from 15.7 to 25.7 cm), each later pass 1 mm further out.
void DrawCutMarks(raster::Canvas& canvas, const PageGeometry& page,
                  CutMarkBoards boards = CutMarkBoards::Both);

}  // namespace render
