#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "raster/Bitmap.h"

namespace model {

// The piece head: the twelve placement fields of a piece, handled and stored as one 36-byte unit.
struct PartHead {
    std::uint32_t PixelWidth = 0;
    std::uint32_t PixelHeight = 0;
    std::uint32_t ResolutionX = 10000;  // pixels per metre; 10000 is 254 dpi
    std::uint32_t ResolutionY = 10000;
    bool MirrorH = false;
    bool MirrorV = false;
    bool Rotate90 = false;
    bool Invert = false;
    float ScaleX = 1.0f;
    float ScaleY = 1.0f;
    float PosX = 0.0f;  // cm from the board's left edge to the footprint's left edge
    float PosY = 0.0f;  // cm from the board's top edge to the footprint's top edge
};
static_assert(sizeof(PartHead) == 36, "the piece head is one 36-byte unit");

// One piece: a 1-bit artwork placed on a board. The bitmap never changes once the piece is made;
// it is held through a shared pointer so that a drawing in progress can keep the artwork it is
// drawing alive while the user removes the piece.
struct TPart final : PartHead {
    std::shared_ptr<const raster::Bitmap> Bitmap;
    std::string Name;  // Windows-1252 bytes: the imported file's name without its folder

    PartHead& Head() { return *this; }
    const PartHead& Head() const { return *this; }
};

// One board: its pieces in drawing and list order.
using TPlatine = std::vector<TPart>;

// Derived sizes in cm, computed in double precision from the unsigned fields. A resolution of 0
// (only a damaged file can hold one) gives infinity or NaN here; callers that turn sizes into
// pixels must handle that.
double NaturalWidthCm(const PartHead& part);
double NaturalHeightCm(const PartHead& part);
double TargetWidthCm(const PartHead& part);
double TargetHeightCm(const PartHead& part);
// The footprint follows the quarter turn: a turned piece covers target height across.
double FootprintWidthCm(const PartHead& part);
double FootprintHeightCm(const PartHead& part);

}  // namespace model
