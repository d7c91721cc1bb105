#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "cli/BoardUseOption.h"
#include "render/PrintCorrection.h"

namespace cli {

// How a sheet is composed and written: resolution, black boards, the boards' process and side,
// proof marks and registration crosses, a printer's factors.
struct SheetOptions {
    int dpi = 300;
    bool black1 = false;
    bool black2 = false;
    std::optional<BoardUse> use1;        // from --board1
    std::optional<BoardUse> use2;        // from --board2
    bool marks = false;                  // from --marks
    bool registration = true;            // off with --no-registration
    render::PrintCorrection correction;  // from --correct
    std::optional<std::string> printer;  // from --printer
    bool given = false;                  // whether any option was given at all
};

struct SheetOptionRules {
    // Whether --black1, --black2, --board1 and --board2 are offered; a description states them
    // itself.
    bool boardFlags = true;
};

// Reads --dpi N, --marks, --no-registration, either --correct X,Y or --printer NAME (the factors
// the window stored for that printer) and, where offered, --black1, --black2, --board1 P,S and
// --board2 P,S from args[first] on. Throws UsageError for anything else.
SheetOptions ParseSheetOptions(const std::vector<std::string>& args, std::size_t first,
                               SheetOptionRules rules);

// The factors the sheet is scaled by: --correct's, or those stored for --printer's printer
// (base::Error when nothing usable is stored for it).
render::PrintCorrection CorrectionOf(const SheetOptions& options);

}  // namespace cli
