#pragma once

#include <QString>
#include <QUndoCommand>

class QLineEdit;

namespace ui {

// One edit of a sheet text field. The typing of one visit to the field (until it loses the
// focus) merges into one step.
class TextEditCommand final : public QUndoCommand {
public:
    // The field shows after already; the first redo leaves it alone.
    TextEditCommand(QLineEdit& field, QString before, QString after, int session,
                    const QString& text);

    void undo() override;
    void redo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;

private:
    QLineEdit& field_;
    QString before_;
    QString after_;
    int session_;
    bool skipRedo_ = true;
};

}  // namespace ui
