// The import child against the files that made the window's own process run out of memory or
// time, and the decoders against pictures at and beyond the cap: refused within the limits,
// with the message the user reads, the child gone afterwards, and the child's peak memory, as
// the system counted it, within one and a half times the cap.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <QCoreApplication>
#include <QLocale>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <string>

#include "base/Error.h"
#include "picture/ImportChild.h"
#include "picture/PictureFile.h"
#include "picture/PictureStream.h"
#include "raster/PictureLimit.h"

using namespace picture;

namespace {

// A test name from a file name: its letters and digits.
template <typename Row>
std::string NameOf(const ::testing::TestParamInfo<Row>& info) {
    std::string name;
    for (const char* c = info.param.file; *c != '\0' && *c != '.'; ++c) {
        if (std::isalnum(static_cast<unsigned char>(*c))) {
            name += *c;
        }
    }
    return name;
}

std::string Hostile(const std::string& name) {
    return std::string(VELTRANO_HOSTILE_DATA) + "/" + name;
}

std::string Fixture(const std::string& name) {
    return std::string(VELTRANO_TEST_DATA) + "/" + name;
}

// What the import said, or "" for a picture.
std::string Outcome(const ImportChild& child, const std::string& path, int dpi = 1200) {
    try {
        child.Read(path, {1, dpi}, {});
        return "";
    } catch (const base::Error& error) {
        return error.what();
    }
}

// Every child this test started has been waited for: none is left running or unreaped.
bool NoChildLeft() {
    return waitpid(-1, nullptr, WNOHANG) == -1 && errno == ECHILD;
}

// The largest resident size any child of this test reached, in bytes.
std::uint64_t ChildPeakBytes() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return static_cast<std::uint64_t>(usage.ru_maxrss) * 1024;
}

class ImportChildTest : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
};

struct HostileCase {
    const char* file;
    int cpuSeconds;
    const char* message;
};

class HostileDocuments : public ImportChildTest,
                         public ::testing::WithParamInterface<HostileCase> {};

TEST_P(HostileDocuments, RefusedWithinTheLimits) {
    const HostileCase& row = GetParam();
    const ImportChild child(VELTRANO_IMPORT_PROGRAM, {1'500'000'000, row.cpuSeconds});
    EXPECT_EQ(Outcome(child, Hostile(row.file)), row.message);
    EXPECT_TRUE(NoChildLeft());
    EXPECT_LT(ChildPeakBytes(), 1'500'000'000u);
}

// The time limit is cut to 2 s here so that the test stays short; the message says the limit
// that was in force.
INSTANTIATE_TEST_SUITE_P(
    Files, HostileDocuments,
    ::testing::Values(
        HostileCase{"operator-bomb.pdf", 60,
                    "operator-bomb.pdf: Die Datei braucht mehr als 1,5 GB Speicher und wurde "
                    "nicht importiert."},
        HostileCase{"huge-image.pdf", 2,
                    "huge-image.pdf: Die Datei braucht länger als 2 s und wurde nicht "
                    "importiert."},
        HostileCase{"nested-forms.pdf", 2,
                    "nested-forms.pdf: Die Datei braucht länger als 2 s und wurde nicht "
                    "importiert."}),
    NameOf<HostileCase>);

struct CapCase {
    const char* file;
    const char* message;  // "" for a picture that must come in
    int width;
    int height;
};

class DecoderCaps : public ImportChildTest, public ::testing::WithParamInterface<CapCase> {};

// Each case runs as a test program of its own, so the peak is that of its one child.
TEST_P(DecoderCaps, PeakWithinOneAndAHalfTimesTheCap) {
    const CapCase& row = GetParam();
    const ImportChild child(VELTRANO_IMPORT_PROGRAM);
    std::optional<Picture> picture;
    std::string message;
    try {
        picture = child.Read(Hostile(row.file), {}, {});
    } catch (const base::Error& error) {
        message = error.what();
    }
    EXPECT_EQ(message, row.message);
    constexpr std::uint64_t kFixedBytes = 100'000'000;
    if (*row.message != '\0') {
        // Refused from the header, before the library took memory for the picture.
        EXPECT_LT(ChildPeakBytes(), kFixedBytes);
        return;
    }
    EXPECT_LT(ChildPeakBytes(), raster::kMaxPictureBytes * 3 / 2 + kFixedBytes);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Bitmap.Width(), row.width);
    EXPECT_EQ(picture->Bitmap.Height(), row.height);
    // White throughout: the last row arrived whole.
    EXPECT_EQ(picture->Bitmap.Pixel(row.width - 1, row.height - 1), raster::kWhite);
}

INSTANTIATE_TEST_SUITE_P(Files, DecoderCaps,
                         ::testing::Values(CapCase{"g4-at-cap.tif", "", 48000, 100000},
                                           CapCase{"g4-over-cap.tif",
                                                   "g4-over-cap.tif: Das Bild ist zu groß (48000 × "
                                                   "100001 Bildpunkte) und damit größer als die "
                                                   "Grenze von 600 MB.",
                                                   0, 0},
                                           CapCase{"grey-24000.png", "", 24000, 24000},
                                           CapCase{
                                               "progressive-10000.jpg",
                                               "progressive-10000.jpg: Das Bild ist zu groß (10000 "
                                               "× 10000 Bildpunkte) und damit größer als die "
                                               "Grenze von 600 MB.",
                                               0, 0}),
                         NameOf<CapCase>);

// The largest pictures the import promises to take come in under the limits: an A4 page at
// 2400 dpi and a true-colour A4 scan at 1200 dpi.
TEST_F(ImportChildTest, LargestPromisedPicturesPass) {
    const ImportChild child(VELTRANO_IMPORT_PROGRAM);
    const auto page = child.Read(Hostile("a4-page.pdf"), {1, 2400}, {});
    ASSERT_TRUE(page);
    EXPECT_EQ(page->Bitmap.Width(), 19833);
    EXPECT_EQ(page->Bitmap.Pixel(100 * 2400 / 72 + 5, page->Bitmap.Height() - 100 * 2400 / 72 - 5),
              raster::kBlack);
    const auto scan = child.Read(Hostile("a4-rgb-1200.png"), {}, {});
    ASSERT_TRUE(scan);
    EXPECT_EQ(scan->Bitmap.Format(), raster::PixelFormat::Rgb32);
    EXPECT_EQ(scan->Bitmap.Pixel(9920, 14030), raster::MakeColor(0xFF, 0x80, 0x00));
    EXPECT_TRUE(NoChildLeft());
}

TEST_F(ImportChildTest, CancelEndsTheChild) {
    const ImportChild child(VELTRANO_IMPORT_PROGRAM);
    int polls = 0;
    const auto picture =
        child.Read(Hostile("nested-forms.pdf"), {}, [&polls](int, int) { return ++polls < 3; });
    EXPECT_FALSE(picture);
    EXPECT_EQ(polls, 3);
    EXPECT_TRUE(NoChildLeft());
}

// What comes through the pipe is what the decoders make in this process, resolution and its
// warning included; a document's page arrives in the levels' colours.
TEST_F(ImportChildTest, PicturesArriveAsDecodedInProcess) {
    const ImportChild child(VELTRANO_IMPORT_PROGRAM);
    for (const char* name : {"rgb600.png", "grey16.png", "g4-1200.tif", "two.pdf"}) {
        SCOPED_TRACE(name);
        const PictureFile file(Fixture(name));
        const Picture expected = file.Read({2, 300});
        std::optional<PictureResolution> told;
        const auto picture = child.Read(Fixture(name), {2, 300}, {},
                                        [&told](const PictureResolution& r) { told = r; });
        ASSERT_TRUE(picture);
        const raster::Bitmap& bitmap = picture->Bitmap;
        ASSERT_EQ(bitmap.Format(), expected.Bitmap.Format());
        ASSERT_EQ(bitmap.Width(), expected.Bitmap.Width());
        ASSERT_EQ(bitmap.Height(), expected.Bitmap.Height());
        EXPECT_EQ(std::memcmp(bitmap.Bits(), expected.Bitmap.Bits(),
                              bitmap.Stride() * static_cast<std::size_t>(bitmap.Height())),
                  0);
        EXPECT_EQ(picture->Resolution.X, expected.Resolution.X);
        EXPECT_EQ(picture->Resolution.Warning, expected.Resolution.Warning);
        if (!file.IsDocument()) {
            ASSERT_TRUE(told);
            EXPECT_EQ(told->Warning, expected.Resolution.Warning);
        }
    }
}

TEST_F(ImportChildTest, ExamineTellsKindAndPages) {
    const ImportChild child(VELTRANO_IMPORT_PROGRAM);
    const auto examined = child.Examine(Fixture("two.pdf"), {});
    ASSERT_TRUE(examined);
    EXPECT_EQ(examined->Kind, PictureKind::Pdf);
    EXPECT_EQ(examined->Pages, 2);
    EXPECT_EQ(
        Outcome(child, Fixture("locked.pdf")),
        "locked.pdf: Die PDF-Datei ist verschlüsselt und kann ohne Kennwort nicht gelesen werden.");
}

// A child that read a hostile file may say anything: sizes beyond the cap are refused before
// the parent takes memory for them.
TEST(PictureStreamReader, RefusesSizesBeyondTheCap) {
    PictureStreamReader reader;
    const std::int32_t header[] = {
        70000, 70000, static_cast<std::int32_t>(raster::PixelFormat::Rgb32), 3937, 3937, 0};
    std::uint8_t bytes[1 + sizeof header];
    bytes[0] = stream::kPicture;
    std::memcpy(bytes + 1, header, sizeof header);
    EXPECT_THROW(
        {
            for (const std::uint8_t byte : bytes) {
                reader.Space()[0] = byte;
                reader.Took(1);
            }
        },
        base::Error);
}

}  // namespace
