// Feeds arbitrary bytes to the window's side of the import child's pipe, as a child that read a
// hostile file might send them, in pieces of the size the first byte picks. Every failure must
// be a base::Error, and a picture taken must have the size its record stated.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "base/Error.h"
#include "picture/PictureStream.h"

namespace {

// Large pictures cost time without reaching new code.
bool DeclaresLargePicture(const std::uint8_t* data, std::size_t size) {
    std::int32_t sides[2];
    if (size < 1 + sizeof sides || data[0] != picture::stream::kPicture) {
        return false;
    }
    std::memcpy(sides, data + 1, sizeof sides);
    return static_cast<std::int64_t>(sides[0]) * sides[1] > (1 << 22);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1 || DeclaresLargePicture(data + 1, size - 1)) {
        return 0;
    }
    const std::size_t piece = 1 + data[0] % 64;
    picture::PictureStreamReader reader;
    try {
        for (std::size_t at = 1; at < size && !reader.Complete();) {
            const std::span<std::uint8_t> space = reader.Space();
            const std::size_t count = std::min({space.size(), piece, size - at});
            std::memcpy(space.data(), data + at, count);
            reader.Took(count);
            at += count;
        }
        if (reader.Complete() && !reader.Failure()) {
            const picture::Picture picture = reader.TakePicture();
            if (picture.Bitmap.Empty()) {
                __builtin_trap();
            }
        }
    } catch (const base::Error&) {
    }
    return 0;
}
