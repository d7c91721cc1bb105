#pragma once

#include <string>

#include "raster/Bitmap.h"
#include "sheetfile/SheetFormat.h"

namespace sheetfile {

// Writes a composed page in the given form, taken as dpi pixels per inch: a 1-bit BMP, a 1-bit
// PNG that records dpi, or a one-page A4 PDF with the page at true size. The file at path is
// replaced only once the new one is complete on disk. Throws base::Error on failure.
void WriteSheetFile(const raster::Bitmap& page, int dpi, SheetFormat format,
                    const std::string& path);

}  // namespace sheetfile
