#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "render/BitGather.h"
#include "render/BitRow.h"

namespace render {

// Where the pixels of a board word come from: the 64 base pixels that start at pixel
// 64 * source + shift (0 <= shift < 64), for the masked pixels of the word; base pixels beyond
// the row read white.
struct WordRead {
    std::int64_t source;
    int shift;
    std::uint64_t mask;
};

// The reads that make board words out of a base row. A word with one read of all its pixels is
// a whole word, and whole words in a row that read at one shift run as a loop. A word with
// several reads takes, pixel by pixel, the AND of the reads that mask it (black wins), and keeps
// pixels no read masks as they were; its reads start within 64 pixels of each other, so each is
// a shift of one 128-pixel window of the base row. Where the processor extracts bits fast, a
// mixed word whose columns each take one pixel or a pair, in rising order, is gathered instead.
class WordPlan final {
public:
    // Adds a read to word `word`; words come in rising order, a word's reads one after another.
    void Add(std::int64_t word, const WordRead& read);
    // Sorts the added reads into whole-word runs and mixed words; call once after the last Add.
    // False when a word's reads lie too far apart for one window.
    bool Finish();

    // Runs the plan from `base` into `out`, whose words then hold the board's bytes as they lie
    // in a scan line. Unmasked pixels of a covered word take the value that leaves the board
    // unchanged: white for AND, black for OR.
    void Build(const BitRow& base, BitRow& out, bool orMode) const;
    // Runs the plan from `base` and combines the result straight into a Mono1 scan line of
    // `bytes` bytes: with AND black wins, with OR white wins.
    void Combine(const BitRow& base, std::uint8_t* scan, std::size_t bytes, bool orMode) const;

private:
    struct Run {
        std::int64_t word;
        std::int64_t count;
        std::int64_t source;
        int shift;
    };
    // A mixed word's window starts at pixel 64 * source + shift of the base row.
    struct Mixed {
        std::int64_t word;
        std::int64_t source;
        int shift;
        int parts;
        std::uint64_t mask;  // the pixels some read masks
    };
    // One read of a mixed word: the masked pixels, `offset` pixels into the window.
    struct Part {
        std::uint64_t mask;
        int offset;
    };

    template <typename Sink>
    void Execute(const BitRow& base, const Sink& sink) const;
    bool Close();
    bool Gather();
    void PlaceGatherBytes();
    const std::uint8_t* GatherBytes(const std::uint64_t* base, std::int64_t count) const;

    std::vector<Run> runs_;
    // Mixed words ordered by their number of parts, and their parts in the same order.
    std::vector<Mixed> mixed_;
    std::vector<Part> parts_;
    std::vector<GatherWord> gathered_;
    // The first base word that the gathered words read, and room for the words they read as
    // bytes; filled anew on every run of the plan, so a plan runs on one thread at a time.
    std::int64_t gatherLow_ = 0;
    mutable std::vector<std::uint64_t> gatherBytes_;
    // The word being added.
    std::int64_t openWord_ = -1;
    std::vector<WordRead> openReads_;
    bool fits_ = true;
};

// Combines words [first, end) of a row made by WordPlan::Build into `rows` consecutive scan
// lines of `bytes` bytes, the first at `scan`: a plain AND (or OR) of memory, the words' bytes
// past a scan line's end left out.
void CombineBuiltWords(const BitRow& built, std::int64_t first, std::int64_t end,
                       std::uint8_t* scan, std::size_t bytes, int rows, bool orMode);

}  // namespace render
