#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "gerber/Layer.h"
#include "raster/Bitmap.h"

namespace cli {

// Reads a Gerber or Excellon file from disk, by its content.
gerber::Layer ReadLayerFile(const std::string& path);

// Whether the file at path starts as Gerber or Excellon; false when it cannot be read.
bool IsFabricationFile(const std::string& path);

// The piece as the 1-bit BMP of a layout file, with its resolution in the header as the
// reader of "+" expects it.
std::vector<std::uint8_t> PieceBmp(const raster::Bitmap& piece, double dpi);

// The file name without its folders.
std::string BaseName(std::string_view path);

}  // namespace cli
