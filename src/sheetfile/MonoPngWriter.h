#pragma once

#include <string>

#include "raster/Bitmap.h"

namespace sheetfile {

// Writes the bitmap as a 1-bit greyscale PNG file that records dpi as its physical pixel size,
// so viewers and printers can show it at true size. The file at path is replaced only once the
// new one is complete on disk. Throws base::Error on failure.
void WriteMonoPngFile(const raster::Bitmap& bitmap, int dpi, const std::string& path);

}  // namespace sheetfile
