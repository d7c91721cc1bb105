// Feeds arbitrary bytes to the layout reader. The first byte chooses the entry: the body parser
// alone, or a whole file (length field, zlib stream, body) read from memory. A body that parses
// must survive a write and a second read unchanged, and reading it while it inflates from a
// file must give the same layout, or fail with the same text, as reading it from memory.
#include <zlib.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/Error.h"
#include "io/LayoutBodyReader.h"
#include "io/LayoutBodyWriter.h"
#include "io/LayoutDecoder.h"

namespace {

bool SameBoard(const model::TPlatine& a, const model::TPlatine& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        const model::PartHead& x = a[i].Head();
        const model::PartHead& y = b[i].Head();
        const bool sameHead =
            x.PixelWidth == y.PixelWidth && x.PixelHeight == y.PixelHeight &&
            x.ResolutionX == y.ResolutionX && x.ResolutionY == y.ResolutionY &&
            x.MirrorH == y.MirrorH && x.MirrorV == y.MirrorV && x.Rotate90 == y.Rotate90 &&
            x.Invert == y.Invert &&
            std::bit_cast<std::uint32_t>(x.ScaleX) == std::bit_cast<std::uint32_t>(y.ScaleX) &&
            std::bit_cast<std::uint32_t>(x.ScaleY) == std::bit_cast<std::uint32_t>(y.ScaleY) &&
            std::bit_cast<std::uint32_t>(x.PosX) == std::bit_cast<std::uint32_t>(y.PosX) &&
            std::bit_cast<std::uint32_t>(x.PosY) == std::bit_cast<std::uint32_t>(y.PosY);
        if (!sameHead || a[i].Name != b[i].Name || !(*a[i].Bitmap == *b[i].Bitmap)) {
            return false;
        }
    }
    return true;
}

bool SameLayout(const io::Layout& a, const io::Layout& b) {
    return SameBoard(a.PlatineO, b.PlatineO) && SameBoard(a.PlatineU, b.PlatineU) &&
           a.Foot1 == b.Foot1 && a.Foot2 == b.Foot2 && a.Title == b.Title;
}

void CheckRoundTrip(const io::Layout& layout) {
    model::NullProgress progress;
    const std::vector<std::uint8_t> body = io::WriteLayoutBody(layout, progress);
    if (!SameLayout(layout, io::ReadLayoutBody(body, progress))) {
        std::abort();
    }
}

// What a read gives: the layout, or the text it failed with.
struct Outcome {
    std::optional<io::Layout> layout;
    std::string error;
};

template <typename Read>
Outcome OutcomeOf(const Read& read) {
    try {
        return {read(), ""};
    } catch (const base::Error& error) {
        return {std::nullopt, error.what()};
    }
}

Outcome DecodeFile(std::span<const std::uint8_t> file) {
    model::NullProgress progress;
    std::size_t at = 0;
    const auto source = [&](std::uint8_t* buffer, std::size_t wanted) {
        const std::size_t count = std::min(wanted, file.size() - at);
        std::memcpy(buffer, file.data() + at, count);
        at += count;
        return count;
    };
    return OutcomeOf([&] { return io::DecodeLayout(source, progress); });
}

std::vector<std::uint8_t> FileOf(std::span<const std::uint8_t> body) {
    uLongf size = compressBound(static_cast<uLong>(body.size()));
    std::vector<std::uint8_t> file(4 + size);
    for (int i = 0; i < 4; ++i) {
        file[i] = static_cast<std::uint8_t>(body.size() >> (8 * i));
    }
    compress2(file.data() + 4, &size, body.data(), static_cast<uLong>(body.size()), 1);
    file.resize(4 + size);
    return file;
}

void CheckBody(std::span<const std::uint8_t> body) {
    model::NullProgress progress;
    const Outcome inMemory = OutcomeOf([&] { return io::ReadLayoutBody(body, progress); });
    const Outcome inflating = DecodeFile(FileOf(body));
    if (inMemory.error != inflating.error ||
        inMemory.layout.has_value() != inflating.layout.has_value() ||
        (inMemory.layout && !SameLayout(*inMemory.layout, *inflating.layout))) {
        std::abort();
    }
    if (inMemory.layout) {
        CheckRoundTrip(*inMemory.layout);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::span<const std::uint8_t> input(data + 1, size - 1);
    if (data[0] & 1) {
        CheckBody(input);
    } else {
        DecodeFile(input);
    }
    return 0;
}
