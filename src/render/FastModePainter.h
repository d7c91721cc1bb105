#pragma once

#include "model/Part.h"
#include "raster/Bitmap.h"
#include "raster/Canvas.h"
#include "render/PiecePlacement.h"

namespace render {

// Draws pieces as outlined rectangles with their names inside, on a target of any format.
class FastModePainter final {
public:
    FastModePainter(raster::Bitmap& target, bool black);

    void Paint(const model::TPart& part, const PiecePlacement& placement);

private:
    void WriteName(const model::TPart& part, const PiecePlacement& placement);
    int ClampX(std::int64_t x) const;
    int ClampY(std::int64_t y) const;

    raster::Canvas canvas_;
    std::int64_t width_;
    std::int64_t height_;
    raster::Color ink_;
    raster::Color paper_;
};

}  // namespace render
