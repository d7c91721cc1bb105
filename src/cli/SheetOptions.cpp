/*
 * Turns the sheet's command-line arguments into a SheetOptions and picks the correction factors
 * from it. Parsing only records a printer's name; its stored factors are looked up when
 * CorrectionOf is called.
 */
#include "cli/SheetOptions.h"

#include <charconv>
#include <optional>

#include "cli/PageFile.h"
#include "cli/StoredCorrection.h"
#include "cli/UsageError.h"

namespace cli {

namespace {

// The whole text must be a number, so "1.0x" is refused, as is a leading blank or plus sign.
float Factor(const std::string& text) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() ||
        !render::IsUsableFactor(value)) {
        throw UsageError("--correct needs two factors from 0.9 to 1.1, as X,Y: " + text);
    }
    return value;
}

// "1.0042,0.9987": the factors across and down.
render::PrintCorrection Correction(const std::string& text) {
    // Splits at the first comma; a second one stays in the right half, where Factor refuses it.
    const std::size_t comma = text.find(',');
    if (comma == std::string::npos) {
        throw UsageError("--correct needs two factors from 0.9 to 1.1, as X,Y: " + text);
    }
    return {Factor(text.substr(0, comma)), Factor(text.substr(comma + 1))};
}

}  // namespace

SheetOptions ParseSheetOptions(const std::vector<std::string>& args, std::size_t first,
                               SheetOptionRules rules) {
    SheetOptions options;
    bool corrected = false;
    std::optional<std::string> printer;
    for (std::size_t i = first; i < args.size(); ++i) {
        // An option that needs a value but stands last matches no branch and is reported as
        // unknown.
        const bool hasValue = i + 1 < args.size();
        if (args[i] == "--dpi" && hasValue) {
            // Stepping i here consumes the value, so the loop does not take it for an option. When
            // an option is repeated, the later value replaces the earlier.
            options.dpi = ParseDpi(args[++i]);
        } else if (args[i] == "--correct" && hasValue) {
            options.correction = Correction(args[++i]);
            corrected = true;
        } else if (args[i] == "--printer" && hasValue) {
            printer = args[++i];
        } else if (args[i] == "--marks") {
            options.marks = true;
        } else if (args[i] == "--no-registration") {
            options.registration = false;
        } else if (rules.boardFlags && args[i] == "--black1") {
            options.black1 = true;
        } else if (rules.boardFlags && args[i] == "--black2") {
            options.black2 = true;
        } else if (rules.boardFlags && args[i] == "--board1" && hasValue) {
            options.use1 = ParseBoardUse(args[++i], "--board1");
        } else if (rules.boardFlags && args[i] == "--board2" && hasValue) {
            options.use2 = ParseBoardUse(args[++i], "--board2");
        } else {
            throw UsageError("unknown option " + args[i]);
        }
        // Reached only after an accepted option, since the last branch throws.
        options.given = true;
    }
    // Tested after the loop so that the order of the two options does not matter.
    if (corrected && printer) {
        throw UsageError("--correct and --printer exclude each other");
    }
    options.printer = printer;
    return options;
}

// A named printer takes precedence over the correction field, which otherwise holds the given
// factors or its default.
render::PrintCorrection CorrectionOf(const SheetOptions& options) {
    return options.printer ? StoredCorrectionOf(*options.printer) : options.correction;
}

}  // namespace cli
