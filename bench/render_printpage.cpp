// The page composer at the preview's 300 dpi and at 600 and 1200 dpi, beside drawing its two
// boards alone at the same resolution in the same run: what the page adds to the boards.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>

#include "render/DrawPlatine.h"
#include "render/PageGeometry.h"
#include "render/PrintPage.h"

#include "ArtworkTools.h"

namespace {

using raster::Bitmap;
using raster::PixelFormat;

constexpr std::uint32_t k600Dpi = 23622;  // pixels per metre

using bench::FillBox;
using bench::Sequence;

// Board artwork of 1800 x 1100 pixels (7.6 x 4.7 cm at 600 dpi): tracks and pads with holes.
std::shared_ptr<const Bitmap> Artwork(Sequence& random) {
    auto art = std::make_shared<Bitmap>(1800, 1100, PixelFormat::Mono1);
    for (int track = 0; track < 120; ++track) {
        const bool across = random.Next(0, 1) == 0;
        const int length = random.Next(100, 900);
        FillBox(*art, random.Next(0, 1800), random.Next(0, 1100), across ? length : 16,
                across ? 16 : length, raster::kBlack);
    }
    for (int pad = 0; pad < 300; ++pad) {
        const int x = random.Next(0, 1800);
        const int y = random.Next(0, 1100);
        FillBox(*art, x, y, 48, 48, raster::kBlack);
        FillBox(*art, x + 19, y + 19, 10, 10, raster::kWhite);
    }
    return art;
}

// Sixteen pieces, eight per board in a 4 x 2 grid, some turned, mirrored or inverted.
const render::PrintSheet& Sheet() {
    static const render::PrintSheet sheet = [] {
        Sequence random;
        render::PrintSheet s;
        for (int i = 0; i < 16; ++i) {
            model::TPart part;
            part.Bitmap = Artwork(random);
            part.PixelWidth = 1800;
            part.PixelHeight = 1100;
            part.ResolutionX = part.ResolutionY = k600Dpi;
            part.PosX = static_cast<float>(i % 4) * 4.0f;
            part.PosY = static_cast<float>(i / 4 % 2) * 5.0f;
            part.Rotate90 = i % 5 == 1;
            part.MirrorH = i % 3 == 2;
            part.Invert = i % 7 == 3;
            part.ScaleX = part.ScaleY = 0.5f;
            part.Name = "board.bmp";
            (i < 8 ? s.Board1 : s.Board2).push_back(part);
        }
        s.Title = "Netzteil und Verstärker";
        s.Foot1 = "Platine 1: Netzteil, Platine 2: Verstärker";
        s.Foot2 = "gedruckt zum Belichten, 1:1";
        return s;
    }();
    return sheet;
}

struct Page {
    int width, height, dpi, fontPpi;
};

// The preview page (96-PPI screen font) and printer pages of 600 and 1200 dpi.
constexpr Page kPages[] = {
    {2480, 3508, 300, 96},
    {4760, 6814, 600, 600},
    {9520, 13628, 1200, 1200},
};

void BM_PrintPage(benchmark::State& state) {
    const Page& p = kPages[state.range(0)];
    Bitmap page(p.width, p.height, PixelFormat::Mono1);
    model::NullProgress progress;
    for (auto _ : state) {
        raster::Canvas canvas(page);
        canvas.font.pixelsPerInch = p.fontPpi;
        const auto dpi = static_cast<float>(p.dpi);
        render::PrintPage(canvas, p.width, p.height, dpi, dpi, Sheet(), progress);
        benchmark::DoNotOptimize(page.Bits());
    }
    state.SetLabel(std::to_string(p.dpi) + " dpi page");
}

void BM_TwoBoardsAlone(benchmark::State& state) {
    const Page& p = kPages[state.range(0)];
    const auto dpi = static_cast<float>(p.dpi);
    const render::PageGeometry geometry(p.width, p.height, dpi, dpi);
    Bitmap board(geometry.BoardWidth(), geometry.BoardHeight(), PixelFormat::Mono1);
    model::NullProgress progress;
    for (auto _ : state) {
        render::DrawPlatine(board, Sheet().Board1, false, false, progress);
        render::DrawPlatine(board, Sheet().Board2, false, false, progress);
        benchmark::DoNotOptimize(board.Bits());
    }
    state.SetLabel(std::to_string(p.dpi) + " dpi boards");
}

}  // namespace

BENCHMARK(BM_PrintPage)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TwoBoardsAlone)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
