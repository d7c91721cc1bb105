/*
 * Pins down, pixel by pixel, what Canvas draws on a Bitmap: rectangles, solid and dashed lines,
 * and text. Small cases are compared as text pictures, random polylines against a simple reference
 * painter, and text by measured properties such as ink bounds, since its exact shapes depend on
 * the font in use. A canvas draws straight into the bitmap it was built on, so the tests set pen,
 * brush or font first, draw, and then read the bitmap. Many tests repeat over several pixel
 * formats, where Mono1 differs by turning the colours used here black. Extreme coordinates and
 * sizes are covered too, because clipping has to stay exact there.
 */
#include "raster/Canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "raster/Bitmap.h"
#include "raster/FontMatcher.h"

namespace raster {
namespace {

const PixelFormat kFormats[] = {PixelFormat::Mono1, PixelFormat::Indexed8, PixelFormat::Rgb32};
constexpr Color kGrey = 0x808080;

// The bitmap as text, one line per row: '#' black, '.' white, 'o' any other colour.
std::string Art(const Bitmap& bmp) {
    std::string art;
    for (int y = 0; y < bmp.Height(); ++y) {
        for (int x = 0; x < bmp.Width(); ++x) {
            const Color c = bmp.Pixel(x, y);
            art += c == kBlack ? '#' : c == kWhite ? '.' : 'o';
        }
        art += '\n';
    }
    return art;
}

// Ends each row with a newline just as Art does, so an expected picture can be compared with a
// drawn one as a plain string.
std::string Lines(std::initializer_list<const char*> rows) {
    std::string art;
    for (const char* row : rows) {
        art += row;
        art += '\n';
    }
    return art;
}

// The start values are reversed extremes, so the first ink pixel replaces all four through min and
// max. Right and bottom are inclusive, unlike the exclusive edges of Rect.
struct Box {
    int left = INT_MAX;
    int top = INT_MAX;
    int right = INT_MIN;  // inclusive
    int bottom = INT_MIN;
    // Testing one axis is enough, because InkBox updates all four edges together.
    bool Empty() const { return left > right; }
};

Box InkBox(const Bitmap& bmp) {
    Box box;
    for (int y = 0; y < bmp.Height(); ++y) {
        for (int x = 0; x < bmp.Width(); ++x) {
            if (bmp.Pixel(x, y) != kWhite) {
                box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x),
                       std::max(box.bottom, y)};
            }
        }
    }
    return box;
}

struct RectCase {
    const char* what;
    int width, height;
    int x1, y1, x2, y2;
    int pen;
    std::string art;
};

TEST(CanvasRectangle, OutlineFollowsThePenRule) {
    // The outline runs through x1..x2-1 and y1..y2-1, and a pen of width w covers w pixels
    // starting w / 2 before each outline pixel. For x1 = 1, x2 = 8 the side lines lie at 1 and 7:
    // pen 2 covers 0..1 and 6..7, pen 3 covers 0..2 and 6..8. In the board frame the lines lie at
    // 0 and 7, so pen 3 loses one of its three pixels to clipping on each side.
    const RectCase cases[] = {
        {"pen 1 covers x1..x2-1, y1..y2-1", 10, 8, 1, 1, 8, 7, 1,
         Lines({"..........", ".#######..", ".#.....#..", ".#.....#..", ".#.....#..", ".#.....#..",
                ".#######..", ".........."})},
        {"pen 2 reaches one pixel out, one in", 10, 8, 1, 1, 8, 7, 2,
         Lines({"########..", "########..", "##....##..", "##....##..", "##....##..", "########..",
                "########..", ".........."})},
        {"pen 3 is centred on the outline", 10, 8, 1, 1, 8, 7, 3,
         Lines({"#########.", "#########.", "#########.", "###...###.", "###...###.", "#########.",
                "#########.", "#########."})},
        {"corners in any order", 10, 8, 8, 7, 1, 1, 1,
         Lines({"..........", ".#######..", ".#.....#..", ".#.....#..", ".#.....#..", ".#.....#..",
                ".#######..", ".........."})},
        {"board frame: pen 3 shows 2 pixels at every edge", 8, 6, 0, 0, 8, 6, 3,
         Lines({"########", "########", "##....##", "##....##", "########", "########"})},
        {"clipped at the top-left corner", 8, 4, -5, -5, 4, 3, 1,
         Lines({"...#....", "...#....", "####....", "........"})},
        {"pen width 0 draws as 1", 4, 3, 0, 0, 3, 3, 0, Lines({"###.", "#.#.", "###."})},
        {"empty rectangle draws nothing", 4, 2, 1, 0, 1, 2, 3, Lines({"....", "...."})},
    };
    for (const RectCase& c : cases) {
        for (PixelFormat format : kFormats) {
            Bitmap bmp(c.width, c.height, format);
            Canvas canvas(bmp);
            canvas.pen.width = c.pen;
            canvas.Rectangle(c.x1, c.y1, c.x2, c.y2);
            EXPECT_EQ(Art(bmp), c.art) << c.what << ", format " << static_cast<int>(format);
        }
    }
}

TEST(CanvasRectangle, FillsWithBrushAndMonoTurnsColoursBlack) {
    for (PixelFormat format : kFormats) {
        Bitmap bmp(5, 4, format);
        Canvas canvas(bmp);
        canvas.brush.color = kGrey;
        canvas.pen.color = kRed;
        canvas.Rectangle(0, 0, 5, 4);
        const bool mono = format == PixelFormat::Mono1;
        // Red outline and grey inside are colours, except on Mono1, where both draw black.
        EXPECT_EQ(Art(bmp), mono ? Lines({"#####", "#####", "#####", "#####"})
                                 : Lines({"ooooo", "ooooo", "ooooo", "ooooo"}));
        // Art shows red and grey alike as 'o', so the exact colours are read here. Indexed8 gives
        // red back as a grey level, while kGrey comes through unchanged in both formats.
        if (!mono) {
            EXPECT_EQ(bmp.Pixel(0, 0), format == PixelFormat::Rgb32 ? kRed : 0x4C4C4C);
            EXPECT_EQ(bmp.Pixel(2, 2), kGrey);
        }
    }
}

TEST(CanvasRectangle, BlackFrameOnBlackBrushIsAllBlack) {
    Bitmap bmp(16, 10, PixelFormat::Mono1);
    Canvas canvas(bmp);
    canvas.pen.width = 3;
    canvas.brush.color = kBlack;
    canvas.Rectangle(0, 0, 16, 10);
    std::string black;
    for (int i = 0; i < 10; ++i) {
        black += std::string(16, '#') + '\n';
    }
    // An all-black result shows that fill and frame meet without a white seam, although the pen is
    // wider than one pixel.
    EXPECT_EQ(Art(bmp), black);
}

struct LineCase {
    const char* what;
    int x0, y0, x1, y1;
    int pen;
    std::string art;
};

TEST(CanvasLine, PathAndPenWidths) {
    // The end pixel is left out, so a polyline does not draw its joints twice. For the shallow
    // slope from 0,0 to 8,2 the row is (4 * i + 8) / 16 in whole numbers: 0 for i = 0..1, 1 for i
    // = 2..5 and 2 for i = 6..7. In the clipped case the path covers x = -3..3, which pen 3 widens
    // to -4..4, leaving columns 0..4 visible.
    const LineCase cases[] = {
        {"horizontal, end excluded", 1, 2, 6, 2, 1,
         Lines({"........", "........", ".#####..", "........", "........"})},
        {"leftwards, end excluded", 6, 2, 1, 2, 1,
         Lines({"........", "........", "..#####.", "........", "........"})},
        {"vertical, end excluded", 3, 0, 3, 4, 1,
         Lines({"...#....", "...#....", "...#....", "...#....", "........"})},
        {"width 2 reaches one up and left", 2, 2, 6, 2, 2,
         Lines({"........", ".#####..", ".#####..", "........", "........"})},
        {"width 3 is centred", 2, 2, 6, 2, 3,
         Lines({"........", ".######.", ".######.", ".######.", "........"})},
        {"vertical width 3", 3, 1, 3, 3, 3,
         Lines({"..###...", "..###...", "..###...", "..###...", "........"})},
        {"diagonal", 0, 0, 4, 4, 1,
         Lines({"#.......", ".#......", "..#.....", "...#....", "........"})},
        {"shallow slope rounds halves away from the start", 0, 0, 8, 2, 1,
         Lines({"##......", "..####..", "......##", "........", "........"})},
        {"clipped at the left edge", -3, 0, 4, 0, 3,
         Lines({"#####...", "#####...", "........", "........", "........"})},
        {"zero length draws nothing", 3, 3, 3, 3, 5,
         Lines({"........", "........", "........", "........", "........"})},
    };
    for (const LineCase& c : cases) {
        for (PixelFormat format : kFormats) {
            Bitmap bmp(8, 5, format);
            Canvas canvas(bmp);
            canvas.pen.width = c.pen;
            canvas.MoveTo(c.x0, c.y0);
            canvas.LineTo(c.x1, c.y1);
            EXPECT_EQ(Art(bmp), c.art) << c.what << ", format " << static_cast<int>(format);
        }
    }
}

// Red on a grey brush, so dashes ('R'), gaps ('g') and untouched pixels ('.') tell apart.
std::string DashRow(const Bitmap& bmp, int y) {
    std::string row;
    for (int x = 0; x < bmp.Width(); ++x) {
        const Color c = bmp.Pixel(x, y);
        row += c == kRed ? 'R' : c == kGrey ? 'g' : c == kWhite ? '.' : '?';
    }
    return row;
}

TEST(CanvasLine, DashesRunOnThroughLineToAndRestartAtMoveTo) {
    Bitmap bmp(22, 3, PixelFormat::Rgb32);
    Canvas canvas(bmp);
    // A dash pen of width 1 draws 6 pixels and leaves 2, and the gaps are painted in the brush
    // colour instead of being left untouched.
    canvas.pen = {kRed, 1, PenStyle::Dash};
    canvas.brush.color = kGrey;
    canvas.MoveTo(0, 0);
    canvas.LineTo(20, 0);
    canvas.MoveTo(0, 1);
    canvas.LineTo(4, 1);
    // The pattern goes on from the 4 pixels already drawn, so only 2 more red ones come before the
    // gap. Had it restarted here, the row would begin with 10 red pixels.
    canvas.LineTo(20, 1);
    canvas.MoveTo(20, 2);
    // Drawn leftwards, the pattern counts from x = 20: red 20..15, grey 14..13 and so on, with x =
    // 0 excluded as the end.
    canvas.LineTo(0, 2);
    EXPECT_EQ(DashRow(bmp, 0), "RRRRRRggRRRRRRggRRRR..");
    EXPECT_EQ(DashRow(bmp, 1), "RRRRRRggRRRRRRggRRRR..");
    EXPECT_EQ(DashRow(bmp, 2), ".RRRRggRRRRRRggRRRRRR.");
}

TEST(CanvasLine, WideDashesScaleWithThePen) {
    Bitmap bmp(40, 4, PixelFormat::Rgb32);
    Canvas canvas(bmp);
    canvas.pen = {kRed, 2, PenStyle::Dash};
    canvas.brush.color = kGrey;
    canvas.MoveTo(1, 1);
    canvas.LineTo(35, 1);
    // 12 on, 4 off; each pixel's 2 x 2 square reaches one pixel up and left.
    const std::string row = "RRRRRRRRRRRRRgggRRRRRRRRRRRRRgggRRR.....";
    // The first dash has path pixels 1..12 and so covers 0..12, which is 13 red. The gap at 13..16
    // covers 12..16, but the dashes on both sides win the overlap and only 13..15 stay grey.
    EXPECT_EQ(DashRow(bmp, 0), row);
    EXPECT_EQ(DashRow(bmp, 1), row);
    EXPECT_EQ(DashRow(bmp, 2), std::string(40, '.'));
}

// The plain way to draw a line: walk the thin path pixel by pixel and put the pen's square on
// each, the gaps of a dashed pen first. The canvas works row by row instead; both must agree.
struct PathPixel {
    int x;
    int y;
    bool on;
};

// Lists the path pixels without the end point, using plain int arithmetic that suits only small
// coordinates such as those picked below. The phase is the number of path pixels since the last
// MoveTo. A zero-length line gives n = 0, so the loop is skipped and its division by 2 * n never
// runs.
std::vector<PathPixel> ReferencePath(int x0, int y0, int x1, int y1, const Pen& pen, int phase) {
    const int dx = x1 - x0;
    const int dy = y1 - y0;
    const int n = std::max(std::abs(dx), std::abs(dy));
    const int w = std::max(pen.width, 1);
    std::vector<PathPixel> path;
    for (int i = 0; i < n; ++i) {
        // The minor axis is rounded to the nearest pixel, halves away from the start.
        const bool xMajor = std::abs(dx) >= std::abs(dy);
        const int minor = (2 * i * (xMajor ? std::abs(dy) : std::abs(dx)) + n) / (2 * n);
        const int x = x0 + (dx < 0 ? -1 : 1) * (xMajor ? i : minor);
        const int y = y0 + (dy < 0 ? -1 : 1) * (xMajor ? minor : i);
        // One period is 8 pen widths, the first 6 of them on. With w = 2 the steps 0..11 are dash
        // and 12..15 are gap.
        const bool on = pen.style == PenStyle::Solid || (phase + i) % (8 * w) < 6 * w;
        path.push_back({x, y, on});
    }
    return path;
}

void ReferenceStamp(Bitmap& bmp, const std::vector<PathPixel>& path, const Pen& pen, Color gap) {
    const int w = std::max(pen.width, 1);
    // Two passes over the whole segment make dashes win wherever the pen's squares overlap. A
    // single pass would let a gap paint over the end of the dash before it. A solid pen has no gap
    // pixels, so its first pass paints nothing.
    for (bool dashes : {false, true}) {
        for (const PathPixel& p : path) {
            if (p.on != dashes) {
                continue;
            }
            for (int y = p.y - w / 2; y < p.y - w / 2 + w; ++y) {
                for (int x = p.x - w / 2; x < p.x - w / 2 + w; ++x) {
                    if (x >= 0 && y >= 0 && x < bmp.Width() && y < bmp.Height()) {
                        bmp.SetPixel(x, y, dashes ? pen.color : gap);
                    }
                }
            }
        }
    }
}

TEST(CanvasLine, MatchesPixelByPixelStampingOnRandomPolylines) {
    // The seed is fixed, so a round reported as failing comes up again when the same build is run.
    std::mt19937 random(20261215);
    auto pick = [&random](int lo, int hi) {
        return std::uniform_int_distribution<int>(lo, hi)(random);
    };
    for (int round = 0; round < 400; ++round) {
        const Pen pen{kRed, pick(0, 6), pick(0, 1) ? PenStyle::Dash : PenStyle::Solid};
        Bitmap actual(pick(1, 40), pick(1, 30), PixelFormat::Rgb32);
        Bitmap expected(actual.Width(), actual.Height(), PixelFormat::Rgb32);
        Canvas canvas(actual);
        canvas.pen = pen;
        canvas.brush.color = kGrey;
        // Points may lie up to 15 pixels before the origin and well past the largest bitmap of 40
        // x 30, so many segments are clipped or miss the target.
        int x = pick(-15, 55);
        int y = pick(-15, 45);
        int phase = 0;
        canvas.MoveTo(x, y);
        for (int segment = pick(1, 3); segment > 0; --segment) {
            const int nx = pick(-15, 55);
            const int ny = pick(-15, 45);
            canvas.LineTo(nx, ny);
            // Stamping happens segment by segment, as LineTo draws, since the gaps of a later
            // segment may cover dashes of an earlier one.
            ReferenceStamp(expected, ReferencePath(x, y, nx, ny, pen, phase), pen, kGrey);
            // The phase grows by the steps along the longer axis, not by the geometric length: a
            // move of 30 by 40 adds 40, not 50.
            phase += std::max(std::abs(nx - x), std::abs(ny - y));
            x = nx;
            y = ny;
        }
        ASSERT_EQ(Art(actual), Art(expected)) << "round " << round;
        // Art cannot tell red from grey. It gives a readable picture on failure, and this
        // comparison then checks the exact colours.
        ASSERT_EQ(actual, expected) << "round " << round;
    }
}

TEST(CanvasLine, HugeCoordinatesAreClippedExactly) {
    Bitmap bmp(8, 8, PixelFormat::Mono1);
    Canvas canvas(bmp);
    canvas.MoveTo(INT_MIN, INT_MIN);
    // The span is 2^32 - 1 on both axes, more than an int can hold, so differences taken in int
    // would overflow.
    canvas.LineTo(INT_MAX, INT_MAX);  // exactly the main diagonal
    canvas.MoveTo(INT_MAX, 6);
    canvas.LineTo(INT_MIN, 6);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            EXPECT_EQ(bmp.Pixel(x, y), (x == y || y == 6) ? kBlack : kWhite) << x << "," << y;
        }
    }
}

// Matches the layout of Art even for empty sizes: 0 x 5 gives five bare newlines and 0 x 0 an
// empty string.
std::string Filled(const Bitmap& bmp, char c) {
    std::string art;
    for (int y = 0; y < bmp.Height(); ++y) {
        art += std::string(static_cast<std::size_t>(bmp.Width()), c) + '\n';
    }
    return art;
}

TEST(Canvas, ExtremeCoordinatesAndPensStayExact) {
    for (PixelFormat format : kFormats) {
        for (auto [w, h] : {std::pair{0, 0}, std::pair{0, 5}, std::pair{7, 3}}) {
            Bitmap bmp(w, h, format);
            Canvas canvas(bmp);
            canvas.pen = {kBlack, INT_MAX, PenStyle::Dash};
            // Its outline lies some 2^30 pixels away: only the fill shows.
            canvas.brush.color = kGrey;
            canvas.Rectangle(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
            EXPECT_EQ(Art(bmp), Filled(bmp, format == PixelFormat::Mono1 ? '#' : 'o'));
            canvas.brush.color = kWhite;
            canvas.Rectangle(INT_MAX, INT_MAX, INT_MAX - 1, INT_MAX - 1);
            // Paints the whole target white again, so that the long line below has to turn every
            // pixel black by itself.
            canvas.FillRect({INT_MIN, INT_MIN, INT_MAX, INT_MAX});
            EXPECT_EQ(Art(bmp), Filled(bmp, '.'));
            // The first dash of this pen is 6 * INT_MAX pixels long and covers the target.
            canvas.MoveTo(INT_MIN, INT_MAX);
            // The line is 2^32 - 1 steps long, less than one dash of 6 * INT_MAX, so no gap can
            // appear. The dash arithmetic needs more than 32 bits.
            canvas.LineTo(INT_MAX, INT_MIN + 1);
            EXPECT_EQ(Art(bmp), Filled(bmp, '#'));
            // Glyphs past the end of int must not wrap round onto the target.
            canvas.TextRect({INT_MIN, INT_MIN, INT_MAX, INT_MAX}, INT_MAX - 5, -2, "WWWW");
            EXPECT_EQ(Art(bmp), Filled(bmp, '.'));
        }
    }
}

Font TestFont(int height, bool bold = false) {
    // The height is the text cell in pixels. Tests that want size and pixelsPerInch to decide use
    // a default Font or set the height back to 0.
    Font font;
    font.name = "Verdana";
    font.height = height;
    font.bold = bold;
    return font;
}

TEST(CanvasText, UnknownFamiliesFallBackToTheSansSerifFont) {
    FontMatcher& matcher = FontMatcher::Shared();
    const FontFace sans = matcher.Match("sans-serif", false);
    // The test needs a matcher that has no face of its own for any of these names, Verdana
    // included. "MS Sans Serif" is the tricky one, as matching by its words could end at a serif
    // family.
    for (const char* name : {"Verdana", "MS Sans Serif", "No Such Family 42"}) {
        const FontFace face = matcher.Match(name, false);
        EXPECT_EQ(face.family, sans.family) << name;
        EXPECT_EQ(face.family.find("Serif"), std::string::npos) << name;
        const FontFace bold = matcher.Match(name, true);
        EXPECT_NE(bold.path, face.path) << name << " bold must be the bold face";
        // Bold has to come from a separate font file, not from thickening the regular face.
        EXPECT_FALSE(bold.embolden);
    }
}

TEST(CanvasText, BoldTextIsWiderAndDarker) {
    Bitmap regular(200, 30, PixelFormat::Mono1);
    Bitmap bold(200, 30, PixelFormat::Mono1);
    int ink[2] = {0, 0};
    int widths[2] = {0, 0};
    Bitmap* targets[2] = {&regular, &bold};
    for (int i = 0; i < 2; ++i) {
        Canvas canvas(*targets[i]);
        canvas.font = TestFont(20, i == 1);
        widths[i] = canvas.TextWidth("Platine 1");
        canvas.TextRect({0, 0, 200, 30}, 0, 0, "Platine 1");
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < 200; ++x) {
                ink[i] += targets[i]->Pixel(x, y) == kBlack;
            }
        }
    }
    EXPECT_GT(widths[1], widths[0]);
    // Bold must have over a quarter more black pixels, so a bold face that merely spaces its
    // letters wider would not pass.
    EXPECT_GT(ink[1], ink[0] * 5 / 4);
}

TEST(CanvasText, CellHeightComesAsNearAsThePixelGridAllows) {
    Bitmap bmp(1, 1);
    Canvas canvas(bmp);
    for (int height : {6, 9, 11, 14, 20, 33, 59, 70, 117, 233, 472}) {
        canvas.font = TestFont(height);
        // Glyph sizes come in steps of the pixel grid, so one pixel either way is allowed.
        EXPECT_NEAR(canvas.TextHeight("x"), height, 1) << height;
        // The cell height belongs to the font, not to the string, so even empty text has it.
        EXPECT_EQ(canvas.TextHeight(""), canvas.TextHeight("Wg")) << height;
    }
    canvas.font = TestFont(117);  // the title of the 300-dpi preview page
    EXPECT_EQ(canvas.TextHeight("Titel"), 117);
}

TEST(CanvasText, PointSizesFollowTheResolution) {
    Bitmap bmp(1, 1);
    Canvas canvas(bmp);
    canvas.font = Font{};  // "MS Sans Serif", 8 points at 96 pixels per inch
    const int screen = canvas.TextHeight("x");
    EXPECT_GE(screen, 11);
    EXPECT_LE(screen, 16);
    canvas.font.pixelsPerInch = 300;
    // The resolution rises by 300 / 96 = 3.125. Asking for more than 2.5 leaves room for rounding
    // at these small sizes.
    EXPECT_GT(canvas.TextHeight("x"), screen * 5 / 2);
    // The em is size x resolution: 24 points at 96 equal 8 points at 288.
    canvas.font.pixelsPerInch = 288;
    // Both settings give 24 * 96 = 8 * 288 = 2304, and at 72 points per inch that is an em of 32
    // pixels. Equal ems must give equal height and width.
    const int height = canvas.TextHeight("x");
    const int width = canvas.TextWidth("Platine 2");
    canvas.font.size = 24;
    canvas.font.pixelsPerInch = 96;
    EXPECT_EQ(canvas.TextHeight("x"), height);
    EXPECT_EQ(canvas.TextWidth("Platine 2"), width);
}

TEST(CanvasText, WidthIsTheSumOfAdvances) {
    Bitmap bmp(1, 1);
    Canvas canvas(bmp);
    canvas.font = TestFont(14);
    EXPECT_EQ(canvas.TextWidth(""), 0);
    const int i1 = canvas.TextWidth("i");
    EXPECT_GT(i1, 0);
    // Exact equality needs whole-pixel advances: fractions rounded only at the end of the string
    // could make three letters differ from 3 * i1.
    EXPECT_EQ(canvas.TextWidth("iii"), 3 * i1);
    EXPECT_EQ(canvas.TextWidth("AVi"), canvas.TextWidth("AV") + i1);
    EXPECT_GT(canvas.TextWidth("W"), i1);
    // The two bytes are one UTF-8 letter. The escape \x84 ends before 'r' because that is no hex
    // digit; a letter from a to f there would be read as part of it.
    EXPECT_GT(canvas.TextWidth("\xC3\x84rger"), canvas.TextWidth("rger"));  // "Ärger"
}

TEST(CanvasText, InkSitsInTheCellAtXAndY) {
    Bitmap at(80, 50, PixelFormat::Mono1);
    Bitmap moved(80, 50, PixelFormat::Mono1);
    Canvas a(at);
    Canvas b(moved);
    a.font = b.font = TestFont(20);
    const int width = a.TextWidth("HEH");
    const int cell = a.TextHeight("HEH");
    a.TextRect({0, 0, 80, 50}, 5, 4, "HEH");
    // The same text 7 pixels further right and 15 further down, the offsets used in the comparison
    // below.
    b.TextRect({0, 0, 80, 50}, 12, 19, "HEH");

    const Box box = InkBox(at);
    ASSERT_FALSE(box.Empty());
    EXPECT_GE(box.left, 5);
    EXPECT_LT(box.right, 5 + width);
    EXPECT_GE(box.top, 4);
    EXPECT_LT(box.bottom, 4 + cell);
    // Capitals stand on the baseline, above the descent, and fill most of the ascent.
    EXPECT_LT(box.bottom, 4 + cell - 2);
    EXPECT_GT(box.bottom - box.top, cell / 2);
    // The bounds keep x + 7 and y + 15 inside the 80 x 50 target. Equal pixels show that glyph
    // shapes do not depend on position.
    for (int y = 0; y + 15 < 50; ++y) {
        for (int x = 0; x + 7 < 80; ++x) {
            ASSERT_EQ(at.Pixel(x, y), moved.Pixel(x + 7, y + 15)) << x << "," << y;
        }
    }
}

TEST(CanvasText, ClipIsFilledAndBoundsTheText) {
    Bitmap whole(60, 30, PixelFormat::Rgb32);
    Bitmap clipped(60, 30, PixelFormat::Rgb32);
    const Rect clip{10, 6, 34, 18};
    for (Bitmap* bmp : {&whole, &clipped}) {
        Canvas canvas(*bmp);
        canvas.font = TestFont(24);
        canvas.font.color = kRed;
        canvas.brush.color = kGrey;
        // Both calls start the text at 2,1, which lies outside the small clip. The clip must only
        // cut the text, not move it.
        canvas.TextRect(bmp == &whole ? Rect{0, 0, 60, 30} : clip, 2, 1, "WAW");
    }
    int inkInClip = 0;
    int backgroundInClip = 0;
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 60; ++x) {
            const bool inside =
                x >= clip.left && x < clip.right && y >= clip.top && y < clip.bottom;
            if (!inside) {
                ASSERT_EQ(clipped.Pixel(x, y), kWhite) << x << "," << y;
                continue;
            }
            ASSERT_EQ(clipped.Pixel(x, y), whole.Pixel(x, y)) << x << "," << y;
            inkInClip += clipped.Pixel(x, y) == kRed;
            backgroundInClip += clipped.Pixel(x, y) == kGrey;
        }
    }
    // Both colours must occur inside the clip, or the comparison above could pass on plain
    // background.
    EXPECT_GT(inkInClip, 10);
    EXPECT_GT(backgroundInClip, 10);
}

TEST(CanvasText, GlyphsAreCrispAndEqualOnEveryFormat) {
    Bitmap reference(90, 30, PixelFormat::Mono1);
    {
        Canvas canvas(reference);
        canvas.font = TestFont(22);
        canvas.TextRect({0, 0, 90, 30}, 1, 1, "Rgß@%&");
    }
    ASSERT_FALSE(InkBox(reference).Empty());
    for (PixelFormat format : {PixelFormat::Indexed8, PixelFormat::Rgb32}) {
        Bitmap bmp(90, 30, format);
        Canvas canvas(bmp);
        canvas.font = TestFont(22);
        canvas.TextRect({0, 0, 90, 30}, 1, 1, "Rgß@%&");
        // No grey edge pixels: exactly the 1-bit glyphs.
        EXPECT_EQ(Art(bmp), Art(reference));
    }
    Bitmap red(90, 30, PixelFormat::Mono1);
    Canvas canvas(red);
    canvas.font = TestFont(22);
    canvas.font.color = kRed;
    canvas.TextRect({0, 0, 90, 30}, 1, 1, "Rgß@%&");
    // Red text on Mono1 must turn fully black, with neither dropped nor dithered pixels.
    EXPECT_EQ(red, reference);
}

TEST(CanvasText, AbsurdFontSizesStayDrawable) {
    Bitmap bmp(40, 20, PixelFormat::Mono1);
    Canvas canvas(bmp);
    canvas.font.pixelsPerInch = 0;  // no resolution at all
    EXPECT_GE(canvas.TextHeight("x"), 1);
    canvas.TextRect({0, 0, 40, 20}, 0, 0, "abc");
    canvas.font = TestFont(INT_MAX);
    // The height is capped somewhere between 1000 and 10000 pixels instead of following INT_MAX.
    const int huge = canvas.TextHeight("x");
    EXPECT_GT(huge, 1000);
    EXPECT_LT(huge, 10000);
    canvas.font.height = 0;
    canvas.font.size = INT_MAX;
    canvas.font.pixelsPerInch = INT_MAX;
    // The product of size and resolution far exceeds an int, yet it must end at the same cap as
    // the direct height.
    EXPECT_EQ(canvas.TextHeight("x"), huge);
    // The text is broken UTF-8: \xFF never occurs in it, \xC3 lacks its second byte and \xE2\x82
    // its third. Nothing is compared afterwards; the call only has to return normally.
    canvas.TextRect({0, 0, 40, 20}, -100, -100, "\xFF\xC3 broken \xE2\x82");
}

}  // namespace
}  // namespace raster
