/*
 * Drives the property grid as a user would, with presses, keys, double clicks and drags, and
 * checks the current row, the in-place editor, the stored values and the painted pixels. Each test
 * builds its own GridFixture, adds rows, sets their types and values and then shows the window,
 * which lets the deferred first selection open an editor. The fixture logs the row index of every
 * change event and every error text, so tests can check both what was reported and that nothing
 * was. Values set from code are expected to be silent, and user edits to be committed when the row
 * is left or Enter is pressed.
 */
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <climits>

#include "GridFixture.h"
#include "support/GreyProbe.h"

using namespace controls;

// A slot ending in _data fills the table for the slot of the same name, which then runs once per
// row and fetches its columns by name.
class PropertyListBoxTest : public QObject {
    Q_OBJECT
private slots:
    void firstSelectionWaitsForTheWindow();
    void movesTheCurrentRow_data();
    void movesTheCurrentRow();
    void keepsTheCurrentRowInSight();
    void enterCommitsAndMovesOnLikeMovingOn();
    void committingAnEdit_data();
    void committingAnEdit();
    void doubleClickFlipsAndCycles_data();
    void doubleClickFlipsAndCycles();
    void editorFitsTheRowType_data();
    void editorFitsTheRowType();
    void refusedOrEscapedTextGivesTheRowBack_data();
    void refusedOrEscapedTextGivesTheRowBack();
    void readOnlyGridTakesNoInput();
    void hostValuesShowAtOnceAndRaiseNothing();
    void destroyingTheGridRaisesNothing();
    void nameColumnWidthLimits_data();
    void nameColumnWidthLimits();
    void draggingTheColumnBorder_data();
    void draggingTheColumnBorder();
    void paintsRowsLinesAndFrame();
    void followsTheParentsFont();
};

// Lets the test tables hold these types in addColumn and QFETCH. The macro has to stand at global
// scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(PropertyValue)
Q_DECLARE_METATYPE(TPropertyType)

namespace {

QRgb Pixel(const QImage& image, int x, int y) {
    return image.pixel(x, y);
}

using testsupport::DarkestIn;

// Builds the move by hand so that the held buttons can be stated: a move has no button of its own,
// and a drag is recognised by the buttons still down. sendEvent delivers at once, so an event on
// the stack is enough.
void SendMouseMove(QWidget* target, QPoint pos, Qt::MouseButtons buttons) {
    QMouseEvent move(QEvent::MouseMove, QPointF(pos), target->mapToGlobal(QPointF(pos)),
                     Qt::NoButton, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &move);
}

}  // namespace

void PropertyListBoxTest::firstSelectionWaitsForTheWindow() {
    GridFixture f;
    f.AddMainWindowRows();
    // Before the window is shown the index is simply 0, although that row is disabled, and there
    // is no editor. Showing it runs the deferred selection, which picks row 2, the first enabled
    // one.
    QCOMPARE(f.grid->ItemIndex(), 0);
    QVERIFY(f.grid->Editor() == nullptr);
    // Focus is given away before the window is shown, so that the selection made during Show could
    // take it back if it grabbed the keyboard.
    f.other->setFocus();
    QVERIFY(f.Show());
    QCOMPARE(f.grid->ItemIndex(), 2);
    QVERIFY(f.Edit() != nullptr);
    // The window, not the grid, decides where typing goes first.
    QVERIFY(f.other->hasFocus());
    QCOMPARE(f.grid->Editor()->Items(), QStringList({"False", "True"}));
}

// How the current row moves, with the main window's rows (0, 1, 8 and 9 disabled) unless a mask
// is given. Action: "down", "up" or "press" on row arg.
void PropertyListBoxTest::movesTheCurrentRow_data() {
    QTest::addColumn<QString>("mask");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("arg");
    QTest::addColumn<int>("expected");
    // Written out in the fixture's mask form: rows 2 to 7, 10 and 11 are enabled.
    const QString main = "--++++++--++";
    // Disabled rows are passed over in the direction of travel: from 7 down, 8 and 9 are skipped
    // and 10 is taken.
    QTest::newRow("down skips disabled rows") << main << 7 << "down" << 0 << 10;
    // Running out at the top through disabled rows leaves no current row, -1, while Down on the
    // last row and Up on row 0 stay where they are.
    QTest::newRow("up past the first enabled row") << main << 2 << "up" << 0 << -1;
    QTest::newRow("down on the last row") << main << 11 << "down" << 0 << 11;
    QTest::newRow("up on row 0") << "+++" << 0 << "up" << 0 << 0;
    // A press on a disabled row goes on in the direction from the current row: from 5 to 8 it
    // continues down to 10, from 11 to 9 it continues up to 7, and from 5 to 0 it finds nothing
    // further up and gives -1.
    QTest::newRow("press a disabled row below") << main << 5 << "press" << 8 << 10;
    QTest::newRow("press a disabled row above") << main << 11 << "press" << 9 << 7;
    QTest::newRow("press row 0 above") << main << 5 << "press" << 0 << -1;
    QTest::newRow("press an enabled row") << main << 3 << "press" << 6 << 6;
}

void PropertyListBoxTest::movesTheCurrentRow() {
    QFETCH(QString, mask);
    QFETCH(int, start);
    QFETCH(QString, action);
    QFETCH(int, arg);
    QFETCH(int, expected);
    GridFixture f;
    f.AddRows(mask);
    QVERIFY(f.Show());
    // The start is set from code and checked, so a failure below is due to the key or press and
    // not to the starting row.
    f.grid->SetItemIndex(start);
    QCOMPARE(f.grid->ItemIndex(), start);
    if (action == "press") {
        f.PressRow(arg);
    } else {
        f.Edit()->setFocus();  // keys come from the editor the user is typing in
        QTest::keyClick(f.Edit(), action == "up" ? Qt::Key_Up : Qt::Key_Down);
        QCoreApplication::processEvents();
    }
    QCOMPARE(f.grid->ItemIndex(), expected);
    // An editor exists exactly while a row is current, so its absence goes with -1.
    QCOMPARE(f.grid->Editor() != nullptr, expected >= 0);
    if (expected >= 0) {
        // The editor sits over the value cell of the current row and has the focus.
        const int rowHeight = f.grid->RowHeight();
        // The two pixels after the name column belong to the etched column line, so with the
        // column at 90 the editor starts at x = 92 and takes the rest of the width. The scroll
        // position is subtracted because the editor lies in viewport coordinates.
        const QRect expectedRect(
            f.grid->NameColWidth() + 2, expected * rowHeight - f.grid->verticalScrollBar()->value(),
            f.grid->viewport()->width() - f.grid->NameColWidth() - 2, rowHeight);
        QCOMPARE(f.grid->Editor()->geometry(), expectedRect);
        QVERIFY(f.Edit()->hasFocus());
    }
    // Moving without typing must not count as a change.
    QVERIFY(f.changedRows.isEmpty());
}

void PropertyListBoxTest::keepsTheCurrentRowInSight() {
    GridFixture f;
    f.AddRows(QString(20, QLatin1Char('+')));
    // Made small before showing, so that twenty rows cannot fit and the grid has to scroll.
    f.grid->resize(180, 120);
    QVERIFY(f.Show());
    for (int i = 0; i < 19; ++i) {
        // The editor is asked for again on each pass, so the loop does not rely on one editor
        // object surviving the move. Nineteen presses lead from row 0 to row 19.
        QTest::keyClick(f.Edit(), Qt::Key_Down);
    }
    QCOMPARE(f.grid->ItemIndex(), 19);
    QVERIFY(f.grid->viewport()->rect().contains(f.grid->Editor()->geometry()));
    f.PressRow(0);  // scrolled out of sight at the moment; the press goes by the scrolled rows
    QCOMPARE(f.grid->ItemIndex(), 0);
    QCOMPARE(f.grid->verticalScrollBar()->value(), 0);
    // The range ends where the last row touches the bottom: twenty rows of 20 pixels in a viewport
    // 118 high would give 400 - 118 = 282.
    QCOMPARE(f.grid->verticalScrollBar()->maximum(),
             20 * f.grid->RowHeight() - f.grid->viewport()->height());
}

void PropertyListBoxTest::enterCommitsAndMovesOnLikeMovingOn() {
    GridFixture f;
    f.AddMainWindowRows();
    f.Row(10).SetValue("0,000 cm");
    QVERIFY(f.Show());
    f.grid->SetItemIndex(10);
    f.TypeIntoEditor("2.5");
    QTest::keyClick(f.Edit(), Qt::Key_Return);
    // The event named the edited row; the next row became current afterwards.
    QCOMPARE(f.changedRows, QList<int>({10}));
    // The text is stored as typed; putting it into the "0,000 cm" form is left to the host, and
    // this test has none.
    QCOMPARE(f.Row(10).Value().AsText(), QString("2.5"));
    QCOMPARE(f.grid->ItemIndex(), 11);
    f.TypeIntoEditor("1.5");
    // Pressing another row commits just as Enter does, and the event again names the row being
    // left, 11, before row 6 becomes current.
    f.PressRow(6);
    QCOMPARE(f.changedRows, QList<int>({10, 11}));
    QCOMPARE(f.Row(11).Value().AsText(), QString("1.5"));
    QCOMPARE(f.grid->ItemIndex(), 6);
}

// Row 0 of three holds `before`; the user types into its editor and presses row 1, or picks
// entry `choice` from the editor's list. What the row, the editor and the host see afterwards.
void PropertyListBoxTest::committingAnEdit_data() {
    QTest::addColumn<TPropertyType>("type");
    QTest::addColumn<PropertyValue>("before");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("choice");
    QTest::addColumn<int>("events");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("editor");
    QTest::addColumn<int>("current");
    QTest::addColumn<QString>("error");
    const PropertyValue no(false);
    const QString conversion = "Could not convert variant of type (String) into type (Boolean)";
    // The text matches the stored one, so leaving the row raises no event.
    QTest::newRow("same text") << ptString << PropertyValue("abc") << "abc" << -1 << 0 << "abc"
                               << "abc" << 1 << "";
    QTest::newRow("changed text") << ptString << PropertyValue("abc") << "abd" << -1 << 1 << "abd"
                                  << "abd" << 1 << "";
    // Picking from the list commits at once and stays on row 0; moving on is left to Enter or a
    // press.
    QTest::newRow("choose True") << ptBoolean << no << "" << 1 << 1 << "True"
                                 << "True" << 0 << "";
    // Entry 0 is "False", which the row already holds, so the choice raises nothing.
    QTest::newRow("choose what it shows") << ptBoolean << no << "" << 0 << 0 << "False"
                                          << "False" << 0 << "";
    // Upper and lower case do not matter when reading a Boolean. The value keeps the typed "true",
    // while the editor displays it as "True".
    QTest::newRow("Boolean typed in small letters")
        << ptBoolean << no << "true" << -1 << 1 << "true"
        << "True" << 1 << "";
    // A refused text keeps the old value and holds the user on row 0; the error is reported once
    // and no change event is raised.
    QTest::newRow("Boolean refuses other text") << ptBoolean << no << "maybe" << -1 << 0 << "False"
                                                << "False" << 0 << conversion;
    // An enum row stores the position of the text in its list: "c" is the third of "a", "B", "c",
    // so "2" is stored and "c" shown.
    QTest::newRow("enum text") << ptEnum << PropertyValue(0) << "c" << -1 << 1 << "2"
                               << "c" << 1 << "";
    QTest::newRow("enum unknown text") << ptEnum << PropertyValue(0) << "z" << -1 << 0 << "0"
                                       << "a" << 0 << "Invalid enumerated value";
}

void PropertyListBoxTest::committingAnEdit() {
    QFETCH(TPropertyType, type);
    QFETCH(PropertyValue, before);
    QFETCH(QString, typed);
    QFETCH(int, choice);
    QFETCH(int, events);
    QFETCH(QString, stored);
    QFETCH(QString, editor);
    QFETCH(int, current);
    QFETCH(QString, error);
    GridFixture f;
    f.AddRows("+++");
    // The type is set before the window is shown, because an editor that is already open does not
    // follow a later change of type.
    f.Row(0).SetPropertyType(type);
    f.Row(0).SetEnumValues({"a", "B", "c"});
    f.Row(0).SetValue(before);
    QVERIFY(f.Show());
    QCOMPARE(f.grid->ItemIndex(), 0);
    if (choice >= 0) {
        // The press on the button opens the list, the click on an entry commits it. Events are
        // processed before checking that the list has gone.
        QTest::mousePress(f.grid->Editor(), Qt::LeftButton, {},
                          f.grid->Editor()->ButtonRect().center());
        QListWidget* list = f.grid->Editor()->List();
        QVERIFY(list);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(choice)).center());
        QCoreApplication::processEvents();
        QVERIFY(f.grid->Editor()->List() == nullptr);
    } else {
        f.TypeIntoEditor(typed);
        f.PressRow(1);
    }
    // Parentheses matter: this is a list of `events` entries, each 0, the index of the edited row.
    // One event gives {0}, none gives an empty list.
    QCOMPARE(f.changedRows, QList<int>(events, 0));
    QCOMPARE(f.Row(0).Value().AsText(), stored);
    QCOMPARE(f.grid->ItemIndex(), current);
    QCOMPARE(f.errors, error.isEmpty() ? QStringList() : QStringList{error});
    if (current == 0) {
        QCOMPARE(f.grid->Editor()->Text(), editor);
    } else {
        // Back on the row, its editor shows the stored value as the row displays it.
        f.PressRow(0);
        QCOMPARE(f.grid->Editor()->Text(), editor);
    }
}

void PropertyListBoxTest::doubleClickFlipsAndCycles_data() {
    QTest::addColumn<TPropertyType>("type");
    QTest::addColumn<PropertyValue>("before");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("events");
    QTest::newRow("Boolean false") << ptBoolean << PropertyValue(false) << "True" << 1;
    // Text in any case is understood as a Boolean, so "TRUE" flips to "False".
    QTest::newRow("Boolean text") << ptBoolean << PropertyValue("TRUE") << "False" << 1;
    QTest::newRow("enum next") << ptEnum << PropertyValue(0) << "B" << 1;
    // With three entries, index 2 is the last and the next one is 0 again.
    QTest::newRow("enum wraps") << ptEnum << PropertyValue(2) << "a" << 1;
    // An empty value counts as index 0, so the first double click already leads to "B".
    QTest::newRow("enum empty") << ptEnum << PropertyValue() << "B" << 1;
    // Adding one to INT_MAX would overflow, so an index this far outside the list has to be caught
    // before it is advanced; the row then starts over at the first entry.
    QTest::newRow("enum at the largest index") << ptEnum << PropertyValue(INT_MAX) << "a" << 1;
    // A plain text row has nothing to cycle through: its value stays and no event is raised.
    QTest::newRow("text row") << ptString << PropertyValue("x") << "x" << 0;
}

void PropertyListBoxTest::doubleClickFlipsAndCycles() {
    QFETCH(TPropertyType, type);
    QFETCH(PropertyValue, before);
    QFETCH(QString, shown);
    QFETCH(int, events);
    GridFixture f;
    f.AddRows("++");
    f.Row(0).SetPropertyType(type);
    f.Row(0).SetEnumValues({"a", "B", "c"});
    f.Row(0).SetValue(before);
    QVERIFY(f.Show());
    // The click goes to the editor's text field, which covers the value cell of row 0, current
    // since Show.
    QTest::mouseDClick(f.Edit(), Qt::LeftButton);
    QCOMPARE(f.Row(0).DisplayText(), shown);
    QCOMPARE(f.Edit()->text(), shown);
    QCOMPARE(f.changedRows, QList<int>(events, 0));
    QTest::mouseClick(f.other, Qt::LeftButton);  // leaving raises nothing more
    QCOMPARE(f.changedRows.size(), events);
}

void PropertyListBoxTest::editorFitsTheRowType_data() {
    QTest::addColumn<TPropertyType>("type");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<bool>("special");
    QTest::newRow("string") << ptString << QStringList() << false;
    QTest::newRow("integer") << ptInteger << QStringList() << false;
    QTest::newRow("Boolean") << ptBoolean << QStringList{"False", "True"} << false;
    QTest::newRow("enum") << ptEnum << QStringList{"x", "y"} << false;
    QTest::newRow("special") << ptSpecial << QStringList() << true;
}

void PropertyListBoxTest::editorFitsTheRowType() {
    QFETCH(TPropertyType, type);
    QFETCH(QStringList, items);
    QFETCH(bool, special);
    GridFixture f;
    f.AddRows("+");
    TPropertyListProperty& row = f.Row(0);
    row.SetPropertyType(type);
    // Given to every type on purpose: the Boolean row must still offer its own two words, and the
    // string and integer rows none.
    row.SetEnumValues({"x", "y"});
    QList<TPropertyListProperty*> clicked;
    row.OnSpecialButtonClick = [&](TPropertyListProperty& sender) { clicked << &sender; };
    QVERIFY(f.Show());
    TFakeCombobox* editor = f.grid->Editor();
    QCOMPARE(editor->Items(), items);
    QCOMPARE(editor->SpecialButton(), special);
    QCOMPARE(editor->ReadOnly(), special);
    // Page Down stands for the editor's button: on a special row it calls the click handler, on a
    // row with choices it opens the list, and on the others it does nothing.
    QTest::keyClick(f.Edit(), Qt::Key_PageDown);
    QCOMPARE(clicked,
             special ? QList<TPropertyListProperty*>{&row} : QList<TPropertyListProperty*>());
    QCOMPARE(editor->List() != nullptr, !items.isEmpty());
}

// Row 0 of two holds `before`; the user types `typed` and then presses Escape or leaves the row.
// Either way the editor shows the row's value again, so that moving on later neither repeats an
// error nor commits the typed text.
void PropertyListBoxTest::refusedOrEscapedTextGivesTheRowBack_data() {
    QTest::addColumn<TPropertyType>("type");
    QTest::addColumn<PropertyValue>("before");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("escape");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("error");
    const QString conversion = "Could not convert variant of type (String) into type (Boolean)";
    // "nein" is no Boolean here, so leaving reports the conversion error and puts "True" back. The
    // second attempt finds an unchanged text and leaves quietly.
    QTest::newRow("Boolean refuses, then left twice")
        << ptBoolean << PropertyValue(true) << "nein" << false << "True" << conversion;
    QTest::newRow("enum refuses, then left twice")
        << ptEnum << PropertyValue(1) << "z" << false << "B"
        << "Invalid enumerated value";
    // Escape drops the text before anything tries to convert it, so no error arises even though
    // "nein" would be refused.
    QTest::newRow("Escape on a refusable text")
        << ptBoolean << PropertyValue(false) << "nein" << true << "False"
        << "";
    QTest::newRow("Escape on a number")
        << ptString << PropertyValue("1,000 cm") << "2" << true << "1,000 cm"
        << "";
}

void PropertyListBoxTest::refusedOrEscapedTextGivesTheRowBack() {
    QFETCH(TPropertyType, type);
    QFETCH(PropertyValue, before);
    QFETCH(QString, typed);
    QFETCH(bool, escape);
    QFETCH(QString, shown);
    QFETCH(QString, error);
    GridFixture f;
    f.AddRows("++");
    f.Row(0).SetPropertyType(type);
    f.Row(0).SetEnumValues({"a", "B", "c"});
    f.Row(0).SetValue(before);
    QVERIFY(f.Show());
    f.PressRow(0);
    f.TypeIntoEditor(typed);
    if (escape) {
        QTest::keyClick(f.Edit(), Qt::Key_Escape);
        QCOMPARE(f.Edit()->text(), shown);
    }
    // After Escape this press moves on. After a refused text it is the press that brings the error
    // and is itself turned down.
    f.PressRow(1);
    const QStringList errors = error.isEmpty() ? QStringList() : QStringList{error};
    QCOMPARE(f.errors, errors);
    if (!escape) {
        // The refused row stays current and shows its value; the next press moves on quietly.
        QCOMPARE(f.grid->ItemIndex(), 0);
        QCOMPARE(f.Edit()->text(), shown);
        f.PressRow(1);
        // Still the same single error: had the refused text stayed in the editor, the second press
        // would have reported it again.
        QCOMPARE(f.errors, errors);
    }
    QCOMPARE(f.grid->ItemIndex(), 1);
    QCOMPARE(f.Row(0).DisplayText(), shown);
    // Neither way may reach the host as a change, since the value of the row never changed.
    QVERIFY(f.changedRows.isEmpty());
}

void PropertyListBoxTest::readOnlyGridTakesNoInput() {
    GridFixture f;
    f.AddMainWindowRows();
    f.Row(2).SetValue(false);
    f.Row(10).SetValue("1,000 cm");
    QVERIFY(f.Show());
    // A text typed before the grid turns read-only is dropped, not committed later.
    f.PressRow(10);
    f.TypeIntoEditor("7");
    f.grid->SetReadOnly(true);
    // Turning read-only puts the stored value back over the typed "7", and the editor keeps the
    // focus.
    QCOMPARE(f.Edit()->text(), QString("1,000 cm"));
    QVERIFY(f.Edit()->hasFocus());
    QTest::keyClicks(f.Edit(), "9");
    // Read-only blocks changes, not movement: another row can still be selected, but its editor
    // offers no choices, even for a Boolean.
    f.PressRow(2);
    QVERIFY(f.Edit()->hasFocus());
    QVERIFY(f.grid->Editor()->Items().isEmpty());
    // Each way of changing a value is tried in turn: typing, opening the list, double click.
    // Leaving the field afterwards would commit or refuse "maybe" had it got in.
    QTest::keyClicks(f.Edit(), "maybe");
    QTest::keyClick(f.Edit(), Qt::Key_PageDown);
    QTest::mouseDClick(f.Edit(), Qt::LeftButton);
    QVERIFY(f.grid->Editor()->List() == nullptr);
    QTest::mouseClick(f.other, Qt::LeftButton);
    QCOMPARE(f.Row(2).DisplayText(), QString("False"));
    QCOMPARE(f.Row(10).DisplayText(), QString("1,000 cm"));
    QVERIFY(f.changedRows.isEmpty());
    QVERIFY(f.errors.isEmpty());

    f.grid->SetReadOnly(false);
    // The editor already open on row 2 gets its choices back without being selected again, and the
    // next double click flips "False" to "True" with a single event.
    QCOMPARE(f.grid->Editor()->Items(), QStringList({"False", "True"}));
    QTest::mouseDClick(f.Edit(), Qt::LeftButton);
    QCOMPARE(f.Row(2).DisplayText(), QString("True"));
    QCOMPARE(f.changedRows, QList<int>({2}));
}

void PropertyListBoxTest::hostValuesShowAtOnceAndRaiseNothing() {
    GridFixture f;
    f.AddMainWindowRows();
    QVERIFY(f.Show());
    // Row 2 is current after Show, so its open editor has to follow a value set by the host.
    f.Row(2).SetValue(true);
    QCOMPARE(f.Edit()->text(), QString("True"));
    f.Row(3).SetValue(true);  // not the current row
    QCOMPARE(f.Edit()->text(), QString("True"));
    // Changing the type of the current row leaves its open editor as it is.
    f.Row(2).SetPropertyType(ptString);
    QCOMPARE(f.grid->Editor()->Items(), QStringList({"False", "True"}));
    // Leaving compares the editor with the stored value; as the editor followed the host, there is
    // no difference to report.
    QTest::mouseClick(f.other, Qt::LeftButton);
    QVERIFY(f.changedRows.isEmpty());
}

void PropertyListBoxTest::destroyingTheGridRaisesNothing() {
    GridFixture f;
    f.AddRows("++");
    QVERIFY(f.Show());
    // Leaves an uncommitted text behind, which losing the focus during destruction could otherwise
    // commit.
    f.TypeIntoEditor("typed");
    // Deleting the grid also removes it from the children of the window, so the window does not
    // delete it again. f.grid must not be used after this; the logs belong to the fixture and stay
    // valid.
    delete f.grid;
    QCoreApplication::processEvents();
    QVERIFY(f.changedRows.isEmpty());
    QVERIFY(f.errors.isEmpty());
}

// Widths set by the host on a grid 212 pixels wide (210 inside its border), before and after the
// window is shown.
void PropertyListBoxTest::nameColumnWidthLimits_data() {
    QTest::addColumn<bool>("shown");
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("width");
    // A width is taken if it lies above 0 and below the client width of 210, so 209 is the
    // largest. Anything else is ignored rather than clamped, leaving the initial 90. Hidden and
    // shown grids must agree, so the limit may not depend on the window having been shown.
    for (bool shown : {false, true}) {
        const char* when = shown ? "shown: " : "hidden: ";
        QTest::addRow("%swider", when) << shown << 150 << 150;
        QTest::addRow("%sone less than the client width", when) << shown << 209 << 209;
        QTest::addRow("%sthe client width", when) << shown << 210 << 90;
        QTest::addRow("%szero", when) << shown << 0 << 90;
        QTest::addRow("%snegative", when) << shown << -5 << 90;
    }
}

void PropertyListBoxTest::nameColumnWidthLimits() {
    QFETCH(bool, shown);
    QFETCH(int, asked);
    QFETCH(int, width);
    GridFixture f;
    f.AddRows("++");
    if (shown) {
        QVERIFY(f.Show());
    }
    f.grid->SetNameColWidth(asked);
    QCOMPARE(f.grid->NameColWidth(), width);
}

// The border is pressed at its position and dragged to x1, then to x2.
void PropertyListBoxTest::draggingTheColumnBorder_data() {
    QTest::addColumn<int>("x1");
    QTest::addColumn<int>("x2");
    QTest::addColumn<int>("width");
    QTest::newRow("wider") << 100 << 130 << 130;
    // A position outside the limits is skipped and the last valid one stays: 0 is refused after
    // 40, and 400 as well as the client width after 150.
    QTest::newRow("to the left edge") << 40 << 0 << 40;
    QTest::newRow("past the right edge") << 150 << 400 << 150;
    QTest::newRow("to the right edge") << 150 << -1 << 150;  // -1: the client width
}

void PropertyListBoxTest::draggingTheColumnBorder() {
    QFETCH(int, x1);
    QFETCH(int, x2);
    QFETCH(int, width);
    GridFixture f;
    f.AddRows("++");
    QVERIFY(f.Show());
    QWidget* viewport = f.grid->viewport();
    if (x2 < 0) {
        // Replaces the placeholder once the viewport exists and its real width can be asked for.
        x2 = viewport->width();
    }
    // One pixel off the border still grabs it.
    QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(91, 30));
    // The border is at 90 and was grabbed at 91, so the pointer keeps running one pixel ahead: a
    // move to 101 makes the column 100 wide, a move to 131 makes it 130.
    SendMouseMove(viewport, QPoint(x1 + 1, 30), Qt::LeftButton);
    SendMouseMove(viewport, QPoint(x2 + 1, 30), Qt::LeftButton);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(x2 + 1, 30));
    QCOMPARE(f.grid->NameColWidth(), width);
    // The editor moves with the border, starting behind the two-pixel line and still reaching the
    // right edge.
    QCOMPARE(f.grid->Editor()->x(), width + 2);
    QCOMPARE(f.grid->Editor()->width(), viewport->width() - width - 2);
    // Grabbing the border is not a press on a row, so the current row stays.
    QCOMPARE(f.grid->ItemIndex(), 0);
    // Released: moving no longer drags.
    SendMouseMove(viewport, QPoint(60, 30), Qt::NoButton);
    QCOMPARE(f.grid->NameColWidth(), width);
}

void PropertyListBoxTest::paintsRowsLinesAndFrame() {
    GridFixture f;
    f.AddRows("+++");
    f.Row(0).SetValue("filled");
    f.Row(2).SetValue("filled");
    f.grid->resize(180, 120);
    QVERIFY(f.Show());
    // Row 1 is both the current row and the one without a value, so one picture shows the raised
    // frame and the grey name.
    f.grid->SetItemIndex(1);
    // Samples at x = 20 lie in the name column, clear of the editor that covers the value cell of
    // the current row.
    const QImage image = f.grid->viewport()->grab().toImage();
    const QPalette& colors = f.grid->palette();
    const QRgb shadow = colors.color(QPalette::Dark).rgb();
    const QRgb light = colors.color(QPalette::Light).rgb();
    const QRgb back = colors.color(QPalette::Window).rgb();
    const int h = f.grid->RowHeight();
    const int n = f.grid->NameColWidth();
    // Current row 1: shadow along its top and left, light along its bottom.
    QCOMPARE(Pixel(image, 20, h + 1), shadow);
    QCOMPARE(Pixel(image, 0, h + 5), shadow);
    QCOMPARE(Pixel(image, 20, 2 * h - 1), light);
    // Row 0 is not current: background just below its top line.
    QCOMPARE(Pixel(image, 20, 1), back);
    // Grid lines at every row top, down past the last row to the bottom.
    for (int y = 0; y < image.height(); y += h) {
        QCOMPARE(Pixel(image, 20, y), shadow);
    }
    // Etched column line over the full height.
    for (int y : {0, 3 * h + 2, image.height() - 1}) {
        QCOMPARE(Pixel(image, n, y), shadow);
        QCOMPARE(Pixel(image, n + 1, y), light);
    }
    // The name of the empty row 1 is grey; filled rows have dark names.
    const QRect name(8, 2, n - 10, h - 4);
    // The area is inset on all sides, so the grid line, the frame of the current row and the
    // column line stay out of it and the darkest pixel comes from the lettering.
    const int filledName = DarkestIn(image, name);
    const int emptyName = DarkestIn(image, name.translated(0, h));
    // Greys run from 0 to 255. The name of the empty row has to be more than 50 steps lighter than
    // a filled one and more than 50 darker than the background, so it is neither full black nor
    // invisible.
    QVERIFY2(filledName < 60, qPrintable(QString::number(filledName)));
    QVERIFY2(emptyName > filledName + 50 && emptyName < qGray(back) - 50,
             qPrintable(QString::number(emptyName)));
    // The value of row 2 is drawn in its value column.
    QVERIFY(DarkestIn(image, QRect(n + 8, 2 * h + 2, 30, h - 4)) < 60);
}

void PropertyListBoxTest::followsTheParentsFont() {
    GridFixture f;
    f.AddRows("++++");
    f.grid->resize(180, 60);
    QVERIFY(f.Show());
    QFont big = f.window.font();
    big.setPixelSize(30);
    // The font is set on the window only; the grid has to pick it up by inheritance and lay out
    // its rows, open editor and scroll range anew.
    f.window.setFont(big);
    // A row is the height of the font plus four pixels, and one scroll step is one row.
    const int rowHeight = QFontMetrics(big).height() + 4;
    QCOMPARE(f.grid->RowHeight(), rowHeight);
    QCOMPARE(f.grid->Editor()->height(), rowHeight);
    QCOMPARE(f.grid->verticalScrollBar()->maximum(), 4 * rowHeight - f.grid->viewport()->height());
    QCOMPARE(f.grid->verticalScrollBar()->singleStep(), rowHeight);

    // A fixed row height holds whatever the font; 0 gives the font's height back.
    f.grid->SetRowHeight(17);
    // A much smaller font now arrives while the height is fixed, so anything other than 17 would
    // mean that the font still decides.
    f.window.setFont(QFont(big.family(), 8));
    QCOMPARE(f.grid->RowHeight(), 17);
    QCOMPARE(f.grid->Editor()->height(), 17);
    QCOMPARE(f.grid->verticalScrollBar()->singleStep(), 17);
    f.grid->SetRowHeight(0);
    QCOMPARE(f.grid->RowHeight(), QFontMetrics(f.window.font()).height() + 4);
}

// Creates the QApplication that widgets need and runs the slots. The moc file is included below
// because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(PropertyListBoxTest)
#include "PropertyListBoxTest.moc"
