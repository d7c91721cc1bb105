#pragma once

#include <string>

#include "io/Layout.h"
#include "io/PieceBitmapReader.h"
#include "model/ProgressSink.h"

namespace io {

// Writes layout to path as a compressed layout file. The file at path is replaced only once the
// new one is complete on disk; on any failure it stays as it was. Drives the phases "Verarbeite
// Platine 1 ...", "Verarbeite Platine 2 ...", "Komprimieren ..." but never shows or hides.
void SaveLayout(const std::string& path, const Layout& layout, model::ProgressSink& progress);

// Reads the layout file at path. Returns only a completely read layout; every failure throws
// base::Error with the text the user sees. Phases: "Dekomprimieren ...", "Verarbeite Platine 1
// ...", "Verarbeite Platine 2 ...".
Layout LoadLayout(const std::string& path, model::ProgressSink& progress);

// The same, with readPixels reading each piece's pixels; a caller that only looks at them as they
// pass gets pieces without bitmaps, and the same failures.
Layout LoadLayout(const std::string& path, model::ProgressSink& progress,
                  const PieceBitmapReader& readPixels);

}  // namespace io
