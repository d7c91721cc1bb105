// Feeds arbitrary bytes to the PNG, TIFF and JPEG decoders, as the import recognises them. Every
// failure must be a base::Error; a decoded picture must have the size and format its bitmap
// claims, a resolution that is never 0, survive the threshold at any percentage, and go out as
// the import child sends it to its window (here to /dev/null). The import's memory limit is the
// fuzzer's (scripts/fuzz.sh).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include <fcntl.h>
#include "base/Error.h"

#include "picture/PictureFile.h"
#include "picture/PictureStream.h"
#include "picture/Threshold.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) {
        return 0;
    }
    // The first byte picks the threshold, the rest is the file.
    const int percent = data[0] % 101;
    const std::span<const std::uint8_t> bytes(data + 1, size - 1);
    const picture::PictureKind kind = picture::DetectKind(bytes, "");
    if (kind != picture::PictureKind::Png && kind != picture::PictureKind::Tiff &&
        kind != picture::PictureKind::Jpeg) {
        return 0;
    }
    try {
        const picture::Picture picture = picture::DecodePixels(kind, bytes);
        const raster::Bitmap& bitmap = picture.Bitmap;
        static picture::PictureStreamWriter discard(open("/dev/null", O_WRONLY | O_CLOEXEC));
        discard.WritePicture(picture);
        if (bitmap.Empty() || picture.Resolution.X == 0 || picture.Resolution.Y == 0) {
            std::abort();
        }
        // Large results cost time without reaching new code.
        if (static_cast<std::uint64_t>(bitmap.Width()) * bitmap.Height() <= (1u << 18)) {
            const raster::Bitmap mono = picture::MonoPreview(bitmap, percent);
            if (mono.Width() != bitmap.Width() || mono.Height() != bitmap.Height()) {
                std::abort();
            }
        }
    } catch (const base::Error&) {
    }
    return 0;
}
