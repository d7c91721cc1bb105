#pragma once

namespace io {

// Turns a failing zlib result into raster::Error with zlib's own text ("data error",
// "insufficient memory", ...); results of zero and above pass.
void CheckZlib(int result);

}  // namespace io
