#pragma once

#include <string>

#include "model/Part.h"

namespace render {

// What the printed sheet shows: both boards with their black modes and the three texts.
// The texts are UTF-8, ready for the canvas.
struct PrintSheet {
    model::TPlatine Board1;
    model::TPlatine Board2;
    bool Black1 = false;
    bool Black2 = false;
    std::string Title;
    std::string Foot1;
    std::string Foot2;
};

}  // namespace render
