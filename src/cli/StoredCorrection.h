#pragma once

#include <string>

#include "render/PrintCorrection.h"

namespace cli {

// The correction factors the window stored for a printer ("Drucker kalibrieren"), read from the
// program's settings file: $XDG_CONFIG_HOME/Veltrano/Veltrano.conf, or ~/.config/... without it.
// Throws base::Error naming the file when nothing usable is stored for the printer.
render::PrintCorrection StoredCorrectionOf(const std::string& printer);

// The same, from the settings file at path.
render::PrintCorrection StoredCorrectionOf(const std::string& printer, const std::string& path);

}  // namespace cli
