// veltrano-cli info on the shared 42 MB layout, beside zcat inflating the same deflate stream,
// beside a program that only inflates the layout file's stream with zlib, and beside zlib
// inflating it in this process into a reused buffer: the command should cost little more than
// the inflating it cannot avoid. The programs are started the same way and write to /dev/null;
// the counters give each child's CPU time and minor page faults.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "LayoutFixture.h"
#include "io/LayoutFile.h"

extern char** environ;

namespace {

using Bytes = std::vector<std::uint8_t>;

std::string FixturePath(const char* extension) {
    return "/tmp/veltrano-bench-info-" + std::to_string(getpid()) + extension;
}

Bytes ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

void PutU32(Bytes& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

// The layout file, and a gzip file whose deflate data are the very bytes of the layout file's
// zlib stream: zcat then inflates exactly what info inflates.
struct Fixture {
    std::string layout = FixturePath(".pla");
    std::string gzip = FixturePath(".gz");
    Bytes body;
    Bytes stream;  // the zlib stream of the layout file

    Fixture() {
        model::NullProgress progress;
        io::SaveLayout(layout, bench::BenchLayout(), progress);
        const Bytes file = ReadAll(layout);
        stream.assign(file.begin() + 4, file.end());
        body.resize(file[0] | (file[1] << 8) | (file[2] << 16) | (std::uint32_t{file[3]} << 24));
        uLongf size = body.size();
        uncompress(body.data(), &size, stream.data(), static_cast<uLong>(stream.size()));
        const std::uint8_t gzipHeader[] = {0x1F, 0x8B, 8, 0, 0, 0, 0, 0, 0, 3};
        Bytes gz(std::begin(gzipHeader), std::end(gzipHeader));
        gz.reserve(gz.size() + stream.size() + 8);
        gz.insert(gz.end(), stream.begin() + 2, stream.end() - 4);
        PutU32(gz, static_cast<std::uint32_t>(crc32(0, body.data(), static_cast<uInt>(size))));
        PutU32(gz, static_cast<std::uint32_t>(size));
        std::ofstream(gzip, std::ios::binary)
            .write(reinterpret_cast<const char*>(gz.data()),
                   static_cast<std::streamsize>(gz.size()));
    }
    ~Fixture() {
        unlink(layout.c_str());
        unlink(gzip.c_str());
    }
};

const Fixture& TheFixture() {
    static const Fixture fixture;
    return fixture;
}

// Runs a program with its output to /dev/null and returns its resource use.
rusage RunQuietly(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int failed = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) {
        throw std::runtime_error("cannot start " + args[0]);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error(args[0] + " failed");
    }
    return usage;
}

double Milliseconds(const timeval& time) {
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_usec) / 1e3;
}

void RunChild(benchmark::State& state, const std::vector<std::string>& args) {
    double cpu = 0;
    double faults = 0;
    for (auto _ : state) {
        const rusage usage = RunQuietly(args);
        cpu += Milliseconds(usage.ru_utime) + Milliseconds(usage.ru_stime);
        faults += static_cast<double>(usage.ru_minflt);
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["child_cpu_ms"] = cpu / runs;
    state.counters["minor_faults"] = faults / runs;
}

void BM_CliInfo(benchmark::State& state) {
    RunChild(state, {VELTRANO_CLI_PATH, "info", TheFixture().layout});
}

void BM_Zcat(benchmark::State& state) {
    RunChild(state, {"/usr/bin/zcat", TheFixture().gzip});
}

// A program that only inflates the layout file's stream, started the same way.
void BM_InflateProgram(benchmark::State& state) {
    RunChild(state, {INFLATE_STREAM_PATH, TheFixture().layout});
}

// The same inflating inside this process, into a buffer that is reused.
void BM_ZlibInflate(benchmark::State& state) {
    const Fixture& fixture = TheFixture();
    Bytes body(fixture.body.size());
    for (auto _ : state) {
        uLongf size = body.size();
        uncompress(body.data(), &size, fixture.stream.data(),
                   static_cast<uLong>(fixture.stream.size()));
        benchmark::DoNotOptimize(body.data());
    }
}

BENCHMARK(BM_CliInfo)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Zcat)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_InflateProgram)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ZlibInflate)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
