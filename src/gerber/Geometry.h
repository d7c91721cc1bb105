#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace gerber {

// Every length of a layer is a whole number of nanometres: a millimetre and an inch are both
// whole numbers of them, so every coordinate a file can state in either unit is held exactly, and
// sums and differences of positions lose nothing. Lengths are converted only where a file is read
// and where pixels are made.
using Nm = std::int64_t;

inline constexpr Nm kNmPerMm = 1'000'000;
inline constexpr Nm kNmPerInch = 25'400'000;

// The largest coordinate and aperture size a file may give: one metre from the origin, far beyond
// any board, so that every product of two lengths still fits a double exactly enough.
inline constexpr Nm kMaxCoordinate = 1'000 * kNmPerMm;

struct Point {
    Nm X = 0;
    Nm Y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// An axis-aligned box in nanometres; an empty box has Left > Right.
struct Box {
    double Left = std::numeric_limits<double>::infinity();
    double Bottom = std::numeric_limits<double>::infinity();
    double Right = -std::numeric_limits<double>::infinity();
    double Top = -std::numeric_limits<double>::infinity();

    bool Empty() const { return Left > Right || Bottom > Top; }
    void Add(double x, double y) {
        Left = std::min(Left, x);
        Right = std::max(Right, x);
        Bottom = std::min(Bottom, y);
        Top = std::max(Top, y);
    }
    void Add(const Box& other) {
        if (!other.Empty()) {
            Add(other.Left, other.Bottom);
            Add(other.Right, other.Top);
        }
    }
};

}  // namespace gerber
