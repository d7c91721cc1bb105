/*
 * Lists what each file of a board set is and, when an output folder is given, writes the set's
 * pieces as bitmaps. RunGerberSet first identifies the files from their names and opening bytes,
 * then parses the layers it needs, and WritePieces draws them in one shared frame. Identification
 * must come first, since the kind decides which files are parsed, which shape the frame and which
 * are drawn.
 */
#include "cli/GerberSetCommand.h"

#include <iostream>
#include <memory>

#include "cli/FileBytes.h"
#include "cli/GerberOptions.h"
#include "cli/GerberPiece.h"
#include "cli/UsageError.h"
#include "gerber/Bounds.h"
#include "gerber/FileSyntax.h"
#include "gerber/LayerIdentity.h"
#include "gerber/RasterFrame.h"
#include "gerber/Rasterizer.h"
#include "gerber/SetFiles.h"

namespace cli {

namespace {

struct SetLayer {
    std::string Name;
    gerber::LayerIdentity Identity;
    gerber::Layer Layer;
};

std::vector<SetLayer> IdentifyAll(const std::vector<gerber::SetFile>& files) {
    std::vector<SetLayer> layers;
    for (const gerber::SetFile& file : files) {
        const std::string_view head = std::string_view(file.Bytes).substr(0, 4096);
        // The layer itself stays empty here; RunGerberSet fills it in later if pieces are wanted.
        // One entry is added per file in the same order, so an index means the same file in both
        // vectors.
        layers.push_back({file.Name, gerber::IdentifyLayer(file.Name, head), {}});
        const gerber::LayerIdentity& identity = layers.back().Identity;
        std::cout << file.Name << ": " << gerber::KindName(identity.Kind) << ", "
                  << gerber::SideName(identity.Side) << ", " << gerber::HowName(identity.How)
                  << "\n";
    }
    return layers;
}

// The layers that make the set's frame: the board itself, its holes and its edge.
bool Framing(gerber::LayerKind kind) {
    return kind == gerber::LayerKind::Copper || kind == gerber::LayerKind::Drill ||
           kind == gerber::LayerKind::Outline;
}

// The layers that become pieces: all but the outline (drawn into the copper) and the unknown.
bool Pieced(gerber::LayerKind kind) {
    return kind != gerber::LayerKind::Outline && kind != gerber::LayerKind::Unknown;
}

// Expects the layers already parsed and OutDir set, as it is dereferenced without a check.
void WritePieces(std::vector<SetLayer>& layers, const GerberOptions& options,
                 const std::string& setName) {
    std::vector<const gerber::Layer*> drills;
    const gerber::Layer* outline = nullptr;
    gerber::Box box;
    // This pass has to finish before anything is drawn: a copper layer may stand in the list ahead
    // of the drills and outline it needs. The pointers collected go into layers, which must not
    // grow or shrink meanwhile.
    for (SetLayer& layer : layers) {
        if (layer.Identity.Kind == gerber::LayerKind::Drill) {
            drills.push_back(&layer.Layer);
        } else if (layer.Identity.Kind == gerber::LayerKind::Outline) {
            outline = &layer.Layer;
        }
        if (Framing(layer.Identity.Kind)) {
            box.Add(gerber::BoundsOf(layer.Identity.Kind == gerber::LayerKind::Outline
                                         ? gerber::OutlineLines(layer.Layer)
                                         : layer.Layer));
        }
    }
    // One frame for all, so that every piece lines up with every other; what a mask or legend
    // draws beyond the board is cut off at the frame.
    const gerber::RasterFrame frame = gerber::FrameFor(box, options.Dpi, options.Margin, setName);
    for (const SetLayer& layer : layers) {
        const bool copper = layer.Identity.Kind == gerber::LayerKind::Copper;
        if (!Pieced(layer.Identity.Kind)) {
            continue;
        }
        // Only copper gets the holes and the outline composed in; other kinds are drawn just as
        // they were read.
        const gerber::Layer piece =
            copper ? gerber::ComposeCopper(layer.Layer, drills, options.Holes, outline)
                   : layer.Layer;
        // The full file name is kept before ".bmp", so "board.gtl" and "board.gbl" give two
        // different files.
        WriteFileBytes(*options.OutDir + "/" + layer.Name + ".bmp",
                       PieceBmp(gerber::RasterizeLayer(piece, frame), options.Dpi));
    }
}

}  // namespace

int RunGerberSet(const std::vector<std::string>& args) {
    if (args.empty()) {
        throw UsageError("gerber-set takes DIR or ZIP");
    }
    // Parsing starts at 1 because args[0] is the set. Drill and outline options are refused, since
    // those layers come from the set itself, and --out is allowed.
    const GerberOptions options = ParseGerberOptions(args, 1, {false, true});
    const std::vector<gerber::SetFile> files = gerber::ReadSetFiles(args[0]);
    std::vector<SetLayer> layers = IdentifyAll(files);
    // Without --out the listing is the whole result, and no layer is parsed in full.
    if (!options.OutDir) {
        return 0;
    }
    for (std::size_t i = 0; i < layers.size(); ++i) {
        // Together the two tests leave out only the unknown kind: the outline is not a piece but
        // frames the board, and a mask is a piece but does not frame it.
        if (Pieced(layers[i].Identity.Kind) || Framing(layers[i].Identity.Kind)) {
            layers[i].Layer = gerber::ReadLayer(files[i].Bytes, files[i].Name);
        }
    }
    WritePieces(layers, options, BaseName(args[0]));
    return 0;
}

}  // namespace cli
