#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "gerber/Affine.h"
#include "gerber/ApertureStore.h"
#include "gerber/ObjectSink.h"

namespace gerber {

// Makes the image objects of RS-274X: flashes and strokes of the current aperture as the load
// transforms (LM, LR, LS) turn it, and regions, in the current polarity. This holds hard-won
// knowledge of the format: read "The Gerber Layer Format Specification" (2022.02) before changing
// a rule here, and add a test for each new one.
class ObjectPlotter final {
public:
    ObjectPlotter(const ApertureStore& apertures, ObjectSink& sink)
        : apertures_(apertures), sink_(sink) {}

    // LPD or LPC: the block's text after "LP".
    void Polarity(std::string_view value);
    // LM, LR or LS: the whole block.
    void LoadTransform(std::string_view text);
    // A D code of 10 or more; throws SyntaxError when it is not defined.
    void Select(int aperture);

    // A stroke from `from` to `to`, along arc when there is one.
    void Stroke(Point from, Point to, const std::optional<PathSegment>& arc);
    void Flash(Point at);
    // A region of one closed contour.
    void Fill(Path contour);

    // The narrowest aperture width that drew anything, 0 when none did.
    Nm SmallestWidth() const { return smallestWidth_; }

private:
    void StrokeRectangle(const Aperture& aperture, Point from, Point to);
    // The parts of a new object of the current polarity, to be filled in.
    ShapeParts& NewObject();
    const Aperture& CurrentAperture() const;
    void NoteWidth(Nm width);

    const ApertureStore& apertures_;
    ObjectSink& sink_;
    int aperture_ = 0;
    ObjectPolarity polarity_ = ObjectPolarity::Dark;
    bool mirrorX_ = false, mirrorY_ = false;
    double rotation_ = 0, scale_ = 1;
    // The map of LM, LR and LS together, as flashes turn their apertures.
    Affine load_;
    Nm smallestWidth_ = 0;
};

}  // namespace gerber
