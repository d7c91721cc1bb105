/*
 * Sends made-up drag and drop events to the main window and checks which files it takes at which
 * control, and where they end up. The acceptance test stops after enter and move, so nothing is
 * imported there; the other tests go on to the drop and then let the event loop run the work it
 * started. Positions are the centres of real controls, which is why each test begins with a fresh
 * window, shown and laid out at a fixed size. Message boxes go to the scripted dialogs, where a
 * test can check that none appeared.
 */
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QtTest>

#include "ScriptedDialogs.h"
#include "TestMain.h"
#include "ui/Unit1.h"
#include "ui/crop/Cutting.h"
#include "ui/widgets/TListBox.h"
#include "ui/widgets/TPaintBox.h"

using namespace ui;

namespace {

const QString kPictures = QStringLiteral(VELTRANO_PICTURE_DATA "/");
const QString kLayout = QStringLiteral(VELTRANO_LAYOUT_FILE);

// The caller owns the result and must keep it until the events are done, since Qt's drag events
// only point to it.
std::unique_ptr<QMimeData> Files(const QStringList& paths) {
    auto data = std::make_unique<QMimeData>();
    QList<QUrl> urls;
    for (const QString& path : paths) {
        urls << QUrl::fromLocalFile(path);
    }
    data->setUrls(urls);
    return data;
}

}  // namespace

class FileDropsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void acceptsOnlyWhatItCanTake_data();
    void acceptsOnlyWhatItCanTake();
    void pictureLandsOnTheBoardItIsDroppedOn_data();
    void pictureLandsOnTheBoardItIsDroppedOn();
    void layoutOpensWhereverDropped();

private:
    // The centre of a control, in the window's coordinates.
    QPoint Over(QWidget* widget) const {
        return widget->mapTo(form_.get(), widget->rect().center());
    }
    // Drags data in and over pos; whether a drop there would be taken.
    bool DragOver(const QMimeData& data, const QPoint& pos);
    // Drags data to pos and drops it there; lets the queued import or opening run, accepting the
    // crop dialog.
    bool DropAt(const QMimeData& data, const QPoint& pos);

    // Declared before the form that is built on it, so that it is destroyed after the form.
    ScriptedDialogs dialogs_;
    std::unique_ptr<TForm1> form_;
};

void FileDropsTest::init() {
    dialogs_ = ScriptedDialogs();
    form_ = std::make_unique<TForm1>(dialogs_);
    form_->resize(800, 700);
    form_->show();
    // Controls are hit by position, so the window has to be on screen with its layout done before
    // a test asks where they are.
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
}

void FileDropsTest::cleanup() {
    form_.reset();
}

bool FileDropsTest::DragOver(const QMimeData& data, const QPoint& pos) {
    QDragEnterEvent enter(pos, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form_.get(), &enter);
    // A refusal on entering ends the drag here: no move follows, and the position counts as
    // refused.
    if (!enter.isAccepted()) {
        return false;
    }
    QDragMoveEvent move(pos, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form_.get(), &move);
    return move.isAccepted();
}

bool FileDropsTest::DropAt(const QMimeData& data, const QPoint& pos) {
    // As a real drag does: in, over, then down.
    if (!DragOver(data, pos)) {
        return false;
    }
    QDropEvent drop(pos, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(form_.get(), &drop);
    // Runs once events are processed below, after the drop has been sent. If a crop dialog is up
    // by then, its button is clicked so that its modal loop can end; otherwise the cast gives null
    // and nothing happens.
    QTimer::singleShot(0, [] {
        if (auto* crop = qobject_cast<TForm3*>(QApplication::activeModalWidget())) {
            crop->Button1->click();
        }
    });
    QCoreApplication::processEvents();
    // A second pass picks up events that the first one queued.
    QCoreApplication::processEvents();
    return drop.isAccepted();
}

void FileDropsTest::acceptsOnlyWhatItCanTake_data() {
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("where");
    QTest::addColumn<bool>("accepted");
    const QString png = kPictures + "rgb600.png";
    QTest::newRow("picture on view 1") << QStringList{png} << "ImgO" << true;
    QTest::newRow("picture on list 2") << QStringList{png} << "ListU" << true;
    QTest::newRow("picture on the title") << QStringList{png} << "Title" << false;
    QTest::newRow("picture on a button") << QStringList{png} << "AddO" << false;
    // The title refuses pictures but takes a layout, since a layout belongs to the whole window
    // and not to one board.
    QTest::newRow("layout on the title") << QStringList{kLayout} << "Title" << true;
    QTest::newRow("layout on view 2") << QStringList{kLayout} << "ImgU" << true;
    // Each of the two would be taken alone; together they are refused.
    QTest::newRow("two pictures") << QStringList{png, png} << "ImgO" << false;
    QTest::newRow("text file") << QStringList{kPictures + "make_fixtures.sh"} << "ImgO" << false;
    // Endings count in any case, as file managers on shared disks keep them.
    QTest::newRow("picture ending in capitals")
        << QStringList{"/media/scan/BOARD.PNG"} << "ImgO" << true;
    // The test creates no files under /media/scan, so these rows are accepted without there being
    // any content to read.
    QTest::newRow("layout ending in capitals")
        << QStringList{"/media/scan/BOARD.PLA"} << "Title" << true;
    QTest::newRow("packed SVG") << QStringList{"/media/scan/Board.SvgZ"} << "ListO" << true;
    // A board's fabrication file is known by its content, whatever it is called.
    QTest::newRow("gerber file") << QStringList{kPictures + "pad-F_Cu.art"} << "ImgU" << true;
}

void FileDropsTest::acceptsOnlyWhatItCanTake() {
    QFETCH(QStringList, files);
    QFETCH(QString, where);
    QFETCH(bool, accepted);
    auto* target = form_->findChild<QWidget*>(where);
    QVERIFY(target);
    const auto data = Files(files);
    QCOMPARE(DragOver(*data, Over(target)), accepted);
    // Hovering must stay silent, for refused files too.
    QVERIFY(dialogs_.boxes.empty());
}

void FileDropsTest::pictureLandsOnTheBoardItIsDroppedOn_data() {
    QTest::addColumn<QString>("where");
    QTest::addColumn<int>("board");
    QTest::newRow("view 1") << "ImgO" << 1;
    QTest::newRow("list 1") << "ListO" << 1;
    QTest::newRow("view 2") << "ImgU" << 2;
    QTest::newRow("list 2") << "ListU" << 2;
}

void FileDropsTest::pictureLandsOnTheBoardItIsDroppedOn() {
    QFETCH(QString, where);
    QFETCH(int, board);
    const auto data = Files({kPictures + "g4-1200.tif"});
    QVERIFY(DropAt(*data, Over(form_->findChild<QWidget*>(where))));
    // Both boards are checked, so a piece that lands on the wrong one, or on both, fails.
    QCOMPARE(int(form_->PlatineO.size()), board == 1 ? 1 : 0);
    QCOMPARE(int(form_->PlatineU.size()), board == 2 ? 1 : 0);
    const model::TPlatine& platine = board == 1 ? form_->PlatineO : form_->PlatineU;
    // 1200 dots per inch, as in the file's name, divided by 0.0254 is 47244.09 per metre, kept as
    // a whole number.
    QCOMPARE(platine[0].ResolutionX, 47244u);
    // The list beside the board has to gain its entry along with the piece.
    QCOMPARE((board == 1 ? form_->ListO : form_->ListU)->count(), 1);
}

void FileDropsTest::layoutOpensWhereverDropped() {
    const auto data = Files({kLayout});
    QVERIFY(DropAt(*data, Over(form_->Title)));
    // Either board may hold the pieces; two empty boards would mean that nothing was opened.
    QVERIFY(!form_->PlatineO.empty() || !form_->PlatineU.empty());
    // The dropped path must also become the open dialog's file name.
    QCOMPARE(form_->OpenDialog1.FileName, kLayout);
    QVERIFY(dialogs_.boxes.empty());
}

VELTRANO_TEST_MAIN(FileDropsTest)
#include "FileDropsTest.moc"
