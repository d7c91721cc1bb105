/*
 * Checks the arguments, has the layer made into a piece and writes that as a BMP.
 */
#include "cli/GerberImportCommand.h"

#include <iostream>

#include "cli/FileBytes.h"
#include "cli/GerberLayerPiece.h"
#include "cli/GerberOptions.h"
#include "cli/GerberPiece.h"
#include "cli/UsageError.h"

namespace cli {

int RunGerberImport(const std::vector<std::string>& args) {
    if (args.size() < 2) {
        throw UsageError("import takes LAYER and OUT.bmp");
    }
    // Options start at index 2, after the layer and the output file.
    const GerberOptions options = ParseGerberOptions(args, 2, {});
    const GerberLayerPiece piece = MakeGerberLayerPiece(args[0], options);
    // A warning does not stop the import; the file is still written.
    if (piece.Warning) {
        std::cerr << *piece.Warning << "\n";
    }
    WriteFileBytes(args[1], PieceBmp(piece.Artwork, options.Dpi));
    return 0;
}

}  // namespace cli
