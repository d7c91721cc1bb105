/*
 * Checks that the property grid shows the selected piece correctly and that an edit made there
 * reaches the board. The panel tests drive ShowPartProperties and ApplyPropertyChange directly: a
 * selection fills the rows, an edit is read from the grid's current row and written to the piece,
 * and the host callbacks then refill the grid and redraw the board. Counters on those callbacks
 * let a test see refills and redraws that leave no other trace. The last two tests repeat the path
 * through the real main window. Board and list must hold the same pieces in the same order,
 * because the list row is the index into the board, and number texts depend on the default locale.
 */
#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QScopeGuard>
#include <QScrollBar>
#include <QtTest>
#include <cfloat>
#include <cstring>

#include "ScriptedDialogs.h"
#include "TestMain.h"
#include "controls/PropertyError.h"
#include "controls/cmpFakeCombobox.h"
#include "controls/cmpPropertyListBox.h"
#include "ui/Unit1.h"
#include "ui/board/PartProperties.h"
#include "ui/board/PropertyRows.h"
#include "ui/widgets/TPaintBox.h"

using namespace model;
using namespace controls;
using namespace ui;

namespace {

// One board's controls as the main window holds them: list, twelve-row grid and paint box, with
// the list's click event showing the selected piece and every redraw counted.
struct Panel {
    // Starts with one piece in board and list but no line selected, so a test has to call Select
    // before an edit can reach the piece. The window owns the three widgets as their parent, so
    // nothing here deletes them.
    Panel() {
        window.resize(400, 300);
        list = new QListWidget(&window);
        list->setGeometry(4, 4, 150, 180);
        grid = new TPropertyListBox(&window);
        grid->setGeometry(160, 4, 212, 206);
        box = new TPaintBox(&window);
        AddPropertyRows(*grid, false);
        // 254 x 127 pixels at 10000 pixels per metre: 2.54 cm x 1.27 cm.
        TPart piece;
        piece.PixelWidth = 254;
        piece.PixelHeight = 127;
        piece.Name = "a.bmp";
        board.push_back(piece);
        list->addItem(QStringLiteral("a.bmp"));
        // The real grid reports a finished edit through this event, so typing into it runs the
        // same Apply that Edit calls directly.
        grid->OnPropertyChanged = [this](TPropertyListBox&) { Apply(); };
    }

    // Built anew for each Apply, so the host carries the value that fast has at that moment; a
    // test may change the flag between two edits. A QCOMPARE that fails inside the redraw callback
    // returns from the callback only, and that redraw is then not counted.
    PanelHost Host() {
        return PanelHost{&window, dialogs, fast, [this] { ListClick(); },
                         [this](TPaintBox& target, const TPlatine& drawn, bool drawnFast) {
                             QCOMPARE(&target, box);
                             QCOMPARE(&drawn, &board);
                             QCOMPARE(drawnFast, fast);
                             ++redraws;
                         }};
    }

    // Counts the test's own selections as well as the refills that ApplyPropertyChange asks for
    // through the host, so one Select followed by one accepted edit gives 2.
    void ListClick() {
        ++listClicks;
        ShowPartProperties(board, *list, *grid);
    }
    // Throws PropertyError on to the caller when the current row's value cannot be converted.
    void Apply() { ApplyPropertyChange(board, *list, *grid, *box, Host()); }

    // Setting the current row does not run the click handler here, so it is called by hand as a
    // user's click would do.
    void Select(int line) {
        list->setCurrentRow(line);
        ListClick();
    }

    // The user's edit of a row as the grid hands it over: the row current and holding the value.
    void Edit(int row, const PropertyValue& value) {
        // The row has to be current before Apply, which is given no row number and has to take it
        // from the grid. Setting the value alone stores nothing in the piece.
        grid->SetItemIndex(row);
        Row(row).SetValue(value);
        Apply();
    }

    // Returns the grid's own row, not a copy, so SetValue on the result changes what the grid
    // shows.
    TPropertyListProperty& Row(int i) { return grid->Properties().Items(i); }
    QString Shown(int i) { return Row(i).DisplayText(); }
    // A snapshot of all rows as text, for comparing the whole grid at once or before and after a
    // step.
    QStringList AllShown() {
        QStringList texts;
        for (int i = 0; i < kPropertyRowCount; ++i) {
            texts << Shown(i);
        }
        return texts;
    }

    QWidget window;
    QListWidget* list;
    TPropertyListBox* grid;
    TPaintBox* box;
    TPlatine board;
    ScriptedDialogs dialogs;
    bool fast = true;
    int redraws = 0;
    int listClicks = 0;
};

// The two locales use comma and full stop in opposite roles, so a text formatted or read with the
// wrong one shows up at once.
const QLocale kGerman(QLocale::German, QLocale::Germany);
const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);

}  // namespace

class PartPropertiesTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before every data row as well, so a locale set by one row cannot leak into
    // the next.
    void init() { QLocale::setDefault(kGerman); }
    void cleanupTestCase() { QLocale::setDefault(QLocale::system()); }

    // Each row lists the texts of all twelve grid rows from top to bottom, so the order here must
    // follow the order of the row constants.
    void showsThePieceInTheLocale_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("German") << kGerman
                                << QStringList{"2,540 cm (254 px)",
                                               "1,270 cm (127 px)",
                                               "False",
                                               "False",
                                               "False",
                                               "False",
                                               "1,0000",
                                               "1,0000",
                                               "2,540 cm",
                                               "1,270 cm",
                                               "1.234,500 cm",
                                               "-0,250 cm"};
        QTest::newRow("English") << kEnglish
                                 << QStringList{"2.540 cm (254 px)",
                                                "1.270 cm (127 px)",
                                                "False",
                                                "False",
                                                "False",
                                                "False",
                                                "1.0000",
                                                "1.0000",
                                                "2.540 cm",
                                                "1.270 cm",
                                                "1,234.500 cm",
                                                "-0.250 cm"};
    }
    // Fills the grid under the given locale and compares every row, then makes sure the flag rows
    // hold real Booleans.
    void showsThePieceInTheLocale() {
        QFETCH(QLocale, locale);
        QFETCH(QStringList, rows);
        // Has to come before Select, since the number texts are made when the piece is shown.
        QLocale::setDefault(locale);
        Panel panel;
        // 1234.5 needs both a grouping mark and a decimal mark, giving "1.234,500 cm" in German;
        // -0.25 covers the sign and the zero before the mark.
        panel.board[0].PosX = 1234.5f;
        panel.board[0].PosY = -0.25f;
        panel.Select(0);
        QCOMPARE(panel.AllShown(), rows);
        // The text "False" alone would also come from a string value, so the kind is checked too.
        for (int i = rowMirrorH; i <= rowInvert; ++i) {
            QCOMPARE(panel.Row(i).Value().Kind(), vkBoolean);
        }
    }

    // Rows 8 and 9 give the footprint across and down: a turn swaps them, the natural size stays.
    void turnSwapsTheFootprintRows() {
        // With ScaleX 2 the footprint is 2.54 x 2 = 5.08 cm across and 1.27 cm down. After the
        // turn the two figures change places, while the natural size ignores both scale and turn.
        Panel panel;
        panel.board[0].ScaleX = 2.0f;
        panel.Select(0);
        QCOMPARE(panel.Shown(rowFootprintWidth), QStringLiteral("5,080 cm"));
        QCOMPARE(panel.Shown(rowFootprintHeight), QStringLiteral("1,270 cm"));
        panel.Edit(rowRotate90, true);
        QVERIFY(panel.board[0].Rotate90);
        QCOMPARE(panel.Shown(rowFootprintWidth), QStringLiteral("1,270 cm"));
        QCOMPARE(panel.Shown(rowFootprintHeight), QStringLiteral("5,080 cm"));
        QCOMPARE(panel.Shown(rowNaturalWidth), QStringLiteral("2,540 cm (254 px)"));
        QCOMPARE(panel.Shown(rowNaturalHeight), QStringLiteral("1,270 cm (127 px)"));
        // The typed text "true" for the turn works as well and turns the piece back with "False".
        panel.Edit(rowRotate90, QStringLiteral("false"));
        // The grid hands over typed text as a string, so the conversion to Boolean happens while
        // the edit is applied.
        QVERIFY(!panel.board[0].Rotate90);
        QCOMPARE(panel.Shown(rowFootprintWidth), QStringLiteral("5,080 cm"));
    }

    // The stored column is the value expected in the piece, shown the text after the refill. Both
    // are needed, because a rejected entry also writes: it stores 0.
    void readsTypedNumbers_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<float>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("rejected");
        // Copies the typed text into a QString before returning, so a caller may pass the data of
        // a temporary QByteArray.
        auto add = [](const char* name, const QLocale& locale, int row, const char* typed,
                      float stored, const char* shown, bool rejected) {
            QTest::newRow(name) << locale << row << QString::fromUtf8(typed) << stored
                                << QString::fromUtf8(shown) << rejected;
        };
        // Comma and full stop both count as the decimal mark, whatever the locale; only the text
        // shown afterwards follows the locale.
        add("full stop and unit", kGerman, rowPosX, "2.5 cm", 2.5f, "2,500 cm", false);
        add("comma", kGerman, rowPosX, "2,5", 2.5f, "2,500 cm", false);
        // Blanks at the ends and a leading plus are accepted, while a blank between digits, as in
        // "1 234" below, is refused.
        add("blanks and plus", kGerman, rowPosY, "  +4,25  ", 4.25f, "4,250 cm", false);
        add("bare fraction", kGerman, rowPosY, ",5", 0.5f, "0,500 cm", false);
        add("negative factor", kGerman, rowScaleX, "-3", -3.0f, "-3,0000", false);
        // Letters are dropped before the number is read, so "1e3" leaves the digits 1 and 3 and
        // becomes 13, not 1000. The same rule lets the unit "cm" pass.
        add("letter vanishes", kGerman, rowScaleX, "1e3", 13.0f, "13,0000", false);
        // The exact decimal value of FLT_MAX, the upper end of what may be stored; it must come
        // back without rounding in the display.
        add("largest float", kGerman, rowPosX, "340282346638528859811704183484516925440", FLT_MAX,
            "340.282.346.638.528.859.811.704.183.484.516.925.440,000 cm", false);
        // Two separators make the number invalid, since neither is taken as a grouping mark. A
        // shown text such as "1.234,500 cm" can therefore not be typed back in.
        add("grouping", kGerman, rowPosX, "1.234,5", 0.0f, "0,000 cm", true);
        add("letters only", kGerman, rowPosX, "abc", 0.0f, "0,000 cm", true);
        add("blank inside", kGerman, rowPosX, "1 234", 0.0f, "0,000 cm", true);
        add("sign alone", kGerman, rowPosX, "-", 0.0f, "0,000 cm", true);
        add("two signs", kGerman, rowScaleX, "--1", 0.0f, "0,0000", true);
        // This is 2^128 - 2^103, exactly halfway between FLT_MAX and 2^128. It is the smallest
        // number that rounds out of the float range, so it marks the edge of rejection.
        add("beyond float", kGerman, rowPosX, "340282356779733661637539395458142568448", 0.0f,
            "0,000 cm", true);
        // 400 nines exceed even a double, whose largest value is about 1.8e308.
        add("beyond double", kGerman, rowPosX, QByteArray(400, '9').constData(), 0.0f, "0,000 cm",
            true);
        // The value is 1e-401, below the smallest double. Underflow counts as a valid 0 and gives
        // no error box, unlike overflow.
        const QByteArray tiny = "0," + QByteArray(400, '0') + "1";
        add("below double", kGerman, rowPosX, tiny.constData(), 0.0f, "0,000 cm", false);
        // In the English locale the comma would be a grouping mark, yet it is still read as the
        // decimal mark: 2.5, not 25.
        add("English comma", kEnglish, rowPosX, "2,5", 2.5f, "2.500 cm", false);
        add("English grouping", kEnglish, rowPosX, "1,234.5", 0.0f, "0.000 cm", true);
    }
    // Runs one typed text through Edit and checks the stored value, the refilled text, the error
    // box and the redraw.
    void readsTypedNumbers() {
        QFETCH(QLocale, locale);
        QFETCH(int, row);
        QFETCH(QString, typed);
        QFETCH(float, stored);
        QFETCH(QString, shown);
        QFETCH(bool, rejected);
        QLocale::setDefault(locale);
        Panel panel;
        // Every target starts at 7, so a stored 0 proves that the entry was written and not that
        // the field kept its default.
        panel.board[0].PosX = 7.0f;
        panel.board[0].PosY = 7.0f;
        panel.board[0].ScaleX = 7.0f;
        panel.Select(0);
        panel.Edit(row, typed);
        const TPart& piece = panel.board[0];
        // Picks the field that belongs to the row. Any row other than the two positions is taken
        // as ScaleX, so a data row for another field needs a branch here.
        const float actual = row == rowPosX   ? piece.PosX
                             : row == rowPosY ? piece.PosY
                                              : piece.ScaleX;
        QCOMPARE(actual, stored);
        QCOMPARE(panel.Shown(row), shown);
        if (rejected) {
            QCOMPARE(panel.dialogs.boxes.size(), std::size_t(1));
            QCOMPARE(panel.dialogs.boxes[0].kind, QStringLiteral("error"));
            QCOMPARE(panel.dialogs.boxes[0].caption, QStringLiteral("Fehler bei der Eingabe"));
            QCOMPARE(panel.dialogs.boxes[0].text, QStringLiteral("Keine gültige Fließkommazahl"));
        } else {
            QVERIFY(panel.dialogs.boxes.empty());
        }
        // A rejected entry stores 0 and is drawn like any accepted number.
        QCOMPARE(panel.redraws, 1);
    }

    // In fast mode the two mirror flags and the inversion cause no redraw; turn, scale and
    // position do so in both modes.
    void redrawRule_data() {
        QTest::addColumn<bool>("fast");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("redraws");
        for (int row : {rowMirrorH, rowMirrorV, rowInvert}) {
            QTest::addRow("fast, row %d", row) << true << row << 0;
            QTest::addRow("full, row %d", row) << false << row << 1;
        }
        for (int row : {rowRotate90, rowScaleX, rowScaleY, rowPosX, rowPosY}) {
            QTest::addRow("fast, row %d", row) << true << row << 1;
            QTest::addRow("full, row %d", row) << false << row << 1;
        }
    }
    // Edits one row in the given mode, counts the redraws and checks that the value was stored
    // whatever the count.
    void redrawRule() {
        QFETCH(bool, fast);
        QFETCH(int, row);
        QFETCH(int, redraws);
        Panel panel;
        panel.fast = fast;
        panel.Select(0);
        // Relies on the flag rows coming before the number rows; the natural size rows above them
        // do not occur in the data.
        const bool boolean = row <= rowInvert;
        panel.Edit(row, boolean ? PropertyValue(true) : PropertyValue("2"));
        QCOMPARE(panel.redraws, redraws);
        // The change is stored and the grid refilled either way.
        const TPart& p = panel.board[0];
        // Both arrays follow the order of the grid rows, so a row's distance from the first one is
        // its index.
        const bool flags[] = {p.MirrorH, p.MirrorV, p.Rotate90, p.Invert};
        // The two zeros stand in for the footprint rows between scale and position. For rowPosX
        // the index is 10 - 6 = 4, which is PosX.
        const float numbers[] = {p.ScaleX, p.ScaleY, 0, 0, p.PosX, p.PosY};
        if (boolean) {
            QVERIFY(flags[row - rowMirrorH]);
        } else {
            QCOMPARE(numbers[row - rowScaleX], 2.0f);
            // The prefix fits both formats, "2,0000" for a factor and "2,000 cm" for a position.
            QVERIFY(panel.Shown(row).startsWith(QStringLiteral("2,000")));
        }
        // One click comes from Select, the other from the refill after the edit.
        QCOMPARE(panel.listClicks, 2);
    }

    // Disabled rows and no row at all write nothing, but the grid is still refilled.
    void rowsWithoutFieldWriteNothing() {
        // Full mode, so that the redraw at the end does not depend on which row was edited.
        Panel panel;
        panel.fast = false;
        panel.Select(0);
        const PartHead before = panel.board[0].Head();
        // Unlike Edit this does not set the current row, so the text is put into the row while the
        // grid keeps the row it had.
        panel.Row(rowNaturalWidth).SetValue(QStringLiteral("9 cm"));
        panel.Apply();
        // Comparing the raw bytes of the head covers all its fields at once, so a stray write to
        // any of them is caught.
        QCOMPARE(std::memcmp(&before, &panel.board[0].Head(), sizeof before), 0);
        QCOMPARE(panel.Shown(rowNaturalWidth), QStringLiteral("2,540 cm (254 px)"));
        QCOMPARE(panel.redraws, 1);
    }

    void noSelectionChangesNothing() {
        // A first edit gives the grid contents that differ from a fresh panel, so the comparison
        // after clearing the selection shows that the old texts really stay.
        Panel panel;
        panel.Select(0);
        panel.Edit(rowPosX, QStringLiteral("3"));
        const QStringList shown = panel.AllShown();
        panel.list->setCurrentRow(-1);
        panel.ListClick();
        QCOMPARE(panel.AllShown(), shown);

        // The counts are taken after the deliberate clicks above, so only calls caused by the
        // following edits can change them.
        const int listClicks = panel.listClicks;
        const int redraws = panel.redraws;
        // Full mode redraws for every field, which makes an unchanged redraw count meaningful for
        // the mirror flag too.
        panel.fast = false;
        panel.Edit(rowMirrorH, true);
        panel.Edit(rowPosY, QStringLiteral("5"));
        QVERIFY(!panel.board[0].MirrorH);
        QCOMPARE(panel.board[0].PosY, 0.0f);
        QCOMPARE(panel.Shown(rowMirrorH), QStringLiteral("True"));  // only the grid shows it
        // Without a selection there is no refill either, which is why the edited "True" is still
        // in the grid.
        QCOMPARE(panel.listClicks, listClicks);
        QCOMPARE(panel.redraws, redraws);

        // A list out of step with its board is no selection either.
        panel.board.clear();
        // Row 0 is selected but the board is empty, so the row number must be checked against the
        // board's size before it is used as an index.
        panel.list->setCurrentRow(0);
        panel.Edit(rowPosX, QStringLiteral("4"));
        QCOMPARE(panel.redraws, redraws);
    }

    // A Boolean row holding a text that is no Boolean: writing it back fails before anything
    // changes, and showing a piece replaces the text like any other value.
    void booleanRowWithOtherText() {
        Panel panel;
        panel.fast = false;
        panel.Edit(rowMirrorV, QStringLiteral("vielleicht"));  // nothing selected yet
        // Only the current row is set. Select would also call ListClick and replace the text that
        // has to cause the failure.
        panel.list->setCurrentRow(0);
        QVERIFY_THROWS_EXCEPTION(PropertyError, panel.Apply());
        QVERIFY(!panel.board[0].MirrorV);
        QCOMPARE(panel.redraws, 0);
        // The exception leaves Apply before the refill, so the handler has not run even once.
        QCOMPARE(panel.listClicks, 0);
        panel.ListClick();
        QCOMPARE(panel.Shown(rowMirrorV), QStringLiteral("False"));
        QCOMPARE(panel.Shown(rowPosY), QStringLiteral("0,000 cm"));
    }

    // The whole road through the real grid: click a row, type, leave it.
    void typingIntoTheGridStoresAndRedraws() {
        Panel panel;
        panel.fast = true;
        panel.window.show();
        // Key events need an active window with the focus in the editor; being visible is not
        // enough.
        QVERIFY(QTest::qWaitForWindowActive(&panel.window));
        panel.Select(0);
        // Gives the middle of a row in viewport coordinates. With rows 20 pixels high and the grid
        // scrolled by 30, row 10 lies at 10 * 20 + 10 - 30 = 180.
        auto rowCentre = [&panel](int row) {
            const int height = panel.grid->RowHeight();
            return QPoint(20, row * height + height / 2 - panel.grid->verticalScrollBar()->value());
        };
        auto click = [&](int row) {
            // Sent to the viewport, which is the widget that receives the mouse in a scroll area.
            QTest::mouseClick(panel.grid->viewport(), Qt::LeftButton, {}, rowCentre(row));
            QCoreApplication::processEvents();
        };
        click(rowPosX);
        QCOMPARE(panel.grid->ItemIndex(), rowPosX);
        QLineEdit* edit = panel.grid->Editor()->Edit();
        // Selects the text already there so that the keys replace it and are not added to it.
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("2.5 cm"));
        // Leaving the row is what commits the typed text; until then the board keeps its old
        // position.
        click(rowPosY);
        QCOMPARE(panel.board[0].PosX, 2.5f);
        QCOMPARE(panel.Shown(rowPosX), QStringLiteral("2,500 cm"));
        QCOMPARE(panel.redraws, 1);
        // The refill after the commit must not move the current row away from the one just
        // clicked.
        QCOMPARE(panel.grid->ItemIndex(), rowPosY);
    }
    // The main window hands each board's list and grid to the panel routines with its own board,
    // paint box and fast flag; the other board is left alone.
    void mainWindowWiresEachBoard() {
        // Declared before the form, which refers to it, so that it is destroyed after the form.
        ScriptedDialogs dialogs;
        TForm1 form(dialogs);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        TPart piece;
        piece.PixelWidth = 254;
        piece.PixelHeight = 127;
        // The artwork matches the pixel size given above; full mode further down needs it to show
        // the inversion.
        piece.Bitmap = std::make_shared<raster::Bitmap>(254, 127, raster::PixelFormat::Mono1);
        piece.Name = "u.bmp";
        // Piece and list entry are added by hand in step, because nothing here goes through the
        // import command.
        form.PlatineU.push_back(piece);
        form.ListU->addItem(QStringLiteral("u.bmp"));
        QTest::mouseClick(form.ListU->viewport(), Qt::LeftButton, {},
                          form.ListU->visualItemRect(form.ListU->item(0)).center());
        TPropertyListProperties& rows = form.PropertiesU->Properties();
        QCOMPARE(rows.Items(rowNaturalWidth).DisplayText(), QStringLiteral("2,540 cm (254 px)"));
        // Checks that a click in the lower list leaves the other board's grid unfilled.
        QVERIFY(form.PropertiesO->Properties().Items(rowNaturalWidth).DisplayText().isEmpty());

        // Deep copies, so that later drawing into the canvases cannot change the images to compare
        // with.
        const QImage upper = form.ImgO->Canvas().copy();
        const QImage before = form.ImgU->Canvas().copy();
        form.PropertiesU->SetItemIndex(rowPosX);
        rows.Items(rowPosX).SetValue(QStringLiteral("8"));
        // Raises the event the grid sends after a user's edit, so the main window's own handler is
        // under test.
        form.PropertiesU->DoPropertyChanged();
        QCOMPARE(form.PlatineU[0].PosX, 8.0f);
        QCOMPARE(rows.Items(rowPosX).DisplayText(), QStringLiteral("8,000 cm"));
        QVERIFY(form.ImgU->Canvas() != before);  // the outline moved
        QCOMPARE(form.ImgO->Canvas(), upper);

        // All four characters are letters and get dropped, which leaves no digits: the entry is
        // refused and 0 replaces the 8.
        rows.Items(rowPosX).SetValue(QStringLiteral("acht"));
        form.PropertiesU->DoPropertyChanged();
        QCOMPARE(form.PlatineU[0].PosX, 0.0f);
        QCOMPARE(dialogs.boxes.size(), std::size_t(1));
        QCOMPARE(dialogs.boxes[0].text, QStringLiteral("Keine gültige Fließkommazahl"));

        // In full mode inverting shows at once.
        form.DrawFast->setChecked(false);
        // Redraws in full mode before the picture is taken. Otherwise the change of mode alone
        // would make the two canvases differ and hide a missing redraw.
        form.RepaintClick();
        const QImage normal = form.ImgU->Canvas().copy();
        form.PropertiesU->SetItemIndex(rowInvert);
        rows.Items(rowInvert).SetValue(true);
        form.PropertiesU->DoPropertyChanged();
        QVERIFY(form.PlatineU[0].Invert);
        QVERIFY(form.ImgU->Canvas() != normal);
    }
    // Typed into a board's grid, a text that is no Boolean: with no line selected the grid takes
    // no typing; with a piece shown the row refuses it once, through the application's error
    // report, and shows the piece's value again.
    void booleanTextReachesTheErrorReportOnce() {
        ScriptedDialogs dialogs;
        auto* app = qobject_cast<Application*>(QCoreApplication::instance());
        app->SetDialogs(&dialogs);
        // Runs on every way out, including a failed check, and before the dialogs are destroyed,
        // so the application never keeps a pointer to a dead object.
        const auto restore = qScopeGuard([app] { app->SetDialogs(nullptr); });
        TForm1 form(dialogs);
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        TPart piece;
        piece.PixelWidth = 254;
        piece.PixelHeight = 127;
        piece.Bitmap = std::make_shared<raster::Bitmap>(254, 127, raster::PixelFormat::Mono1);
        form.PlatineU.push_back(piece);
        form.ListU->addItem(QStringLiteral("u.bmp"));
        TPropertyListBox& grid = *form.PropertiesU;
        // Uses no scroll offset, which holds as long as the grid is not scrolled; the rows clicked
        // here are near the top.
        auto click = [&grid](int row) {
            const int height = grid.RowHeight();
            QTest::mouseClick(grid.viewport(), Qt::LeftButton, {},
                              QPoint(20, row * height + height / 2));
            QCoreApplication::processEvents();
        };
        // Replaces the row's text by typing and then clicks the next row, which makes the grid try
        // to commit it.
        auto type = [&](int row, const QString& text) {
            click(row);
            grid.Editor()->Edit()->selectAll();
            QTest::keyClicks(grid.Editor()->Edit(), text);
            click(row + 1);
        };
        type(rowMirrorV, QStringLiteral("vielleicht"));
        // The row still has no value at all, so the keys never reached it and there was nothing to
        // refuse.
        QVERIFY(grid.Properties().Items(rowMirrorV).Value().IsEmpty());
        QVERIFY(dialogs.boxes.empty());

        QTest::mouseClick(form.ListU->viewport(), Qt::LeftButton, {},
                          form.ListU->visualItemRect(form.ListU->item(0)).center());
        type(rowMirrorV, QStringLiteral("nein"));
        // A second click on the row already left must not bring the refused text up again; the
        // count of one box below depends on it.
        click(rowMirrorV + 1);
        QVERIFY(!form.PlatineU[0].MirrorV);
        QCOMPARE(grid.ItemIndex(), rowMirrorV + 1);
        QCOMPARE(grid.Properties().Items(rowMirrorV).DisplayText(), QStringLiteral("False"));
        QCOMPARE(dialogs.boxes.size(), std::size_t(1));
        QCOMPARE(dialogs.boxes[0].kind, QStringLiteral("error"));
        // The caption is the application's name, which sets this report apart from the panel's own
        // message for a bad number.
        QCOMPARE(dialogs.boxes[0].caption, QCoreApplication::applicationName());
        QCOMPARE(dialogs.boxes[0].text,
                 QStringLiteral("Could not convert variant of type (String) into type (Boolean)."));
    }
};

// The moc file has to be included after this class because a class with Q_OBJECT is declared in a
// source file and not in a header.
VELTRANO_TEST_MAIN(PartPropertiesTest)
#include "PartPropertiesTest.moc"
