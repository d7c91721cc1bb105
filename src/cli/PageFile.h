#pragma once

#include <string>

#include "raster/Bitmap.h"

namespace cli {

// The resolution given after --dpi: a whole number from 1 to 10000. Throws UsageError.
int ParseDpi(const std::string& text);

// Throws UsageError unless path ends in .bmp, .png or .pdf (any case).
void CheckPageFileName(const std::string& path);

// Writes a composed page by path's extension: a 1-bit BMP or PNG, or a one-page PDF at true
// size, each taken as dpi pixels per inch, through the safe save. Throws base::Error on failure.
void WritePageFile(const raster::Bitmap& page, int dpi, const std::string& path);

}  // namespace cli
