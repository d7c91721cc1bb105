#include "ui/KeyboardShortcuts.h"

#include <QAction>
#include <QKeySequence>

#include "ui/Application.h"
#include "ui/Unit1.h"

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
void AddListKey(QWidget& list, Qt::Key key, TForm1& form, void (TForm1::*handler)()) {
    auto* action = new QAction(&list);
    action->setShortcut(QKeySequence(key));
    action->setShortcutContext(Qt::WidgetShortcut);
    list.addAction(action);
    QObject::connect(action, &QAction::triggered, &form,
                     [&form, handler] { Guarded([&] { (form.*handler)(); }); });
}

}  // namespace

void AddKeyboardShortcuts(TForm1& form) {
    const struct {
        QAction* item;
        QKeySequence::StandardKey key;
        QKeySequence usual;
    } standard[] = {
        {form.Neu1, QKeySequence::New, QKeySequence(Qt::CTRL | Qt::Key_N)},
        {form.ffnen1, QKeySequence::Open, QKeySequence(Qt::CTRL | Qt::Key_O)},
        {form.Speichern1, QKeySequence::Save, QKeySequence(Qt::CTRL | Qt::Key_S)},
        {form.Speichernunter1, QKeySequence::SaveAs,
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
        {form.Drucken1, QKeySequence::Print, QKeySequence(Qt::CTRL | Qt::Key_P)},
        {form.Beenden1, QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q)},
    };
    for (const auto& [item, key, usual] : standard) {
        item->setShortcuts(StandardKeys(key, usual));
    }
    form.Repaint->setShortcut(QKeySequence(Qt::Key_F5));

    AddListKey(*form.ListO, Qt::Key_Insert, form, &TForm1::AddOClick);
    AddListKey(*form.ListO, Qt::Key_Delete, form, &TForm1::DelOClick);
    AddListKey(*form.ListU, Qt::Key_Insert, form, &TForm1::AddUClick);
    AddListKey(*form.ListU, Qt::Key_Delete, form, &TForm1::DelUClick);
}

}  // namespace ui
