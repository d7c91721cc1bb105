/*
 * Compresses input piece by piece through one fixed output buffer and hands each filled part to
 * the sink. Feed and Finish share the loop in Run and differ only in the flush mode.
 */
#include "io/ZlibDeflater.h"

#include <utility>

#include "io/ZlibError.h"

namespace io {

namespace {
constexpr std::size_t kOutputChunk = 65536;
}

ZlibDeflater::ZlibDeflater(int level, Sink sink) : sink_(std::move(sink)), out_(kOutputChunk) {
    CheckZlib(deflateInit2(&stream_, level, Z_DEFLATED, 15, 8, Z_DEFAULT_STRATEGY));
}

ZlibDeflater::~ZlibDeflater() {
    deflateEnd(&stream_);
}

void ZlibDeflater::Feed(std::span<const std::uint8_t> input) {
    Run(input, Z_NO_FLUSH);
}

void ZlibDeflater::Finish() {
    Run({}, Z_FINISH);
}

void ZlibDeflater::Run(std::span<const std::uint8_t> input, int flush) {
    // zlib does not write through next_in; its interface merely lacks const.
    stream_.next_in = const_cast<Bytef*>(input.data());
    stream_.avail_in = static_cast<uInt>(input.size());
    int result = Z_OK;
    // A full buffer may hide more pending output, so the loop goes round again. If the output was
    // exactly 65536 bytes, the extra round yields nothing and Z_BUF_ERROR, which only means no
    // progress was possible.
    do {
        stream_.next_out = out_.data();
        stream_.avail_out = static_cast<uInt>(out_.size());
        result = deflate(&stream_, flush);
        if (result != Z_BUF_ERROR) {
            CheckZlib(result);
        }
        const std::size_t produced = out_.size() - stream_.avail_out;
        if (produced > 0) {
            sink_(std::span<const std::uint8_t>(out_.data(), produced));
        }
    } while (stream_.avail_out == 0 || (flush == Z_FINISH && result != Z_STREAM_END));
}

}  // namespace io
