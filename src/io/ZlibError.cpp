/*
 * Throws for negative zlib codes; positive ones such as Z_STREAM_END return normally.
 */
#include "io/ZlibError.h"

#include <zlib.h>

#include "base/Error.h"

namespace io {

void CheckZlib(int result) {
    if (result < 0) {
        throw base::Error(zError(result));
    }
}

}  // namespace io
