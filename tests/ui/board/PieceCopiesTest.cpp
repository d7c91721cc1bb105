/*
 * Drives the main window through its commands on single pieces: copying, duplicating, centring,
 * moving out of bounds, opening foreign files and committing values with the keyboard. Every test
 * starts from a new form with one known piece on the first board, which is put there directly so
 * that the undo history is still empty. Commands then go through the window's actions, menus or
 * document, and the results are read from boards, lists, history and scripted dialogs. The
 * scripted dialogs have to outlive the form, and the form must be active before keys are sent.
 */
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QUndoStack>

#include "ScriptedDialogs.h"
#include "TestMain.h"
#include "controls/cmpPropertyListBox.h"
#include "support/Pieces.h"
#include "ui/Unit1.h"
#include "ui/board/BoardGeometry.h"
#include "ui/board/ShowPlatine.h"
#include "ui/board/ViewMarks.h"
#include "ui/document/LayoutDocument.h"
#include "ui/widgets/TPaintBox.h"

using namespace model;
using namespace ui;

namespace {

// A piece of 4 cm x 3 cm (40 x 30 pixels at 10 pixels per cm) at (x, y) cm, turned and scaled
// so that a copy has something to keep.
TPart Piece(const std::string& name, float x, float y) {
    // At 1000 pixels per metre, 40 x 30 pixels are 4 cm x 3 cm; ScaleY 0.5 then makes the piece
    // 1.5 cm high on the board.
    TPart part = testsupport::Piece(testsupport::SolidArt(40, 30, raster::kBlack), x, y, name);
    part.ResolutionX = 1000;
    part.ResolutionY = 1000;
    part.MirrorH = true;
    part.ScaleY = 0.5f;
    return part;
}

// Compares the raw bytes of the fixed part only. Name and artwork lie outside it, so callers
// compare them separately.
bool SameHead(const TPart& a, const TPart& b) {
    return std::memcmp(&a.Head(), &b.Head(), sizeof(PartHead)) == 0;
}

// Finds an action by its object name. The result is null if there is none, and callers use it
// unchecked, so the name must match exactly.
QAction* Item(TForm1& form, const char* name) {
    return form.findChild<QAction*>(QString::fromLatin1(name));
}

// Counts the pixels that have exactly the outline colour; blended ones do not count. The bounds
// are inclusive because QRect's bottom and right lie inside the rectangle.
int RedPixels(const QImage& image, const QRect& area) {
    int red = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            red += image.pixel(x, y) == ViewMarks::OutsideColour().rgb();
        }
    }
    return red;
}

}  // namespace

class PieceCopiesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void copyToTheOtherBoardAndDuplicateAreOneStepEach();
    void pieceMenuCentresAndToggles();
    void pieceOutsideIsOutlinedNamedAndAskedAbout();
    void foreignFilesAreNamed_data();
    void foreignFilesAreNamed();
    void enterCommitsTheValueAndMovesOn();

private:
    // Declared before the form so that it is destroyed after it, as the form works with these
    // dialogs until its end.
    ScriptedDialogs dialogs_;
    std::unique_ptr<TForm1> form_;
};

void PieceCopiesTest::initTestCase() {
    // Set once for all tests: typed and expected numbers use the decimal comma.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

void PieceCopiesTest::init() {
    // Clears answers and recorded boxes of the previous test but keeps the object's address, which
    // the application holds. Application and form share it, so errors from either end up in the
    // same list.
    dialogs_ = ScriptedDialogs();
    qobject_cast<Application*>(QCoreApplication::instance())->SetDialogs(&dialogs_);
    form_ = std::make_unique<TForm1>(dialogs_);
    form_->PlatineO.push_back(Piece("oben.bmp", 3.0f, 2.0f));
    form_->ListO->addItem(QStringLiteral("oben.bmp"));
    form_->ListO->setCurrentRow(0);
    // Setting the current row is followed by the click handler, so the grid shows the piece before
    // a test begins.
    form_->ListOClick();
    form_->show();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    form_->RepaintClick();
}

void PieceCopiesTest::cleanup() {
    // Destroys the form while the dialogs still exist, so that each test gets its own window and
    // history.
    form_.reset();
}

// A copy shares the artwork and keeps head and name; each command is one step, and undo takes
// exactly that step back.
void PieceCopiesTest::copyToTheOtherBoardAndDuplicateAreOneStepEach() {
    QUndoStack& history = form_->Document().History();
    // A copy by value, because the commands below change the boards and a reference might no
    // longer be valid.
    const TPart original = form_->PlatineO[0];
    // The focused list decides which board the command takes its piece from.
    form_->ListO->setFocus();
    Item(*form_, "AufanderePlatinekopieren1")->trigger();
    QCOMPARE(form_->PlatineU.size(), std::size_t{1});
    QVERIFY(SameHead(form_->PlatineU[0], original));
    QCOMPARE(form_->PlatineU[0].Name, original.Name);
    // The pointers are compared, not the pixels: both pieces must share the same bitmap.
    QCOMPARE(form_->PlatineU[0].Bitmap, original.Bitmap);
    QCOMPARE(form_->ListU->count(), 1);
    QCOMPARE(form_->ListU->currentRow(), 0);
    QCOMPARE(history.count(), 1);
    QCOMPARE(form_->Rckgngig1->text(), QStringLiteral("&Rückgängig: Auf andere Platine kopieren"));

    // Ctrl+D with board 2's list focused doubles its piece there.
    form_->ListU->setFocus();
    QTest::keyClick(form_->ListU, Qt::Key_D, Qt::ControlModifier);
    QCOMPARE(form_->PlatineU.size(), std::size_t{2});
    QVERIFY(SameHead(form_->PlatineU[1], original));
    QCOMPARE(form_->ListU->currentRow(), 1);
    QCOMPARE(form_->PlatineO.size(), std::size_t{1});
    // Copying and duplicating add one step each, so the two undo calls below have to empty the
    // second board one piece at a time.
    QCOMPARE(history.count(), 2);

    form_->Rckgngig1->trigger();
    QCOMPARE(form_->PlatineU.size(), std::size_t{1});
    form_->Rckgngig1->trigger();
    QVERIFY(form_->PlatineU.empty());
    QCOMPARE(form_->ListU->count(), 0);
    QCOMPARE(form_->PlatineO.size(), std::size_t{1});
}

void PieceCopiesTest::pieceMenuCentresAndToggles() {
    // The piece's menu opens on a right click into it; its items act on it.
    const QRect place = FitBoard(form_->ImgO->width(), form_->ImgO->height());
    // The middle of the piece as drawn, in widget coordinates, so the right click surely hits it.
    const QPoint inside = PieceRect(form_->PlatineO[0], place).center();
    QStringList seen;
    // Must be set before the event is sent, because sendEvent does not return until the menu is
    // closed. The timer fires while the menu is open, reads its items, picks one and closes it.
    QTimer::singleShot(0, this, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu != nullptr);
        for (QAction* item : menu->actions()) {
            // A separator has no object name and so appears as an empty string in the expected
            // list.
            seen << item->objectName();
        }
        menu->findChild<QAction*>(QStringLiteral("Centre"))->trigger();
        menu->close();
    });
    QContextMenuEvent click(QContextMenuEvent::Mouse, inside, form_->ImgO->mapToGlobal(inside));
    // When this returns the menu has been handled, so the names collected by the timer can be
    // checked right away.
    QApplication::sendEvent(form_->ImgO, &click);
    QCOMPARE(seen, (QStringList{"CopyToOther", "Duplicate", "Remove", "Centre", QString(),
                                "MirrorH", "MirrorV", "Rotate90", "Invert"}));
    // 4 cm x 1.5 cm in the middle of 16 cm x 10 cm.
    QCOMPARE(form_->PlatineO[0].PosX, 6.0f);
    // (16 - 4) / 2 = 6 across and (10 - 1.5) / 2 = 4.25 down; the halved height shows that
    // centring respects the scale.
    QCOMPARE(form_->PlatineO[0].PosY, 4.25f);
    QCOMPARE(form_->Rckgngig1->text(), QStringLiteral("&Rückgängig: Zentrieren"));
    QCOMPARE(form_->PropertiesO->Properties().Items(10).DisplayText(), QStringLiteral("6,000 cm"));
}

// Moved half off the board, the piece is outlined in red on the screen (the canvas, which is
// what the drawing shows, stays as drawn), named in the status line, and printing asks first.
void PieceCopiesTest::pieceOutsideIsOutlinedNamedAndAskedAbout() {
    // Grabbing the widget includes what is painted over the canvas, while Canvas() gives the
    // drawing alone. The outline must be in the first and not in the second.
    const QImage inside = form_->ImgO->grab().toImage();
    QCOMPARE(RedPixels(inside, inside.rect()), 0);
    // From x = 14 the 4 cm wide piece ends at 18 cm, which is 2 cm beyond the 16 cm board.
    form_->Document().MovePiece(0, 0, 14.0f, 2.0f);
    const QImage outside = form_->ImgO->grab().toImage();
    const QRect place = FitBoard(form_->ImgO->width(), form_->ImgO->height());
    const QRect footprint = PieceFootprint(form_->PlatineO[0], place);
    QVERIFY(footprint.right() > place.right());
    // The area is widened by one pixel on each side to take in an outline drawn on the border.
    // More red pixels than the footprint is high means more than a single vertical edge.
    QVERIFY2(RedPixels(outside, footprint.adjusted(-1, -1, 1, 1)) > footprint.height(),
             qPrintable(QString::number(RedPixels(outside, outside.rect()))));
    QCOMPARE(RedPixels(form_->ImgO->Canvas(), form_->ImgO->Canvas().rect()), 0);
    const auto* status = form_->statusBar()->findChild<QLabel*>(QStringLiteral("OutsideStatus"));
    QVERIFY(status != nullptr);
    QCOMPARE(status->text(), QStringLiteral("„oben.bmp“ ragt über Platine 1 hinaus."));

    // The question is answered with "No", so neither the preview nor the print command may go on
    // to the print dialog.
    dialogs_.questionAnswers = {false};
    form_->Seitenansicht1->trigger();
    QCOMPARE(dialogs_.boxes.size(), std::size_t{1});
    QCOMPARE(dialogs_.boxes[0].text,
             QStringLiteral("1 Teile ragen über die Platine hinaus. Trotzdem drucken?"));
    form_->Drucken1->trigger();
    QCOMPARE(dialogs_.boxes.size(), std::size_t{2});
    QCOMPARE(dialogs_.printAsks, 0);  // "No" prints nothing

    // Undoing the move brings the piece back onto the board, which has to clear the status text
    // and stop the question.
    form_->Rckgngig1->trigger();
    QCOMPARE(status->text(), QString());
    // Emptied so that the next check sees only boxes raised by the last print command.
    dialogs_.boxes.clear();
    form_->Drucken1->trigger();  // the print dialog is cancelled
    QVERIFY(dialogs_.boxes.empty());
    QCOMPARE(dialogs_.printAsks, 1);
}

void PieceCopiesTest::foreignFilesAreNamed_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");
    // The placeholder stands for the file name, which the test fills in from the name column.
    const QString notLayout = QStringLiteral("%1 ist keine Veltrano-Layoutdatei.");
    const QString picture =
        QStringLiteral(" Bilder werden mit „Vorlage importieren…“ hinzugefügt.");
    // The length is given because the data contains zero bytes; without it the QByteArray would
    // end at the first one.
    QTest::newRow("PNG picture") << "platine.png" << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)
                                 << notLayout + picture;
    QTest::newRow("BMP picture") << "platine.bmp" << QByteArray("BM\x36\x00\x00\x00\0\0\0\0", 10)
                                 << notLayout + picture;
    // The name has the layout extension, so the message must come from looking at the content and
    // not at the name.
    QTest::newRow("text file") << "notiz.pla" << QByteArray("Hallo Welt, dies ist Text.")
                               << notLayout;
    // A layout's start with a broken stream is a damaged layout, named as such by zlib.
    QTest::newRow("damaged layout")
        << "kaputt.pla" << QByteArray("\x10\x00\x00\x00\x78\x9c\xff\xff\xff\xff", 10)
        << QStringLiteral("data error.");
}

void PieceCopiesTest::foreignFilesAreNamed() {
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    // Closed before the open command so that the content is on disk when the form reads it.
    file.close();
    // The scripted file dialog hands back this path in place of a user's choice.
    dialogs_.fileAnswers = {path};
    form_->ffnen1->trigger();
    QCOMPARE(dialogs_.boxes.size(), std::size_t{1});
    QCOMPARE(dialogs_.boxes[0].kind, QStringLiteral("error"));
    // The message names the bare file name, not the full path. The text for the damaged stream has
    // no placeholder and is compared as it stands.
    QCOMPARE(dialogs_.boxes[0].text,
             message.contains(QLatin1String("%1")) ? message.arg(name) : message);
    // A failed open leaves the current layout alone: the piece from init is still there.
    QCOMPARE(form_->PlatineO.size(), std::size_t{1});
}

// Enter takes the typed number like leaving the row does and goes on to the next row.
void PieceCopiesTest::enterCommitsTheValueAndMovesOn() {
    controls::TPropertyListBox& grid = *form_->PropertiesO;
    grid.SetItemIndex(10);
    // Selecting the row puts the focus into the grid's editor, so the keys can be sent to the
    // focused widget.
    QWidget* editor = QApplication::focusWidget();
    QVERIFY(editor != nullptr && grid.isAncestorOf(editor));
    // Marks the text already in the editor so that "5,5" replaces it.
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, QStringLiteral("5,5"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCOMPARE(form_->PlatineO[0].PosX, 5.5f);
    QCOMPARE(grid.ItemIndex(), 11);
    // The commit by Enter is a single undo step, and moving on to the next row adds none.
    QCOMPARE(form_->Document().History().count(), 1);
    // Escape gives back the stored value of the row being edited.
    editor = QApplication::focusWidget();
    // Typed into the row Enter moved to. Escape drops it, and the 2 cm set in init stay both in
    // the grid and in the piece.
    QTest::keyClicks(editor, QStringLiteral("9"));
    QTest::keyClick(editor, Qt::Key_Escape);
    QCOMPARE(grid.Properties().Items(11).DisplayText(), QStringLiteral("2,000 cm"));
    QCOMPARE(form_->PlatineO[0].PosY, 2.0f);
}

VELTRANO_TEST_MAIN(PieceCopiesTest)
#include "PieceCopiesTest.moc"
