#pragma once

#include <string>

#include "raster/Bitmap.h"

namespace sheetfile {

// Writes a one-page A4 PDF that shows the bitmap, taken as dpi pixels per inch, at true size and
// centred on the page, as a Group 4 compressed 1-bit grey image. The file at path is replaced only
// once the new one is complete on disk. Throws base::Error on failure.
void WritePdfSheet(const raster::Bitmap& page, int dpi, const std::string& path);

}  // namespace sheetfile
