#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "render/PrintCorrection.h"

namespace cli {

// How a sheet is composed and written: resolution, black boards, a printer's factors.
struct SheetOptions {
    int dpi = 300;
    bool black1 = false;
    bool black2 = false;
    render::PrintCorrection correction;  // from --correct
    std::optional<std::string> printer;  // from --printer
    bool given = false;                  // whether any option was given at all
};

struct SheetOptionRules {
    bool blackFlags = true;  // whether --black1 and --black2 are offered
};

// Reads --dpi N, either --correct X,Y or --printer NAME (the factors the window stored for that
// printer) and, where offered, --black1 and --black2 from args[first] on. Throws UsageError for
// anything else.
SheetOptions ParseSheetOptions(const std::vector<std::string>& args, std::size_t first,
                               SheetOptionRules rules);

// The factors the sheet is scaled by: --correct's, or those stored for --printer's printer
// (base::Error when nothing usable is stored for it).
render::PrintCorrection CorrectionOf(const SheetOptions& options);

}  // namespace cli
