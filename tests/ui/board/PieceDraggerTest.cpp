/*
 * Drives a real TForm1 with synthetic mouse and key events and checks how pieces on board 1 are
 * picked, dragged and nudged. init() builds a form with two overlapping pieces, added in the same
 * order to PlatineO and ListO, so that a list row is also the piece's index. The tests turn board
 * centimetres into view pixels with At(), send events to ImgO and read the outcome from PlatineO,
 * the property grid, the undo history and the canvas. Place() gives the board's rectangle in the
 * view, which the conversions in both directions rely on.
 */
#include <QAction>
#include <QListWidget>
#include <QLocale>
#include <QUndoStack>

#include "ScriptedDialogs.h"
#include "TestMain.h"
#include "controls/cmpPropertyListBox.h"
#include "model/ProgressSink.h"
#include "support/Pieces.h"
#include "ui/Unit1.h"
#include "ui/board/PropertyRows.h"
#include "ui/board/ShowPlatine.h"
#include "ui/document/LayoutDocument.h"
#include "ui/widgets/TPaintBox.h"

using namespace model;
using namespace ui;

namespace {

// A piece of 4 cm x 3 cm (40 x 30 pixels at 10 pixels per cm) at (x, y) cm.
TPart Piece(const std::string& name, float x, float y) {
    // The resolution counts pixels per metre, so 1000 makes the 40 pixels 4 cm wide. The press
    // points and the outline test rely on this size.
    TPart part = testsupport::Piece(testsupport::SolidArt(40, 30, raster::kBlack), x, y, name);
    part.ResolutionX = 1000;
    part.ResolutionY = 1000;
    return part;
}

QString GridText(const TForm1& form, int row) {
    return form.PropertiesO->Properties().Items(row).DisplayText();
}

}  // namespace

// Qt Test runs init() and cleanup() around each data row too, so no row sees positions or undo
// entries left by another.
class PieceDraggerTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void pressPicksTheTopmostPiece_data();
    void pressPicksTheTopmostPiece();
    void dragMovesByTheViewsScale_data();
    void dragMovesByTheViewsScale();
    void outlineMovesAloneInFullMode();
    void arrowKeysNudgeInRuns();
    void cursorShowsWhereAPieceCanBeMoved();

private:
    // The view pixel at (x, y) cm of board 1.
    QPoint At(double x, double y) const;
    QRect Place() const;

    // Declared before form_, which is built on it: members are destroyed in reverse order, so the
    // form goes first.
    ScriptedDialogs dialogs_;
    std::unique_ptr<TForm1> form_;
};

// The property grid's texts are compared with a decimal comma ("3,000 cm"), so the default locale
// is fixed before the first form exists.
void PieceDraggerTest::initTestCase() {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

// Two overlapping pieces on board 1: "unten.bmp" drawn first, "oben.bmp" over it, and the
// second selected.
void PieceDraggerTest::init() {
    // One test object serves all the tests, so boxes and answers left by the previous one are
    // dropped here. Assigning keeps the address that SetDialogs() and the form are given.
    dialogs_ = ScriptedDialogs();
    qobject_cast<Application*>(QCoreApplication::instance())->SetDialogs(&dialogs_);
    form_ = std::make_unique<TForm1>(dialogs_);
    // The pieces go straight into the model and the list, past the undo history; the tests can
    // therefore count entries from 0. Both containers must be filled in the same order.
    for (const TPart& part : {Piece("unten.bmp", 1.0f, 1.0f), Piece("oben.bmp", 3.0f, 2.0f)}) {
        form_->PlatineO.push_back(part);
        form_->ListO->addItem(QString::fromStdString(part.Name));
    }
    form_->ListO->setCurrentRow(1);
    form_->ListOClick();
    form_->show();
    // The arrow key test moves the keyboard focus about, which needs an active window.
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    // The pieces were added behind the form's back, so the canvas is drawn once more before a test
    // copies or compares it.
    form_->RepaintClick();
}

void PieceDraggerTest::cleanup() {
    form_.reset();
    qobject_cast<Application*>(QCoreApplication::instance())->SetDialogs(nullptr);
}

QRect PieceDraggerTest::Place() const {
    // Computed anew at each call, so it follows the view's present size.
    return FitBoard(form_->ImgO->width(), form_->ImgO->height());
}

QPoint PieceDraggerTest::At(double x, double y) const {
    const QRect place = Place();
    // A board is 16 cm x 10 cm. On a place of 400 x 250 pixels, (4, 3) cm gives 100 and 75, and
    // the added 1 leads to (101, 76) from the corner. The extra pixel keeps a truncated point from
    // landing just before an edge.
    return place.topLeft() + QPoint(static_cast<int>(x / 16.0 * place.width()) + 1,
                                    static_cast<int>(y / 10.0 * place.height()) + 1);
}

void PieceDraggerTest::pressPicksTheTopmostPiece_data() {
    QTest::addColumn<double>("x");  // where the press goes, in cm
    QTest::addColumn<double>("y");
    QTest::addColumn<int>("selected");
    // The lower piece covers 1 to 5 cm across and 1 to 4 cm down, the upper one 3 to 7 and 2 to 5.
    // So (4, 3) lies in both, while (4.9, 1.5) is above the upper piece's top edge and hits the
    // lower one alone.
    QTest::newRow("both pieces: the one drawn last") << 4.0 << 3.0 << 1;
    QTest::newRow("only the lower piece") << 1.5 << 1.5 << 0;
    QTest::newRow("just inside the lower piece's right edge") << 4.9 << 1.5 << 0;
    QTest::newRow("no piece: the selection stays") << 12.0 << 8.0 << 1;
    QTest::newRow("the strip beside the board") << -0.5 << 1.5 << 1;
}

void PieceDraggerTest::pressPicksTheTopmostPiece() {
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(int, selected);
    form_->ListO->setCurrentRow(1);
    QTest::mouseClick(form_->ImgO, Qt::LeftButton, {}, At(x, y));
    QCOMPARE(form_->ListO->currentRow(), selected);
    QVERIFY(form_->ListO->currentItem()->isSelected());
    // The grid has to follow the selection: the lower piece lies at 1 cm, the upper one at 3 cm.
    QCOMPARE(GridText(*form_, rowPosX),
             selected == 0 ? QStringLiteral("1,000 cm") : QStringLiteral("3,000 cm"));
    // A click without a move must not leave an undo entry.
    QCOMPARE(form_->Document().History().count(), 0);
}

void PieceDraggerTest::dragMovesByTheViewsScale_data() {
    QTest::addColumn<bool>("fast");
    QTest::addColumn<QPoint>("move");  // in view pixels
    QTest::addColumn<bool>("shift");
    QTest::addColumn<QPoint>("moved");  // what the piece moves by, in view pixels
    // Four moves in two drawing modes give eight rows; the mode is part of the row's name, since
    // names tell the rows apart in the output.
    for (bool fast : {true, false}) {
        const char* mode = fast ? "fast" : "full";
        QTest::addRow("%s: right and down", mode)
            << fast << QPoint(21, 13) << false << QPoint(21, 13);
        QTest::addRow("%s: left and up", mode)
            << fast << QPoint(-30, -7) << false << QPoint(-30, -7);
        QTest::addRow("%s: Shift keeps the wider move", mode)
            << fast << QPoint(25, 9) << true << QPoint(25, 0);
        QTest::addRow("%s: Shift keeps the taller move", mode)
            << fast << QPoint(-4, -18) << true << QPoint(0, -18);
    }
}

void PieceDraggerTest::dragMovesByTheViewsScale() {
    QFETCH(bool, fast);
    QFETCH(QPoint, move);
    QFETCH(bool, shift);
    QFETCH(QPoint, moved);
    // trigger() toggles the action, so it is called only when the mode differs from the wanted
    // one.
    if (form_->DrawFast->isChecked() != fast) {
        form_->DrawFast->trigger();
    }
    const TPart lower = form_->PlatineO[0];
    const QPoint start = At(4.0, 3.0);
    const Qt::KeyboardModifiers keys = shift ? Qt::ShiftModifier : Qt::NoModifier;
    // The press carries no modifier even in the Shift rows: Shift has to work when it is held only
    // from the moves on. The first stop at (3, 40) is taller than wide, so a direction fixed there
    // would fail the row that moves by (25, 9).
    QTest::mousePress(form_->ImgO, Qt::LeftButton, {}, start);
    // The pointer wanders on the way; only where it is released counts.
    QTest::mouseEvent(QTest::MouseMove, form_->ImgO, Qt::NoButton, keys, start + QPoint(3, 40));
    QTest::mouseEvent(QTest::MouseMove, form_->ImgO, Qt::NoButton, keys, start + move);
    QTest::mouseRelease(form_->ImgO, Qt::LeftButton, keys, start + move);

    // Pixels back to centimetres: on a place 400 pixels wide, 21 pixels are 21 * 16 / 400 = 0.84
    // cm, so the piece goes from 3 to 3.84 cm.
    const QRect place = Place();
    const float x = static_cast<float>(3.0 + moved.x() * 16.0 / place.width());
    const float y = static_cast<float>(2.0 + moved.y() * 10.0 / place.height());
    QCOMPARE(form_->PlatineO[1].PosX, x);
    QCOMPARE(form_->PlatineO[1].PosY, y);
    QCOMPARE(form_->PlatineO[0].PosX, lower.PosX);
    QCOMPARE(GridText(*form_, rowPosX), QLocale().toString(x, 'f', 3) + QStringLiteral(" cm"));
    QCOMPARE(GridText(*form_, rowPosY), QLocale().toString(y, 'f', 3) + QStringLiteral(" cm"));
    // Two moves and a release make a single undo step.
    QCOMPARE(form_->Document().History().count(), 1);
    QCOMPARE(form_->Rckgngig1->text(), QStringLiteral("&Rückgängig: Position ändern"));
    // The view shows the piece at its new place: the same picture as drawing the board anew.
    const QImage shown = form_->ImgO->Canvas().copy();
    form_->RepaintClick();
    QCOMPARE(shown, form_->ImgO->Canvas());

    form_->Rckgngig1->trigger();
    QCOMPARE(form_->PlatineO[1].PosX, 3.0f);
    QCOMPARE(form_->PlatineO[1].PosY, 2.0f);
    QCOMPARE(GridText(*form_, rowPosX), QStringLiteral("3,000 cm"));
}

// In full mode the board is not drawn while the pointer moves: the outline and the position
// are painted over the drawing that stays. Fast mode draws the board anew at every move.
void PieceDraggerTest::outlineMovesAloneInFullMode() {
    for (bool fast : {false, true}) {
        if (form_->DrawFast->isChecked() != fast) {
            form_->DrawFast->trigger();
        }
        // Taken after the mode switch, as the reference for both the canvas during the drag and
        // the one after it.
        const QImage canvas = form_->ImgO->Canvas().copy();
        const QPoint start = At(4.0, 3.0);
        // Down out of the piece's old place, into white board.
        const QPoint end = start + QPoint(20, 70);
        QTest::mousePress(form_->ImgO, Qt::LeftButton, {}, start);
        QTest::mouseMove(form_->ImgO, end);
        const QImage screen = form_->ImgO->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The canvas holds the board's drawing without the outline; grab() gives the widget as
        // painted, outline and position included. Full mode must leave the canvas alone, fast mode
        // must change it.
        QCOMPARE(form_->ImgO->Canvas() == canvas, !fast);
        if (fast) {
            // Fast mode shows what drawing the board with the piece moved shows.
            TPlatine moved = form_->PlatineO;
            moved[1].PosX = static_cast<float>(3.0 + 20 * 16.0 / Place().width());
            moved[1].PosY = static_cast<float>(2.0 + 70 * 10.0 / Place().height());
            TPaintBox fresh;
            // The board's place follows from the view's size, so only a box of equal size can give
            // an equal picture.
            fresh.resize(form_->ImgO->size());
            NullProgress progress;
            ShowPlatine(fresh, moved, true, progress);
            QCOMPARE(form_->ImgO->Canvas(), fresh.Canvas());
        }
        // The dashed outline's left edge runs down from the moved piece's top left corner.
        const QRect place = Place();
        const int left = place.left() + static_cast<int>(3.0 * place.width() / 16.0) + 20;
        const int top = place.top() + static_cast<int>(2.0 * place.height() / 10.0) + 70;
        // Counts rows, not pixels: a row adds 1 if one of three neighbouring columns is dark,
        // which allows for a rounding error of one pixel. The dashes leave gaps, so 5 of the 20
        // rows are enough.
        int dark = 0;
        for (int y = top + 2; y < top + 22; ++y) {
            dark += qGray(screen.pixel(left - 1, y)) < 128 || qGray(screen.pixel(left, y)) < 128 ||
                    qGray(screen.pixel(left + 1, y)) < 128;
        }
        QVERIFY2(dark >= 5, qPrintable(QString::number(dark)));
        // The position is shown beside the pointer.
        QRect label(end + QPoint(14, 14), QSize(120, 14));
        int labelDark = 0;
        for (int y = label.top(); y <= label.bottom(); ++y) {
            for (int x = label.left(); x <= label.right(); ++x) {
                labelDark += qGray(screen.pixel(x, y)) < 128;
            }
        }
        QVERIFY(labelDark > 30);
        // Released where it was pressed, the drag adds up to no move: the board must look as
        // before and no undo entry may appear.
        QTest::mouseRelease(form_->ImgO, Qt::LeftButton, {}, start);
        form_->RepaintClick();
        QCOMPARE(form_->ImgO->Canvas(), canvas);
        QCOMPARE(form_->Document().History().count(), 0);
    }
}

void PieceDraggerTest::arrowKeysNudgeInRuns() {
    QUndoStack& history = form_->Document().History();
    form_->ImgO->setFocus();
    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
    };
    for (const Key& k : {Key{Qt::Key_Right, {}}, Key{Qt::Key_Right, {}}, Key{Qt::Key_Right, {}},
                         Key{Qt::Key_Down, Qt::ShiftModifier}, Key{Qt::Key_Left, Qt::ShiftModifier},
                         Key{Qt::Key_Up, {}}}) {
        QTest::keyClick(form_->ImgO, k.key, k.mods);
    }
    // Six key presses without a change of focus merge into one undo entry.
    QCOMPARE(history.count(), 1);
    // A plain arrow moves by 0.01 cm, one with Shift by 0.1 cm. Three steps right and one Shift
    // step left give 3.03 - 0.1 = 2.93 cm; the sum is written in the order of the keys so that
    // float rounding agrees.
    QCOMPARE(form_->PlatineO[1].PosX, 3.0f + 0.01f + 0.01f + 0.01f - 0.1f);
    QCOMPARE(form_->PlatineO[1].PosY, 2.0f + 0.1f - 0.01f);
    QCOMPARE(GridText(*form_, rowPosX), QStringLiteral("2,930 cm"));

    // After the focus has been elsewhere, the keys start a new run.
    form_->ListO->setFocus();
    form_->ImgO->setFocus();
    QTest::keyClick(form_->ImgO, Qt::Key_Left);
    QCOMPARE(history.count(), 2);
    // The first undo takes back the single Left, the second the whole run of six keys.
    form_->Rckgngig1->trigger();
    form_->Rckgngig1->trigger();
    QCOMPARE(form_->PlatineO[1].PosX, 3.0f);
    QCOMPARE(form_->PlatineO[1].PosY, 2.0f);

    // Without a selected piece the keys do nothing.
    form_->ListO->setCurrentRow(-1);
    form_->ListO->clearSelection();
    form_->ImgO->setFocus();
    QTest::keyClick(form_->ImgO, Qt::Key_Right);
    // Undone entries stay in the stack for redo, so count() is still 2 here. index() is 0 after
    // the two undos and would rise to 1 if the key had pushed a command.
    QCOMPARE(history.index(), 0);
}

void PieceDraggerTest::cursorShowsWhereAPieceCanBeMoved() {
    const auto hover = [this](QPoint at) {
        // No button is held, so this counts as hovering and not as a drag.
        QMouseEvent move(QEvent::MouseMove, at, form_->ImgO->mapToGlobal(at), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(form_->ImgO, &move);
        return form_->ImgO->cursor().shape();
    };
    // The order goes from a piece to bare board and back to a piece, so the cursor has to change
    // both ways. The last point lies on the lower piece, which is not selected.
    QCOMPARE(hover(At(4.0, 3.0)), Qt::SizeAllCursor);
    QCOMPARE(hover(At(12.0, 8.0)), Qt::ArrowCursor);
    QCOMPARE(hover(At(1.5, 1.5)), Qt::SizeAllCursor);
}

VELTRANO_TEST_MAIN(PieceDraggerTest)
#include "PieceDraggerTest.moc"
