/*
 * Writes a layout out as a text description plus one BMP for each piece. RunDescribe builds the
 * description twice: first with empty file names as a trial, then with the real paths that
 * WritePieces returns. The description is written last, after the artwork it refers to.
 */
#include "cli/DescribeCommand.h"

#include <array>
#include <filesystem>

#include "cli/DescriptionWriter.h"
#include "cli/PieceBmp.h"
#include "cli/UsageError.h"
#include "io/AtomicFile.h"
#include "io/LayoutFile.h"

namespace cli {

namespace {

namespace fs = std::filesystem;

void WriteSafely(const fs::path& path, std::span<const std::uint8_t> bytes) {
    io::AtomicFile file(path.string());
    file.Write(bytes);
    file.Commit();
}

// LAYOUT.pla gives LAYOUT.toml; any other name gets .toml added.
fs::path DescriptionPathOf(const std::string& layout) {
    fs::path path(layout);
    // "demo.pla" becomes "demo.toml", but "demo.Pla" becomes "demo.Pla.toml", as only two
    // spellings count.
    if (path.extension() == ".pla" || path.extension() == ".PLA") {
        path.replace_extension(".toml");
    } else {
        path += ".toml";
    }
    return path;
}

// Writes every piece's artwork and gives the paths as the description names them: relative to
// its folder.
std::array<std::vector<std::string>, 2> WritePieces(const io::Layout& layout,
                                                    const fs::path& description,
                                                    const fs::path& folder) {
    // Both sides are made absolute because lexically_relative compares path text only and cannot
    // relate an absolute path to a relative one.
    const fs::path descriptionFolder = fs::absolute(description).parent_path();
    std::array<std::vector<std::string>, 2> files;
    const model::TPlatine* boards[] = {&layout.PlatineO, &layout.PlatineU};
    for (std::size_t b = 0; b < 2; ++b) {
        for (std::size_t i = 0; i < boards[b]->size(); ++i) {
            const model::TPart& part = (*boards[b])[i];
            // Board and piece count from 1: the second piece of the first board of demo.toml is
            // demo-1-2.bmp.
            const fs::path file =
                folder / (description.stem().string() + "-" + std::to_string(b + 1) + "-" +
                          std::to_string(i + 1) + ".bmp");
            WriteSafely(file, PieceBmp(*part.Bitmap, part.ResolutionX, part.ResolutionY));
            files[b].push_back(fs::absolute(file).lexically_relative(descriptionFolder).string());
        }
    }
    return files;
}

}  // namespace

int RunDescribe(const std::vector<std::string>& args) {
    if (args.empty()) {
        throw UsageError("describe needs LAYOUT.pla");
    }
    const fs::path description = DescriptionPathOf(args[0]);
    fs::path folder = description.parent_path();
    for (std::size_t i = 1; i < args.size(); ++i) {
        // A "--pieces" with no folder after it falls through to the unknown option error. When it
        // is repeated, the last folder wins.
        if (args[i] == "--pieces" && i + 1 < args.size()) {
            folder = args[++i];
        } else {
            throw UsageError("unknown option " + args[i]);
        }
    }
    model::NullProgress progress;
    const io::Layout layout = io::LoadLayout(args[0], progress);
    // Refused pieces are found before a single file is written.
    DescriptionText(layout, {std::vector<std::string>(layout.PlatineO.size()),
                             std::vector<std::string>(layout.PlatineU.size())});
    // A layout named without a folder leaves this empty, which means the current directory, so
    // there is nothing to create.
    if (!folder.empty()) {
        fs::create_directories(folder);
    }
    const std::string text = DescriptionText(layout, WritePieces(layout, description, folder));
    WriteSafely(description,
                std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    return 0;
}

}  // namespace cli
