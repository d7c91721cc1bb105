/*
 * Makes the BMP of a piece that comes from fabrication files. The description's values become
 * GerberOptions, the layer, drill and outline files are read and drawn as one artwork, and the
 * result is cut to the piece's crop. Failures are rethrown with a place in the description in
 * front, so the user can find the entry at fault.
 */
#include "cli/DescribedGerberPiece.h"

#include <cmath>
#include <iostream>
#include <memory>

#include "base/Error.h"
#include "cli/GerberLayerPiece.h"
#include "cli/GerberPiece.h"
#include "cli/PieceCut.h"

namespace cli {

namespace {

GerberOptions OptionsOf(const PieceDescription& piece) {
    GerberOptions options;
    // Each value left out of the description keeps the default that GerberOptions starts with.
    options.Dpi = piece.Dpi.value_or(options.Dpi);
    options.Margin = piece.Gerber.Margin.value_or(options.Margin);
    options.Holes = piece.Gerber.Holes.value_or(options.Holes);
    return options;
}

// A file the piece names, read with the place of its key in front of a fault.
gerber::Layer LayerAt(const std::string& path, const DescriptionPlace& place) {
    try {
        return ReadLayerFile(path);
    } catch (const base::Error& error) {
        throw base::Error(place.Text() + ": " + error.what());
    }
}

GerberLayerPiece MadePiece(const PieceDescription& piece, const GerberOptions& options) {
    const gerber::Layer layer = LayerAt(piece.Source, piece.Place);
    std::vector<gerber::Layer> drills;
    for (std::size_t i = 0; i < piece.Gerber.Drills.size(); ++i) {
        // Drills and DrillPlaces are read in step, so there must be a place for every drill file.
        drills.push_back(LayerAt(piece.Gerber.Drills[i], piece.Gerber.DrillPlaces[i]));
    }
    // Stays null when the piece names no outline, and is passed on as such.
    std::unique_ptr<gerber::Layer> outline;
    if (piece.Gerber.Outline) {
        outline = std::make_unique<gerber::Layer>(
            LayerAt(*piece.Gerber.Outline, piece.Gerber.OutlinePlace));
    }
    // The file reads stay outside this try because LayerAt has already put a place before their
    // errors.
    try {
        return MakeGerberLayerPiece(layer, drills, outline.get(), options, BaseName(piece.Source));
    } catch (const base::Error& error) {
        throw base::Error(piece.Place.Text() + ": " + error.what());
    }
}

}  // namespace

std::vector<std::uint8_t> DescribedGerberPieceBmp(const PieceDescription& piece) {
    const GerberOptions options = OptionsOf(piece);
    const GerberLayerPiece made = MadePiece(piece, options);
    if (made.Warning) {
        std::cerr << piece.Place.Text() << ": " << *made.Warning << "\n";
    }
    // The resolution the piece's BMP header states, which the crop in mm is measured in.
    const auto perMetre = static_cast<std::uint32_t>(std::lround(options.Dpi / 0.0254));
    try {
        // At 600 dpi perMetre is 23622, rounded from 23622.05, and serves both axes.
        return PieceBmp(CutToCrop(made.Artwork, piece, perMetre, perMetre), options.Dpi);
    } catch (const base::Error& error) {
        throw base::Error(piece.Place.Text() + ": " + error.what());
    }
}

}  // namespace cli
