#include <QAction>
#include <QCloseEvent>
#include <QGroupBox>
#include <QProgressBar>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>
#include <stdexcept>

#include "ScriptedDialogs.h"
#include "TestMain.h"
#include "support/ImageDifference.h"
#include "ui/Unit1.h"
#include "ui/progress/Progress.h"
#include "ui/progress/ProgressSession.h"

using namespace ui;

namespace {

// The smallest rectangle holding every pixel in which the two pictures differ.
QRect Difference(const QImage& a, const QImage& b) {
    const raster::Rect box =
        testsupport::ComparePixels(
            {0, 0, a.width(), a.height()}, [&](int x, int y) { return a.pixel(x, y); },
            [&](int x, int y) { return b.pixel(x, y); })
            .box;
    return QRect(QPoint(box.left, box.top), QPoint(box.right - 1, box.bottom - 1));
}

// Counts the close requests a widget receives and the times it is hidden.
class CloseWatcher final : public QObject {
public:
    int closeRequests = 0;
    int hides = 0;

    bool eventFilter(QObject*, QEvent* event) override {
        closeRequests += event->type() == QEvent::Close;
        hides += event->type() == QEvent::Hide;
        return false;
    }
};

// The first row from the top whose pixel in the given column is not the background's.
int FirstMarkedRow(const QImage& image, int x) {
    const QRgb background = image.pixel(image.width() / 2, image.height() - 4);
    for (int y = 0; y < image.height(); ++y) {
        if (image.pixel(x, y) != background) {
            return y;
        }
    }
    return -1;
}

}  // namespace

class ProgressTest : public QObject {
    Q_OBJECT
private slots:
    void startsHiddenWithItsCaptions();
    void showsCentredAndRefusesToClose();
    void barStaysWithinItsRange_data();
    void barStaysWithinItsRange();
    void sessionGivesTheMainWindowBackOnEveryWayOut_data();
    void sessionGivesTheMainWindowBackOnEveryWayOut();
    void stepTextSitsInsideTheFrame();
    void mainWindowStaysWhileASessionRuns();
};

void ProgressTest::startsHiddenWithItsCaptions() {
    TForm2 form;
    QCOMPARE(form.windowTitle(), QStringLiteral("Bitte warten ..."));
    QCOMPARE(form.GroupBox1->title(), QStringLiteral("Status"));
    QCOMPARE(form.size(), QSize(241, 49));
    QCOMPARE(form.ProgressBar1->minimum(), 0);
    QCOMPARE(form.ProgressBar1->maximum(), 100);
    QVERIFY(!form.isVisible());

    form.SetStepText("Verarbeite Platine 1 ...");
    QCOMPARE(form.GroupBox1->title(), QStringLiteral("Verarbeite Platine 1 ..."));
}

void ProgressTest::showsCentredAndRefusesToClose() {
    TForm2 form;
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QPoint screenCentre = form.screen()->geometry().center();
    QVERIFY((form.frameGeometry().center() - screenCentre).manhattanLength() <= 1);

    QVERIFY(!form.close());
    QVERIFY(form.isVisible());

    form.Hide();
    QVERIFY(!form.isVisible());
}

void ProgressTest::barStaysWithinItsRange_data() {
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("position");
    QTest::newRow("three steps of three") << 3 << 3 << 3;
    QTest::newRow("past the maximum stays full") << 3 << 5 << 3;
    QTest::newRow("empty phase") << 0 << 1 << 0;
}

void ProgressTest::barStaysWithinItsRange() {
    QFETCH(int, max);
    QFETCH(int, steps);
    QFETCH(int, position);
    TForm2 form;
    form.SetMax(max);
    form.SetPosition(0);
    for (int i = 0; i < steps; ++i) {
        form.Step();
    }
    QCOMPARE(form.ProgressBar1->value(), position);
    QCOMPARE(form.ProgressBar1->maximum(), max);
}

void ProgressTest::sessionGivesTheMainWindowBackOnEveryWayOut_data() {
    QTest::addColumn<bool>("fails");
    QTest::newRow("finished") << false;
    QTest::newRow("failed") << true;
}

void ProgressTest::sessionGivesTheMainWindowBackOnEveryWayOut() {
    QFETCH(bool, fails);
    QWidget mainWindow;
    TForm2 form;
    bool thrown = false;
    try {
        ProgressSession session(form, mainWindow);
        QVERIFY(form.isVisible());
        QVERIFY(!mainWindow.isEnabled());
        if (fails) {
            throw std::runtime_error("Stream read error");
        }
    } catch (const std::runtime_error&) {
        thrown = true;
    }
    QCOMPARE(thrown, fails);
    QVERIFY(!form.isVisible());
    QVERIFY(mainWindow.isEnabled());
    QVERIFY(mainWindow.isVisible());
}

// The frame's top line runs through the middle of the step text, which keeps clear of the left
// border and of the bar.
void ProgressTest::stepTextSitsInsideTheFrame() {
    TForm2 form;
    form.SetStepText("");
    const QImage bare = form.GroupBox1->grab().toImage();
    form.SetStepText("Verarbeite Platine 1 ...");
    const QImage captioned = form.GroupBox1->grab().toImage();

    const int frameTop = FirstMarkedRow(bare, bare.width() / 2);
    QCOMPARE(FirstMarkedRow(bare, 0), frameTop);  // the left border starts at the top line
    const QRect text = Difference(bare, captioned);
    QVERIFY(!text.isEmpty());
    QVERIFY2(text.left() >= 5, qPrintable(QString::number(text.left())));
    QVERIFY2(text.top() < frameTop && frameTop < text.bottom(),
             qPrintable(QStringLiteral("text %1..%2, line %3")
                            .arg(text.top())
                            .arg(text.bottom())
                            .arg(frameTop)));
    QVERIFY(text.bottom() < form.ProgressBar1->y());
}

// A close request from the window system (the close box, Alt+F4) arrives while a layout is
// saved: the disabled main window stays, and closes as before once the save is done.
void ProgressTest::mainWindowStaysWhileASessionRuns() {
    ScriptedDialogs dialogs;
    qobject_cast<Application*>(QCoreApplication::instance())->SetDialogs(&dialogs);
    TForm1 form(dialogs);
    TForm2 progress;
    form.UseProgressWindow(progress);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTemporaryDir dir;
    dialogs.fileAnswers = {dir.filePath(QStringLiteral("layout.pla"))};

    // The request waits in the queue until the save lets pending messages run. The session
    // shows the window again at its end, so only watching it tells whether it went away.
    CloseWatcher watcher;
    form.installEventFilter(&watcher);
    QCoreApplication::postEvent(form.windowHandle(), new QCloseEvent);
    form.Speichernunter1->trigger();
    QVERIFY(dialogs.boxes.empty());
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("layout.pla"))));
    QCOMPARE(watcher.closeRequests, 1);
    QCOMPARE(watcher.hides, 0);
    QVERIFY(form.isEnabled());

    QVERIFY(form.close());
    qobject_cast<Application*>(QCoreApplication::instance())->SetDialogs(nullptr);
}

VELTRANO_TEST_MAIN(ProgressTest)
#include "ProgressTest.moc"
