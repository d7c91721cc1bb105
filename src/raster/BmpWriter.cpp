#include <cerrno>
#include <cstdio>
#include <memory>

#include "base/ByteWriter.h"
#include "base/CreateFailure.h"
#include "base/Error.h"
#include "raster/Bmp.h"

namespace raster {

namespace {

constexpr std::uint32_t kHeadersSize = 14 + 40 + 8;

void PutHeaders(std::vector<std::uint8_t>& out, const Bitmap& bmp, std::uint32_t imageSize) {
    out.push_back('B');
    out.push_back('M');
    base::AppendU32(out, kHeadersSize + imageSize);
    base::AppendU32(out, 0);  // reserved
    base::AppendU32(out, kHeadersSize);
    base::AppendU32(out, 40);
    base::AppendU32(out, static_cast<std::uint32_t>(bmp.Width()));
    base::AppendU32(out, static_cast<std::uint32_t>(bmp.Height()));
    base::AppendU16(out, 1);  // planes
    base::AppendU16(out, 1);  // bits per pixel
    base::AppendU32(out, 0);  // uncompressed
    base::AppendU32(out, imageSize);
    base::AppendU32(out, 0);  // resolution: a piece keeps its own
    base::AppendU32(out, 0);
    base::AppendU32(out, 2);           // colours used
    base::AppendU32(out, 0);           // colours important
    base::AppendU32(out, 0x00000000);  // entry 0 black
    base::AppendU32(out, 0x00FFFFFF);  // entry 1 white
}

// A file is written in batches this large: each write is a call into the kernel, and fewer,
// larger ones take a third of the time of stream-sized batches.
constexpr std::size_t kFileBatchBytes = std::size_t{1} << 18;

// Appends one row. Bits and bytes behind the last pixel are written as 0, whatever the bitmap
// keeps there.
void PutRow(std::vector<std::uint8_t>& out, const Bitmap& mono, int y) {
    const std::size_t used = (static_cast<std::size_t>(mono.Width()) + 7) / 8;
    const int tail = mono.Width() % 8;
    const std::size_t start = out.size();
    const std::uint8_t* row = mono.ScanLine(y);
    out.insert(out.end(), row, row + used);
    out.resize(start + mono.Stride(), 0);
    if (tail != 0) {
        out[start + used - 1] &= static_cast<std::uint8_t>(0xFF << (8 - tail));
    }
}

}  // namespace

std::uint64_t MonoBmpSize(int width, int height) {
    return kHeadersSize + std::uint64_t{Bitmap::StrideFor(width, PixelFormat::Mono1)} *
                              static_cast<std::uint64_t>(height);
}

void WriteMonoBmp(const Bitmap& bmp, const ByteSink& sink, std::size_t batchBytes) {
    // A file without pixels could never be read back, which would lose the layout around it.
    if (bmp.Empty()) {
        throw base::Error("Bitmap image is not valid");
    }
    const Bitmap converted =
        bmp.Format() == PixelFormat::Mono1 ? Bitmap() : bmp.ConvertedTo(PixelFormat::Mono1);
    const Bitmap& mono = bmp.Format() == PixelFormat::Mono1 ? bmp : converted;
    const std::uint64_t imageSize = static_cast<std::uint64_t>(mono.Stride()) * mono.Height();
    if (imageSize > 0xFFFFFFFFu - kHeadersSize) {
        throw base::Error("Bitmap image is not valid");
    }
    std::vector<std::uint8_t> batch;
    batch.reserve(kHeadersSize + batchBytes + mono.Stride());
    PutHeaders(batch, mono, static_cast<std::uint32_t>(imageSize));
    for (int y = mono.Height() - 1; y >= 0; --y) {
        PutRow(batch, mono, y);
        if (batch.size() >= batchBytes || y == 0) {
            sink(batch);
            batch.clear();
        }
    }
}

void AppendMonoBmp(const Bitmap& bmp, std::vector<std::uint8_t>& out) {
    WriteMonoBmp(bmp, [&out](std::span<const std::uint8_t> bytes) {
        out.insert(out.end(), bytes.begin(), bytes.end());
    });
}

void WriteMonoBmpFile(const Bitmap& bmp, const std::string& path) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"),
                                                               &std::fclose);
    if (!file) {
        base::ThrowCannotCreate(path, errno);
    }
    WriteMonoBmp(
        bmp,
        [&file](std::span<const std::uint8_t> bytes) {
            if (std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) {
                throw base::Error("Stream write error");
            }
        },
        kFileBatchBytes);
    if (std::fflush(file.get()) != 0) {
        throw base::Error("Stream write error");
    }
}

}  // namespace raster
