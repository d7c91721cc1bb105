/*
 * Builds the edit menu and ties its undo and redo items to a QUndoStack, whose signals keep each
 * item's enabled state and caption current. The piece commands are added to the same menu by a
 * second call and run callbacks supplied by the caller. AddEditMenu has to come first, since it
 * creates the menu that AddPieceItems extends.
 */
#include "ui/EditMenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QUndoStack>

#include "ui/board/PieceMenu.h"
#include "ui/common/Application.h"

namespace ui {

namespace {

// The context "EditMenu" must equal the one in the QT_TRANSLATE_NOOP marks, or the lookup misses
// the translation and shows the source text.
QString Tr(const char* text) {
    return QCoreApplication::translate("EditMenu", text);
}

// The item names the step: "&Rückgängig: Position ändern"; with no step it reads "&Rückgängig".
void FollowStep(QAction& item, const QString& caption, const QString& step) {
    // The two-argument arg() fills both places in one pass, so a "%1" or "%2" inside a step's name
    // stays plain text.
    item.setText(step.isEmpty() ? caption
                                : Tr(QT_TRANSLATE_NOOP("EditMenu", "%1: %2")).arg(caption, step));
}

}  // namespace

QMenu* AddEditMenu(QMenuBar& menuBar, QUndoStack& history, QAction*& undo, QAction*& redo) {
    QMenu* menu = menuBar.addMenu(Tr(QT_TRANSLATE_NOOP("EditMenu", "&Bearbeiten")));
    menu->setObjectName(QStringLiteral("Bearbeiten1"));

    undo = menu->addAction(Tr(QT_TRANSLATE_NOOP("EditMenu", "&Rückgängig")));
    undo->setObjectName(QStringLiteral("Rckgngig1"));
    undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    redo = menu->addAction(Tr(QT_TRANSLATE_NOOP("EditMenu", "&Wiederholen")));
    redo->setObjectName(QStringLiteral("Wiederholen1"));
    redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});

    // The lambdas below hold these pointers by value, so they don't depend on the caller's
    // variables behind undo and redo.
    QAction* undoItem = undo;
    QAction* redoItem = redo;
    // Read before FollowStep first changes the text. Each update starts again from this bare
    // caption; starting from the item's current text would pile up one step name after another.
    const QString undoCaption = undo->text();
    const QString redoCaption = redo->text();
    QObject::connect(undoItem, &QAction::triggered, &history, &QUndoStack::undo);
    QObject::connect(redoItem, &QAction::triggered, &history, &QUndoStack::redo);
    QObject::connect(&history, &QUndoStack::canUndoChanged, undoItem, &QAction::setEnabled);
    QObject::connect(&history, &QUndoStack::canRedoChanged, redoItem, &QAction::setEnabled);
    QObject::connect(
        &history, &QUndoStack::undoTextChanged, undoItem,
        [undoItem, undoCaption](const QString& step) { FollowStep(*undoItem, undoCaption, step); });
    QObject::connect(
        &history, &QUndoStack::redoTextChanged, redoItem,
        [redoItem, redoCaption](const QString& step) { FollowStep(*redoItem, redoCaption, step); });
    // The stack's signals report changes only, so the present state is set once by hand; a history
    // that already holds steps then shows correctly at once. A disabled item also ignores its
    // shortcut.
    undoItem->setEnabled(history.canUndo());
    redoItem->setEnabled(history.canRedo());
    FollowStep(*undoItem, undoCaption, history.undoText());
    FollowStep(*redoItem, redoCaption, history.redoText());
    return menu;
}

void AddPieceItems(QMenu& edit, const std::function<void()>& copyToOther,
                   const std::function<void()>& duplicate, const std::function<void()>& repeat) {
    edit.addSeparator();
    // This caption and the next come from PieceMenu, so their wording is changed there and not
    // here.
    QAction* copy = edit.addAction(PieceMenu::CopyToOtherText());
    copy->setObjectName(QStringLiteral("AufanderePlatinekopieren1"));
    // The lambda keeps its own copy of the callback, so the caller's function object may be a
    // temporary. Whatever that callback refers to must last as long as the menu, which is the
    // connection's context.
    QObject::connect(copy, &QAction::triggered, &edit, [copyToOther] { Guarded(copyToOther); });
    QAction* twin = edit.addAction(PieceMenu::DuplicateText());
    twin->setObjectName(QStringLiteral("Duplizieren1"));
    twin->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    QObject::connect(twin, &QAction::triggered, &edit, [duplicate] { Guarded(duplicate); });
    QAction* grid = edit.addAction(Tr(QT_TRANSLATE_NOOP("EditMenu", "&Vervielfältigen…")));
    grid->setObjectName(QStringLiteral("Vervielfaeltigen1"));
    QObject::connect(grid, &QAction::triggered, &edit, [repeat] { Guarded(repeat); });
}

}  // namespace ui
