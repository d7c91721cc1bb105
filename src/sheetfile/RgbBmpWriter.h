#pragma once

#include <string>

#include "raster/Bitmap.h"

namespace sheetfile {

// Writes bmp as a 24-bit BMP file (bottom-up rows, no colour table, resolution 0);
// the file at path is replaced only once the new one is complete on disk.
// base::Error("Cannot create file <path>") or ("Stream write error") on failure.
void WriteRgbBmpFile(const raster::Bitmap& bmp, const std::string& path);

}  // namespace sheetfile
