/*
 * Tests the main window as a whole: its two boards with their lists, property grids and pictures,
 * and the commands that clear, open, save and import. Helpers put pieces straight into a board and
 * its list; the tests then trigger menu items or click widgets and read back the boards, the texts
 * and the pixels drawn. File names and answers come from a script that must be filled before the
 * command runs, and the boxes it records show which errors were reported. A new form, progress
 * window and folder are made for each test and data row.
 */
#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTimer>

#include "ScriptedDialogs.h"
#include "TestMain.h"
#include "controls/cmpPropertyListBox.h"
#include "raster/Bmp.h"
#include "support/GreyProbe.h"
#include "support/Pieces.h"
#include "ui/Unit1.h"
#include "ui/crop/Cutting.h"
#include "ui/progress/Progress.h"
#include "ui/widgets/TPaintBox.h"

using namespace model;
using namespace controls;
using namespace ui;

namespace {

// A piece whose artwork is a small checkerboard, so that pixels, size and head all matter.
TPart MakePiece(const std::string& name, int width, int height, float posX) {
    const auto art =
        testsupport::MonoArt(width, height, [](int x, int y) { return (x + y) % 2 == 0; });
    TPart part = testsupport::Piece(art, posX, -2.25f, name);
    // The two resolutions differ, as do the mirror flags and scales set here from those left
    // alone, so that a mixed-up field shows when the heads are compared.
    part.ResolutionX = 11811;
    part.ResolutionY = 5906;
    part.MirrorV = true;
    part.ScaleX = 1.5f;
    return part;
}

// A piece of solid black that covers the whole board.
TPart MakeBlackSheet() {
    TPart part = testsupport::Piece(testsupport::SolidArt(160, 100, raster::kBlack), 0.0f, 0.0f,
                                    "black.bmp");
    part.ResolutionX = 1000;  // 160 pixels at 10 pixels per cm: the whole 16 cm board
    part.ResolutionY = 1000;
    return part;
}

QStringList ListTexts(const QListWidget& list) {
    QStringList texts;
    for (int i = 0; i < list.count(); ++i) {
        texts << list.item(i)->text();
    }
    return texts;
}

// The mask removes the alpha byte, so white is 0xFFFFFF and black 0x000000 whatever the canvas
// format stores there.
QRgb CentrePixel(TPaintBox& box) {
    return box.Canvas().pixel(box.width() / 2, box.height() / 2) & 0xFFFFFF;
}

// A list line and its piece share the same index, so both are added together. The name is read
// before the piece is moved away. Nothing is drawn here; a test that looks at pixels must cause a
// redraw itself.
void AddToBoard(TPlatine& board, QListWidget& list, TPart part) {
    list.addItem(QString::fromLatin1(part.Name.c_str()));
    board.push_back(std::move(part));
}

// The line's rectangle is in viewport coordinates, which is why the click goes to the viewport and
// not to the list.
void ClickLine(QListWidget& list, int line) {
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                      list.visualItemRect(list.item(line)).center());
}

// Aims at the middle of the row, assuming the grid is not scrolled: row 2 at a height of 17 gives
// y = 2 * 17 + 8 = 42. Pending events are handled before returning, because callers go on to use
// the row's editor.
void ClickGridRow(TPropertyListBox& grid, int row) {
    const int height = grid.RowHeight();
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, QPoint(20, row * height + height / 2));
    QCoreApplication::processEvents();
}

QStringList GridTexts(const TPropertyListBox& grid) {
    QStringList texts;
    for (int i = 0; i < grid.Properties().Count(); ++i) {
        texts << grid.Properties().Items(i).DisplayText();
    }
    return texts;
}

using testsupport::DarkestIn;

// The sizes are compared first, which keeps the index valid for both boards. Heads are compared
// byte by byte, so every field counts, and bitmaps by content, since a loaded piece has a bitmap
// object of its own. A failed check leaves only this helper, not the calling test.
void ComparePieces(const TPlatine& actual, const TPlatine& expected) {
    QCOMPARE(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        QVERIFY(std::memcmp(&actual[i].Head(), &expected[i].Head(), sizeof(PartHead)) == 0);
        QCOMPARE(actual[i].Name, expected[i].Name);
        QVERIFY(actual[i].Bitmap != nullptr);
        QVERIFY(*actual[i].Bitmap == *expected[i].Bitmap);
    }
}

}  // namespace

class Unit1Test : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void propertyGridsHoldTheTwelveRows();
    void panelProportion_data();
    void panelProportion();
    void blackModeBelongsToItsBoard();
    void fastModeToggledTwiceRedrawsBothBoards();
    void newEmptiesBoardsAndKeepsTexts();
    void saveThenOpenGivesTheLayoutBack();
    void failedOpenKeepsEverything_data();
    void failedOpenKeepsEverything();
    void saveAsksForANameOnlyWhenNeeded();
    void cancelledDialogsChangeNothing();
    void failedSaveKeepsTheCurrentFile();
    void quitItemClosesTheWindow();
    void typingAtStartGoesToTheTitle();
    void emptyBoardsGridTakesNoTypingAndImportFillsIt();
    void clickOnTheSelectedLineShowsItsPiece();
    void twelveRowsShowAtTheDesignedSize();

private:
    void ShowWithClientHeight(int clientHeight);
    void ShowActive();
    void FillLayout();

    ScriptedDialogs dialogs_;
    std::unique_ptr<TForm1> form_;
    std::unique_ptr<TForm2> progress_;
    std::unique_ptr<QTemporaryDir> dir_;
};

void Unit1Test::init() {
    dialogs_ = ScriptedDialogs();
    qobject_cast<Application*>(QCoreApplication::instance())->SetDialogs(&dialogs_);
    QCoreApplication::setApplicationName(QStringLiteral("Veltrano"));
    form_ = std::make_unique<TForm1>(dialogs_);
    progress_ = std::make_unique<TForm2>();
    // The form is handed the progress window by reference, so the window has to outlive it;
    // cleanup destroys the form first for that reason.
    form_->UseProgressWindow(*progress_);
    dir_ = std::make_unique<QTemporaryDir>();
}

void Unit1Test::cleanup() {
    form_.reset();
    progress_.reset();
    qobject_cast<Application*>(QCoreApplication::instance())->SetDialogs(nullptr);
}

// Sizes the window by what lies below the menu bar, so that the expected panel heights do not
// depend on the height of the menu in the current style. The last check confirms that the central
// widget got exactly that height.
void Unit1Test::ShowWithClientHeight(int clientHeight) {
    form_->resize(751, clientHeight + form_->menuBar()->sizeHint().height());
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    QCOMPARE(form_->centralWidget()->height(), clientHeight);
}

void Unit1Test::propertyGridsHoldTheTwelveRows() {
    const QStringList upper = {"Originalbreite", "Originalhöhe", "Hor spiegeln", "Vert spiegeln",
                               "90° Drehen",     "Invertieren",  "SkalierungX",  "SkalierungY",
                               "Zielbeite",      "Zielhöhe",     "PositionX",    "PositionY"};
    QStringList lower = upper;
    // The fourth name is spelled differently in the lower grid, so the two lists cannot be one.
    // The names are compared letter by letter.
    lower[3] = QStringLiteral("Vert Speigeln");
    // Types and enabled flags are indexed by row like the names; inserting a row means changing
    // all three tables. The four disabled rows are the two original sizes and the two target
    // sizes.
    const TPropertyType types[] = {ptString, ptString, ptBoolean, ptBoolean, ptBoolean, ptBoolean,
                                   ptString, ptString, ptInteger, ptInteger, ptString,  ptString};
    const bool enabled[] = {false, false, true,  true,  true, true,
                            true,  true,  false, false, true, true};
    for (auto [grid, names] : {std::pair{form_->PropertiesO, upper}, {form_->PropertiesU, lower}}) {
        const TPropertyListProperties& rows = grid->Properties();
        QCOMPARE(rows.Count(), 12);
        for (int i = 0; i < rows.Count(); ++i) {
            QCOMPARE(rows.Items(i).PropertyName(), names[i]);
            QCOMPARE(rows.Items(i).PropertyType(), types[i]);
            QCOMPARE(rows.Items(i).Enabled(), enabled[i]);
        }
    }
}

void Unit1Test::panelProportion_data() {
    QTest::addColumn<int>("dragBy");       // splitter drag in pixels after the first show
    QTest::addColumn<QSize>("resizedTo");  // client size afterwards
    QTest::addColumn<int>("obenHeight");
    // The expected heights fit 30 client pixels that belong to neither panel: 530 leaves 500, of
    // which half is 250. A drag by 50 makes the share 300 / 500 = 0.6, so a client height of 780
    // gives 750 * 0.6 = 450.
    QTest::newRow("first show halves") << 0 << QSize(751, 530) << 250;
    QTest::newRow("dragged, then only wider") << 50 << QSize(900, 530) << 300;
    QTest::newRow("dragged, then taller") << 50 << QSize(751, 780) << 450;
    QTest::newRow("taller keeps a half") << 0 << QSize(751, 630) << 300;
    // The drag leaves 250 - 6 = 244. The window refuses to become as low as 400, and the upper
    // panel must keep its 244 pixels.
    QTest::newRow("dragged up, then lower than allowed") << -6 << QSize(751, 400) << 244;
}

void Unit1Test::panelProportion() {
    QFETCH(int, dragBy);
    QFETCH(QSize, resizedTo);
    QFETCH(int, obenHeight);
    ShowWithClientHeight(530);
    QCOMPARE(form_->SplitRatio, 0.5f);
    if (dragBy != 0) {
        // The user drags the splitter handle and releases it.
        QWidget* handle = form_->Splitter1->handle(1);
        const QPoint start = handle->rect().center();
        QTest::mousePress(handle, Qt::LeftButton, {}, start);
        QTest::mouseMove(handle, start + QPoint(0, dragBy));
        QTest::mouseRelease(handle, Qt::LeftButton, {}, start + QPoint(0, dragBy));
        QCOMPARE(form_->Oben->height(), 250 + dragBy);
    }
    // What the window has beyond its client area is measured, so that the row's size can be given
    // as a client size.
    const int menu = form_->height() - form_->centralWidget()->height();
    form_->resize(resizedTo.width(), resizedTo.height() + menu);
    QCOMPARE(form_->Oben->height(), obenHeight);
    QVERIFY(form_->height() >= 500);
}

void Unit1Test::blackModeBelongsToItsBoard() {
    ShowWithClientHeight(530);
    form_->RepaintClick();
    QCOMPARE(CentrePixel(*form_->ImgO), 0xFFFFFFu);
    QCOMPARE(CentrePixel(*form_->ImgU), 0xFFFFFFu);

    // The click goes near the left edge, where the box itself is drawn; the middle of the widget
    // may lie outside the part that reacts.
    QTest::mouseClick(form_->SchwarzU, Qt::LeftButton, {}, QPoint(5, 8));
    QCOMPARE(form_->ImgU->Tag, 1);
    QCOMPARE(form_->ImgO->Tag, 0);
    QCOMPARE(CentrePixel(*form_->ImgU), 0x000000u);
    QCOMPARE(CentrePixel(*form_->ImgO), 0xFFFFFFu);

    QTest::mouseClick(form_->SchwarzO, Qt::LeftButton, {}, QPoint(5, 8));
    // Board 2 is switched back while board 1 is switched on. A mode shared by both boards could
    // not leave one black and the other white.
    QTest::mouseClick(form_->SchwarzU, Qt::LeftButton, {}, QPoint(5, 8));
    QCOMPARE(form_->ImgU->Tag, 0);
    QCOMPARE(CentrePixel(*form_->ImgO), 0x000000u);
    QCOMPARE(CentrePixel(*form_->ImgU), 0xFFFFFFu);
}

void Unit1Test::fastModeToggledTwiceRedrawsBothBoards() {
    ShowWithClientHeight(530);
    AddToBoard(form_->PlatineO, *form_->ListO, MakeBlackSheet());
    AddToBoard(form_->PlatineU, *form_->ListU, MakeBlackSheet());
    QVERIFY(form_->DrawFast->isChecked());
    // Adding the pieces drew nothing, so the first picture has to be asked for. The later checks
    // call no repaint, because toggling the mode must redraw both boards by itself.
    form_->RepaintClick();
    // Fast mode shows an outline with the name: the middle of the piece stays white.
    QCOMPARE(CentrePixel(*form_->ImgO), 0xFFFFFFu);

    form_->DrawFast->trigger();
    QVERIFY(!form_->DrawFast->isChecked());
    QCOMPARE(CentrePixel(*form_->ImgO), 0x000000u);
    QCOMPARE(CentrePixel(*form_->ImgU), 0x000000u);

    form_->DrawFast->trigger();
    QVERIFY(form_->DrawFast->isChecked());
    QCOMPARE(CentrePixel(*form_->ImgO), 0xFFFFFFu);
    QCOMPARE(CentrePixel(*form_->ImgU), 0xFFFFFFu);
}

void Unit1Test::newEmptiesBoardsAndKeepsTexts() {
    ShowWithClientHeight(530);
    form_->DrawFast->trigger();  // full mode, so that the black piece shows
    AddToBoard(form_->PlatineO, *form_->ListO, MakeBlackSheet());
    AddToBoard(form_->PlatineU, *form_->ListU, MakeBlackSheet());
    form_->RepaintClick();
    // Shows that the piece was visible before, so that white afterwards proves the board was
    // redrawn and not just emptied.
    QCOMPARE(CentrePixel(*form_->ImgO), 0x000000u);
    form_->Title->setText(QStringLiteral("Verstärker"));
    form_->Foot1->setText(QStringLiteral("groß"));
    form_->Foot2->setText(QStringLiteral("klein"));
    // Gives the form a current file, so that the check below can tell that a new layout forgets
    // it.
    form_->OpenDialog1.FileName = QStringLiteral("/tmp/alt.pla");

    form_->Neu1->trigger();

    QVERIFY(form_->PlatineO.empty());
    QVERIFY(form_->PlatineU.empty());
    QCOMPARE(form_->ListO->count(), 0);
    QCOMPARE(form_->ListU->count(), 0);
    QCOMPARE(CentrePixel(*form_->ImgO), 0xFFFFFFu);
    QCOMPARE(CentrePixel(*form_->ImgU), 0xFFFFFFu);
    QCOMPARE(form_->Title->text(), QStringLiteral("Verstärker"));
    QCOMPARE(form_->Foot1->text(), QStringLiteral("groß"));
    QCOMPARE(form_->Foot2->text(), QStringLiteral("klein"));
    QVERIFY(form_->OpenDialog1.FileName.isEmpty());
    // The drawing mode was switched at the start and must outlast the new layout, as the texts do.
    QVERIFY(!form_->DrawFast->isChecked());
}

void Unit1Test::FillLayout() {
    // Board 2 holds more pieces than board 1, and the names carry Windows-1252 umlauts.
    AddToBoard(form_->PlatineO, *form_->ListO, MakePiece("oben.bmp", 9, 5, 1.0f));
    // The name is split into two literals because "c" is a hexadecimal digit: written in one
    // piece, the escape would run on past FC and take the "c" with it.
    AddToBoard(form_->PlatineU, *form_->ListU,
               MakePiece("St\xFC"
                         "ck.bmp",
                         17, 3, 2.0f));
    AddToBoard(form_->PlatineU, *form_->ListU, MakePiece("zwei.bmp", 1, 1, 20.0f));
    AddToBoard(form_->PlatineU, *form_->ListU, MakePiece("drei.bmp", 33, 40, 0.0f));
    form_->Title->setText(QStringLiteral("Netzteil für Röhren"));
    form_->Foot1->setText(QStringLiteral("Fußnote"));
    // More than a layout file can hold: the field keeps what will be saved.
    form_->Foot2->setText(QString(300, QLatin1Char('x')));
}

void Unit1Test::saveThenOpenGivesTheLayoutBack() {
    FillLayout();
    // Copies are kept because the boards are emptied before the file is read back.
    const TPlatine savedO = form_->PlatineO;
    const TPlatine savedU = form_->PlatineU;
    const QString path = dir_->filePath(QStringLiteral("layout.pla"));
    dialogs_.fileAnswers = {path};
    form_->Speichernunter1->trigger();
    QVERIFY(dialogs_.boxes.empty());
    QCOMPARE(form_->OpenDialog1.FileName, path);
    QVERIFY(QFile::exists(path));
    // The progress window was driven through the saving phases and is gone again.
    QCOMPARE(progress_->GroupBox1->title(), QStringLiteral("Komprimieren ..."));
    QVERIFY(!progress_->isVisible());

    // Boards and texts are cleared or changed, so whatever matches afterwards must have come from
    // the file.
    form_->Neu1->trigger();
    form_->Title->setText(QStringLiteral("anders"));
    form_->Foot1->clear();
    dialogs_.fileAnswers = {path};
    form_->ffnen1->trigger();

    QVERIFY(dialogs_.boxes.empty());
    // The last ask is the one for opening; the save dialog was recorded before it.
    const auto& ask = dialogs_.fileAsks.back();
    QCOMPARE(ask.kind, QStringLiteral("open"));
    QCOMPARE(ask.settings.Title, QStringLiteral("Layout öffnen ..."));
    QCOMPARE(ask.settings.Filter, QStringLiteral("Platinenlayouts (*.pla)"));
    QCOMPARE(ask.settings.DefaultSuffix, QStringLiteral("pla"));
    ComparePieces(form_->PlatineO, savedO);
    ComparePieces(form_->PlatineU, savedU);
    QCOMPARE(ListTexts(*form_->ListO), QStringList{QStringLiteral("oben.bmp")});
    QCOMPARE(ListTexts(*form_->ListU),
             (QStringList{QStringLiteral("Stück.bmp"), QStringLiteral("zwei.bmp"),
                          QStringLiteral("drei.bmp")}));
    QCOMPARE(form_->ListO->currentRow(), -1);
    QVERIFY(form_->ListU->selectedItems().isEmpty());
    QCOMPARE(form_->Title->text(), QStringLiteral("Netzteil für Röhren"));
    QCOMPARE(form_->Foot1->text(), QStringLiteral("Fußnote"));
    // Of the 300 characters put into the field 255 are left.
    QCOMPARE(form_->Foot2->text(), QString(255, QLatin1Char('x')));
    QCOMPARE(form_->OpenDialog1.FileName, path);
    // The hidden window keeps its last title, which shows how far the loading phases went.
    QCOMPARE(progress_->GroupBox1->title(), QStringLiteral("Verarbeite Platine 2 ..."));
    QVERIFY(!progress_->isVisible());
    QVERIFY(form_->isEnabled());
}

void Unit1Test::failedOpenKeepsEverything_data() {
    QTest::addColumn<QByteArray>("content");  // empty: the file does not exist
    QTest::addColumn<QString>("message");
    QTest::newRow("missing file") << QByteArray() << QStringLiteral("Cannot open file %1.");
    // The length is given because the text holds zero bytes, at the first of which a plain C
    // string would end: 4 bytes and the 8 of "garbage!" make 12.
    QTest::newRow("damaged data") << QByteArray("\x07\x00\x00\x00garbage!", 12)
                                  << QStringLiteral("data error.");
}

void Unit1Test::failedOpenKeepsEverything() {
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    FillLayout();
    const TPlatine keptO = form_->PlatineO;
    const TPlatine keptU = form_->PlatineU;
    const QString current = dir_->filePath(QStringLiteral("current.pla"));
    form_->OpenDialog1.FileName = current;
    const QString path = dir_->filePath(QStringLiteral("bad.pla"));
    if (!content.isEmpty()) {
        // The file object lives only in this block. Its destructor flushes and closes the file, so
        // the content is on disk before the form opens it.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    dialogs_.fileAnswers = {path};
    form_->ffnen1->trigger();

    QCOMPARE(dialogs_.boxes.size(), size_t{1});
    QCOMPARE(dialogs_.boxes[0].kind, QStringLiteral("error"));
    QCOMPARE(dialogs_.boxes[0].caption, QStringLiteral("Veltrano"));
    // The path replaces %1 in the first message; the second has no such mark and stays as it is.
    QCOMPARE(dialogs_.boxes[0].text, message.arg(path));
    ComparePieces(form_->PlatineO, keptO);
    ComparePieces(form_->PlatineU, keptU);
    QCOMPARE(ListTexts(*form_->ListU).size(), 3);
    QCOMPARE(form_->Title->text(), QStringLiteral("Netzteil für Röhren"));
    // The name picked in the dialog must not become the current file when loading fails, or the
    // next save would write over the wrong file.
    QCOMPARE(form_->OpenDialog1.FileName, current);
    QVERIFY(!progress_->isVisible());
    QVERIFY(form_->isEnabled());
}

void Unit1Test::saveAsksForANameOnlyWhenNeeded() {
    FillLayout();
    // No current file yet: "Speichern" asks through the save dialog.
    const QString path = dir_->filePath(QStringLiteral("erst.pla"));
    dialogs_.fileAnswers = {path};
    form_->Speichern1->trigger();
    QCOMPARE(dialogs_.fileAsks.size(), size_t{1});
    QCOMPARE(dialogs_.fileAsks[0].kind, QStringLiteral("save"));
    QCOMPARE(dialogs_.fileAsks[0].settings.Title, QStringLiteral("Layout speichern ..."));
    QCOMPARE(form_->OpenDialog1.FileName, path);

    // The current file exists: "Speichern" overwrites it without asking.
    QFile::resize(path, 0);
    form_->Speichern1->trigger();
    QCOMPARE(dialogs_.fileAsks.size(), size_t{1});
    // The file was cut to zero bytes just before, so its size shows that the second save really
    // wrote it.
    QVERIFY(QFileInfo(path).size() > 4);

    // The current file has gone: "Speichern" asks again.
    QFile::remove(path);
    // The only scripted answer was used up by the first save, so this dialog counts as cancelled:
    // the ask is recorded, no file is written and the current name stays.
    form_->Speichern1->trigger();
    QCOMPARE(dialogs_.fileAsks.size(), size_t{2});
    QVERIFY(!QFile::exists(path));
    QCOMPARE(form_->OpenDialog1.FileName, path);
}

void Unit1Test::cancelledDialogsChangeNothing() {
    FillLayout();
    const TPlatine keptO = form_->PlatineO;
    form_->OpenDialog1.FileName = QStringLiteral("/tmp/vorher.pla");
    // One cancelled answer for each of the two commands. The asks are counted below, which shows
    // that both dialogs really came up.
    dialogs_.fileAnswers = {std::nullopt, std::nullopt};

    form_->Speichernunter1->trigger();
    form_->ffnen1->trigger();

    QCOMPARE(dialogs_.fileAsks.size(), size_t{2});
    QCOMPARE(form_->OpenDialog1.FileName, QStringLiteral("/tmp/vorher.pla"));
    ComparePieces(form_->PlatineO, keptO);
    QCOMPARE(form_->PlatineU.size(), size_t{3});
    QCOMPARE(ListTexts(*form_->ListO), QStringList{QStringLiteral("oben.bmp")});
    QCOMPARE(form_->Title->text(), QStringLiteral("Netzteil für Röhren"));
    // The test's folder starts empty, so a stray file from the cancelled save would be found here.
    QVERIFY(QDir(dir_->path()).isEmpty());
    QVERIFY(dialogs_.boxes.empty());
}

void Unit1Test::failedSaveKeepsTheCurrentFile() {
    FillLayout();
    form_->OpenDialog1.FileName = QStringLiteral("/tmp/vorher.pla");
    // The folder "fehlt" does not exist, so the save fails after the dialog was accepted. The
    // current file name may change only when writing has succeeded.
    const QString path = dir_->filePath(QStringLiteral("fehlt/neu.pla"));
    dialogs_.fileAnswers = {path};

    form_->Speichernunter1->trigger();

    QCOMPARE(dialogs_.boxes.size(), size_t{1});
    QCOMPARE(dialogs_.boxes[0].text,
             QStringLiteral("Cannot create file %1: der Ordner existiert nicht.").arg(path));
    QCOMPARE(dialogs_.boxes[0].caption, QStringLiteral("Veltrano"));
    QCOMPARE(form_->OpenDialog1.FileName, QStringLiteral("/tmp/vorher.pla"));
    QVERIFY(!progress_->isVisible());
    QVERIFY(form_->isEnabled());
}

void Unit1Test::quitItemClosesTheWindow() {
    ShowWithClientHeight(530);
    // The script holds no save answer, so a question about lost changes would be answered with
    // cancel.
    form_->Beenden1->trigger();
    QVERIFY(!form_->isVisible());
}

void Unit1Test::ShowActive() {
    form_->show();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    QCoreApplication::processEvents();  // the grids choose their first rows
}

void Unit1Test::typingAtStartGoesToTheTitle() {
    ShowActive();
    // The grid already has an editor open at this point, and it must not take the focus from the
    // title.
    QVERIFY(form_->PropertiesO->Editor() != nullptr);
    QCOMPARE(QApplication::focusWidget(), form_->Title);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Netzteil"));
    QCOMPARE(form_->Title->text(), QStringLiteral("Netzteil"));
}

void Unit1Test::emptyBoardsGridTakesNoTypingAndImportFillsIt() {
    ShowActive();
    TPropertyListBox& grid = *form_->PropertiesO;
    // Row 2 is a yes/no property and row 10 a text one, and both are enabled, so each kind of
    // editor is tried without a piece behind it.
    for (int row : {2, 10}) {
        ClickGridRow(grid, row);
        QVERIFY(grid.Editor()->Edit()->hasFocus());
        QTest::keyClicks(grid.Editor()->Edit(), QStringLiteral("abc"));
    }
    // Moving the focus away gives the editor the chance to hand over what was typed; all twelve
    // values must still be empty after that.
    QTest::mouseClick(form_->Title, Qt::LeftButton);
    QCOMPARE(GridTexts(grid), QStringList(12, QString()));

    raster::Bitmap picture(40, 20, raster::PixelFormat::Mono1);
    picture.Fill(raster::kBlack);
    const QString path = dir_->filePath(QStringLiteral("platine.bmp"));
    raster::WriteMonoBmpFile(picture, QFile::encodeName(path).toStdString());
    dialogs_.fileAnswers = {path};
    // Queued before the click on the add button, as the crop dialog blocks that click until its
    // own button is pressed.
    QTimer::singleShot(0, form_.get(), [] {
        if (auto* crop = qobject_cast<TForm3*>(QApplication::activeModalWidget())) {
            crop->Button1->click();
        }
    });
    // A real copy is needed: the canvas may be drawn on in place, and the comparison at the end
    // would then see one picture twice.
    const QImage before = form_->ImgO->Canvas().copy();
    QTest::mouseClick(form_->AddO, Qt::LeftButton);

    QCOMPARE(ListTexts(*form_->ListO), QStringList{QStringLiteral("platine.bmp")});
    for (const ScriptedDialogs::Box& box : dialogs_.boxes) {
        QVERIFY2(box.kind != QStringLiteral("error"), qPrintable(box.text));
    }
    const QStringList shown = GridTexts(grid);
    // The import must select the new piece, so that every row shows a value without a click in the
    // list.
    QVERIFY2(!shown.contains(QString()), qPrintable(shown.join(QLatin1Char('|'))));
    QCOMPARE(shown[2], QStringLiteral("False"));
    QVERIFY(!grid.ReadOnly());
    QVERIFY(form_->ImgO->Canvas() != before);
}

void Unit1Test::clickOnTheSelectedLineShowsItsPiece() {
    ShowActive();
    AddToBoard(form_->PlatineO, *form_->ListO, MakePiece("a.bmp", 9, 5, 1.0f));
    AddToBoard(form_->PlatineO, *form_->ListO, MakePiece("b.bmp", 17, 3, 2.0f));
    // The reference stays on the width row throughout, and its text is read anew at each check.
    // The pieces are 9 and 17 pixels wide, so the text tells which one the grid shows.
    const TPropertyListProperty& width = form_->PropertiesO->Properties().Items(0);
    ClickLine(*form_->ListO, 0);
    QVERIFY2(width.DisplayText().endsWith(QStringLiteral("(9 px)")),
             qPrintable(width.DisplayText()));

    // "-" moves the last piece into the selected line; the grid keeps what it showed until the
    // line is clicked, although it is selected already.
    dialogs_.questionAnswers = {true};
    QTest::mouseClick(form_->DelO, Qt::LeftButton);
    QCOMPARE(ListTexts(*form_->ListO), QStringList{QStringLiteral("b.bmp")});
    QVERIFY(width.DisplayText().endsWith(QStringLiteral("(9 px)")));
    ClickLine(*form_->ListO, 0);
    QVERIFY2(width.DisplayText().endsWith(QStringLiteral("(17 px)")),
             qPrintable(width.DisplayText()));
    QVERIFY(!form_->PropertiesO->ReadOnly());

    // Removing the last piece leaves no line selected, and the grid read-only.
    dialogs_.questionAnswers = {true};
    // Each question uses up one answer, so the script was filled again for this second removal.
    QTest::mouseClick(form_->DelO, Qt::LeftButton);
    QCOMPARE(form_->ListO->count(), 0);
    QVERIFY(form_->PropertiesO->ReadOnly());
}

void Unit1Test::twelveRowsShowAtTheDesignedSize() {
    ShowActive();
    QCOMPARE(form_->size(), QSize(751, 553));
    for (TPropertyListBox* grid : {form_->PropertiesO, form_->PropertiesU}) {
        QCOMPARE(grid->RowHeight(), 17);
        // A scroll range of zero means that all rows fit: 12 rows of 17 pixels need 204.
        QCOMPARE(grid->verticalScrollBar()->maximum(), 0);
        const QRect view = grid->viewport()->rect();
        for (int i = 0; i < 12; ++i) {
            // Row i covers 17 pixels from i * 17, so the last one must fit from 187 to 203.
            QVERIFY2(view.contains(QRect(0, i * 17, view.width(), 17)),
                     qPrintable(QString::number(i)));
        }
        QCOMPARE(grid->Editor()->height(), 17);
        // The last row's name is drawn inside the grid (grey, as the row has no value yet).
        const QImage image = grid->viewport()->grab().toImage();
        const int background = qGray(grid->palette().color(QPalette::Window).rgb());
        // The strip starts 2 pixels into row 11, at y = 189, and is 13 high, which keeps the row's
        // borders out. A pixel more than 50 grey levels darker than the background can then only
        // come from the name.
        QVERIFY(DarkestIn(image, QRect(8, 11 * 17 + 2, 40, 13)) < background - 50);
    }
}

VELTRANO_TEST_MAIN(Unit1Test)
#include "Unit1Test.moc"
