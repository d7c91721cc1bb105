// Growing and shrinking the black of an A4 1-bit piece at 1200 dpi by 100 and 200 um, beside
// a plain pass that reads and writes every byte of the same bitmap once (the floor), and beside
// the tests' pixel-by-pixel reference on a strip of the same piece, all in one run. Compare
// items_per_second (pixels): the reference is too slow for the whole sheet.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <random>

#include "LineWidthReference.h"
#include "raster/Bitmap.h"
#include "raster/LineWidth.h"

namespace {

using raster::Bitmap;
using raster::PixelFormat;

constexpr int kA4Width = 9921;  // 21.0 cm x 29.7 cm at 1200 dpi
constexpr int kA4Height = 14031;
constexpr int kStripHeight = 64;
constexpr std::uint32_t k1200Dpi = 47244;

void FillRect(Bitmap& bmp, int x0, int y0, int x1, int y1) {
    for (int y = std::max(y0, 0); y < std::min(y1, bmp.Height()); ++y) {
        for (int x = std::max(x0, 0); x < std::min(x1, bmp.Width()); ++x) {
            bmp.SetPixel(x, y, raster::kBlack);
        }
    }
}

// Board-like artwork: a few copper areas, many tracks of 8 to 40 pixels across and down, pads.
Bitmap MakeArtwork(int height) {
    std::mt19937 rng(29);
    auto in = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    Bitmap art(kA4Width, height, PixelFormat::Mono1);
    for (int n = 0; n < height / 200; ++n) {
        const int x = in(0, kA4Width), y = in(0, height);
        if (in(0, 3) == 0) {
            FillRect(art, x, y, x + in(200, 900), y + in(200, 900));
        } else if (in(0, 1) == 0) {
            FillRect(art, x, y, x + in(300, 3000), y + in(8, 40));
        } else {
            FillRect(art, x, y, x + in(8, 40), y + in(300, 3000));
        }
        FillRect(art, x - 30, y - 30, x + 30, y + 30);
    }
    return art;
}

const Bitmap& Sheet() {
    static const Bitmap sheet = MakeArtwork(kA4Height);
    return sheet;
}

const Bitmap& Strip() {
    static const Bitmap strip = MakeArtwork(kStripHeight);
    return strip;
}

const Bitmap& Piece(bool strip) {
    return strip ? Strip() : Sheet();
}

void CountPixels(benchmark::State& state, const Bitmap& bitmap) {
    state.SetItemsProcessed(state.iterations() * bitmap.Width() * bitmap.Height());
}

// Reads every byte of the piece once and writes it, inverted, into a new bitmap.
void BM_Floor(benchmark::State& state) {
    const Bitmap& piece = Piece(state.range(0) != 0);
    for (auto _ : state) {
        Bitmap out = Bitmap::Unfilled(piece.Width(), piece.Height(), PixelFormat::Mono1);
        const std::uint8_t* in = piece.Bits();
        std::uint8_t* to = out.Bits();
        const std::size_t bytes = piece.Stride() * static_cast<std::size_t>(piece.Height());
        for (std::size_t i = 0; i < bytes; ++i) {
            to[i] = static_cast<std::uint8_t>(~in[i]);
        }
        benchmark::DoNotOptimize(out.Bits());
    }
    CountPixels(state, piece);
}

void BM_Compensate(benchmark::State& state) {
    const Bitmap& piece = Piece(state.range(0) != 0);
    const int micrometres = static_cast<int>(state.range(1));
    for (auto _ : state) {
        Bitmap out = raster::CompensateLineWidth(piece, micrometres, k1200Dpi, k1200Dpi);
        benchmark::DoNotOptimize(out.Bits());
    }
    CountPixels(state, piece);
}

void BM_Reference(benchmark::State& state) {
    const Bitmap& piece = Strip();
    const int micrometres = static_cast<int>(state.range(1));
    for (auto _ : state) {
        Bitmap out = testsupport::ReferenceLineWidth(piece, micrometres, k1200Dpi, k1200Dpi);
        benchmark::DoNotOptimize(out.Bits());
    }
    CountPixels(state, piece);
}

void Radii(benchmark::internal::Benchmark* b) {
    for (const int strip : {0, 1}) {
        for (const int micrometres : {100, -100, 200, -200}) {
            b->Args({strip, micrometres});
        }
    }
}

BENCHMARK(BM_Floor)->ArgNames({"strip"})->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Compensate)->ArgNames({"strip", "um"})->Apply(Radii)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Reference)
    ->ArgNames({"strip", "um"})
    ->Args({1, 100})
    ->Args({1, -100})
    ->Args({1, 200})
    ->Args({1, -200})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
