#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <array>
#include <cmath>

#include "ScriptedDialogs.h"
#include "TestMain.h"
#include "ui/Unit1.h"
#include "ui/board/PartCommands.h"
#include "ui/crop/Cutting.h"
#include "ui/document/LayoutDocument.h"
#include "ui/gerber/GerberSetDialog.h"
#include "ui/gerber/GerberSetImport.h"
#include "ui/widgets/TPaintBox.h"

using namespace ui;

namespace {

const QString kSet = QStringLiteral(VELTRANO_TEST_DATA "/set");
// The set's files as the dialog lists them: sorted by name, the read-me left out.
enum SetFileIndex { kBottom, kOutline, kTop, kDrill };
constexpr double kPadX[] = {0.0, 2.54, 5.08};  // mm, all at y = 0

// The set's frame: the outline's line (0.15 mm wide around -2..7.08 x -4..4 mm) and 1 mm margin.
constexpr double kFrameLeft = -3.075, kFrameTop = 5.075, kFrameWidth = 11.23,
                 kFrameHeight = 10.15;  // mm

int Pixels(double mm, int dpi) {
    return static_cast<int>(std::ceil(mm * dpi / 25.4 - 1e-6));
}

// The colour of the pixel whose square holds the point (x, y) mm of the set's drawing.
raster::Color At(const raster::Bitmap& piece, double x, double y, int dpi) {
    return piece.Pixel(static_cast<int>(std::floor((x - kFrameLeft) * dpi / 25.4)),
                       static_cast<int>(std::floor((kFrameTop - y) * dpi / 25.4)));
}

// Presses "Fertig" in every crop dialog that comes up while the timer lives.
std::unique_ptr<QTimer> AcceptCrops(int& shown) {
    auto timer = std::make_unique<QTimer>();
    QObject::connect(timer.get(), &QTimer::timeout, [&shown] {
        if (auto* crop = qobject_cast<TForm3*>(QApplication::activeModalWidget())) {
            ++shown;
            crop->Button1->click();
        }
    });
    timer->start(10);
    return timer;
}

// A file imported through "+" onto a board at dpi, the crop dialog accepted.
struct PlusImport {
    QWidget window;
    ScriptedDialogs dialogs;
    FileDialogSettings pictureDialog{QString(), PartCommands::PictureFilter(), "bmp", QString()};
    PartCommands commands{window, dialogs, pictureDialog};
    model::TPlatine board;
    QListWidget list{&window};
    TPaintBox box{&window};
    int crops = 0;

    PlusImport(const QString& path, int dpi) {
        dialogs.renderAnswers.push_back(picture::RenderChoice{1, dpi});
        const auto accept = AcceptCrops(crops);
        commands.AddPictureFile(board, list, box, path);
    }
};

// The caption and text of each box that importing the file through "+" at dpi shows.
QStringList WarningsThroughPlus(const QString& path, int dpi) {
    const PlusImport import(path, dpi);
    QStringList shown;
    for (const auto& shownBox : import.dialogs.boxes) {
        shown << shownBox.caption + " | " + shownBox.text;
    }
    return import.board.size() == 1 ? shown : QStringList{"no piece"};
}

// The pieces a set import hands to the boards, without the crop dialog.
struct SetPieces {
    QWidget window;
    ScriptedDialogs dialogs;
    std::array<std::optional<picture::Picture>, 2> pieces;
    std::array<QString, 2> names;
    GerberSetImport import{window, dialogs, QString(),
                           [this](int board, picture::Picture&& piece, const QString& name,
                                  std::optional<model::Side>) {
                               pieces[static_cast<std::size_t>(board)] = std::move(piece);
                               names[static_cast<std::size_t>(board)] = name;
                           }};
};

}  // namespace

class GerberImportTest : public QObject {
    Q_OBJECT

private slots:
    void singleFileThroughPlus_data();
    void singleFileThroughPlus();
    void boardSetOntoBothBoards();
    void boardsTakeTheSideOfTheirCopper();
    void alignedWithoutTheOutline();
    void holesAsChosen_data();
    void holesAsChosen();
    void drillFileAloneIsADrillMap();
    void narrowTrackIsWarnedAbout_data();
    void narrowTrackIsWarnedAbout();
    void dialogShowsAndReturnsTheChoice();
};

// A Gerber file whose name says nothing is told by its content, asks the document question and
// becomes a piece of its extent plus the margin at the chosen resolution.
void GerberImportTest::singleFileThroughPlus_data() {
    QTest::addColumn<int>("dpi");
    QTest::newRow("300 dpi") << 300;
    QTest::newRow("1200 dpi") << 1200;
}

void GerberImportTest::singleFileThroughPlus() {
    QFETCH(int, dpi);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("kupfer.dat"));
    QVERIFY(QFile::copy(kSet + "/board-F_Cu.gbr", path));
    const PlusImport import(path, dpi);
    const model::TPlatine& board = import.board;

    QCOMPARE(import.dialogs.renderAsks, std::vector<int>{1});
    QCOMPARE(import.crops, 1);
    QCOMPARE(board.size(), 1u);
    // Pads of 1.6 mm from x = 0 to 5.08 mm, a track to y = 3 mm of 0.3 mm, 1 mm around.
    QCOMPARE(static_cast<int>(board[0].PixelWidth), Pixels(0.8 + 5.88 + 2, dpi));
    QCOMPARE(static_cast<int>(board[0].PixelHeight), Pixels(0.8 + 3.15 + 2, dpi));
    QCOMPARE(board[0].ResolutionX, static_cast<std::uint32_t>(std::lround(dpi / 0.0254)));
    QCOMPARE(import.list.item(0)->text(), QString("kupfer.dat"));
}

// "Gerber-Satz importieren…" through the menu: the dialog offers top copper for board 1 and
// bottom copper for board 2; both pieces have the set's one extent, and every hole's centring
// dot lies on the same pixel in both.
void GerberImportTest::boardSetOntoBothBoards() {
    ScriptedDialogs dialogs;
    static_cast<Application*>(qApp)->SetDialogs(&dialogs);
    TForm1 form(dialogs);
    dialogs.fileAnswers.push_back(kSet + "/board.drl");  // any file stands for its folder
    int crops = 0;
    const auto accept = AcceptCrops(crops);
    form.GerberSatz1->trigger();

    QCOMPARE(dialogs.gerberSetAsks.size(), 1u);
    const GerberSetChoice& offered = dialogs.gerberSetAsks[0];
    QCOMPARE(offered.Files.size(), 4u);
    QCOMPARE(offered.Files[kTop].Name, QString("board-F_Cu.gbr"));
    QCOMPARE(offered.Files[kTop].Role, SetRole::TopCopper);
    QCOMPARE(offered.Files[kBottom].Role, SetRole::BottomCopper);
    QCOMPARE(offered.Files[kDrill].Role, SetRole::Drill);
    QCOMPARE(offered.Files[kOutline].Role, SetRole::Outline);
    QCOMPARE(offered.Board[0], int(kTop));
    QCOMPARE(offered.Board[1], int(kBottom));
    QVERIFY(offered.Outline);
    QCOMPARE(offered.Holes.Style, gerber::HoleStyle::Dot);
    QCOMPARE(offered.Holes.DotSize, gerber::Nm{400'000});
    QCOMPARE(offered.Dpi, 1200);

    QCOMPARE(crops, 2);
    QCOMPARE(form.PlatineO.size(), 1u);
    QCOMPARE(form.PlatineU.size(), 1u);
    QCOMPARE(form.ListO->item(0)->text(), QString("board-F_Cu.gbr"));
    QCOMPARE(form.ListU->item(0)->text(), QString("board-B_Cu.gbr"));
    const model::TPart& top = form.PlatineO[0];
    const model::TPart& bottom = form.PlatineU[0];
    QCOMPARE(static_cast<int>(top.PixelWidth), Pixels(kFrameWidth, 1200));
    QCOMPARE(static_cast<int>(top.PixelHeight), Pixels(kFrameHeight, 1200));
    QCOMPARE(bottom.PixelWidth, top.PixelWidth);
    QCOMPARE(bottom.PixelHeight, top.PixelHeight);
    QCOMPARE(top.ResolutionX, 47244u);
    for (const double x : kPadX) {
        for (const model::TPart* part : {&top, &bottom}) {
            QCOMPARE(At(*part->Bitmap, x, 0, 1200), raster::kWhite);        // the dot
            QCOMPARE(At(*part->Bitmap, x + 0.3, 0, 1200), raster::kBlack);  // the pad around
        }
    }
    // Each board shows its own layer, and both the outline.
    QCOMPARE(At(*top.Bitmap, 5.08, 2, 1200), raster::kBlack);
    QCOMPARE(At(*bottom.Bitmap, 5.08, 2, 1200), raster::kWhite);
    QCOMPARE(At(*bottom.Bitmap, 0, -2, 1200), raster::kBlack);
    QCOMPARE(At(*top.Bitmap, 0, -2, 1200), raster::kWhite);
    QCOMPARE(At(*top.Bitmap, 7.08, 1, 1200), raster::kBlack);
    QCOMPARE(At(*bottom.Bitmap, 7.08, 1, 1200), raster::kBlack);
    static_cast<Application*>(qApp)->SetDialogs(nullptr);
}

// Each board takes the side of the copper it gets: with the copper swapped, board 1 becomes
// "Unten" and board 2 "Oben", and board 2's toner transfer now mirrors its piece.
void GerberImportTest::boardsTakeTheSideOfTheirCopper() {
    ScriptedDialogs dialogs;
    static_cast<Application*>(qApp)->SetDialogs(&dialogs);
    TForm1 form(dialogs);
    form.Document().SetUse(1, {model::Process::TonerTransfer, model::Side::Unten});
    dialogs.fileAnswers.push_back(kSet + "/board.drl");
    dialogs.gerberSetAnswers.push_back([](GerberSetChoice& choice) {
        std::swap(choice.Board[0], choice.Board[1]);
        return true;
    });
    int crops = 0;
    const auto accept = AcceptCrops(crops);
    form.GerberSatz1->trigger();

    QCOMPARE(crops, 2);
    QCOMPARE(form.ListO->item(0)->text(), QString("board-B_Cu.gbr"));
    QCOMPARE(form.Document().Use(0).Side, model::Side::Unten);
    QCOMPARE(form.Document().Use(1).Side, model::Side::Oben);
    QCOMPARE(form.Document().Use(1).Process, model::Process::TonerTransfer);
    QVERIFY(!form.PlatineO[0].MirrorH);
    QVERIFY(form.PlatineU[0].MirrorH);
    static_cast<Application*>(qApp)->SetDialogs(nullptr);
}

// Without the outline drawn the two copper layers cover different areas (their tracks run up
// and down); the pieces still take the whole set's extent, so the dots stay on one pixel.
void GerberImportTest::alignedWithoutTheOutline() {
    SetPieces set;
    set.dialogs.gerberSetAnswers.push_back([](GerberSetChoice& choice) {
        choice.Outline = false;
        choice.Dpi = 600;
        return true;
    });
    set.import.ImportSet(kSet);
    QVERIFY(set.pieces[0] && set.pieces[1]);
    for (const auto& piece : set.pieces) {
        QCOMPARE(piece->Bitmap.Width(), Pixels(kFrameWidth, 600));
        QCOMPARE(piece->Bitmap.Height(), Pixels(kFrameHeight, 600));
        QCOMPARE(At(piece->Bitmap, 7.08, 1, 600), raster::kWhite);
        for (const double x : kPadX) {
            QCOMPARE(At(piece->Bitmap, x, 0, 600), raster::kWhite);
            QCOMPARE(At(piece->Bitmap, x + 0.4, 0, 600), raster::kBlack);
        }
    }
}

// Holes of 0.8 mm: a centring dot of the chosen size (at most the hole's), the full hole or
// none; a drill file not merged leaves the pads whole.
void GerberImportTest::holesAsChosen_data() {
    QTest::addColumn<int>("style");
    QTest::addColumn<double>("dotMm");
    QTest::addColumn<bool>("merge");
    QTest::addColumn<double>("clearTo");  // the pads are white up to this distance, in mm
    QTest::newRow("dot 0.4 mm") << int(gerber::HoleStyle::Dot) << 0.4 << true << 0.2;
    QTest::newRow("dot larger than the hole") << int(gerber::HoleStyle::Dot) << 1.5 << true << 0.4;
    QTest::newRow("full size") << int(gerber::HoleStyle::Full) << 0.4 << true << 0.4;
    QTest::newRow("not shown") << int(gerber::HoleStyle::None) << 0.4 << true << 0.0;
    QTest::newRow("drill file not merged") << int(gerber::HoleStyle::Full) << 0.4 << false << 0.0;
}

void GerberImportTest::holesAsChosen() {
    QFETCH(int, style);
    QFETCH(double, dotMm);
    QFETCH(bool, merge);
    QFETCH(double, clearTo);
    SetPieces set;
    set.dialogs.gerberSetAnswers.push_back([&](GerberSetChoice& choice) {
        choice.Holes = {static_cast<gerber::HoleStyle>(style), std::llround(dotMm * 1e6)};
        choice.Files[kDrill].Merge = merge;
        choice.Board[1] = GerberSetChoice::kNoFile;
        choice.Dpi = 2400;
        return true;
    });
    set.import.ImportSet(kSet);
    QVERIFY(set.pieces[0].has_value());
    QVERIFY(!set.pieces[1].has_value());
    QCOMPARE(set.pieces[0]->Resolution.X, 94488u);
    const raster::Bitmap& piece = set.pieces[0]->Bitmap;
    for (const double x : kPadX) {
        for (const double from : {0.0, 0.15, 0.35}) {
            const raster::Color want = from < clearTo - 0.02 ? raster::kWhite : raster::kBlack;
            QCOMPARE(At(piece, x + from, 0, 2400), want);
        }
        QCOMPARE(At(piece, x + 0.75, 0, 2400), raster::kBlack);
    }
}

// A set of nothing but a drill file gives board 1 a drill map: black holes at true size.
void GerberImportTest::drillFileAloneIsADrillMap() {
    QTemporaryDir folder;
    QVERIFY(QFile::copy(kSet + "/board.drl", folder.filePath("board.drl")));
    SetPieces set;
    set.import.ImportSet(folder.path());
    QCOMPARE(set.dialogs.gerberSetAsks.size(), 1u);
    QCOMPARE(set.dialogs.gerberSetAsks[0].Board[0], 0);
    QVERIFY(!set.dialogs.gerberSetAsks[0].Outline);
    QVERIFY(set.pieces[0].has_value());
    QCOMPARE(set.names[0], QString("board.drl"));
    const raster::Bitmap& map = set.pieces[0]->Bitmap;
    // Holes of 0.8 mm from x = 0 to 5.08 mm, at 1200 dpi with 1 mm around.
    QCOMPARE(map.Width(), Pixels(5.88 + 2.0, 1200));
    QCOMPARE(map.Height(), Pixels(0.8 + 2.0, 1200));
    QCOMPARE(map.Pixel(Pixels(1.4, 1200), Pixels(1.4, 1200)), raster::kBlack);
    QCOMPARE(map.Pixel(Pixels(1.4 + 0.45, 1200), Pixels(1.4, 1200)), raster::kWhite);
}

// A track of 0.1 mm is narrower than 1.5 pixels at 300 dpi, not at 1200: one box names the
// piece and the width; the outline's own thin aperture is no part of the copper.
void GerberImportTest::narrowTrackIsWarnedAbout_data() {
    QTest::addColumn<int>("dpi");
    QTest::addColumn<QStringList>("warnings");
    QTest::newRow("300 dpi") << 300
                             << QStringList{
                                    "board-F_Cu.gbr: Die schmalste Blende (0,100 mm) ist "
                                    "bei 300 dpi schmaler als 1,5 Bildpunkte und "
                                    "übersteht das Drucken vielleicht nicht."};
    QTest::newRow("1200 dpi") << 1200 << QStringList{};
}

void GerberImportTest::narrowTrackIsWarnedAbout() {
    QFETCH(int, dpi);
    QFETCH(QStringList, warnings);
    QTemporaryDir folder;
    for (const QString name : {"board-B_Cu.gbr", "board-Edge_Cuts.gbr"}) {
        QVERIFY(QFile::copy(kSet + "/" + name, folder.filePath(name)));
    }
    QFile original(kSet + "/board-F_Cu.gbr");
    QVERIFY(original.open(QIODevice::ReadOnly));
    QFile top(folder.filePath("board-F_Cu.gbr"));
    QVERIFY(top.open(QIODevice::WriteOnly));
    top.write(original.readAll().replace("%ADD11C,0.300000*%", "%ADD11C,0.100000*%"));
    top.close();
    SetPieces set;
    set.dialogs.gerberSetAnswers.push_back([dpi](GerberSetChoice& choice) {
        choice.Dpi = dpi;
        return true;
    });
    set.import.ImportSet(folder.path());
    QStringList shown;
    for (const auto& box : set.dialogs.boxes) {
        QCOMPARE(box.kind, QString("warning"));
        shown << box.text;
    }
    QCOMPARE(shown, warnings);
    QVERIFY(set.pieces[0] && set.pieces[1]);

    // The same file alone through "+" says it too, once the resolution is chosen.
    const QStringList alone = WarningsThroughPlus(folder.filePath("board-F_Cu.gbr"), dpi);
    QStringList wanted;
    for (const QString& warning : warnings) {
        wanted << "Hinweis | " + warning.mid(warning.indexOf(": ") + 2);
    }
    QCOMPARE(alone, wanted);
}

// The dialog shows the choice it starts from, asks about a file it could not identify, and
// returns what the user set.
void GerberImportTest::dialogShowsAndReturnsTheChoice() {
    using gerber::BoardSide;
    using gerber::IdentifiedBy;
    using gerber::LayerKind;
    GerberSetDialog dialog(DefaultChoice({
        {"top.gtl", {LayerKind::Copper, BoardSide::Top, IdentifiedBy::FileName}},
        {"holes.xln", {LayerKind::Drill, BoardSide::None, IdentifiedBy::Content}},
        {"layer2.pho", {}},
    }));
    QCOMPARE(dialog.Files->item(0, 1)->text(), QString("Kupfer oben (nach Dateiname)"));
    QCOMPARE(dialog.Files->item(2, 1)->text(), QString("unbekannt, bitte wählen"));
    auto* unknownRole = qobject_cast<QComboBox*>(dialog.Files->cellWidget(2, 2));
    QCOMPARE(unknownRole->currentText(), QString("nicht verwenden"));
    QCOMPARE(dialog.Board1->currentText(), QString("top.gtl (Kupfer oben)"));
    QCOMPARE(dialog.Board2->currentText(), QString("(leer)"));
    QCOMPARE(dialog.Board2->count(), 3);  // empty, the copper and the drill file
    QVERIFY(!dialog.Outline->isChecked());
    QVERIFY(dialog.HolesDot->isChecked());
    QCOMPARE(dialog.DotSize->value(), 0.4);
    QCOMPARE(dialog.Dpi->currentText(), QString("1200 dpi"));
    // Only the drill file has a box to merge it.
    QVERIFY(!dialog.Files->item(0, 3)->data(Qt::CheckStateRole).isValid());
    QCOMPARE(dialog.Files->item(1, 3)->checkState(), Qt::Checked);

    unknownRole->setCurrentIndex(unknownRole->findText("Kupfer unten"));
    QCOMPARE(dialog.Board2->count(), 4);
    QCOMPARE(dialog.Board1->currentText(), QString("top.gtl (Kupfer oben)"));
    dialog.Board2->setCurrentIndex(dialog.Board2->findText("layer2.pho (Kupfer unten)"));
    dialog.HolesFull->setChecked(true);
    dialog.Files->item(1, 3)->setCheckState(Qt::Unchecked);
    dialog.Dpi->setCurrentIndex(dialog.Dpi->findText("2400 dpi"));
    const GerberSetChoice choice = dialog.Choice();
    QCOMPARE(choice.Board[0], 0);
    QCOMPARE(choice.Board[1], 2);
    QCOMPARE(choice.Files[2].Role, SetRole::BottomCopper);
    QVERIFY(!choice.Files[1].Merge);
    QCOMPARE(choice.Holes.Style, gerber::HoleStyle::Full);
    QCOMPARE(choice.Dpi, 2400);
    // A file that no longer goes onto a board leaves it empty.
    unknownRole->setCurrentIndex(unknownRole->findText("Umriss"));
    QCOMPARE(dialog.Choice().Board[1], GerberSetChoice::kNoFile);
}

VELTRANO_TEST_MAIN(GerberImportTest)
#include "GerberImportTest.moc"
