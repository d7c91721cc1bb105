/*
 * Drives TFakeCombobox with mouse, key and focus events and checks its layout, painting, drop-down
 * list and the callbacks to its owner. The interactive tests build a ComboFixture, call Show to
 * bring the focus into the edit field, and compare the counters that the callbacks fill. The list
 * closes only once events are processed, so that step comes before the checks that it is gone.
 */
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "controls/cmpFakeCombobox.h"

using namespace controls;

namespace {

// An active window with the control and another edit field to take the focus away.
struct ComboFixture {
    ComboFixture() {
        window.resize(300, 260);
        combo = new TFakeCombobox(&window);  // owned by the window
        combo->move(20, 20);
        other = new QLineEdit(&window);
        other->setGeometry(20, 220, 100, 21);
        combo->OnExit = [this](TFakeCombobox&) { ++exits; };
        combo->OnSpecialButtonClick = [this](TFakeCombobox&) {
            ++specialClicks;
            // The state is recorded during the callback, because the release that follows would
            // hide whether the button was already down.
            pressedAtClick = combo->Pressed();
        };
        combo->OnDblClick = [this](TFakeCombobox&) { ++doubleClicks; };
        combo->OnKeyDown = [this](TFakeCombobox&, int& key, Qt::KeyboardModifiers) {
            keys << key;
            // The key arrives by reference; setting it to 0 keeps it from the edit field, which
            // lets a test see that the owner can swallow keys.
            if (key == Qt::Key_A) {
                key = 0;
            }
        };
    }
    // Must succeed before a test sends input: a widget reports the focus only in an active window,
    // so activation is awaited first and false means the window never got there.
    bool Show() {
        window.show();
        if (!QTest::qWaitForWindowActive(&window)) {
            return false;
        }
        combo->Edit()->setFocus();
        return combo->Edit()->hasFocus();
    }
    QPoint ButtonCentre() const { return combo->ButtonRect().center(); }

    QWidget window;
    TFakeCombobox* combo;
    QLineEdit* other;
    int exits = 0;
    int specialClicks = 0;
    int doubleClicks = 0;
    bool pressedAtClick = false;
    QList<int> keys;
};

QImage ButtonImage(TFakeCombobox& combo) {
    return combo.grab(combo.ButtonRect()).toImage();
}

}  // namespace

class FakeComboboxTest : public QObject {
    Q_OBJECT
private slots:
    void editMakesRoomForTheButton();
    void paintsItsFrame();
    void listKeys_data();
    void listKeys();
    void listSitsBelowTheFieldInTheParent();
    void arrowOpensOnPressAndAClickTakesTheEntry();
    void listClosesWithoutChoiceWhenTheFocusLeaves();
    void specialButtonActsOnPress();
    void bareFieldIgnoresPressesOnItsBorder();
    void keysAndDoubleClicksReachTheOwner();
};

void FakeComboboxTest::editMakesRoomForTheButton() {
    TFakeCombobox combo;
    QCOMPARE(combo.size(), QSize(145, 21));
    // The field keeps 2 pixels on each side: 145 - 4 = 141 wide and 21 - 4 = 17 high.
    QCOMPARE(combo.Edit()->geometry(), QRect(2, 2, 141, 17));
    combo.AddItem("one");
    QCOMPARE(combo.Edit()->width(), 128);
    // A QRect made from two points includes both, so the button is 13 pixels wide, just what the
    // field gave up: 141 - 13 = 128.
    QCOMPARE(combo.ButtonRect(), QRect(QPoint(131, 1), QPoint(143, 19)));
    // The button depends on there being entries, not on their number: a second one changes
    // nothing, and the full width returns only when the last is removed.
    combo.AddItem("two");
    QCOMPARE(combo.Edit()->width(), 128);
    combo.RemoveItem(0);
    QCOMPARE(combo.Edit()->width(), 128);
    combo.RemoveItem(0);
    QCOMPARE(combo.Edit()->width(), 141);
    combo.SetSpecialButton(true);
    // The special button is wider and needs no entries: 141 - 17 = 124.
    QCOMPARE(combo.Edit()->width(), 124);
    QCOMPARE(combo.ButtonWidth(), 17);
}

void FakeComboboxTest::paintsItsFrame() {
    QWidget parent;
    parent.resize(200, 60);
    auto* combo = new TFakeCombobox(&parent);  // owned by parent
    combo->SetItems({"x"});
    const QImage image = combo->grab().toImage();
    const QRgb black = qRgb(0, 0, 0);
    const QRgb white = qRgb(255, 255, 255);
    // The face colour comes from the palette in use, while the frame's black and white are fixed.
    const QRgb face = combo->palette().color(QPalette::Button).rgb();
    // Outer line: black along the top and left, the button face along the bottom and right.
    QCOMPARE(image.pixel(60, 0), black);
    QCOMPARE(image.pixel(0, 10), black);
    QCOMPARE(image.pixel(60, 20), face);
    QCOMPARE(image.pixel(144, 3), face);
    // Inner line: white, where the button does not cover it.
    QCOMPARE(image.pixel(60, 1), white);
    QCOMPARE(image.pixel(1, 10), white);
    QCOMPARE(image.pixel(60, 19), white);
    // The button's face fills its rectangle inside its bevel.
    QCOMPARE(image.pixel(combo->ButtonRect().left() + 3, combo->ButtonRect().top() + 3), face);
}

// The list opened by Page Down with the field's text, then keys pressed in the list.
void FakeComboboxTest::listKeys_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("highlighted");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("exits");  // OnExit after opening; opening itself raises one
    using L = QList<int>;
    // Enter raises a second OnExit, even with nothing highlighted and the text unchanged; Escape
    // and Page Up close the list without another one.
    QTest::newRow("enter takes the match ignoring case")
        << "true" << 1 << L{Qt::Key_Return} << "True" << 2;
    QTest::newRow("arrow then enter")
        << "False" << 0 << L{Qt::Key_Down, Qt::Key_Enter} << "True" << 2;
    QTest::newRow("escape cancels")
        << "true" << 1 << L{Qt::Key_Down, Qt::Key_Escape} << "true" << 1;
    QTest::newRow("page up cancels") << "false" << 0 << L{Qt::Key_PageUp} << "false" << 1;
    QTest::newRow("enter without highlight") << "maybe" << -1 << L{Qt::Key_Return} << "maybe" << 2;
}

void FakeComboboxTest::listKeys() {
    QFETCH(QString, text);
    QFETCH(int, highlighted);
    QFETCH(QList<int>, keys);
    QFETCH(QString, result);
    QFETCH(int, exits);
    ComboFixture f;
    f.combo->SetItems({"False", "True"});
    f.combo->SetText(text);
    QVERIFY(f.Show());
    QTest::keyClick(f.combo->Edit(), Qt::Key_PageDown);
    QListWidget* list = f.combo->List();
    QVERIFY(list && list->hasFocus());
    // The control uses Page Down itself and does not pass it to OnKeyDown.
    QVERIFY(!f.keys.contains(Qt::Key_PageDown));
    // The list took the focus from the edit field, which counts as leaving it.
    QCOMPARE(f.exits, 1);
    const QList<QListWidgetItem*> selected = list->selectedItems();
    // -1 stands for no highlighted entry, as with "maybe", which matches neither "False" nor
    // "True".
    QCOMPARE(selected.isEmpty() ? -1 : list->row(selected.first()), highlighted);
    for (int key : keys) {
        // Keys go to the list itself; the key that closes it is the last one in each row, so the
        // pointer is still good for the whole loop.
        QTest::keyClick(list, Qt::Key(key));
    }
    // The list closes once its key handling is over, not inside it.
    QVERIFY(f.combo->List() == list);
    QCoreApplication::processEvents();
    QVERIFY(f.combo->List() == nullptr);
    QCOMPARE(f.combo->Text(), result);
    QCOMPARE(f.exits, exits);
    QVERIFY(f.combo->Edit()->hasFocus());
}

void FakeComboboxTest::listSitsBelowTheFieldInTheParent() {
    ComboFixture f;
    f.combo->SetItems({"1", "2", "3", "4", "5", "6", "7", "8"});
    QVERIFY(f.Show());
    f.combo->DropDown();
    QListWidget* list = f.combo->List();
    QVERIFY(list);
    QCOMPARE(list->parentWidget(), &f.window);
    // The list starts one pixel left of the control, 20 - 1 = 19, overlaps its lower edge by two,
    // and is one pixel wider: 145 + 1.
    QCOMPARE(list->x(), 19);
    QCOMPARE(list->y(), 20 + 21 - 2);
    QCOMPARE(list->width(), 146);
    // Six entries of the field's height show; the others scroll.
    QCOMPARE(list->viewport()->height(), 6 * 21);
    QCOMPARE(list->visualItemRect(list->item(0)).height(), 21);
    f.combo->SetItems({"1", "2"});
    // Dropping down while the list is open fills and resizes the same widget instead of making a
    // second one: two entries now take 42 pixels.
    f.combo->DropDown();
    QCOMPARE(f.combo->List(), list);
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->viewport()->height(), 2 * 21);
}

void FakeComboboxTest::arrowOpensOnPressAndAClickTakesTheEntry() {
    ComboFixture f;
    f.combo->SetItems({"a", "b", "c"});
    QVERIFY(f.Show());
    const QImage raised = ButtonImage(*f.combo);
    QTest::mousePress(f.combo, Qt::LeftButton, {}, f.ButtonCentre());
    QVERIFY(f.combo->Pressed());
    QVERIFY(ButtonImage(*f.combo) != raised);
    QListWidget* list = f.combo->List();
    QVERIFY(list && list->isVisible());
    // Letting go raises the button but leaves the list open, so the entry is taken by a separate
    // click.
    QTest::mouseRelease(f.combo, Qt::LeftButton, {}, f.ButtonCentre());
    QVERIFY(!f.combo->Pressed());
    QCOMPARE(ButtonImage(*f.combo), raised);
    const QPoint entry = list->visualItemRect(list->item(2)).center();
    // visualItemRect gives viewport coordinates, so the click goes to the viewport and not to the
    // list.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, entry);
    QCoreApplication::processEvents();
    QVERIFY(f.combo->List() == nullptr);
    QCOMPARE(f.combo->Text(), QString("c"));
    // One exit came from opening the list, the second from taking the entry, although the focus
    // ends up back in the field.
    QCOMPARE(f.exits, 2);
    QVERIFY(f.combo->Edit()->hasFocus());
}

void FakeComboboxTest::listClosesWithoutChoiceWhenTheFocusLeaves() {
    ComboFixture f;
    f.combo->SetItems({"a", "b"});
    f.combo->SetText("x");
    QVERIFY(f.Show());
    f.combo->DropDown();
    // Highlights an entry first, so the unchanged text below shows that losing the focus does not
    // take it.
    QTest::keyClick(f.combo->List(), Qt::Key_Down);
    QTest::mouseClick(f.other, Qt::LeftButton);
    QCoreApplication::processEvents();
    QVERIFY(f.combo->List() == nullptr);
    QCOMPARE(f.combo->Text(), QString("x"));
    // Opening the list already raised this one; going from the list to another widget adds none.
    QCOMPARE(f.exits, 1);
    QVERIFY(f.other->hasFocus());
}

void FakeComboboxTest::specialButtonActsOnPress() {
    ComboFixture f;
    f.combo->SetSpecialButton(true);
    QVERIFY(f.Show());
    const QImage raised = ButtonImage(*f.combo);
    QTest::mousePress(f.combo, Qt::LeftButton, {}, f.ButtonCentre());
    QCOMPARE(f.specialClicks, 1);
    QVERIFY(f.pressedAtClick);
    QVERIFY(ButtonImage(*f.combo) != raised);
    // Off the button with the button still held: drawn raised again; back on it: pressed.
    QMouseEvent away(QEvent::MouseMove, QPointF(10, 10), f.combo->mapToGlobal(QPointF(10, 10)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    // The event is made by hand so that it carries the left button as still held, which is what
    // separates a drag from plain hovering.
    QCoreApplication::sendEvent(f.combo, &away);
    QVERIFY(!f.combo->Pressed());
    QCOMPARE(ButtonImage(*f.combo), raised);
    QMouseEvent back(QEvent::MouseMove, QPointF(f.ButtonCentre()),
                     f.combo->mapToGlobal(QPointF(f.ButtonCentre())), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(f.combo, &back);
    QVERIFY(f.combo->Pressed());
    QTest::mouseRelease(f.combo, Qt::LeftButton, {}, f.ButtonCentre());
    QVERIFY(!f.combo->Pressed());
    // Neither coming back onto the button nor releasing it there counts as another click; the
    // press alone does.
    QCOMPARE(f.specialClicks, 1);
    // Page Down in the field presses it too, and is not handed on as a key.
    QTest::keyClick(f.combo->Edit(), Qt::Key_PageDown);
    QCOMPARE(f.specialClicks, 2);
    QVERIFY(f.keys.isEmpty());
    QVERIFY(f.combo->List() == nullptr);
}

void FakeComboboxTest::bareFieldIgnoresPressesOnItsBorder() {
    ComboFixture f;
    QVERIFY(f.Show());
    // Takes the focus away so that the first click has to bring it back; the later clicks find it
    // there already, which is why only one exit is counted below.
    f.other->setFocus();
    // A corner, the right edge and the bottom edge of the 145 by 21 control, all outside the edit
    // field.
    for (const QPoint border : {QPoint(0, 0), QPoint(144, 10), QPoint(72, 20)}) {
        QTest::mouseClick(f.combo, Qt::LeftButton, {}, border);
        QVERIFY(f.combo->Edit()->hasFocus());
    }
    // With neither entries nor a special button there is nothing for Page Down to open or press.
    QTest::keyClick(f.combo->Edit(), Qt::Key_PageDown);
    QVERIFY(f.combo->List() == nullptr);
    QCOMPARE(f.specialClicks, 0);
    QCOMPARE(f.exits, 1);  // only the focus leaving the field at the start
}

void FakeComboboxTest::keysAndDoubleClicksReachTheOwner() {
    ComboFixture f;
    QVERIFY(f.Show());
    QTest::keyClicks(f.combo->Edit(), "abA");
    // The small and the capital letter have the same key code, so the fixture clears both.
    QCOMPARE(f.keys, QList<int>({Qt::Key_A, Qt::Key_B, Qt::Key_A}));
    // The owner cleared the A key, so only the b reached the field.
    QCOMPARE(f.combo->Text(), QString("b"));
    QTest::mouseDClick(f.combo->Edit(), Qt::LeftButton);
    QCOMPARE(f.doubleClicks, 1);
    QTest::mouseClick(f.other, Qt::LeftButton);
    QCOMPARE(f.exits, 1);
}

QTEST_MAIN(FakeComboboxTest)
#include "FakeComboboxTest.moc"
