#include <gtest/gtest.h>

#include "base/ByteReader.h"
#include "base/Error.h"

namespace base {
namespace {

TEST(ByteReader, ReadsLittleEndianAndRefusesShortReads) {
    const std::vector<std::uint8_t> data = {0x01, 0x34, 0x12, 0xFE, 0xFF, 0xFF, 0xFF, 0xAA};
    ByteReader reader(data, 1);
    EXPECT_EQ(reader.U16(), 0x1234);
    EXPECT_EQ(reader.I32(), -2);
    EXPECT_EQ(reader.Remaining(), 1u);
    // A failed read leaves the position where it was, so nothing half-read is consumed.
    EXPECT_THROW(reader.U32(), Error);
    EXPECT_THROW(reader.Bytes(std::uint64_t{1} << 63), Error);
    EXPECT_EQ(reader.Position(), 7u);
    EXPECT_EQ(reader.U8(), 0xAA);
    try {
        reader.U8();
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "Stream read error");
    }
    EXPECT_THROW(ByteReader(data, 9), Error);
}

}  // namespace
}  // namespace base
