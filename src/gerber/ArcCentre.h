#pragma once

#include "gerber/Geometry.h"

namespace gerber {

// The centre of a single-quadrant (G74) arc from `from` to `to`: its offsets carry no sign, so of
// the four centres (±I, ±J) the one is taken whose arc turns at most a quarter in the given sense
// and whose two radii agree best.
Point SingleQuadrantCentre(Point from, Point to, Point offset, bool counterclockwise);

}  // namespace gerber
