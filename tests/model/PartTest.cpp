/*
 * Checks a part's size arithmetic, the copying of its head and the conversion between UTF-8 and
 * one-byte ANSI text. The first size test starts from a 254 by 127 pixel head and changes one
 * field at a time, so its later expectations build on the earlier settings. The text tests work on
 * fixed strings and share no state.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "model/Ansi.h"
#include "model/Part.h"

using namespace model;

namespace {

PartHead Piece254x127() {
    PartHead head;
    head.PixelWidth = 254;
    head.PixelHeight = 127;
    return head;
}

TEST(PartSizes, NaturalTargetAndTurnedFootprint) {
    PartHead head = Piece254x127();
    EXPECT_DOUBLE_EQ(NaturalWidthCm(head), 2.54);
    EXPECT_DOUBLE_EQ(NaturalHeightCm(head), 1.27);
    head.ScaleX = 2.0f;
    EXPECT_DOUBLE_EQ(TargetWidthCm(head), 5.08);
    EXPECT_DOUBLE_EQ(TargetHeightCm(head), 1.27);
    EXPECT_DOUBLE_EQ(FootprintWidthCm(head), 5.08);
    head.Rotate90 = true;
    EXPECT_DOUBLE_EQ(FootprintWidthCm(head), 1.27);
    EXPECT_DOUBLE_EQ(FootprintHeightCm(head), 5.08);
}

TEST(PartSizes, LargeUnsignedFieldsStayPositive) {
    // 4294967295 pixels at 2147483648 per metre are just under 2 m, about 200 cm. Read as signed,
    // the two would be -1 and -2147483648, with a quotient near zero.
    PartHead head;
    head.PixelWidth = 0xFFFFFFFFu;
    head.ResolutionX = 0x80000000u;
    EXPECT_GT(NaturalWidthCm(head), 199.0);
}

TEST(PartHead, CopiesAsOneUnitWithoutTouchingBitmapOrName) {
    TPart a;
    a.PosX = 3.5f;
    a.Rotate90 = true;
    a.Name = "a.bmp";
    TPart b;
    b.Name = "b.bmp";
    b.Head() = a.Head();
    EXPECT_FLOAT_EQ(b.PosX, 3.5f);
    EXPECT_TRUE(b.Rotate90);
    EXPECT_EQ(b.Name, "b.bmp");
}

TEST(Ansi, RoundTripsEveryMappedByte) {
    const std::string ansi = "F\xfc\xdf note \x80 \x96 \xe9";
    const std::string utf8 = AnsiToUtf8(ansi);
    EXPECT_EQ(utf8, "F\xc3\xbc\xc3\x9f note \xe2\x82\xac \xe2\x80\x93 \xc3\xa9");
    EXPECT_EQ(Utf8ToAnsi(utf8), ansi);
    EXPECT_EQ(Utf8ToAnsi("\xe2\x86\x92"), "?");  // an arrow has no Windows-1252 byte
    EXPECT_EQ(Utf8ToAnsi("ab\xc3"), "ab?");      // a cut sequence
}

TEST(Ansi, HoldsExactlyTheCharactersWithAByte) {
    for (char32_t held : {U'?', U'a', U'\u00E4', U'\u00FF', U'\u20AC', U'\u0178', U'\u0081'}) {
        EXPECT_TRUE(AnsiHolds(held)) << std::hex << std::uint32_t(held);
    }
    // U+0080 has no byte, because 0x80 stands for the euro sign; U+0081 above does count as held.
    for (char32_t lost : {U'\u03A9', U'\u2192', U'\u0100', U'\u0080', U'\U0001F600'}) {
        EXPECT_FALSE(AnsiHolds(lost)) << std::hex << std::uint32_t(lost);
    }
}

}  // namespace
