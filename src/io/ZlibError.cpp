#include "io/ZlibError.h"

#include <zlib.h>

#include "raster/Error.h"

namespace io {

void CheckZlib(int result) {
    if (result < 0) {
        throw raster::Error(zError(result));
    }
}

}  // namespace io
