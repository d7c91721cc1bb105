#include "render/PageGeometry.h"

#include <cmath>
#include <limits>

#include "base/Error.h"

namespace render {

namespace {

// A device finer than this cannot hold even one board in a bitmap, so nothing beyond it is
// meaningful; the bound also keeps every page coordinate far inside int.
constexpr float kMaxResolution = 100000.0f;

void CheckResolution(float resolution) {
    if (!(resolution > 0.0f) || !(resolution <= kMaxResolution)) {
        throw base::Error("Invalid printer resolution");
    }
}

}  // namespace

int TruncToInt(float value) {
    if (std::isnan(value)) {
        return 0;
    }
    // 2^31 is exactly representable; every float below it converts safely.
    constexpr float kLimit = 2147483648.0f;
    if (value >= kLimit) {
        return std::numeric_limits<int>::max();
    }
    if (value <= -kLimit) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(value);
}

PageGeometry::PageGeometry(int pageWidth, int pageHeight, float resolutionX, float resolutionY) {
    CheckResolution(resolutionX);
    CheckResolution(resolutionY);
    pxX = resolutionX / 2.54f;
    pxY = resolutionY / 2.54f;
    Wcm = static_cast<float>(pageWidth) / resolutionX * 2.54f;
    Hcm = static_cast<float>(pageHeight) / resolutionY * 2.54f;
    offX = (1.5f - (21.0f - Wcm) / 2.0f) * pxX;
    offY = (1.5f - (29.7f - Hcm) / 2.0f) * pxY;
}

int PageGeometry::X(float x) const {
    return TruncToInt(offX + x * pxX);
}

int PageGeometry::Y(float y) const {
    return TruncToInt(offY + y * pxY);
}

PagePoint PageGeometry::At(float x, float y) const {
    return {X(x), Y(y)};
}

int PageGeometry::BoardWidth() const {
    return TruncToInt(16.0f * pxX);
}

int PageGeometry::BoardHeight() const {
    return TruncToInt(10.0f * pxY);
}

int CellHeight(float points, float pixelsPerCm, int ppi) {
    const int n = TruncToInt(points * pixelsPerCm / static_cast<float>(ppi));
    return static_cast<int>(std::lround(static_cast<double>(n) * ppi / 72.0));
}

}  // namespace render
