/*
 * Parses the command-line options shared by the Gerber commands. ParseGerberOptions walks the
 * arguments once and passes each value to a helper that checks its range and converts it; anything
 * it cannot accept ends in a UsageError.
 */
#include "cli/GerberOptions.h"

#include <charconv>
#include <cmath>

#include "cli/UsageError.h"

namespace cli {

namespace {

// Accepts text only if all of it is a number within low and high, both included. The message
// prints the bounds as integers, so pass whole numbers as bounds.
double Decimal(const std::string& text, double low, double high, const std::string& option) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Written as negated comparisons so that NaN, which from_chars can produce, is refused as
    // well.
    if (error != std::errc() || end != text.data() + text.size() || !(value >= low) ||
        !(value <= high)) {
        throw UsageError(option + " takes a number from " + std::to_string(static_cast<int>(low)) +
                         " to " + std::to_string(static_cast<int>(high)) + ": " + text);
    }
    return value;
}

gerber::Nm Millimetres(const std::string& text, double high, const std::string& option) {
    // Lengths are kept in whole nanometres: "1.5" becomes 1500000.
    return static_cast<gerber::Nm>(std::llround(Decimal(text, 0, high, option) * 1e6));
}

gerber::HoleOptions ParseHoles(const std::string& text) {
    if (text == "full") {
        return {gerber::HoleStyle::Full, 0};
    }
    if (text == "none") {
        return {gerber::HoleStyle::None, 0};
    }
    if (text == "dot") {
        return {};
    }
    if (text.starts_with("dot:")) {
        // The text after the four characters of "dot:" is the diameter, so "dot:0.3" gives 300000
        // nm.
        return {gerber::HoleStyle::Dot, Millimetres(text.substr(4), 10, "--holes dot:MM")};
    }
    throw UsageError("--holes takes dot, dot:MM, full or none: " + text);
}

}  // namespace

GerberOptions ParseGerberOptions(const std::vector<std::string>& args, std::size_t first,
                                 AllowedGerberOptions allowed) {
    GerberOptions options;
    for (std::size_t i = first; i < args.size(); ++i) {
        const std::string& option = args[i];
        // An option in last place has no value and falls through to the final branch, as does one
        // that allowed rules out.
        const bool hasValue = i + 1 < args.size();
        if (option == "--dpi" && hasValue) {
            options.Dpi = Decimal(args[++i], 25, 9600, "--dpi");
        } else if (option == "--margin" && hasValue) {
            options.Margin = Millimetres(args[++i], 100, "--margin");
        } else if (option == "--holes" && hasValue) {
            options.Holes = ParseHoles(args[++i]);
        } else if (option == "--drill" && hasValue && allowed.Files) {
            // Each --drill adds a file, while for the other options a repeat replaces the earlier
            // value. The ++i steps over the value so that it is not read as an option.
            options.Drills.push_back(args[++i]);
        } else if (option == "--outline" && hasValue && allowed.Files) {
            options.Outline = args[++i];
        } else if (option == "--out" && hasValue && allowed.OutDir) {
            options.OutDir = args[++i];
        } else {
            throw UsageError("unknown option " + option);
        }
    }
    return options;
}

}  // namespace cli
