/*
 * Checks how a process and a board side become flags and positions of the pieces on a board.
 * PresetFor yields the flags or nothing, ApplyPreset puts them on a whole board and moves pieces
 * whose mirroring changes, and GivePresetFlags sets them on one piece without moving it.
 * ProcessLine words the same choice for the reader, so each table row checks flags and text
 * together.
 */
#include <gtest/gtest.h>

#include "model/BoardProcess.h"

using namespace model;

namespace {

// Two pieces, one turned (its footprint across is its target height), neither mirrored.
TPlatine TwoPieces() {
    TPart wide;
    wide.PixelWidth = 254;  // 2.54 cm at 254 dpi
    wide.PixelHeight = 127;
    wide.PosX = 1.0f;
    wide.PosY = 2.0f;
    TPart turned = wide;
    turned.Rotate90 = true;  // 1.27 cm across
    turned.PosX = 10.0f;
    // Differs from the first piece, so even a preset with neither mirroring nor inversion has a
    // flag to clear and ApplyPreset must report a change.
    turned.Invert = true;
    return {wide, turned};
}

struct PresetCase {
    Process process;
    Side side;
    bool mirror;
    bool invert;
    bool black;
    const char* line;
};

// Mirroring follows the side, set for Oben and clear for Unten; inversion and black follow the
// process, set for NegativFilm alone.
const PresetCase kPresets[] = {
    {Process::TonerTransfer, Side::Oben, true, false, false,
     "Oben · Toner-Transfer · gespiegelt · Tonerseite auf Kupfer"},
    {Process::TonerTransfer, Side::Unten, false, false, false,
     "Unten · Toner-Transfer · nicht gespiegelt · Tonerseite auf Kupfer"},
    {Process::PositivFotolack, Side::Oben, true, false, false,
     "Oben · Positiv-Fotolack · gespiegelt · Schichtseite auf Kupfer"},
    {Process::PositivFotolack, Side::Unten, false, false, false,
     "Unten · Positiv-Fotolack · nicht gespiegelt · Schichtseite auf Kupfer"},
    {Process::NegativFilm, Side::Oben, true, true, true,
     "Oben · Negativ-Film · gespiegelt · invertiert · Schichtseite auf Kupfer"},
    {Process::NegativFilm, Side::Unten, false, true, true,
     "Unten · Negativ-Film · nicht gespiegelt · invertiert · Schichtseite auf Kupfer"},
};

TEST(BoardProcess, PresetsSetFlagsAndMirrorPositionsAboutTheCentreLine) {
    for (const PresetCase& c : kPresets) {
        SCOPED_TRACE(c.line);
        const auto preset = PresetFor(c.process, c.side);
        ASSERT_TRUE(preset.has_value());
        EXPECT_EQ(*preset, (ProcessPreset{c.mirror, c.invert, c.black}));
        EXPECT_EQ(ProcessLine(c.process, c.side), c.line);

        // A fresh board per row, since flags left by the previous preset would change what moves.
        TPlatine board = TwoPieces();
        EXPECT_EQ(ApplyPreset(board, *preset), true);
        for (const TPart& part : board) {
            EXPECT_EQ(part.MirrorH, c.mirror);
            EXPECT_EQ(part.Invert, c.invert);
            EXPECT_EQ(part.PosY, 2.0f);
        }
        // 16 - 1 - 2.54 and 16 - 10 - 1.27: each footprint's mirror image on the board.
        EXPECT_FLOAT_EQ(board[0].PosX, c.mirror ? 12.46f : 1.0f);
        EXPECT_FLOAT_EQ(board[1].PosX, c.mirror ? 4.73f : 10.0f);
        // A second time nothing moves: the pieces already have the flags.
        const TPlatine once = board;
        // Mirroring undoes itself: 16 - 12.46 - 2.54 = 1, so a repeated move would return the wide
        // piece to its start with MirrorH still set.
        EXPECT_FALSE(ApplyPreset(board, *preset));
        EXPECT_EQ(board[0].PosX, once[0].PosX);
        EXPECT_EQ(board[1].PosX, once[1].PosX);
    }
}

TEST(BoardProcess, FreiLeavesEverythingToTheUser) {
    for (const Side side : kSides) {
        EXPECT_FALSE(PresetFor(Process::Frei, side).has_value());
    }
    EXPECT_EQ(ProcessLine(Process::Frei, Side::Unten), "Unten · Frei");
    PartHead added;
    added.PosX = 3.0f;
    // The position must stay at 3 although MirrorH goes from unset to set, unlike in ApplyPreset.
    GivePresetFlags(added, *PresetFor(Process::NegativFilm, Side::Oben));
    EXPECT_TRUE(added.MirrorH);
    EXPECT_TRUE(added.Invert);
    EXPECT_EQ(added.PosX, 3.0f);
}

}  // namespace
