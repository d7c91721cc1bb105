/*
 * Unpacks a gzip stream in steps of 64 KB into a growing byte array, until zlib reports the
 * stream's end or a check throws.
 */
#include "picture/GzipText.h"

#include <zlib.h>

#include <algorithm>
#include <memory>

#include "base/Error.h"
#include "picture/DecodeFailure.h"

namespace picture {

namespace {

struct InflateEnd {
    void operator()(z_stream* stream) const { inflateEnd(stream); }
};

}  // namespace

QByteArray InflateGzip(std::span<const std::uint8_t> bytes) {
    z_stream stream{};
    // 16 + 15: a gzip wrapper around a window of 32 KB.
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK) {
        throw std::bad_alloc();
    }
    // Made only after inflateInit2 has succeeded; from here each throw below also frees zlib's
    // state.
    const std::unique_ptr<z_stream, InflateEnd> end(&stream);
    stream.next_in = const_cast<Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(std::min<std::size_t>(bytes.size(), UINT32_MAX));
    QByteArray text;
    int result = Z_OK;
    while (result != Z_STREAM_END) {
        // Checked before the array grows, so a small file cannot unpack without bound.
        if (static_cast<std::size_t>(text.size()) >= kMaxSvgTextBytes) {
            throw base::Error("Die SVG-Datei ist entpackt größer als 256 MB.");
        }
        const qsizetype done = text.size();
        text.resize(done + (qsizetype{1} << 16));
        stream.next_out = reinterpret_cast<Bytef*>(text.data() + done);
        stream.avail_out = 1u << 16;
        result = inflate(&stream, Z_NO_FLUSH);
        // Cuts off what inflate left unfilled: with 60000 of 65536 bytes left, 5536 stay.
        text.resize(text.size() - stream.avail_out);
        // No progress and no input left means a cut stream; this must precede the general test,
        // which would call it damaged.
        if (result == Z_BUF_ERROR && stream.avail_in == 0) {
            ThrowIncomplete("SVG");
        }
        if (result != Z_OK && result != Z_STREAM_END) {
            ThrowDamaged("SVG", stream.msg ? stream.msg : "");
        }
    }
    return text;
}

}  // namespace picture
