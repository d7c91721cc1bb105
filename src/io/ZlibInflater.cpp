/*
 * Inflates a zlib stream on demand, with zlib handling only the raw deflate data. The first Read
 * parses the header, then each round refills the input, inflates into the caller's buffer and
 * updates the running checksum. Wrapper bytes and deflate data are taken from the same buffered
 * input, so next_in and avail_in must stay exact between the steps.
 */
#include "io/ZlibInflater.h"

#include <libdeflate.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "base/Error.h"
#include "io/ZlibError.h"

namespace io {

namespace {

constexpr std::size_t kInputChunk = 16384;
constexpr int kRawDeflate = -15;  // deflate data without a wrapper, with a 32 KB window

[[noreturn]] void ThrowDataError() {
    throw base::Error(zError(Z_DATA_ERROR));
}

}  // namespace

ZlibInflater::ZlibInflater(Source source) : source_(std::move(source)), in_(kInputChunk) {
    CheckZlib(inflateInit2(&stream_, kRawDeflate));
}

ZlibInflater::~ZlibInflater() {
    inflateEnd(&stream_);
}

// Overwrites the buffer from its start, so it may be called only when avail_in is 0.
void ZlibInflater::Refill() {
    const std::size_t count = source_(in_.data(), in_.size());
    if (count == 0) {
        throw base::Error("Stream read error");
    }
    stream_.next_in = in_.data();
    stream_.avail_in = static_cast<uInt>(count);
}

void ZlibInflater::TakeInput(std::span<std::uint8_t> bytes) {
    while (!bytes.empty()) {
        if (stream_.avail_in == 0) {
            Refill();
        }
        const std::size_t count = std::min<std::size_t>(bytes.size(), stream_.avail_in);
        std::memcpy(bytes.data(), stream_.next_in, count);
        stream_.next_in += count;
        stream_.avail_in -= static_cast<uInt>(count);
        bytes = bytes.subspan(count);
    }
}

void ZlibInflater::CheckHeader() {
    std::uint8_t header[2];
    TakeInput(header);
    // For the bytes 0x78 0x9C the method is 8, the window is 7 + 8 = 15 bits, and 0x789C = 30876 =
    // 31 * 996 passes the check.
    const unsigned method = header[0] & 0x0F;
    const unsigned windowBits = (header[0] >> 4) + 8;
    const bool dictionary = (header[1] & 0x20) != 0;
    // A layout stream never uses a preset dictionary; without it the data cannot be read.
    if ((header[0] * 256u + header[1]) % 31 != 0 || method != Z_DEFLATED || windowBits > 15 ||
        dictionary) {
        ThrowDataError();
    }
    headerChecked_ = true;
}

void ZlibInflater::CheckTrailer() {
    std::uint8_t trailer[4];
    TakeInput(trailer);
    // The checksum is stored with its most significant byte first.
    const std::uint32_t stored = (std::uint32_t{trailer[0]} << 24) |
                                 (std::uint32_t{trailer[1]} << 16) |
                                 (std::uint32_t{trailer[2]} << 8) | trailer[3];
    if (stored != adler_) {
        ThrowDataError();
    }
}

void ZlibInflater::Read(std::span<std::uint8_t> out) {
    if (!headerChecked_) {
        CheckHeader();
    }
    stream_.next_out = out.data();
    stream_.avail_out = static_cast<uInt>(out.size());
    while (stream_.avail_out > 0) {
        // The stream is over but output is still wanted, so waiting for more input would be
        // pointless.
        if (ended_) {
            throw base::Error("Stream read error");
        }
        if (stream_.avail_in == 0) {
            Refill();
        }
        std::uint8_t* const written = stream_.next_out;
        const int result = inflate(&stream_, Z_NO_FLUSH);
        // Only the bytes this call wrote are added, and before the result is looked at, since
        // CheckTrailer compares against the sum of all output.
        adler_ = libdeflate_adler32(adler_, written,
                                    static_cast<std::size_t>(stream_.next_out - written));
        if (result == Z_STREAM_END) {
            CheckTrailer();
            ended_ = true;
        } else if (result == Z_BUF_ERROR && stream_.avail_in > 0) {
            // There was room for output and input is left over, yet inflate could not go on. With
            // the input used up, Z_BUF_ERROR just leads to a refill in the next round.
            ThrowDataError();
        } else if (result != Z_BUF_ERROR) {
            CheckZlib(result);
        }
    }
}

}  // namespace io
