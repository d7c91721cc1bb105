#include "cli/DescribedGerberPiece.h"

#include <cmath>
#include <iostream>

#include "base/Error.h"
#include "cli/GerberLayerPiece.h"
#include "cli/GerberPiece.h"
#include "cli/PieceCut.h"

namespace cli {

namespace {

GerberOptions OptionsOf(const PieceDescription& piece) {
    GerberOptions options;
    options.Dpi = piece.Dpi.value_or(options.Dpi);
    options.Margin = piece.Gerber.Margin.value_or(options.Margin);
    options.Drills = piece.Gerber.Drills;
    options.Holes = piece.Gerber.Holes.value_or(options.Holes);
    options.Outline = piece.Gerber.Outline;
    return options;
}

}  // namespace

std::vector<std::uint8_t> DescribedGerberPieceBmp(const PieceDescription& piece) {
    try {
        const GerberOptions options = OptionsOf(piece);
        const GerberLayerPiece made = MakeGerberLayerPiece(piece.Source, options);
        if (made.Warning) {
            std::cerr << piece.Place.Text() << ": " << *made.Warning << "\n";
        }
        // The resolution the piece's BMP header states, which the crop in mm is measured in.
        const auto perMetre = static_cast<std::uint32_t>(std::lround(options.Dpi / 0.0254));
        return PieceBmp(CutToCrop(made.Artwork, piece, perMetre, perMetre), options.Dpi);
    } catch (const base::Error& error) {
        throw base::Error(piece.Place.Text() + ": " + error.what());
    }
}

}  // namespace cli
