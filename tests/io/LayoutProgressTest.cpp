/*
 * Compares the complete sequence of progress calls made by SaveLayout and LoadLayout with the one
 * expected from the piece and chunk counts. Saving reports board 1, board 2 and then compression,
 * while loading reports decompression before the boards. RecordingProgress turns the calls into
 * text and PhaseLog builds the expected text, so a missing, extra or reordered call makes the
 * strings differ.
 */
#include <gtest/gtest.h>

#include <string>

#include "IoTestSupport.h"
#include "io/LayoutFile.h"

using namespace io;

using namespace iotest;

namespace {

// Board 1 with one piece of width <= 32 and the given height and name length: the body is
// 2 + (36 + 1 + name + 62 + 4 * height) + 2 + 3 bytes.
Layout LayoutWithBody(std::size_t bodySize) {
    // Fixed parts take 106 bytes; name and rows share the rest. Holding back 100 before the
    // division leaves a name of 100 to 103 bytes that absorbs the remainder. For 16384, rest is
    // 16278, the height 4044 and the name 102 bytes. bodySize must be at least 210 to leave one
    // row.
    const std::size_t rest = bodySize - 106;
    const int height = static_cast<int>((rest - 100) / 4);
    Layout layout;
    layout.PlatineO.push_back(MakePiece(8, height, 1, std::string(rest - 4 * height, 'n')));
    return layout;
}

TEST(LayoutProgress, PhasesStepOncePerPieceAndPerChunk) {
    Layout layout;
    for (unsigned i = 0; i < 3; ++i) {
        layout.PlatineO.push_back(MakePiece(200, 50, i, "o"));
    }
    for (unsigned i = 0; i < 2; ++i) {
        layout.PlatineU.push_back(MakePiece(200, 50, 10 + i, "u"));
    }
    TempFolder folder;
    RecordingProgress saving;
    // Each piece takes 1500 bytes, 1400 of them pixels in rows of 28, so the body has 5 * 1500 + 7
    // = 7507 bytes and fits one chunk.
    SaveLayout(folder.File("x.pla"), layout, saving);
    EXPECT_EQ(saving.log, PhaseLog("Verarbeite Platine 1 ...", 3) +
                              PhaseLog("Verarbeite Platine 2 ...", 2) +
                              PhaseLog("Komprimieren ...", 1));

    RecordingProgress opening;
    LoadLayout(folder.File("x.pla"), opening);
    EXPECT_EQ(opening.log, PhaseLog("Dekomprimieren ...", 1) +
                               PhaseLog("Verarbeite Platine 1 ...", 3) +
                               PhaseLog("Verarbeite Platine 2 ...", 2));
}

TEST(LayoutProgress, ChunkStepsRoundUp) {
    const struct {
        std::size_t body;
        int steps;
    } cases[] = {{7, 1}, {16384, 1}, {16385, 2}, {40000, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        // Seven bytes is the body of an empty layout, too small for LayoutWithBody.
        const Layout layout = c.body == 7 ? Layout{} : LayoutWithBody(c.body);
        const int pieces = static_cast<int>(layout.PlatineO.size());
        TempFolder folder;
        RecordingProgress saving;
        SaveLayout(folder.File("x.pla"), layout, saving);
        const Bytes file = ReadAll(folder.File("x.pla"));
        // Confirms that the body really has the size under test, since one byte more or less would
        // move it across the 16384 boundary. Three little-endian bytes are enough for these sizes.
        ASSERT_EQ(std::size_t{file[0]} | (std::size_t{file[1]} << 8) | (std::size_t{file[2]} << 16),
                  c.body);
        EXPECT_EQ(saving.log, PhaseLog("Verarbeite Platine 1 ...", pieces) +
                                  PhaseLog("Verarbeite Platine 2 ...", 0) +
                                  PhaseLog("Komprimieren ...", c.steps));
        RecordingProgress opening;
        LoadLayout(folder.File("x.pla"), opening);
        EXPECT_EQ(opening.log, PhaseLog("Dekomprimieren ...", c.steps) +
                                   PhaseLog("Verarbeite Platine 1 ...", pieces) +
                                   PhaseLog("Verarbeite Platine 2 ...", 0));
    }
}

}  // namespace
