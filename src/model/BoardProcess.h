#pragma once

#include <optional>
#include <string>

#include "model/Part.h"

namespace model {

// How a board's print is used: which process turns it into copper, and which side of the board
// it is for. "Frei" leaves mirroring, inversion and "Schwarz" to the user.
enum class Process { Frei, TonerTransfer, PositivFotolack, NegativFilm };
enum class Side { Oben, Unten };

inline constexpr Process kProcesses[] = {Process::Frei, Process::TonerTransfer,
                                         Process::PositivFotolack, Process::NegativFilm};
inline constexpr Side kSides[] = {Side::Oben, Side::Unten};

// What a process and side set on every piece of the board and on the board itself.
struct ProcessPreset {
    bool MirrorH = false;
    bool Invert = false;
    bool Black = false;

    friend bool operator==(const ProcessPreset&, const ProcessPreset&) = default;
};

// Each process lays its print face down on the copper, so the top side is printed mirrored
// and the bottom side, seen from the top, is not. A negative film passes light where the print
// is clear: the pieces are inverted on a black board. Nothing for "Frei".
std::optional<ProcessPreset> PresetFor(Process process, Side side);

// Gives the piece the preset's mirroring and inversion where it stands.
void GivePresetFlags(PartHead& part, const ProcessPreset& preset);

// Gives every piece the preset's flags. A piece whose mirroring changes moves to its mirror
// image about the board's vertical centre line, so that a layout of several pieces becomes the
// mirror image of the whole. Returns whether any piece changed.
bool ApplyPreset(TPlatine& board, const ProcessPreset& preset);

// The names the windows and the sheet show: "Frei", "Toner-Transfer", "Positiv-Fotolack",
// "Negativ-Film"; "Oben", "Unten" (UTF-8).
std::string ProcessName(Process process);
std::string SideName(Side side);

// The board's line on a sheet with proof marks, in words:
// "Oben · Toner-Transfer · gespiegelt · Tonerseite auf Kupfer" (UTF-8).
std::string ProcessLine(Process process, Side side);

}  // namespace model
