#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace render {

// One row of 1-bit pixels held as 64-bit words, bit 63 of word k being pixel 64k; a set bit is
// white, as in a Mono1 scan line. Lets the renderer work on 64 pixels at a time.
class BitRow final {
public:
    // Sizes the row for `pixels` pixels; the content is unspecified until filled or loaded.
    void Resize(std::int64_t pixels);

    // Takes pixels [begin, end) of a Mono1 scan line of `bytes` bytes, a word at a time (so a
    // few neighbours come along); with invert, black and white are exchanged.
    void Load(const std::uint8_t* scan, std::size_t bytes, bool invert, std::int64_t begin,
              std::int64_t end);
    // Combines those pixels of another scan line into the row so that black wins.
    void AndLoad(const std::uint8_t* scan, std::size_t bytes, bool invert, std::int64_t begin,
                 std::int64_t end);

    // Makes pixel m of this row pixel m / factor of `from`, for the pixels of `from` in
    // [begin, end) (rounded out to whole words); `table` spreads one byte to `factor` bytes.
    void Spread(const BitRow& from, const std::array<std::uint64_t, 256>& table, int factor,
                std::int64_t begin, std::int64_t end);
    // The words themselves, for the plans that move them (WordPlan).
    std::uint64_t* Words() { return words_.data(); }
    const std::uint64_t* Words() const { return words_.data(); }
    std::int64_t WordCount() const { return static_cast<std::int64_t>(words_.size()); }

    void FillWhite();
    void ClearRange(std::int64_t begin, std::int64_t end);  // blackens [begin, end)

    // First pixel at or after `from` and before `end` that is black (or white); `end` if none.
    std::int64_t FindBlack(std::int64_t from, std::int64_t end) const;
    std::int64_t FindWhite(std::int64_t from, std::int64_t end) const;

    // Combines pixels [begin, end) into a Mono1 scan line of `bytes` bytes: with AND black
    // wins, with OR white wins. Pixels outside the range are left as they are.
    void CombineInto(std::uint8_t* scan, std::size_t bytes, std::int64_t begin, std::int64_t end,
                     bool orMode) const;

private:
    std::int64_t Find(std::int64_t from, std::int64_t end, std::uint64_t flip) const;

    std::vector<std::uint64_t> words_;
};

}  // namespace render
