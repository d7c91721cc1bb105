#include <gtest/gtest.h>

#include "model/StepRepeat.h"

using namespace model;

namespace {

// 2.54 cm x 1.27 cm at 254 dpi, at (1, 2) cm.
TPart Piece() {
    TPart piece;
    piece.PixelWidth = 254;
    piece.PixelHeight = 127;
    piece.PosX = 1.0f;
    piece.PosY = 2.0f;
    piece.Name = "klein.bmp";
    return piece;
}

TEST(StepRepeat, FitsWhatTheBoardHolds) {
    const struct {
        RepeatGrid wanted;
        RepeatGrid fits;
    } cases[] = {
        {{3, 2, 0.2}, {3, 2, 0.2}},
        // Across: 1 + 5 x 2.54 + 4 x 0.2 = 14.5 cm fits, a sixth cell would end at 17.24.
        {{8, 1, 0.2}, {5, 1, 0.2}},
        // Down: 2 + 6 x 1.27 + 5 x 0.1 = 10.12 cm does not fit, five end at 8.75.
        {{1, 9, 0.1}, {1, 5, 0.1}},
        // Without a gap six cells across end at 16.24; five at 13.7.
        {{6, 6, 0.0}, {5, 6, 0.0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FittingGrid(Piece(), c.wanted), c.fits)
            << c.wanted.Columns << " x " << c.wanted.Rows << " gap " << c.wanted.GapCm;
    }
    // A piece that reaches past the edge itself keeps its own cell.
    TPart edge = Piece();
    edge.PosX = 15.0f;
    EXPECT_EQ(FittingGrid(edge, {4, 1, 0.0}), (RepeatGrid{1, 1, 0.0}));
    // Cells that end exactly on the edge fit: 16 cm from 0 is 4 x 4 cm.
    TPart quarter = Piece();
    quarter.PixelWidth = 400;  // 4 cm
    quarter.PosX = 0.0f;
    EXPECT_EQ(FittingGrid(quarter, {5, 1, 0.0}).Columns, 4);
}

TEST(StepRepeat, CopiesFillTheGridRowByRow) {
    const TPart piece = Piece();
    const std::vector<TPart> copies = RepeatCopies(piece, {3, 2, 0.5});
    ASSERT_EQ(copies.size(), 5u);
    const float want[5][2] = {
        {4.04f, 2.0f}, {7.08f, 2.0f}, {1.0f, 3.77f}, {4.04f, 3.77f}, {7.08f, 3.77f}};
    for (std::size_t i = 0; i < copies.size(); ++i) {
        EXPECT_FLOAT_EQ(copies[i].PosX, want[i][0]) << i;
        EXPECT_FLOAT_EQ(copies[i].PosY, want[i][1]) << i;
        EXPECT_EQ(copies[i].Name, "klein.bmp");
        EXPECT_EQ(copies[i].PixelWidth, 254u);
    }
    EXPECT_TRUE(RepeatCopies(piece, {1, 1, 0.5}).empty());
}

}  // namespace
