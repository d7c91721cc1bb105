/*
 * Turns the text of a drill program into a layer, one trimmed line after another. Step sends a
 * line to the comment, header or body rules; these change the shared format, tool table, mode and
 * position, and coordinate lines add objects made from that state. The order of lines therefore
 * counts: a diameter or a coordinate is converted with the units in force when its line is read. A
 * line that breaks a rule throws SyntaxError without its place, which ReadExcellon adds. Finish
 * moves the layer out, so it comes last.
 */
#include "gerber/ExcellonReader.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/Error.h"
#include "gerber/Numbers.h"
#include "gerber/ObjectSink.h"
#include "gerber/SyntaxError.h"

namespace gerber {

namespace {

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// Leaves position where NumberEnd stops, so the caller can go on with the next letter of the same
// line.
std::string_view NumberAt(std::string_view text, std::size_t& position) {
    const std::size_t start = position;
    position = NumberEnd(text, position);
    return text.substr(start, position - start);
}

// Header words of the common programs that change nothing about the holes.
bool HarmlessHeaderWord(std::string_view line) {
    for (const std::string_view word :
         {"VER", "FMAT", "ICI", "ATC", "TCST", "DETECT", "AFS", "OSTOP", "RSB", "BLKD", "SBK", "SG",
          "NCSL", "G90", "G05", "M47"}) {
        // Only the beginning is compared, so a word passes with whatever values follow it:
        // "FMAT,2" is accepted through "FMAT".
        if (StartsWith(line, word)) {
            return true;
        }
    }
    return false;
}

}  // namespace

Nm ExcellonFormat::ToNm(std::string_view text) const {
    // Kept leading zeros fix the digits from the left, kept trailing zeros from the right.
    return FixedFormatToNm(text, Integer, Decimal, LeadingZerosKept, NmPerUnit);
}

Layer ReadExcellon(std::string_view text, const std::string& fileName) {
    const std::vector<ExcellonToken> lines = TokenizeExcellon(text);
    ExcellonReader reader(lines.size());
    // The place is added here, once, for whatever a line refuses.
    for (const ExcellonToken& line : lines) {
        try {
            // A false result ends the reading, so lines after M30 or M00 are not looked at, not
            // even for errors.
            if (!reader.Step(line.Text)) {
                break;
            }
        } catch (const SyntaxError& error) {
            throw base::Error(PlacedMessage(fileName, line.Line, error.what()));
        }
    }
    return reader.Finish();
}

// Needs a line of at least one character, which the tokenizer ensures by leaving empty ones out.
// Comments are taken before the header test because they may state the number format in either
// section.
bool ExcellonReader::Step(std::string_view line) {
    if (line[0] == ';') {
        Comment(line);
        return true;
    }
    if (line == "M48") {
        header_ = true;
        return true;
    }
    if (header_) {
        return Header(line);
    }
    return Body(line);
}

void ExcellonReader::Comment(std::string_view line) {
    // ";FILE_FORMAT=2:5" (Altium, Protel) and ";FORMAT={3:3/ ...}"-like notes state the digits.
    for (const std::string_view key : {"FILE_FORMAT=", "FORMAT={"}) {
        const std::size_t at = line.find(key);
        if (at == std::string_view::npos) {
            continue;
        }
        const std::size_t digits = at + key.size();
        if (digits + 2 < line.size() + 0 && line[digits + 1] == ':' && std::isdigit(line[digits]) &&
            std::isdigit(line[digits + 2])) {
            format_.Integer = line[digits] - '0';
            format_.Decimal = line[digits + 2] - '0';
            // Keeps a later INCH or METRIC from putting its default digits over these:
            // ";FILE_FORMAT=2:5" gives Integer 2 and Decimal 5, and "METRIC,TZ" after it changes
            // only the unit and the zero rule.
            format_.DigitsStated = true;
        }
    }
    const std::size_t function = line.find("TF.FileFunction,");
    if (function != std::string_view::npos) {
        // 16 is the length of "TF.FileFunction,"; the value is the rest of the line.
        layer_.FileFunction = std::string(line.substr(function + 16));
    }
}

bool ExcellonReader::Header(std::string_view line) {
    if (line == "%" || line == "M95") {
        header_ = false;
    } else if (StartsWith(line, "INCH") || StartsWith(line, "METRIC")) {
        Units(line, StartsWith(line, "METRIC"));
    } else if (line[0] == 'T') {
        Tool(line);
    } else if (line == "M71" || line == "M72") {
        // The bare unit name has no comma fields, so the unit and, unless already stated, the
        // default digits are set while the zero rule stays as it was.
        Units(line == "M71" ? "METRIC" : "INCH", line == "M71");
    } else if (!HarmlessHeaderWord(line)) {
        throw SyntaxError("Befehl " + std::string(line) + " wird nicht unterstützt");
    }
    return true;
}

// Sets the unit first, then reads the comma fields from left to right. "METRIC,LZ,000.000" sets
// LeadingZerosKept from the first field; in the second the point is at index 3 of 7 characters,
// which gives Integer 3 and Decimal 7 - 3 - 1 = 3. Any other field is refused, an empty one
// included.
void ExcellonReader::Units(std::string_view line, bool metric) {
    format_.NmPerUnit = metric ? kNmPerMm : kNmPerInch;
    if (!format_.DigitsStated) {
        format_.Integer = metric ? 3 : 2;
        format_.Decimal = metric ? 3 : 4;
    }
    std::size_t start = line.find(',');
    while (start != std::string_view::npos) {
        const std::size_t end = line.find(',', start + 1);
        // For the last field end is npos; the length is then far too large and substr cuts it at
        // the end of the line.
        const std::string field(line.substr(start + 1, end - start - 1));
        if (field == "LZ" || field == "TZ") {
            format_.LeadingZerosKept = field == "LZ";
        } else if (field.find('.') != std::string::npos &&
                   field.find_first_not_of("0.") == std::string::npos) {
            // A pattern in the line itself outranks both the defaults and digits stated by an
            // earlier comment.
            format_.Integer = static_cast<int>(field.find('.'));
            format_.Decimal = static_cast<int>(field.size() - field.find('.') - 1);
            format_.DigitsStated = true;
        } else {
            throw SyntaxError("LZ, TZ oder ein Zahlenmuster wie 000.000 erwartet statt " + field);
        }
        start = end;
    }
}

// A bare number selects a tool, a number with words defines one. The two are told apart by whether
// anything follows the number.
void ExcellonReader::Tool(std::string_view line) {
    std::size_t position = 1;
    const int number = ParseCount(NumberAt(line, position), "Werkzeugnummer");
    if (position == line.size()) {
        // T0 passes without a definition and stands for no tool in hand; a hole, slot or routed
        // stroke after it fails in ToolWidth unless tool 0 was defined.
        if (number != 0 && tools_.find(number) == tools_.end()) {
            throw SyntaxError("Werkzeug T" + std::to_string(number) + " ist nicht definiert");
        }
        tool_ = number;
        return;
    }
    // T1C0.8F200S65: of the words only the diameter C matters here.
    while (position < line.size()) {
        const char letter = line[position++];
        const std::string_view value = NumberAt(line, position);
        if (letter == 'C') {
            const double size = ParseDecimal(value, "Werkzeugdurchmesser");
            if (size < 0) {
                throw SyntaxError("Werkzeugdurchmesser darf nicht negativ sein");
            }
            // Stored in nanometres, so a later change of units leaves the tool as it is: C0.8 in
            // millimetres stays 800000. A second definition of the same number replaces the first.
            tools_[number] = LengthToNm(size, format_.NmPerUnit);
        } else if (std::string_view("FSBHZ").find(letter) == std::string_view::npos) {
            throw SyntaxError("Werkzeugangabe wie T1C0.8 erwartet");
        }
    }
    // Looks in the table and not at this line alone, so a line with only feed or speed words is
    // accepted for a tool whose diameter is already known.
    if (tools_.find(number) == tools_.end()) {
        throw SyntaxError("Werkzeugdurchmesser (C) erwartet");
    }
    // A definition in the header only fills the table; one in the body also takes the tool in
    // hand.
    tool_ = header_ ? tool_ : number;
}

bool ExcellonReader::Body(std::string_view line) {
    if (line == "M30" || line == "M00") {
        return false;
    }
    if (line == "%" || line == "G05" || line == "G90" || line == "M95" || line == "G04") {
        // Each word of this group ends incremental reading, not G90 alone; only G05 also goes back
        // to drilling.
        mode_ = line == "G05" ? 0 : mode_;
        incremental_ = false;
        return true;
    }
    if (line == "G91") {
        incremental_ = true;
    } else if (line == "M71" || line == "M72") {
        // Unlike Units, this changes the scale alone and keeps the digit counts in force.
        format_.NmPerUnit = line == "M71" ? kNmPerMm : kNmPerInch;
    } else if (line == "M15") {
        plunged_ = true;
    } else if (line == "M16" || line == "M17") {
        plunged_ = false;
    } else if (line[0] == 'T') {
        Tool(line);
    } else if (line[0] == 'X' || line[0] == 'Y' || line[0] == 'G') {
        // The G words that stand alone were taken above; what arrives here with a G must be one of
        // the modes that Coordinates knows.
        Coordinates(line);
    } else if (StartsWith(line, "INCH") || StartsWith(line, "METRIC")) {
        Units(line, StartsWith(line, "METRIC"));
    } else {
        throw SyntaxError("Befehl " + std::string(line) + " wird nicht unterstützt");
    }
    return true;
}

// Starts from the current position, so an axis the line leaves out keeps its value: at (1, 2),
// "X5" means (5, 2), or (6, 2) in incremental mode. The position itself is not moved; that is up
// to the caller, after it has used the old one as a start.
Point ExcellonReader::ReadPoint(std::string_view text, std::size_t& position) const {
    Point point = current_;
    bool any = false;
    while (position < text.size() && (text[position] == 'X' || text[position] == 'Y')) {
        const char axis = text[position++];
        const Nm value = format_.ToNm(NumberAt(text, position));
        Nm& target = axis == 'X' ? point.X : point.Y;
        target = incremental_ ? target + value : value;
        any = true;
    }
    if (!any || std::llabs(point.X) > kMaxCoordinate || std::llabs(point.Y) > kMaxCoordinate) {
        throw SyntaxError(any ? "Koordinate außerhalb von ±1 m" : "Koordinate X oder Y erwartet");
    }
    return point;
}

// Reads an optional mode word, then the target, then what may follow it: G85 with a second point,
// or the arc words. The mode stays set for the lines after it, so a plain "X.. Y.." line repeats
// the last kind of motion.
void ExcellonReader::Coordinates(std::string_view line) {
    std::size_t position = 0;
    if (line[0] == 'G') {
        const std::string_view code = std::string_view(line).substr(0, 3);
        static const std::map<std::string_view, int> kModes{
            {"G00", 1}, {"G01", 2}, {"G02", 3}, {"G03", 4}};
        const auto mode = kModes.find(code);
        if (mode == kModes.end()) {
            throw SyntaxError("Befehl " + std::string(code) + " wird nicht unterstützt");
        }
        mode_ = mode->second;
        position = 3;
        if (position == line.size()) {
            return;
        }
    }
    const Point to = ReadPoint(line, position);
    if (StartsWith(std::string_view(line).substr(position), "G85")) {
        // A slot: a stroke of the tool from here to the second point.
        position += 3;
        const Point from = to;
        // Must happen before the second point is read, since ReadPoint fills a missing axis from
        // current_: in "X10Y5G85X20" the slot ends at (20, 5), with the Y of its own first point.
        current_ = from;
        const Point end = ReadPoint(line, position);
        Add(LinePart(from, end, ToolWidth()));
        current_ = end;
        return;
    }
    // Only arcs may have words after the target; Route reads those from position on.
    if (position != line.size() && mode_ < 3) {
        throw SyntaxError("Befehl " + std::string(line) + " wird nicht unterstützt");
    }
    if (mode_ == 0) {
        Hole(to);
    } else {
        Route(to, line, position);
    }
    // Moves even when nothing was drawn, because the next stroke starts where a G00 or a raised
    // router has gone.
    current_ = to;
}

Nm ExcellonReader::ToolWidth() const {
    const auto tool = tools_.find(tool_);
    if (tool == tools_.end()) {
        throw SyntaxError("Werkzeug (T1 oder höher) erwartet");
    }
    return tool->second;
}

// A tool of width zero makes no object, but having no defined tool is still an error.
void ExcellonReader::Hole(Point at) {
    const Nm width = ToolWidth();
    if (width > 0) {
        Add(DotPart(at, width));
    }
}

ExcellonReader::ExcellonReader(std::size_t lines) {
    // A line makes one object at most.
    layer_.Objects.reserve(std::min(lines, kMaxObjects));
}

// Each hole, slot or stroke becomes an object of its own with a single part. The limit is checked
// before adding, so the layer never holds more than kMaxObjects from here.
void ExcellonReader::Add(ShapePart part) {
    if (layer_.Objects.size() >= kMaxObjects) {
        throw SyntaxError("mehr als " + std::to_string(kMaxObjects) + " Bildelemente");
    }
    layer_.Objects.emplace_back().Parts.push_back(std::move(part));
}

// Draws from current_ to the target, so the caller may move current_ only afterwards. arcAt is the
// index of the first character after the target's coordinates.
void ExcellonReader::Route(Point to, std::string_view line, std::size_t arcAt) {
    if (mode_ == 1 || !plunged_) {
        return;  // G00 and an unplunged router only move
    }
    ShapePart part = LinePart(current_, to, ToolWidth());
    if (mode_ >= 3) {
        // The straight part's single segment is turned into an arc in place; its end point and the
        // tool's width are kept.
        PathSegment& arc = part.Paths[0].Segments[0];
        arc.Arc = true;
        arc.Counterclockwise = mode_ == 4;
        std::size_t position = arcAt;
        Point centre = current_;
        double radius = 0;
        while (position < line.size()) {
            const char letter = line[position++];
            const std::string_view value = NumberAt(line, position);
            if (letter == 'I')
                centre.X = current_.X + format_.ToNm(value);
            else if (letter == 'J')
                centre.Y = current_.Y + format_.ToNm(value);
            else if (letter == 'A')
                radius = static_cast<double>(format_.ToNm(value));
            else
                throw SyntaxError("I, J oder A erwartet in " + std::string(line));
        }
        if (radius > 0) {
            // The centre lies at the radius from both ends, on the side that makes the arc short.
            const double mx = (current_.X + to.X) / 2.0, my = (current_.Y + to.Y) / 2.0;
            const double dx = to.X - current_.X, dy = to.Y - current_.Y;
            const double half = std::hypot(dx, dy) / 2;
            // With ends (0, 0) and (8, 0) and radius 5, half is 4 and h is 3; counterclockwise,
            // side is 1/8 and the centre becomes (4, 3), clockwise (4, -3). A radius too small to
            // reach both ends gives h = 0, so the centre is the midpoint.
            const double h = half < radius ? std::sqrt(radius * radius - half * half) : 0;
            // The lower bound of 1 avoids a division by zero when both ends are the same point.
            const double side = (mode_ == 4 ? 1 : -1) / std::max(2 * half, 1.0);
            centre = {static_cast<Nm>(std::llround(mx - dy * h * side)),
                      static_cast<Nm>(std::llround(my + dx * h * side))};
        }
        arc.Centre = centre;
    }
    Add(std::move(part));
}

// The smallest width comes from the tool table, so a tool that is defined but never used counts
// too. Zero means none found yet, which is why tools of width zero are passed over. The layer is
// moved out and the reader is not to be used afterwards.
Layer ExcellonReader::Finish() {
    layer_.Drill = true;
    for (const auto& [number, width] : tools_) {
        if (width > 0 && (layer_.SmallestWidth == 0 || width < layer_.SmallestWidth)) {
            layer_.SmallestWidth = width;
        }
    }
    return std::move(layer_);
}

}  // namespace gerber
