/*
 * Turns the fabrication keys of one piece in a description into import choices, stopping at the
 * first value it cannot accept. ReadGerberKeys takes the keys in a fixed order, makes file names
 * absolute or folder-relative through Resolved, and brings lengths from millimetres to whole
 * nanometres. A key that is absent leaves its choice as GerberChoices sets it up.
 */
#include "cli/GerberKeysReader.h"

#include <charconv>
#include <cmath>

#include "base/Error.h"

namespace cli {

namespace {

// The largest dot and margin `veltrano-cli import LAYER.gbr` takes, in mm.
constexpr double kLargestDotMm = 10;
constexpr double kLargestMarginMm = 100;

// Rounds to the nearest nanometre instead of cutting off, so a decimal that binary cannot hold
// exactly still lands right: 0.3 mm gives 300000.
gerber::Nm Nanometres(double millimetres) {
    return static_cast<gerber::Nm>(std::llround(millimetres * 1e6));
}

std::string Resolved(const std::string& file, const std::filesystem::path& folder) {
    const std::filesystem::path path(file);
    return path.is_absolute() ? path.string() : (folder / path).string();
}

// "dot", "dot:MM", "full" or "none", as --holes takes them.
std::optional<gerber::HoleOptions> HolesOf(const DescriptionTable& piece) {
    const std::optional<std::string> text = piece.Text("holes");
    if (!text) {
        // No value here means the key was not given, which stays distinct from an explicit "dot".
        return std::nullopt;
    }
    if (*text == "dot") {
        return gerber::HoleOptions{};
    }
    if (*text == "full") {
        return gerber::HoleOptions{gerber::HoleStyle::Full, 0};
    }
    if (*text == "none") {
        return gerber::HoleOptions{gerber::HoleStyle::None, 0};
    }
    if (text->starts_with("dot:")) {
        const std::string size = text->substr(4);
        double millimetres = 0;
        const auto [end, error] =
            std::from_chars(size.data(), size.data() + size.size(), millimetres);
        // The whole rest must be a number, so "dot:0.3mm" is refused. NaN fails both comparisons,
        // and infinity fails the upper one.
        if (error == std::errc() && end == size.data() + size.size() && millimetres >= 0 &&
            millimetres <= kLargestDotMm) {
            return gerber::HoleOptions{gerber::HoleStyle::Dot, Nanometres(millimetres)};
        }
    }
    piece.Fail("holes", "\"dot\", \"dot:MM\" with MM from 0 to 10, \"full\" or \"none\"");
}

}  // namespace

GerberChoices ReadGerberKeys(const DescriptionTable& piece, const std::filesystem::path& folder) {
    GerberChoices choices;
    for (const PlacedText& drill : piece.TextList("drill")) {
        if (drill.Text.empty()) {
            throw base::Error(drill.Place.Text() + ": expected a drill file's name");
        }
        choices.Drills.push_back(Resolved(drill.Text, folder));
        // Drills and DrillPlaces grow together: the place at an index belongs to the file at the
        // same index.
        choices.DrillPlaces.push_back(drill.Place);
    }
    choices.Holes = HolesOf(piece);
    if (const std::optional<std::string> outline = piece.Text("outline")) {
        if (outline->empty()) {
            piece.Fail("outline", "the outline file's name");
        }
        choices.Outline = Resolved(*outline, folder);
        choices.OutlinePlace = piece.PlaceOf("outline");
    }
    if (const std::optional<double> margin = piece.Number("margin", 0, kLargestMarginMm)) {
        choices.Margin = Nanometres(*margin);
    }
    return choices;
}

}  // namespace cli
