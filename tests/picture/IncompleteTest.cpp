#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PictureWriters.h"
#include "base/Error.h"
#include "picture/PictureFile.h"

using namespace picture;

namespace {

std::string FailureOf(PictureKind kind, std::span<const std::uint8_t> bytes) {
    try {
        const Picture picture = DecodePixels(kind, bytes);
        return "decoded " + std::to_string(picture.Bitmap.Width()) + " x " +
               std::to_string(picture.Bitmap.Height());
    } catch (const base::Error& failure) {
        return failure.what();
    }
}

// A Group 4 strip that ends before the rows its directory declares is refused, not filled with
// white: cut after its directory, in its middle or a few bytes short.
TEST(Incomplete, CutGroup4StripIsRefused) {
    const std::vector<std::uint8_t> whole = fixtures::WriteG4DirectoryFirst(300, 400);
    ASSERT_EQ(FailureOf(PictureKind::Tiff, whole), "decoded 300 x 400");
    const std::size_t directoryEnd = 8 + 2 + 8 * 12 + 4;
    for (const std::size_t size :
         {directoryEnd, (directoryEnd + whole.size()) / 2, whole.size() - 4}) {
        EXPECT_EQ(FailureOf(PictureKind::Tiff, std::span(whole).first(size)),
                  "Die TIFF-Datei ist unvollständig.")
            << size << " of " << whole.size() << " bytes";
    }
}

// A JPEG whose data stop before its declared rows, at the file's end or at its end-of-image
// marker (a header that declares more rows than the data hold), is refused too.
TEST(Incomplete, CutJpegIsRefused) {
    const std::vector<std::uint8_t> whole = fixtures::WriteJpeg(64, 48, 1, 300, 300);
    ASSERT_EQ(FailureOf(PictureKind::Jpeg, whole), "decoded 64 x 48");
    EXPECT_EQ(FailureOf(PictureKind::Jpeg, std::span(whole).first(whole.size() - 40)),
              "Die JPEG-Datei ist unvollständig.");
    std::vector<std::uint8_t> taller = whole;
    for (std::size_t i = 0; i + 8 < taller.size(); ++i) {
        if (taller[i] == 0xFF && taller[i + 1] == 0xC0) {
            taller[i + 5] = 2000 >> 8;  // height 2000 in place of 48
            taller[i + 6] = 2000 & 0xFF;
            break;
        }
    }
    EXPECT_EQ(FailureOf(PictureKind::Jpeg, taller), "Die JPEG-Datei ist unvollständig.");
}

}  // namespace
