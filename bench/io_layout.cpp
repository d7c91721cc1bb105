// Saving and opening a layout of 40 pieces of 600-dpi artwork (a body of about 40 MB), beside
// zlib's own level-1 deflate and inflate of the same body: the file code should cost little more
// than the compression it cannot avoid.
#include <benchmark/benchmark.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "ArtworkTools.h"
#include "io/LayoutBodyReader.h"
#include "io/LayoutBodyWriter.h"
#include "io/LayoutEncoder.h"
#include "io/LayoutFile.h"

namespace {

constexpr int kPieces = 40;
constexpr int kWidth = 3780;   // 16 cm at 600 dpi
constexpr int kHeight = 2200;  // about 9.3 cm
constexpr std::uint32_t k600Dpi = 23622;

// Board artwork: tracks of a few widths running across and down, with square pads at their ends.
std::shared_ptr<raster::Bitmap> Artwork(unsigned seed) {
    auto bmp = std::make_shared<raster::Bitmap>(kWidth, kHeight, raster::PixelFormat::Mono1);
    std::mt19937 random(seed);
    for (int i = 0; i < 400; ++i) {
        const int x = static_cast<int>(random() % kWidth);
        const int y = static_cast<int>(random() % kHeight);
        const int length = 100 + static_cast<int>(random() % 1500);
        const int width = 8 + static_cast<int>(random() % 4) * 8;
        if (random() & 1) {
            bench::FillBox(*bmp, x, y, length, width, raster::kBlack);
            bench::FillBox(*bmp, x + length - 20, y - 20, 60, width + 40, raster::kBlack);
        } else {
            bench::FillBox(*bmp, x, y, width, length, raster::kBlack);
            bench::FillBox(*bmp, x - 20, y + length - 20, width + 40, 60, raster::kBlack);
        }
    }
    return bmp;
}

const io::Layout& BenchLayout() {
    static const io::Layout layout = [] {
        io::Layout l;
        for (int i = 0; i < kPieces; ++i) {
            model::TPart part;
            part.PixelWidth = kWidth;
            part.PixelHeight = kHeight;
            part.ResolutionX = k600Dpi;
            part.ResolutionY = k600Dpi;
            part.Bitmap = Artwork(static_cast<unsigned>(i));
            part.Name = "artwork" + std::to_string(i) + ".bmp";
            (i % 2 ? l.PlatineU : l.PlatineO).push_back(std::move(part));
        }
        l.Title = "Benchmark";
        return l;
    }();
    return layout;
}

const std::vector<std::uint8_t>& Body() {
    static const std::vector<std::uint8_t> body = [] {
        model::NullProgress progress;
        return io::WriteLayoutBody(BenchLayout(), progress);
    }();
    return body;
}

const std::vector<std::uint8_t>& Compressed() {
    static const std::vector<std::uint8_t> stream = [] {
        uLongf size = compressBound(static_cast<uLong>(Body().size()));
        std::vector<std::uint8_t> out(size);
        compress2(out.data(), &size, Body().data(), static_cast<uLong>(Body().size()), 1);
        out.resize(size);
        return out;
    }();
    return stream;
}

std::string BenchPath() {
    return "/tmp/veltrano-bench-" + std::to_string(getpid()) + ".pla";
}

// Builds the fixtures before any timing starts.
void Prepare() {
    benchmark::DoNotOptimize(Compressed().data());
}

void SetBytes(benchmark::State& state) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Body().size()));
    state.counters["body_MB"] = static_cast<double>(Body().size()) / 1e6;
    state.counters["zlib_MB"] = static_cast<double>(Compressed().size()) / 1e6;
}

void BM_SaveLayout(benchmark::State& state) {
    Prepare();
    model::NullProgress progress;
    for (auto _ : state) {
        io::SaveLayout(BenchPath(), BenchLayout(), progress);
    }
    SetBytes(state);
}

// The parts of saving: building the body, and the whole stream without the file.
void BM_WriteLayoutBody(benchmark::State& state) {
    Prepare();
    model::NullProgress progress;
    for (auto _ : state) {
        benchmark::DoNotOptimize(io::WriteLayoutBody(BenchLayout(), progress).data());
    }
    SetBytes(state);
}

void BM_EncodeLayoutToMemory(benchmark::State& state) {
    Prepare();
    model::NullProgress progress;
    std::vector<std::uint8_t> out;
    out.reserve(2 * Compressed().size());
    for (auto _ : state) {
        out.clear();
        io::EncodeLayout(
            BenchLayout(),
            [&out](std::span<const std::uint8_t> bytes) {
                out.insert(out.end(), bytes.begin(), bytes.end());
            },
            progress);
    }
    SetBytes(state);
}

void BM_ZlibDeflateLevel1(benchmark::State& state) {
    Prepare();
    std::vector<std::uint8_t> out(compressBound(static_cast<uLong>(Body().size())));
    for (auto _ : state) {
        uLongf size = out.size();
        compress2(out.data(), &size, Body().data(), static_cast<uLong>(Body().size()), 1);
        benchmark::DoNotOptimize(out.data());
    }
    SetBytes(state);
}

void BM_LoadLayout(benchmark::State& state) {
    Prepare();
    model::NullProgress progress;
    io::SaveLayout(BenchPath(), BenchLayout(), progress);
    for (auto _ : state) {
        const io::Layout layout = io::LoadLayout(BenchPath(), progress);
        benchmark::DoNotOptimize(layout.PlatineO.data());
    }
    unlink(BenchPath().c_str());
    SetBytes(state);
}

// The part of opening after the inflating: the body parsed into pieces.
void BM_ReadLayoutBody(benchmark::State& state) {
    Prepare();
    model::NullProgress progress;
    for (auto _ : state) {
        const io::Layout layout = io::ReadLayoutBody(Body(), progress);
        benchmark::DoNotOptimize(layout.PlatineO.data());
    }
    SetBytes(state);
}

void BM_ZlibInflate(benchmark::State& state) {
    Prepare();
    for (auto _ : state) {
        std::vector<std::uint8_t> body(Body().size());
        uLongf size = body.size();
        uncompress(body.data(), &size, Compressed().data(),
                   static_cast<uLong>(Compressed().size()));
        benchmark::DoNotOptimize(body.data());
    }
    SetBytes(state);
}

BENCHMARK(BM_SaveLayout)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WriteLayoutBody)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EncodeLayoutToMemory)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ZlibDeflateLevel1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadLayout)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReadLayoutBody)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ZlibInflate)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
