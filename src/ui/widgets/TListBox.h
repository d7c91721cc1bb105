#pragma once

#include <QListWidget>
#include <functional>

namespace ui {

// A list of lines whose click handler hears the user: it runs once for every click on the list
// (also on the line that is already selected, so a handler can show that line anew) and once for
// every key that moves the selection. Selections the program makes raise nothing; the program
// calls the handler itself where it wants it.
class TListBox final : public QListWidget {
    Q_OBJECT
public:
    explicit TListBox(QWidget* parent = nullptr);

    std::function<void()> OnClick;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int SelectedRow() const;
    void RaiseClick();
};

// Index of the list's selected line, or -1 when no line is selected.
int SelectedLine(const QListWidget& list);

}  // namespace ui
