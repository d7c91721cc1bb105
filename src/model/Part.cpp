/*
 * Derives piece sizes in steps: pixels and resolution give the natural size, scaling the target
 * size, and the quarter turn the footprint.
 */
#include "model/Part.h"

namespace model {

double NaturalWidthCm(const PartHead& part) {
    // 1000 pixels at 10000 per metre are 0.1 m, or 10 cm.
    return static_cast<double>(part.PixelWidth) / static_cast<double>(part.ResolutionX) * 100.0;
}

double NaturalHeightCm(const PartHead& part) {
    return static_cast<double>(part.PixelHeight) / static_cast<double>(part.ResolutionY) * 100.0;
}

double TargetWidthCm(const PartHead& part) {
    return NaturalWidthCm(part) * part.ScaleX;
}

double TargetHeightCm(const PartHead& part) {
    return NaturalHeightCm(part) * part.ScaleY;
}

double FootprintWidthCm(const PartHead& part) {
    // Scaling applies to the unturned axes, so ScaleY affects the width of a turned piece.
    return part.Rotate90 ? TargetHeightCm(part) : TargetWidthCm(part);
}

double FootprintHeightCm(const PartHead& part) {
    return part.Rotate90 ? TargetWidthCm(part) : TargetHeightCm(part);
}

}  // namespace model
