/*
 * Lays a pixel grid over the bounds of one or more layers and judges whether the narrowest
 * aperture shows at a resolution. CommonFrame unites the layers' boxes and hands the result to
 * FrameFor, so both kinds of frame obey the same margin, rounding and size limits. FrameFor fills
 * in the size only after the limits have passed.
 */
#include "gerber/RasterFrame.h"

#include <climits>
#include <cmath>
#include <cstdio>

#include "base/Error.h"
#include "gerber/Bounds.h"
#include "gerber/SyntaxError.h"
#include "raster/PictureLimit.h"

namespace gerber {

RasterFrame FrameFor(const Box& box, double dpi, Nm margin, const std::string& fileName) {
    if (box.Empty()) {
        throw base::Error(PlacedMessage(fileName, 0, "Die Datei zeichnet nichts."));
    }
    // Written as a negated range so that NaN, for which both comparisons are false, is refused
    // too.
    if (!(dpi >= kMinDpi && dpi <= kMaxDpi)) {
        throw base::Error("Die Auflösung muss zwischen 25 und 9600 dpi liegen.");
    }
    RasterFrame frame;
    frame.Dpi = dpi;
    frame.Left = box.Left - static_cast<double>(margin);
    // Y grows upwards while rows count downwards, so the margin is added to the top edge.
    frame.Top = box.Top + static_cast<double>(margin);
    // Whole pixels that cover the box; a size that is a whole number of pixels but for rounding
    // in the last bits gets no extra column.
    const auto pixels = [&](double nm) { return std::ceil(nm * frame.PixelsPerNm() - 1e-6); };
    const double width = pixels(box.Right - box.Left + 2.0 * static_cast<double>(margin));
    const double height = pixels(box.Top - box.Bottom + 2.0 * static_cast<double>(margin));
    // The cap's own check takes ints; sizes beyond them are refused with the same words.
    const double most = static_cast<double>(INT_MAX) / 64;
    // Clamped before the cast, because converting a double beyond the int range is undefined. The
    // unclamped values are compared afterwards. A box without extent and without margin still gets
    // one pixel.
    const int w = static_cast<int>(std::clamp(std::max(width, 1.0), 1.0, most));
    const int h = static_cast<int>(std::clamp(std::max(height, 1.0), 1.0, most));
    if (width > most || height > most) {
        throw base::Error("Das Bild ist zu groß (" + std::to_string(static_cast<long long>(width)) +
                          " × " + std::to_string(static_cast<long long>(height)) +
                          " Bildpunkte) und damit größer als die Grenze von 600 MB.");
    }
    raster::CheckPictureSize(w, h, raster::PixelFormat::Mono1);
    frame.Width = w;
    frame.Height = h;
    return frame;
}

RasterFrame CommonFrame(const std::vector<const Layer*>& layers, double dpi, Nm margin,
                        const std::string& setName) {
    Box box;
    for (const Layer* layer : layers) {
        box.Add(BoundsOf(*layer));
    }
    return FrameFor(box, dpi, margin, setName);
}

std::optional<std::string> NarrowApertureWarning(const Layer& layer, double dpi) {
    const double pixels =
        static_cast<double>(layer.SmallestWidth) * dpi / static_cast<double>(kNmPerInch);
    // Zero means that no aperture drew anything. An aperture of 0.1 mm at 300 dpi is 100,000 × 300
    // / 25,400,000 = 1.18 pixels wide and is warned about; one of 0.15 mm is 1.77 and is not.
    if (layer.SmallestWidth <= 0 || pixels >= 1.5) {
        return std::nullopt;
    }
    char width[32];
    std::snprintf(width, sizeof width, "%.3f", static_cast<double>(layer.SmallestWidth) / 1e6);
    std::string text = width;
    // The message is German, so 0.100 is shown as 0,100.
    for (char& c : text) {
        c = c == '.' ? ',' : c;
    }
    return "Die schmalste Blende (" + text + " mm) ist bei " +
           std::to_string(static_cast<int>(dpi)) +
           " dpi schmaler als 1,5 Bildpunkte und übersteht das Drucken vielleicht nicht.";
}

}  // namespace gerber
