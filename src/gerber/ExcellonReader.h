#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "gerber/ExcellonToken.h"
#include "gerber/Layer.h"

namespace gerber {

// Reads an Excellon drill file into its holes (dots of the tool's size) and slots (strokes).
// Throws base::Error with one line: the file, the line and what was expected or not supported.
Layer ReadExcellon(std::string_view text, const std::string& fileName);

// How an Excellon file writes numbers without a decimal point: Integer and Decimal digits, and
// whether the leading zeros are kept (LZ: the number is read from the left) or the trailing
// ones (TZ, the default: from the right).
struct ExcellonFormat {
    double NmPerUnit = 25'400'000;
    int Integer = 2;
    int Decimal = 4;
    bool LeadingZerosKept = false;
    bool DigitsStated = false;

    Nm ToNm(std::string_view text) const;
};

// The drill state, one line at a time. This holds hard-won knowledge of the format as the
// common programs write it: add a test for each new rule.
class ExcellonReader final {
public:
    // lines: how many the file has, to make room for their objects at once.
    explicit ExcellonReader(std::size_t lines);
    // Handles one line; false after the end of the program (M30, M00).
    bool Step(std::string_view line);
    Layer Finish();

private:
    bool Header(std::string_view line);
    void Units(std::string_view line, bool metric);
    void Comment(std::string_view line);
    bool Body(std::string_view line);
    void Tool(std::string_view line);
    void Coordinates(std::string_view line);
    void Hole(Point at);
    void Add(ShapePart part);
    void Route(Point to, std::string_view line, std::size_t arcAt);
    Point ReadPoint(std::string_view text, std::size_t& position) const;
    Nm ToolWidth() const;

    Layer layer_;
    ExcellonFormat format_;
    bool header_ = false;
    bool incremental_ = false;
    std::map<int, Nm> tools_;
    int tool_ = 0;
    Point current_;
    // 0 drilling, 1 moving with the router up, 2 routing lines, 3 and 4 arcs cw and ccw.
    int mode_ = 0;
    bool plunged_ = false;
};

}  // namespace gerber
