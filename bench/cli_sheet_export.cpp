// The sheet command's work, composing the A4 page and writing it, for each output format at 600
// and 1200 dpi in one run. BMP, stored without compression, is the yardstick: PNG and PDF add
// their compression to the same composing and writing.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "raster/Bmp.h"
#include "render/SheetBitmap.h"
#include "sheetfile/MonoPngWriter.h"
#include "sheetfile/PdfSheetWriter.h"

#include "ArtworkTools.h"

namespace {

using raster::Bitmap;
using raster::PixelFormat;

constexpr std::uint32_t k600Dpi = 23622;  // pixels per metre

// Board artwork of 1800 x 1100 pixels (7.6 x 4.7 cm at 600 dpi): tracks and pads with holes.
std::shared_ptr<const Bitmap> Artwork(bench::Sequence& random) {
    auto art = std::make_shared<Bitmap>(1800, 1100, PixelFormat::Mono1);
    for (int track = 0; track < 120; ++track) {
        const bool across = random.Next(0, 1) == 0;
        const int length = random.Next(100, 900);
        bench::FillBox(*art, random.Next(0, 1800), random.Next(0, 1100), across ? length : 16,
                       across ? 16 : length, raster::kBlack);
    }
    for (int pad = 0; pad < 300; ++pad) {
        const int x = random.Next(0, 1800);
        const int y = random.Next(0, 1100);
        bench::FillBox(*art, x, y, 48, 48, raster::kBlack);
        bench::FillBox(*art, x + 19, y + 19, 10, 10, raster::kWhite);
    }
    return art;
}

// Both boards filled with four pieces each in a 2 x 2 grid, at their natural size.
const render::PrintSheet& Sheet() {
    static const render::PrintSheet sheet = [] {
        bench::Sequence random;
        render::PrintSheet s;
        for (int i = 0; i < 8; ++i) {
            model::TPart part;
            part.Bitmap = Artwork(random);
            part.PixelWidth = 1800;
            part.PixelHeight = 1100;
            part.ResolutionX = part.ResolutionY = k600Dpi;
            part.PosX = static_cast<float>(i % 2) * 7.8f;
            part.PosY = static_cast<float>(i / 2 % 2) * 4.9f;
            part.Name = "board.bmp";
            (i < 4 ? s.Board1 : s.Board2).push_back(part);
        }
        s.Title = "Netzteil und Verstärker";
        s.Foot1 = "Platine 1: Netzteil, Platine 2: Verstärker";
        s.Foot2 = "gedruckt zum Belichten, 1:1";
        return s;
    }();
    return sheet;
}

enum Format { kBmp, kPng, kPdf };

void Write(const Bitmap& page, Format format, int dpi, const std::string& path) {
    switch (format) {
        case kBmp:
            raster::WriteMonoBmpFile(page, path);
            break;
        case kPng:
            sheetfile::WriteMonoPngFile(page, dpi, path);
            break;
        case kPdf:
            sheetfile::WritePdfSheet(page, dpi, path);
            break;
    }
}

void BM_Sheet(benchmark::State& state) {
    const int dpi = static_cast<int>(state.range(0));
    const auto format = static_cast<Format>(state.range(1));
    const char* const extensions[] = {"bmp", "png", "pdf"};
    const std::string path =
        (std::filesystem::temp_directory_path() /
         ("bench_sheet_" + std::to_string(getpid()) + "." + extensions[format]))
            .string();
    model::NullProgress progress;
    for (auto _ : state) {
        Write(render::ComposeSheetBitmap(Sheet(), dpi, progress), format, dpi, path);
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
    std::filesystem::remove(path);
    state.SetLabel(std::to_string(dpi) + " dpi " + extensions[format]);
}

}  // namespace

// Five repetitions each, so the mean comes with its spread.
BENCHMARK(BM_Sheet)
    ->ArgsProduct({{600, 1200}, {kBmp, kPng, kPdf}})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->DisplayAggregatesOnly(true);

BENCHMARK_MAIN();
