/*
 * Sizes an A4 page in pixels and has PrintPage compose the sheet on a 1-bit bitmap of that size.
 */
#include "render/SheetBitmap.h"

#include <cmath>

#include "raster/Canvas.h"
#include "render/PrintPage.h"

namespace render {

namespace {

constexpr int kScreenPpi = 96;

}  // namespace

PageSize A4PageSize(int dpi) {
    return {static_cast<int>(std::lround(21.0 / 2.54 * dpi)),
            static_cast<int>(std::lround(29.7 / 2.54 * dpi))};
}

raster::Bitmap ComposeSheetBitmap(const PrintSheet& sheet, int dpi, model::ProgressSink& progress,
                                  const PrintCorrection& correction) {
    const PageSize size = A4PageSize(dpi);
    raster::Bitmap page(size.width, size.height, raster::PixelFormat::Mono1);
    raster::Canvas canvas(page);
    canvas.brush.color = raster::kWhite;
    // Set before PrintPage, which sizes the texts by it and throws if it is not positive.
    canvas.font.pixelsPerInch = kScreenPpi;
    const auto resolution = static_cast<float>(dpi);
    // The canvas draws into page, which therefore holds the finished sheet on return.
    PrintPage(canvas, size.width, size.height, resolution, resolution, sheet, progress, correction);
    return page;
}

}  // namespace render
