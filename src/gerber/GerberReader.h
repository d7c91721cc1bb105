#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gerber/ApertureStore.h"
#include "gerber/BlockRecorder.h"
#include "gerber/GerberToken.h"
#include "gerber/ImageParameters.h"
#include "gerber/Layer.h"
#include "gerber/ObjectPlotter.h"
#include "gerber/ObjectSink.h"
#include "gerber/PlotCoordinates.h"
#include "gerber/WordBlock.h"

namespace gerber {

// Reads an RS-274X file (with or without X2 attributes) into the objects it draws.
// Throws base::Error with one line: the file, the line and what was expected or is not supported.
Layer ReadGerber(std::string_view text, const std::string& fileName);

// The graphics state of RS-274X, one statement at a time: it hands each statement to the store
// that keeps its part of the state. This holds hard-won knowledge of the format: read "The Gerber
// Layer Format Specification" (2022.02) before changing a rule here, and add a test for each new
// one.
class GerberReader final {
public:
    explicit GerberReader(const std::vector<GerberToken>& tokens);
    // Handles the statement at index and moves index past it; false after the end of file.
    bool Step(std::size_t& index);
    Layer Finish();

private:
    enum class Interpolation { None, Linear, Clockwise, Counterclockwise };

    void Extended(std::size_t& index);
    void ExtendedBlock(std::string_view text);
    void Attribute(std::string_view text);
    bool Word(std::string_view text);
    void GCode(int code);
    void RegionCode(bool begin);
    void Operation(const WordBlock& block, int code);

    void Interpolate(Point to, Point offset);
    std::optional<PathSegment> ArcTo(Point to, Point offset) const;
    void CloseContour();

    const std::vector<GerberToken>& tokens_;
    ApertureStore apertures_;
    ObjectSink sink_;
    ObjectPlotter plotter_{apertures_, sink_};
    BlockRecorder blocks_{apertures_, sink_};
    PlotCoordinates coordinates_;
    ImageParameters image_;
    Layer layer_;
    // Files of the older standard draw straight lines before any G01.
    Interpolation interpolation_ = Interpolation::Linear;
    bool singleQuadrant_ = true;
    Point current_;
    int lastOperation_ = 0;
    bool region_ = false;
    std::optional<Path> contour_;
    // The words of the word command at hand.
    WordBlock words_;
};

}  // namespace gerber
