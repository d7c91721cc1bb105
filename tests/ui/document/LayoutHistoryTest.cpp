/*
 * Runs edits on the main form and checks that undo and redo bring back each layout. Data functions
 * describe edits as callables; the test takes a snapshot around each one, then walks the history
 * down and up again and compares. Each test row gets its own form, scripted dialogs and temporary
 * folder, filled with the same start layout whose history is then restarted, so step counts begin
 * at zero. Dialog answers must be set before the action that asks for them. Further tests cover
 * menu texts and keys, merged typing, edits without effect, and what saving, opening and New do to
 * the history.
 */
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QUndoStack>
#include <cstring>

#include "ScriptedDialogs.h"
#include "TestMain.h"
#include "controls/cmpPropertyListBox.h"
#include "raster/Bmp.h"
#include "support/Pieces.h"
#include "ui/Unit1.h"
#include "ui/board/PropertyRows.h"
#include "ui/crop/Cutting.h"
#include "ui/document/LayoutDocument.h"
#include "ui/widgets/TPaintBox.h"

using namespace model;
using namespace controls;
using namespace ui;

namespace {

// Everything an undo step must give back, the artwork by identity: a step shares a piece's
// bitmap and never copies it.
struct Recorded {
    // art is only compared as an address and never dereferenced, so a snapshot neither owns the
    // bitmap nor keeps it alive.
    struct Piece {
        PartHead head;
        std::string name;
        const raster::Bitmap* art;
    };
    // Index 0 stands for PlatineO with ListO and index 1 for PlatineU with ListU, the same numbers
    // that a step's board uses.
    std::vector<Piece> boards[2];
    QStringList lists[2];
    int selected[2];
    QString texts[3];
    bool black[2];
    int tags[2];

    // Reads the pieces from the boards but names, selection, texts and check marks from the
    // widgets. A step that restores the data and forgets the list box therefore shows up as a
    // difference.
    static Recorded Of(const TForm1& form) {
        Recorded r;
        const TPlatine* boards[] = {&form.PlatineO, &form.PlatineU};
        const QListWidget* lists[] = {form.ListO, form.ListU};
        for (int b = 0; b < 2; ++b) {
            for (const TPart& part : *boards[b]) {
                r.boards[b].push_back({part.Head(), part.Name, part.Bitmap.get()});
            }
            for (int i = 0; i < lists[b]->count(); ++i) {
                r.lists[b] << lists[b]->item(i)->text();
            }
            // An item can stay current after its selection is cleared, so being current is not
            // enough. Both no current item and an unselected one are recorded as -1.
            const QListWidgetItem* current = lists[b]->currentItem();
            r.selected[b] =
                current != nullptr && current->isSelected() ? lists[b]->row(current) : -1;
        }
        r.texts[0] = form.Title->text();
        r.texts[1] = form.Foot1->text();
        r.texts[2] = form.Foot2->text();
        r.black[0] = form.SchwarzO->isChecked();
        r.black[1] = form.SchwarzU->isChecked();
        r.tags[0] = form.ImgO->Tag;
        r.tags[1] = form.ImgU->Tag;
        return r;
    }

    // Empty when equal, else what differs. A step gives back the selection of the board it
    // changes; the user's selections elsewhere are no step, so board tells whose selection
    // counts (-1: both).
    QString Difference(const Recorded& o, int board) const {
        for (int b = 0; b < 2; ++b) {
            // The sizes are compared first because the loop below indexes both vectors with the
            // same i.
            if (boards[b].size() != o.boards[b].size()) {
                return QStringLiteral("board %1 holds %2 pieces, want %3")
                    .arg(b)
                    .arg(boards[b].size())
                    .arg(o.boards[b].size());
            }
            for (std::size_t i = 0; i < boards[b].size(); ++i) {
                const Piece& p = boards[b][i];
                const Piece& q = o.boards[b][i];
                // The head is compared byte for byte, so a value that comes back only
                // approximately equal already counts as a difference.
                if (std::memcmp(&p.head, &q.head, sizeof(PartHead)) != 0 || p.name != q.name ||
                    p.art != q.art) {
                    return QStringLiteral("board %1 piece %2 (%3) differs")
                        .arg(b)
                        .arg(i)
                        .arg(QString::fromStdString(p.name));
                }
            }
            // With board -1 the selections of both lists count, with 0 or 1 only that list's. A
            // value that matches no board, such as the 2 passed by
            // changesThatChangeNothingAreNoStep, leaves both selections out while everything else
            // is still compared.
            const bool selection = board < 0 || board == b;
            if (lists[b] != o.lists[b] || (selection && selected[b] != o.selected[b])) {
                return QStringLiteral("list %1: %2 / %3, want %4 / %5")
                    .arg(b)
                    .arg(lists[b].join(QLatin1Char(',')))
                    .arg(selected[b])
                    .arg(o.lists[b].join(QLatin1Char(',')))
                    .arg(o.selected[b]);
            }
            if (black[b] != o.black[b] || tags[b] != o.tags[b]) {
                return QStringLiteral("black mode of board %1").arg(b);
            }
        }
        for (int t = 0; t < 3; ++t) {
            if (texts[t] != o.texts[t]) {
                // Both texts go into one arg() call, which replaces their markers in a single
                // pass. With chained calls a percent marker inside the first text would be
                // replaced by the second.
                return QStringLiteral("text %1: '%2', want '%3'").arg(t).arg(texts[t], o.texts[t]);
            }
        }
        return {};
    }
};

// The 1.0f is the y position each start piece gets; the row that moves a piece to where it already
// is relies on it.
TPart MakePiece(const std::string& name, int width, float posX) {
    return testsupport::Piece(testsupport::MonoArt(width, 4, [](int x, int) { return x % 2; }),
                              posX, 1.0f, name);
}

}  // namespace

class LayoutHistoryTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void everyPointOfAHistoryComesBack_data();
    void everyPointOfAHistoryComesBack();
    void menuNamesTheStepAndFollowsTheHistory();
    void typingMergesPerVisitToAField();
    void changesThatChangeNothingAreNoStep_data();
    void changesThatChangeNothingAreNoStep();
    void openingAndNewStartANewHistory();

public:
    using Edit = std::function<void(LayoutHistoryTest&)>;
    // An aggregate, so table rows can write it as a plain brace list and leave out select. An
    // omitted select is an empty function, which the test checks for before calling.
    struct Step {
        int board;             // the board the step changes; -1 for texts and black modes
        const char* undoText;  // what "Rückgängig" names after the step
        Edit edit;
        Edit select = {};  // the user's selection before the step, which is no step itself
    };

    TForm1& Form() { return *form_; }
    ScriptedDialogs& Dialogs() { return dialogs_; }
    void Import(int board, const QString& name);
    void SetRow(int board, int row, const PropertyValue& value);

private:
    void FillStart();

    // Declared before form_ and therefore destroyed after it, because the form is built on these
    // dialogs and asks them while it works.
    ScriptedDialogs dialogs_;
    std::unique_ptr<TForm1> form_;
    std::unique_ptr<QTemporaryDir> dir_;
};

// QTest keeps column values as QVariant, so the types of the "steps" and "edit" columns must be
// known to the meta-type system.
Q_DECLARE_METATYPE(std::vector<LayoutHistoryTest::Step>)
Q_DECLARE_METATYPE(LayoutHistoryTest::Edit)

void LayoutHistoryTest::initTestCase() {
    // The grid rows are given numbers with a decimal comma, such as "2,5" and "0,5". Without a
    // German default locale their meaning would depend on the machine that runs the test.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

// QTest calls this before every data row. The dialogs are reset before the form is built on them,
// and the window has to be active because setFocus() gives a field the keyboard focus only in an
// active window. FillStart comes last, so the history starts from the filled layout.
void LayoutHistoryTest::init() {
    dialogs_ = ScriptedDialogs();
    qobject_cast<Application*>(QCoreApplication::instance())->SetDialogs(&dialogs_);
    form_ = std::make_unique<TForm1>(dialogs_);
    dir_ = std::make_unique<QTemporaryDir>();
    form_->show();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    FillStart();
}

void LayoutHistoryTest::cleanup() {
    // The form goes first, while the dialogs it was built with are still set in the application.
    form_.reset();
    qobject_cast<Application*>(QCoreApplication::instance())->SetDialogs(nullptr);
}

// Three pieces on board 1, one on board 2, as if just opened.
void LayoutHistoryTest::FillStart() {
    // Pieces and list lines are added in pairs because line i of a list stands for piece i of its
    // board. They go in directly and not through the document.
    for (const auto& [name, x] :
         {std::pair{"erst.bmp", 1.0f}, {"zweit.bmp", 5.0f}, {"dritt.bmp", 9.0f}}) {
        form_->PlatineO.push_back(MakePiece(name, 8, x));
        form_->ListO->addItem(QString::fromLatin1(name));
    }
    form_->PlatineU.push_back(MakePiece("unten.bmp", 16, 2.0f));
    form_->ListU->addItem(QStringLiteral("unten.bmp"));
    form_->Title->setText(QStringLiteral("Netzteil"));
    // Runs after everything is filled in, so this state is the unmodified bottom of the history
    // and undoing all steps leads back to it.
    form_->Document().Restart(QString());
}

// "+" with a picture chosen and the crop dialog accepted unchanged.
void LayoutHistoryTest::Import(int board, const QString& name) {
    raster::Bitmap picture(12, 6, raster::PixelFormat::Mono1);
    picture.Fill(raster::kBlack);
    const QString path = dir_->filePath(name);
    raster::WriteMonoBmpFile(picture, QFile::encodeName(path).toStdString());
    dialogs_.fileAnswers = {path};
    // The timer must be started before the click, because the click does not return until the
    // modal crop dialog is closed. The timer then fires inside that dialog's event loop and
    // accepts it. If a different window is the active modal one, the cast gives null and nothing
    // is pressed.
    QTimer::singleShot(0, form_.get(), [] {
        if (auto* crop = qobject_cast<TForm3*>(QApplication::activeModalWidget())) {
            crop->Button1->click();
        }
    });
    (board == 0 ? form_->AddO : form_->AddU)->click();
}

// A row of a board's grid changed as the user changes it.
void LayoutHistoryTest::SetRow(int board, int row, const PropertyValue& value) {
    TPropertyListBox& grid = board == 0 ? *form_->PropertiesO : *form_->PropertiesU;
    // The change handler takes no arguments, so the row index and the new value have to be in the
    // grid before it is called. Which piece is changed depends on the board's selection, so
    // callers select one first.
    grid.SetItemIndex(row);
    grid.Properties().Items(row).SetValue(value);
    board == 0 ? form_->PropertiesOPropertyChanged() : form_->PropertiesUPropertyChanged();
}

namespace {

using Step = LayoutHistoryTest::Step;

LayoutHistoryTest::Edit Select(int board, int line) {
    // Captures by value, because the callable is stored in a test table and runs long after this
    // function has returned. The same holds for the other helpers here.
    return [=](LayoutHistoryTest& t) {
        (board == 0 ? t.Form().ListO : t.Form().ListU)->setCurrentRow(line);
        // Setting the row from code is not a click, so the form's click handler is called
        // explicitly afterwards.
        board == 0 ? t.Form().ListOClick() : t.Form().ListUClick();
    };
}

LayoutHistoryTest::Edit Remove(int board) {
    return [=](LayoutHistoryTest& t) {
        // The removal asks for confirmation, so the yes has to be waiting before the button is
        // clicked.
        t.Dialogs().questionAnswers = {true};
        (board == 0 ? t.Form().DelO : t.Form().DelU)->click();
    };
}

LayoutHistoryTest::Edit Row(int board, int row, PropertyValue value) {
    return [=](LayoutHistoryTest& t) { t.SetRow(board, row, value); };
}

// Takes a pointer to member instead of a widget because QTest runs the _data function before
// init(), when the row's form does not exist yet. The field is looked up when the edit runs.
LayoutHistoryTest::Edit Type(QLineEdit* TForm1::*field, const QString& text) {
    return [=](LayoutHistoryTest& t) {
        QLineEdit* edit = t.Form().*field;
        edit->setFocus();
        QTest::keyClicks(edit, text);
        t.Form().ListO->setFocus();  // leaving the field ends its edit
    };
}

LayoutHistoryTest::Edit Click(QCheckBox* TForm1::*box) {
    return [=](LayoutHistoryTest& t) {
        // Clicks near the left edge, where the check box reacts. The default position is the
        // widget's centre, which can lie beyond the label when the box is wider than its text.
        QTest::mouseClick(t.Form().*box, Qt::LeftButton, {}, QPoint(5, 8));
    };
}

// Calls that share a run number merge into one step. Nudges(0, 2, 0.01f, 0.0f, 5, 1) makes five
// calls but is expected to raise the history index by one; another run number begins a new step.
LayoutHistoryTest::Edit Nudges(int board, int line, float dx, float dy, int count, int run) {
    return [=](LayoutHistoryTest& t) {
        for (int i = 0; i < count; ++i) {
            t.Form().Document().NudgePiece(board, line, dx, dy, run);
        }
    };
}

}  // namespace

void LayoutHistoryTest::everyPointOfAHistoryComesBack_data() {
    QTest::addColumn<std::vector<Step>>("steps");
    QTest::newRow("remove the first of three, then the last") << std::vector<Step>{
        {0, "Platinenstück entfernen", Remove(0), Select(0, 0)},
        {0, "Platinenstück entfernen", Remove(0), Select(0, 1)},
        {1, "Platinenstück entfernen", Remove(1), Select(1, 0)},
    };
    // Redoing an import must bring back the very same bitmap object, since snapshots compare
    // addresses. Reading the picture file a second time would not pass.
    QTest::newRow("import on both boards, then remove one") << std::vector<Step>{
        {0, "Platinenstück hinzufügen", [](auto& t) { t.Import(0, "neu.bmp"); }},
        {1, "Platinenstück hinzufügen", [](auto& t) { t.Import(1, "zwei.bmp"); }},
        {0, "Platinenstück entfernen", Remove(0), Select(0, 1)},
    };
    // Only the first step on each board selects a piece. The six steps after the first one work on
    // piece 1 of board 0 because its selection stays in place between edits.
    QTest::newRow("every kind of grid row") << std::vector<Step>{
        {0, "PositionX ändern", Row(0, rowPosX, "2,5"), Select(0, 1)},
        {0, "PositionY ändern", Row(0, rowPosY, "-3")},
        {0, "SkalierungX ändern", Row(0, rowScaleX, "2")},
        {0, "SkalierungY ändern", Row(0, rowScaleY, "0,5")},
        {0, "Hor spiegeln ändern", Row(0, rowMirrorH, true)},
        {0, "Vert spiegeln ändern", Row(0, rowMirrorV, true)},
        {0, "90° Drehen ändern", Row(0, rowRotate90, true)},
        {1, "Invertieren ändern", Row(1, rowInvert, true), Select(1, 0)},
    };
    // SchwarzU is clicked twice, so it goes on in the second step and off again in the last. Undo
    // and redo have to pass through both states with text steps in between.
    QTest::newRow("texts and black modes") << std::vector<Step>{
        {-1, "Titel ändern", Type(&TForm1::Title, QStringLiteral(" klein"))},
        {-1, "Schwarz ändern", Click(&TForm1::SchwarzU)},
        {-1, "Fußnote groß ändern", Type(&TForm1::Foot1, QStringLiteral("groß"))},
        {-1, "Schwarz ändern", Click(&TForm1::SchwarzO)},
        {-1, "Fußnote klein ändern", Type(&TForm1::Foot2, QStringLiteral("klein"))},
        {-1, "Schwarz ändern", Click(&TForm1::SchwarzU)},
    };
    QTest::newRow("moves and key runs, among other edits") << std::vector<Step>{
        {0, "Position ändern", [](auto& t) { t.Form().Document().MovePiece(0, 2, 4.25f, 6.5f); }},
        {0, "Position ändern", Nudges(0, 2, 0.01f, 0.0f, 5, 1)},
        {0, "Position ändern", Nudges(0, 0, 0.0f, -0.1f, 3, 2)},
        {0, "Platinenstück entfernen", Remove(0), Select(0, 0)},
        {0, "Position ändern", Nudges(0, 0, 0.1f, 0.1f, 2, 3)},
    };
}

// Records the layout before and after every step, then undoes to the start and redoes to the
// end, comparing every point on the way with what was recorded there.
void LayoutHistoryTest::everyPointOfAHistoryComesBack() {
    QFETCH(std::vector<Step>, steps);
    QUndoStack& history = form_->Document().History();
    std::vector<Recorded> before;
    std::vector<Recorded> after;
    for (const Step& step : steps) {
        if (step.select) {
            step.select(*this);
        }
        // Taken after the selection and before the edit, because undo has to give back the
        // selection the user had at that moment. So before[i] can differ from after[i - 1], and
        // both vectors are needed.
        before.push_back(Recorded::Of(*form_));
        step.edit(*this);
        after.push_back(Recorded::Of(*form_));
        // Each edit must add exactly one step: after three edits the index is 3. An edit that
        // split into several steps, or merged with the one before, would fail here and not later
        // in the undo loop.
        QCOMPARE(history.index(), static_cast<int>(after.size()));
        QCOMPARE(form_->Rckgngig1->text(),
                 QStringLiteral("&Rückgängig: ") + QString::fromUtf8(step.undoText));
    }
    // Confirmation questions from removals are expected. An error or a save question would mean
    // that an edit did not run as planned.
    for (const ScriptedDialogs::Box& box : dialogs_.boxes) {
        QVERIFY2(box.kind != QStringLiteral("error") && box.kind != QStringLiteral("save"),
                 qPrintable(box.text));
    }
    // Counts down with a signed int, since an unsigned index would never drop below zero. With
    // three steps the layouts are compared with before[2], before[1] and before[0].
    for (int i = static_cast<int>(steps.size()) - 1; i >= 0; --i) {
        form_->Rckgngig1->trigger();
        const auto at = static_cast<std::size_t>(i);
        const QString difference = Recorded::Of(*form_).Difference(before[at], steps[at].board);
        QVERIFY2(difference.isEmpty(),
                 qPrintable(QStringLiteral("undo of step %1: ").arg(i) + difference));
    }
    // Back at the start the layout counts as unmodified again, although all steps can still be
    // redone.
    QVERIFY(!form_->Document().IsModified());
    // Redoing step i has to end in after[i], so this loop runs upwards.
    for (std::size_t i = 0; i < steps.size(); ++i) {
        form_->Wiederholen1->trigger();
        const QString difference = Recorded::Of(*form_).Difference(after[i], steps[i].board);
        QVERIFY2(difference.isEmpty(),
                 qPrintable(QStringLiteral("redo of step %1: ").arg(i) + difference));
    }
}

void LayoutHistoryTest::menuNamesTheStepAndFollowsTheHistory() {
    QMenuBar* bar = form_->menuBar();
    QStringList menus;
    for (QAction* menu : bar->actions()) {
        menus << menu->text();
    }
    QCOMPARE(menus, (QStringList{"&Datei", "&Bearbeiten", "&Ansicht", "&Hilfe"}));
    QCOMPARE(form_->Rckgngig1->text(), QStringLiteral("&Rückgängig"));
    QVERIFY(!form_->Rckgngig1->isEnabled());
    QVERIFY(!form_->Wiederholen1->isEnabled());
    QCOMPARE(form_->Rckgngig1->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
    // The order matters as well: Qt treats the first key in the list as the primary shortcut.
    QCOMPARE(form_->Wiederholen1->shortcuts(),
             (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Y")),
                                  QKeySequence(QStringLiteral("Ctrl+Shift+Z"))}));

    // Moves the piece from (1, 1) to (3, 3) as the only step, so one undo must empty the undo side
    // and bring back the bare menu text.
    form_->Document().MovePiece(0, 0, 3.0f, 3.0f);
    // The keys reach the history also from inside a text field, which has a history of its own.
    form_->Title->setFocus();
    QTest::keyClick(form_->Title, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(form_->PlatineO[0].PosX, 1.0f);
    QCOMPARE(form_->Wiederholen1->text(), QStringLiteral("&Wiederholen: Position ändern"));
    QCOMPARE(form_->Rckgngig1->text(), QStringLiteral("&Rückgängig"));
    QTest::keyClick(form_->Title, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(form_->PlatineO[0].PosX, 3.0f);
    QTest::keyClick(form_->Title, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(form_->Title, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(form_->PlatineO[0].PosX, 3.0f);
    // The keys went to the field five times over without touching its text, so they reached the
    // layout's history instead of the field's own.
    QCOMPARE(form_->Title->text(), QStringLiteral("Netzteil"));
}

// Typing in one visit to a field is one step, whatever else the keys do; the next visit is
// another. Typing back to where the visit began is no step at all.
void LayoutHistoryTest::typingMergesPerVisitToAField() {
    QUndoStack& history = form_->Document().History();
    form_->Foot1->setFocus();
    // Three letters and a backspace leave "ab" as one step. Then "x" in the other field and "d"
    // back here make three, and "e" after leaving once more makes four. The undos below walk back
    // through "abd", "ab", an empty Foot2 and an empty Foot1.
    QTest::keyClicks(form_->Foot1, QStringLiteral("abc"));
    QTest::keyClick(form_->Foot1, Qt::Key_Backspace);
    QCOMPARE(history.count(), 1);
    form_->Foot2->setFocus();
    QTest::keyClicks(form_->Foot2, QStringLiteral("x"));
    form_->Foot1->setFocus();
    QTest::keyClicks(form_->Foot1, QStringLiteral("d"));
    QCOMPARE(history.count(), 3);
    // Away and back: the next typing is a new step, though no other step came between.
    form_->ListO->setFocus();
    form_->Foot1->setFocus();
    QTest::keyClicks(form_->Foot1, QStringLiteral("e"));
    QCOMPARE(history.count(), 4);
    form_->Rckgngig1->trigger();
    QCOMPARE(form_->Foot1->text(), QStringLiteral("abd"));
    form_->Rckgngig1->trigger();
    QCOMPARE(form_->Foot1->text(), QStringLiteral("ab"));
    form_->Rckgngig1->trigger();
    QCOMPARE(form_->Foot2->text(), QString());
    form_->Rckgngig1->trigger();
    QCOMPARE(form_->Foot1->text(), QString());

    form_->Title->setFocus();
    // All four earlier steps are undone at this point. The first new key discards them, as a push
    // on QUndoStack does, and the two backspaces make the visit's own step vanish, hence a count
    // of 0.
    QTest::keyClicks(form_->Title, QStringLiteral("xy"));
    QTest::keyClick(form_->Title, Qt::Key_Backspace);
    QTest::keyClick(form_->Title, Qt::Key_Backspace);
    QCOMPARE(form_->Title->text(), QStringLiteral("Netzteil"));
    QCOMPARE(history.count(), 0);
}

void LayoutHistoryTest::changesThatChangeNothingAreNoStep_data() {
    QTest::addColumn<Edit>("edit");
    // Wrapped in Edit explicitly because the streamed value must have exactly the type the column
    // was declared with.
    QTest::newRow("a grid row set to its value") << Edit([](LayoutHistoryTest& t) {
        // The first piece sits at x 1, so "1" is its present value. "1,0000" spells the present
        // scale differently, which shows that values count and not their text.
        Select(0, 0)(t);
        t.SetRow(0, rowPosX, "1");
        t.SetRow(0, rowScaleY, "1,0000");
        t.SetRow(0, rowMirrorH, false);
    });
    QTest::newRow("a move to where the piece is")
        << Edit([](LayoutHistoryTest& t) { t.Form().Document().MovePiece(0, 1, 5.0f, 1.0f); });
    // Keys move by a step that floats cannot hold exactly; back where it began is no change.
    for (const float step : {0.1f, 0.01f}) {
        QTest::addRow("a run of nudges by %g and back", double(step))
            << Edit([step](LayoutHistoryTest& t) {
                   // All four calls use run 1 and so form one step: 7 along x, 3 against y, then
                   // the same distances back. The merged step has to recognise that it ends where
                   // it began and disappear, despite the rounding of each addition.
                   Nudges(0, 2, step, 0.0f, 7, 1)(t);
                   Nudges(0, 2, 0.0f, -step, 3, 1)(t);
                   Nudges(0, 2, -step, 0.0f, 7, 1)(t);
                   Nudges(0, 2, 0.0f, step, 3, 1)(t);
               });
    }
    QTest::newRow("a key pressed on a view without a selection") << Edit([](LayoutHistoryTest& t) {
        // With no piece selected the arrow key has nothing to move, so it must not leave an empty
        // step behind.
        t.Form().ListO->clearSelection();
        t.Form().ImgO->setFocus();
        QTest::keyClick(t.Form().ImgO, Qt::Key_Right);
    });
}

// A change that changes nothing adds no step to the history and leaves the layout unchanged:
// no changed mark in the caption, nothing to undo, nothing to ask on closing.
void LayoutHistoryTest::changesThatChangeNothingAreNoStep() {
    QFETCH(Edit, edit);
    const Recorded start = Recorded::Of(*form_);
    edit(*this);
    // Selections are no part of the layout: the edits may select what they work on.
    QCOMPARE(Recorded::Of(*form_).Difference(start, 2), QString());
    // Looks at count() and not index(), because a step that was added and then undone would still
    // be in the count.
    QCOMPARE(form_->Document().History().count(), 0);
    QVERIFY(!form_->Document().IsModified());
    QVERIFY(!form_->isWindowModified());
    QVERIFY(!form_->Rckgngig1->isEnabled());
}

void LayoutHistoryTest::openingAndNewStartANewHistory() {
    const QString path = dir_->filePath(QStringLiteral("a.pla"));
    form_->Document().MovePiece(0, 0, 3.0f, 3.0f);
    dialogs_.fileAnswers = {path};
    form_->Speichernunter1->trigger();
    // Saving marks the present step as the unmodified one and does not drop it, so the layout is
    // unmodified while the count stays 1.
    QVERIFY(!form_->Document().IsModified());
    QCOMPARE(form_->Document().History().count(), 1);  // saving keeps the history

    // Adds an unsaved move from x 3 to x 4. Finding 3 after opening proves that the layout came
    // from the file.
    form_->Document().MovePiece(0, 0, 4.0f, 3.0f);
    dialogs_.saveAnswers = {DialogService::SaveChoice::Discard};
    dialogs_.fileAnswers = {path};
    form_->ffnen1->trigger();
    QCOMPARE(form_->Document().History().count(), 0);
    QCOMPARE(form_->PlatineO[0].PosX, 3.0f);
    QVERIFY(!form_->Rckgngig1->isEnabled());

    // Puts one step into the new history, so that the count of 0 after New is not just left over
    // from opening.
    form_->Document().MovePiece(0, 0, 5.0f, 3.0f);
    dialogs_.saveAnswers = {DialogService::SaveChoice::Discard};
    form_->Neu1->trigger();
    QCOMPARE(form_->Document().History().count(), 0);
    QVERIFY(form_->PlatineO.empty());
}

// The class with Q_OBJECT is defined in a .cpp file, so moc's output has to be included here.
// Without it the meta-object code is missing at link time.
VELTRANO_TEST_MAIN(LayoutHistoryTest)
#include "LayoutHistoryTest.moc"
