#pragma once

#include <optional>
#include <string>
#include <vector>

#include "gerber/BoardComposition.h"
#include "gerber/RasterFrame.h"

namespace cli {

// The options of the Gerber import and of gerber-set: resolution, margin, drill files, how the
// holes show and the outline.
struct GerberOptions {
    double Dpi = 1200;
    gerber::Nm Margin = gerber::kDefaultMargin;
    std::vector<std::string> Drills;
    gerber::HoleOptions Holes;
    std::optional<std::string> Outline;
    std::optional<std::string> OutDir;
};

// Reads the options from args[first] on; throws UsageError for one it does not know, and for
// one that allowed is false for.
struct AllowedGerberOptions {
    bool Files = true;    // --drill and --outline
    bool OutDir = false;  // --out
};
GerberOptions ParseGerberOptions(const std::vector<std::string>& args, std::size_t first,
                                 AllowedGerberOptions allowed);

}  // namespace cli
