#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdlib>
#include <string>

#include "IoTestSupport.h"
#include "WorkedExample.h"
#include "base/Error.h"
#include "io/LayoutFile.h"

using namespace model;
using namespace io;

using namespace iotest;

namespace {

std::string LoadError(const std::string& path) {
    NullProgress progress;
    try {
        LoadLayout(path, progress);
    } catch (const base::Error& error) {
        return error.what();
    }
    return "(no error)";
}

std::string LoadErrorOf(const Bytes& file) {
    TempFolder folder;
    WriteAll(folder.File("bad.pla"), file);
    return LoadError(folder.File("bad.pla"));
}

Bytes WithLength(Bytes file, std::uint32_t length) {
    for (int i = 0; i < 4; ++i) {
        file[i] = static_cast<std::uint8_t>(length >> (8 * i));
    }
    return file;
}

Bytes Cut(Bytes bytes, std::size_t size) {
    bytes.resize(size);
    return bytes;
}

Bytes Patched(Bytes bytes, std::size_t at, std::uint8_t value) {
    bytes[at] = value;
    return bytes;
}

Bytes WithWrongChecksum(Bytes file) {
    file.back() ^= 1;
    return file;
}

// The worked body with surplus bytes behind it, stored uncompressed (level 0) so that the
// stream's last four bytes, its checksum, are all that the loader's second 16384-byte read of
// the file brings.
Bytes ChecksumInASecondRead() {
    Bytes body = kWorkedBody;
    body.resize(16384 - 2 - 5, 0xAB);  // behind the zlib header and one stored block's header
    return LayoutFileBytes(body, 0);
}

// A body whose first bitmap is damaged and which goes on for several chunks of 16384 bytes.
Bytes DamagedLongBody() {
    Bytes body = Patched(kWorkedBody, 45, 'X');
    body.insert(body.end(), 40000, 0xCD);
    return body;
}

// The worked body with its bitmap stored as a valid 8-bit run-length BMP of the same pixels.
Bytes WithRunLengthBitmap() {
    const Bytes rle = {4, 0, 4, 1, 0, 0, 4, 0, 4, 1, 0, 0, 0, 1};
    // clang-format off
    Bytes bmp = {
        'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 62, 0, 0, 0,                         // file header
        40, 0, 0, 0, 8, 0, 0, 0, 2, 0, 0, 0, 1, 0, 8, 0,                       // 8 x 2, 8 bits
        1, 0, 0, 0, static_cast<std::uint8_t>(rle.size()), 0, 0, 0,            // RLE8, data size
        0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0,                        // 2 colours used
        0, 0, 0, 0, 255, 255, 255, 0};                                         // black, white
    // clang-format on
    bmp.insert(bmp.end(), rle.begin(), rle.end());
    Bytes body = kWorkedBody;
    body.erase(body.begin() + 44, body.begin() + 114);
    body.insert(body.begin() + 44, bmp.begin(), bmp.end());
    return body;
}

TEST(LayoutFailure, EachDamageGivesItsText) {
    const Bytes kGood = LayoutFileBytes(kWorkedBody);
    const struct {
        const char* name;
        Bytes file;
        const char* text;
    } cases[] = {
        {"no bytes", {}, "Stream read error"},
        {"shorter than the length field", {0x07, 0x00, 0x00}, "Stream read error"},
        {"length field only", {0x07, 0x00, 0x00, 0x00}, "Stream read error"},
        {"stream cut short", Cut(kGood, kGood.size() / 2), "Stream read error"},
        {"BodyLength beyond the stream", WithLength(kGood, 122), "Stream read error"},
        {"4 GB claimed by a small file", WithLength(kGood, 0xFFFFFFFFu), "Stream read error"},
        {"wrong zlib header", Patched(kGood, 5, 0x02), "data error"},
        {"invalid deflate block", {0x07, 0, 0, 0, 0x78, 0x01, 0xFF, 0xFF, 0xFF}, "data error"},
        {"preset dictionary", {0x07, 0, 0, 0, 0x78, 0xBB, 1, 2, 3, 4, 0, 0}, "data error"},
        {"checksum wrong", WithWrongChecksum(kGood), "data error"},
        {"checksum wrong in a read of its own", WithWrongChecksum(ChecksumInASecondRead()),
         "data error"},
        {"checksum wrong behind a damaged bitmap",
         WithWrongChecksum(LayoutFileBytes(DamagedLongBody())), "data error"},
        {"empty body", LayoutFileBytes({}), "Stream read error"},
        {"body ends inside a text", LayoutFileBytes(Cut(kWorkedBody, 120)), "Stream read error"},
        {"body ends inside a piece head", LayoutFileBytes(Cut(kWorkedBody, 30)),
         "Stream read error"},
        {"body ends inside the colour table", LayoutFileBytes(Cut(kWorkedBody, 102)),
         "Stream read error"},
        {"more pieces than bytes", LayoutFileBytes({0xFF, 0xFF, 0, 0, 0, 0, 0}),
         "Stream read error"},
        {"bitmap without BM", LayoutFileBytes(Patched(kWorkedBody, 45, 'X')),
         "Bitmap image is not valid"},
        {"bitmap with two planes", LayoutFileBytes(Patched(kWorkedBody, 70, 2)),
         "Bitmap image is not valid"},
        {"run-length bitmap", LayoutFileBytes(WithRunLengthBitmap()), "Bitmap image is not valid"},
        {"head wider than its bitmap", LayoutFileBytes(Patched(kWorkedBody, 2, 9)),
         "Bitmap image is not valid"},
        {"head taller than its bitmap", LayoutFileBytes(Patched(kWorkedBody, 6, 3)),
         "Bitmap image is not valid"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LoadErrorOf(c.file), c.text) << c.name;
    }
}

TEST(LayoutFailure, MissingFileOrFolderCannotBeOpened) {
    TempFolder folder;
    EXPECT_EQ(LoadError(folder.File("none.pla")), "Cannot open file " + folder.File("none.pla"));
    EXPECT_EQ(LoadError(folder.Path()), "Cannot open file " + folder.Path());
}

[[noreturn]] void LoadWithLittleMemory(const std::string& path) {
    const rlimit limit{256u << 20, 256u << 20};
    setrlimit(RLIMIT_AS, &limit);
    std::exit(LoadError(path) == "Stream read error" ? 0 : 1);
}

// A file of a hundred bytes that claims a 4 GB body must fail on the missing data, not on memory:
// under a 256 MB address-space limit, reserving what BodyLength claims would throw bad_alloc.
TEST(LayoutFailureDeathTest, HugeBodyLengthTakesNoMemoryTheFileCannotBack) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "AddressSanitizer's shadow memory cannot start under an address-space limit";
#endif
    TempFolder folder;
    Bytes file = WithLength(LayoutFileBytes(Bytes(90, 0)), 0xFFFFFFF0u);
    WriteAll(folder.File("huge.pla"), file);
    EXPECT_EXIT(LoadWithLittleMemory(folder.File("huge.pla")), ::testing::ExitedWithCode(0), "");
}

}  // namespace
