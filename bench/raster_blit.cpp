// Stretching 1-bit artwork onto a 1-bit board and turning it, against plain per-pixel loops
// over one byte per pixel and against copying the board's bytes, all in one run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "raster/Bitmap.h"
#include "raster/Blit.h"
#include "raster/Rotate.h"

namespace {

using raster::Bitmap;
using raster::PixelFormat;

constexpr int kArtWidth = 2362;  // 10 cm at 600 dpi
constexpr int kArtHeight = 1500;
constexpr int kBoardWidth = 3779;  // 16 cm x 10 cm at 600 dpi
constexpr int kBoardHeight = 2362;
constexpr int kArtworks = 8;

void FillRect(Bitmap& bmp, int x0, int y0, int x1, int y1, raster::Color color) {
    for (int y = std::max(y0, 0); y < std::min(y1, bmp.Height()); ++y) {
        for (int x = std::max(x0, 0); x < std::min(x1, bmp.Width()); ++x) {
            bmp.SetPixel(x, y, color);
        }
    }
}

void FillDisc(Bitmap& bmp, int cx, int cy, int radius, raster::Color color) {
    for (int y = cy - radius; y <= cy + radius; ++y) {
        for (int x = cx - radius; x <= cx + radius; ++x) {
            const bool inside = (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius;
            if (inside && x >= 0 && y >= 0 && x < bmp.Width() && y < bmp.Height()) {
                bmp.SetPixel(x, y, color);
            }
        }
    }
}

// Circuit-like artwork: copper planes, traces running across and down with bends, and pads
// with drill holes, black on white.
Bitmap MakeArtwork(unsigned seed) {
    std::mt19937 rng(seed);
    auto in = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    Bitmap art(kArtWidth, kArtHeight, PixelFormat::Mono1);
    for (int n = in(3, 6); n > 0; --n) {
        const int x = in(0, kArtWidth - 100), y = in(0, kArtHeight - 100);
        FillRect(art, x, y, x + in(100, 400), y + in(100, 400), raster::kBlack);
    }
    for (int n = 0; n < 150; ++n) {
        int x = in(0, kArtWidth), y = in(0, kArtHeight);
        const int width = in(8, 20);
        for (int leg = in(2, 4); leg > 0; --leg) {
            const int length = in(50, 600) * (in(0, 1) ? 1 : -1);
            const bool across = in(0, 1);
            const int x2 = across ? x + length : x, y2 = across ? y : y + length;
            FillRect(art, std::min(x, x2), std::min(y, y2), std::max(x, x2) + width,
                     std::max(y, y2) + width, raster::kBlack);
            x = x2;
            y = y2;
        }
    }
    for (int n = 0; n < 300; ++n) {
        const int x = in(0, kArtWidth), y = in(0, kArtHeight), size = in(10, 30);
        if (in(0, 1)) {
            FillRect(art, x - size, y - size, x + size, y + size, raster::kBlack);
        } else {
            FillDisc(art, x, y, size, raster::kBlack);
        }
        FillDisc(art, x, y, 5, raster::kWhite);
    }
    return art;
}

const std::vector<Bitmap>& Artworks() {
    static const std::vector<Bitmap> artworks = [] {
        std::vector<Bitmap> list;
        for (int k = 0; k < kArtworks; ++k) {
            list.push_back(MakeArtwork(1000 + k));
        }
        return list;
    }();
    return artworks;
}

// The same artworks as one byte per pixel (0 black, 255 white), for the per-pixel yardsticks.
const std::vector<std::vector<std::uint8_t>>& ArtworkBytes() {
    static const std::vector<std::vector<std::uint8_t>> bytes = [] {
        std::vector<std::vector<std::uint8_t>> list;
        for (const Bitmap& art : Artworks()) {
            std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kArtWidth) * kArtHeight);
            for (int y = 0; y < kArtHeight; ++y) {
                for (int x = 0; x < kArtWidth; ++x) {
                    pixels[static_cast<std::size_t>(y) * kArtWidth + x] =
                        art.Pixel(x, y) == raster::kWhite ? 255 : 0;
                }
            }
            list.push_back(std::move(pixels));
        }
        return list;
    }();
    return bytes;
}

// Eight places on the board, overlapping, each artwork wholly on the board at 600 dpi.
struct Place {
    int x, y;
};
Place PlaceOf(int k) {
    return {(k % 4) * 470, (k / 4) * 860};
}

// state.range(0): scale in percent; state.range(1): 1 to mirror both ways; state.range(2):
// board resolution in dpi (600 or 1200).
void BM_StretchMono(benchmark::State& state) {
    const int factor = static_cast<int>(state.range(2) / 600);
    Bitmap board(factor == 1 ? kBoardWidth : 7559, factor == 1 ? kBoardHeight : 4724,
                 PixelFormat::Mono1);
    const int w = static_cast<int>(kArtWidth * factor * state.range(0) / 100);
    const int h = static_cast<int>(kArtHeight * factor * state.range(0) / 100);
    const bool mirror = state.range(1) != 0;
    for (auto _ : state) {
        for (int k = 0; k < kArtworks; ++k) {
            const Place p = PlaceOf(k);
            const int x = p.x * factor + (mirror ? w : 0);
            const int y = p.y * factor + (mirror ? h : 0);
            raster::StretchBlt(board, x, y, mirror ? -w : w, mirror ? -h : h, Artworks()[k], 0, 0,
                               kArtWidth, kArtHeight, raster::RasterOp::SrcAnd);
        }
        benchmark::DoNotOptimize(board.Bits());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_StretchMono)
    ->ArgNames({"scale%", "mirror", "dpi"})
    ->Args({100, 0, 600})
    ->Args({100, 1, 600})
    ->Args({97, 0, 600})
    ->Args({97, 1, 600})
    ->Args({100, 0, 1200})
    ->Args({100, 1, 1200})
    ->Unit(benchmark::kMillisecond);

// The stretching rule read literally: for every target pixel, divide out its source runs, AND
// the source bytes they cover and AND the result into the board.
void BM_PerPixelStretch(benchmark::State& state) {
    std::vector<std::uint8_t> board(static_cast<std::size_t>(kBoardWidth) * kBoardHeight, 255);
    const std::int64_t sw = kArtWidth, sh = kArtHeight;
    const std::int64_t dw = kArtWidth * state.range(0) / 100;
    const std::int64_t dh = kArtHeight * state.range(0) / 100;
    for (auto _ : state) {
        for (int k = 0; k < kArtworks; ++k) {
            const std::uint8_t* art = ArtworkBytes()[k].data();
            const Place p = PlaceOf(k);
            for (std::int64_t i = 0; i < dh; ++i) {
                for (std::int64_t j = 0; j < dw; ++j) {
                    const std::int64_t tx = p.x + j, ty = p.y + i;
                    if (tx < 0 || ty < 0 || tx >= kBoardWidth || ty >= kBoardHeight) {
                        continue;
                    }
                    const std::int64_t y0 = i * sh / dh, y1 = std::max(y0 + 1, (i + 1) * sh / dh);
                    const std::int64_t x0 = j * sw / dw, x1 = std::max(x0 + 1, (j + 1) * sw / dw);
                    std::uint8_t value = 255;
                    for (std::int64_t sy = y0; sy < y1; ++sy) {
                        for (std::int64_t sx = x0; sx < x1; ++sx) {
                            value &= art[sy * sw + sx];
                        }
                    }
                    board[ty * kBoardWidth + tx] &= value;
                }
            }
        }
        benchmark::DoNotOptimize(board.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PerPixelStretch)
    ->ArgNames({"scale%"})
    ->Arg(100)
    ->Arg(97)
    ->Unit(benchmark::kMillisecond);

void BM_RotateMono(benchmark::State& state) {
    for (auto _ : state) {
        Bitmap turned = raster::RotateClockwise(Artworks()[0]);
        benchmark::DoNotOptimize(turned.Bits());
    }
}
BENCHMARK(BM_RotateMono)->Unit(benchmark::kMillisecond);

// The quarter turn pixel by pixel over one byte per pixel: target (x, y) = source (y, H-1-x).
void BM_PerPixelRotate(benchmark::State& state) {
    const std::uint8_t* art = ArtworkBytes()[0].data();
    std::vector<std::uint8_t> turned(static_cast<std::size_t>(kArtWidth) * kArtHeight);
    for (auto _ : state) {
        for (int y = 0; y < kArtWidth; ++y) {
            for (int x = 0; x < kArtHeight; ++x) {
                turned[static_cast<std::size_t>(y) * kArtHeight + x] =
                    art[static_cast<std::size_t>(kArtHeight - 1 - x) * kArtWidth + y];
            }
        }
        benchmark::DoNotOptimize(turned.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PerPixelRotate)->Unit(benchmark::kMillisecond);

// Copying the 600-dpi board image's bytes once: the floor for touching the whole board.
void BM_MemcpyBoard(benchmark::State& state) {
    const Bitmap board(kBoardWidth, kBoardHeight, PixelFormat::Mono1);
    std::vector<std::uint8_t> copy(board.Stride() * kBoardHeight);
    for (auto _ : state) {
        std::memcpy(copy.data(), board.Bits(), copy.size());
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_MemcpyBoard)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
