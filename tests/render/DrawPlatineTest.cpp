#include "render/DrawPlatine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <utility>

#include "ReferenceRenderer.h"
#include "render/ProcessorSupport.h"
#include "support/ImageAssertions.h"
#include "support/Pieces.h"

using namespace model;
using namespace render;

namespace {

using raster::Bitmap;
using raster::PixelFormat;
using testsupport::MonoArt;
using testsupport::Piece;
using testsupport::SameImage;
using testsupport::SolidArt;

constexpr float kHuge = std::numeric_limits<float>::max();
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

Bitmap Draw(const TPlatine& board, bool fast = false, bool black = false, int width = 1600,
            int height = 1000, PixelFormat format = PixelFormat::Mono1) {
    Bitmap target(width, height, format);
    NullProgress progress;
    DrawPlatine(target, board, fast, black, progress);
    return target;
}

// The black pixels inside the 2-pixel frame: their bounding box (right and bottom exclusive)
// and how many there are.
struct BlackPixels {
    int left = 0, top = 0, right = 0, bottom = 0;
    long count = 0;
    bool operator==(const BlackPixels&) const = default;
};

BlackPixels BlackInside(const Bitmap& bitmap) {
    BlackPixels found{bitmap.Width(), bitmap.Height(), 0, 0, 0};
    for (int y = 2; y < bitmap.Height() - 2; ++y) {
        for (int x = 2; x < bitmap.Width() - 2; ++x) {
            if (bitmap.Pixel(x, y) == raster::kBlack) {
                found.left = std::min(found.left, x);
                found.top = std::min(found.top, y);
                found.right = std::max(found.right, x + 1);
                found.bottom = std::max(found.bottom, y + 1);
                ++found.count;
            }
        }
    }
    return found;
}

std::ostream& operator<<(std::ostream& out, const BlackPixels& b) {
    return out << "[" << b.left << "," << b.top << " .. " << b.right << "," << b.bottom
               << ") count " << b.count;
}

// --- full mode against the plain reference ---------------------------------------------------

std::shared_ptr<const Bitmap> RandomArt(std::mt19937& random) {
    // Mostly small, sometimes wider than one or two 64-pixel words.
    std::uniform_int_distribution<int> size(1, 24);
    std::uniform_int_distribution<int> wide(60, 150);
    const int width = std::bernoulli_distribution(0.2)(random) ? wide(random) : size(random);
    const int height = size(random);
    // Noise of any density, plus solid blocks, so both short and long runs occur.
    const double density = std::uniform_real_distribution<double>(0.0, 1.0)(random);
    std::bernoulli_distribution black(density);
    return MonoArt(width, height, [&](int, int) { return black(random); });
}

TPart RandomPiece(std::mt19937& random) {
    static const float kScales[] = {0.0f,  1.0f,  1.0f,   0.5f,  2.0f,
                                    1.37f, -1.0f, -0.63f, 1e-3f, 3.1f};
    std::uniform_int_distribution<int> pick(0, 12);
    std::uniform_real_distribution<float> anyScale(-3.0f, 3.0f);
    auto scale = [&] {
        const int i = pick(random);
        return i < 10 ? kScales[i] : anyScale(random);
    };
    TPart part = Piece(RandomArt(random), std::uniform_real_distribution<float>(-6, 20)(random),
                       std::uniform_real_distribution<float>(-4, 13)(random));
    // Resolutions from 100 to 20000 pixels per metre give pieces from a pixel to twice the board.
    std::uniform_real_distribution<double> logResolution(std::log(100.0), std::log(20000.0));
    part.ResolutionX = static_cast<std::uint32_t>(std::exp(logResolution(random)));
    part.ResolutionY = static_cast<std::uint32_t>(std::exp(logResolution(random)));
    part.ScaleX = scale();
    part.ScaleY = scale();
    std::bernoulli_distribution flag(0.5);
    part.MirrorH = flag(random);
    part.MirrorV = flag(random);
    part.Rotate90 = flag(random);
    part.Invert = flag(random);
    return part;
}

std::string Describe(const TPlatine& board, const Bitmap& target, bool black) {
    std::ostringstream out;
    out << target.Width() << "x" << target.Height()
        << (target.Format() == PixelFormat::Mono1 ? " Mono1" : " Rgb32") << (black ? " black" : "")
        << "\n";
    for (const TPart& p : board) {
        out << "  art " << p.PixelWidth << "x" << p.PixelHeight << " res " << p.ResolutionX << "/"
            << p.ResolutionY << " scale " << p.ScaleX << "/" << p.ScaleY << " pos " << p.PosX << "/"
            << p.PosY << " flags H" << p.MirrorH << " V" << p.MirrorV << " R" << p.Rotate90 << " I"
            << p.Invert << "\n";
    }
    return out.str();
}

TEST(DrawPlatineFull, MatchesPlainReferenceOnRandomBoards) {
    std::mt19937 random(20261215);
    std::uniform_int_distribution<int> width(1, 170);
    std::uniform_int_distribution<int> height(1, 110);
    std::uniform_int_distribution<int> pieces(1, 4);
    std::bernoulli_distribution flag(0.5);
    int drawn = 0;
    for (int round = 0; round < 1500; ++round) {
        TPlatine board;
        for (int n = pieces(random); n > 0; --n) {
            board.push_back(RandomPiece(random));
        }
        drawn += static_cast<int>(board.size());
        const bool black = flag(random);
        const PixelFormat format = flag(random) ? PixelFormat::Mono1 : PixelFormat::Rgb32;
        Bitmap expected(width(random), height(random), format);
        Bitmap actual(expected.Width(), expected.Height(), format);
        ReferenceDrawPlatine(expected, board, false, black);
        NullProgress progress;
        DrawPlatine(actual, board, false, black, progress);
        ASSERT_PRED_FORMAT2(SameImage, actual, expected) << Describe(board, expected, black);
    }
    EXPECT_GT(drawn, 3000);
}

// Pieces take turns on bands of board rows, so on a board taller than a band each piece stops
// and resumes part way, at any phase of its repeated or merged rows. These pieces are unturned,
// reach over band edges and mostly take one source column per board column at scale 1, so that
// every way of drawing a row crosses band edges.
TEST(DrawPlatineFull, TallBoardsMatchPlainReference) {
    constexpr int kBoardPerMetreX = 4000;  // 640 x 4200 pixels for 16 x 10 cm
    constexpr int kBoardPerMetreY = 42000;
    std::mt19937 random(20261216);
    std::bernoulli_distribution flag(0.5);
    const float kScales[] = {1.0f, 1.0f, 0.97f, 2.0f, 3.0f, 1.3f, 0.6f};
    std::uniform_int_distribution<int> pickScale(0, 6);
    for (int round = 0; round < 16; ++round) {
        TPlatine board;
        for (int n = 0; n < 4; ++n) {
            const int rows = std::uniform_int_distribution<int>(600, 3000)(random);
            std::bernoulli_distribution black(
                std::uniform_real_distribution<double>(0.2, 0.8)(random));
            TPart part = Piece(MonoArt(std::uniform_int_distribution<int>(1, 200)(random), rows,
                                       [&](int, int) { return black(random); }),
                               std::uniform_real_distribution<float>(-2, 12)(random),
                               std::uniform_real_distribution<float>(-1, 6)(random));
            part.ResolutionX = std::bernoulli_distribution(0.8)(random) ? kBoardPerMetreX : 3000;
            part.ResolutionY =
                static_cast<std::uint32_t>(kBoardPerMetreY / kScales[pickScale(random)]);
            part.ScaleX = kScales[pickScale(random)];
            part.MirrorH = std::bernoulli_distribution(0.2)(random);
            part.MirrorV = flag(random);
            part.Invert = flag(random);
            board.push_back(part);
        }
        const bool black = flag(random);
        Bitmap expected(640, 4200, PixelFormat::Mono1);
        Bitmap actual(expected.Width(), expected.Height(), PixelFormat::Mono1);
        ReferenceDrawPlatine(expected, board, false, black);
        NullProgress progress;
        DrawPlatine(actual, board, false, black, progress);
        ASSERT_PRED_FORMAT2(SameImage, actual, expected) << Describe(board, expected, black);
    }
}

// Scales near 1 and near a whole enlargement are drawn by moving whole words; the random boards
// above rarely land on them. Here every piece does: scales a hair around 1, 0.97, 1.03, 2 to 5
// and 8 (so the extent is exactly the whole multiple or a pixel or two off it), at every phase
// of the first board word, on boards whose width is and is not a multiple of 64. Rows are kept,
// repeated or merged, so that a row goes straight into the board or is built once for several.
// All of it runs with the instructions of this processor and without them.
TEST(DrawPlatineFull, WordMovingScalesMatchPlainReference) {
    struct ExtensionsGuard {
        ~ExtensionsGuard() { AllowProcessorExtensions(true); }
    } restore;
    for (const bool extensions : {true, false}) {
        SCOPED_TRACE(extensions ? "processor extensions allowed" : "plain x86-64");
        AllowProcessorExtensions(extensions);
        std::mt19937 random(19);
        const float kScales[] = {1.0f, 0.97f, 1.03f, 2.0f, 3.0f, 4.0f, 5.0f, 8.0f, 1.3f};
        const float kHeightScales[] = {1.0f, 2.0f, 0.6f};
        const int kWidths[] = {64, 128, 256, 100, 333};
        std::uniform_int_distribution<int> artWidth(1, 300);
        std::uniform_int_distribution<int> artHeight(1, 6);
        std::uniform_real_distribution<float> jitter(-2e-3f, 2e-3f);
        std::bernoulli_distribution flag(0.5);
        for (const int boardWidth : kWidths) {
            const double perMetre = static_cast<float>(boardWidth / 0.16);
            for (const float scale : kScales) {
                for (int phase = 0; phase < 64; ++phase) {
                    std::shared_ptr<const Bitmap> art = RandomArt(random);
                    // Whole words of artwork now and then, so that a piece may end on a word edge.
                    const int width = flag(random)
                                          ? artWidth(random)
                                          : 64 * std::uniform_int_distribution<int>(1, 4)(random);
                    auto wide =
                        std::make_shared<Bitmap>(width, artHeight(random), PixelFormat::Mono1);
                    for (int y = 0; y < wide->Height(); ++y) {
                        for (int x = 0; x < wide->Width(); ++x) {
                            wide->SetPixel(x, y, art->Pixel(x % art->Width(), y % art->Height()));
                        }
                    }
                    TPart part = Piece(wide);
                    part.ResolutionX = static_cast<std::uint32_t>(perMetre);
                    part.ResolutionY = 160;  // about a source row per board row at scale 1
                    part.ScaleX = scale * (1.0f + jitter(random));
                    part.ScaleY =
                        flag(random)
                            ? part.ScaleX
                            : kHeightScales[std::uniform_int_distribution<int>(0, 2)(random)];
                    part.Invert = flag(random);
                    part.MirrorV = flag(random);
                    // Left edge at phase, one word in, or a word off the board's left side.
                    const int left = phase + 64 * std::uniform_int_distribution<int>(-1, 1)(random);
                    part.PosX = static_cast<float>((left + 0.5) * 100.0 / perMetre);
                    part.PosY = std::uniform_real_distribution<float>(-3.0f, 8.0f)(random);
                    const TPlatine board{part};
                    const bool black = flag(random);
                    Bitmap expected(boardWidth, 16, PixelFormat::Mono1);
                    Bitmap actual(boardWidth, 16, PixelFormat::Mono1);
                    ReferenceDrawPlatine(expected, board, false, black);
                    NullProgress progress;
                    DrawPlatine(actual, board, false, black, progress);
                    ASSERT_PRED_FORMAT2(SameImage, actual, expected)
                        << Describe(board, expected, black);
                }
            }
        }
    }
}

// --- full mode: placement, turn, mirrors, by what the board shows ----------------------------

TEST(DrawPlatineFull, PieceCoversItsTruncatedRectangle) {
    // 1600 x 1000 pixels make 10000 pixels per metre both ways, the piece's own resolution.
    const struct {
        const char* what;
        std::function<void(TPart&)> change;
        BlackPixels covered;
    } cases[] = {
        {"plain", [](TPart&) {}, {100, 200, 200, 250, 5000}},
        {"turned", [](TPart& p) { p.Rotate90 = true; }, {100, 200, 150, 300, 5000}},
        // 99.99 pixels wide gives 99.
        {"99.99 wide", [](TPart& p) { p.ScaleX = 0.9999f; }, {100, 200, 199, 250, 99 * 50}},
        // A place of 100.75 and 200.6 pixels starts at 100 and 200.
        {"at 100.75, 200.6",
         [](TPart& p) {
             p.PosX = 1.0075f;
             p.PosY = 2.006f;
         },
         {100, 200, 200, 250, 5000}},
    };
    for (const auto& c : cases) {
        TPart piece = Piece(SolidArt(100, 50, raster::kBlack), 1.0f, 2.0f);
        c.change(piece);
        EXPECT_EQ(BlackInside(Draw({piece})), c.covered) << c.what;
    }
}

struct MarkerCase {
    const char* what;
    bool mirrorH, mirrorV, rotate;
    int x, y;  // where the artwork's pixel (3, 1) lands
};

TEST(DrawPlatineFull, TurnsAndMirrorsTheArtwork) {
    // A 100 x 50 artwork at 1:1, placed at (100, 200); one black pixel at (3, 1).
    const MarkerCase cases[] = {
        {"as is", false, false, false, 103, 201},
        {"mirrored left to right", true, false, false, 196, 201},
        {"mirrored top to bottom", false, true, false, 103, 248},
        {"both mirrors: half turn", true, true, false, 196, 248},
        {"quarter turn clockwise", false, false, true, 148, 203},
        {"turned and mirrored left to right: transposed", true, false, true, 101, 203},
        {"turned and mirrored top to bottom", false, true, true, 148, 296},
    };
    auto marked = std::make_shared<Bitmap>(100, 50, PixelFormat::Mono1);
    marked->SetPixel(3, 1, raster::kBlack);
    for (const MarkerCase& c : cases) {
        SCOPED_TRACE(c.what);
        TPart part = Piece(marked, 1.0f, 2.0f);
        part.MirrorH = c.mirrorH;
        part.MirrorV = c.mirrorV;
        part.Rotate90 = c.rotate;
        EXPECT_EQ(BlackInside(Draw({part})), (BlackPixels{c.x, c.y, c.x + 1, c.y + 1, 1}));

        // Inverted, the same rectangle is black but for the marker.
        part.Invert = true;
        const Bitmap negative = Draw({part});
        const int w = c.rotate ? 50 : 100;
        const int h = c.rotate ? 100 : 50;
        EXPECT_EQ(BlackInside(negative), (BlackPixels{100, 200, 100 + w, 200 + h, w * h - 1}));
        EXPECT_EQ(negative.Pixel(c.x, c.y), raster::kWhite);
    }
}

TEST(DrawPlatineFull, InvertedWhiteArtworkBlackensOnlyAWhiteBoard) {
    TPart part = Piece(SolidArt(100, 50, raster::kWhite), 1.0f, 2.0f);
    part.Invert = true;
    EXPECT_EQ(BlackInside(Draw({part})), (BlackPixels{100, 200, 200, 250, 5000}));
    EXPECT_EQ(Draw({part}, false, true), Draw({}, false, true));
}

TEST(DrawPlatineFrame, EmptyBoardIsFramedWhiteOrAllBlack) {
    for (const PixelFormat format : {PixelFormat::Mono1, PixelFormat::Rgb32}) {
        for (const bool fast : {false, true}) {
            const Bitmap white = Draw({}, fast, false, 37, 23, format);
            // The 3-pixel pen is centred on the outermost pixels: two of its pixels show.
            for (int x = 0; x < 37; ++x) {
                const raster::Color expected = x < 2 || x > 34 ? raster::kBlack : raster::kWhite;
                EXPECT_EQ(white.Pixel(x, 11), expected) << x;
            }
            for (int y = 0; y < 23; ++y) {
                const raster::Color expected = y < 2 || y > 20 ? raster::kBlack : raster::kWhite;
                EXPECT_EQ(white.Pixel(18, y), expected) << y;
            }
            Bitmap allBlack(37, 23, format);
            allBlack.Fill(raster::kBlack);
            EXPECT_EQ(Draw({}, fast, true, 37, 23, format), allBlack);
        }
    }
}

// --- fast mode ------------------------------------------------------------------------------

TEST(DrawPlatineFast, MatchesPlainReferenceOnRandomBoards) {
    static const char* const kNames[] = {"a.bmp", "Platine_Oberseite_endg\xfcltig.bmp",
                                         "\xdc\x80 Mitte", "", "x"};
    std::mt19937 random(1512);
    std::uniform_int_distribution<int> width(1, 400);
    std::uniform_int_distribution<int> height(1, 250);
    std::uniform_int_distribution<int> pieces(1, 6);
    std::uniform_int_distribution<int> name(0, 4);
    std::uniform_real_distribution<float> scale(0.0f, 3.0f);
    std::bernoulli_distribution flag(0.5);
    for (int round = 0; round < 300; ++round) {
        TPlatine board;
        for (int n = pieces(random); n > 0; --n) {
            TPart part = RandomPiece(random);
            part.ScaleX = scale(random);
            part.ScaleY = scale(random);
            part.Name = kNames[name(random)];
            board.push_back(part);
        }
        const bool black = flag(random);
        const PixelFormat format = flag(random) ? PixelFormat::Mono1 : PixelFormat::Rgb32;
        Bitmap expected(width(random), height(random), format);
        Bitmap actual(expected.Width(), expected.Height(), format);
        ReferenceDrawPlatine(expected, board, true, black);
        NullProgress progress;
        DrawPlatine(actual, board, true, black, progress);
        ASSERT_PRED_FORMAT2(SameImage, actual, expected) << Describe(board, expected, black);
    }
}

TEST(DrawPlatineFast, LaterPieceHidesEarlierOutlineAndTinyPieceHasNoName) {
    // Two 100 x 50 pieces, the second 0.5 cm (50 pixels) to the right of the first.
    TPlatine board = {Piece(SolidArt(100, 50, raster::kBlack), 1.0f, 2.0f),
                      Piece(SolidArt(100, 50, raster::kBlack), 1.5f, 2.0f)};
    board[0].Name = board[1].Name = "";
    const Bitmap overlapping = Draw(board, true);
    EXPECT_EQ(overlapping.Pixel(150, 200), raster::kBlack);  // the second's left edge
    EXPECT_EQ(overlapping.Pixel(199, 225), raster::kWhite);  // the first's right edge, hidden
    EXPECT_EQ(overlapping.Pixel(249, 225), raster::kBlack);  // the second's right edge

    // 4 pixels wide: the outline alone, 4 + 4 + 2 x 48 pixels, whatever the name.
    TPart tiny = Piece(SolidArt(4, 50, raster::kBlack), 1.0f, 2.0f);
    tiny.Name = "a long name that would show";
    EXPECT_EQ(BlackInside(Draw({tiny}, true)), (BlackPixels{100, 200, 104, 250, 104}));
}

// --- values no placement can make sense of -----------------------------------------------------

struct ExtremeCase {
    const char* what;
    void (*change)(TPart&);
    BlackPixels expected;  // in full mode, on a white board
};

TEST(DrawPlatineExtremes, HugeOrUndefinedValuesDrawFarAwayOrNothing) {
    const BlackPixels nothing{1600, 1000, 0, 0, 0};
    const ExtremeCase cases[] = {
        {"far right", [](TPart& p) { p.PosX = kHuge; }, nothing},
        {"far left", [](TPart& p) { p.PosX = -kHuge; }, nothing},
        {"far below", [](TPart& p) { p.PosY = kInf; }, nothing},
        {"position NaN", [](TPart& p) { p.PosY = kNaN; }, nothing},
        {"scale NaN", [](TPart& p) { p.ScaleX = kNaN; }, nothing},
        {"resolution 0", [](TPart& p) { p.ResolutionX = 0; }, nothing},
        {"resolution 0 and no pixels",
         [](TPart& p) {
             p.ResolutionY = 0;
             p.PixelHeight = 0;
         },
         nothing},
        {"huge scale reaches the right edge", [](TPart& p) { p.ScaleX = kHuge; },
         BlackPixels{100, 200, 1598, 250, 1498 * 50}},
        {"infinite scale, mirrored",
         [](TPart& p) {
             p.ScaleX = kInf;
             p.MirrorH = true;
         },
         BlackPixels{100, 200, 1598, 250, 1498 * 50}},
        {"huge negative scale reaches the left edge", [](TPart& p) { p.ScaleX = -kHuge; },
         BlackPixels{2, 200, 100, 250, 98 * 50}},
        {"huge turned piece",
         [](TPart& p) {
             p.ScaleY = kHuge;
             p.Rotate90 = true;
         },
         BlackPixels{100, 200, 1598, 300, 1498 * 100}},
    };
    for (const ExtremeCase& c : cases) {
        SCOPED_TRACE(c.what);
        TPart part = Piece(SolidArt(100, 50, raster::kBlack), 1.0f, 2.0f);
        c.change(part);
        EXPECT_EQ(BlackInside(Draw({part})), c.expected);
        // Fast mode draws nothing, or an outline from the piece's corner on.
        const Bitmap fast = Draw({part}, true);
        if (c.expected.count == 0) {
            EXPECT_EQ(fast, Draw({}, true));
        } else if (c.expected.left == 100) {
            EXPECT_EQ(fast.Pixel(100, 200), raster::kBlack);
            EXPECT_EQ(fast.Pixel(1597, 200), raster::kBlack);
        }
    }
}

// --- progress and a board that changes while it is drawn -------------------------------------

class RecordingProgress final : public ProgressSink {
public:
    std::string calls;
    void Show() override { calls += "show "; }
    void Hide() override { calls += "hide "; }
    void SetMax(int) override { calls += "max "; }
    void SetPosition(int) override { calls += "position "; }
    void SetStepText(const std::string&) override { calls += "text "; }
    void Step() override { calls += "step "; }
    void ProcessMessages() override { calls += "messages "; }
};

TEST(DrawPlatineProgress, StepsAfterEveryPieceInFullModeOnly) {
    TPart invisible = Piece(SolidArt(10, 10, raster::kBlack), 1.0f, 2.0f);
    invisible.ResolutionX = 0;
    const TPlatine board = {Piece(SolidArt(10, 10, raster::kBlack), 1.0f, 2.0f), invisible,
                            Piece(SolidArt(10, 10, raster::kBlack), 40.0f, 2.0f)};
    // A target without pixels shows nothing but still counts the pieces; a tall one draws in
    // several bands.
    for (const auto& [width, height] :
         {std::pair{160, 100}, std::pair{0, 0}, std::pair{0, 40}, std::pair{640, 4200}}) {
        Bitmap target(width, height, PixelFormat::Mono1);
        RecordingProgress full;
        DrawPlatine(target, board, false, false, full);
        EXPECT_EQ(full.calls, "step messages step messages step messages ");
        RecordingProgress fast;
        DrawPlatine(target, board, true, false, fast);
        EXPECT_EQ(fast.calls, "");
    }
}

// Pieces drawn band by band that finish in the same band step the bar once each, as soon as the
// band is done: two, then three side by side, then one far below the others.
TEST(DrawPlatineProgress, PiecesFinishingInOneBandStepOnceEach) {
    const TPlatine board = {Piece(SolidArt(10, 10, raster::kBlack), 1.0f, 2.0f),
                            Piece(SolidArt(10, 10, raster::kBlack), 5.0f, 2.0f),
                            Piece(SolidArt(10, 10, raster::kBlack), 9.0f, 2.5f),
                            Piece(SolidArt(10, 10, raster::kBlack), 5.0f, 9.0f)};
    for (std::size_t pieces = 2; pieces <= board.size(); ++pieces) {
        const TPlatine some(board.begin(), board.begin() + static_cast<std::ptrdiff_t>(pieces));
        Bitmap target(640, 4200, PixelFormat::Mono1);
        RecordingProgress full;
        DrawPlatine(target, some, false, false, full);
        std::string want;
        for (std::size_t i = 0; i < pieces; ++i) {
            want += "step messages ";
        }
        EXPECT_EQ(full.calls, want) << pieces << " pieces";
    }
}

// Removes a piece the way the main window does (the last piece moves into its slot) and moves
// another while the drawing lets messages run.
class MeddlingProgress final : public ProgressSink {
public:
    explicit MeddlingProgress(TPlatine& board) : board_(board) {}
    void Show() override {}
    void Hide() override {}
    void SetMax(int) override {}
    void SetPosition(int) override {}
    void SetStepText(const std::string&) override {}
    void Step() override {}
    void ProcessMessages() override {
        if (++calls_ == 1) {
            board_[1] = board_.back();
            board_.pop_back();
            board_[0].PosX = 9.0f;
        }
    }

private:
    TPlatine& board_;
    int calls_ = 0;
};

TEST(DrawPlatineProgress, DrawsTheBoardAsItWasWhenTheDrawingBegan) {
    TPlatine board;
    for (int i = 0; i < 4; ++i) {
        board.push_back(Piece(SolidArt(20 + i, 30, raster::kBlack), 1.0f + 3.0f * i, 2.0f));
    }
    const TPlatine before = board;
    const Bitmap expected = Draw(before);
    Bitmap target(1600, 1000, PixelFormat::Mono1);
    MeddlingProgress meddling(board);
    DrawPlatine(target, board, false, false, meddling);
    EXPECT_EQ(board.size(), 3u);
    EXPECT_PRED_FORMAT2(SameImage, target, expected);
}

}  // namespace
