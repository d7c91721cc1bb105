#pragma once

#include <string>

namespace render {

// A printer's correction of the sheet's size: factors by which it scales each axis, so that a
// printer that prints X too short (measured less than nominal) is given a factor above 1.
struct PrintCorrection {
    float x = 1.0f;
    float y = 1.0f;
};

// Factors outside this range come from a mistaken measurement (or "fit to page"), never from a
// printer; they are not used.
inline constexpr float kMinCorrectionFactor = 0.9f;
inline constexpr float kMaxCorrectionFactor = 1.1f;

// Whether factor is a number within kMinCorrectionFactor .. kMaxCorrectionFactor.
bool IsUsableFactor(float factor);
bool IsUsable(const PrintCorrection& correction);
// Whether the correction changes anything: a factor other than exactly 1.
bool IsActive(const PrintCorrection& correction);

// A factor with four decimals and a decimal comma: "1,0042".
std::string FactorText(float factor);

// The sheet's note of an active correction, with four decimals and a decimal comma:
// "Korrektur X 1,0042 · Y 0,9987".
std::string CorrectionNote(const PrintCorrection& correction);

// Throws base::Error unless the correction is usable.
void CheckCorrection(const PrintCorrection& correction);

}  // namespace render
