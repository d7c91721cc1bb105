#pragma once

#include <QValidator>
#include <functional>

class QLineEdit;

namespace ui {

// Lets into a text field only characters that a layout file can hold (Windows-1252). Typed or
// pasted text with other characters keeps the rest; what was left out is reported once for each
// change. Text is composed first (NFC), so that a letter with a separate accent that has a
// composed form is kept.
class AnsiTextValidator final : public QValidator {
    Q_OBJECT
public:
    explicit AnsiTextValidator(QObject* parent = nullptr);

    State validate(QString& input, int& pos) const override;

    // Gets the characters left out by one change, each once.
    std::function<void(const QString& refused)> OnRefused;
};

// The notice for characters left out of a field.
QString RefusedNotice(const QString& refused);

// Gives a sheet text field the validator and shows what it leaves out as a tooltip below the
// field.
void AcceptOnlyStorableText(QLineEdit& field);

}  // namespace ui
