/*
 * Relays painting to an inner QPainter on the image while keeping its smoothing hints off. A
 * painter opened on the device gets the engine from paintEngine; begin then opens the inner
 * painter, updateState copies the changed settings and the draw methods forward the shapes. The
 * device answers size and resolution queries from the image, so painting code sees the image's own
 * geometry.
 */
#include "picture/AliasedImageDevice.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>

namespace picture {

namespace {

constexpr QPainter::RenderHints kSmoothing =
    QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform;

}  // namespace

// Hands everything to a painter on the image. Text, ellipses, rectangles and lines reach it as
// paths and polygons through the base class.
class AliasingEngine final : public QPaintEngine {
public:
    // AllFeatures makes the outer painter pass gradients, transforms, clips and blending on as
    // they are instead of emulating them, which leaves that work to the inner painter.
    explicit AliasingEngine(QImage& image)
        : QPaintEngine(QPaintEngine::AllFeatures), image_(image) {}

    bool begin(QPaintDevice*) override {
        // The device passed in is ignored, since the target is the image given at construction.
        const bool started = painter_.begin(&image_);
        // A fresh QPainter has text antialiasing on by default, so the hints must be cleared
        // before the first drawing.
        painter_.setRenderHints(kSmoothing, false);
        return started;
    }
    bool end() override { return painter_.end(); }
    Type type() const override { return QPaintEngine::User; }

    // In the order a painter applies a state: the transform before the clip set under it.
    void updateState(const QPaintEngineState& state) override {
        // Only the parts flagged as dirty are copied; the inner painter keeps its earlier values
        // for the rest.
        const DirtyFlags dirty = state.state();
        if (dirty & DirtyPen) {
            painter_.setPen(state.pen());
        }
        if (dirty & DirtyBrush) {
            painter_.setBrush(state.brush());
        }
        if (dirty & DirtyBrushOrigin) {
            painter_.setBrushOrigin(state.brushOrigin());
        }
        if (dirty & DirtyFont) {
            painter_.setFont(state.font());
        }
        if (dirty & DirtyBackground) {
            painter_.setBackground(state.backgroundBrush());
        }
        if (dirty & DirtyBackgroundMode) {
            painter_.setBackgroundMode(state.backgroundMode());
        }
        if (dirty & DirtyTransform) {
            painter_.setTransform(state.transform());
        }
        if (dirty & DirtyClipEnabled) {
            painter_.setClipping(state.isClipEnabled());
        }
        if (dirty & DirtyClipRegion) {
            // The operation is passed along so that an intersecting clip narrows the inner
            // painter's current one instead of replacing it.
            painter_.setClipRegion(state.clipRegion(), state.clipOperation());
        }
        if (dirty & DirtyClipPath) {
            painter_.setClipPath(state.clipPath(), state.clipOperation());
        }
        if (dirty & DirtyCompositionMode) {
            painter_.setCompositionMode(state.compositionMode());
        }
        if (dirty & DirtyOpacity) {
            painter_.setOpacity(state.opacity());
        }
        // The requested hints are never copied from the state, and clearing them again keeps
        // smoothing off after every change.
        painter_.setRenderHints(kSmoothing, false);
    }

    void drawPath(const QPainterPath& path) override { painter_.drawPath(path); }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
        // A polyline stays open and unfilled. Odd-even and convex polygons share the odd-even
        // rule, which fills a convex shape just as winding would.
        if (mode == PolylineMode) {
            painter_.drawPolyline(points, count);
        } else {
            painter_.drawPolygon(points, count,
                                 mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
        }
    }
    void drawPixmap(const QRectF& target, const QPixmap& pixmap, const QRectF& source) override {
        painter_.drawPixmap(target, pixmap, source);
    }
    void drawImage(const QRectF& target, const QImage& image, const QRectF& source,
                   Qt::ImageConversionFlags flags) override {
        painter_.drawImage(target, image, source, flags);
    }

private:
    // Held by reference, so the image must outlive the engine and the device.
    QImage& image_;
    QPainter painter_;
};

AliasedImageDevice::AliasedImageDevice(QImage& image)
    : image_(image), engine_(std::make_unique<AliasingEngine>(image)) {}

// Defined here because the unique_ptr needs the complete AliasingEngine to delete it.
AliasedImageDevice::~AliasedImageDevice() = default;

// The device keeps ownership, and every call returns the same engine.
QPaintEngine* AliasedImageDevice::paintEngine() const {
    return engine_.get();
}

int AliasedImageDevice::metric(PaintDeviceMetric metric) const {
    switch (metric) {
        case PdmWidth:
            return image_.width();
        case PdmHeight:
            return image_.height();
        case PdmWidthMM:
            return image_.widthMM();
        case PdmHeightMM:
            return image_.heightMM();
        case PdmNumColors:
            return image_.colorCount();
        case PdmDepth:
            return image_.depth();
        case PdmDpiX:
            return image_.logicalDpiX();
        case PdmDpiY:
            return image_.logicalDpiY();
        case PdmPhysicalDpiX:
            return image_.physicalDpiX();
        case PdmPhysicalDpiY:
            return image_.physicalDpiY();
        case PdmDevicePixelRatioScaled:
            // The ratio is scaled to a fixed-point integer to keep its fraction: 1.5 * 65536 =
            // 98304.
            return static_cast<int>(image_.devicePixelRatio() * devicePixelRatioFScale());
        default:
            // The plain ratio loses its fraction here, so 1.5 is reported as 1.
            return static_cast<int>(image_.devicePixelRatio());
    }
}

}  // namespace picture
