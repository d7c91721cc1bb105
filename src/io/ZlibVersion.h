#pragma once

#include <string>

namespace io {

// The version of the zlib loaded at run time, "1.2.13".
std::string ZlibVersion();

}  // namespace io
