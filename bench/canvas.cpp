#include <benchmark/benchmark.h>

#include "raster/Bitmap.h"
#include "raster/Canvas.h"

namespace {

using raster::Bitmap;
using raster::Canvas;
using raster::PixelFormat;

// A board image of a 600-dpi printer: 16 cm x 10 cm, one bit per pixel.
constexpr int kBoardWidth = 3779;
constexpr int kBoardHeight = 2362;

// The board frame: fill and 3-pixel border, as the renderer starts every board.
void BM_FrameMono(benchmark::State& state) {
    Bitmap bmp(kBoardWidth, kBoardHeight, PixelFormat::Mono1);
    Canvas canvas(bmp);
    canvas.pen.width = 3;
    for (auto _ : state) {
        canvas.Rectangle(0, 0, kBoardWidth, kBoardHeight);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FrameMono);

// The same pixels set one at a time: what the frame would cost without row fills.
void BM_FramePixelByPixel(benchmark::State& state) {
    Bitmap bmp(kBoardWidth, kBoardHeight, PixelFormat::Mono1);
    for (auto _ : state) {
        for (int y = 0; y < kBoardHeight; ++y) {
            for (int x = 0; x < kBoardWidth; ++x) {
                const bool edge = x < 2 || y < 2 || x >= kBoardWidth - 2 || y >= kBoardHeight - 2;
                bmp.SetPixel(x, y, edge ? raster::kBlack : raster::kWhite);
            }
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FramePixelByPixel);

// One line of a footnote on a canvas that has its font open already ...
void BM_TextRectWarm(benchmark::State& state) {
    Bitmap bmp(2480, 120, PixelFormat::Rgb32);
    Canvas canvas(bmp);
    canvas.font.name = "Verdana";
    canvas.font.height = 70;
    for (auto _ : state) {
        canvas.TextRect({0, 0, 2480, 120}, 10, 10, "Platine 1 und Platine 2, 300 dpi");
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_TextRectWarm);

// ... and on a new canvas each time, as a board view paints: the face is opened anew.
void BM_TextRectNewCanvas(benchmark::State& state) {
    Bitmap bmp(2480, 120, PixelFormat::Rgb32);
    for (auto _ : state) {
        Canvas canvas(bmp);
        canvas.font.name = "Verdana";
        canvas.font.height = 70;
        canvas.TextRect({0, 0, 2480, 120}, 10, 10, "Platine 1 und Platine 2, 300 dpi");
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_TextRectNewCanvas);

}  // namespace

BENCHMARK_MAIN();
