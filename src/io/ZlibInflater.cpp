#include "io/ZlibInflater.h"

#include <utility>

#include "base/Error.h"
#include "io/ZlibError.h"

namespace io {

namespace {
constexpr std::size_t kInputChunk = 16384;
}

ZlibInflater::ZlibInflater(Source source) : source_(std::move(source)), in_(kInputChunk) {
    CheckZlib(inflateInit2(&stream_, 15));
}

ZlibInflater::~ZlibInflater() {
    inflateEnd(&stream_);
}

void ZlibInflater::Refill() {
    const std::size_t count = source_(in_.data(), in_.size());
    if (count == 0) {
        throw base::Error("Stream read error");
    }
    stream_.next_in = in_.data();
    stream_.avail_in = static_cast<uInt>(count);
}

void ZlibInflater::Read(std::span<std::uint8_t> out) {
    stream_.next_out = out.data();
    stream_.avail_out = static_cast<uInt>(out.size());
    while (stream_.avail_out > 0) {
        if (ended_) {
            throw base::Error("Stream read error");
        }
        if (stream_.avail_in == 0) {
            Refill();
        }
        const int result = inflate(&stream_, Z_NO_FLUSH);
        if (result == Z_STREAM_END) {
            ended_ = true;
        } else if (result == Z_NEED_DICT || (result == Z_BUF_ERROR && stream_.avail_in > 0)) {
            // A layout stream never uses a preset dictionary; zlib cannot go on without it.
            throw base::Error("data error");
        } else if (result != Z_BUF_ERROR) {
            CheckZlib(result);
        }
    }
}

}  // namespace io
