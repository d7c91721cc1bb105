// The whole Gerber import of a synthetic two-layer board's top copper: read the file, build the
// objects, rasterise, write the 1-bit BMP; beside gerbv exporting the same layer to PNG at the
// same resolution (an outside program, skipped when it is not installed), and beside a memset of
// the output bitmap, the floor of any import. Peak memory is measured in a child process that
// does the import once: the counter is its peak resident size above a child that does nothing,
// beside the sizes of the 1-bit bitmap and of the objects.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "GerberBoard.h"
#include "base/MappedFile.h"
#include "gerber/Bounds.h"
#include "gerber/FileSyntax.h"
#include "gerber/RasterFrame.h"
#include "gerber/Rasterizer.h"
#include "raster/Bmp.h"

extern char** environ;

namespace {

const std::string& BoardFile() {
    static const std::string path = [] {
        const std::string file =
            (std::filesystem::temp_directory_path() / "veltrano-bench-board-F_Cu.gbr").string();
        std::ofstream(file, std::ios::binary) << SyntheticBoardLayer(0);
        return file;
    }();
    return path;
}

std::string OutputFile(const char* ending) {
    return (std::filesystem::temp_directory_path() / (std::string("veltrano-bench-out") + ending))
        .string();
}

// The heap block of a part, path or segment list: none while its one element lies inside it.
template <typename List>
std::size_t HeapBytes(const List& list) {
    return list.capacity() > 1 ? list.capacity() * sizeof(*list.data()) : 0;
}

// The bytes the objects take: each object itself (the layer's reserved but unused tail is never
// touched, so not counted) and the heap blocks of its lists.
std::size_t ObjectBytes(const gerber::Layer& layer) {
    std::size_t bytes = layer.Objects.size() * sizeof(gerber::ImageObject);
    for (const gerber::ImageObject& object : layer.Objects) {
        bytes += HeapBytes(object.Parts);
        for (const gerber::ShapePart& part : object.Parts) {
            bytes += HeapBytes(part.Paths);
            for (const gerber::Path& path : part.Paths) {
                bytes += HeapBytes(path.Segments);
            }
        }
    }
    return bytes;
}

std::size_t ImportOnce(double dpi, gerber::RasterFrame* frameOut = nullptr,
                       std::size_t* objectBytes = nullptr) {
    const base::MappedFile file(BoardFile());
    const gerber::Layer layer = gerber::ReadLayer(
        std::string_view(reinterpret_cast<const char*>(file.Bytes().data()), file.Bytes().size()),
        "board-F_Cu.gbr");
    const gerber::RasterFrame frame =
        gerber::FrameFor(gerber::BoundsOf(layer), dpi, gerber::kDefaultMargin, "board");
    const raster::Bitmap bitmap = gerber::RasterizeLayer(layer, frame);
    raster::WriteMonoBmpFile(bitmap, OutputFile(".bmp"));
    if (frameOut)
        *frameOut = frame;
    if (objectBytes)
        *objectBytes = ObjectBytes(layer);
    return layer.Objects.size();
}

// The peak resident size (VmHWM, in kilobytes) of the running process.
long OwnPeakKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::stol(line.substr(6));
        }
    }
    return 0;
}

// The peak resident kilobytes of this program started afresh to import once (or to do nothing),
// as the child itself reports it: the high-water mark of a fresh address space counts no page of
// the benchmark's own heap.
long ChildPeakKb(bool import, double dpi) {
    const std::string report = OutputFile(".peak");
    std::vector<std::string> args{"/proc/self/exe", import ? "--import-once" : "--idle",
                                  std::to_string(static_cast<int>(dpi))};
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, report.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    pid_t child = 0;
    const int failed = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (failed != 0 || waitpid(child, &status, 0) != child) {
        return 0;
    }
    long kb = 0;
    std::ifstream(report) >> kb;
    return kb;
}

void BM_GerberImport(benchmark::State& state) {
    const double dpi = static_cast<double>(state.range(0));
    gerber::RasterFrame frame;
    std::size_t objectBytes = 0;
    std::size_t objects = 0;
    for (auto _ : state) {
        objects = ImportOnce(dpi, &frame, &objectBytes);
    }
    const double bitmapMb =
        static_cast<double>(raster::Bitmap::StrideFor(frame.Width, raster::PixelFormat::Mono1)) *
        frame.Height / 1e6;
    state.counters["objects"] = static_cast<double>(objects);
    state.counters["bitmap_MB"] = bitmapMb;
    state.counters["objects_MB"] = static_cast<double>(objectBytes) / 1e6;
    state.counters["peak_MB"] =
        static_cast<double>(ChildPeakKb(true, dpi) - ChildPeakKb(false, dpi)) / 1e3;
}

void BM_GerbvPng(benchmark::State& state) {
    const char* gerbv = "/usr/bin/gerbv";
    if (access(gerbv, X_OK) != 0) {
        state.SkipWithError("gerbv is not installed (apt-get install gerbv)");
        return;
    }
    const std::string dpi = std::to_string(state.range(0));
    const std::string out = OutputFile(".png");
    std::vector<std::string> args{gerbv, "-x",      "png", "--dpi",     dpi,  "-B", "0",
                                  "-b",  "#ffffff", "-f",  "#000000ff", "-o", out,  BoardFile()};
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    long peakKb = 0;
    for (auto _ : state) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        const auto start = std::chrono::steady_clock::now();
        pid_t child = 0;
        const int failed = posix_spawn(&child, gerbv, &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        int status = 0;
        rusage usage{};
        if (failed == 0)
            wait4(child, &status, 0, &usage);
        const auto end = std::chrono::steady_clock::now();
        if (failed != 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("gerbv failed");
            return;
        }
        peakKb = usage.ru_maxrss;
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    state.counters["peak_MB"] = static_cast<double>(peakKb) / 1e3;
}

void BM_MemsetFloor(benchmark::State& state) {
    gerber::RasterFrame frame;
    ImportOnce(static_cast<double>(state.range(0)), &frame);
    raster::Bitmap bitmap =
        raster::Bitmap::Unfilled(frame.Width, frame.Height, raster::PixelFormat::Mono1);
    for (auto _ : state) {
        std::memset(bitmap.Bits(), 0xFF,
                    bitmap.Stride() * static_cast<std::size_t>(bitmap.Height()));
        benchmark::DoNotOptimize(bitmap.Bits());
        benchmark::ClobberMemory();
    }
}

// The import's stages one by one, so that the whole can be read against its parts.
gerber::Layer ReadBoard() {
    const base::MappedFile file(BoardFile());
    return gerber::ReadLayer(
        std::string_view(reinterpret_cast<const char*>(file.Bytes().data()), file.Bytes().size()),
        "board-F_Cu.gbr");
}

void BM_StageRead(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadBoard());
    }
}

void BM_StageRasterize(benchmark::State& state) {
    const gerber::Layer layer = ReadBoard();
    const gerber::RasterFrame frame = gerber::FrameFor(
        gerber::BoundsOf(layer), static_cast<double>(state.range(0)), gerber::kDefaultMargin, "b");
    for (auto _ : state) {
        benchmark::DoNotOptimize(gerber::RasterizeLayer(layer, frame));
    }
}

void BM_StageWriteBmp(benchmark::State& state) {
    const gerber::Layer layer = ReadBoard();
    const gerber::RasterFrame frame = gerber::FrameFor(
        gerber::BoundsOf(layer), static_cast<double>(state.range(0)), gerber::kDefaultMargin, "b");
    const raster::Bitmap bitmap = gerber::RasterizeLayer(layer, frame);
    for (auto _ : state) {
        raster::WriteMonoBmpFile(bitmap, OutputFile(".bmp"));
    }
}

// Writing the BMP's bytes with one write(2) into the same file: the floor of the write stage.
void BM_WriteFloor(benchmark::State& state) {
    gerber::RasterFrame frame;
    ImportOnce(static_cast<double>(state.range(0)), &frame);
    const std::vector<std::uint8_t> bytes(raster::MonoBmpSize(frame.Width, frame.Height), 0x55);
    const std::string path = OutputFile(".bmp");
    for (auto _ : state) {
        const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        std::size_t done = 0;
        while (fd >= 0 && done < bytes.size()) {
            const ssize_t written = write(fd, bytes.data() + done, bytes.size() - done);
            if (written <= 0)
                break;
            done += static_cast<std::size_t>(written);
        }
        if (fd < 0 || done != bytes.size() || close(fd) != 0) {
            state.SkipWithError("cannot write the output file");
            return;
        }
    }
}

}  // namespace

BENCHMARK(BM_GerberImport)->Arg(1200)->Arg(2400)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GerbvPng)
    ->Arg(1200)
    ->Arg(2400)
    ->UseManualTime()
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StageRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StageRasterize)->Arg(1200)->Arg(2400)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StageWriteBmp)->Arg(1200)->Arg(2400)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteFloor)->Arg(1200)->Arg(2400)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemsetFloor)->Arg(1200)->Arg(2400)->Unit(benchmark::kMillisecond);
int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--import-once") {
        ImportOnce(std::stod(argv[2]));
        std::printf("%ld\n", OwnPeakKb());
        return 0;
    }
    if (argc == 3 && std::string(argv[1]) == "--idle") {
        BoardFile();
        std::printf("%ld\n", OwnPeakKb());
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
