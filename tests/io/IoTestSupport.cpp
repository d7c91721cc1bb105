/*
 * Helpers for the io tests: throwaway folders, whole-file reads and writes, and zlib used directly
 * as a reference for compressed data. Layouts pass through real files, since SaveToBytes and
 * LoadFromBytes each work in a TempFolder that is deleted on return. LayoutFileBytes instead
 * builds a file by hand from a body, so a test can choose its content and compression level.
 */
#include "IoTestSupport.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include "io/LayoutFile.h"
#include "support/Pieces.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <stdexcept>

using namespace model;
using namespace io;

namespace iotest {

TempFolder::TempFolder() {
    std::string pattern = ::testing::TempDir() + "veltrano-io-XXXXXX";
    // mkdtemp replaces the X's in place, so it needs a writable buffer, and the path is only known
    // afterwards.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("mkdtemp failed");
    }
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // A test may have taken away write permission, which would stop the removal. Errors are
    // dropped because a destructor must not throw.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
}

// The order is whatever the file system gives, so sort before comparing several names.
std::vector<std::string> TempFolder::Entries() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

// A file that cannot be opened reads as empty Bytes, just like an empty file.
Bytes ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteAll(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

Bytes Compress(const Bytes& data, int level) {
    // The worst-case size lets one call suffice; compress2 then overwrites it with the real
    // length, to which the buffer is cut.
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    Bytes out(size);
    if (compress2(out.data(), &size, data.data(), static_cast<uLong>(data.size()), level) != Z_OK) {
        throw std::runtime_error("compress2 failed");
    }
    out.resize(size);
    return out;
}

Bytes Inflate(const Bytes& stream) {
    z_stream z{};
    inflateInit(&z);
    Bytes out;
    std::uint8_t buffer[65536];
    z.next_in = const_cast<Bytef*>(stream.data());
    z.avail_in = static_cast<uInt>(stream.size());
    int result = Z_OK;
    // Each pass appends only what was produced: 100000 bytes come out as 65536 and then 34464. A
    // truncated stream ends the loop with an error code instead of Z_STREAM_END and throws below.
    while (result == Z_OK) {
        z.next_out = buffer;
        z.avail_out = sizeof buffer;
        result = inflate(&z, Z_NO_FLUSH);
        out.insert(out.end(), buffer, buffer + (sizeof buffer - z.avail_out));
    }
    inflateEnd(&z);
    if (result != Z_STREAM_END) {
        throw std::runtime_error("reference inflate failed");
    }
    return out;
}

Bytes LayoutFileBytes(const Bytes& body, int level) {
    const auto length = static_cast<std::uint32_t>(body.size());
    // The uncompressed length comes first, low byte first: 70000 becomes 112, 17, 1, 0.
    Bytes file = {static_cast<std::uint8_t>(length), static_cast<std::uint8_t>(length >> 8),
                  static_cast<std::uint8_t>(length >> 16), static_cast<std::uint8_t>(length >> 24)};
    const Bytes stream = Compress(body, level);
    file.insert(file.end(), stream.begin(), stream.end());
    return file;
}

Bytes SaveToBytes(const Layout& layout) {
    TempFolder folder;
    NullProgress progress;
    SaveLayout(folder.File("x.pla"), layout, progress);
    return ReadAll(folder.File("x.pla"));
}

Layout LoadFromBytes(const Bytes& file) {
    TempFolder folder;
    WriteAll(folder.File("x.pla"), file);
    NullProgress progress;
    return LoadLayout(folder.File("x.pla"), progress);
}

TPart MakePiece(int width, int height, unsigned seed, const std::string& name) {
    std::mt19937 random(seed);
    // A cell is set when the low bit drawn is 0, and the seed fixes the sequence of draws.
    const auto art = testsupport::MonoArt(width, height, [&](int, int) { return !(random() & 1); });
    return testsupport::Piece(art, 0.0f, 0.0f, name);
}

std::string PhaseLog(const std::string& text, int count) {
    std::string log = "max " + std::to_string(count) + "\npos 0\ntext " + text + "\n";
    // Each step is followed by one message line, so a count of 2 adds step, msgs, step, msgs, and
    // 0 leaves just the header.
    for (int i = 0; i < count; ++i) {
        log += "step\nmsgs\n";
    }
    return log;
}

}  // namespace iotest
