#pragma once

#include <QString>
#include <optional>

#include "ui/document/BoardUse.h"

namespace ui {

// What a layout needs that its file cannot hold: each board's "Schwarz", process and side, and
// whether its sheet prints proof marks.
struct LayoutSideState {
    bool Black[2] = {false, false};
    BoardUse Use[2] = {DefaultUse(0), DefaultUse(1)};
    bool ProofMarks = false;

    friend bool operator==(const LayoutSideState&, const LayoutSideState&) = default;
};

// Keeps that state in the settings beside the layout file at path, under the file's canonical
// path together with its size and time of change, so that a file changed elsewhere since is
// known. Remember after the file was written.
void RememberSideState(const QString& path, const LayoutSideState& state);

// The state remembered for the file at path; nothing when none is remembered, when the file's
// size or time of change differ from what was remembered (the entry is then forgotten), or when
// anything stored is damaged (never a part of it).
std::optional<LayoutSideState> RecallSideState(const QString& path);

}  // namespace ui
