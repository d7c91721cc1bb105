/*
 * Checks how a board's process and side act on its pieces, the print sheet, the preview and the
 * state kept for a saved layout. Before each test, init clears the settings and builds a form with
 * two pieces on the first board. The tests then pick from the drop-downs as a user would and read
 * the form back, or pass a layout through its file and QSettings to a second form. The forms share
 * one scripted dialogs object, so a file answer has to be in place before the action that asks for
 * it.
 */
#include <utime.h>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QUndoStack>

#include "ScriptedDialogs.h"
#include "TestMain.h"
#include "raster/Bmp.h"
#include "support/Pieces.h"
#include "ui/Unit1.h"
#include "ui/crop/Cutting.h"
#include "ui/document/LayoutDocument.h"
#include "ui/print/Preview.h"
#include "ui/sheet/SheetChoices.h"
#include "ui/widgets/TPaintBox.h"

using namespace model;
using namespace ui;

namespace {

// 2.54 cm x 0.4 cm pieces at 254 dpi, at 1 cm and at 10 cm from the left edge.
TPart MakePiece(const std::string& name, float posX) {
    // Only the 20 leftmost of the 254 columns meet the condition, so the art is not symmetric and
    // its mirror image differs from it.
    return testsupport::Piece(testsupport::MonoArt(254, 40, [](int x, int) { return x < 20; }),
                              posX, 2.0f, name);
}

// The name has to match the box's object name exactly, since findChild gives null when nothing
// matches.
QComboBox* Box(TForm1& form, const char* name) {
    return form.findChild<QComboBox*>(QString::fromLatin1(name));
}

// The user picks an item of a drop-down.
void Choose(QComboBox* box, int data) {
    // findData looks the item up by its stored number, so the test depends on neither the order
    // nor the wording of the items.
    box->setCurrentIndex(box->findData(data));
    // Qt emits activated only when the user picks an item, not when code sets the index. Without
    // this line a handler on that signal would not run.
    emit box->activated(box->currentIndex());
}

// The side goes first, while a board still on "Frei" leaves its pieces alone, and the process then
// acts on them with the side already known. This order also puts the process on top of the undo
// history, where presetsSetEveryPieceInOneStep expects it.
void ChooseUse(TForm1& form, int board, Process process, Side side) {
    const char* names[2][2] = {{"VerfahrenO", "SeiteO"}, {"VerfahrenU", "SeiteU"}};
    Choose(Box(form, names[board][1]), static_cast<int>(side));
    Choose(Box(form, names[board][0]), static_cast<int>(process));
}

// A copy of what the form shows at one moment, so that values from before and after a step can be
// compared once the form has moved on.
struct Shown {
    bool mirror[2];
    bool invert[2];
    float posX[2];
    bool black;
    int tag;
    QString process;
    QString side;
};

// Reads pieces 0 and 1 of the first board, so that board must hold at least two, as it does after
// init.
Shown ShownOn(TForm1& form) {
    Shown s{};
    for (int i = 0; i < 2; ++i) {
        s.mirror[i] = form.PlatineO[static_cast<std::size_t>(i)].MirrorH;
        s.invert[i] = form.PlatineO[static_cast<std::size_t>(i)].Invert;
        s.posX[i] = form.PlatineO[static_cast<std::size_t>(i)].PosX;
    }
    s.black = form.SchwarzO->isChecked();
    s.tag = form.ImgO->Tag;
    s.process = Box(form, "VerfahrenO")->currentText();
    s.side = Box(form, "SeiteO")->currentText();
    return s;
}

}  // namespace

class SheetProcessTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once, before the first init, so that every form is made under the German locale
    // whatever the machine is set to.
    void initTestCase();
    void init();
    void cleanup();
    void presetsSetEveryPieceInOneStep_data();
    void presetsSetEveryPieceInOneStep();
    void piecesAddedLaterGetTheFlags();
    void sheetCarriesProcessesAndMarks();
    void previewShowsTheProofMarks();
    void stateComesBackBesideTheFile();
    void changedOrDamagedStateIsForgotten();

private:
    void Import(int board);
    QString SaveLayout(const QString& name);
    std::unique_ptr<TForm1> Reopen(const QString& path);

    // Declared before form_ and so destroyed after it, because the form is built on these dialogs.
    ScriptedDialogs dialogs_;
    std::unique_ptr<TForm1> form_;
    std::unique_ptr<QTemporaryDir> dir_;
};

void SheetProcessTest::initTestCase() {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

void SheetProcessTest::init() {
    // Has to come before the form is made: a new window takes up the choices remembered in the
    // settings, and those of the previous test would leak in.
    QSettings().clear();
    dialogs_ = ScriptedDialogs();
    qobject_cast<Application*>(QCoreApplication::instance())->SetDialogs(&dialogs_);
    form_ = std::make_unique<TForm1>(dialogs_);
    dir_ = std::make_unique<QTemporaryDir>();
    // The pieces and the list's entries are put in directly, in the same order, without going
    // through an import.
    form_->PlatineO = {MakePiece("a.bmp", 1.0f), MakePiece("b.bmp", 10.0f)};
    form_->ListO->addItems({QStringLiteral("a.bmp"), QStringLiteral("b.bmp")});
    form_->Document().Restart(QString());
}

void SheetProcessTest::cleanup() {
    // The form goes first, while the dialogs it was built on are still installed in the
    // application.
    form_.reset();
    qobject_cast<Application*>(QCoreApplication::instance())->SetDialogs(nullptr);
}

void SheetProcessTest::presetsSetEveryPieceInOneStep_data() {
    QTest::addColumn<int>("process");
    QTest::addColumn<int>("side");
    QTest::addColumn<bool>("mirror");
    QTest::addColumn<bool>("invert");
    QTest::addColumn<bool>("black");
    // In these rows the side alone decides the mirroring (top yes, bottom no), and the process
    // alone decides inversion and "Schwarz" (only the negative film sets them). Toner and
    // photoresist therefore expect the same results.
    const struct {
        const char* name;
        Process process;
        Side side;
        bool mirror, invert, black;
    } rows[] = {
        {"toner top", Process::TonerTransfer, Side::Oben, true, false, false},
        {"toner bottom", Process::TonerTransfer, Side::Unten, false, false, false},
        {"photoresist top", Process::PositivFotolack, Side::Oben, true, false, false},
        {"photoresist bottom", Process::PositivFotolack, Side::Unten, false, false, false},
        {"negative top", Process::NegativFilm, Side::Oben, true, true, true},
        {"negative bottom", Process::NegativFilm, Side::Unten, false, true, true},
    };
    for (const auto& r : rows) {
        QTest::newRow(r.name) << static_cast<int>(r.process) << static_cast<int>(r.side) << r.mirror
                              << r.invert << r.black;
    }
}

// Each piece gets the flags; a mirrored layout is the mirror image of the whole (16 - 1 - 2.54
// and 16 - 10 - 2.54); the board's "Schwarz" follows; one undo gives everything back.
void SheetProcessTest::presetsSetEveryPieceInOneStep() {
    QFETCH(int, process);
    QFETCH(int, side);
    QFETCH(bool, mirror);
    QFETCH(bool, invert);
    QFETCH(bool, black);
    const Shown before = ShownOn(*form_);
    ChooseUse(*form_, 0, static_cast<Process>(process), static_cast<Side>(side));
    const Shown after = ShownOn(*form_);
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(after.mirror[i], mirror);
        QCOMPARE(after.invert[i], invert);
    }
    // The pieces change places but keep their distance. Before, the first ends at 3.54 and the
    // second starts at 10, a gap of 6.46; mirrored, the second ends at 3.46 + 2.54 = 6.00 and the
    // first starts at 12.46, again 6.46 apart.
    QCOMPARE(after.posX[0], mirror ? 12.46f : 1.0f);
    QCOMPARE(after.posX[1], mirror ? 3.46f : 10.0f);
    QCOMPARE(after.black, black);
    QCOMPARE(after.tag, black ? 1 : 0);
    QCOMPARE(form_->Sheet().Process1, static_cast<Process>(process));
    QCOMPARE(form_->Sheet().Side1, static_cast<Side>(side));

    // The side chosen first is a step of its own ("Frei" leaves the pieces); the process one.
    QUndoStack& history = form_->Document().History();
    // The text names the step that the next undo takes back, so this makes sure that it is the
    // process and not the side.
    QCOMPARE(history.undoText(), QStringLiteral("Verfahren ändern"));
    history.undo();
    const Shown undone = ShownOn(*form_);
    QCOMPARE(undone.posX[0], before.posX[0]);
    QCOMPARE(undone.posX[1], before.posX[1]);
    QCOMPARE(undone.mirror[0], false);
    QCOMPARE(undone.invert[1], false);
    QCOMPARE(undone.black, false);
    QCOMPARE(undone.tag, 0);
    // Only the process is back at its start value. The side belongs to the earlier step, which
    // this single undo does not reach.
    QCOMPARE(undone.process, QStringLiteral("Frei"));
    history.redo();
    QCOMPARE(ShownOn(*form_).posX[0], after.posX[0]);
    QCOMPARE(ShownOn(*form_).black, black);
}

// Adds a small black picture to the given board through the real button and the crop dialog. The
// new piece is in place when this returns.
void SheetProcessTest::Import(int board) {
    raster::Bitmap picture(12, 6, raster::PixelFormat::Mono1);
    picture.Fill(raster::kBlack);
    const QString path = dir_->filePath(QStringLiteral("neu.bmp"));
    raster::WriteMonoBmpFile(picture, QFile::encodeName(path).toStdString());
    dialogs_.fileAnswers = {path};
    // Has to be set up before the click, which does not return until the crop dialog is closed.
    // The timer fires inside that dialog's event loop and presses its button; with no crop dialog
    // active it does nothing.
    QTimer::singleShot(0, form_.get(), [] {
        if (auto* crop = qobject_cast<TForm3*>(QApplication::activeModalWidget())) {
            crop->Button1->click();
        }
    });
    (board == 0 ? form_->AddO : form_->AddU)->click();
}

void SheetProcessTest::piecesAddedLaterGetTheFlags() {
    ChooseUse(*form_, 1, Process::NegativFilm, Side::Unten);
    Import(1);
    // init fills only the first board, so the imported piece is the only one here.
    QCOMPARE(form_->PlatineU.size(), std::size_t{1});
    QVERIFY(form_->PlatineU[0].Invert);
    QVERIFY(!form_->PlatineU[0].MirrorH);
    QCOMPARE(form_->PlatineU[0].PosX, 0.0f);
    // Undo takes the new piece away whole, the board's process stays.
    form_->Document().History().undo();
    QVERIFY(form_->PlatineU.empty());
    QCOMPARE(form_->Document().Use(1).Process, Process::NegativFilm);
    // "Frei" gives a new piece nothing.
    ChooseUse(*form_, 0, Process::Frei, Side::Oben);
    Import(0);
    // back() is the imported piece, behind the two from init.
    QVERIFY(!form_->PlatineO.back().MirrorH);
    QVERIFY(!form_->PlatineO.back().Invert);
}

void SheetProcessTest::sheetCarriesProcessesAndMarks() {
    QAction* marks = form_->findChild<QAction*>(QStringLiteral("ProofMarks"));
    QAction* registration = form_->findChild<QAction*>(QStringLiteral("Registration"));
    QVERIFY(marks != nullptr && registration != nullptr);
    QVERIFY(marks->isCheckable() && !marks->isChecked());
    QVERIFY(registration->isChecked());
    QVERIFY(!form_->Sheet().ProofMarks);
    // Each trigger flips a mark away from its default: proof marks from off to on, registration
    // from on to off. The next window can then show these values only if they were stored.
    marks->trigger();
    registration->trigger();
    const render::PrintSheet sheet = form_->Sheet();
    QVERIFY(sheet.ProofMarks);
    QVERIFY(!sheet.Registration);
    QCOMPARE(sheet.Side2, Side::Unten);
    // The choices are remembered for the next window.
    const TForm1 next(dialogs_);
    QVERIFY(next.Choices->Marks().ProofMarks());
    QVERIFY(!next.Choices->Marks().Registration());
    // A damaged value counts as none: the default.
    QSettings().setValue(QStringLiteral("Sheet/ProofMarks"), QStringLiteral("vielleicht"));
    // QVariant would turn this word into true, as it does with any text other than an empty one,
    // "0" or "false". Getting false shows that the stored text is checked before it is used.
    const TForm1 damaged(dialogs_);
    QVERIFY(!damaged.Choices->Marks().ProofMarks());
}

// At 300 dpi board 1's bar across starts with its long zero tick at page pixel (413, 1517).
void SheetProcessTest::previewShowsTheProofMarks() {
    TForm4 preview;
    form_->UsePreviewWindow(preview);
    QTimer closer;
    // The preview holds up the call that opens it, so a timer has to close it from within. It
    // repeats because the loop below opens the preview twice, and the visibility check lets the
    // ticks in between pass.
    connect(&closer, &QTimer::timeout, &preview, [&preview] {
        if (preview.isVisible()) {
            preview.accept();
        }
    });
    closer.start(10);
    bool black[2] = {};
    for (const bool marks : {false, true}) {
        form_->Choices->Marks().SetProofMarks(marks);
        form_->Seitenansicht1Click();
        QVERIFY(preview.PageBitmap() != nullptr);
        // Row 1525 lies 8 pixels below the tick's start, inside the stroke and not on its edge.
        // The round without marks shows that the pixel is otherwise blank, so the black comes from
        // the marks and not from the layout.
        black[marks ? 1 : 0] = preview.PageBitmap()->Pixel(413, 1525) == raster::kBlack;
    }
    QVERIFY(!black[0]);
    QVERIFY(black[1]);
}

QString SheetProcessTest::SaveLayout(const QString& name) {
    const QString path = dir_->filePath(name);
    dialogs_.fileAnswers = {path};
    form_->Speichernunter1Click();
    return path;
}

// The new form shares no memory with the one that saved, so what it shows comes from the file or
// the settings.
std::unique_ptr<TForm1> SheetProcessTest::Reopen(const QString& path) {
    auto form = std::make_unique<TForm1>(dialogs_);
    form->OpenLayoutFile(path);
    return form;
}

// Saved with "Schwarz" and a preset on board 1 and proof marks on: a second window that opens
// the file shows all three again; the file's bytes are those of a layout without them.
void SheetProcessTest::stateComesBackBesideTheFile() {
    ChooseUse(*form_, 0, Process::TonerTransfer, Side::Oben);
    // The toner preset leaves "Schwarz" off, so this click departs from it. Opening the file must
    // bring back the check itself and cannot derive it from the process.
    form_->SchwarzO->click();
    form_->Choices->Marks().SetProofMarks(true);
    const QString path = SaveLayout(QStringLiteral("zwei.pla"));
    // Turns the remembered choice off again after saving. The second window can then have the
    // marks on only through the state kept for this layout.
    form_->Choices->Marks().SetProofMarks(false);
    QSettings().sync();

    const std::unique_ptr<TForm1> second = Reopen(path);
    QVERIFY(second->SchwarzO->isChecked());
    QCOMPARE(second->ImgO->Tag, 1);
    QVERIFY(!second->SchwarzU->isChecked());
    QCOMPARE(Box(*second, "VerfahrenO")->currentText(), QStringLiteral("Toner-Transfer"));
    QCOMPARE(Box(*second, "SeiteO")->currentText(), QStringLiteral("Oben"));
    QCOMPARE(second->Document().Use(0).Process, Process::TonerTransfer);
    QVERIFY(second->Choices->Marks().ProofMarks());
    // Applying the kept state must not count as an edit, or a layout just opened would already
    // seem changed.
    QVERIFY(!second->Document().IsModified());
    // Opening the same file again through "Neu" and back: still there.
    second->Neu1Click();
    QCOMPARE(second->Document().Use(0).Process, Process::Frei);
    second->OpenLayoutFile(path);
    QCOMPARE(second->Document().Use(0).Process, Process::TonerTransfer);
}

void SheetProcessTest::changedOrDamagedStateIsForgotten() {
    ChooseUse(*form_, 0, Process::NegativFilm, Side::Oben);
    const QString path = SaveLayout(QStringLiteral("drei.pla"));
    // Shows first that the untouched state does come back; otherwise the checks below would pass
    // even if nothing had ever been stored.
    QVERIFY(Reopen(path)->SchwarzO->isChecked());

    // Damaged: a process number no program writes. Nothing of the entry is applied.
    QSettings settings;
    QString stateKey;
    // The part of the key between prefix and suffix is not known here, so the key is searched for.
    // One save after cleared settings leaves one layout's entry to find.
    for (const QString& key : settings.allKeys()) {
        if (key.startsWith(QStringLiteral("LayoutState/")) &&
            key.endsWith(QStringLiteral("/State"))) {
            stateKey = key;
        }
    }
    QVERIFY(!stateKey.isEmpty());
    const QString good = settings.value(stateKey).toString();
    QStringList fields = good.split(QLatin1Char(';'));
    fields[4] = QStringLiteral("9");
    settings.setValue(stateKey, fields.join(QLatin1Char(';')));
    {
        const std::unique_ptr<TForm1> damaged = Reopen(path);
        // Only one field was changed, yet "Schwarz" stays off too: an entry is taken whole or not
        // at all.
        QVERIFY(!damaged->SchwarzO->isChecked());
        QCOMPARE(damaged->Document().Use(0).Process, Process::Frei);
    }
    // QSettings objects on the same store within a process see each other's changes at once, so
    // the next form reads the restored text without a sync. That it works again shows that the
    // changed field alone caused the refusal.
    settings.setValue(stateKey, good);
    QVERIFY(Reopen(path)->SchwarzO->isChecked());

    // Touched from outside: another time of change. The state is forgotten for good.
    const QByteArray name = QFile::encodeName(path);
    // Sets the access and modification times and leaves the content alone, so the time is the only
    // sign of a change.
    const utimbuf times{1000000000, 1000000000};
    QCOMPARE(utime(name.constData(), &times), 0);
    const std::unique_ptr<TForm1> touched = Reopen(path);
    QVERIFY(!touched->SchwarzO->isChecked());
    QCOMPARE(touched->Document().Use(0).Process, Process::Frei);
    // The entry is removed as well as ignored, so setting the file's old time again would not
    // bring the state back.
    QVERIFY(!QSettings().contains(stateKey));
}

VELTRANO_TEST_MAIN(SheetProcessTest)
#include "SheetProcessTest.moc"
