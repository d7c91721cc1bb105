#pragma once

#include "model/Part.h"
#include "raster/Bitmap.h"

// The board drawing done the plain way, step by step as the renderer is meant to behave: 8-bit
// work images, a pixel-by-pixel quarter turn, a pixel-by-pixel stretch straight from the
// mapping rule and a pixel-by-pixel AND / OR with the board. Slow on purpose; the renderer's
// fast paths are checked against it. Sizes and positions must fit a 32-bit int.
void ReferenceDrawPlatine(raster::Bitmap& target, const model::TPlatine& board, bool fast,
                          bool black);
