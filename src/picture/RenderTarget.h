#pragma once

#include <QImage>
#include <cstddef>
#include <cstdint>

#include "picture/Picture.h"
#include "picture/PictureSize.h"

namespace picture {

// The resolutions a document may be rendered at, and the one offered first.
inline constexpr int kRenderDpis[] = {300, 600, 1200, 2400};
inline constexpr int kDefaultRenderDpi = 1200;

// Which page of a document to render, counted from 1, and at how many dots per inch.
struct RenderChoice final {
    int Page = 1;
    int Dpi = kDefaultRenderDpi;
};

// What a rendered page goes to: its size once, before anything is rendered, then its rows top
// to bottom, one byte a pixel in the levels of LumaLevels.h.
class PageSink {
public:
    virtual ~PageSink() = default;
    virtual void Begin(int width, int height, const PictureResolution& resolution) = 0;
    // Rows top .. top + rows - 1; row r starts at levels + r * stride and is width bytes long.
    virtual void Rows(int top, int rows, const std::uint8_t* levels, std::size_t stride) = 0;
};

// Collects the rows into a Picture in memory: Indexed8 in the levels' colours.
class PicturePageSink final : public PageSink {
public:
    void Begin(int width, int height, const PictureResolution& resolution) override;
    void Rows(int top, int rows, const std::uint8_t* levels, std::size_t stride) override;
    Picture Take() { return std::move(picture_); }

private:
    Picture picture_;
};

// The size in pixels of a document page of widthInches x heightInches at dpi, checked against
// the decoding limit for one byte a pixel. Sizes are rounded to the nearest pixel, at least one.
PictureSize RenderedSize(double widthInches, double heightInches, int dpi);

// How many rows to render at once. A band of 32-bit pixels may take up to some 580 MB, so that a
// whole A4 page at 1200 dpi is drawn in one go, and the document is interpreted once.
int BandRows(int width);

// Turns a rendered 32-bit band into levels in place and hands rows top .. top + rows - 1 to the
// sink; what the band does not cover becomes white paper.
void DeliverBand(QImage& band, int width, int top, int rows, PageSink& sink);

}  // namespace picture
