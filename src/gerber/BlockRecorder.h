#pragma once

#include <string_view>
#include <vector>

#include "gerber/ApertureStore.h"
#include "gerber/ObjectSink.h"
#include "gerber/PlotCoordinates.h"

namespace gerber {

// The blocks of RS-274X whose objects are recorded before they are placed: step-and-repeat (SR),
// whose objects are copied over a grid when it ends, and aperture blocks (AB), which become
// apertures.
class BlockRecorder final {
public:
    BlockRecorder(ApertureStore& apertures, ObjectSink& sink)
        : apertures_(apertures), sink_(sink) {}

    // SR: ends the open step-and-repeat block, and opens a new one unless the text is "SR".
    void StepRepeat(std::string_view text, const PlotCoordinates& coordinates);
    // AB: opens an aperture block ("ABD10") or ends the innermost one ("AB").
    void BlockAperture(std::string_view text);
    // At the end of the file: throws SyntaxError for an open aperture block, and ends an open
    // step-and-repeat block.
    void Finish();

private:
    void CloseStepRepeat();

    ApertureStore& apertures_;
    ObjectSink& sink_;
    bool stepRepeatOpen_ = false;
    int repeatX_ = 1, repeatY_ = 1;
    Nm stepX_ = 0, stepY_ = 0;
    // The numbers of the open aperture blocks, innermost last.
    std::vector<int> blocks_;
};

}  // namespace gerber
