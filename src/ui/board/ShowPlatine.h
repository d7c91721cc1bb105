#pragma once

#include <QImage>
#include <QRect>

#include "model/Part.h"
#include "raster/Bitmap.h"

namespace model {
class ProgressSink;
}  // namespace model

namespace ui {

class TPaintBox;

// Where a board appears in a view of the given size: the largest 8:5 rectangle of whole
// multiples (8k x 5k), centred. Empty when the view is narrower than 8 or lower than 5 pixels.
QRect FitBoard(int width, int height);

// The board drawn into place (in the view's own units) takes this many screen pixels at the
// given pixel ratio: place's size times the ratio, cut to the board's 8:5 shape. At ratio 1 it
// is place's size.
QSize BoardPixels(const QRect& place, qreal ratio);

// A board drawn at BoardPixels as an image that covers place when painted at its top left.
QImage BoardImage(const raster::Bitmap& board, qreal ratio);

// Draws the board into the paint box: the button face all over, then the board at the fitted
// size, in black mode when the box's Tag is 1, and shows the result. The board is drawn in the
// screen's own pixels, so a doubled screen gets twice the pixels each way.
void ShowPlatine(TPaintBox& box, const model::TPlatine& board, bool fast,
                 model::ProgressSink& progress);

}  // namespace ui
