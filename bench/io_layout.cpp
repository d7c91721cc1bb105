// Saving and opening a layout of 40 pieces of 600-dpi artwork (a body of about 40 MB), beside
// zlib's own level-1 deflate and inflate of the same body: the file code should cost little more
// than the compression it cannot avoid.
#include <benchmark/benchmark.h>
#include <libdeflate.h>
#include <sys/resource.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "LayoutFixture.h"
#include "io/LayoutBodyReader.h"
#include "io/LayoutBodyWriter.h"
#include "io/LayoutEncoder.h"
#include "io/LayoutFile.h"

namespace {

const std::vector<std::uint8_t>& Body() {
    static const std::vector<std::uint8_t> body = [] {
        model::NullProgress progress;
        return io::WriteLayoutBody(bench::BenchLayout(), progress);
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

long MinorFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// Minor page faults per iteration, from the count before the timing loop.
void SetFaults(benchmark::State& state, long before) {
    state.counters["minor_faults"] =
        static_cast<double>(MinorFaults() - before) / static_cast<double>(state.iterations());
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
        io::SaveLayout(BenchPath(), bench::BenchLayout(), progress);
    }
    SetBytes(state);
}

// The parts of saving: building the body, and the whole stream without the file.
void BM_WriteLayoutBody(benchmark::State& state) {
    Prepare();
    model::NullProgress progress;
    for (auto _ : state) {
        benchmark::DoNotOptimize(io::WriteLayoutBody(bench::BenchLayout(), progress).data());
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
            bench::BenchLayout(),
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
    io::SaveLayout(BenchPath(), bench::BenchLayout(), progress);
    const long faults = MinorFaults();
    for (auto _ : state) {
        const io::Layout layout = io::LoadLayout(BenchPath(), progress);
        benchmark::DoNotOptimize(layout.PlatineO.data());
    }
    SetFaults(state, faults);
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

// Inflates the stream with inflateInto(body) into a buffer that is reused, so that it pays for
// no fresh pages and every page fault of the loader shows in the comparison.
template <typename Inflate>
void TimeInflating(benchmark::State& state, Inflate inflateInto) {
    Prepare();
    std::vector<std::uint8_t> body(Body().size());
    const long faults = MinorFaults();
    for (auto _ : state) {
        inflateInto(body);
        benchmark::DoNotOptimize(body.data());
    }
    SetFaults(state, faults);
    SetBytes(state);
}

// The yardstick for opening: zlib inflating the same stream.
void BM_ZlibInflate(benchmark::State& state) {
    TimeInflating(state, [](std::vector<std::uint8_t>& body) {
        uLongf size = body.size();
        uncompress(body.data(), &size, Compressed().data(),
                   static_cast<uLong>(Compressed().size()));
    });
}

// The inflating as the loader does it, alone: zlib inflates the raw deflate data behind the
// two-byte header and libdeflate takes the Adler-32.
void BM_RawInflateFastCheck(benchmark::State& state) {
    TimeInflating(state, [](std::vector<std::uint8_t>& body) {
        z_stream stream{};
        inflateInit2(&stream, -15);
        stream.next_in = const_cast<Bytef*>(Compressed().data()) + 2;
        stream.avail_in = static_cast<uInt>(Compressed().size() - 2);
        stream.next_out = body.data();
        stream.avail_out = static_cast<uInt>(body.size());
        inflate(&stream, Z_FINISH);
        inflateEnd(&stream);
        benchmark::DoNotOptimize(libdeflate_adler32(1, body.data(), body.size()));
    });
}

BENCHMARK(BM_SaveLayout)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WriteLayoutBody)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EncodeLayoutToMemory)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ZlibDeflateLevel1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadLayout)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReadLayoutBody)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ZlibInflate)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RawInflateFastCheck)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
