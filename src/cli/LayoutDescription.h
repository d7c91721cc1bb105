#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "cli/DescriptionPlace.h"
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

// One piece: the picture it is cut from, the choices of the import and the crop dialog, and the
// placement the property panel would give it. Unset choices are the window's defaults.
struct PieceDescription {
    DescriptionPlace Place;        // the piece's table
    DescriptionPlace SourcePlace;  // its file key
    std::string Source;  // the picture's path, relative ones taken from the description's folder
    // Unset, the import's defaults hold: the first page, 1200 dpi, and the threshold of the
    // picture's kind (100 % for a BMP, 50 % for the others), as in the window.
    std::optional<int> Page;
    std::optional<int> Dpi;
    std::optional<int> Threshold;
    std::optional<PixelCrop> Crop;
    std::optional<MillimetreCrop> CropMm;
    model::PartHead Placement;        // only the eight placement fields are used
    std::optional<std::string> Name;  // Windows-1252 bytes; the picture's file name when unset
};

struct BoardDescription {
    bool Black = false;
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
