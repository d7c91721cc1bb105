#include "model/Part.h"

double NaturalWidthCm(const TPartHead& part) {
    return static_cast<double>(part.PixelWidth) / static_cast<double>(part.ResolutionX) * 100.0;
}

double NaturalHeightCm(const TPartHead& part) {
    return static_cast<double>(part.PixelHeight) / static_cast<double>(part.ResolutionY) * 100.0;
}

double TargetWidthCm(const TPartHead& part) {
    return NaturalWidthCm(part) * part.ScaleX;
}

double TargetHeightCm(const TPartHead& part) {
    return NaturalHeightCm(part) * part.ScaleY;
}

double FootprintWidthCm(const TPartHead& part) {
    return part.Rotate90 ? TargetHeightCm(part) : TargetWidthCm(part);
}

double FootprintHeightCm(const TPartHead& part) {
    return part.Rotate90 ? TargetWidthCm(part) : TargetHeightCm(part);
}
