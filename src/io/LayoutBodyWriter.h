#pragma once

#include <cstdint>
#include <vector>

#include "io/Layout.h"
#include "model/ProgressSink.h"

namespace io {

// Builds the uncompressed layout body: board 1, board 2, then Foot1, Foot2 and Title. Steps the
// progress once per piece in the phases "Verarbeite Platine 1 ..." and "Verarbeite Platine 2 ...".
// Refuses, before building anything, a layout the format cannot hold: a board of more than 65535
// pieces, a piece whose bitmap disagrees with its head, or a body of 4 GiB or more.
std::vector<std::uint8_t> WriteLayoutBody(const TLayout& layout, ProgressSink& progress);

}  // namespace io
