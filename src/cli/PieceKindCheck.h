#pragma once

#include "cli/LayoutDescription.h"

namespace cli {

// Checks, once the content of the piece's file is known, that every key given fits its kind:
// page, threshold and grow only a picture, drill, holes, outline and margin only a Gerber or
// Excellon file, and dpi for a picture one of the render dialog's resolutions. The drill and
// outline files must be readable. Throws base::Error naming the key's place.
void CheckPieceFitsKind(const PieceDescription& piece, bool fabrication);

}  // namespace cli
