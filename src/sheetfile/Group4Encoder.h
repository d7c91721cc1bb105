#pragma once

#include <cstdint>
#include <vector>

#include "raster/Bitmap.h"

namespace sheetfile {

// Compresses a 1-bit bitmap with the CCITT Group 4 fax code (T.6), top row first, without
// end-of-block mark or byte alignment of rows: the stream a PDF's CCITTFaxDecode filter reads with
// /K -1 and /Columns and /Rows set to the bitmap's size. The code's white runs are the bitmap's
// clear bits, its black pixels, so the filter needs /BlackIs1 true to give back the bitmap's
// bits. Throws base::Error on failure.
std::vector<std::uint8_t> EncodeGroup4(const raster::Bitmap& mono);

}  // namespace sheetfile
