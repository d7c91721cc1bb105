/*
 * Records the objects of a block by opening a level in the sink and taking them back when the
 * block ends. Step-and-repeat objects then return to the sink as shifted copies, while those of an
 * aperture block go to the store under their number. Finish must follow the last statement,
 * because a final step-and-repeat block may have no SR after it to place its copies.
 */
#include "gerber/BlockRecorder.h"

#include <cmath>

#include "gerber/Numbers.h"
#include "gerber/SyntaxError.h"

namespace gerber {

void BlockRecorder::CloseStepRepeat() {
    if (!stepRepeatOpen_) {
        return;
    }
    std::vector<ImageObject> objects = sink_.Close();
    // The full count is announced before copying: 3 objects on a 4 by 2 grid make 24.
    sink_.Reserve(objects.size() * static_cast<std::size_t>(repeatX_) *
                  static_cast<std::size_t>(repeatY_));
    for (int i = 0; i < repeatX_; ++i) {
        for (int j = 0; j < repeatY_; ++j) {
            // The copy at i = 0, j = 0 has no shift and stands for the recorded originals, so they
            // are not added separately.
            sink_.AddCopies(objects, i * stepX_, j * stepY_, false);
        }
    }
    stepRepeatOpen_ = false;
}

void BlockRecorder::StepRepeat(std::string_view text, const PlotCoordinates& coordinates) {
    CloseStepRepeat();
    if (text == "SR") {
        return;
    }
    const std::string_view rest = text.substr(2);
    const double x = LetterValue(rest, 'X', 1);
    const double y = LetterValue(rest, 'Y', 1);
    // A fraction such as 2.5 differs from its floor and is refused. The upper limit keeps the
    // casts to int within range.
    if (x != std::floor(x) || y != std::floor(y) || x < 1 || y < 1 || x > 1e5 || y > 1e5) {
        throw SyntaxError("Wiederholungen X und Y ab 1 erwartet");
    }
    repeatX_ = static_cast<int>(x);
    repeatY_ = static_cast<int>(y);
    stepX_ = LengthToNm(LetterValue(rest, 'I', 0), coordinates.NmPerUnit());
    stepY_ = LengthToNm(LetterValue(rest, 'J', 0), coordinates.NmPerUnit());
    sink_.Reserve(static_cast<std::size_t>(repeatX_) * static_cast<std::size_t>(repeatY_));
    sink_.Open();
    stepRepeatOpen_ = true;
}

void BlockRecorder::BlockAperture(std::string_view text) {
    if (text == "AB") {
        if (blocks_.empty()) {
            throw SyntaxError("AB ohne offenen Blendenblock");
        }
        std::vector<ImageObject> objects = sink_.Close();
        sink_.Charge(objects.size());
        // The number is defined only when the block closes, so a use inside the block finds an
        // earlier definition or none.
        apertures_.DefineBlock(blocks_.back(), std::move(objects));
        blocks_.pop_back();
        return;
    }
    std::size_t length = 0;
    const std::string_view rest = text.substr(2);
    blocks_.push_back(ApertureStore::NumberOf(rest, length));
    // Nothing may follow the number: "D10" has length 3 and passes, "D10X" does not.
    if (length != rest.size()) {
        throw SyntaxError("ABD10 oder höher erwartet");
    }
    sink_.Open();
}

void BlockRecorder::Finish() {
    if (!blocks_.empty()) {
        throw SyntaxError("AB erwartet: Blendenblock nicht abgeschlossen");
    }
    CloseStepRepeat();
}

}  // namespace gerber
