/*
 * Keeps a pair of scale factors for each printer in the settings, in a group whose last part is
 * the encoded printer name. Storing checks the pair before anything is written, and loading checks
 * each factor again, because the settings can change outside the program. Each function opens its
 * own settings object, so the class holds no state.
 */
#include "ui/print/PrinterCorrections.h"

#include <QLocale>
#include <QPrinter>
#include <QSettings>
#include <QUrl>

namespace ui {

namespace {

// A printer's name may hold any character; percent-encoded it is one key of the settings.
QString Group(const QString& printer) {
    // The encoding also turns a slash into %2F, so a name such as "A/B" does not open a further
    // subgroup.
    return QStringLiteral("PrinterCorrection/") +
           QString::fromLatin1(QUrl::toPercentEncoding(printer));
}

std::optional<float> ReadFactor(const QSettings& settings, const QString& key) {
    bool ok = false;
    const float value = settings.value(key).toString().toFloat(&ok);
    // A missing key reads as empty text and fails here too, as does "1,0042", because the
    // conversion expects the C form with a point.
    if (!ok || !render::IsUsableFactor(value)) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

QString PrinterCorrections::NameOf(const QPrinter& printer) {
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        return QStringLiteral("PDF");
    }
    return printer.printerName();
}

StoredCorrection PrinterCorrections::Load(const QString& printer) {
    QSettings settings;
    settings.beginGroup(Group(printer));
    if (settings.childKeys().isEmpty()) {
        return {};
    }
    const std::optional<float> x = ReadFactor(settings, QStringLiteral("X"));
    const std::optional<float> y = ReadFactor(settings, QStringLiteral("Y"));
    // One bad factor discards both: X 1.0042 beside an unreadable Y gives the default pair with
    // the flag set, unlike the plain default for a printer without entries.
    if (!x || !y) {
        return {{}, true};
    }
    return {{*x, *y}, false};
}

void PrinterCorrections::Store(const QString& printer, const render::PrintCorrection& correction) {
    // Throws before the settings are touched, so a refused pair leaves the earlier one in place.
    render::CheckCorrection(correction);
    QSettings settings;
    settings.beginGroup(Group(printer));
    // As text in C form with all the digits a float needs, so it reads back exactly.
    settings.setValue(QStringLiteral("X"), QString::number(correction.x, 'g', 9));
    settings.setValue(QStringLiteral("Y"), QString::number(correction.y, 'g', 9));
}

QStringList PrinterCorrections::StoredPrinters() {
    QSettings settings;
    settings.beginGroup(QStringLiteral("PrinterCorrection"));
    QStringList printers;
    for (const QString& group : settings.childGroups()) {
        printers << QUrl::fromPercentEncoding(group.toLatin1());
    }
    return printers;
}

void PrinterCorrections::Reset(const QString& printer) {
    QSettings settings;
    settings.remove(Group(printer));
}

QString FactorsText(const render::PrintCorrection& correction) {
    const QLocale locale;
    return QStringLiteral("X %1 \u00b7 Y %2")
        .arg(locale.toString(correction.x, 'f', 4), locale.toString(correction.y, 'f', 4));
}

}  // namespace ui
