/*
 * Builds a piece's menu from callbacks the caller supplies, every item running its callback
 * through Guarded. The plain commands come first, then a separator and checkable items made from a
 * small table, whose check marks are read from the piece at build time and are not refreshed
 * later.
 */
#include "ui/board/PieceMenu.h"

#include <QAction>
#include <QMenu>

#include "ui/common/Application.h"

namespace ui {

namespace {

QAction* AddItem(QMenu& menu, const QString& text, const char* name,
                 const std::function<void()>& command) {
    QAction* item = menu.addAction(text);
    item->setObjectName(QString::fromLatin1(name));
    // The callback is captured by value, so an item does not depend on the Commands object
    // outliving Build.
    QObject::connect(item, &QAction::triggered, &menu, [command] { Guarded(command); });
    return item;
}

}  // namespace

QString PieceMenu::CopyToOtherText() {
    return tr("Auf andere Platine kopieren");
}

QString PieceMenu::DuplicateText() {
    return tr("Duplizieren");
}

std::unique_ptr<QMenu> PieceMenu::Build(const model::PartHead& piece, const Commands& commands,
                                        QWidget* parent) {
    auto menu = std::make_unique<QMenu>(parent);
    menu->setObjectName(QStringLiteral("PieceMenu"));
    AddItem(*menu, CopyToOtherText(), "CopyToOther", commands.CopyToOther);
    AddItem(*menu, DuplicateText(), "Duplicate", commands.Duplicate)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    AddItem(*menu, tr("Entfernen"), "Remove", commands.Remove);
    AddItem(*menu, tr("Zentrieren"), "Centre", commands.Centre);
    menu->addSeparator();
    const struct {
        PieceFlag flag;
        const char* text;
        const char* name;
    } flags[] = {
        {PieceFlag::MirrorH, QT_TR_NOOP("Hor spiegeln"), "MirrorH"},
        {PieceFlag::MirrorV, QT_TR_NOOP("Vert spiegeln"), "MirrorV"},
        {PieceFlag::Rotate90, QT_TR_NOOP("90° Drehen"), "Rotate90"},
        {PieceFlag::Invert, QT_TR_NOOP("Invertieren"), "Invert"},
    };
    // QT_TR_NOOP only marks the texts for translation; tr looks them up here, in the language of
    // the moment.
    for (const auto& [flag, text, name] : flags) {
        // The init capture copies the flag, because C++17 lambdas cannot capture a structured
        // binding by name.
        QAction* item =
            AddItem(*menu, tr(text), name, [toggle = commands.Toggle, f = flag] { toggle(f); });
        item->setCheckable(true);
        // Setting the mark emits toggled but not triggered, so filling the menu never runs the
        // Toggle command.
        item->setChecked(PieceEdits::IsSet(piece, flag));
    }
    return menu;
}

}  // namespace ui
