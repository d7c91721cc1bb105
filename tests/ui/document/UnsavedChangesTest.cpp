/*
 * Checks that a changed layout is not given up without asking. The tests change the layout through
 * the document, script the answers to the save question and file dialogs, then take one way out
 * and look at the boxes shown, the file on disk and the form's state. The window caption is
 * followed through a chain of edits, saves and undos. For the end of a session, a scripted session
 * object records whether it was released or cancelled. Answers must be set before the way out is
 * taken, since each dialog is answered from them.
 */
#include <QAction>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>

#include "ScriptedDialogs.h"
#include "TestMain.h"
#include "support/Pieces.h"
#include "ui/Unit1.h"
#include "ui/document/LayoutDocument.h"
#include "ui/document/SessionEnd.h"
#include "ui/document/UnsavedChanges.h"

using namespace model;
using namespace ui;

namespace {

using Choice = DialogService::SaveChoice;

// The ways a changed layout can be left.
enum class Way { New, Open, Quit, CloseBox, OtherOpening };

// What the save dialog does after "Speichern": names a file, is cancelled, or names one that
// cannot be written.
enum class SaveDialog { None, Writes, Cancelled, Fails };

const QString kQuestion = QStringLiteral("Das Layout wurde geändert. Änderungen speichern?");

// A session end that records what the program did with it.
class ScriptedSession final : public SessionEnd {
public:
    explicit ScriptedSession(bool interaction) : interaction_(interaction) {}
    bool AllowsInteraction() override { return interaction_; }
    // The flags are only ever set, so each test row needs a session object of its own.
    void Release() override { released = true; }
    void Cancel() override { cancelled = true; }
    bool released = false;
    bool cancelled = false;

private:
    bool interaction_;
};

}  // namespace

Q_DECLARE_METATYPE(Way)
Q_DECLARE_METATYPE(Choice)
Q_DECLARE_METATYPE(SaveDialog)

class UnsavedChangesTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void captionFollowsFileAndChanges();
    void everyWayOutAsks_data();
    void everyWayOutAsks();
    void unchangedLayoutLeavesWithoutAsking();
    void sessionEndAsksOnce_data();
    void sessionEndAsksOnce();

private:
    // Runs the way out; true when it went on (the layout was let go).
    bool Leave(Way way);

    ScriptedDialogs dialogs_;
    std::unique_ptr<TForm1> form_;
    std::unique_ptr<QTemporaryDir> dir_;
};

void UnsavedChangesTest::init() {
    dialogs_ = ScriptedDialogs();
    qobject_cast<Application*>(QCoreApplication::instance())->SetDialogs(&dialogs_);
    // Set explicitly because the expected window captions and the caption of the save question
    // contain this name.
    QCoreApplication::setApplicationName(QStringLiteral("Veltrano"));
    form_ = std::make_unique<TForm1>(dialogs_);
    dir_ = std::make_unique<QTemporaryDir>();
    // Piece and list line go in directly and not through the document, so the layout still counts
    // as unchanged when a test begins.
    form_->PlatineO.push_back(testsupport::Piece(testsupport::SolidArt(4, 4, raster::kBlack)));
    form_->ListO->addItem(QStringLiteral("piece.bmp"));
    form_->show();
    // The window must really be on screen, because Leave() reads from isVisible() whether closing
    // went on.
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
}

void UnsavedChangesTest::cleanup() {
    form_.reset();
    qobject_cast<Application*>(QCoreApplication::instance())->SetDialogs(nullptr);
}

void UnsavedChangesTest::captionFollowsFileAndChanges() {
    LayoutDocument& document = form_->Document();
    const QString path = dir_->filePath(QStringLiteral("platine.pla"));
    // The entries run in order on one form, each starting where the last ended. Saving happens
    // after the move, so the first undo, of the black mode, returns to the saved state and the
    // star goes. The second undo takes back the move itself; the layout then differs from the file
    // and the star returns.
    const std::pair<std::function<void()>, QString> steps[] = {
        {[] {}, QStringLiteral("Veltrano")},
        {[&] { document.MovePiece(0, 0, 2.0f, 1.0f); }, QStringLiteral("*Unbenannt – Veltrano")},
        {[&] {
             dialogs_.fileAnswers = {path};
             form_->Speichern1->trigger();
         },
         QStringLiteral("platine.pla – Veltrano")},
        {[&] { document.SetBlack(1, true); }, QStringLiteral("*platine.pla – Veltrano")},
        // Undoing back to the save counts as unchanged.
        {[&] { form_->Rckgngig1->trigger(); }, QStringLiteral("platine.pla – Veltrano")},
        {[&] { form_->Rckgngig1->trigger(); }, QStringLiteral("*platine.pla – Veltrano")},
        {[&] {
             // The second undo left the layout changed, so New asks and needs an answer. The
             // opening after it follows an unchanged, empty layout and needs only a file name.
             dialogs_.saveAnswers = {Choice::Discard};
             form_->Neu1->trigger();
         },
         QStringLiteral("Veltrano")},
        {[&] {
             dialogs_.fileAnswers = {path};
             form_->ffnen1->trigger();
         },
         QStringLiteral("platine.pla – Veltrano")},
    };
    for (const auto& [step, caption] : steps) {
        step();
        QCOMPARE(form_->windowTitle(), caption);
    }
}

// Each way out shows in a different place whether it went on, so each case has its own test for
// it.
bool UnsavedChangesTest::Leave(Way way) {
    switch (way) {
        case Way::New:
            form_->Neu1->trigger();
            return form_->PlatineO.empty();
        case Way::Open: {
            // The open dialog gets cancelled here, so the layout stays and cannot tell the
            // outcome. What counts is whether an open dialog appeared. Only requests after this
            // point are searched, and their kind separates them from a save dialog that came
            // first.
            const auto asked = dialogs_.fileAsks.size();
            form_->ffnen1->trigger();
            return std::any_of(dialogs_.fileAsks.begin() + static_cast<std::ptrdiff_t>(asked),
                               dialogs_.fileAsks.end(),
                               [](const auto& ask) { return ask.kind == QStringLiteral("open"); });
        }
        case Way::Quit:
            form_->Beenden1->trigger();
            return !form_->isVisible();
        case Way::CloseBox:
            form_->close();
            return !form_->isVisible();
        case Way::OtherOpening:
            // Asks the form directly; its return value says whether the caller may replace the
            // layout.
            return form_->ConfirmUnsavedChanges();
    }
    return false;
}

void UnsavedChangesTest::everyWayOutAsks_data() {
    QTest::addColumn<Way>("way");
    QTest::addColumn<Choice>("answer");
    QTest::addColumn<SaveDialog>("saveDialog");
    QTest::addColumn<bool>("goesOn");
    const std::pair<const char*, Way> ways[] = {{"Neu", Way::New},
                                                {"Öffnen", Way::Open},
                                                {"Beenden", Way::Quit},
                                                {"close box", Way::CloseBox},
                                                {"other opening", Way::OtherOpening}};
    // Five ways times five answers give 25 rows. Only a save that writes its file, or discarding,
    // lets the way out go on; a cancelled or failed save holds it back just as "Abbrechen" does.
    for (const auto& [name, way] : ways) {
        // Returns a pointer because a lambda's deduced return type would drop the reference that
        // newRow() gives, and the row must be filled in place.
        const auto row = [&](const char* answer) {
            return &QTest::newRow(qPrintable(
                QStringLiteral("%1, %2").arg(QString::fromUtf8(name), QString::fromUtf8(answer))));
        };
        *row("Speichern") << way << Choice::Save << SaveDialog::Writes << true;
        *row("Speichern, save dialog cancelled")
            << way << Choice::Save << SaveDialog::Cancelled << false;
        *row("Speichern, save fails") << way << Choice::Save << SaveDialog::Fails << false;
        *row("Verwerfen") << way << Choice::Discard << SaveDialog::None << true;
        *row("Abbrechen") << way << Choice::Cancel << SaveDialog::None << false;
    }
}

void UnsavedChangesTest::everyWayOutAsks() {
    QFETCH(Way, way);
    QFETCH(Choice, answer);
    QFETCH(SaveDialog, saveDialog);
    QFETCH(bool, goesOn);
    form_->Document().MovePiece(0, 0, 2.5f, 1.0f);
    // The folder "fehlt" is never created inside the temporary directory, so saving there has to
    // fail.
    const QString path = dir_->filePath(
        saveDialog == SaveDialog::Fails ? QStringLiteral("fehlt/a.pla") : QStringLiteral("a.pla"));
    // The file answers are lined up in the order the dialogs appear: first the save dialog's, if
    // there is one, then the open dialog's. For "Öffnen" with a save that writes, that is the path
    // followed by a cancel.
    dialogs_.saveAnswers = {answer};
    if (saveDialog == SaveDialog::Writes || saveDialog == SaveDialog::Fails) {
        dialogs_.fileAnswers.push_back(path);
    } else if (saveDialog == SaveDialog::Cancelled) {
        dialogs_.fileAnswers.push_back(std::nullopt);
    }
    dialogs_.fileAnswers.push_back(std::nullopt);  // the open dialog, where it comes

    QCOMPARE(Leave(way), goesOn);

    // Checked first because the next lines read boxes[0].
    QVERIFY(!dialogs_.boxes.empty());
    QCOMPARE(dialogs_.boxes[0].kind, QStringLiteral("save"));
    QCOMPARE(dialogs_.boxes[0].text, kQuestion);
    QCOMPARE(dialogs_.boxes[0].caption, QStringLiteral("Veltrano"));
    // Covers the other answers too: after discarding or cancelling, no file may have been written.
    QCOMPARE(QFile::exists(path), saveDialog == SaveDialog::Writes);
    // A failed save adds an error box naming the path. A cancelled save dialog adds none, so there
    // the question remains the only box.
    if (saveDialog == SaveDialog::Fails) {
        QCOMPARE(dialogs_.boxes.size(), size_t{2});
        QCOMPARE(dialogs_.boxes[1].text,
                 QStringLiteral("Cannot create file %1: der Ordner existiert nicht.").arg(path));
    } else {
        QCOMPARE(dialogs_.boxes.size(), size_t{1});
    }
    if (!goesOn) {
        // Nothing is lost: the piece where it was moved to, and the layout still changed.
        QCOMPARE(form_->PlatineO.size(), size_t{1});
        QCOMPARE(form_->PlatineO[0].PosX, 2.5f);
        QVERIFY(form_->Document().IsModified());
        QVERIFY(form_->isVisible());
    }
}

void UnsavedChangesTest::unchangedLayoutLeavesWithoutAsking() {
    // Quit comes last because it hides the window. New comes just before it and empties the board,
    // which must not count as a change, or Quit would ask.
    for (Way way : {Way::OtherOpening, Way::Open, Way::New, Way::Quit}) {
        dialogs_.fileAnswers = {std::nullopt};
        QVERIFY(Leave(way));
    }
    QVERIFY(dialogs_.boxes.empty());
}

void UnsavedChangesTest::sessionEndAsksOnce_data() {
    QTest::addColumn<bool>("changed");
    QTest::addColumn<bool>("interaction");
    QTest::addColumn<Choice>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("cancelled");
    QTest::addColumn<bool>("closeAsks");  // whether closing the window afterwards asks
    // The two rows in which no question is due still hold Cancel as the answer. If the question
    // came up all the same, the session would be cancelled and the row would fail.
    QTest::newRow("unchanged") << false << true << Choice::Cancel << false << false << false;
    // The change stays unsaved and the end is not held back, so closing the window afterwards
    // still has to ask.
    QTest::newRow("no asking allowed") << true << false << Choice::Cancel << false << false << true;
    QTest::newRow("Verwerfen") << true << true << Choice::Discard << true << false << false;
    QTest::newRow("Abbrechen") << true << true << Choice::Cancel << true << true << true;
    QTest::newRow("Speichern") << true << true << Choice::Save << true << false << false;
}

// The session's end asks the question where the session lets the program ask; a cancel holds
// the end back, and after a yes the window closes without asking a second time.
void UnsavedChangesTest::sessionEndAsksOnce() {
    QFETCH(bool, changed);
    QFETCH(bool, interaction);
    QFETCH(Choice, answer);
    QFETCH(bool, asked);
    QFETCH(bool, cancelled);
    QFETCH(bool, closeAsks);
    if (changed) {
        form_->Document().MovePiece(0, 0, 2.0f, 1.0f);
    }
    const QString path = dir_->filePath(QStringLiteral("sitzung.pla"));
    dialogs_.saveAnswers = {answer};
    dialogs_.fileAnswers = {path};
    ScriptedSession session(interaction);
    form_->Unsaved().CommitData(session);
    // The literals are unsigned because an int chosen at run time would be a narrowing conversion
    // inside the braces.
    QCOMPARE(dialogs_.boxes.size(), size_t{asked ? 1u : 0u});
    if (asked) {
        QCOMPARE(dialogs_.boxes[0].text, kQuestion);
    }
    QCOMPARE(session.cancelled, cancelled);
    // The session is released exactly when the question was asked, even if the answer was to
    // cancel. Without a question there was no interaction to give back.
    QCOMPARE(session.released, asked);
    QCOMPARE(QFile::exists(path), answer == Choice::Save && asked);

    // Cleared so that the count below covers only the closing. Discard is set for the rows that
    // ask again, which lets the window close in every row.
    dialogs_.boxes.clear();
    dialogs_.saveAnswers = {Choice::Discard};
    form_->close();
    QCOMPARE(dialogs_.boxes.size(), size_t{closeAsks ? 1u : 0u});
    QVERIFY(!form_->isVisible());
}

VELTRANO_TEST_MAIN(UnsavedChangesTest)
#include "UnsavedChangesTest.moc"
