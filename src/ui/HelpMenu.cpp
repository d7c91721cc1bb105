/*
 * Adds the help menu, whose two items show a short guide and an about box. Both texts are HTML
 * built when the item is chosen, not when the menu is made, so an application version set after
 * Add still appears. The guide opens as a separate non-blocking dialog that cleans up after
 * itself, while the about box is modal. The about text includes a table of library versions
 * gathered from several modules.
 */
#include "ui/HelpMenu.h"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "io/ZlibVersion.h"
#include "picture/LibraryVersions.h"
#include "raster/FontLibraryVersions.h"

namespace ui {

namespace {

// Returns bare table rows; the surrounding table tags are in AboutText. Qt comes first and zlib
// last, with the other lists between them in the order they are delivered. qVersion() names the Qt
// library running now, which may differ from the one compiled against.
QString LibraryLines() {
    std::vector<std::pair<std::string, std::string>> libraries{{"Qt", qVersion()}};
    // Both calls must return the same type, since the braced list takes a single element type.
    for (const auto& more : {picture::LibraryVersions(), raster::FontLibraryVersions()}) {
        libraries.insert(libraries.end(), more.begin(), more.end());
    }
    libraries.emplace_back("zlib", io::ZlibVersion());
    QString lines;
    for (const auto& [name, version] : libraries) {
        // Names and versions are escaped because they land in HTML, where a "<" would otherwise
        // start a tag.
        lines += QStringLiteral("<tr><td>%1</td><td>%2</td></tr>")
                     .arg(QString::fromStdString(name).toHtmlEscaped(),
                          QString::fromStdString(version).toHtmlEscaped());
    }
    return lines;
}

// The guide is a page to keep open beside the window while working, so it does not block it.
void ShowGuide(QWidget& window) {
    // No pointer is kept, so each call opens another dialog. Closing one deletes it through
    // WA_DeleteOnClose, and the parent deletes those still open when the window goes.
    auto* guide = new QDialog(&window);
    guide->setObjectName(QStringLiteral("Kurzanleitung"));
    guide->setAttribute(Qt::WA_DeleteOnClose);
    guide->setWindowTitle(HelpMenu::tr("Kurzanleitung"));
    auto* column = new QVBoxLayout(guide);
    auto* page = new QTextBrowser(guide);
    page->setHtml(HelpMenu::GuideText());
    column->addWidget(page);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, guide);
    // The Close button has the reject role, so a click arrives as rejected and not as accepted.
    QObject::connect(buttons, &QDialogButtonBox::rejected, guide, &QDialog::close);
    column->addWidget(buttons);
    guide->resize(520, 460);
    // show() returns at once and the dialog outlives this function, which is why it and its
    // contents are on the heap.
    guide->show();
}

}  // namespace

QString HelpMenu::AboutText() {
    const QString version = QCoreApplication::applicationVersion();
    // The version is escaped but the rows are not, as they are markup already. Both are filled in
    // by one arg() call, so a percent sign in the version can't take the place of the rows.
    return tr("<h3>Veltrano %1</h3>"
              "<p>Legt Platinenvorlagen auf zwei Platinen von 16 × 10 cm eines A4-Blatts und "
              "druckt sie in wahrer Größe.</p>"
              "<p>Lizenz: GPL-3.0-or-later</p>"
              "<p>Verwendete Bibliotheken:</p><table>%2</table>")
        .arg(version.toHtmlEscaped(), LibraryLines());
}

QString HelpMenu::GuideText() {
    // The adjacent literals join into one translation source: changing a single word makes
    // existing translations of the whole guide miss. The menu captions and shortcuts quoted in it
    // are plain text, so a renamed item has to be changed here too.
    return tr(
        "<h3>Kurzanleitung</h3>"
        "<p><b>1. Importieren.</b> „Datei“ → „Vorlage importieren…“ (Ctrl+I), „+“ neben "
        "einer Platine oder ein Bild auf die Platine ziehen. Im Zuschneidedialog den "
        "Ausschnitt und die Schwelle wählen und „Fertig“ drücken.</p>"
        "<p><b>2. Platzieren.</b> Das Teil mit der Maus ziehen oder mit den Pfeiltasten "
        "schieben (mit Umschalt in Millimeterschritten). Position, Skalierung, Spiegeln "
        "und Drehen stehen in der Tabelle rechts; ein Rechtsklick auf ein Teil bietet "
        "Kopieren auf die andere Platine, Duplizieren und Zentrieren. Rot umrandete Teile "
        "ragen über die Platine hinaus.</p>"
        "<p><b>3. Drucken.</b> „Datei“ → „Seitenansicht“ zeigt das Blatt, „Drucken ...“ "
        "druckt es in wahrer Größe. „Verfahren“ und „Seite“ über der Tabelle stellen "
        "Spiegeln, Invertieren und „Schwarz“ für Toner, Fotolack oder Film ein. Mit "
        "„Ansicht“ → „Prüfmarken drucken“ kommen Maßstäbe von 100 und 50 mm aufs Blatt, "
        "an denen ein Lineal die wahre Größe prüft.</p>"
        "<p><b>4. Kalibrieren.</b> „Datei“ → „Drucker kalibrieren ...“ druckt eine "
        "Messseite; die gemessenen Längen eintragen, dann druckt dieser Drucker "
        "maßhaltig.</p>");
}

QMenu* HelpMenu::Add(QMenuBar& menuBar, QWidget& window) {
    QMenu* menu = menuBar.addMenu(tr("&Hilfe"));
    menu->setObjectName(QStringLiteral("Hilfe1"));
    QAction* guide = menu->addAction(tr("Kurzanleitung"));
    guide->setObjectName(QStringLiteral("Kurzanleitung1"));
    guide->setShortcut(QKeySequence(Qt::Key_F1));
    // The window is the connection's context as well as the captured reference, so the connection
    // ends with it and the lambda can't run on a destroyed window.
    QObject::connect(guide, &QAction::triggered, &window, [&window] { ShowGuide(window); });
    QAction* about = menu->addAction(tr("Über Veltrano"));
    about->setObjectName(QStringLiteral("UeberVeltrano1"));
    QObject::connect(about, &QAction::triggered, &window,
                     [&window] { QMessageBox::about(&window, tr("Über Veltrano"), AboutText()); });
    return menu;
}

}  // namespace ui
