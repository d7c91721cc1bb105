#pragma once

#include "gerber/Layer.h"

namespace gerber {

// The exact bounding box, in nanometres, of what the layer's dark objects cover (pen widths,
// arc bulges and macro shapes included); empty when the layer draws nothing.
Box BoundsOf(const Layer& layer);
Box BoundsOf(const ShapePart& part);

}  // namespace gerber
