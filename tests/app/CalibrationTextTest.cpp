// The calibration page speaks the interface's language; the printer's name and the numbers stay.
#include <QLocale>
#include <QTest>
#include <string>
#include <vector>

#include "app/Language.h"
#include "ui/TestMain.h"
#include "ui/print/CalibrationText.h"

using namespace ui;

class CalibrationTextTest : public QObject {
    Q_OBJECT
private slots:
    void pageFollowsTheInterfaceLanguage();
    void dateInTheCLocaleIsIso();
};

// The inner block ends the German translations before the English ones are made; the German
// paragraphs are plain strings and outlive them for the comparisons.
void CalibrationTextTest::pageFollowsTheInterfaceLanguage() {
    // The two resolutions differ and the printer's name has an umlaut and a colon, so swapped axes
    // or a garbled encoding would fail the comparison.
    const auto page = [] {
        return CalibrationParagraphs(QStringLiteral("Büro: Laser"), 600, 1200,
                                     QStringLiteral("01.02.27"));
    };
    std::vector<std::string> german;
    {
        const app::Translations translations(QStringLiteral("de"));
        german = page();
    }
    QCOMPARE(german.size(), std::size_t{5});
    QCOMPARE(german[0], std::string("Kalibrierseite"));
    QCOMPARE(german[1], std::string("Drucker: Büro: Laser"));
    QCOMPARE(german[2], std::string("Auflösung: 600 × 1200 dpi"));
    QCOMPARE(german[3], std::string("Datum: 01.02.27"));
    const app::Translations translations(QStringLiteral("en"));
    const std::vector<std::string> english = page();
    QCOMPARE(english.size(), std::size_t{5});
    QCOMPARE(english[0], std::string("Calibration Page"));
    QCOMPARE(english[1], std::string("Printer: Büro: Laser"));
    QCOMPARE(english[2], std::string("Resolution: 600 × 1200 dpi"));
    QCOMPARE(english[3], std::string("Date: 01.02.27"));
    // The long last paragraph is checked only by its start and the command it quotes; the rest may
    // be reworded without breaking the test.
    QVERIFY2(english[4].starts_with("With an accurate ruler, measure"), english[4].c_str());
    QVERIFY(english[4].find("“Calibrate Printer”") != std::string::npos);
}

void CalibrationTextTest::dateInTheCLocaleIsIso() {
    // QSKIP leaves the test, so the ISO form is only demanded where the system's locale is C.
    if (QLocale::system().language() != QLocale::C) {
        QSKIP("the tests run under a locale of their own");
    }
    QCOMPARE(CalibrationDate(QDate(2027, 2, 1)), QStringLiteral("2027-02-01"));
}

// The class with Q_OBJECT stands in a source file, so moc's output for it has to be included after
// it, as below.
VELTRANO_TEST_MAIN(CalibrationTextTest)
#include "CalibrationTextTest.moc"
