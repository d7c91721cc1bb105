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
    QT_TRANSLATE_NOOP("ui::CoreTexts", "Die %1-Datei ist fehlerhaft: %2"),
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

}  // namespace

QString TranslateCoreText(const QString& text) {
    if (QString translated = TranslateExactly(text); !translated.isEmpty()) {
        return translated;
    }
    // The error report appends a full stop to a failure's text; the pattern has none.
    if (text.endsWith(QLatin1Char('.'))) {
        if (QString translated = TranslateExactly(text.chopped(1)); !translated.isEmpty()) {
            return translated + QLatin1Char('.');
        }
    }
    return text;
}

}  // namespace ui
