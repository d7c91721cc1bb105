/*
 * Checks the copying and stretching blits against a slow reference that works out each target
 * pixel straight from the rule. IndexFromOrigin maps a target coordinate to its place in the
 * rectangle, SourceRun gives the source pixels that place covers, and Combine joins the result
 * with the old target. The random tests draw on both blits with fixed seeds, run blit and
 * reference on equal copies and compare the images. Hand-written rows with known answers back this
 * up, so a mistake in the reference itself would show too.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <random>
#include <sstream>

#include "raster/Bitmap.h"
#include "raster/Blit.h"
#include "support/ImageAssertions.h"
#include "support/RandomBitmap.h"

namespace raster {
namespace {

using testsupport::MonoPaddingIsWhite;
using testsupport::RandomBitmap;
using testsupport::SameImage;

const PixelFormat kFormats[] = {PixelFormat::Mono1, PixelFormat::Indexed8, PixelFormat::Rgb32};
const RasterOp kOps[] = {RasterOp::SrcCopy, RasterOp::SrcInvert, RasterOp::SrcAnd,
                         RasterOp::SrcPaint};

// A half-open range, so that two runs for neighbouring target pixels can meet without a gap when
// shrinking. Clipping to the source can leave nothing of it.
struct Run {
    std::int64_t lo;  // first source coordinate, may lie outside the source
    std::int64_t hi;  // one past the last
};

// Target coordinate t of a rectangle at origin o with extent e: its index from the origin side,
// or -1 when t lies outside the rectangle.
std::int64_t IndexFromOrigin(std::int64_t t, std::int64_t o, std::int64_t e) {
    // A negative extent covers the pixels before the origin, counted away from it: with o = 4 and
    // e = -3, t = 3 has index 0 and t = 1 has index 2, while t = 4 and t = 0 are outside. 64-bit
    // values keep origins and extents at the ends of the int range from overflowing.
    const std::int64_t i = e > 0 ? t - o : o - 1 - t;
    return i >= 0 && i < (e > 0 ? e : -e) ? i : -1;
}

// Source pixels floor(i*S/D) .. floor((i+1)*S/D)-1, at least one; a negative source extent
// reads backwards from the origin.
Run SourceRun(std::int64_t i, std::int64_t d, std::int64_t so, std::int64_t se) {
    // Here d is the target extent without its sign and must be above zero, as it divides.
    // Shrinking 6 to 3, index 1 covers source pixels 2 and 3.
    const std::int64_t s = se > 0 ? se : -se;
    std::int64_t j0 = i * s / d;
    std::int64_t j1 = (i + 1) * s / d;
    // When stretching, both bounds can round to the same value. From 2 to 3 pixels, index 0 gives
    // 0 and 0 and is widened to pixel 0, index 1 gives 0 and 1, index 2 gives 1 and 2, so the
    // first pixel appears twice.
    if (j1 <= j0) {
        j1 = j0 + 1;
    }
    // Counting back from so swaps the two ends: with so = 3 and index 0 at equal scale the run is
    // 2 to 3, which is the last of three pixels.
    return se > 0 ? Run{so + j0, so + j1} : Run{so - j1, so - j0};
}

// The operation works on the bits of the colour. With white as all ones and black as zero, SrcAnd
// lets black win and SrcPaint lets white win.
Color Combine(RasterOp op, Color dst, Color src) {
    switch (op) {
        case RasterOp::SrcCopy:
            return src;
        case RasterOp::SrcInvert:
            return dst ^ src;
        case RasterOp::SrcAnd:
            return dst & src;
        case RasterOp::SrcPaint:
            return dst | src;
    }
    return src;
}

// The stretching copy written pixel by pixel straight from its definition.
void ReferenceStretch(Bitmap& dst, int x, int y, int w, int h, const Bitmap& src, int sx, int sy,
                      int sw, int sh, RasterOp op) {
    // A zero source extent has to be stopped here, since SourceRun would still return one pixel
    // for it.
    if (w == 0 || h == 0 || sw == 0 || sh == 0) {
        return;
    }
    const Bitmap from = src;  // the blit may read from its own target
    for (int ty = 0; ty < dst.Height(); ++ty) {
        const std::int64_t iy = IndexFromOrigin(ty, y, h);
        if (iy < 0) {
            continue;
        }
        // The sign is removed in 64 bits because -INT_MIN does not fit an int.
        const Run ry = SourceRun(iy, h > 0 ? h : -std::int64_t{h}, sy, sh);
        for (int tx = 0; tx < dst.Width(); ++tx) {
            const std::int64_t ix = IndexFromOrigin(tx, x, w);
            if (ix < 0) {
                continue;
            }
            const Run rx = SourceRun(ix, w > 0 ? w : -std::int64_t{w}, sx, sw);
            // White has all colour bits set and so leaves the first colour combined with it
            // unchanged.
            Color color = kWhite;
            bool any = false;
            // Clipping before the loop also bounds the work: an extent of INT_MAX still visits no
            // more than the pixels the source has.
            for (std::int64_t py = std::max<std::int64_t>(ry.lo, 0);
                 py < std::min<std::int64_t>(ry.hi, from.Height()); ++py) {
                for (std::int64_t px = std::max<std::int64_t>(rx.lo, 0);
                     px < std::min<std::int64_t>(rx.hi, from.Width()); ++px) {
                    // Several source pixels merge by AND, so one black pixel makes the result
                    // black. This happens before the raster operation and does not depend on it.
                    color &= from.Pixel(static_cast<int>(px), static_cast<int>(py));
                    any = true;
                }
            }
            // A target pixel whose run lies wholly outside the source keeps its colour, even under
            // SrcCopy.
            if (any) {
                dst.SetPixel(tx, ty, Combine(op, dst.Pixel(tx, ty), color));
            }
        }
    }
}

// An extent for a block of `size` pixels: mostly near the size itself (mirrored or not, so the
// word-copy paths are hit), sometimes far off, zero or at the ends of the int range.
int RandomExtent(std::mt19937& rng, int size) {
    // Of twelve equally likely kinds, three are the extremes, three a free choice up to about four
    // times the size, and the other six stay within three pixels of the size.
    const int kind = std::uniform_int_distribution<int>(0, 11)(rng);
    const int sign = std::uniform_int_distribution<int>(0, 1)(rng) ? 1 : -1;
    switch (kind) {
        case 0:
            return 0;
        case 1:
            return sign * 1000000;
        case 2:
            return sign > 0 ? INT_MAX : INT_MIN;
        case 3:
        case 4:
        case 5:
            return sign * std::uniform_int_distribution<int>(1, 4 * size + 4)(rng);
        default:
            // The lower bound of 1 matters for small sizes: 2 - 3 would be negative and flip the
            // chosen sign.
            return sign * std::max(1, size + std::uniform_int_distribution<int>(-3, 3)(rng));
    }
}

// An origin for an extent on an axis of `size` pixels: mostly so the span covered has its
// centre on the axis or just off either edge, rarely anywhere in the int range.
int RandomOrigin(std::mt19937& rng, int size, int extent) {
    if (std::uniform_int_distribution<int>(0, 15)(rng) == 0) {
        return std::uniform_int_distribution<int>(INT_MIN, INT_MAX)(rng);
    }
    // The span covered is origin .. origin+extent-1, or origin-|extent| .. origin-1.
    const std::int64_t span = extent >= 0 ? extent : -std::int64_t{extent};
    const std::int64_t centre = std::uniform_int_distribution<int>(-2, size + 2)(rng);
    // Placing the span by its centre makes even huge extents overlap the axis. For centre 5 and
    // extent -4, the span starts at 3 and the origin becomes 7, covering 3 to 6. With INT_MIN the
    // span is halved first, so the result still fits an int.
    const std::int64_t start = centre - span / 2;
    return static_cast<int>(extent >= 0 ? start : start + span);
}

struct Case {
    int x, y, w, h, sx, sy, sw, sh;
    RasterOp op;

    // Prints sizes, formats and the full rectangle, so a failing random case can be rebuilt by
    // hand without replaying the generator up to it.
    std::string Describe(const Bitmap& dst, const Bitmap& src) const {
        std::ostringstream text;
        text << "dst " << dst.Width() << "x" << dst.Height() << " fmt "
             << static_cast<int>(dst.Format()) << ", src " << src.Width() << "x" << src.Height()
             << " fmt " << static_cast<int>(src.Format()) << ", op " << static_cast<int>(op)
             << ", rect (" << x << ", " << y << ", " << w << ", " << h << ") from (" << sx << ", "
             << sy << ", " << sw << ", " << sh << ")";
        return text.str();
    }
};

TEST(StretchBlt, MatchesThePixelRuleOnRandomCases) {
    // The fixed seed and the order of the draws below decide the cases; adding or moving a draw
    // changes all that follow.
    std::mt19937 rng(20261215);
    for (int n = 0; n < 6000; ++n) {
        // The two indices step through all nine format pairs in turn, so 6000 rounds give each
        // pair at least 666 cases.
        const PixelFormat dstFormat = kFormats[n % 3];
        const PixelFormat srcFormat = kFormats[(n / 3) % 3];
        // Mono1 pairs take the word path, so give them widths across several words.
        const int maxWidth = dstFormat == PixelFormat::Mono1 ? 200 : 40;
        std::uniform_int_distribution<int> width(1, maxWidth);
        std::uniform_int_distribution<int> height(1, 9);
        Bitmap dst = RandomBitmap(rng, width(rng), height(rng), dstFormat);
        const Bitmap src = RandomBitmap(rng, width(rng), height(rng), srcFormat);
        Case c{};
        c.op = kOps[std::uniform_int_distribution<int>(0, 3)(rng)];
        c.sw = RandomExtent(rng, src.Width());
        c.sh = RandomExtent(rng, src.Height());
        // The target extent is drawn around the source's size, not the target's, to make scales
        // near 1:1 common. The origins further down use the target's size, so that the rectangle
        // still lands on it.
        c.w = RandomExtent(rng, src.Width());
        c.h = RandomExtent(rng, src.Height());
        c.sx = RandomOrigin(rng, src.Width(), c.sw);
        c.sy = RandomOrigin(rng, src.Height(), c.sh);
        c.x = RandomOrigin(rng, dst.Width(), c.w);
        c.y = RandomOrigin(rng, dst.Height(), c.h);
        // Copied before either blit runs, because the old target pixels enter the result through
        // the raster operation and wherever nothing is drawn.
        Bitmap want = dst;
        ReferenceStretch(want, c.x, c.y, c.w, c.h, src, c.sx, c.sy, c.sw, c.sh, c.op);
        StretchBlt(dst, c.x, c.y, c.w, c.h, src, c.sx, c.sy, c.sw, c.sh, c.op);
        ASSERT_PRED_FORMAT2(SameImage, dst, want) << c.Describe(dst, src);
        // Padding bits belong to no pixel, so a word-wise write that spills past the row's end
        // needs a check of its own.
        ASSERT_TRUE(MonoPaddingIsWhite(dst)) << c.Describe(dst, src);
    }
}

TEST(StretchBlt, MatchesThePixelRuleForWholeArtworksAtCommonScales) {
    // Wide Mono1 artwork onto a wide board: the renderer's case, with every word-path branch
    // (plain, mirrored, slight shrink, slight and double stretch) at unaligned positions.
    std::mt19937 rng(7);
    const Bitmap art = RandomBitmap(rng, 333, 21, PixelFormat::Mono1);
    const Bitmap board = RandomBitmap(rng, 700, 50, PixelFormat::Mono1);
    // Equal size, ten pixels less, ten more, double, exactly a third and about a tenth. At 666 the
    // rectangle spans columns 37 to 702 and is clipped by the 700 pixel board.
    const int extents[] = {333, 323, 343, 666, 111, 34};
    for (int w : extents) {
        for (int sign : {1, -1}) {
            for (RasterOp op : kOps) {
                // A mirrored width starts at its right end, so adding w puts it over the same
                // columns as the plain one. The height of -20 from y = 5 covers rows 4 up to -15,
                // which mirrors the artwork and clips it at the top.
                Case c{37 + (sign < 0 ? w : 0), 5, sign * w, -20, 0, 0, 333, 21, op};
                Bitmap got = board;
                Bitmap want = board;
                StretchBlt(got, c.x, c.y, c.w, c.h, art, c.sx, c.sy, c.sw, c.sh, op);
                ReferenceStretch(want, c.x, c.y, c.w, c.h, art, c.sx, c.sy, c.sw, c.sh, op);
                ASSERT_PRED_FORMAT2(SameImage, got, want) << c.Describe(got, art);
                ASSERT_TRUE(MonoPaddingIsWhite(got));
            }
        }
    }
}

TEST(BitBlt, MatchesThePixelRuleOnRandomCases) {
    std::mt19937 rng(99);
    for (int n = 0; n < 1000; ++n) {
        Bitmap dst = RandomBitmap(rng, 1 + n % 150, 1 + n % 7, kFormats[n % 3]);
        const Bitmap src = RandomBitmap(rng, 1 + n % 97, 1 + n % 5, kFormats[(n / 3) % 3]);
        // Dividing by 9 changes the operation after a full round of format pairs, so pairs and
        // operations meet in all combinations.
        const RasterOp op = kOps[(n / 9) % 4];
        const int w = RandomExtent(rng, src.Width());
        const int h = RandomExtent(rng, src.Height());
        const int x = RandomOrigin(rng, dst.Width(), w);
        const int y = RandomOrigin(rng, dst.Height(), h);
        const int sx = RandomOrigin(rng, src.Width(), w);
        const int sy = RandomOrigin(rng, src.Height(), h);
        Bitmap want = dst;
        // BitBlt draws nothing for a zero or negative extent, where StretchBlt would mirror; the
        // expected image then stays as it was. Passing the same extents for source and target
        // makes the reference a 1:1 copy.
        if (w > 0 && h > 0) {
            ReferenceStretch(want, x, y, w, h, src, sx, sy, w, h, op);
        }
        BitBlt(dst, x, y, w, h, src, sx, sy, op);
        ASSERT_PRED_FORMAT2(SameImage, dst, want);
    }
}

// Hand-checked cases on one row. Letters: B black, W white, r red (untouched target), and the
// source colours a, b, c, d.
constexpr Color kA = 0x112233, kB = 0x445566, kC = 0x778899, kD = 0xAABBCC;

Bitmap RowOf(std::initializer_list<Color> colors, PixelFormat format = PixelFormat::Rgb32) {
    Bitmap bmp(static_cast<int>(colors.size()), 1, format);
    int x = 0;
    for (Color color : colors) {
        bmp.SetPixel(x++, 0, color);
    }
    return bmp;
}

std::vector<Color> PixelsOf(const Bitmap& bmp) {
    std::vector<Color> pixels;
    for (int x = 0; x < bmp.Width(); ++x) {
        pixels.push_back(bmp.Pixel(x, 0));
    }
    return pixels;
}

TEST(StretchBlt, HandCheckedRows) {
    const Color W = kWhite, B = kBlack, r = kRed;
    struct Row {
        const char* what;
        Bitmap src;
        int x, w, sx, sw;
        std::vector<Color> want;  // onto a red row of this length
    };
    // In the mirrored row, x = 4 and w = -3 fill columns 3, 2, 1 from the source's a, b, c. In the
    // left-clipped row, columns -2 and -1 fall away, so column 0 starts with the third source
    // pixel. Where the source is off its edge, the red target shows through.
    const Row rows[] = {
        {"shrink 2:1, black wins", RowOf({W, B, W, W, B, B}), 0, 3, 0, 6, {B, W, B}},
        {"stretch 1:2 repeats", RowOf({kA, kB}), 0, 4, 0, 2, {kA, kA, kB, kB}},
        {"stretch 2:3", RowOf({kA, kB}), 0, 3, 0, 2, {kA, kA, kB}},
        {"mirror: first column at x-1", RowOf({kA, kB, kC}), 4, -3, 0, 3, {r, kC, kB, kA, r}},
        {"negative source extent", RowOf({kA, kB, kC}), 0, 3, 3, -3, {kC, kB, kA}},
        {"both negative cancel", RowOf({kA, kB, kC}), 3, -3, 3, -3, {kA, kB, kC}},
        {"clipped at the left edge", RowOf({kA, kB, kC, kD}), -2, 4, 0, 4, {kC, kD, r}},
        {"clipped at the right edge", RowOf({kA, kB, kC, kD}), 1, 4, 0, 4, {r, kA, kB}},
        {"source off its left edge", RowOf({kA, kB}), 0, 4, -2, 4, {r, r, kA, kB}},
        {"source off its right edge", RowOf({kA, kB}), 0, 3, 1, 3, {kB, r, r}},
        {"mirrored shrink, black wins", RowOf({B, W, W, W}), 2, -2, 0, 4, {W, B}},
        {"zero extent draws nothing", RowOf({kA}), 0, 0, 0, 1, {r, r}},
    };
    for (const Row& row : rows) {
        Bitmap dst(static_cast<int>(row.want.size()), 1);
        // Red appears in no source row, so each pixel the blit leaves alone can be told apart from
        // one it wrote.
        dst.Fill(r);
        StretchBlt(dst, row.x, 0, row.w, 1, row.src, row.sx, 0, row.sw, 1, RasterOp::SrcCopy);
        EXPECT_EQ(PixelsOf(dst), row.want) << row.what;
    }
}

// Fixed cases that a random choice of extents may miss, on every pair of formats; 70 pixels make
// a Mono1 row two words long, so the 1-bit word path meets them too.
TEST(StretchBlt, FixedCasesOnEveryFormatPair) {
    constexpr int kW = 70;
    // The pattern changes when either axis is reversed, so the case of cancelling signs fails if
    // just one of the two mirrorings takes effect.
    const auto pattern = [](int x, int y) { return (x * 7 + y * 3) % 5 < 2 ? kBlack : kWhite; };
    // Black sits in the second of each pair, which exposes a shrink that samples the first pixel
    // and skips the other.
    const auto oddBlack = [](int i) { return i % 2 == 1 ? kBlack : kWhite; };
    const struct {
        const char* what;
        int srcW, srcH, dstW, dstH;
        int x, y, w, h, sx, sy, sw, sh;
        std::function<Color(int, int)> source, want;
    } cases[] = {
        {"2:1 down, only each pair's second row black", kW, 4, kW, 2, 0, 0, kW, 2, 0, 0, kW, 4,
         [&](int, int y) { return oddBlack(y); }, [](int, int) { return kBlack; }},
        {"2:1 across, only each pair's second column black", 2 * kW, 1, kW, 1, 0, 0, kW, 1, 0, 0,
         2 * kW, 1, [&](int x, int) { return oddBlack(x); }, [](int, int) { return kBlack; }},
        {"both extents negative on both axes cancel", kW, 3, kW, 3, kW, 3, -kW, -3, kW, 3, -kW, -3,
         pattern, pattern},
    };
    for (const auto& c : cases) {
        for (PixelFormat srcFormat : kFormats) {
            for (PixelFormat dstFormat : kFormats) {
                Bitmap src(c.srcW, c.srcH, srcFormat);
                for (int y = 0; y < c.srcH; ++y) {
                    for (int x = 0; x < c.srcW; ++x) {
                        src.SetPixel(x, y, c.source(x, y));
                    }
                }
                Bitmap dst(c.dstW, c.dstH, dstFormat);
                StretchBlt(dst, c.x, c.y, c.w, c.h, src, c.sx, c.sy, c.sw, c.sh, RasterOp::SrcCopy);
                Bitmap want(c.dstW, c.dstH, dstFormat);
                for (int y = 0; y < c.dstH; ++y) {
                    for (int x = 0; x < c.dstW; ++x) {
                        want.SetPixel(x, y, c.want(x, y));
                    }
                }
                EXPECT_PRED_FORMAT2(SameImage, dst, want)
                    << c.what << ", formats " << static_cast<int>(srcFormat) << " to "
                    << static_cast<int>(dstFormat);
            }
        }
    }
}

TEST(StretchBlt, ClipsAtTheTopAndBottomEdges) {
    Bitmap src(1, 4);
    const Color colors[] = {kA, kB, kC, kD};
    for (int y = 0; y < 4; ++y) {
        src.SetPixel(0, y, colors[y]);
    }
    Bitmap dst(1, 3);
    dst.Fill(kRed);
    // Rows -2 to 1 are covered, so the first two source rows are clipped and rows 0 and 1 receive
    // the third and fourth.
    StretchBlt(dst, 0, -2, 1, 4, src, 0, 0, 1, 4, RasterOp::SrcCopy);
    EXPECT_EQ(dst.Pixel(0, 0), kC);
    EXPECT_EQ(dst.Pixel(0, 1), kD);
    EXPECT_EQ(dst.Pixel(0, 2), kRed);
    // Repainting removes the colours of the first call, so row 1 can prove that the second call
    // starts at row 2.
    dst.Fill(kRed);
    StretchBlt(dst, 0, 2, 1, 4, src, 0, 0, 1, 4, RasterOp::SrcCopy);
    EXPECT_EQ(dst.Pixel(0, 1), kRed);
    EXPECT_EQ(dst.Pixel(0, 2), kA);
}

TEST(StretchBlt, RasterOpsActOnMonoBits) {
    // As bits, with white as 1, the target is 1100 and the source 1010. XOR gives 0110, AND 1000
    // and OR 1110, which are the rows expected below.
    const Color W = kWhite, B = kBlack;
    const Bitmap src = RowOf({W, B, W, B}, PixelFormat::Mono1);
    const struct {
        RasterOp op;
        std::vector<Color> want;
    } cases[] = {
        {RasterOp::SrcCopy, {W, B, W, B}},
        {RasterOp::SrcInvert, {B, W, W, B}},
        {RasterOp::SrcAnd, {W, B, B, B}},
        {RasterOp::SrcPaint, {W, W, W, B}},
    };
    for (const auto& c : cases) {
        Bitmap dst = RowOf({W, W, B, B}, PixelFormat::Mono1);
        StretchBlt(dst, 0, 0, 4, 1, src, 0, 0, 4, 1, c.op);
        EXPECT_EQ(PixelsOf(dst), c.want) << static_cast<int>(c.op);
    }
}

TEST(StretchBlt, ColoursIntoMonoAndGreyTargets) {
    const Bitmap src = RowOf({kWhite, 0xFEFFFF, kRed});
    Bitmap mono(3, 1, PixelFormat::Mono1);
    // A 1-bit target keeps just pure white as white, so 0xFEFFFF turns black there, while the grey
    // target below stores red by its brightness.
    StretchBlt(mono, 0, 0, 3, 1, src, 0, 0, 3, 1, RasterOp::SrcCopy);
    EXPECT_EQ(PixelsOf(mono), (std::vector<Color>{kWhite, kBlack, kBlack}));
    Bitmap grey(3, 1, PixelFormat::Indexed8);
    StretchBlt(grey, 0, 0, 3, 1, src, 0, 0, 3, 1, RasterOp::SrcCopy);
    EXPECT_EQ(grey.ScanLine(0)[0], 255);
    EXPECT_EQ(grey.ScanLine(0)[2], GreyOf(kRed));
}

TEST(BitBlt, OntoItselfReadsBeforeWriting) {
    Bitmap bmp = RowOf({kA, kB, kC, kD});
    // Source and target overlap by two pixels. A left-to-right copy in place would read pixels it
    // had just written and smear the first colour over the whole row.
    BitBlt(bmp, 1, 0, 3, 1, bmp, 0, 0, RasterOp::SrcCopy);
    EXPECT_EQ(PixelsOf(bmp), (std::vector<Color>{kA, kA, kB, kC}));
}

}  // namespace
}  // namespace raster
