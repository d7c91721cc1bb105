/*
 * Checks the bytes of a layout file in both directions. Saved files are compared with streams that
 * zlib's own compression produces, and files patched or compressed differently are loaded to see
 * which variations the loader accepts. Loaded boards go through ExpectSameBoard, which passes each
 * pair of heads to ExpectSameHead and compares names and pixels itself. The tests share no state,
 * since SaveToBytes and LoadFromBytes work in a fresh folder.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <string>

#include "IoTestSupport.h"
#include "WorkedExample.h"
#include "io/LayoutFile.h"

using namespace model;
using namespace io;

using namespace iotest;

namespace {

// EXPECT rather than ASSERT, so that one run reports each field that differs.
void ExpectSameHead(const PartHead& a, const PartHead& b) {
    EXPECT_EQ(a.PixelWidth, b.PixelWidth);
    EXPECT_EQ(a.PixelHeight, b.PixelHeight);
    EXPECT_EQ(a.ResolutionX, b.ResolutionX);
    EXPECT_EQ(a.ResolutionY, b.ResolutionY);
    EXPECT_EQ(a.MirrorH, b.MirrorH);
    EXPECT_EQ(a.MirrorV, b.MirrorV);
    EXPECT_EQ(a.Rotate90, b.Rotate90);
    EXPECT_EQ(a.Invert, b.Invert);
    // Bit patterns, so that -0, NaN and infinities count too.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(a.ScaleX), std::bit_cast<std::uint32_t>(b.ScaleX));
    EXPECT_EQ(std::bit_cast<std::uint32_t>(a.ScaleY), std::bit_cast<std::uint32_t>(b.ScaleY));
    EXPECT_EQ(std::bit_cast<std::uint32_t>(a.PosX), std::bit_cast<std::uint32_t>(b.PosX));
    EXPECT_EQ(std::bit_cast<std::uint32_t>(a.PosY), std::bit_cast<std::uint32_t>(b.PosY));
}

// The arguments are not interchangeable: b is the loaded board, whose bitmaps are checked for
// presence and format, while those of a must exist already. An ASSERT leaves this function but not
// the calling test, so a size mismatch ends the comparison before b is indexed past its end, and
// the test goes on with its next check.
void ExpectSameBoard(const TPlatine& a, const TPlatine& b) {
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        SCOPED_TRACE("piece " + std::to_string(i));
        ExpectSameHead(a[i].Head(), b[i].Head());
        EXPECT_EQ(a[i].Name, b[i].Name);
        ASSERT_TRUE(b[i].Bitmap);
        EXPECT_EQ(b[i].Bitmap->Format(), raster::PixelFormat::Mono1);
        EXPECT_TRUE(*a[i].Bitmap == *b[i].Bitmap);
    }
}

TEST(LayoutFormat, EmptyLayoutIsSevenZeroBytesInALevelOneStream) {
    const Bytes file = SaveToBytes(Layout{});
    const Bytes expected = LayoutFileBytes(Bytes(7, 0));
    EXPECT_EQ(file, expected);
    // Guards the iterator arithmetic below, which takes six bytes from the front and four from the
    // back.
    ASSERT_GE(file.size(), 10u);
    // BodyLength is little-endian: two 2-byte piece counts and three empty texts of one length
    // byte each give 2 * 2 + 3 = 7. The last two bytes are the zlib header.
    EXPECT_EQ(Bytes(file.begin(), file.begin() + 6), (Bytes{0x07, 0, 0, 0, 0x78, 0x01}));
    // Adler-32 of seven zero bytes: the low sum stays at its starting value 1 and the high sum
    // adds that 1 seven times, which gives 0x00070001, stored high byte first.
    EXPECT_EQ(Bytes(file.end() - 4, file.end()), (Bytes{0x00, 0x07, 0x00, 0x01}));
}

TEST(LayoutFormat, WorkedExampleByteForByte) {
    ASSERT_EQ(kWorkedBody.size(), 121u);
    const Bytes file = SaveToBytes(WorkedLayout());
    ASSERT_GT(file.size(), 4u);
    // Skips the 4-byte BodyLength. Comparing the inflated body first tells a wrong body from a
    // mere difference in compression, which the comparison of the whole file catches.
    EXPECT_EQ(Inflate(Bytes(file.begin() + 4, file.end())), kWorkedBody);
    EXPECT_EQ(file, LayoutFileBytes(kWorkedBody));

    const Layout loaded = LoadFromBytes(file);
    ExpectSameBoard(WorkedLayout().PlatineO, loaded.PlatineO);
    EXPECT_TRUE(loaded.PlatineU.empty());
    EXPECT_EQ(loaded.Foot1, "F");
    EXPECT_EQ(loaded.Foot2, "");
    EXPECT_EQ(loaded.Title, "T");
}

TEST(LayoutFormat, RoundTripKeepsEveryFieldNamePixelAndText) {
    Layout layout;
    // Widths around the 32-pixel row padding, an empty name, Windows-1252 bytes in names.
    layout.PlatineU.push_back(MakePiece(1, 1, 1, ""));
    layout.PlatineU.push_back(MakePiece(31, 5, 2, "\xC4tzung \x80.bmp"));
    layout.PlatineU.push_back(MakePiece(33, 7, 3, "b.bmp"));
    TPart odd = MakePiece(64, 3, 4, "odd.bmp");
    odd.ResolutionX = 0xFFFFFFFFu;
    odd.ResolutionY = 1;
    odd.MirrorH = true;
    odd.Rotate90 = true;
    odd.ScaleX = -0.0f;
    odd.ScaleY = std::numeric_limits<float>::infinity();
    odd.PosX = std::numeric_limits<float>::quiet_NaN();
    odd.PosY = -12345.678f;
    layout.PlatineO.push_back(odd);
    // 255 bytes is the longest name a single length byte can describe, so this one must come back
    // whole.
    TPart other = MakePiece(100, 2, 5, std::string(255, 'n'));
    other.MirrorV = true;
    other.Invert = true;
    other.ScaleX = 0.25f;
    other.ScaleY = 3e38f;
    layout.PlatineO.push_back(other);
    // Short and long rows (125 KB) that straddle the 256 KB chunks the body inflates in.
    layout.PlatineO.push_back(MakePiece(200, 12000, 6, "tall.bmp"));
    // A row takes 125,000 bytes, so the 625,000 bytes of this piece cross at least two chunk
    // boundaries wherever it starts in the body.
    layout.PlatineO.push_back(MakePiece(1000000, 5, 7, "wide.bmp"));
    layout.Foot1 = "";
    layout.Foot2 = "Fu\xDFnote klein";
    layout.Title = std::string(40, 'T');

    const Layout loaded = LoadFromBytes(SaveToBytes(layout));
    ExpectSameBoard(layout.PlatineO, loaded.PlatineO);
    ExpectSameBoard(layout.PlatineU, loaded.PlatineU);
    EXPECT_EQ(loaded.Foot1, layout.Foot1);
    EXPECT_EQ(loaded.Foot2, layout.Foot2);
    EXPECT_EQ(loaded.Title, layout.Title);
}

// The kept and the dropped bytes of the title differ, 255 'T' before 45 'x', so keeping the wrong
// end would show, not just a wrong length.
TEST(LayoutFormat, StringsOfMoreThan255BytesKeepTheirFirst255) {
    Layout layout;
    layout.PlatineO.push_back(MakePiece(2, 2, 7, std::string(300, 'a') + "z"));
    layout.Title = std::string(255, 'T') + std::string(45, 'x');
    layout.Foot1 = std::string(256, 'F');
    const Layout loaded = LoadFromBytes(SaveToBytes(layout));
    EXPECT_EQ(loaded.Title, std::string(255, 'T'));
    EXPECT_EQ(loaded.Foot1, std::string(255, 'F'));
    ASSERT_EQ(loaded.PlatineO.size(), 1u);
    EXPECT_EQ(loaded.PlatineO[0].Name, std::string(255, 'a'));
}

// Streams the program did not write itself are read as long as they hold the body.
TEST(LayoutFormat, AcceptsOtherValidFiles) {
    const Bytes withSurplus = [] {
        Bytes body = kWorkedBody;
        body.insert(body.end(), 5000, 0xAB);
        Bytes file = LayoutFileBytes(body);
        // The body has 121 + 5000 = 5121 bytes, 0x1401, so the upper two length bytes are already
        // zero and overwriting the lower two makes BodyLength 121. The stream itself still
        // inflates to 5121 bytes.
        file[0] = 121;
        file[1] = 0;
        return file;
    }();
    Bytes surplusInBody = kWorkedBody;
    // Here BodyLength counts the surplus as well: 40121 bytes, of which the layout uses the first
    // 121.
    surplusInBody.insert(surplusInBody.end(), 40000, 0xCD);
    Bytes trailing = LayoutFileBytes(kWorkedBody);
    trailing.insert(trailing.end(), {0xDE, 0xAD, 0xBE, 0xEF, 0x00});
    const struct {
        const char* name;
        Bytes file;
    } cases[] = {
        {"written at level 9", LayoutFileBytes(kWorkedBody, 9)},
        {"written at level 0 (stored)", LayoutFileBytes(kWorkedBody, 0)},
        {"bytes behind the stream", trailing},
        {"stream longer than BodyLength", withSurplus},
        {"body with bytes behind its texts", LayoutFileBytes(surplusInBody)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Layout loaded = LoadFromBytes(c.file);
        ExpectSameBoard(WorkedLayout().PlatineO, loaded.PlatineO);
        EXPECT_EQ(loaded.Foot1, "F");
        EXPECT_EQ(loaded.Title, "T");
    }
}

TEST(LayoutFormat, NonZeroFlagBytesReadAsTrue) {
    Bytes body = kWorkedBody;
    // The flags of the first piece fill offsets 18 to 21, behind a 2-byte piece count and four
    // 4-byte numbers. MirrorH is the first of them and Invert the last.
    body[18] = 0x02;
    body[21] = 0xFF;
    const Layout loaded = LoadFromBytes(LayoutFileBytes(body));
    ASSERT_EQ(loaded.PlatineO.size(), 1u);
    EXPECT_TRUE(loaded.PlatineO[0].MirrorH);
    EXPECT_FALSE(loaded.PlatineO[0].MirrorV);
    EXPECT_TRUE(loaded.PlatineO[0].Invert);
    // Written back as 0 and 1.
    const Bytes saved = SaveToBytes(loaded);
    const Bytes again = Inflate(Bytes(saved.begin() + 4, saved.end()));
    EXPECT_EQ(again[18], 1);
    EXPECT_EQ(again[21], 1);
}

}  // namespace
