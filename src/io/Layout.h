#pragma once

#include <string>

#include "model/Part.h"

namespace io {

// Everything a layout file holds: both boards and the three sheet texts (Windows-1252 bytes).
struct Layout {
    model::TPlatine PlatineO;  // board 1, the upper board
    model::TPlatine PlatineU;  // board 2, the lower board
    std::string Foot1;
    std::string Foot2;
    std::string Title;
};

}  // namespace io
