/*
 * Decides which flags a process and side give a print, writes them onto pieces and words the
 * choice for display. ProcessLine takes its flags from PresetFor, while GivePresetFlags and
 * ApplyPreset take a preset the caller has obtained. PresetFor's empty result for Frei ends
 * ProcessLine early, so that line says nothing of mirroring or face.
 */
#include "model/BoardProcess.h"

namespace model {

namespace {

// The board's width in cm, about whose centre line mirrored pieces are placed.
constexpr double kBoardWidthCm = 16.0;

const char* const kMiddleDot = " \u00b7 ";

// Which face of the print goes onto the copper.
std::string FaceOnCopper(Process process) {
    return process == Process::TonerTransfer ? "Tonerseite auf Kupfer" : "Schichtseite auf Kupfer";
}

}  // namespace

std::optional<ProcessPreset> PresetFor(Process process, Side side) {
    if (process == Process::Frei) {
        return std::nullopt;
    }
    const bool negative = process == Process::NegativFilm;
    return ProcessPreset{side == Side::Oben, negative, negative};
}

void GivePresetFlags(PartHead& part, const ProcessPreset& preset) {
    part.MirrorH = preset.MirrorH;
    part.Invert = preset.Invert;
}

bool ApplyPreset(TPlatine& board, const ProcessPreset& preset) {
    bool changed = false;
    for (TPart& part : board) {
        if (part.MirrorH != preset.MirrorH) {
            // The flags must still be the old ones here, since they decide whether the piece
            // moves. A piece 5 cm wide at 2 cm goes to 16 - 2 - 5 = 9 cm: its 2 cm margin is now
            // on the right.
            part.PosX = static_cast<float>(kBoardWidthCm - part.PosX - FootprintWidthCm(part));
            changed = true;
        }
        // Black has no place in a TPlatine, which holds nothing but pieces, so it stays with the
        // caller.
        changed = changed || part.Invert != preset.Invert;
        GivePresetFlags(part, preset);
    }
    return changed;
}

std::string ProcessName(Process process) {
    switch (process) {
        case Process::Frei:
            return "Frei";
        case Process::TonerTransfer:
            return "Toner-Transfer";
        case Process::PositivFotolack:
            return "Positiv-Fotolack";
        case Process::NegativFilm:
            return "Negativ-Film";
    }
    return "Frei";
}

std::string SideName(Side side) {
    return side == Side::Oben ? "Oben" : "Unten";
}

std::string ProcessLine(Process process, Side side) {
    std::string line = SideName(side) + kMiddleDot + ProcessName(process);
    const std::optional<ProcessPreset> preset = PresetFor(process, side);
    if (!preset) {
        return line;
    }
    line += kMiddleDot;
    line += preset->MirrorH ? "gespiegelt" : "nicht gespiegelt";
    if (preset->Invert) {
        line += std::string(kMiddleDot) + "invertiert";
    }
    return line + kMiddleDot + FaceOnCopper(process);
}

}  // namespace model
