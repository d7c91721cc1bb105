#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <vector>

class QDropEvent;
class QMimeData;
class QWidget;

namespace ui {

// Files dropped onto the main window: a layout file anywhere opens, one picture file over a
// board's view or list is imported onto that board. Everything else is refused while it is
// dragged (the cursor says so), never with a box. Watches the window it is made for.
class FileDrops final : public QObject {
    Q_OBJECT

public:
    // The widgets of one board that take a picture, and what importing one there does.
    struct Board {
        std::vector<QWidget*> Targets;
        std::function<void(const QString& path)> Import;
    };

    FileDrops(QWidget& window, std::function<void(const QString& path)> openLayout,
              std::vector<Board> boards);

    // The one local file a drag carries; empty for anything else (several files, text, ...).
    static QString DroppedFile(const QMimeData* data);
    static bool IsLayoutFile(const QString& path);
    // A picture by its ending, or a Gerber or Excellon file by its first bytes.
    static bool IsPictureFile(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What a drop at pos of the window would do; null when it is refused.
    std::function<void()> ActionAt(const QMimeData* data, const QPoint& pos) const;
    // Takes a drop where a board or the window would take it, else refuses it.
    void TakeDrop(QDropEvent& drop);

    QWidget& window_;
    std::function<void(const QString&)> openLayout_;
    std::vector<Board> boards_;
};

}  // namespace ui
