// Reading a 1200-dpi A4 scan: 9920 x 14032 pixels, 24 bits per pixel, about 417 MB. A plain
// copy of the same bytes and the creation of the empty target bitmap run beside it as
// yardsticks for memory speed.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "raster/Bmp.h"

namespace {

constexpr int kWidth = 9920;
constexpr int kHeight = 14032;

// Stores the value low byte first, as BMP fields are laid out: 47244 (0xB88C) becomes 8C B8 00 00.
// The buffer must already hold at least `at + 4` bytes, since nothing here grows it.
void Put32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        out[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

// The image is built on the first call and then shared read-only. Callers fetch it before their
// timed loop, so building it is not measured.
const std::vector<std::uint8_t>& Scan() {
    static const std::vector<std::uint8_t> file = [] {
        // BMP rows are padded to a multiple of 4 bytes. 9920 pixels give 29760 bytes and need no
        // padding; 9921 would give 29763, rounded up to 29764.
        const std::size_t stride = (static_cast<std::size_t>(kWidth) * 3 + 3) / 4 * 4;
        const std::size_t size = 54 + stride * kHeight;
        std::vector<std::uint8_t> out(size, 0);
        out[0] = 'B';
        out[1] = 'M';
        Put32(out, 2, static_cast<std::uint32_t>(size));
        Put32(out, 10, 54);
        Put32(out, 14, 40);
        Put32(out, 18, kWidth);
        Put32(out, 22, kHeight);
        // Planes and bits per pixel are 16-bit fields; their high bytes stay 0 from the vector's
        // initial fill.
        out[26] = 1;
        out[28] = 24;
        Put32(out, 38, 47244);  // 1200 dpi
        Put32(out, 42, 47244);
        // Board artwork: mostly white with dark tracks, and some scanner noise.
        std::uint32_t noise = 12345;
        for (std::size_t i = 54; i < size; ++i) {
            noise = noise * 1103515245 + 12345;
            // Of every 21000 bytes the first 3000 are dark (0 to 15), the rest light (0xF0 to
            // 0xFF). Rows are 29760 bytes, so the bands shift from row to row.
            out[i] = ((i / 3000) % 7 == 0) ? static_cast<std::uint8_t>(noise >> 28)
                                           : static_cast<std::uint8_t>(0xF0 | (noise >> 28));
        }
        return out;
    }();
    return file;
}

void BM_ReadScan24FromMemory(benchmark::State& state) {
    const std::vector<std::uint8_t>& file = Scan();
    for (auto _ : state) {
        // The bitmap is created and destroyed inside the loop, so its allocation and release count
        // towards the time.
        raster::Bitmap bmp = raster::ReadBmpImage(file);
        benchmark::DoNotOptimize(bmp.Bits());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}

void BM_ReadScan24FromFile(benchmark::State& state) {
    const std::vector<std::uint8_t>& file = Scan();
    const std::string path = "/tmp/veltrano_bench_scan24.bmp";
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (out == nullptr || std::fwrite(file.data(), 1, file.size(), out) != file.size()) {
        // After this call the timed loop runs no iterations, but the closing and removal below
        // still happen.
        state.SkipWithError("cannot write the scan");
    }
    if (out != nullptr) {
        std::fclose(out);
    }
    for (auto _ : state) {
        raster::Bitmap bmp = raster::ReadBmpFile(path);
        benchmark::DoNotOptimize(bmp.Bits());
    }
    std::remove(path.c_str());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}

void BM_CopyScanBytes(benchmark::State& state) {
    const std::vector<std::uint8_t>& file = Scan();
    for (auto _ : state) {
        // The vector zero-fills itself before the copy, so the measured time covers writing the
        // target twice.
        std::vector<std::uint8_t> copy(file.size());
        std::memcpy(copy.data(), file.data(), file.size());
        benchmark::DoNotOptimize(copy.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}

// The empty white bitmap a reading fills: its share of the reading's time.
void BM_CreateRgb32Bitmap(benchmark::State& state) {
    for (auto _ : state) {
        raster::Bitmap bmp(kWidth, kHeight, raster::PixelFormat::Rgb32);
        benchmark::DoNotOptimize(bmp.Bits());
    }
}

}  // namespace

BENCHMARK(BM_CreateRgb32Bitmap)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CopyScanBytes)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ReadScan24FromMemory)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ReadScan24FromFile)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
