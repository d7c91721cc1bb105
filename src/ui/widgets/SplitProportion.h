#pragma once

class QSplitter;
class QWidget;

namespace ui {

// Keeps the first pane of a vertical splitter at a share of the height both panes have in
// common when the window grows or shrinks; moving the splitter takes a new share.
class SplitProportion final {
public:
    // client: the area whose height the panes share after the fixed height above them.
    // ratio: where the share is kept (the window's own field).
    SplitProportion(QSplitter& splitter, QWidget& first, const QWidget& client, int fixedHeight,
                    float& ratio);

    // Halves the shared height, as at the window's first showing.
    void Reset();
    // Sizes the first pane to the kept share of the new height.
    void Follow();
    // Takes the share from where the user left the splitter.
    void Take();

private:
    int SharedHeight() const;
    void SetFirstHeight(int height);

    QSplitter& splitter_;
    QWidget& first_;
    const QWidget& client_;
    int fixedHeight_;
    float& ratio_;
};

}  // namespace ui
