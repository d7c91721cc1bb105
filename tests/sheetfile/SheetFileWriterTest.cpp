/*
 * Checks that a sheet's format follows from its path, and that writing a page gives a file of that
 * format or, on failure, an error and no file. The writing tests each run in a temporary folder
 * that the fixture empties beforehand and deletes afterwards, so counting its entries shows
 * leftovers as well as the wanted file. The pixel check goes through a write and a read back; the
 * check of all three formats looks at the first bytes only.
 */
#include "sheetfile/SheetFileWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "base/Error.h"
#include "raster/Bmp.h"
#include "sheetfile/SheetFormat.h"
#include "support/RandomBitmap.h"

using namespace sheetfile;

namespace {

struct FormatCase {
    const char* path;
    std::optional<SheetFormat> format;
};

TEST(SheetFormat, FollowsTheFileNamesEndingInAnyCase) {
    const FormatCase cases[] = {
        {"sheet.pdf", SheetFormat::Pdf}, {"a/b.PNG", SheetFormat::Png},
        {"x.y.Bmp", SheetFormat::Bmp},   {"sheet.tif", std::nullopt},
        {"pdf", std::nullopt},           {"folder.pdf/sheet", std::nullopt},
        {"sheet.pdf.bak", std::nullopt},
    };
    for (const FormatCase& c : cases) {
        EXPECT_EQ(FormatOfPath(c.path), c.format) << c.path;
    }
}

std::string Contents(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class SheetFileWriterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The run's seed and the test's name keep different tests apart; a seed can come up again,
        // so whatever an earlier run left there is removed first.
        folder_ =
            std::filesystem::temp_directory_path() /
            ("sheetfile-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::filesystem::path folder_;
};

TEST_F(SheetFileWriterTest, ABmpHoldsThePagesPixelsAndReplacesTheOldFile) {
    std::mt19937 rng(7);
    // A width of 203 is 25 full bytes and 3 bits, so the partly filled byte at the end of each
    // 1-bit row is tested too.
    const raster::Bitmap page = testsupport::RandomBitmap(rng, 203, 77, raster::PixelFormat::Mono1);
    const std::string path = (folder_ / "page.bmp").string();
    // The temporary stream closes at the end of this statement, so the old content is in the file
    // before the writer starts.
    std::ofstream(path) << "old";
    WriteSheetFile(page, 300, SheetFormat::Bmp, path);
    EXPECT_EQ(raster::ReadBmpFile(path), page);
    // One entry means that no working file stayed beside the page.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), {}), 1);
}

TEST_F(SheetFileWriterTest, EachFormStartsAsItsReadersExpect) {
    const raster::Bitmap page(40, 30, raster::PixelFormat::Mono1);
    const std::pair<SheetFormat, std::string> starts[] = {
        {SheetFormat::Bmp, "BM"}, {SheetFormat::Png, "\x89PNG"}, {SheetFormat::Pdf, "%PDF-1.4"}};
    for (const auto& [format, start] : starts) {
        const auto path = folder_ / (std::string("page") + ExtensionOf(format));
        WriteSheetFile(page, 300, format, path.string());
        EXPECT_EQ(Contents(path).substr(0, start.size()), start) << ExtensionOf(format);
    }
}

TEST_F(SheetFileWriterTest, AFolderThatIsNotThereLeavesNothingAndSaysWhere) {
    const raster::Bitmap page(40, 30, raster::PixelFormat::Mono1);
    for (const SheetFormat format : {SheetFormat::Bmp, SheetFormat::Png, SheetFormat::Pdf}) {
        const std::string path = (folder_ / "missing" / "page").string() + ExtensionOf(format);
        try {
            WriteSheetFile(page, 300, format, path);
            ADD_FAILURE() << path << " was written";
        } catch (const base::Error& error) {
            EXPECT_EQ(std::string(error.what()),
                      "Cannot create file " + path + ": der Ordner existiert nicht");
        }
    }
    // Not even the missing folder may have been created.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), {}), 0);
}

}  // namespace
