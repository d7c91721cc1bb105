/*
 * Keeps a macro's statements as text and builds a new aperture from them on each Instantiate call.
 * Statements run in file order against one table of variables, so an assignment reaches only the
 * statements after it. A primitive's fields are split at the commas, evaluated, scaled to
 * nanometres where they are lengths, and turned into parts. The table is local to the call, so one
 * macro can serve several apertures with different values.
 */
#include "gerber/ApertureMacro.h"

#include <algorithm>
#include <cmath>

#include "gerber/MacroPrimitives.h"
#include "gerber/Numbers.h"
#include "gerber/SyntaxError.h"

namespace gerber {

namespace {

std::vector<std::string> SplitCommas(const std::string& text) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = text.find(',', start);
        // Without a further comma the count is huge and substr stops at the end of the text. Even
        // empty text yields one empty field, so fields[0] exists for the caller.
        fields.push_back(text.substr(start, comma - start));
        if (comma == std::string::npos) {
            return fields;
        }
        start = comma + 1;
    }
}

// The narrowest of the widths a primitive names, for the printing warning.
double NarrowestOf(int code, const std::vector<double>& values) {
    switch (code) {
        case 1:
            return values.size() > 1 ? values[1] : 0;
        case 2:
        case 20:
            return values.size() > 1 ? values[1] : 0;
        case 21:
        case 22:
            return values.size() > 2 ? std::min(values[1], values[2]) : 0;
        case 5:
            return values.size() > 4 ? values[4] : 0;
        case 6:
            return values.size() > 3 ? values[3] : 0;
        case 7:
            // Half the difference of the two diameters is the ring's width: 2.0 mm and 1.5 mm
            // leave 0.25 mm.
            return values.size() > 3 ? (values[2] - values[3]) / 2 : 0;
        default:
            return 0;
    }
}

// A primitive's values evaluated, its lengths in nanometres.
std::vector<double> PrimitiveValues(int code, const std::vector<std::string>& fields,
                                    const MacroVariables& variables, double nmPerUnit) {
    std::vector<double> raw;
    // Field 0 is the primitive's code, so raw[0] holds field 1, and the indices in NarrowestOf
    // count from there.
    for (std::size_t i = 1; i < fields.size(); ++i) {
        raw.push_back(EvaluateMacroExpression(fields[i], variables));
    }
    // Scaling goes into a copy because MacroValueIsLength is given the unscaled values on every
    // pass.
    std::vector<double> scaled = raw;
    for (std::size_t i = 0; i < scaled.size(); ++i) {
        if (MacroValueIsLength(code, i, raw)) {
            scaled[i] = static_cast<double>(LengthToNm(raw[i], nmPerUnit));
        }
    }
    return scaled;
}

}  // namespace

ApertureMacro::ApertureMacro(std::vector<std::string> statements)
    : statements_(std::move(statements)) {}

Aperture ApertureMacro::Instantiate(const std::vector<double>& values, double nmPerUnit) const {
    MacroVariables variables;
    for (std::size_t i = 0; i < values.size(); ++i) {
        variables[static_cast<int>(i) + 1] = values[i];
    }
    // Kind stays Other, so a macro does not count as a plain circle or rectangle even when it
    // draws one.
    Aperture aperture;
    double narrowest = 0;
    for (const std::string& statement : statements_) {
        if (statement.empty() || statement[0] == '0') {
            continue;
        }
        if (statement[0] == '$') {
            const std::size_t equals = statement.find('=');
            if (equals == std::string::npos) {
                throw SyntaxError("'=' erwartet in \"" + statement + "\"");
            }
            const int index = ParseCount(statement.substr(1, equals - 1), "Variable");
            // The right side is evaluated before the variable is written, so with $1 = 2 the
            // statement "$1=$1+1" leaves 3.
            variables[index] = EvaluateMacroExpression(statement.substr(equals + 1), variables);
            continue;
        }
        const std::vector<std::string> fields = SplitCommas(statement);
        const int code = ParseCount(fields[0], "Makro-Grundform");
        const std::vector<double> scaled = PrimitiveValues(code, fields, variables, nmPerUnit);
        const double width = std::fabs(NarrowestOf(code, scaled));
        // Zero stands for "no width yet": widths 0, 300, 200, 0 give 0, 300, 200, 200 in turn.
        narrowest = narrowest == 0 ? width : (width > 0 ? std::min(narrowest, width) : narrowest);
        for (ShapePart& part : MacroPrimitiveParts(code, scaled)) {
            aperture.Parts.push_back(std::move(part));
        }
    }
    aperture.Narrowest = static_cast<Nm>(narrowest);
    return aperture;
}

}  // namespace gerber
