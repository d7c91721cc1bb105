#pragma once

#include <optional>
#include <string>

namespace sheetfile {

// The file forms a composed sheet leaves the program in: a 1-bit BMP or PNG, or a one-page PDF
// that holds the sheet as a 1-bit image at true size.
enum class SheetFormat { Bmp, Png, Pdf };

// The form a path asks for by its ending (.bmp, .png, .pdf in any case); none for others.
std::optional<SheetFormat> FormatOfPath(const std::string& path);

// The ending of a form, with its dot: ".pdf".
const char* ExtensionOf(SheetFormat format);

}  // namespace sheetfile
