#include "picture/SvgRenderer.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cstring>

#include "base/Error.h"
#include "picture/SvgSize.h"

namespace picture {

namespace {

constexpr double kPixelsPerInch = 96.0;
// Units of a document that states neither a size nor a view box.
constexpr double kFallbackUnits = 100.0;

// librsvg smooths every edge unless the document asks otherwise; a piece of artwork must hold
// only the document's own colours, so this wins over what the document says.
constexpr char kCrispStyle[] =
    "* { shape-rendering: crispEdges !important; text-rendering: optimizeSpeed !important; "
    "image-rendering: optimizeSpeed !important; }";

[[noreturn]] void FailUnreadable() {
    throw base::Error("Die SVG-Datei ist fehlerhaft und kann nicht gelesen werden.");
}

struct CairoRelease {
    void operator()(cairo_t* cairo) const { cairo_destroy(cairo); }
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};

// The document's size in user units when it states no physical one: its view box, else its
// width and height in pixels, else a square of 100.
QSizeF UserUnits(RsvgHandle* handle) {
    gboolean hasWidth = FALSE;
    gboolean hasHeight = FALSE;
    gboolean hasViewBox = FALSE;
    RsvgLength width{};
    RsvgLength height{};
    RsvgRectangle viewBox{};
    rsvg_handle_get_intrinsic_dimensions(handle, &hasWidth, &width, &hasHeight, &height,
                                         &hasViewBox, &viewBox);
    if (hasViewBox && viewBox.width > 0 && viewBox.height > 0) {
        return {viewBox.width, viewBox.height};
    }
    double pixelsWide = 0;
    double pixelsHigh = 0;
    if (rsvg_handle_get_intrinsic_size_in_pixels(handle, &pixelsWide, &pixelsHigh) &&
        pixelsWide > 0 && pixelsHigh > 0) {
        return {pixelsWide, pixelsHigh};
    }
    return {kFallbackUnits, kFallbackUnits};
}

}  // namespace

void SvgRenderer::HandleRelease::operator()(_RsvgHandle* handle) const {
    g_object_unref(handle);
}

SvgRenderer::SvgRenderer(const QByteArray& file) {
    GError* error = nullptr;
    // Made from bytes with no base file, the handle resolves no reference outside the document.
    handle_.reset(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(file.constData()),
                                            static_cast<gsize>(file.size()), &error));
    if (!handle_) {
        g_clear_error(&error);
        FailUnreadable();
    }
    if (!rsvg_handle_set_stylesheet(handle_.get(), reinterpret_cast<const guint8*>(kCrispStyle),
                                    std::strlen(kCrispStyle), &error)) {
        g_clear_error(&error);
        FailUnreadable();
    }
    if (const auto size = SvgPhysicalSize(file)) {
        inches_ = *size;
        physical_ = true;
        return;
    }
    inches_ = UserUnits(handle_.get()) / kPixelsPerInch;
}

SvgRenderer::~SvgRenderer() = default;

Picture SvgRenderer::Render(int dpi) const {
    PicturePageSink sink;
    Render(dpi, sink);
    return sink.Take();
}

void SvgRenderer::Render(int dpi, PageSink& sink) const {
    const PictureSize size = RenderedSize(inches_.width(), inches_.height(), dpi);
    sink.Begin(size.Width, size.Height, PictureResolution::Rendered(dpi));
    const RsvgRectangle page{0, 0, inches_.width() * dpi, inches_.height() * dpi};
    const int bandRows = std::min(BandRows(size.Width), size.Height);
    QImage band(size.Width, bandRows, QImage::Format_RGB32);
    for (int top = 0; top < size.Height; top += bandRows) {
        const int rows = std::min(bandRows, size.Height - top);
        band.fill(Qt::white);
        const std::unique_ptr<cairo_surface_t, CairoRelease> surface(
            cairo_image_surface_create_for_data(band.bits(), CAIRO_FORMAT_RGB24, band.width(),
                                                band.height(),
                                                static_cast<int>(band.bytesPerLine())));
        const std::unique_ptr<cairo_t, CairoRelease> cairo(cairo_create(surface.get()));
        cairo_set_antialias(cairo.get(), CAIRO_ANTIALIAS_NONE);
        cairo_translate(cairo.get(), 0, -top);
        GError* error = nullptr;
        if (!rsvg_handle_render_document(handle_.get(), cairo.get(), &page, &error)) {
            g_clear_error(&error);
            throw base::Error("Die SVG-Datei kann nicht gezeichnet werden.");
        }
        cairo_surface_flush(surface.get());
        DeliverBand(band, size.Width, top, rows, sink);
    }
}

}  // namespace picture
