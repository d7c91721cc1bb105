#pragma once

#include <QString>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "gerber/SetFiles.h"
#include "raster/Bitmap.h"
#include "ui/gerber/GerberSetChoice.h"

namespace ui {

// A board's piece of a set, named after the file it shows, with the warning about apertures
// too narrow to survive printing at the set's resolution.
struct SetPiece {
    raster::Bitmap Bitmap;
    QString Name;
    SetRole Role = SetRole::Unused;  // what the file it shows is used as
    std::optional<std::string> Warning;
};

// Reads the files the choice uses and draws the piece of each board that gets a file: a copper
// layer with the chosen drill files' holes and the outline, or a drill file alone as a drill map
// with the outline. All pieces share one frame, the extent of every used file plus the default
// margin, so that they line up hole for hole. files are the set's files in the order of
// choice.Files. Throws base::Error naming the file for a malformed one, and naming the set when
// the used files draw nothing or the pieces would be too large.
std::array<std::optional<SetPiece>, 2> MakeSetPieces(const std::vector<gerber::SetFile>& files,
                                                     const GerberSetChoice& choice,
                                                     const std::string& setName);

}  // namespace ui
