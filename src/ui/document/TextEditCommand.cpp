/*
 * Undo step for a text field that holds the text before and after an edit and writes one or the
 * other back into the field. Pushing a step calls redo once, and the stack then offers it to the
 * step before it through id and mergeWith. Typing within one session thus collapses into a single
 * step.
 */
#include "ui/document/TextEditCommand.h"

#include <QLineEdit>

namespace ui {

namespace {

constexpr int kTextStep = 2;

}  // namespace

TextEditCommand::TextEditCommand(QLineEdit& field, QString before, QString after, int session,
                                 const QString& text)
    : QUndoCommand(text),
      field_(field),
      before_(std::move(before)),
      after_(std::move(after)),
      session_(session) {}

void TextEditCommand::undo() {
    field_.setText(before_);
}

void TextEditCommand::redo() {
    // The field already shows the text when the step is pushed; setting it again would move the
    // cursor to the end while the user types.
    if (skipRedo_) {
        skipRedo_ = false;
        return;
    }
    field_.setText(after_);
}

int TextEditCommand::id() const {
    return kTextStep;
}

bool TextEditCommand::mergeWith(const QUndoCommand* other) {
    const auto* next = static_cast<const TextEditCommand*>(other);
    if (&next->field_ != &field_ || next->session_ != session_) {
        return false;
    }
    after_ = next->after_;
    // Typing "a" to "ab" and back to "a" in one session leaves nothing to undo, so the stack drops
    // the step.
    setObsolete(after_ == before_);
    return true;
}

}  // namespace ui
