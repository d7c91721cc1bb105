// What the error box says when an import or a save fails, in both languages: the file named
// first, our own words, and a library's words only on a second line.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <string>

#include "app/Language.h"
#include "base/CreateFailure.h"
#include "controls/ErrorReport.h"
#include "gerber/FileSyntax.h"
#include "gerber/RasterFrame.h"
#include "picture/PictureFile.h"
#include "ui/TestMain.h"
#include "ui/common/CoreTexts.h"

using namespace ui;

namespace {

// The text the error box shows for a failure with this text.
QString Shown(const std::string& failure) {
    // The report text is made first and translated last, by the translations in force at the time
    // of the call. The same failure can therefore be shown in one language after the other.
    return TranslateCoreText(controls::ErrorReportText(QString::fromStdString(failure)));
}

// The failure of importing a file of these bytes.
std::string ImportFailure(const QString& path, const QByteArray& bytes) {
    // Writes the bytes to path and runs the import on them, giving back the text of whatever
    // exception comes. The folder must exist already. The file is closed before the import so that
    // nothing is left in QFile's buffer.
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    file.close();
    try {
        // Opening and reading are both inside the try, so a format may report its failure at
        // either step.
        const picture::PictureFile picture(QFile::encodeName(path).toStdString());
        picture.Read({1, 72});
    } catch (const std::exception& failure) {
        return failure.what();
    }
    // Reached only when the import succeeds; these words match no expected message, so the row
    // then fails.
    return "no failure";
}

// A BMP header whose pixels have 7 bits each, which no BMP has.
QByteArray SevenBitBmp() {
    // The pieces add up to 70 bytes: 2 + 8 + 20 + 24 make the 54 bytes of the headers, and 16 more
    // stand for pixels. With pixel data present the file counts as damaged and not as incomplete.
    QByteArray bmp("BM", 2);
    bmp += QByteArray(8, '\0');
    bmp += QByteArray::fromHex(
        "36000000"
        "28000000"
        "02000000"
        "02000000"
        "0100"
        "0700");
    bmp += QByteArray(24 + 16, '\0');
    return bmp;
}

QByteArray Gzip(const QByteArray& text) {
    // A stored (uncompressed) deflate block inside a gzip wrapper needs no compressor here.
    QByteArray out = QByteArray::fromHex("1f8b08000000000000ff01");
    // A stored block gives its length in 16 bits, so the text must be shorter than 65536 bytes.
    const auto size = static_cast<quint16>(text.size());
    out += char(size & 0xFF);
    out += char(size >> 8);
    // Deflate wants the length followed by its complement, low byte first: for "hello" that is 05
    // 00 FA FF. The mask is needed because ~ works on size widened to int.
    out += char(~size & 0xFF);
    out += char((~size >> 8) & 0xFF);
    out += text;
    // CRC-32 computed bit by bit, as the gzip trailer wants it. 0u - (crc & 1) is all ones when
    // the lowest bit is set and zero when not, so the polynomial is applied without a branch. The
    // closing inversion is done where the value is written.
    quint32 crc = 0xFFFFFFFF;
    for (const char c : text) {
        crc ^= static_cast<quint8>(c);
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
        }
    }
    // The trailer holds the checksum and then the unpacked length, four bytes each with the lowest
    // first; a length of 5 becomes 05 00 00 00.
    for (const quint32 field : {~crc, static_cast<quint32>(text.size())}) {
        for (int i = 0; i < 4; ++i) {
            out += static_cast<char>(field >> (8 * i));
        }
    }
    return out;
}

}  // namespace

// Qt Test pairs a slot with the one of the same name ending in _data and runs it once for each row
// filled in there. The last test has no such partner and runs once.
class FailureMessagesTest : public QObject {
    Q_OBJECT
private slots:
    void failuresNameTheFileInTheInterfaceLanguage_data();
    void failuresNameTheFileInTheInterfaceLanguage();
    void cannotCreateSaysWhy_data();
    void cannotCreateSaysWhy();
    void coreNumbersFollowTheLanguage();
};

// Each row is a file name, the file's bytes and the complete text of the box in German and
// English. Comparing complete texts means that a change of wording in a translation has to be made
// here too.
void FailureMessagesTest::failuresNameTheFileInTheInterfaceLanguage_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("german");
    QTest::addColumn<QString>("english");
    const QByteArray png = QByteArray::fromHex("89504e470d0a1a0a0000000d49484452");
    QTest::newRow("text") << "notes.txt" << QByteArray("hello\n")
                          << "notes.txt: kein unterstütztes Bildformat (BMP, PNG, TIFF, JPEG, "
                             "PDF, SVG)."
                          << "notes.txt: not a supported picture format (BMP, PNG, TIFF, JPEG, "
                             "PDF, SVG).";
    // The name itself contains a colon and a space, so code that took the file name to end at the
    // first ": " would fail this row.
    QTest::newRow("Gerber drawing nothing")
        << "top: copper.gbr" << QByteArray("G04 top*\n%FSLAX24Y24*%\n")
        << "top: copper.gbr: Die Datei zeichnet nichts."
        << "top: copper.gbr: The file draws nothing.";
    // Lines are counted from 1: the unknown D17 stands on the third.
    QTest::newRow("Gerber with an unknown aperture")
        << "copper.gbr" << QByteArray("%FSLAX26Y26*%\n%MOMM*%\nD17*\n")
        << "copper.gbr: Zeile 3: Blende D17 ist nicht definiert."
        << "copper.gbr: Line 3: Aperture D17 is not defined.";
    QTest::newRow("Excellon with a bad number")
        << "holes.drl" << QByteArray("M48\nMETRIC\nT1C0.8\n%\nT1\nX1.2.3Y0\n")
        << "holes.drl: Zeile 6: Koordinate erwartet statt \"1.2.3\"."
        << "holes.drl: Line 6: Coordinate expected instead of \"1.2.3\".";
    // The explicit length keeps the zero bytes; without it the array would end before the first of
    // them, after 3 bytes.
    QTest::newRow("cut BMP") << "cut.bmp" << QByteArray("BM\x46\0\0\0\0\0\0\0\x3e\0\0\0", 14)
                             << "cut.bmp: Die BMP-Datei ist unvollständig."
                             << "cut.bmp: The BMP file is incomplete.";
    QTest::newRow("BMP of 7 bits a pixel")
        << "seven.bmp" << SevenBitBmp() << "seven.bmp: Die BMP-Datei ist fehlerhaft."
        << "seven.bmp: The BMP file is damaged.";
    QTest::newRow("cut PNG") << "cut.png" << png << "cut.png: Die PNG-Datei ist unvollständig."
                             << "cut.png: The PNG file is incomplete.";
    QTest::newRow("JPEG start only") << "start.jpg" << QByteArray::fromHex("ffd8")
                                     << "start.jpg: Die JPEG-Datei ist unvollständig."
                                     << "start.jpg: The JPEG file is incomplete.";
    // The second line holds the library's own words and is the same in both languages, so this row
    // also depends on how the TIFF library phrases the failure.
    QTest::newRow("TIFF header only")
        << "head.tif" << QByteArray::fromHex("49492a0008000000")
        << "head.tif: Die TIFF-Datei ist fehlerhaft.\nCan not read TIFF directory count."
        << "head.tif: The TIFF file is damaged.\nCan not read TIFF directory count.";
    // The content counts, not the ending of the name: once unpacked it is plain text, and the file
    // is refused as an unsupported format.
    QTest::newRow("packed text") << "text.svgz" << Gzip("hello")
                                 << "text.svgz: kein unterstütztes Bildformat (BMP, PNG, TIFF, "
                                    "JPEG, PDF, SVG)."
                                 << "text.svgz: not a supported picture format (BMP, PNG, TIFF, "
                                    "JPEG, PDF, SVG).";
    QTest::newRow("PDF without pages")
        << "empty.pdf" << QByteArray("%PDF-1.4\n%%EOF\n")
        << "empty.pdf: Die PDF-Datei ist fehlerhaft und kann nicht gelesen werden."
        << "empty.pdf: The PDF file is damaged and cannot be read.";
    QTest::newRow("broken SVG") << "cut.svg"
                                << QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\"")
                                << "cut.svg: Die SVG-Datei ist fehlerhaft und kann nicht gelesen "
                                   "werden."
                                << "cut.svg: The SVG file is damaged and cannot be read.";
}

// The import fails once, before any translations are made here, and its one text is then shown in
// both languages. The folder is a temporary one with a changing path, while the expected texts
// start with the bare file name, so the path must not get into the message.
void FailureMessagesTest::failuresNameTheFileInTheInterfaceLanguage() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, german);
    QFETCH(QString, english);
    QTemporaryDir folder;
    const std::string failure = ImportFailure(folder.filePath(name), bytes);
    {
        const app::Translations translations(QStringLiteral("de"));
        QCOMPARE(Shown(failure), german);
    }
    const app::Translations translations(QStringLiteral("en"));
    QCOMPARE(Shown(failure), english);
}

// The error numbers are handed over directly, so no full disk or read-only file system is needed.
// The first half of the sentence stays English in both languages; only the reason after the colon
// is translated.
void FailureMessagesTest::cannotCreateSaysWhy_data() {
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("german");
    QTest::addColumn<QString>("english");
    const QString start = QStringLiteral("Cannot create file /nix/a.pla: ");
    QTest::newRow("EACCES") << EACCES << start + "keine Berechtigung." << start + "no permission.";
    QTest::newRow("EROFS") << EROFS << start + "das Dateisystem ist nur lesbar."
                           << start + "the file system is read-only.";
    QTest::newRow("ENOSPC") << ENOSPC << start + "kein Platz mehr frei."
                            << start + "no space left.";
    QTest::newRow("ENOENT") << ENOENT << start + "der Ordner existiert nicht."
                            << start + "the folder does not exist.";
    // This value is no errno of the system but travels in the same int, so it must differ from the
    // numbers above.
    QTest::newRow("broken link") << base::kBrokenLink
                                 << start + "die Verknüpfung führt zu keiner Datei."
                                 << start + "the link leads to no file.";
    // Without a reason the sentence ends with a full stop after the path, with no colon left over.
    QTest::newRow("none") << 0 << QStringLiteral("Cannot create file /nix/a.pla.")
                          << QStringLiteral("Cannot create file /nix/a.pla.");
}

// If ThrowCannotCreate came back without throwing, failure would stay empty and the first
// comparison would fail.
void FailureMessagesTest::cannotCreateSaysWhy() {
    QFETCH(int, error);
    QFETCH(QString, german);
    QFETCH(QString, english);
    std::string failure;
    try {
        base::ThrowCannotCreate("/nix/a.pla", error);
    } catch (const std::exception& e) {
        failure = e.what();
    }
    {
        const app::Translations translations(QStringLiteral("de"));
        QCOMPARE(Shown(failure), german);
    }
    const app::Translations translations(QStringLiteral("en"));
    QCOMPARE(Shown(failure), english);
}

// The core writes a decimal comma; a translation shows the number as its sentence shows the
// others.
void FailureMessagesTest::coreNumbersFollowTheLanguage() {
    // The result is dereferenced at once, so the layer has to be one that earns the warning: 0.05
    // mm at 600 dpi is 0.05 / 25.4 * 600, about 1.18 pixels, which is below 1.5.
    const std::string warning = *gerber::NarrowApertureWarning(
        gerber::ReadLayer("%FSLAX26Y26*%%MOMM*%%ADD10C,0.05*%D10*X0Y0D03*M02*", "thin.gbr"), 600);
    {
        const app::Translations translations(QStringLiteral("de"));
        QCOMPARE(Shown(warning),
                 QStringLiteral("Die schmalste Blende (0,050 mm) ist bei 600 dpi schmaler als 1,5 "
                                "Bildpunkte und übersteht das Drucken vielleicht nicht."));
    }
    const app::Translations translations(QStringLiteral("en"));
    QCOMPARE(Shown(warning), QStringLiteral("The narrowest aperture (0.050 mm) is narrower than "
                                            "1.5 pixels at 600 dpi and may not survive printing."));
}

VELTRANO_TEST_MAIN(FailureMessagesTest)
#include "FailureMessagesTest.moc"
