#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace render {

// Half a board word, 32 columns, gathered from the 64 base pixels that start at byte `byte` of
// the base row held as bytes in pixel order (pixel 8b in the top bit of byte b): every bit that
// `unpaired` lacks is ANDed with the bit after it, and the 32 bits of `keep` are extracted in
// order.
struct GatherHalf {
    std::int64_t byte;
    std::uint64_t unpaired;
    std::uint64_t keep;
};

// A board word of 64 columns that each take one base pixel or two neighbouring ones (black
// wins), in rising order, no pixel taken twice: left half then right half.
struct GatherWord {
    std::int64_t word;
    std::array<GatherHalf, 2> halves;
};

// The base pixels [first[c], last[c]] that column c of a board word takes.
struct ColumnSources {
    std::array<std::int64_t, 64> first;
    std::array<std::int64_t, 64> last;
};

// The gather of a word whose columns take their pixels as GatherWord needs, each half from
// within the 64 pixels of its first byte onwards; nothing otherwise.
std::optional<GatherWord> PlanGather(std::int64_t word, const ColumnSources& columns);

}  // namespace render
