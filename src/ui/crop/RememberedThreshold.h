#pragma once

#include "picture/PictureKind.h"

namespace ui {

// The threshold the crop dialog starts at for a kind of picture: the one last chosen for that
// kind, kept in the settings, or the kind's default the first time (and for a stored value
// that makes no sense).
int RememberedThreshold(picture::PictureKind kind);

// Keeps percent as the threshold chosen for pictures of that kind.
void RememberThreshold(picture::PictureKind kind, int percent);

}  // namespace ui
