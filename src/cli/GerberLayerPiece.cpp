/*
 * Makes one layer into a bitmap in two stages. The overload that takes a path reads the layer, the
 * drills and the outline, then hands them to the other, which composes the copper, works out the
 * frame and rasterises.
 */
#include "cli/GerberLayerPiece.h"

#include <memory>

#include "cli/GerberPiece.h"
#include "gerber/Bounds.h"
#include "gerber/RasterFrame.h"
#include "gerber/Rasterizer.h"

namespace cli {

GerberLayerPiece MakeGerberLayerPiece(const gerber::Layer& layer,
                                      const std::vector<gerber::Layer>& drills,
                                      const gerber::Layer* outline, const GerberOptions& options,
                                      const std::string& fileName) {
    // These point into drills, so that vector must stay unchanged until ComposeCopper has
    // returned.
    std::vector<const gerber::Layer*> drillLayers;
    for (const gerber::Layer& drill : drills) {
        drillLayers.push_back(&drill);
    }
    const gerber::Layer piece = gerber::ComposeCopper(layer, drillLayers, options.Holes, outline);
    // The frame is the copper's and the outline's together, so the board's edge is whole.
    const gerber::Layer outlineLines = outline ? gerber::OutlineLines(*outline) : gerber::Layer();
    // Measured on the layer as read, not on the composed piece, and the drill layers are not
    // added: a hole outside copper and outline does not widen the frame.
    gerber::Box box = gerber::BoundsOf(layer);
    box.Add(gerber::BoundsOf(outlineLines));
    const gerber::RasterFrame frame = gerber::FrameFor(box, options.Dpi, options.Margin, fileName);
    std::optional<std::string> warning = gerber::NarrowApertureWarning(layer, options.Dpi);
    return {gerber::RasterizeLayer(piece, frame), std::move(warning)};
}

GerberLayerPiece MakeGerberLayerPiece(const std::string& layerPath, const GerberOptions& options) {
    const gerber::Layer layer = ReadLayerFile(layerPath);
    std::vector<gerber::Layer> drills;
    for (const std::string& path : options.Drills) {
        drills.push_back(ReadLayerFile(path));
    }
    // Stays null without an outline option, and that null is how the other overload learns there
    // is no outline.
    std::unique_ptr<gerber::Layer> outline;
    if (options.Outline) {
        outline = std::make_unique<gerber::Layer>(ReadLayerFile(*options.Outline));
    }
    return MakeGerberLayerPiece(layer, drills, outline.get(), options, BaseName(layerPath));
}

}  // namespace cli
