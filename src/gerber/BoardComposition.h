#pragma once

#include <vector>

#include "gerber/Layer.h"

namespace gerber {

// How the holes of drill files show in a copper layer.
enum class HoleStyle {
    Dot,   // cleared to a centring dot of DotSize, or the hole's own size if that is smaller
    Full,  // cleared at their true size
    None,  // not shown
};

struct HoleOptions {
    HoleStyle Style = HoleStyle::Dot;
    Nm DotSize = 400'000;
};

// The width the outline of a board is drawn with.
inline constexpr Nm kOutlineWidth = 150'000;

// The copper layer with the holes of the drill files cleared into it and, when given, the
// outline drawn over it as a line of kOutlineWidth.
Layer ComposeCopper(const Layer& copper, const std::vector<const Layer*>& drills,
                    const HoleOptions& holes, const Layer* outline);

// Every dark line and contour of the outline layer as a line of kOutlineWidth.
Layer OutlineLines(const Layer& outline);

}  // namespace gerber
