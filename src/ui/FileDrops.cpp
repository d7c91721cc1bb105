/*
 * Filters the window's drag and drop events and decides from the file and the pointer's position
 * what a drop would do. ActionAt makes that decision for both moves and drops, so the cursor shown
 * during a drag and the final result follow the same rules. It returns a function to run, and an
 * empty one means refusal. An accepted drop runs that function later, from the event loop.
 */
#include "ui/FileDrops.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>
#include <QWidget>
#include <string_view>

#include "gerber/FileSyntax.h"

namespace ui {

namespace {

// Kept in lower case and without dots, because IsPictureFile looks up the lower-cased suffix; an
// entry such as "PNG" would never match.
const QStringList kPictureSuffixes = {"bmp",  "png", "tif", "tiff", "jpg",
                                      "jpeg", "pdf", "svg", "svgz"};

}  // namespace

// The window becomes the QObject parent and so deletes this filter with itself. ActionAt hands out
// functions that refer to elements of boards_, so the list must stay unchanged after construction.
FileDrops::FileDrops(QWidget& window, std::function<void(const QString&)> openLayout,
                     std::vector<Board> boards)
    : QObject(&window),
      window_(window),
      openLayout_(std::move(openLayout)),
      boards_(std::move(boards)) {
    window.setAcceptDrops(true);
    window.installEventFilter(this);
}

QString FileDrops::DroppedFile(const QMimeData* data) {
    if (!data || !data->hasUrls() || data->urls().size() != 1 ||
        !data->urls().constFirst().isLocalFile()) {
        return {};
    }
    return data->urls().constFirst().toLocalFile();
}

bool FileDrops::IsLayoutFile(const QString& path) {
    return QFileInfo(path).suffix().compare(QLatin1String("pla"), Qt::CaseInsensitive) == 0;
}

bool FileDrops::IsPictureFile(const QString& path) {
    if (kPictureSuffixes.contains(QFileInfo(path).suffix().toLower())) {
        return true;
    }
    // A board's fabrication files have no ending of their own; their content tells.
    QFile file(path);
    // Only files without a listed suffix get this far. One that can't be opened counts as no
    // picture, and the drag is refused.
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    // At most 4096 bytes are read, and a shorter file gives what it has; a marker further in
    // doesn't count.
    const QByteArray start = file.read(4096);
    return gerber::DetectSyntax(
               std::string_view(start.constData(), static_cast<std::size_t>(start.size()))) !=
           gerber::FileSyntax::Unknown;
}

std::function<void()> FileDrops::ActionAt(const QMimeData* data, const QPoint& pos) const {
    const QString path = DroppedFile(data);
    if (path.isEmpty()) {
        return {};
    }
    // Tested before the position, so a layout file is taken anywhere in the window, even over a
    // board.
    if (IsLayoutFile(path)) {
        return [this, path] { openLayout_(path); };
    }
    if (!IsPictureFile(path)) {
        return {};
    }
    // childAt gives the innermost widget, or null over bare window area. A target is often only an
    // ancestor of it, as a scroll area is of its viewport, hence the isAncestorOf test below.
    QWidget* under = window_.childAt(pos);
    for (const Board& board : boards_) {
        for (QWidget* target : board.Targets) {
            if (under && (under == target || target->isAncestorOf(under))) {
                return [&board, path] { board.Import(path); };
            }
        }
    }
    return {};
}

void FileDrops::TakeDrop(QDropEvent& drop) {
    // The position is judged afresh here, not carried over from the last move.
    const auto action = ActionAt(drop.mimeData(), drop.position().toPoint());
    if (!action) {
        drop.ignore();
        return;
    }
    // Accepted before the action has run, so a failing import can no longer turn the drop into a
    // refusal. With this object as context, the queued call is dropped if the object is destroyed
    // first.
    drop.acceptProposedAction();
    // The import runs its own dialogs; the drag ends first, so the program that the file came
    // from is not kept waiting for them.
    QMetaObject::invokeMethod(this, action, Qt::QueuedConnection);
}

bool FileDrops::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &window_) {
        return false;
    }
    switch (event->type()) {
        case QEvent::DragEnter: {
            // Entered anywhere: the moves that follow say where a drop would be taken.
            auto* enter = static_cast<QDragEnterEvent*>(event);
            const QString path = DroppedFile(enter->mimeData());
            if (!path.isEmpty() && (IsLayoutFile(path) || IsPictureFile(path))) {
                enter->acceptProposedAction();
            } else {
                enter->ignore();
            }
            // True ends the event here, after a refusal as well, so the window's own handlers
            // don't see it.
            return true;
        }
        case QEvent::DragMove: {
            auto* move = static_cast<QDragMoveEvent*>(event);
            if (ActionAt(move->mimeData(), move->position().toPoint())) {
                move->acceptProposedAction();
            } else {
                move->ignore();
            }
            return true;
        }
        case QEvent::Drop:
            TakeDrop(*static_cast<QDropEvent*>(event));
            return true;
        default:
            return false;
    }
}

}  // namespace ui
