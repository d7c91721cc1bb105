/*
 * Turns the files of a set into at most two bitmaps that share one raster frame. ReadUsed parses
 * the used files and gathers their extent; the frame is computed from it once, and then each
 * board's layer is composed and rasterised in that frame. files and choice.Files must match index
 * for index, since ReadUsed indexes both without a check.
 */
#include "ui/gerber/GerberSetPieces.h"

#include "gerber/Bounds.h"
#include "gerber/FileSyntax.h"
#include "gerber/RasterFrame.h"
#include "gerber/Rasterizer.h"

namespace ui {

namespace {

// The used files read into layers, and what the pieces draw of them.
struct SetLayers {
    // One entry per file, empty for an unused one.
    std::vector<std::optional<gerber::Layer>> Layers;
    // Points into Layers, which therefore must not change size once a pointer is stored; ReadUsed
    // sizes it up front.
    std::vector<const gerber::Layer*> Drills;
    std::optional<gerber::Layer> Outline;
    gerber::Box Extent;
};

SetLayers ReadUsed(const std::vector<gerber::SetFile>& files, const GerberSetChoice& choice) {
    SetLayers set;
    set.Layers.resize(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        const GerberSetFile& file = choice.Files[i];
        if (file.Role == SetRole::Unused) {
            continue;
        }
        const gerber::Layer& layer =
            set.Layers[i].emplace(gerber::ReadLayer(files[i].Bytes, files[i].Name));
        if (file.Role == SetRole::Outline) {
            // Every outline file draws its lines into the one outline of the set.
            const gerber::Layer lines = gerber::OutlineLines(layer);
            set.Extent.Add(gerber::BoundsOf(lines));
            gerber::Layer& outline = set.Outline ? *set.Outline : set.Outline.emplace();
            outline.Objects.insert(outline.Objects.end(), layer.Objects.begin(),
                                   layer.Objects.end());
            continue;
        }
        // Unmerged drill files and layers that go onto no board count too, so picking other boards
        // does not shift the frame.
        set.Extent.Add(gerber::BoundsOf(layer));
        if (file.Role == SetRole::Drill && file.Merge) {
            set.Drills.push_back(&layer);
        }
    }
    return set;
}

}  // namespace

std::array<std::optional<SetPiece>, 2> MakeSetPieces(const std::vector<gerber::SetFile>& files,
                                                     const GerberSetChoice& choice,
                                                     const std::string& setName) {
    const SetLayers set = ReadUsed(files, choice);
    const gerber::RasterFrame frame =
        gerber::FrameFor(set.Extent, choice.Dpi, gerber::kDefaultMargin, setName);
    const gerber::Layer* outline = choice.Outline && set.Outline ? &*set.Outline : nullptr;
    std::array<std::optional<SetPiece>, 2> pieces;
    for (std::size_t board = 0; board < pieces.size(); ++board) {
        const int index = choice.Board[board];
        // Besides kNoFile this turns away the role Unused, whose Layers entry is empty and must
        // not be dereferenced below.
        if (index < 0 || static_cast<std::size_t>(index) >= files.size() ||
            !GoesOnBoard(choice.Files[static_cast<std::size_t>(index)].Role)) {
            continue;
        }
        const auto at = static_cast<std::size_t>(index);
        const bool drillMap = choice.Files[at].Role == SetRole::Drill;
        // A drill map gets an empty drill list; its own layer may be in set.Drills and would
        // otherwise be merged into itself.
        const gerber::Layer piece = gerber::ComposeCopper(
            *set.Layers[at], drillMap ? std::vector<const gerber::Layer*>{} : set.Drills,
            choice.Holes, outline);
        pieces[board] =
            SetPiece{gerber::RasterizeLayer(piece, frame), QString::fromStdString(files[at].Name),
                     choice.Files[at].Role, gerber::NarrowApertureWarning(piece, frame.Dpi)};
    }
    return pieces;
}

}  // namespace ui
