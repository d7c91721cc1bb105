/*
 * Builds every window of the program twice, once under German and once under English translations,
 * and compares what a person would read. Walk gathers the texts into one map whose keys name
 * places rather than words, so the two runs can be matched key by key. The German map is made once
 * before the tests and kept in german_; the first test checks it against fixed design texts, the
 * second holds a fresh English walk against it. A last, independent test checks that Qt's own
 * button texts follow the language as well. Scripted dialogs stand in for the message and file
 * boxes, so the walk runs without a user.
 */
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <map>

#include "app/Language.h"
#include "controls/cmpPropertyListBox.h"
#include "raster/Bmp.h"
#include "ui/ScriptedDialogs.h"
#include "ui/TestMain.h"
#include "ui/Unit1.h"
#include "ui/board/PropertyRows.h"
#include "ui/crop/Cutting.h"
#include "ui/print/Preview.h"
#include "ui/print/PrintCommands.h"
#include "ui/print/SheetExportDialog.h"
#include "ui/print/TPrinterSetupDialog.h"
#include "ui/progress/Progress.h"
#include "ui/sheet/AnsiTextValidator.h"

using namespace ui;

namespace {

// Every text a person can read in the windows and boxes, each under a key that names where it
// shows, so that two languages can be compared place by place.
using Texts = std::map<QString, QString>;

// Records the caption of the window and the texts of all its descendants, since findChildren
// searches the whole tree. Labels, buttons, frames, menus and actions are keyed by position and
// class, choice lists and property grids by their own object name plus the entry number.
void AddWidgetTexts(QWidget& window, Texts& texts) {
    const QString name = window.objectName();
    texts[name + QStringLiteral("/caption")] = window.windowTitle();
    int index = 0;
    for (QObject* child : window.findChildren<QObject*>()) {
        // The index advances for every child, even one that adds no text, so a key depends on the
        // order in which the window creates its children. Both languages must therefore build the
        // same tree; a child made in one language only would shift the keys after it.
        const QString key =
            QStringLiteral("%1/%2:%3").arg(name).arg(index++).arg(child->metaObject()->className());
        if (auto* label = qobject_cast<QLabel*>(child)) {
            texts[key] = label->text();
        } else if (auto* button = qobject_cast<QAbstractButton*>(child)) {
            texts[key] = button->text();
        } else if (auto* frame = qobject_cast<QGroupBox*>(child)) {
            texts[key] = frame->title();
        } else if (auto* menu = qobject_cast<QMenu*>(child)) {
            texts[key] = menu->title();
        } else if (auto* action = qobject_cast<QAction*>(child); action && !action->isSeparator()) {
            texts[key] = action->text();
        } else if (auto* combo = qobject_cast<QComboBox*>(child)) {
            for (int item = 0; item < combo->count(); ++item) {
                texts[QStringLiteral("%1/%2/item%3").arg(name, combo->objectName()).arg(item)] =
                    combo->itemText(item);
            }
        } else if (auto* grid = qobject_cast<controls::TPropertyListBox*>(child)) {
            for (int row = 0; row < grid->Properties().Count(); ++row) {
                texts[QStringLiteral("%1/%2/row%3").arg(name, grid->objectName()).arg(row)] =
                    grid->Properties().Items(row).PropertyName();
            }
        }
    }
}

// File dialogs are not opened for this: title and filter are read from the settings the program
// would open them with.
void AddDialogTexts(const QString& name, const FileDialogSettings& dialog, Texts& texts) {
    texts[name + QStringLiteral("/title")] = dialog.Title;
    texts[name + QStringLiteral("/filter")] = dialog.Filter;
}

// Builds every window afresh, so that each text is looked up in the translations installed
// now, and drives the program into each of its message boxes.
Texts Walk() {
    Texts texts;
    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    // The running application object has to be the program's own Application class, because the
    // result of this cast is used at once to route its boxes into the script.
    auto* application = qobject_cast<Application*>(QCoreApplication::instance());
    application->SetDialogs(&dialogs);
    {
        // The inner block destroys the windows before the scripted dialogs are taken away from the
        // application, so no window outlives the dialogs it was given.
        TForm1 form1(dialogs);
        TForm2 form2;
        TForm3 form3;
        TForm4 form4;
        TPrinterSetupDialog setup(form1.Printing().Printer());
        SheetExportDialog sheetExport({QStringLiteral("PDF")}, {});
        form1.UseProgressWindow(form2);
        form1.show();
        for (QWidget* window :
             std::initializer_list<QWidget*>{&form1, &form2, &form3, &form4, &sheetExport}) {
            AddWidgetTexts(*window, texts);
        }
        // Only the caption of the printer setup is recorded; the dialog is left out of the list of
        // windows above.
        texts[QStringLiteral("Setup/caption")] = setup.windowTitle();
        AddDialogTexts(QStringLiteral("OpenDialog1"), form1.OpenDialog1, texts);
        AddDialogTexts(QStringLiteral("SaveDialog1"), form1.SaveDialog1, texts);
        AddDialogTexts(QStringLiteral("OpenPictureDialog1"), form1.OpenPictureDialog1, texts);
        // The export's file dialog, asked for each form in turn and cancelled.
        for (const auto format : {sheetfile::SheetFormat::Pdf, sheetfile::SheetFormat::Png,
                                  sheetfile::SheetFormat::Bmp}) {
            // Both answers are laid out before the trigger, because the command asks its questions
            // while it runs: first the format at 300 dpi, then a file name, where nullopt means
            // cancelled.
            dialogs.exportAnswers = {SheetExportChoice{format, 300, QString()}};
            dialogs.fileAnswers = {std::nullopt};
            form1.Bogenexportieren1->trigger();
            // back() takes the file question just asked, so this must follow the trigger. The
            // numeric value of the format keeps the three entries apart in the map.
            AddDialogTexts(QStringLiteral("Export%1").arg(static_cast<int>(format)),
                           dialogs.fileAsks.back().settings, texts);
        }

        // A picture with no resolution: its warning, then the crop dialog, done at once.
        raster::Bitmap picture(40, 20, raster::PixelFormat::Mono1);
        picture.Fill(raster::kBlack);
        const QString path = dir.filePath(QStringLiteral("platine.bmp"));
        raster::WriteMonoBmpFile(picture, QFile::encodeName(path).toStdString());
        dialogs.fileAnswers = {path};
        // Queued before the click, since the click does not return while the crop dialog is open.
        // The timer then fires inside the dialog's own event loop and presses its button; if
        // another window is modal at that moment it does nothing.
        QTimer::singleShot(0, &form1, [] {
            if (auto* crop = qobject_cast<TForm3*>(QApplication::activeModalWidget())) {
                crop->Button1->click();
            }
        });
        form1.AddO->click();
        // A number that is none, and the question before removing the piece.
        controls::TPropertyListProperties& rows = form1.PropertiesO->Properties();
        // Setting a value from code raises no change event, so DoPropertyChanged is called by hand
        // to make the form read "abc" and complain. The row has to be current first, as the event
        // identifies the edited row by the grid's current index.
        form1.PropertiesO->SetItemIndex(rowPosX);
        rows.Items(rowPosX).SetValue(QStringLiteral("abc"));
        form1.PropertiesO->DoPropertyChanged();
        // Answering no keeps the piece; only the wording of the question matters here.
        dialogs.questionAnswers = {false};
        form1.DelO->click();
        // Progress steps and failures the core words in German, as the program shows them.
        form2.SetStepText("Verarbeite Platine 2 ...");
        texts[QStringLiteral("Form2/step")] = form2.GroupBox1->title();
        Application::ReportText(
            QStringLiteral("Das Bild ist zu groß (70000 × 70000 Bildpunkte) und damit größer als "
                           "die Grenze von 600 MB."));
        texts[QStringLiteral("refused")] = RefusedNotice(QStringLiteral("\u20ac"));
    }
    application->SetDialogs(nullptr);
    // Boxes are numbered in the order they appeared, and their kind is part of the key. The steps
    // above give box0 the missing resolution, box1 the invalid number, box2 the removal question
    // and box3 the refused picture; a new step that raises a box in between renumbers the later
    // ones and the keys the tests ask for.
    for (std::size_t i = 0; i < dialogs.boxes.size(); ++i) {
        const ScriptedDialogs::Box& box = dialogs.boxes[i];
        texts[QStringLiteral("box%1/%2/caption").arg(i).arg(box.kind)] = box.caption;
        texts[QStringLiteral("box%1/%2/text").arg(i).arg(box.kind)] = box.text;
    }
    return texts;
}

// Texts that read the same in both languages: names, signs, units and numbers.
bool SameInEveryLanguage(const QString& text) {
    static const QStringList kWords = {
        QStringLiteral("Veltrano"), QStringLiteral("OK"),  QStringLiteral("Status"),
        QStringLiteral("Bitmaps"),  QStringLiteral("bmp"), QStringLiteral("cm"),
        QStringLiteral("x"),        QStringLiteral("dpi"), QStringLiteral("PDF")};
    QString rest = text;
    for (const QString& word : kWords) {
        // The word boundaries keep short entries from eating into longer words: "x" goes from "10
        // x 15" but stays in "Text". Matching is case sensitive.
        rest.replace(QRegularExpression(QStringLiteral("\\b%1\\b").arg(word)), QString());
    }
    // The class reads as word characters without digits and underscore, that is, letters.
    // Requiring two in a row lets single letters and signs such as "+" through.
    return !rest.contains(QRegularExpression(QStringLiteral("[^\\W\\d_]{2,}")));
}

}  // namespace

// Qt Test runs the private slots in order, with initTestCase first. If that one fails the others
// do not run, so they can rely on german_ being filled.
class TranslationTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void germanKeepsTheDesignTexts();
    void englishTranslatesEveryText();
    void qtDialogsFollowTheLanguage_data();
    void qtDialogsFollowTheLanguage();

private:
    Texts german_;
};

// The translations object is a local that lives to the end of the function, so the whole walk
// takes place while it exists.
void TranslationTest::initTestCase() {
    const app::Translations translations(QStringLiteral("de"));
    QVERIFY(translations.QtLoaded());
    german_ = Walk();
}

void TranslationTest::germanKeepsTheDesignTexts() {
    // A sample from every window and box; the whole walk is checked against English below.
    const std::pair<const char*, const char*> design[] = {
        {"Form1/caption", "Veltrano"},
        {"OpenDialog1/title", "Layout öffnen ..."},
        {"OpenDialog1/filter", "Platinenlayouts (*.pla)"},
        {"SaveDialog1/title", "Layout speichern ..."},
        {"Form1/PropertiesO/row0", "Originalbreite"},
        {"Form1/PropertiesO/row3", "Vert spiegeln"},
        {"Form1/PropertiesU/row3", "Vert Speigeln"},
        {"Form1/PropertiesU/row8", "Zielbeite"},
        {"Form1/PropertiesU/row11", "PositionY"},
        {"Form2/caption", "Bitte warten ..."},
        {"Form2/step", "Verarbeite Platine 2 ..."},
        {"Form3/caption", "Zurechtschneiden"},
        {"Form4/caption", "Druckvorschau"},
        {"Setup/caption", "Drucker einrichten"},
        {"box0/warning/caption", "Fehlende Informationen"},
        {"box0/warning/text", "Bitmapinformationen ungültig. Nehme 254 dpi als Auflösung an."},
        {"box1/error/caption", "Fehler bei der Eingabe"},
        {"box1/error/text", "Keine gültige Fließkommazahl"},
        {"box2/question/caption", "Platinenstück entfernen"},
        {"box2/question/text", "Wollen Sie das Platinenstück wirklich entfernen ?"},
        {"box3/error/text",
         "Das Bild ist zu groß (70000 × 70000 Bildpunkte) und damit größer als die Grenze von 600 "
         "MB."},
        {"refused", "„€“ kann in einer Layoutdatei nicht gespeichert werden."},
    };
    for (const auto& [key, text] : design) {
        // Checked before at(), which would throw on a missing key; this way the failure names the
        // key. The comparison is exact, spelling and spacing included.
        QVERIFY2(german_.count(QString::fromUtf8(key)) == 1, key);
        QCOMPARE(german_.at(QString::fromUtf8(key)), QString::fromUtf8(text));
    }
    // The texts that have no place of their own in the walk's keys: menus, labels, buttons.
    QStringList shown;
    // Keys are dropped here, so the list below proves that a text appears somewhere, not where.
    for (const auto& [key, text] : german_) {
        shown << text;
    }
    for (const char* text : {"&Datei",
                             "&Neu",
                             "Ö&ffnen",
                             "&Speichern",
                             "Speichern &unter ...",
                             "&Drucken ...",
                             "Drucker &einrichten ...",
                             "Seiten&ansicht",
                             "&Beenden",
                             "&Ansicht",
                             "Schnell &zeichnen",
                             "&Aktualisieren",
                             "Titel des Projekts",
                             "Fußnote groß",
                             "Fußnote klein",
                             "Schwarz",
                             "+",
                             "-",
                             "Links",
                             "Oben",
                             "Rechts",
                             "Unten",
                             "Abbrechen",
                             "Fertig",
                             "Status"}) {
        QVERIFY2(shown.contains(QString::fromUtf8(text)), text);
    }
}

// Expects the same places in both languages and a different text at each, unless
// SameInEveryLanguage accepts it.
void TranslationTest::englishTranslatesEveryText() {
    const app::Translations translations(QStringLiteral("en"));
    QVERIFY(translations.ProgramLoaded());
    const Texts english = Walk();

    // Equal sizes together with the lookup of every English key in german_ mean that the two key
    // sets are identical.
    QCOMPARE(english.size(), german_.size());
    // Collected rather than failed one by one, so a single run lists all the texts still to be
    // translated.
    QStringList untranslated;
    for (const auto& [key, text] : english) {
        QVERIFY2(german_.count(key) == 1, qPrintable(key));
        if (text == german_.at(key) && !SameInEveryLanguage(text)) {
            untranslated << key + QStringLiteral(": ") + text;
        }
    }
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1Char('\n'))));
    // A few in full, so that a translation under the wrong context cannot pass unnoticed.
    QCOMPARE(english.at(QStringLiteral("Form1/PropertiesU/row3")), QStringLiteral("Mirror vert."));
    QCOMPARE(english.at(QStringLiteral("Form2/step")), QStringLiteral("Processing board 2..."));
    QCOMPARE(english.at(QStringLiteral("box3/error/text")),
             QStringLiteral(
                 "The picture is too large (70000 × 70000 pixels), beyond the limit of 600 MB."));
}

void TranslationTest::qtDialogsFollowTheLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("yes");
    QTest::newRow("German") << QStringLiteral("de") << QStringLiteral("&Ja");
    QTest::newRow("English") << QStringLiteral("en") << QStringLiteral("&Yes");
}

void TranslationTest::qtDialogsFollowTheLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, yes);
    // Installed for each data row in turn and gone at its end, so the rows do not share a language
    // object.
    const app::Translations translations(language);
    QVERIFY(translations.QtLoaded());
    // The word Qt's message boxes put on their Yes button.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), yes);
}

VELTRANO_TEST_MAIN(TranslationTest)
#include "TranslationTest.moc"
