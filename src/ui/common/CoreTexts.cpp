/*
 * Translates German messages by matching them against a table of patterns. The first line of a
 * text is tried as a whole, then without its closing full stop, then in the same way behind each
 * ": " that could end a file's name. The captured parts of a match go through these steps again,
 * so a message nested in another is translated too. The German entry is both the pattern and the
 * key of the translation, so a message reworded in the core but not here stays German.
 */
#include "ui/common/CoreTexts.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace ui {

namespace {

// Must equal the context written out in the entries below. QT_TRANSLATE_NOOP only marks its
// literals for the extraction tool and yields the text, while the lookup at run time uses this
// constant; with another name here the translations would not be found.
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
    // The Gerber layer's messages; the place ("Zeile %1: %2") and the expected word are
    // translated part by part.
    QT_TRANSLATE_NOOP("ui::CoreTexts", "Zeile %1: %2"),
    QT_TRANSLATE_NOOP("ui::CoreTexts",
                      "Die schmalste Blende (%1 mm) ist bei %2 dpi schmaler als 1,5 Bildpunkte und "
                      "übersteht das Drucken vielleicht nicht."),
    QT_TRANSLATE_NOOP("ui::CoreTexts", "Die Datei zeichnet nichts."),
    QT_TRANSLATE_NOOP("ui::CoreTexts", "Weder eine Gerber- noch eine Excellon-Datei."),
    QT_TRANSLATE_NOOP("ui::CoreTexts", "Der Gerber-Satz ist zu groß."),
    QT_TRANSLATE_NOOP("ui::CoreTexts", "Die ZIP-Datei ist fehlerhaft."),
    QT_TRANSLATE_NOOP("ui::CoreTexts", "Weder ein Ordner noch eine lesbare ZIP-Datei."),
    QT_TRANSLATE_NOOP("ui::CoreTexts", "Die Auflösung muss zwischen 25 und 9600 dpi liegen."),
    QT_TRANSLATE_NOOP("ui::CoreTexts", "Blende D%1 ist nicht definiert"),
    QT_TRANSLATE_NOOP("ui::CoreTexts", "Makro %1 ist nicht definiert"),
    QT_TRANSLATE_NOOP("ui::CoreTexts", "Werkzeug T%1 ist nicht definiert"),
    QT_TRANSLATE_NOOP("ui::CoreTexts", "Befehl %1 wird nicht unterstützt"),
    QT_TRANSLATE_NOOP("ui::CoreTexts", "%1 erwartet statt \"%2\""),
    QT_TRANSLATE_NOOP("ui::CoreTexts", "'*' am Ende des Befehls erwartet"),
    QT_TRANSLATE_NOOP("ui::CoreTexts", "'*' erwartet vor '%'"),
    QT_TRANSLATE_NOOP("ui::CoreTexts", "schließendes '%' erwartet"),
    QT_TRANSLATE_NOOP("ui::CoreTexts", "'=' erwartet in \"%1\""),
    QT_TRANSLATE_NOOP("ui::CoreTexts", "AB erwartet: Blendenblock nicht abgeschlossen"),
    QT_TRANSLATE_NOOP("ui::CoreTexts", "AB ohne offenen Blendenblock"),
    QT_TRANSLATE_NOOP("ui::CoreTexts", "ABD10 oder höher erwartet"),
    QT_TRANSLATE_NOOP("ui::CoreTexts", "ASAXBY oder ASAYBX erwartet"),
    QT_TRANSLATE_NOOP("ui::CoreTexts", "Ausdruck zu tief verschachtelt"),
    QT_TRANSLATE_NOOP("ui::CoreTexts", "Belichtung 0 oder 1 erwartet"),
    QT_TRANSLATE_NOOP("ui::CoreTexts", "Blende (D10 oder höher) erwartet"),
    QT_TRANSLATE_NOOP("ui::CoreTexts", "Blende %1: %2 bis %3 Werte erwartet"),
    QT_TRANSLATE_NOOP("ui::CoreTexts", "Blende P: 3 bis 12 Ecken erwartet"),
    QT_TRANSLATE_NOOP("ui::CoreTexts", "Blendengröße darf nicht negativ sein"),
    QT_TRANSLATE_NOOP("ui::CoreTexts", "Blendennummer D10 oder höher erwartet"),
    QT_TRANSLATE_NOOP("ui::CoreTexts", "Blendenform %1 ist unbekannt"),
    QT_TRANSLATE_NOOP("ui::CoreTexts", "Blöcke tiefer als %1 Stufen verschachtelt"),
    QT_TRANSLATE_NOOP("ui::CoreTexts", "D01, D02 oder D03 erwartet"),
    QT_TRANSLATE_NOOP("ui::CoreTexts", "D03 in einer Fläche (G36) ist nicht erlaubt"),
    QT_TRANSLATE_NOOP("ui::CoreTexts", "Division durch null im Makro"),
    QT_TRANSLATE_NOOP("ui::CoreTexts", "Drehung 0, 90, 180 oder 270 erwartet"),
    QT_TRANSLATE_NOOP("ui::CoreTexts", "Ergebnis des Ausdrucks \"%1\" ist zu groß"),
    QT_TRANSLATE_NOOP("ui::CoreTexts", "G01, G02 oder G03 erwartet"),
    QT_TRANSLATE_NOOP("ui::CoreTexts", "G36 in einer offenen Fläche"),
    QT_TRANSLATE_NOOP("ui::CoreTexts", "G37 erwartet: Fläche nicht abgeschlossen"),
    QT_TRANSLATE_NOOP("ui::CoreTexts", "G37 ohne G36"),
    QT_TRANSLATE_NOOP("ui::CoreTexts", "I, J oder A erwartet in %1"),
    QT_TRANSLATE_NOOP("ui::CoreTexts", "IPPOS oder IPNEG erwartet"),
    QT_TRANSLATE_NOOP("ui::CoreTexts", "Koordinate außerhalb von ±1 m"),
    QT_TRANSLATE_NOOP("ui::CoreTexts", "Koordinate X oder Y erwartet"),
    QT_TRANSLATE_NOOP("ui::CoreTexts", "LMN, LMX, LMY oder LMXY erwartet"),
    QT_TRANSLATE_NOOP("ui::CoreTexts", "LPD oder LPC erwartet"),
    QT_TRANSLATE_NOOP("ui::CoreTexts",
                      "LZ, TZ oder ein Zahlenmuster wie 000.000 erwartet statt %1"),
    QT_TRANSLATE_NOOP("ui::CoreTexts", "MOMM oder MOIN erwartet"),
    QT_TRANSLATE_NOOP("ui::CoreTexts", "Makro-Grundform %1 wird nicht unterstützt"),
    QT_TRANSLATE_NOOP("ui::CoreTexts", "Makro-Grundform %1: %2 Werte erwartet"),
    QT_TRANSLATE_NOOP("ui::CoreTexts", "Makro-Grundform 1: Durchmesser darf nicht negativ sein"),
    QT_TRANSLATE_NOOP("ui::CoreTexts", "Makro-Grundform 4: Zahl der Ecken erwartet"),
    QT_TRANSLATE_NOOP("ui::CoreTexts", "Makro-Grundform 5: 3 bis 12 Ecken erwartet"),
    QT_TRANSLATE_NOOP("ui::CoreTexts",
                      "Makro-Grundform 7: Außendurchmesser größer als Innendurchmesser erwartet"),
    QT_TRANSLATE_NOOP("ui::CoreTexts", "Makroname erwartet"),
    QT_TRANSLATE_NOOP("ui::CoreTexts", "Maßeinheit (MOMM, MOIN, G70 oder G71) erwartet"),
    QT_TRANSLATE_NOOP("ui::CoreTexts", "Maßstab über 0 und bis 1000 erwartet"),
    QT_TRANSLATE_NOOP(
        "ui::CoreTexts",
        "Mit Blende D%1 kann nicht gezogen werden, nur mit runden oder rechteckigen Blenden"),
    QT_TRANSLATE_NOOP("ui::CoreTexts",
                      "Mit Blende D%1 kann nicht gezogen werden, nur mit runden Blenden"),
    QT_TRANSLATE_NOOP("ui::CoreTexts", "SF mit zwei gleichen Faktoren über 0 erwartet"),
    QT_TRANSLATE_NOOP("ui::CoreTexts", "Werkzeug (T1 oder höher) erwartet"),
    QT_TRANSLATE_NOOP("ui::CoreTexts", "Werkzeugangabe wie T1C0.8 erwartet"),
    QT_TRANSLATE_NOOP("ui::CoreTexts", "Werkzeugdurchmesser (C) erwartet"),
    QT_TRANSLATE_NOOP("ui::CoreTexts", "Werkzeugdurchmesser darf nicht negativ sein"),
    QT_TRANSLATE_NOOP("ui::CoreTexts", "Wert außerhalb von ±1 m"),
    QT_TRANSLATE_NOOP("ui::CoreTexts", "Wiederholungen X und Y ab 1 erwartet"),
    QT_TRANSLATE_NOOP("ui::CoreTexts", "Zahlenformat (FS) erwartet"),
    QT_TRANSLATE_NOOP("ui::CoreTexts", "Zahlenformat wie FSLAX26Y26 erwartet"),
    QT_TRANSLATE_NOOP("ui::CoreTexts", "mehr als %1 Bildelemente"),
    QT_TRANSLATE_NOOP("ui::CoreTexts", "Drehwinkel erwartet"),
    QT_TRANSLATE_NOOP("ui::CoreTexts", "Koordinate"),
    QT_TRANSLATE_NOOP("ui::CoreTexts", "Zahl"),
    QT_TRANSLATE_NOOP("ui::CoreTexts", "Blendenwert"),
    QT_TRANSLATE_NOOP("ui::CoreTexts", "Variable"),
    QT_TRANSLATE_NOOP("ui::CoreTexts", "G-Code"),
    QT_TRANSLATE_NOOP("ui::CoreTexts", "D-Code"),
    QT_TRANSLATE_NOOP("ui::CoreTexts", "M-Code"),
    QT_TRANSLATE_NOOP("ui::CoreTexts", "Satznummer"),
    QT_TRANSLATE_NOOP("ui::CoreTexts", "Makro-Grundform"),
    QT_TRANSLATE_NOOP("ui::CoreTexts", "Werkzeugnummer"),
    QT_TRANSLATE_NOOP("ui::CoreTexts", "Werkzeugdurchmesser"),
    QT_TRANSLATE_NOOP("ui::CoreTexts", "Blendennummer"),
    QT_TRANSLATE_NOOP("ui::CoreTexts", "Ausdruck"),
    QT_TRANSLATE_NOOP("ui::CoreTexts", "Maßstab"),
    QT_TRANSLATE_NOOP("ui::CoreTexts", "Drehung 0, 90, 180 oder 270"),
    QT_TRANSLATE_NOOP("ui::CoreTexts", "Wert nach %1"),
};

// The pattern as a whole-text expression: literal parts quoted, each %N one captured part.
QRegularExpression PatternOf(const QString& source) {
    // Only a percent sign followed by a digit is a placeholder. The one in "(100 %)" has no digit
    // after it and stays literal text.
    static const QRegularExpression placeholder(QStringLiteral("%\\d"));
    QString expression = QStringLiteral("^");
    qsizetype literalStart = 0;
    // The digit itself is not looked at: the groups are numbered by where they stand, so the
    // placeholders of an entry have to run %1, %2, %3 from left to right. A translation may order
    // them differently, because there they are filled by number.
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(source)) {
        // Without the quoting, "Zahlenformat (FS) erwartet" would treat its brackets as a group
        // and look for a text that has none.
        expression += QRegularExpression::escape(
            source.mid(literalStart, match.capturedStart() - literalStart));
        // The group also accepts an empty part. It does not cross a line break, which the dot does
        // not match.
        expression += QStringLiteral("(.*)");
        literalStart = match.capturedEnd();
    }
    // Adds the text behind the last placeholder, or the whole entry when it has none. The anchors
    // keep "Makroname erwartet" from matching inside a longer message. Apart from the escaping,
    // "Blende D%1 ist nicht definiert" becomes "^Blende D(.*) ist nicht definiert$".
    expression += QRegularExpression::escape(source.mid(literalStart)) + QStringLiteral("$");
    return QRegularExpression(expression);
}

// Declared ahead because the calls form a ring: TranslateLine, TranslateWhole, TranslateExactly,
// TranslatePart and back. The ring ends because the entries all hold some literal text, so a
// captured part is shorter than the text it came from. An entry made of "%1" alone would recurse
// without end.
QString TranslateLine(const QString& line);

// A part of a core text: a text of its own, translated, or a number the core wrote with a
// decimal comma, which in a translated sentence takes the decimal point its other numbers have.
QString TranslatePart(const QString& part, bool translated) {
    static const QRegularExpression germanDecimal(QStringLiteral("^\\d+,\\d+$"));
    // When the sentence stays German, so does its comma. Otherwise "0,15" becomes "0.15", while
    // "600" or "1,5 mm" is not digits, comma, digits from end to end and goes on to TranslateLine.
    if (translated && germanDecimal.match(part).hasMatch()) {
        return QString(part).replace(QLatin1Char(','), QLatin1Char('.'));
    }
    return TranslateLine(part);
}

// Returns the translation of the first entry that covers the whole text, or an empty string when
// none does, which the callers take as unknown. Where two entries could match the same text, the
// upper one decides.
QString TranslateExactly(const QString& text) {
    for (const char* source : kCoreTexts) {
        // The table's bytes have to be UTF-8: they are decoded here for the pattern and passed as
        // they are to translate for the key.
        const QRegularExpressionMatch match = PatternOf(QString::fromUtf8(source)).match(text);
        if (match.hasMatch()) {
            QString translated = QCoreApplication::translate(kContext, source);
            // translate hands back its source text when it finds no translation, so a difference
            // shows that the sentence has changed language and its decimal commas have to follow.
            const bool other = translated != QString::fromUtf8(source);
            // A part may be a core text itself ("Zeile 3: Blende D17 ist nicht definiert").
            for (int part = 1; part <= match.lastCapturedIndex(); ++part) {
                // arg fills the lowest-numbered placeholder still open, so taking the parts in
                // order puts part 1 at %1 wherever the translation has it. In "Zeile 3: Blende D17
                // ist nicht definiert" the parts are "3", which matches no entry and stays, and
                // the rest, which is looked up in turn with "17" as its own part. An entry without
                // placeholders has a last index of 0 and skips the loop.
                translated = translated.arg(TranslatePart(match.captured(part), other));
            }
            return translated;
        }
    }
    return {};
}

QString TranslateWhole(const QString& text) {
    // The text as given comes first because some entries end in a full stop of their own, such as
    // "Die Datei zeichnet nichts."; with the stop cut off they would no longer match.
    if (QString translated = TranslateExactly(text); !translated.isEmpty()) {
        return translated;
    }
    // The error report appends a full stop to a failure's text; the pattern has none.
    if (text.endsWith(QLatin1Char('.'))) {
        // Finds "Blende D17 ist nicht definiert.", whose entry has no stop. The stop cut off for
        // the search is put back behind the translation.
        if (QString translated = TranslateExactly(text.chopped(1)); !translated.isEmpty()) {
            return translated + QLatin1Char('.');
        }
    }
    return {};
}

// A failure about a file puts the file's name first ("board.png: ..."); the name stays as it is
// and the rest is translated. A name may hold ": " itself, so each place is tried from the left.
QString TranslateLine(const QString& line) {
    // Tried before any splitting, since entries such as "Drucker: %1" contain the separator
    // themselves and their first word would otherwise be taken for a file's name.
    if (QString translated = TranslateWhole(line); !translated.isEmpty()) {
        return translated;
    }
    const QString separator = QStringLiteral(": ");
    // A separator at position 0 has no name before it and ends the search just as -1 does. With
    // "a: b.png: Die Datei zeichnet nichts." the first try, behind the separator at 1, starts at
    // "b.png" and fails; the next, behind the one at 8, matches, and "a: b.png: " is kept in
    // front.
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
    // The second half starts at the line break itself, so joining the halves keeps the lines apart
    // as before. The cut also lets the first line match, since a pattern has to cover its text to
    // the end.
    return TranslateLine(text.left(lineEnd)) + text.mid(lineEnd);
}

}  // namespace ui
