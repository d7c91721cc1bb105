#include "ui/KeyboardShortcuts.h"

#include <QAction>
#include <QKeySequence>
#include <QWidget>

#include "ui/common/Application.h"

namespace ui {

namespace {

// The desktop's own keys for a standard command; a platform theme without a binding for it
// gets the key most desktops use.
QList<QKeySequence> StandardKeys(QKeySequence::StandardKey key, const QKeySequence& usual) {
    QList<QKeySequence> keys = QKeySequence::keyBindings(key);
    if (keys.isEmpty()) {
        keys.append(usual);
    }
    return keys;
}

// A key that works only while the list has the focus, so that Delete in a text field or the
// property grid still deletes text.
void AddListKey(QWidget& list, Qt::Key key, const std::function<void()>& command) {
    auto* action = new QAction(&list);
    action->setShortcut(QKeySequence(key));
    action->setShortcutContext(Qt::WidgetShortcut);
    list.addAction(action);
    QObject::connect(action, &QAction::triggered, &list, [command] { Guarded(command); });
}

}  // namespace

void AddKeyboardShortcuts(const ShortcutTargets& targets) {
    const struct {
        QAction* item;
        QKeySequence::StandardKey key;
        QKeySequence usual;
    } standard[] = {
        {&targets.New, QKeySequence::New, QKeySequence(Qt::CTRL | Qt::Key_N)},
        {&targets.Open, QKeySequence::Open, QKeySequence(Qt::CTRL | Qt::Key_O)},
        {&targets.Save, QKeySequence::Save, QKeySequence(Qt::CTRL | Qt::Key_S)},
        {&targets.SaveAs, QKeySequence::SaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
        {&targets.Print, QKeySequence::Print, QKeySequence(Qt::CTRL | Qt::Key_P)},
        {&targets.Quit, QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q)},
    };
    for (const auto& [item, key, usual] : standard) {
        item->setShortcuts(StandardKeys(key, usual));
    }
    targets.Export.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    targets.Repaint.setShortcut(QKeySequence(Qt::Key_F5));

    for (const ShortcutTargets::ListKeys* keys : {&targets.Upper, &targets.Lower}) {
        AddListKey(keys->List, Qt::Key_Insert, keys->Insert);
        AddListKey(keys->List, Qt::Key_Delete, keys->Delete);
    }
}

}  // namespace ui
