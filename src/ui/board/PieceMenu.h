#pragma once

#include <QCoreApplication>
#include <functional>
#include <memory>

#include "model/Part.h"
#include "ui/board/PieceEdits.h"

class QMenu;
class QWidget;

namespace ui {

// The menu of one piece, opened by a right click on it in a board's view or list.
class PieceMenu final {
    Q_DECLARE_TR_FUNCTIONS(ui::PieceMenu)
public:
    struct Commands {
        std::function<void()> CopyToOther;
        std::function<void()> Duplicate;
        std::function<void()> Remove;
        std::function<void()> Centre;
        std::function<void(PieceFlag)> Toggle;
    };

    // The items for piece, its flags checked as they are now. Each item names itself
    // ("CopyToOther", "Duplicate", "Remove", "Centre", "MirrorH", ...) for those who look.
    static std::unique_ptr<QMenu> Build(const model::PartHead& piece, const Commands& commands,
                                        QWidget* parent);
    static QString CopyToOtherText();
    static QString DuplicateText();
};

}  // namespace ui
