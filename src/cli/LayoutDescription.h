#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "cli/DescriptionPlace.h"
#include "gerber/BoardComposition.h"
#include "model/BoardProcess.h"
#include "model/Part.h"

namespace cli {

// The crop dialog's four edges in picture pixels, both ends inside the crop. A missing edge is
// where the dialog starts it: left and top at 0, right and bottom at the picture's last column
// and row (the import clamps every edge into the picture).
struct PixelCrop {
    int Left = 0;
    int Top = 0;
    int Right = 1 << 30;
    int Bottom = 1 << 30;
};

// The same rectangle's edges in millimetres from the picture's top-left corner.
struct MillimetreCrop {
    double Left = 0;
    double Top = 0;
    double Right = 1e6;
    double Bottom = 1e6;
};

// What only a piece cut from a Gerber or Excellon file takes, as `veltrano-cli import LAYER.gbr`
// does; unset, that import's defaults hold.
struct GerberChoices {
    std::vector<std::string> Drills;  // resolved as the piece's file
    std::vector<DescriptionPlace> DrillPlaces;
    std::optional<gerber::HoleOptions> Holes;
    std::optional<std::string> Outline;
    DescriptionPlace OutlinePlace;
    std::optional<gerber::Nm> Margin;
};

// A key of a piece that fits only some kinds of file, and where it stands.
struct KindKey {
    std::string Name;
    DescriptionPlace Place;
};

// One piece: the picture it is cut from, the choices of the import and the crop dialog, and the
// placement the property panel would give it. Unset choices are the window's defaults.
struct PieceDescription {
    DescriptionPlace Place;        // the piece's table
    DescriptionPlace SourcePlace;  // its file key
    std::string Source;  // the picture's path, relative ones taken from the description's folder
    // Unset, the import's defaults hold: the first page, 1200 dpi, and the threshold of the
    // picture's kind (100 % for a BMP, 50 % for the others), as in the window.
    std::optional<int> Page;
    std::optional<double> Dpi;  // for a picture one of the render dialog's resolutions
    DescriptionPlace DpiPlace;
    std::optional<int> Threshold;
    std::optional<int> GrowMicrometres;  // the line compensation
    GerberChoices Gerber;
    // The keys given that fit only pictures or only Gerber and Excellon files; which of them
    // stand is known once the file's content is.
    std::vector<KindKey> KindKeys;
    std::optional<PixelCrop> Crop;
    std::optional<MillimetreCrop> CropMm;
    model::PartHead Placement;        // only the eight placement fields are used
    std::optional<std::string> Name;  // Windows-1252 bytes; the picture's file name when unset
};

struct BoardDescription {
    std::optional<bool> Black;  // unset, the process's preset decides, as the drop-down does
    model::Process Process = model::Process::Frei;
    model::Side Side = model::Side::Oben;
    std::vector<PieceDescription> Pieces;
};

// A whole layout as a description file states it. Texts are Windows-1252 bytes.
struct LayoutDescription {
    std::string Title;
    std::string Foot1;
    std::string Foot2;
    std::array<BoardDescription, 2> Boards;
};

}  // namespace cli
