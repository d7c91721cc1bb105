#pragma once

#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QWidget>
#include <vector>

namespace ui {

// Lets a window of fixed placements grow: one widget (the view) takes all the new room, the
// controls beside it and below it keep their designed places relative to the view's right and
// bottom edges, and the window cannot shrink below its designed size.
class GrowingLayout final {
public:
    // Records the places of the window's direct children as designed; the window's designed
    // size is set later with SetBaseSize.
    GrowingLayout(QWidget& window, QWidget& view);

    // Children that grow along with the view, in one direction only.
    void GrowsAcross(QWidget& widget);
    void GrowsDown(QWidget& widget);
    // The lowest designed pixel row of any child.
    int DesignedBottom() const;
    // Sets the designed size; the window takes it exactly, or only grows to it when it is
    // larger already.
    void SetBaseSize(QSize size, bool exactly);
    QSize BaseSize() const { return base_; }
    // The room the window has beyond its designed size.
    QSize Extra() const;
    // Puts every recorded child where the window's size asks for.
    void Apply();

private:
    struct Place {
        QPointer<QWidget> Widget;
        QRect Designed;
        enum { Below, Across, Down, View } Kind;
    };

    QWidget& window_;
    std::vector<Place> places_;
    QSize base_;
};

}  // namespace ui
