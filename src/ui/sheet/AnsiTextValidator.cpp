#include "ui/sheet/AnsiTextValidator.h"

#include <QCoreApplication>

#include <QLineEdit>
#include <QStringList>
#include <QToolTip>

#include "model/Ansi.h"

namespace ui {

namespace {

// Keeps the characters a layout file can hold and collects the others, each once, in refused.
QString Storable(const QString& text, QString& refused) {
    QString kept;
    kept.reserve(text.size());
    for (const char32_t codePoint : text.normalized(QString::NormalizationForm_C).toUcs4()) {
        const QString character = QString::fromUcs4(&codePoint, 1);
        if (model::AnsiHolds(codePoint)) {
            kept += character;
        } else if (!refused.contains(character)) {
            refused += character;
        }
    }
    return kept;
}

}  // namespace

AnsiTextValidator::AnsiTextValidator(QObject* parent) : QValidator(parent) {}

QValidator::State AnsiTextValidator::validate(QString& input, int& pos) const {
    // The parts before and after the cursor are cleaned apart, so the cursor keeps its place
    // among the characters that stay.
    QString refused;
    const QString before = Storable(input.left(pos), refused);
    const QString after = Storable(input.mid(pos), refused);
    const QString cleaned = before + after;
    if (cleaned == input) {
        return Acceptable;
    }
    input = cleaned;
    pos = static_cast<int>(before.size());
    if (!refused.isEmpty() && OnRefused) {
        OnRefused(refused);
    }
    return Acceptable;
}

QString RefusedNotice(const QString& refused) {
    QStringList quoted;
    for (const char32_t codePoint : refused.toUcs4()) {
        quoted << QCoreApplication::translate("ui::AnsiTextValidator", "„%1“")
                      .arg(QString::fromUcs4(&codePoint, 1));
    }
    // One sentence per number, so that each language words its own agreement.
    const char* sentence =
        quoted.size() == 1
            ? QT_TRANSLATE_NOOP("ui::AnsiTextValidator",
                                "%1 kann in einer Layoutdatei nicht gespeichert werden.")
            : QT_TRANSLATE_NOOP("ui::AnsiTextValidator",
                                "%1 können in einer Layoutdatei nicht gespeichert werden.");
    return QCoreApplication::translate("ui::AnsiTextValidator", sentence)
        .arg(quoted.join(QStringLiteral(", ")));
}

void AcceptOnlyStorableText(QLineEdit& field) {
    auto* validator = new AnsiTextValidator(&field);
    validator->OnRefused = [&field](const QString& refused) {
        QToolTip::showText(field.mapToGlobal(QPoint(0, field.height())), RefusedNotice(refused),
                           &field);
    };
    field.setValidator(validator);
}

}  // namespace ui
