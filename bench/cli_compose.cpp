// veltrano-cli compose of a two-piece description (two PDF pages rendered at 1200 dpi) to a
// 1200-dpi sheet PDF, beside what it replaces: import run twice and sheet run on a layout of the
// same two pieces, one command after the other. The goal is that the one command costs no more
// than the three (wall time ratio <= 1.0). Both run in the same program, interleaved when asked
// with --benchmark_enable_random_interleaving=true.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

const std::string kCli = VELTRANO_CLI_PATH;
const std::string kPictures = VELTRANO_PICTURE_DATA;

void Run(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        throw std::runtime_error("cannot start " + args[0]);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error(args[1] + " failed");
    }
}

// A folder with the description and, made once by compose, the layout of its two pieces.
struct Fixture {
    fs::path folder =
        fs::temp_directory_path() / ("veltrano-bench-compose-" + std::to_string(getpid()));
    std::string description = (folder / "board.toml").string();
    std::string layout = (folder / "board.pla").string();

    Fixture() {
        fs::create_directories(folder);
        std::ofstream(description) << "[[board1.piece]]\nfile = \"" << kPictures
                                   << "/two.pdf\"\ndpi = 1200\n"
                                      "[[board2.piece]]\nfile = \""
                                   << kPictures << "/two.pdf\"\ndpi = 1200\npage = 2\n";
        Run({kCli, "compose", description, layout});
    }
    ~Fixture() { fs::remove_all(folder); }
};

const Fixture& TheFixture() {
    static const Fixture fixture;
    return fixture;
}

void BM_ComposeToSheet(benchmark::State& state) {
    const Fixture& fixture = TheFixture();
    const std::string out = (fixture.folder / "composed.pdf").string();
    for (auto _ : state) {
        Run({kCli, "compose", fixture.description, out, "--dpi", "1200"});
    }
}
BENCHMARK(BM_ComposeToSheet)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(5);

void BM_ImportTwiceThenSheet(benchmark::State& state) {
    const Fixture& fixture = TheFixture();
    const std::string pdf = kPictures + "/two.pdf";
    const std::string first = (fixture.folder / "first.bmp").string();
    const std::string second = (fixture.folder / "second.bmp").string();
    const std::string out = (fixture.folder / "sheet.pdf").string();
    for (auto _ : state) {
        Run({kCli, "import", pdf, first, "--dpi", "1200"});
        Run({kCli, "import", pdf, second, "--dpi", "1200", "--page", "2"});
        Run({kCli, "sheet", fixture.layout, out, "--dpi", "1200"});
    }
}
BENCHMARK(BM_ImportTwiceThenSheet)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(5);

}  // namespace

BENCHMARK_MAIN();
