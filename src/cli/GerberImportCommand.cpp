#include "cli/GerberImportCommand.h"

#include <iostream>
#include <memory>

#include "cli/FileBytes.h"
#include "cli/GerberOptions.h"
#include "cli/GerberPiece.h"
#include "cli/UsageError.h"
#include "gerber/Bounds.h"
#include "gerber/RasterFrame.h"
#include "gerber/Rasterizer.h"

namespace cli {

int RunGerberImport(const std::vector<std::string>& args) {
    if (args.size() < 2) {
        throw UsageError("import takes LAYER and OUT.bmp");
    }
    const GerberOptions options = ParseGerberOptions(args, 2, {});
    const gerber::Layer layer = ReadLayerFile(args[0]);
    std::vector<gerber::Layer> drills;
    for (const std::string& path : options.Drills) {
        drills.push_back(ReadLayerFile(path));
    }
    std::unique_ptr<gerber::Layer> outline;
    if (options.Outline) {
        outline = std::make_unique<gerber::Layer>(ReadLayerFile(*options.Outline));
    }
    std::vector<const gerber::Layer*> drillLayers;
    for (const gerber::Layer& drill : drills) {
        drillLayers.push_back(&drill);
    }
    const gerber::Layer piece =
        gerber::ComposeCopper(layer, drillLayers, options.Holes, outline.get());
    // The frame is the copper's and the outline's together, so the board's edge is whole.
    const gerber::Layer outlineLines = outline ? gerber::OutlineLines(*outline) : gerber::Layer();
    gerber::Box box = gerber::BoundsOf(layer);
    box.Add(gerber::BoundsOf(outlineLines));
    const gerber::RasterFrame frame =
        gerber::FrameFor(box, options.Dpi, options.Margin, BaseName(args[0]));
    if (const auto warning = gerber::NarrowApertureWarning(layer, options.Dpi)) {
        std::cerr << *warning << "\n";
    }
    WriteFileBytes(args[1], PieceBmp(gerber::RasterizeLayer(piece, frame), options.Dpi));
    return 0;
}

}  // namespace cli
