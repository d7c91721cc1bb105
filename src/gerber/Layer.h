#pragma once

#include <string>
#include <vector>

#include "gerber/Shape.h"

namespace gerber {

// What one fabrication file draws: its image objects in file order, and what the file says of
// itself.
struct Layer {
    std::vector<ImageObject> Objects;
    // A negative image (old image polarity NEG): the background is dark, and every object's
    // polarity is taken the other way round.
    bool Negative = false;
    // The value of the file's X2 attribute .FileFunction ("Copper,L1,Top"), or empty.
    std::string FileFunction;
    // The narrowest aperture width that drew anything, 0 when none did.
    Nm SmallestWidth = 0;
    // A drill file (Excellon or Gerber X2 of a drill function).
    bool Drill = false;
};

}  // namespace gerber
