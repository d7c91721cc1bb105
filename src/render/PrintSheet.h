#pragma once

#include <string>

#include "model/BoardProcess.h"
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
    // How each board is used. Board 1 "Oben" and board 2 "Unten" of one process get
    // registration crosses unless Registration is off.
    model::Process Process1 = model::Process::Frei;
    model::Side Side1 = model::Side::Oben;
    model::Process Process2 = model::Process::Frei;
    model::Side Side2 = model::Side::Unten;
    bool Registration = true;
    // Scale bars and the lines of the boards and the sheet, in the margins; the sheet's line
    // names the file and the time of printing (UTF-8, as the user reads them).
    bool ProofMarks = false;
    std::string FileName{};
    std::string Printed{};
};

}  // namespace render
