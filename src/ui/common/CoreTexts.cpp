#include "ui/common/CoreTexts.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace ui {

namespace {

constexpr const char* kContext = "ui::CoreTexts";

// Every German text the core produces, as its source builds it. A new one is added here too.
constexpr const char* kCoreTexts[] = {
    QT_TRANSLATE_NOOP("ui::CoreTexts", "Verarbeite Platine %1 ..."),
    QT_TRANSLATE_NOOP("ui::CoreTexts", "Komprimieren ..."),
    QT_TRANSLATE_NOOP("ui::CoreTexts", "Dekomprimieren ..."),
    QT_TRANSLATE_NOOP("ui::CoreTexts", "Drucke Platine %1 ..."),
    QT_TRANSLATE_NOOP(
        "ui::CoreTexts",
        "Das Bild ist zu groß (%1 × %2 Bildpunkte) und damit größer als die Grenze von 600 MB."),
    QT_TRANSLATE_NOOP("ui::CoreTexts", "Kalibrierseite"),
    QT_TRANSLATE_NOOP("ui::CoreTexts", "Drucker: %1"),
    QT_TRANSLATE_NOOP("ui::CoreTexts", "Auflösung: %1 × %2 dpi"),
    QT_TRANSLATE_NOOP("ui::CoreTexts", "Datum: %1"),
    QT_TRANSLATE_NOOP("ui::CoreTexts",
                      "Messen Sie mit einem genauen Lineal die Länge des waagerechten Lineals von "
                      "0 bis 180 mm und die des senkrechten von 0 bis 270 mm, jeweils von der "
                      "Mitte des Striches bei 0 bis zur Mitte des letzten Striches, und geben Sie "
                      "beide Längen im Dialog „Drucker kalibrieren“ ein. Drucken Sie diese Seite "
                      "ohne Anpassung an die Seitengröße (100 %)."),
    QT_TRANSLATE_NOOP("ui::CoreTexts", "keine Berechtigung"),
    QT_TRANSLATE_NOOP("ui::CoreTexts", "das Dateisystem ist nur lesbar"),
    QT_TRANSLATE_NOOP("ui::CoreTexts", "kein Platz mehr frei"),
    QT_TRANSLATE_NOOP("ui::CoreTexts", "der Ordner existiert nicht"),
    QT_TRANSLATE_NOOP("ui::CoreTexts", "dort ist ein Ordner"),
    QT_TRANSLATE_NOOP("ui::CoreTexts", "zu viele symbolische Verknüpfungen"),
    QT_TRANSLATE_NOOP("ui::CoreTexts", "die Verknüpfung führt zu keiner Datei"),
    QT_TRANSLATE_NOOP("ui::CoreTexts", "Die %1-Datei ist fehlerhaft."),
    QT_TRANSLATE_NOOP("ui::CoreTexts", "Die %1-Datei ist unvollständig."),
    QT_TRANSLATE_NOOP("ui::CoreTexts",
                      "kein unterstütztes Bildformat (BMP, PNG, TIFF, JPEG, PDF, SVG)."),
    QT_TRANSLATE_NOOP("ui::CoreTexts", "Die SVG-Datei ist entpackt größer als 256 MB."),
    QT_TRANSLATE_NOOP("ui::CoreTexts",
                      "Die PDF-Datei ist fehlerhaft und kann nicht gelesen werden."),
    QT_TRANSLATE_NOOP(
        "ui::CoreTexts",
        "Die PDF-Datei ist verschlüsselt und kann ohne Kennwort nicht gelesen werden."),
    QT_TRANSLATE_NOOP("ui::CoreTexts", "Die PDF-Datei hat keine Seite %1."),
    QT_TRANSLATE_NOOP("ui::CoreTexts", "Die PDF-Seite kann nicht gezeichnet werden."),
    QT_TRANSLATE_NOOP("ui::CoreTexts",
                      "Die SVG-Datei ist fehlerhaft und kann nicht gelesen werden."),
    QT_TRANSLATE_NOOP("ui::CoreTexts", "Die SVG-Datei kann nicht gezeichnet werden."),
    QT_TRANSLATE_NOOP("ui::CoreTexts",
                      "Platine %1 hat mehr als 65535 Teile und kann nicht gespeichert werden"),
    QT_TRANSLATE_NOOP("ui::CoreTexts",
                      "Das Layout ist zu groß für eine Layoutdatei (4 GB und mehr)"),
};

// The pattern as a whole-text expression: literal parts quoted, each %N one captured part.
QRegularExpression PatternOf(const QString& source) {
    static const QRegularExpression placeholder(QStringLiteral("%\\d"));
    QString expression = QStringLiteral("^");
    qsizetype literalStart = 0;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(source)) {
        expression += QRegularExpression::escape(
            source.mid(literalStart, match.capturedStart() - literalStart));
        expression += QStringLiteral("(.*)");
        literalStart = match.capturedEnd();
    }
    expression += QRegularExpression::escape(source.mid(literalStart)) + QStringLiteral("$");
    return QRegularExpression(expression);
}

QString TranslateExactly(const QString& text) {
    for (const char* source : kCoreTexts) {
        const QRegularExpressionMatch match = PatternOf(QString::fromUtf8(source)).match(text);
        if (match.hasMatch()) {
            QString translated = QCoreApplication::translate(kContext, source);
            for (int part = 1; part <= match.lastCapturedIndex(); ++part) {
                translated = translated.arg(match.captured(part));
            }
            return translated;
        }
    }
    return {};
}

QString TranslateWhole(const QString& text) {
    if (QString translated = TranslateExactly(text); !translated.isEmpty()) {
        return translated;
    }
    // The error report appends a full stop to a failure's text; the pattern has none.
    if (text.endsWith(QLatin1Char('.'))) {
        if (QString translated = TranslateExactly(text.chopped(1)); !translated.isEmpty()) {
            return translated + QLatin1Char('.');
        }
    }
    return {};
}

// A failure about a file puts the file's name first ("board.png: ..."); the name stays as it is
// and the rest is translated. A name may hold ": " itself, so each place is tried from the left.
QString TranslateLine(const QString& line) {
    if (QString translated = TranslateWhole(line); !translated.isEmpty()) {
        return translated;
    }
    const QString separator = QStringLiteral(": ");
    for (qsizetype at = line.indexOf(separator); at > 0; at = line.indexOf(separator, at + 1)) {
        const qsizetype rest = at + separator.size();
        if (QString translated = TranslateWhole(line.mid(rest)); !translated.isEmpty()) {
            return line.left(rest) + translated;
        }
    }
    return line;
}

}  // namespace

QString TranslateCoreText(const QString& text) {
    // Lines after the first are a library's own words, kept as the library said them.
    const qsizetype lineEnd = text.indexOf(QLatin1Char('\n'));
    if (lineEnd < 0) {
        return TranslateLine(text);
    }
    return TranslateLine(text.left(lineEnd)) + text.mid(lineEnd);
}

}  // namespace ui
