#pragma once

#include <optional>
#include <string>
#include <vector>

#include "gerber/Layer.h"

namespace gerber {

// Where the pixels of a picture lie: its top-left corner in nanometres, its size, and the
// resolution. Pixel (i, j) covers the square from (Left + i / dpi, Top - j / dpi) to the right
// and downwards; its centre is ((i + 1/2) / dpi, (j + 1/2) / dpi) from the corner.
struct RasterFrame {
    double Left = 0;
    double Top = 0;
    int Width = 0;
    int Height = 0;
    double Dpi = 0;

    double PixelsPerNm() const { return Dpi / static_cast<double>(kNmPerInch); }
};

inline constexpr Nm kDefaultMargin = kNmPerMm;
inline constexpr double kMinDpi = 25;
inline constexpr double kMaxDpi = 9600;

// The frame of the box widened by the margin on every side, at dpi. Throws base::Error when the
// box is empty ("... zeichnet nichts"), the dpi is outside 25..9600, or the picture would pass
// the picture cap, before anything is allocated.
RasterFrame FrameFor(const Box& box, double dpi, Nm margin, const std::string& fileName);

// One frame for layers of one set, so that they line up hole for hole: the union of their
// boxes.
RasterFrame CommonFrame(const std::vector<const Layer*>& layers, double dpi, Nm margin,
                        const std::string& setName);

// The warning for an aperture narrower than 1.5 pixels, naming the narrowest width; none when
// all are wider.
std::optional<std::string> NarrowApertureWarning(const Layer& layer, double dpi);

}  // namespace gerber
