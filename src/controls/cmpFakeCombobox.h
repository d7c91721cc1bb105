#pragma once

#include <QListWidget>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <functional>

class QLineEdit;

namespace controls {

// An edit field that looks like a combo box: with Items it shows a drop-down arrow that opens a
// list of choices below the field (inside the parent widget, not as a pop-up); with SpecialButton
// it shows a "..." button; with neither it is a bare edit field.
//
// Handlers must not throw: they run inside Qt's event handling.
class TFakeCombobox final : public QWidget {
    Q_OBJECT
public:
    explicit TFakeCombobox(QWidget* parent = nullptr);
    ~TFakeCombobox() override;

    QString Text() const;
    void SetText(const QString& text);
    bool ReadOnly() const;
    void SetReadOnly(bool readOnly);

    const QStringList& Items() const { return items_; }
    void SetItems(const QStringList& items);
    void AddItem(const QString& text);
    void RemoveItem(int index);
    void ClearItems();

    bool SpecialButton() const { return specialButton_; }
    void SetSpecialButton(bool special);

    bool Pressed() const { return pressed_; }
    void SetPressed(bool pressed);

    // 17 with the "..." button, 13 with the drop-down arrow, 0 without a button.
    int ButtonWidth() const;
    QRect ButtonRect() const;

    QLineEdit* Edit() const { return edit_; }
    // The open drop-down list, or null.
    QListWidget* List() const { return list_; }

    void DropDown();
    // Closes the open list; with accept the highlighted entry becomes the text and OnExit follows.
    void CloseUp(bool accept);

    // Cuts the control off from its handlers and closes its list without raising anything, so its
    // owner can discard it while one of its handlers is still running.
    void Detach();

    std::function<void(TFakeCombobox& sender)> OnExit;
    // The handler may set key to 0 to keep it from the edit field.
    std::function<void(TFakeCombobox& sender, int& key, Qt::KeyboardModifiers shift)> OnKeyDown;
    std::function<void(TFakeCombobox& sender)> OnDblClick;
    std::function<void(TFakeCombobox& sender)> OnSpecialButtonClick;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void ItemsChanged(bool hadItems);
    void LayoutEdit();
    bool EditKeyDown(QKeyEvent* event);
    bool ListEvent(QEvent* event);
    void CloseList(bool giveEditFocus);
    void PaintButton(class QPainter& painter);
    void RaiseExit();
    void RaiseSpecialButtonClick();

    QLineEdit* edit_;
    QPointer<QListWidget> list_;
    QStringList items_;
    bool specialButton_ = false;
    bool pressed_ = false;
    bool detached_ = false;
};

}  // namespace controls
