/*
 * Reads the start tag of an SVG's root element and turns its width and height into inches. Inches
 * parses one length, and SvgPhysicalSize needs both to succeed.
 */
#include "picture/SvgSize.h"

#include <QRegularExpression>
#include <QXmlStreamReader>
#include <cmath>

namespace picture {

namespace {

std::optional<double> Inches(const QString& text) {
    // The pattern has no minus sign and no percent sign, so "-5mm" and "50%" fail here. An absent
    // attribute arrives as empty text and fails too.
    static const QRegularExpression pattern(QStringLiteral(
        R"(^\s*([+]?(?:\d+\.?\d*|\.\d+)(?:[eE][+-]?\d+)?)\s*(mm|cm|in|pt|pc|px)?\s*$)"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    const double value = match.capturedView(1).toDouble();
    const QStringView unit = match.capturedView(2);
    double perInch = 96.0;
    if (unit == u"mm") {
        perInch = 25.4;
    } else if (unit == u"cm") {
        perInch = 2.54;
    } else if (unit == u"in") {
        perInch = 1.0;
    } else if (unit == u"pt") {
        perInch = 72.0;
    } else if (unit == u"pc") {
        perInch = 6.0;
    }
    // For example, "210mm" gives 210 / 25.4, about 8.27 inches.
    const double inches = value / perInch;
    // Rejects zero, and exponents too large for a double.
    if (!std::isfinite(inches) || inches <= 0) {
        return std::nullopt;
    }
    return inches;
}

}  // namespace

std::optional<QSizeF> SvgPhysicalSize(const QByteArray& document) {
    QXmlStreamReader reader(document);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        // Only the root element counts.
        const QXmlStreamAttributes attributes = reader.attributes();
        const auto width = Inches(attributes.value(QStringLiteral("width")).toString());
        const auto height = Inches(attributes.value(QStringLiteral("height")).toString());
        if (reader.name() != u"svg" || !width || !height) {
            return std::nullopt;
        }
        return QSizeF(*width, *height);
    }
    // Reached when the reader ends or meets an error before any element starts.
    return std::nullopt;
}

}  // namespace picture
