/*
 * Drives the import and removal of pieces through PartCommands and checks that the piece array,
 * the list, the selection and the view stay in step. Pictures are generated as BMP bytes, written
 * to a temporary directory and imported through scripted dialogs. The commands return only when an
 * import is over, so file answers, yes/no answers and the timer that operates the crop dialog are
 * set up before each call. Most tests use a small stand-alone board; one goes through the buttons
 * of the main window. The last two import PDF files and also check that no child process is left
 * behind.
 */
#include <sys/wait.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <cerrno>
#include <functional>

#include "ScriptedDialogs.h"
#include "TestMain.h"
#include "base/Error.h"
#include "controls/cmpPropertyListBox.h"
#include "raster/Bitmap.h"
#include "support/ImageDifference.h"
#include "ui/Unit1.h"
#include "ui/board/PartCommands.h"
#include "ui/crop/Cutting.h"
#include "ui/crop/ImportProgress.h"
#include "ui/widgets/TPaintBox.h"

using namespace model;
using namespace ui;

namespace {

// Expected when the header has no resolution fields at all, as with the 12-byte header.
const QString kNoInfoHeader =
    QStringLiteral("Kein gültiges Windows-Bitmap. Nehme 254 dpi als Auflösung an.");
// Expected when the fields are there but at least one of the two is 0.
const QString kZeroResolution =
    QStringLiteral("Bitmapinformationen ungültig. Nehme 254 dpi als Auflösung an.");

// The picture of every import: white with a few colours that a 1-bit piece must turn black,
// near-white included, and black marks whose places tell columns and rows apart.
raster::Color SourceColor(int x, int y) {
    // The unequal factors make swapped axes visible: (1, 5) gives 28 % 7 = 0 and is black, while
    // (5, 1) gives 20 % 7 = 6 and falls through to white.
    if ((x * 3 + y * 5) % 7 == 0) {
        return raster::kBlack;
    }
    // Reached only by pixels that are not black already. Row 0 starts black, near-white, white,
    // white, red, white, green, so even a small crop mixes colours that must end up black with
    // pure white.
    switch ((x + 2 * y) % 9) {
        case 1:
            return 0xFEFEFE;
        case 4:
            return raster::kRed;
        case 6:
            return 0x00FF00;
        default:
            return raster::kWhite;
    }
}

// Appends the low byte first, as BMP files store numbers: 11811 is 0x2E23 and becomes 23 2E.
void Put16(QByteArray& out, int value) {
    out.append(char(value & 0xFF)).append(char((value >> 8) & 0xFF));
}

// Low half first, so that with Put16 all four bytes come out in little-endian order.
void Put32(QByteArray& out, std::uint32_t value) {
    Put16(out, int(value & 0xFFFF));
    Put16(out, int(value >> 16));
}

// A bottom-up 24-bit BMP of SourceColor, with the 40-byte Windows information header or, when
// core is set, the 12-byte header that carries no resolution.
QByteArray Bmp24(int width, int height, std::uint32_t resolutionX, std::uint32_t resolutionY,
                 bool core = false) {
    // The header size also decides where the pixels start: at 14 + 40 = 54, or at 14 + 12 = 26
    // with the core header.
    const int headerSize = core ? 12 : 40;
    // BMP rows are padded to a multiple of four bytes. A width of 30 needs 90 bytes, and (90 + 3)
    // / 4 * 4 gives 92; a width of 4 needs 12 and stays at 12.
    const int stride = (width * 3 + 3) / 4 * 4;
    QByteArray out("BM");
    Put32(out, std::uint32_t(14 + headerSize + stride * height));
    Put32(out, 0);
    Put32(out, std::uint32_t(14 + headerSize));
    Put32(out, std::uint32_t(headerSize));
    // The core header stores width and height in 16 bits, the other one in 32. Both resolution
    // arguments are ignored here.
    if (core) {
        Put16(out, width);
        Put16(out, height);
        Put16(out, 1);
        Put16(out, 24);
    } else {
        Put32(out, std::uint32_t(width));
        Put32(out, std::uint32_t(height));
        Put16(out, 1);
        Put16(out, 24);
        // In order: compression (0 for none), data size (which may be 0 for uncompressed pixels),
        // horizontal and vertical pixels per metre, colours used, important colours.
        for (std::uint32_t field : {0u, 0u, resolutionX, resolutionY, 0u, 0u}) {
            Put32(out, field);
        }
    }
    // A positive height in the header means that the bottom row comes first, so y runs downwards.
    for (int y = height - 1; y >= 0; --y) {
        QByteArray row;
        for (int x = 0; x < width; ++x) {
            const raster::Color c = SourceColor(x, y);
            // BMP stores the channels as blue, green, red.
            row.append(char(raster::BlueOf(c)))
                .append(char(raster::GreenOf(c)))
                .append(char(raster::RedOf(c)));
        }
        // Fills the row up to the stride, two zero bytes at width 30. Without them every following
        // row would be read shifted.
        row.append(QByteArray(stride - row.size(), '\0'));
        out.append(row);
    }
    return out;
}

// A run-length picture of side x side pixels whose data is one end-of-line code per row: a few
// bytes a row, however wide the rows are.
QByteArray BlankRle8(int side) {
    // In 8-bit run-length data the byte pair 00 00 ends a row, so two zero bytes per row are
    // enough. A side of 25000 needs 50000 bytes of codes and makes a file of 50062 bytes that
    // declares 625 million pixels.
    const QByteArray codes(2 * side, '\0');
    QByteArray out("BM");
    Put32(out, std::uint32_t(14 + 40 + 8 + codes.size()));
    Put32(out, 0);
    // The pixel data starts behind both headers and the palette of two colours at four bytes each.
    Put32(out, 14 + 40 + 8);
    for (std::uint32_t field : {40u, std::uint32_t(side), std::uint32_t(side)}) {
        Put32(out, field);
    }
    Put16(out, 1);
    Put16(out, 8);
    // Compression 1 selects 8-bit run-length coding, which needs the real data size. Then come the
    // resolution, two colours used, no important ones, and the palette itself: black and white.
    for (std::uint32_t field : {1u, std::uint32_t(codes.size()), 11811u, 11811u, 2u, 0u,  //
                                0x000000u, 0xFFFFFFu}) {
        Put32(out, field);
    }
    return out + codes;
}

// The rule the tests expect of the 1-bit conversion. It compares the whole colour instead of a
// brightness, so 0xFEFEFE counts as black.
raster::Color MonoOf(raster::Color c) {
    return c == raster::kWhite ? raster::kWhite : raster::kBlack;
}

// The main window's board: an array, its list and its view, with the commands wired as the
// window wires them, counting redraws and list clicks.
struct Board {
    // The order of the members matters. The window, dialogs and settings must exist before the
    // commands are built from them. The list and the box are children of the window but also
    // members, so they have to be destroyed before it; otherwise the window would delete them as
    // well.
    QWidget window;
    ScriptedDialogs dialogs;
    FileDialogSettings pictureDialog{QString(), QStringLiteral("Bitmaps (*.bmp)"),
                                     QStringLiteral("bmp"), QString()};
    PartCommands commands{window, dialogs, pictureDialog};
    TPlatine platine;
    QListWidget list{&window};
    TPaintBox box{&window};
    // Both counters rise only for calls that name this board's own objects, so a call with a wrong
    // view or list shows up as a missing count.
    int redraws = 0;
    int listClicks = 0;

    // The callbacks capture this, so a Board has to stay where it was built.
    Board() {
        commands.Redraw = [this](TPaintBox& target, const TPlatine& drawn) {
            redraws += &target == &box && &drawn == &platine;
        };
        commands.ListClick = [this](QListWidget& clicked) { listClicks += &clicked == &list; };
    }

    // The texts of the list from top to bottom, for comparing the whole list at once.
    QStringList Lines() const {
        QStringList lines;
        for (int i = 0; i < list.count(); ++i) {
            lines << list.item(i)->text();
        }
        return lines;
    }

    // Sets the crop once the crop dialog is up and closes it with "Fertig" (or "Abbrechen").
    void AnswerCrop(std::function<void(TForm3&)> edit, bool accept = true) {
        // A zero timer fires as soon as an event loop runs, here the one of the open crop dialog,
        // so this has to be called before the import starts. The function has returned by then,
        // which is why edit and accept are captured by value. With the window as context, a timer
        // that has not fired is dropped when the board goes.
        QTimer::singleShot(0, &window, [this, edit, accept] {
            TForm3* crop = commands.CropDialog();
            // Without an open crop dialog there is nothing to answer, and the timer does not try
            // again.
            if (!crop || !crop->isVisible()) {
                return;
            }
            if (edit) {
                edit(*crop);
            }
            (accept ? crop->Button1 : crop->Button2)->click();
        });
    }

    // Runs a whole import with the crop accepted. Both answers are queued first because AddPart
    // asks for them before it returns. Without an edit the crop keeps the edges the dialog opened
    // with, and an exception from AddPart passes through to the test.
    void Import(const QString& path, std::function<void(TForm3&)> edit = {}) {
        dialogs.fileAnswers.push_back(path);
        AnswerCrop(std::move(edit));
        commands.AddPart(platine, list, box);
    }
};

// All four edges are inclusive: left 0 and right 9 keep ten columns.
void SetCrop(TForm3& crop, int left, int top, int right, int bottom) {
    crop.CropL->setValue(left);
    crop.CropT->setValue(top);
    crop.CropR->setValue(right);
    crop.CropB->setValue(bottom);
}

}  // namespace

// Slots with a _data partner run once per row, each time with a new Board. Apart from the main
// window test, they call the commands directly.
class PartCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void importReadsResolutionAndWarns_data();
    void importReadsResolutionAndWarns();
    void cropBecomesMonoPiece_data();
    void cropBecomesMonoPiece();
    void crossedOrCancelledAddsNothing_data();
    void crossedOrCancelledAddsNothing();
    void unreadableFileEndsImport_data();
    void unreadableFileEndsImport();
    void importingTwiceSelectsEachInTurn();
    void removalMovesLastPieceIntoSlot_data();
    void removalMovesLastPieceIntoSlot();
    void removalNeedsSelectionAndYes();
    void plusAndMinusServeTheirOwnBoard();
    void importedNameIsTheStoredName_data();
    void importedNameIsTheStoredName();
    void documentBeyondTheLimitsLeavesTheBoard();
    void cancelEndsTheImport();

private:
    QString Write(const QString& name, const QByteArray& bytes);
    // Holds the files of the current test run; a path returned by Write is valid until the next
    // init.
    std::unique_ptr<QTemporaryDir> dir_;
};

// Qt Test calls this before every test function and again before every data row. Replacing the
// pointer deletes the previous directory with its files, so names such as broken.bmp can be used
// again.
void PartCommandsTest::init() {
    dir_ = std::make_unique<QTemporaryDir>();
}

// Returns the full path of the new file, which is closed by the time the caller gets it. An error
// ends the whole program with qFatal, since the QtTest macros leave a function with a plain return
// and cannot be used where a value is due.
QString PartCommandsTest::Write(const QString& name, const QByteArray& bytes) {
    const QString path = dir_->filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        qFatal("cannot write test file");
    }
    return path;
}

// Resolutions are in pixels per metre: 11811 is about 300 dpi, and the fallback of 10000 is
// exactly 254 dpi. A zero on one axis discards the valid value of the other too, so 11811 x 0
// becomes 10000 x 10000.
void PartCommandsTest::importReadsResolutionAndWarns_data() {
    QTest::addColumn<QByteArray>("bmp");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<uint>("resolutionX");
    QTest::addColumn<uint>("resolutionY");
    QTest::newRow("300 dpi") << Bmp24(30, 20, 11811, 11811) << QString() << 11811u << 11811u;
    QTest::newRow("unequal") << Bmp24(30, 20, 3937, 11811) << QString() << 3937u << 11811u;
    QTest::newRow("vertical 0") << Bmp24(30, 20, 11811, 0) << kZeroResolution << 10000u << 10000u;
    QTest::newRow("horizontal 0") << Bmp24(30, 20, 0, 5000) << kZeroResolution << 10000u << 10000u;
    QTest::newRow("core header") << Bmp24(30, 20, 0, 0, true) << kNoInfoHeader << 10000u << 10000u;
}

// Accepting the dialog unchanged takes the whole picture, at the header's resolution.
void PartCommandsTest::importReadsResolutionAndWarns() {
    QFETCH(QByteArray, bmp);
    QFETCH(QString, warning);
    QFETCH(uint, resolutionX);
    QFETCH(uint, resolutionY);
    Board board;
    board.Import(Write(QStringLiteral("Platine ä.bmp"), bmp));

    QCOMPARE(board.dialogs.fileAsks.size(), 1u);
    QCOMPARE(board.dialogs.fileAsks[0].settings.Filter, QString("Bitmaps (*.bmp)"));
    // A usable header must not bring up any message; otherwise exactly one warning is expected.
    if (warning.isEmpty()) {
        QVERIFY(board.dialogs.boxes.empty());
    } else {
        QCOMPARE(board.dialogs.boxes.size(), 1u);
        QCOMPARE(board.dialogs.boxes[0].kind, QString("warning"));
        QCOMPARE(board.dialogs.boxes[0].caption, QString("Fehlende Informationen"));
        QCOMPARE(board.dialogs.boxes[0].text, warning);
    }
    // The crop dialog still exists after the import, closed, so the resolution it worked with can
    // be read here.
    QCOMPARE(board.commands.CropDialog()->ResolutionX, float(resolutionX));
    QCOMPARE(board.commands.CropDialog()->ResolutionY, float(resolutionY));

    QCOMPARE(board.platine.size(), 1u);
    const TPart& part = board.platine[0];
    QCOMPARE(part.ResolutionX, resolutionX);
    QCOMPARE(part.ResolutionY, resolutionY);
    QCOMPARE(part.PixelWidth, 30u);
    QCOMPARE(part.PixelHeight, 20u);
    QCOMPARE(part.Bitmap->Format(), raster::PixelFormat::Mono1);
    QVERIFY(!part.MirrorH && !part.MirrorV && !part.Rotate90 && !part.Invert);
    QCOMPARE(part.ScaleX, 1.0f);
    QCOMPARE(part.ScaleY, 1.0f);
    QCOMPARE(part.PosX, 0.0f);
    QCOMPARE(part.PosY, 0.0f);
    QCOMPARE(part.Name, std::string("Platine \xE4.bmp"));  // Windows-1252
    QCOMPARE(board.Lines(), QStringList{"Platine ä.bmp"});
    QCOMPARE(board.list.currentRow(), 0);
    // The current row and the selection are separate things in Qt, so both are checked.
    QVERIFY(board.list.item(0)->isSelected());
    QCOMPARE(board.listClicks, 1);
    QCOMPARE(board.redraws, 1);
}

// A QRect built from two corner points includes both, so (10, 0) to (109, 49) is 100 x 50 pixels,
// matching the inclusive edges of the dialog. The single pixel is the bottom right corner of the
// 120 x 60 picture, where an error of one would run past the edge.
void PartCommandsTest::cropBecomesMonoPiece_data() {
    QTest::addColumn<QRect>("crop");
    QTest::newRow("whole picture") << QRect(QPoint(0, 0), QPoint(119, 59));
    QTest::newRow("inner block") << QRect(QPoint(10, 0), QPoint(109, 49));
    QTest::newRow("one pixel") << QRect(QPoint(119, 59), QPoint(119, 59));
    QTest::newRow("one column") << QRect(QPoint(7, 3), QPoint(7, 40));
    QTest::newRow("one row") << QRect(QPoint(0, 13), QPoint(119, 13));
}

// Every pixel of the piece is its source pixel made 1-bit: pure white stays white, all else,
// near-white too, turns black.
void PartCommandsTest::cropBecomesMonoPiece() {
    QFETCH(QRect, crop);
    Board board;
    board.Import(Write("art.bmp", Bmp24(120, 60, 11811, 11811)), [&](TForm3& dialog) {
        SetCrop(dialog, crop.left(), crop.top(), crop.right(), crop.bottom());
    });
    QCOMPARE(board.platine.size(), 1u);
    const raster::Bitmap& piece = *board.platine[0].Bitmap;
    QCOMPARE(piece.Width(), crop.width());
    QCOMPARE(piece.Height(), crop.height());
    QCOMPARE(board.platine[0].PixelWidth, std::uint32_t(crop.width()));
    QCOMPARE(board.platine[0].PixelHeight, std::uint32_t(crop.height()));
    // Piece coordinates start at the crop's corner, so the source is read with that offset. In the
    // inner block, piece pixel (0, 0) is source pixel (10, 0), which is near-white and therefore
    // expected black.
    const testsupport::ImageDifference difference = testsupport::ComparePixels(
        {0, 0, piece.Width(), piece.Height()}, [&](int x, int y) { return piece.Pixel(x, y); },
        [&](int x, int y) { return MonoOf(SourceColor(crop.left() + x, crop.top() + y)); });
    QVERIFY2(difference.Same(), difference.Describe().c_str());
}

// The crossed rows miss by one, the smallest case there is: with inclusive edges, left 11 and
// right 10 leave 10 - 11 + 1 = 0 columns. The cancelled row uses valid edges, so only the button
// can be what stops it.
void PartCommandsTest::crossedOrCancelledAddsNothing_data() {
    QTest::addColumn<QList<int>>("edges");  // left, top, right, bottom
    QTest::addColumn<bool>("accept");
    QTest::newRow("left past right") << QList<int>{11, 0, 10, 19} << true;
    QTest::newRow("top past bottom") << QList<int>{0, 6, 29, 5} << true;
    QTest::newRow("Abbrechen") << QList<int>{0, 0, 29, 19} << false;
}

void PartCommandsTest::crossedOrCancelledAddsNothing() {
    QFETCH(QList<int>, edges);
    QFETCH(bool, accept);
    Board board;
    const QString path = Write("art.bmp", Bmp24(30, 20, 11811, 11811));
    board.dialogs.fileAnswers.push_back(path);
    // The lambda refers to the local edges, which is fine because it runs inside the AddPart call
    // below.
    board.AnswerCrop(
        [&](TForm3& dialog) { SetCrop(dialog, edges[0], edges[1], edges[2], edges[3]); }, accept);
    board.commands.AddPart(board.platine, board.list, board.box);

    QVERIFY(board.platine.empty());
    QCOMPARE(board.list.count(), 0);
    // Crossed edges are turned down without a message.
    QVERIFY(board.dialogs.boxes.empty());
    QCOMPARE(board.redraws, 0);
    QCOMPARE(board.listClicks, 0);

    // A cancelled picture dialog does not even make a crop dialog.
    board.dialogs.fileAnswers.push_back(std::nullopt);
    // A QPointer becomes null when its object is deleted, so the checks below show that the old
    // dialog is still alive, and not merely that a new one got the same address.
    const QPointer<TForm3> before = board.commands.CropDialog();
    board.commands.AddPart(board.platine, board.list, board.box);
    QVERIFY(!before.isNull());
    QCOMPARE(board.commands.CropDialog(), before.data());
    QVERIFY(board.platine.empty());
}

void PartCommandsTest::unreadableFileEndsImport_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("warnings");
    QByteArray truncated = Bmp24(30, 20, 11811, 11811);
    // The full file has 54 + 20 * 92 = 1894 bytes. Cutting it at 200 leaves the headers whole and
    // the pixels ending within the second stored row.
    truncated.truncate(200);
    QByteArray badDepth = Bmp24(30, 20, 11811, 0);
    // Offset 28 is the low byte of the bit depth: 14 bytes of file header, then header size, width
    // and height at 4 each and 2 for the planes. With the vertical resolution at 0 too, the row
    // expects one warning, so the resolution is judged before the depth makes the import fail.
    badDepth[28] = 7;  // 7 bits per pixel
    QTest::newRow("pixels cut short")
        << truncated << "broken.bmp: Die BMP-Datei ist unvollständig." << 0;
    QTest::newRow("no bitmap at all")
        << QByteArray("hello")
        << "broken.bmp: kein unterstütztes Bildformat (BMP, PNG, TIFF, JPEG, PDF, SVG)." << 0;
    QTest::newRow("bad depth, zero res")
        << badDepth << "broken.bmp: Die BMP-Datei ist fehlerhaft." << 1;
    // The bytes of this row are not used; the test recognises the row by its tag and passes a path
    // where no file exists.
    QTest::newRow("missing file") << QByteArray() << "Cannot open file" << 0;
    QTest::newRow("picture too large")
        << BlankRle8(25000)
        << "broken.bmp: Das Bild ist zu groß (25000 × 25000 Bildpunkte) und damit größer als die "
           "Grenze von 600 MB."
        << 0;
}

// The failure reaches the caller (and so the default error report); no piece, no crop dialog.
void PartCommandsTest::unreadableFileEndsImport() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    QFETCH(int, warnings);
    Board board;
    const QString path = QTest::currentDataTag() == QLatin1String("missing file")
                             ? dir_->filePath("gone.bmp")
                             : Write("broken.bmp", bytes);
    board.dialogs.fileAnswers.push_back(path);
    // Should an import get as far as the crop dialog after all, this accepts it, so the checks
    // below fail instead of the test waiting for a click.
    board.AnswerCrop({});
    QString message;
    try {
        board.commands.AddPart(board.platine, board.list, board.box);
    } catch (const base::Error& failure) {
        message = QString::fromStdString(failure.what());
    }
    // Only the start is compared, so text after "Cannot open file" does not matter. If nothing was
    // thrown, the message is empty and the check fails.
    QVERIFY2(message.startsWith(error), qPrintable(message));
    QCOMPARE(int(board.dialogs.boxes.size()), warnings);
    QVERIFY(board.platine.empty());
    QCOMPARE(board.list.count(), 0);
    QVERIFY(!board.commands.CropDialog() || !board.commands.CropDialog()->isVisible());
}

void PartCommandsTest::importingTwiceSelectsEachInTurn() {
    Board board;
    const QString path = Write("same.bmp", Bmp24(30, 20, 11811, 11811));
    board.Import(path);
    const QPointer<TForm3> first = board.commands.CropDialog();
    // The narrower crop gives the second piece a width of 10 instead of 30, which tells the two
    // apart although their names are the same.
    board.Import(path, [](TForm3& dialog) { SetCrop(dialog, 0, 0, 9, 9); });
    QVERIFY(first.isNull());  // a fresh dialog per import, the old one gone
    // Equal names stay separate lines; a piece is identified by its position and not by its name.
    QCOMPARE(board.Lines(), (QStringList{"same.bmp", "same.bmp"}));
    QCOMPARE(board.list.currentRow(), 1);
    QCOMPARE(board.platine[1].PixelWidth, 10u);
    QCOMPARE(board.listClicks, 2);
    QCOMPARE(board.redraws, 2);
}

// The last piece fills the gap instead of the others moving up: a, b, c without a becomes c, b.
// The selection stays on the slot, which now shows the moved piece. If the last line itself is
// removed, there is nothing to move and the selection ends at -1.
void PartCommandsTest::removalMovesLastPieceIntoSlot_data() {
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("remove");
    QTest::addColumn<QStringList>("remaining");
    QTest::addColumn<int>("selected");
    QTest::newRow("first of three")
        << QStringList{"a", "b", "c"} << 0 << QStringList{"c", "b"} << 0;
    QTest::newRow("middle of three")
        << QStringList{"a", "b", "c"} << 1 << QStringList{"a", "c"} << 1;
    QTest::newRow("last of three")
        << QStringList{"a", "b", "c"} << 2 << QStringList{"a", "b"} << -1;
    QTest::newRow("only") << QStringList{"a"} << 0 << QStringList{} << -1;
}

// The moved piece keeps its head and artwork; array, list and selection stay in step.
void PartCommandsTest::removalMovesLastPieceIntoSlot() {
    QFETCH(QStringList, names);
    QFETCH(int, remove);
    QFETCH(QStringList, remaining);
    QFETCH(int, selected);
    Board board;
    // Position, width and artwork all follow from the index, so each piece can be recognised
    // later: c gets PosX 2 and width 3. The array and the list are filled in the same order,
    // because a row number stands for an array index.
    for (int i = 0; i < names.size(); ++i) {
        TPart part;
        part.Name = names[i].toStdString();
        part.PosX = float(i);
        part.PixelWidth = std::uint32_t(i + 1);
        part.Bitmap = std::make_shared<const raster::Bitmap>(i + 1, 1, raster::PixelFormat::Mono1);
        board.platine.push_back(part);
        board.list.addItem(names[i]);
    }
    // Remembers which bitmap object belongs to which name. The pointers are only compared, to show
    // that a moved piece keeps the same artwork and not just an equal copy.
    std::map<std::string, const raster::Bitmap*> artwork;
    for (const TPart& part : board.platine) {
        artwork[part.Name] = part.Bitmap.get();
    }
    board.list.setCurrentRow(remove);
    board.dialogs.questionAnswers.push_back(true);
    board.commands.DeletePart(board.platine, board.list, board.box);

    QCOMPARE(board.dialogs.boxes.size(), 1u);
    QCOMPARE(board.dialogs.boxes[0].kind, QString("question"));
    QCOMPARE(board.dialogs.boxes[0].caption, QString("Platinenstück entfernen"));
    QCOMPARE(board.dialogs.boxes[0].text,
             QString("Wollen Sie das Platinenstück wirklich entfernen ?"));
    QCOMPARE(board.Lines(), remaining);
    QCOMPARE(board.platine.size(), std::size_t(remaining.size()));
    // The name leads back to the piece's first index, and from there to its expected values. After
    // removing a, slot 0 holds c with original index 2, so PosX must be 2 and the width 3.
    for (std::size_t i = 0; i < board.platine.size(); ++i) {
        const TPart& part = board.platine[i];
        const int original = int(names.indexOf(QString::fromStdString(part.Name)));
        QCOMPARE(QString::fromStdString(part.Name), remaining[qsizetype(i)]);
        QCOMPARE(part.PosX, float(original));
        QCOMPARE(part.PixelWidth, std::uint32_t(original + 1));
        QCOMPARE(part.Bitmap.get(), artwork[part.Name]);
    }
    QCOMPARE(board.list.currentRow(), selected);
    QCOMPARE(board.list.selectedItems().size(), selected < 0 ? 0 : 1);
    QCOMPARE(board.listClicks, 0);  // the grid goes on showing what it showed
    QCOMPARE(board.redraws, 1);
}

// Covers the two ways in which DeletePart leaves everything alone. The single box counted after
// the second call also confirms that the first call asked nothing.
void PartCommandsTest::removalNeedsSelectionAndYes() {
    Board board;
    for (const char* name : {"a", "b"}) {
        TPart part;
        part.Name = name;
        part.Bitmap = std::make_shared<const raster::Bitmap>(1, 1, raster::PixelFormat::Mono1);
        board.platine.push_back(part);
        board.list.addItem(name);
    }
    // Adding lines does not select any, so there is no current piece yet, and no answer has been
    // queued for a question.
    board.commands.DeletePart(board.platine, board.list, board.box);
    QVERIFY(board.dialogs.boxes.empty());  // nothing selected: nothing asked

    board.list.setCurrentRow(0);
    board.dialogs.questionAnswers.push_back(false);
    board.commands.DeletePart(board.platine, board.list, board.box);
    QCOMPARE(board.dialogs.boxes.size(), 1u);
    QCOMPARE(board.Lines(), (QStringList{"a", "b"}));
    QCOMPARE(board.platine.size(), 2u);
    QCOMPARE(board.list.currentRow(), 0);
    QCOMPARE(board.redraws, 0);
}

// The main window's "+" and "-" of board 2 work on board 2 only: its array, list, grid and view;
// a picture that does not load reaches the default error report.
void PartCommandsTest::plusAndMinusServeTheirOwnBoard() {
    ScriptedDialogs dialogs;
    // Sends the application's own error report to the scripted dialogs, where the last step reads
    // it. The cast requires that the running application object really is an Application.
    static_cast<Application*>(qApp)->SetDialogs(&dialogs);
    TForm1 form(dialogs);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Reference pictures of both views, taken once the window is on screen. They are deep copies,
    // so later drawing does not change them.
    const QImage emptyView = form.ImgU->Canvas().copy();
    const QImage upperView = form.ImgO->Canvas().copy();

    dialogs.fileAnswers.push_back(Write("lower.bmp", Bmp24(30, 20, 11811, 11811)));
    // The crop dialog is looked up as the active modal window, because this test has no access to
    // the form's commands. The timer must be started before the click, which returns only after
    // the import.
    QTimer::singleShot(0, &form, [] {
        if (auto* crop = qobject_cast<TForm3*>(QApplication::activeModalWidget())) {
            crop->Button1->click();
        }
    });
    form.AddU->click();
    QCOMPARE(dialogs.fileAsks.size(), 1u);
    const QString filter = dialogs.fileAsks[0].settings.Filter;
    // Only the beginning and the end are fixed, so further formats may be listed between them.
    QVERIFY(filter.startsWith(
        "Alle Vorlagen (*.bmp *.png *.tif *.tiff *.jpg *.jpeg *.pdf *.svg *.svgz *.gbr "));
    QVERIFY(filter.endsWith(";;Bitmaps (*.bmp);;Alle Dateien (*)"));
    QCOMPARE(dialogs.fileAsks[0].settings.DefaultSuffix, QString("bmp"));
    QVERIFY(form.PlatineO.empty());
    QCOMPARE(form.PlatineU.size(), 1u);
    QCOMPARE(form.ListU->count(), 1);
    QCOMPARE(form.ListU->item(0)->text(), QString("lower.bmp"));
    QVERIFY(form.ListU->item(0)->isSelected());
    // The first property shows the width, so its text tells which piece the grid is displaying.
    const QString shownWidth = form.PropertiesU->Properties().Items(0).DisplayText();
    QVERIFY2(shownWidth.contains("(30 px)"), qPrintable(shownWidth));
    QVERIFY(form.ImgU->Canvas() != emptyView);
    QCOMPARE(form.ImgO->Canvas(), upperView);

    // A second, narrower piece; removing it (the last line) selects nothing and leaves the grid
    // showing the removed piece.
    dialogs.fileAnswers.push_back(Write("narrow.bmp", Bmp24(30, 20, 11811, 11811)));
    QTimer::singleShot(0, &form, [] {
        if (auto* crop = qobject_cast<TForm3*>(QApplication::activeModalWidget())) {
            // Columns 0 to 9 remain, so the grid shows 10 px for this piece and 30 px for the
            // first one.
            crop->CropR->setValue(9);
            crop->Button1->click();
        }
    });
    form.AddU->click();
    QCOMPARE(form.ListU->count(), 2);
    dialogs.questionAnswers.push_back(true);
    form.DelU->click();
    QCOMPARE(form.PlatineU.size(), 1u);
    QVERIFY(form.ListU->selectedItems().isEmpty());
    const QString stillShown = form.PropertiesU->Properties().Items(0).DisplayText();
    QVERIFY2(stillShown.contains("(10 px)"), qPrintable(stillShown));

    // The previous removal left nothing selected, and without a selection the "-" button would not
    // ask or remove anything.
    form.ListU->setCurrentRow(0);
    dialogs.questionAnswers.push_back(true);
    form.DelU->click();
    QVERIFY(form.PlatineU.empty());
    QCOMPARE(form.ListU->count(), 0);
    // With the last piece gone, the view must match the empty board pixel for pixel.
    QCOMPARE(form.ImgU->Canvas(), emptyView);

    // The signature BM makes this count as a BMP, so it is reported as incomplete and not as an
    // unknown format like "hello" above. No crop answer is needed, as loading fails first.
    dialogs.fileAnswers.push_back(Write("broken.bmp", QByteArray("BM broken")));
    form.AddO->click();
    QVERIFY(form.PlatineO.empty());
    QCOMPARE(dialogs.boxes.back().kind, QString("error"));
    QCOMPARE(dialogs.boxes.back().text, QString("broken.bmp: Die BMP-Datei ist unvollständig."));
    // The application was given a pointer to a local object that ends with this function.
    static_cast<Application*>(qApp)->SetDialogs(nullptr);
}

// Names are stored in Windows-1252. The arrow has no code there and turns into a question mark, in
// the list as well; the euro sign is the single byte 0x80.
void PartCommandsTest::importedNameIsTheStoredName_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("stored");  // Windows-1252
    QTest::addColumn<QString>("shown");
    QTest::newRow("arrow") << QStringLiteral("Platine→1.bmp") << QByteArray("Platine?1.bmp")
                           << QStringLiteral("Platine?1.bmp");
    QTest::newRow("euro") << QStringLiteral("Preis €.bmp") << QByteArray("Preis \x80.bmp")
                          << QStringLiteral("Preis €.bmp");
    // An o followed by a combining diaeresis must become the one character ö, byte F6. The escape
    // \xF6 ends where it should because h is not a hex digit; a letter from a to f after it would
    // be read as part of the number.
    QTest::newRow("separate accent") << QStringLiteral("Ro\u0308hre.bmp")
                                     << QByteArray("R\xF6hre.bmp") << QStringLiteral("Röhre.bmp");
}

// From the moment of the import the list and the piece hold the name the layout file will hold.
void PartCommandsTest::importedNameIsTheStoredName() {
    QFETCH(QString, fileName);
    QFETCH(QByteArray, stored);
    QFETCH(QString, shown);
    Board board;
    board.Import(Write(fileName, Bmp24(4, 3, 11811, 11811)));
    QCOMPARE(board.platine.size(), 1u);
    QCOMPARE(QByteArray::fromStdString(board.platine[0].Name), stored);
    QCOMPARE(board.Lines(), QStringList{shown});
}

// A PDF that takes all the memory it can gets the limit's message; the board, its list and the
// crop dialog stay as they were, and the child is gone.
void PartCommandsTest::documentBeyondTheLimitsLeavesTheBoard() {
    // The message contains a formatted number, and "1,5" with a comma needs the German locale. The
    // default applies to the whole process, not just to this test.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Board board;
    // An ordinary import first, so that there is a piece, a list line and a crop dialog that the
    // failure could disturb.
    board.Import(Write(QStringLiteral("a.bmp"), Bmp24(4, 3, 11811, 11811)));
    QCOMPARE(board.platine.size(), 1u);
    const QPointer<TForm3> crop = board.commands.CropDialog();
    QString message;
    try {
        // Takes the path directly, so no file answer is queued.
        board.commands.AddPictureFile(board.platine, board.list, board.box,
                                      VELTRANO_HOSTILE_DATA "/operator-bomb.pdf");
    } catch (const base::Error& failure) {
        message = QString::fromStdString(failure.what());
    }
    QCOMPARE(message, QStringLiteral("operator-bomb.pdf: Die Datei braucht mehr als 1,5 GB "
                                     "Speicher und wurde nicht importiert."));
    QCOMPARE(board.platine.size(), 1u);
    QCOMPARE(board.Lines(), QStringList{"a.bmp"});
    QCOMPARE(board.commands.CropDialog(), crop.data());
    // With WNOHANG, 0 would mean that a child is still running, and a process id that one had
    // ended without being collected. Only -1 with ECHILD shows that there is no child at all.
    QVERIFY(waitpid(-1, nullptr, WNOHANG) == -1 && errno == ECHILD);
}

// "Abbrechen" in the progress window ends the child at once: nothing is added, no crop dialog
// opens, and the child is gone.
void PartCommandsTest::cancelEndsTheImport() {
    Board board;
    int clicks = 0;
    // Declared after the board and the counter, which its callback refers to, so it is destroyed
    // before them.
    QTimer cancel;
    // The progress window appears at some point during the import, so the timer looks for it every
    // 20 ms. The window must be closed by the next tick after the click, or the counter would go
    // beyond 1.
    QObject::connect(&cancel, &QTimer::timeout, [&board, &clicks] {
        auto* progress = board.window.findChild<ImportProgress*>();
        if (progress && progress->isVisible()) {
            QCOMPARE(progress->Caption->text(), QStringLiteral("Lese nested-forms.pdf ..."));
            progress->CancelButton->click();
            ++clicks;
        }
    });
    // Has to run before the import, whose event loop delivers the ticks.
    cancel.start(20);
    // There is no try here: cancelling ends the import with a normal return and not with an error.
    board.commands.AddPictureFile(board.platine, board.list, board.box,
                                  VELTRANO_HOSTILE_DATA "/nested-forms.pdf");
    QCOMPARE(clicks, 1);
    QVERIFY(board.platine.empty());
    // No import on this board got as far as cropping, so there has never been a dialog.
    QVERIFY(!board.commands.CropDialog());
    QVERIFY(waitpid(-1, nullptr, WNOHANG) == -1 && errno == ECHILD);
}

// The test class is declared in this source file, so its moc output has to be included at the end.
VELTRANO_TEST_MAIN(PartCommandsTest)

#include "PartCommandsTest.moc"
