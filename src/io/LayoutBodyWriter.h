#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "io/Layout.h"
#include "model/ProgressSink.h"

namespace io {

// Where the body writer puts its bytes, in order.
class BodySink {
public:
    virtual ~BodySink() = default;
    virtual void Append(std::span<const std::uint8_t> bytes) = 0;
};

// Checks that the format can hold the layout and returns the size of its body, before a byte of
// it is written: a board of more than 65535 pieces, a piece whose bitmap is missing, empty or
// of another size than its head says, or a body of 4 GiB or more is refused. Steps the progress
// once per piece in the phases "Verarbeite Platine 1 ..." and "Verarbeite Platine 2 ...".
std::uint32_t MeasureLayoutBody(const Layout& layout, model::ProgressSink& progress);

// Writes the body of a measured layout: board 1, board 2, then Foot1, Foot2 and Title. Names and
// texts longer than 255 bytes keep their first 255.
void WriteLayoutBody(const Layout& layout, BodySink& sink);

// Measures and writes the whole body into memory.
std::vector<std::uint8_t> WriteLayoutBody(const Layout& layout, model::ProgressSink& progress);

}  // namespace io
