/*
 * Builds one layout twice, by driving the main window and by running the command line tool, and
 * requires the two files to be identical. The window's piece tables and the description text state
 * the same choices in the same order, so a change to one has to be made in the other. Each piece
 * is imported by queuing answers in the scripted dialogs, clicking a plus button and filling in
 * the crop dialog from a timer. The window's layout is saved first, then the description is
 * written and handed to the tool.
 */
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>

#include "ScriptedDialogs.h"
#include "TestMain.h"
#include "picture/RenderTarget.h"
#include "ui/Unit1.h"
#include "ui/crop/Cutting.h"

using namespace ui;

namespace {

// One piece as the window is asked for it: the picture, the document's page and resolution
// when it is one, and what is set in the crop dialog before "Fertig".
struct WindowPiece {
    const char* file;
    std::optional<picture::RenderChoice> rendering;
    int left, top, right, bottom;  // -1: the dialog's own start value
    int threshold;                 // -1: the dialog's own, that of the picture's kind
};

// The same choices in a description, which compose turns into the layout file.
const char* const kDescription = R"(title = "Blinker"
foot1 = "Oberseite, gespiegelt"
[[board1.piece]]
file = "rgb600.png"
crop = { left = 40, top = 30, right = 139, bottom = 89 }
[[board1.piece]]
file = "two.pdf"
page = 2
dpi = 300
crop = { left = 100, top = 50 }
[[board2.piece]]
file = "rgb600.png"
crop = { left = 200, top = 120, right = 259, bottom = 169 }
threshold = 60
[[board2.piece]]
file = "square-mm.svg"
dpi = 600
)";

const WindowPiece kUpper[] = {
    {"rgb600.png", std::nullopt, 40, 30, 139, 89, -1},
    {"two.pdf", picture::RenderChoice{2, 300}, 100, 50, -1, -1, -1},
};
// The description names no page for the SVG; the window's answer has to spell it out as page 1.
const WindowPiece kLower[] = {
    {"rgb600.png", std::nullopt, 200, 120, 259, 169, 60},
    {"square-mm.svg", picture::RenderChoice{1, 600}, -1, -1, -1, -1, -1},
};

// A negative value leaves the field as the dialog set it: for two.pdf, left and top become 100 and
// 50 while right, bottom and threshold stay untouched.
void SetIfGiven(QSpinBox& field, int value) {
    if (value >= 0) {
        field.setValue(value);
    }
}

}  // namespace

// A layout made in the window by importing and cropping is the one compose makes of a
// description of the same choices, byte for byte.
class ComposeWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void composeMakesTheWindowsLayout();

private:
    void Import(const WindowPiece& piece, QPushButton& plus);

    QTemporaryDir dir_;
    ScriptedDialogs dialogs_;
    std::unique_ptr<TForm1> form_;
};

void ComposeWindowTest::init() {
    dialogs_ = ScriptedDialogs();
    qobject_cast<Application*>(QCoreApplication::instance())->SetDialogs(&dialogs_);
    form_ = std::make_unique<TForm1>(dialogs_);
    for (const char* file : {"rgb600.png", "two.pdf", "square-mm.svg"}) {
        QFile::copy(QStringLiteral(VELTRANO_PICTURE_DATA "/") + file, dir_.filePath(file));
    }
}

void ComposeWindowTest::cleanup() {
    // The form goes before its dialogs are withdrawn from the application, the reverse of the
    // order in init.
    form_.reset();
    qobject_cast<Application*>(QCoreApplication::instance())->SetDialogs(nullptr);
}

void ComposeWindowTest::Import(const WindowPiece& piece, QPushButton& plus) {
    dialogs_.fileAnswers.push_back(dir_.filePath(piece.file));
    if (piece.rendering) {
        dialogs_.renderAnswers.push_back(piece.rendering);
    }
    bool cropped = false;
    // Set before the click, because the click comes back only after the modal crop dialog has
    // closed; the timer fires inside that dialog's own event loop.
    QTimer::singleShot(0, form_.get(), [this, piece, &cropped] {
        auto* crop = qobject_cast<TForm3*>(QApplication::activeModalWidget());
        QVERIFY(crop != nullptr);
        SetIfGiven(*crop->CropL, piece.left);
        SetIfGiven(*crop->CropT, piece.top);
        SetIfGiven(*crop->CropR, piece.right);
        SetIfGiven(*crop->CropB, piece.bottom);
        SetIfGiven(*crop->Threshold, piece.threshold);
        crop->Button1->click();
        cropped = true;
    });
    plus.click();
    // A failed check inside the timer's function leaves only that function, so this is where an
    // import without a completed crop dialog shows.
    QVERIFY(cropped);
}

void ComposeWindowTest::composeMakesTheWindowsLayout() {
    for (const WindowPiece& piece : kUpper) {
        Import(piece, *form_->AddO);
    }
    for (const WindowPiece& piece : kLower) {
        Import(piece, *form_->AddU);
    }
    // One ask each for the PDF and the SVG; the two PNG pieces must cause none.
    QCOMPARE(dialogs_.renderAsks.size(), std::size_t{2});
    form_->Title->setText(QStringLiteral("Blinker"));
    form_->Foot1->setText(QStringLiteral("Oberseite, gespiegelt"));
    const QString windows = dir_.filePath(QStringLiteral("window.pla"));
    dialogs_.fileAnswers.push_back(windows);
    form_->Speichernunter1Click();

    const QString description = dir_.filePath(QStringLiteral("board.toml"));
    QFile text(description);
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write(kDescription);
    // Closed before the tool starts, so that the other process finds the whole text on disk.
    text.close();
    const QString composed = dir_.filePath(QStringLiteral("composed.pla"));
    QProcess cli;
    cli.start(QStringLiteral(VELTRANO_CLI), {QStringLiteral("compose"), description, composed});
    QVERIFY(cli.waitForFinished(60000));
    QCOMPARE(cli.exitCode(), 0);

    QFile a(windows);
    QFile b(composed);
    QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    const QByteArray fromWindow = a.readAll();
    // Keeps two empty or stunted files from passing as equal.
    QVERIFY(fromWindow.size() > 1000);
    QVERIFY(fromWindow == b.readAll());
}

VELTRANO_TEST_MAIN(ComposeWindowTest)
#include "ComposeWindowTest.moc"
