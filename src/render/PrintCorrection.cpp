/*
 * Tests a printer's two scale factors and turns them into the German text printed on the sheet.
 */
#include "render/PrintCorrection.h"

#include <cmath>
#include <cstdio>

#include "base/Error.h"

namespace render {

std::string FactorText(float factor) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", static_cast<double>(factor));
    std::string result = text;
    // snprintf takes the decimal sign from the C locale, so a comma already there simply stays.
    for (char& c : result) {
        if (c == '.') {
            c = ',';
        }
    }
    return result;
}

bool IsUsableFactor(float factor) {
    // Both limits are included, and NaN fails the comparisons, so it counts as unusable.
    return factor >= kMinCorrectionFactor && factor <= kMaxCorrectionFactor;
}

bool IsUsable(const PrintCorrection& correction) {
    return IsUsableFactor(correction.x) && IsUsableFactor(correction.y);
}

bool IsActive(const PrintCorrection& correction) {
    // The comparison is exact: 1.00001 is active although its note reads 1,0000.
    return correction.x != 1.0f || correction.y != 1.0f;
}

std::string CorrectionNote(const PrintCorrection& correction) {
    return "Korrektur X " + FactorText(correction.x) + " \u00b7 Y " + FactorText(correction.y);
}

void CheckCorrection(const PrintCorrection& correction) {
    if (!IsUsable(correction)) {
        throw base::Error("Invalid printer correction");
    }
}

}  // namespace render
