#pragma once

namespace io {

// Turns a failing zlib result into base::Error with zlib's own text ("data error",
// "insufficient memory", ...); results of zero and above pass.
void CheckZlib(int result);

}  // namespace io
