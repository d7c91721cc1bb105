#pragma once

#include "model/Part.h"
#include "model/ProgressSink.h"
#include "raster/Bitmap.h"

namespace render {

// Draws a whole 16 cm x 10 cm board into target, whatever its size and pixel format; all of the
// target's content is replaced. Fast mode shows each piece as an outlined rectangle with its
// name; full mode draws the artwork. Black mode makes the board black, the artwork's white parts
// (or the outlines and names) being drawn on it.
//
// In full mode, after every piece, progress is stepped by 1 and then let to process messages;
// the pieces drawn are those the board held when the call began, whatever a message handler
// does to the board meanwhile.
void DrawPlatine(raster::Bitmap& target, const model::TPlatine& board, bool fast, bool black,
                 model::ProgressSink& progress);

}  // namespace render
