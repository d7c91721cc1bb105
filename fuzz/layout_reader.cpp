// Feeds arbitrary bytes to the layout reader. The first byte chooses the entry: the body parser
// alone, or a whole file (length field, zlib stream, body) read from memory. A body that parses
// must survive a write and a second read unchanged.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>

#include "io/LayoutBodyReader.h"
#include "io/LayoutBodyWriter.h"
#include "io/LayoutDecoder.h"
#include "raster/Error.h"

namespace {

bool SameBoard(const TPlatine& a, const TPlatine& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        const TPartHead& x = a[i].Head();
        const TPartHead& y = b[i].Head();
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

void CheckRoundTrip(const TLayout& layout) {
    NullProgress progress;
    const std::vector<std::uint8_t> body = io::WriteLayoutBody(layout, progress);
    const TLayout again = io::ReadLayoutBody(body, progress);
    if (!SameBoard(layout.PlatineO, again.PlatineO) ||
        !SameBoard(layout.PlatineU, again.PlatineU) || layout.Foot1 != again.Foot1 ||
        layout.Foot2 != again.Foot2 || layout.Title != again.Title) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::span<const std::uint8_t> input(data + 1, size - 1);
    NullProgress progress;
    try {
        if (data[0] & 1) {
            CheckRoundTrip(io::ReadLayoutBody(input, progress));
        } else {
            std::size_t at = 0;
            const auto source = [&](std::uint8_t* buffer, std::size_t wanted) {
                const std::size_t count = std::min(wanted, input.size() - at);
                std::memcpy(buffer, input.data() + at, count);
                at += count;
                return count;
            };
            io::DecodeLayout(source, progress);
        }
    } catch (const raster::Error&) {
    }
    return 0;
}
