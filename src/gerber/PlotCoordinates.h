#pragma once

#include <optional>
#include <string_view>

#include "gerber/CoordinateFormat.h"
#include "gerber/Geometry.h"
#include "gerber/WordBlock.h"

namespace gerber {

// How an RS-274X file writes its coordinates: the number format (FS), the unit (MO, G70/G71) and
// absolute or incremental notation (G90/G91); and the points a word command goes to.
class PlotCoordinates final {
public:
    // FS: L or T (or D) for the zeros left out, A or I, then X and Y with two digits each.
    void Format(std::string_view text);
    // MO: MOMM or MOIN.
    void Units(std::string_view text);
    void SetNmPerUnit(double nmPerUnit) { nmPerUnit_ = nmPerUnit; }
    void SetIncremental(bool incremental) { incremental_ = incremental; }

    // Throws SyntaxError while no unit has been stated.
    double NmPerUnit() const;
    // The unit as stated so far, 0 while none has been.
    double StatedNmPerUnit() const { return nmPerUnit_; }
    bool FormatSet() const { return formatSet_; }

    // The point the block goes to from current, and its arc offset (I, J).
    Point Target(const WordBlock& block, Point current) const;
    Point Offset(const WordBlock& block) const;

private:
    Nm Coordinate(const std::optional<std::string_view>& text, Nm current, bool offset) const;

    CoordinateFormat format_;
    bool formatSet_ = false;
    bool incremental_ = false;
    double nmPerUnit_ = 0;
};

}  // namespace gerber
