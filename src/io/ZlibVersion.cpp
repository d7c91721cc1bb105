/*
 * Asks the loaded library itself, not the macro in its header.
 */
#include "io/ZlibVersion.h"

#include <zlib.h>

namespace io {

std::string ZlibVersion() {
    return zlibVersion();
}

}  // namespace io
