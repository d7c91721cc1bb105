#pragma once

#include <string>

#include "raster/Bitmap.h"

namespace cli {

// Writes bmp as a 24-bit BMP file (bottom-up rows, no colour table, resolution 0);
// base::Error("Cannot create file <path>") or ("Stream write error") on failure.
void WriteRgbBmpFile(const raster::Bitmap& bmp, const std::string& path);

}  // namespace cli
