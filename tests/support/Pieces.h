#pragma once

#include <functional>
#include <memory>
#include <string>

#include "model/Part.h"
#include "raster/Bitmap.h"

namespace testsupport {

// A 1-bit artwork, black where black(x, y) says so. The rule is asked row by row, left to right,
// so a rule that draws from a seeded random source gives the same picture every run.
std::shared_ptr<raster::Bitmap> MonoArt(int width, int height,
                                        const std::function<bool(int x, int y)>& black);

// A 1-bit artwork filled with one colour.
std::shared_ptr<raster::Bitmap> SolidArt(int width, int height, raster::Color fill);

// A piece that shows art at its own size in pixels, placed at (posX, posY) cm, with every other
// field at its default.
model::TPart Piece(std::shared_ptr<const raster::Bitmap> art, float posX = 0.0f, float posY = 0.0f,
                   std::string name = "piece.bmp");

}  // namespace testsupport
