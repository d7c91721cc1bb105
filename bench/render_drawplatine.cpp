// The board renderer at the board view's size and at 300, 600 and 1200 dpi, against the plain
// reference of the tests on the same boards in the same run; and eight plain pieces (not turned,
// not mirrored) at the scales that move whole words, with and without the instructions of this
// processor, next to the memory floor of the same work: clearing the board and reading the
// artwork once.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "ReferenceRenderer.h"
#include "render/DrawPlatine.h"
#include "render/ProcessorSupport.h"

#include "ArtworkTools.h"

namespace {

using raster::Bitmap;
using raster::PixelFormat;

constexpr std::uint32_t k600Dpi = 23622;  // pixels per metre

using bench::FillBox;
using bench::Sequence;

// Circuit-like artwork of 2400 x 1500 pixels (or as wide as asked): black tracks with bends, and
// pads with holes.
std::shared_ptr<const Bitmap> CircuitArtwork(Sequence& random, int artWidth = 2400) {
    auto art = std::make_shared<Bitmap>(artWidth, 1500, PixelFormat::Mono1);
    for (int track = 0; track < 160; ++track) {
        int x = random.Next(0, artWidth);
        int y = random.Next(0, 1500);
        const int width = random.Next(8, 24);
        for (int leg = 0; leg < 3; ++leg) {
            const int length = random.Next(-600, 600);
            if (leg % 2 == 0) {
                FillBox(*art, std::min(x, x + length), y, std::abs(length) + width, width,
                        raster::kBlack);
                x += length;
            } else {
                FillBox(*art, x, std::min(y, y + length), width, std::abs(length) + width,
                        raster::kBlack);
                y += length;
            }
        }
    }
    for (int pad = 0; pad < 400; ++pad) {
        const int size = random.Next(30, 60);
        const int x = random.Next(0, artWidth);
        const int y = random.Next(0, 1500);
        FillBox(*art, x, y, size, size, raster::kBlack);
        FillBox(*art, x + size / 2 - 5, y + size / 2 - 5, 10, 10, raster::kWhite);
    }
    return art;
}

struct Placement {
    float posX, posY, scaleX, scaleY;
    bool mirrorH, mirrorV, rotate, invert;
};

// Eight pieces: turned, mirrored, inverted and scaled by 0.97, 1.0 and 2.0.
const model::TPlatine& EightPieces() {
    static const model::TPlatine board = [] {
        const Placement placements[] = {
            {0.5f, 0.5f, 1.0f, 1.0f, false, false, false, false},
            {9.0f, 0.2f, 1.0f, 1.0f, false, false, true, false},
            {4.0f, 3.0f, 0.97f, 0.97f, true, false, false, false},
            {5.0f, 3.5f, 1.0f, 1.0f, false, false, false, true},
            {12.0f, 1.0f, 0.97f, 0.97f, false, true, true, false},
            {-2.0f, -1.0f, 2.0f, 2.0f, false, false, false, false},
            {1.0f, 4.0f, 1.0f, 1.0f, true, true, false, true},
            {8.0f, 4.0f, 2.0f, 1.0f, false, false, true, true},
        };
        Sequence random;
        model::TPlatine pieces;
        for (const Placement& p : placements) {
            model::TPart part;
            part.Bitmap = CircuitArtwork(random);
            part.PixelWidth = 2400;
            part.PixelHeight = 1500;
            part.ResolutionX = part.ResolutionY = k600Dpi;
            part.PosX = p.posX;
            part.PosY = p.posY;
            part.ScaleX = p.scaleX;
            part.ScaleY = p.scaleY;
            part.MirrorH = p.mirrorH;
            part.MirrorV = p.mirrorV;
            part.Rotate90 = p.rotate;
            part.Invert = p.invert;
            part.Name = "circuit.bmp";
            pieces.push_back(part);
        }
        return pieces;
    }();
    return board;
}

// Small labelled pieces spread over the board, as a board view shows them in fast mode.
const model::TPlatine& FiveHundredPieces() {
    static const model::TPlatine board = [] {
        auto art = std::make_shared<Bitmap>(150, 100, PixelFormat::Mono1);
        Sequence random;
        model::TPlatine pieces;
        for (int i = 0; i < 500; ++i) {
            model::TPart part;
            part.Bitmap = art;
            part.PixelWidth = 150;
            part.PixelHeight = 100;
            part.ResolutionX = part.ResolutionY = k600Dpi;
            part.PosX = static_cast<float>(random.Next(-50, 1550)) / 100.0f;
            part.PosY = static_cast<float>(random.Next(-50, 950)) / 100.0f;
            part.Rotate90 = i % 3 == 0;
            part.Name = "Teil " + std::to_string(i) + ".bmp";
            pieces.push_back(part);
        }
        return pieces;
    }();
    return board;
}

struct Target {
    const char* label;
    int width, height;
    PixelFormat format;
};

// The board view's size on screen, then whole boards at 300, 600 and 1200 dpi.
const Target kTargets[] = {
    {"view 336x210 Rgb32", 336, 210, PixelFormat::Rgb32},
    {"300 dpi 1889x1181", 1889, 1181, PixelFormat::Mono1},
    {"600 dpi 3779x2362", 3779, 2362, PixelFormat::Mono1},
    {"1200 dpi 7559x4724", 7559, 4724, PixelFormat::Mono1},
};

void SetLabel(benchmark::State& state, const Target& target, bool black) {
    state.SetLabel(std::string(target.label) + (black ? " black" : " normal"));
}

void BM_DrawPlatineFull(benchmark::State& state) {
    const Target& t = kTargets[state.range(0)];
    const bool black = state.range(1) != 0;
    Bitmap target(t.width, t.height, t.format);
    model::NullProgress progress;
    for (auto _ : state) {
        render::DrawPlatine(target, EightPieces(), false, black, progress);
        benchmark::DoNotOptimize(target.Bits());
    }
    SetLabel(state, t, black);
}

void BM_ReferenceFull(benchmark::State& state) {
    const Target& t = kTargets[state.range(0)];
    const bool black = state.range(1) != 0;
    Bitmap target(t.width, t.height, t.format);
    for (auto _ : state) {
        ReferenceDrawPlatine(target, EightPieces(), false, black);
        benchmark::DoNotOptimize(target.Bits());
    }
    SetLabel(state, t, black);
}

void BM_DrawPlatineFast(benchmark::State& state) {
    const Target& t = kTargets[state.range(0)];
    Bitmap target(t.width, t.height, t.format);
    model::NullProgress progress;
    for (auto _ : state) {
        render::DrawPlatine(target, FiveHundredPieces(), true, false, progress);
        benchmark::DoNotOptimize(target.Bits());
    }
    SetLabel(state, t, false);
}

// Eight pieces of 2362 x 1500 at 600 dpi, neither turned nor mirrored nor inverted, spread
// over the board, all at one scale.
model::TPlatine PlainPieces(float scale) {
    static const std::vector<std::shared_ptr<const Bitmap>> artworks = [] {
        Sequence random;
        std::vector<std::shared_ptr<const Bitmap>> art;
        for (int i = 0; i < 8; ++i) {
            art.push_back(CircuitArtwork(random, 2362));
        }
        return art;
    }();
    model::TPlatine pieces;
    for (int i = 0; i < 8; ++i) {
        model::TPart part;
        part.Bitmap = artworks[static_cast<std::size_t>(i)];
        part.PixelWidth = 2362;
        part.PixelHeight = 1500;
        part.ResolutionX = part.ResolutionY = k600Dpi;
        part.PosX = 0.3f + 1.7f * static_cast<float>(i % 4);
        part.PosY = 0.2f + 3.1f * static_cast<float>(i / 4);
        part.ScaleX = part.ScaleY = scale;
        part.Name = "circuit.bmp";
        pieces.push_back(part);
    }
    return pieces;
}

struct PlainCase {
    const char* label;
    float scale;
    int target;  // index into kTargets
};

const PlainCase kPlainCases[] = {
    {"scale 1.0 at 600 dpi", 1.0f, 2},
    {"scale 0.97 at 600 dpi", 0.97f, 2},
    {"scale 2.0 at 1200 dpi", 2.0f, 3},
};

void DrawPlainPieces(benchmark::State& state) {
    const PlainCase& c = kPlainCases[state.range(0)];
    const Target& t = kTargets[c.target];
    const model::TPlatine pieces = PlainPieces(c.scale);
    Bitmap target(t.width, t.height, PixelFormat::Mono1);
    model::NullProgress progress;
    for (auto _ : state) {
        render::DrawPlatine(target, pieces, false, false, progress);
        benchmark::DoNotOptimize(target.Bits());
    }
    state.SetLabel(c.label);
}

void BM_DrawPlainPieces(benchmark::State& state) {
    DrawPlainPieces(state);
}

// The same on the instructions that every x86-64 processor has.
void BM_DrawPlainPiecesPlainX86(benchmark::State& state) {
    render::AllowProcessorExtensions(false);
    DrawPlainPieces(state);
    render::AllowProcessorExtensions(true);
}

// The least any drawing of those pieces must do: clear the board once and read every artwork
// once, a word at a time.
void BM_PlainPiecesFloor(benchmark::State& state) {
    const PlainCase& c = kPlainCases[state.range(0)];
    const Target& t = kTargets[c.target];
    const model::TPlatine pieces = PlainPieces(c.scale);
    Bitmap target(t.width, t.height, PixelFormat::Mono1);
    for (auto _ : state) {
        std::memset(target.Bits(), 0xFF, target.Stride() * static_cast<std::size_t>(t.height));
        std::uint64_t sum = 0;
        for (const model::TPart& part : pieces) {
            const std::uint8_t* bits = part.Bitmap->Bits();
            const std::size_t bytes =
                part.Bitmap->Stride() * static_cast<std::size_t>(part.Bitmap->Height());
            for (std::size_t at = 0; at + 8 <= bytes; at += 8) {
                std::uint64_t word = 0;
                std::memcpy(&word, bits + at, 8);
                sum += word;
            }
        }
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(target.Bits());
    }
    state.SetLabel(c.label);
}

void TargetsAndModes(benchmark::internal::Benchmark* bench) {
    for (int target = 0; target < 4; ++target) {
        bench->Args({target, 0})->Args({target, 1});
    }
    bench->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK(BM_DrawPlatineFull)->Apply(TargetsAndModes);
BENCHMARK(BM_ReferenceFull)->Apply(TargetsAndModes);
BENCHMARK(BM_PlainPiecesFloor)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawPlainPieces)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawPlainPiecesPlainX86)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawPlatineFast)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
