#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gerber/Affine.h"
#include "gerber/ApertureStore.h"
#include "gerber/CoordinateFormat.h"
#include "gerber/GerberToken.h"
#include "gerber/ImageParameters.h"
#include "gerber/Layer.h"
#include "gerber/ObjectSink.h"
#include "gerber/WordBlock.h"

namespace gerber {

// Reads an RS-274X file (with or without X2 attributes) into the objects it draws.
// Throws base::Error with one line: the file, the line and what was expected or is not supported.
Layer ReadGerber(std::string_view text, const std::string& fileName);

// The graphics state of RS-274X, one statement at a time. This holds hard-won knowledge of the
// format: read "The Gerber Layer Format Specification" (2022.02) before changing a rule here, and
// add a test for each new one.
class GerberReader final {
public:
    explicit GerberReader(const std::vector<GerberToken>& tokens) : tokens_(tokens) {}
    // Handles the statement at index and moves index past it; false after the end of file.
    bool Step(std::size_t& index);
    Layer Finish();

private:
    enum class Interpolation { None, Linear, Clockwise, Counterclockwise };

    void Extended(std::size_t& index);
    void ExtendedBlock(const std::string& text);
    void FormatStatement(const std::string& text);
    void UnitStatement(const std::string& text);
    void Attribute(const std::string& text);
    void StepRepeat(const std::string& text);
    void BlockAperture(const std::string& text);
    void LoadTransform(const std::string& text);
    bool Word(const std::string& text);
    void GCode(int code);
    void RegionCode(bool begin);
    void Operation(const WordBlock& block, int code);

    Point Target(const WordBlock& block) const;
    Nm Coordinate(const std::optional<std::string>& text, Nm current, bool offset) const;
    double NmPerUnit() const;
    void Interpolate(Point to, Point offset);
    std::optional<PathSegment> ArcTo(Point to, Point offset) const;
    void Stroke(Point to, const std::optional<PathSegment>& arc);
    void Flash(Point at);
    void CloseContour();
    void AddObject(std::vector<ShapePart> parts);
    const Aperture& CurrentAperture() const;
    void NoteWidth(Nm width);

    const std::vector<GerberToken>& tokens_;
    ApertureStore apertures_;
    ObjectSink sink_;
    Layer layer_;
    CoordinateFormat format_;
    bool formatSet_ = false;
    bool incremental_ = false;
    double nmPerUnit_ = 0;
    // Files of the older standard draw straight lines before any G01.
    Interpolation interpolation_ = Interpolation::Linear;
    bool singleQuadrant_ = true;
    Point current_;
    int aperture_ = 0;
    int lastOperation_ = 0;
    ObjectPolarity polarity_ = ObjectPolarity::Dark;
    // LM, LR and LS: how apertures are turned when they are used.
    bool mirrorX_ = false, mirrorY_ = false;
    double rotation_ = 0, scale_ = 1;
    ImageParameters image_;
    bool region_ = false;
    std::optional<Path> contour_;
    // Step-and-repeat: copies and steps; and the numbers of the open aperture blocks.
    bool stepRepeatOpen_ = false;
    int repeatX_ = 1, repeatY_ = 1;
    Nm stepX_ = 0, stepY_ = 0;
    std::vector<int> blocks_;
};

}  // namespace gerber
