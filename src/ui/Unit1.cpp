/*
 * Builds the main window and ties its parts together around two boards, PlatineO and PlatineU, and
 * three text fields. Menu items, buttons, keys and dropped files lead to short handlers that pass
 * the work to helpers for the document, the board panels, the files and printing. The helpers come
 * back through callbacks to redraw a board, fetch the progress sink, or take and replace the whole
 * layout. They hold pointers and references to the window's own members, so the constructor has to
 * create things in a fixed order.
 */
#include "ui/Unit1.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QShowEvent>
#include <QSplitter>
#include <QVBoxLayout>

#include "controls/cmpPropertyListBox.h"
#include "io/LayoutFile.h"
#include "ui/EditMenu.h"
#include "ui/FileDrops.h"
#include "ui/HelpMenu.h"
#include "ui/KeyboardShortcuts.h"
#include "ui/board/BoardPanel.h"
#include "ui/board/OutsideStatus.h"
#include "ui/board/PartCommands.h"
#include "ui/board/PieceDragger.h"
#include "ui/board/PiecesOutside.h"
#include "ui/board/ShowPlatine.h"
#include "ui/common/Application.h"
#include "ui/common/LayoutText.h"
#include "ui/document/LayoutDocument.h"
#include "ui/document/UnsavedChanges.h"
#include "ui/files/LayoutFileCommands.h"
#include "ui/files/RecentLayoutsMenu.h"
#include "ui/files/RememberedFolders.h"
#include "ui/print/Preview.h"
#include "ui/print/PrintCommands.h"
#include "ui/print/PrintedSheet.h"
#include "ui/progress/Progress.h"
#include "ui/sheet/SheetChoices.h"
#include "ui/sheet/SheetTextFields.h"
#include "ui/widgets/SplitProportion.h"
#include "ui/widgets/TBevel.h"
#include "ui/widgets/TPaintBox.h"
#include "ui/widgets/UiFont.h"

namespace ui {

namespace {

constexpr int kPanel1Height = 30;
constexpr int kObenMinHeight = 244;  // the side panel's controls end at 234
constexpr int kSplitterWidth = 5;
}  // namespace

// The steps build on each other. The text fields and boards come before CreateDocument, which
// takes their pointers. The document comes before CreateMenu, which needs its history, and before
// ConnectPartCommands. The menu comes before AddKeyboardShortcuts, which dereferences its items.
// Dialogs go through rememberingDialogs_, which wraps the service passed in.
TForm1::TForm1(DialogService& dialogs, QWidget* parent)
    : QMainWindow(parent), rememberingDialogs_(dialogs), dialogs_(rememberingDialogs_) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Veltrano"));
    setFont(UiFont());

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("Client"));
    setCentralWidget(client);
    auto* column = new QVBoxLayout(client);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    CreatePanel1();
    CreateBoards();
    column->addWidget(Panel1);
    // The stretch of 1 gives the splitter all the height that Panel1 leaves: a client area 530
    // high has 500 for the splitter, of which 5 go to the handle and 495 to the two boards.
    column->addWidget(Splitter1, 1);
    proportion_ =
        std::make_unique<SplitProportion>(*Splitter1, *Oben, *client, kPanel1Height, SplitRatio);
    CreateDocument();
    CreateMenu();
    ConnectPartCommands();
    ConnectHandlers();
    // The items follow the member order of ShortcutTargets. They are all QAction references, so
    // two swapped items would still compile and merely trade their keys. Insert and Delete run the
    // same handlers as the buttons.
    AddKeyboardShortcuts({*Neu1,
                          *ffnen1,
                          *Speichern1,
                          *Speichernunter1,
                          *Drucken1,
                          *Bogenexportieren1,
                          *Beenden1,
                          *Repaint,
                          {*ListO, [this] { AddOClick(); }, [this] { DelOClick(); }},
                          {*ListU, [this] { AddUClick(); }, [this] { DelUClick(); }}});
    // The window listens to the resizes of its client area, not its own; eventFilter turns them
    // into FormResize.
    client->installEventFilter(this);
    printing_ = std::make_unique<PrintCommands>(*this, dialogs_);

    setMinimumHeight(500);
    move(195, 105);
    resize(751, 553);
    // Typing right after the start goes to the sheet's title, not into a grid without a piece.
    Title->setFocus(Qt::OtherFocusReason);
    FormCreate();
}

TForm1::~TForm1() = default;

// Composed anew from the boards and text fields at each call, so printing, export and preview
// include changes that are not saved yet. A view's Tag of 1 is passed on as true for its board,
// and Choices completes the result.
render::PrintSheet TForm1::Sheet() const {
    return Choices->Completed(PrintedSheet(StoredLayout(), ImgO->Tag == 1, ImgU->Tag == 1));
}

void TForm1::Drucken1Click() {
    // The question comes before the sheet is composed, so a refusal costs no work and opens no
    // print dialog.
    if (PiecesOutside::ConfirmPrint(dialogs_, *this, PlatineO, PlatineU)) {
        printing_->Print(Sheet(), Progress(), document_->DisplayName());
    }
}

void TForm1::Bogenexportieren1Click() {
    printing_->ExportSheet(Sheet(), Progress(), document_->FileName());
}

void TForm1::Seitenansicht1Click() {
    if (!PiecesOutside::ConfirmPrint(dialogs_, *this, PlatineO, PlatineU)) {
        return;
    }
    // Unless preview_ is already set, a window is created at the first preview and kept, so later
    // previews reuse it. It has no parent, so ownPreview_ is what deletes it.
    if (preview_ == nullptr) {
        ownPreview_ = std::make_unique<TForm4>();
        preview_ = ownPreview_.get();
    }
    printing_->Preview(Sheet(), Progress(), *preview_, document_->DisplayName());
}

// Callers always get a usable sink: without a progress window the calls go to noProgress_. The
// cast gives both branches the common base type that the conditional needs. Helpers receive a
// callback to this method instead of the sink, so they see the progress_ of the moment.
model::ProgressSink& TForm1::Progress() {
    return progress_ != nullptr ? static_cast<model::ProgressSink&>(*progress_) : noProgress_;
}

void TForm1::CreatePanel1() {
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(kPanel1Height);
    Bevel3 = new TBevel(TBevel::Shape::TopLine, Panel1);
    Bevel3->setObjectName(QStringLiteral("Bevel3"));
    // Bevel3 is in no layout and does not grow with the panel, so it is made wide enough in
    // advance; the panel cuts off what sticks out.
    Bevel3->setGeometry(0, 0, 4000, 2);
    const SheetTextFields texts = CreateSheetTextFields(*Panel1);
    Title = texts.Title;
    Foot1 = texts.Foot1;
    Foot2 = texts.Foot2;
}

void TForm1::CreateSplitter() {
    Splitter1 = new QSplitter(Qt::Vertical, this);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    Splitter1->setHandleWidth(kSplitterWidth);
    // Dragging the handle stops at the minimum heights, 244 for Oben and 30 for Unten, and cannot
    // fold a board away.
    Splitter1->setChildrenCollapsible(false);
    // The panels follow the splitter when it is released, as the ratio is taken then.
    Splitter1->setOpaqueResize(false);

    Oben = CreateBoardFrame("Oben", Splitter1);
    Oben->setMinimumHeight(kObenMinHeight);
    Unten = CreateBoardFrame("Unten", Splitter1);
    Unten->setMinimumHeight(30);
    // Oben is added first and so has index 0, Unten index 1; the stretch factors and sizes below
    // go by these indices.
    Splitter1->addWidget(Oben);
    Splitter1->addWidget(Unten);
    // When the window grows, the additional height goes to Unten unless something sets the sizes
    // anew.
    Splitter1->setStretchFactor(0, 0);
    Splitter1->setStretchFactor(1, 1);
    // Together more than the starting window of 553 offers, so Qt fits the two sizes to the real
    // height; Oben still cannot fall below its minimum.
    Splitter1->setSizes({kObenMinHeight, 1000});
}

// Both boards get the same set of controls. Each set is spread over the window's members and also
// kept whole in upper_ and lower_, from which ConnectPartCommands later builds the board panels.
void TForm1::CreateBoards() {
    CreateSplitter();
    const BoardControls upper =
        CreateBoardControls(*Oben, QStringLiteral("O"), QStringLiteral("OptionsO"), 96);
    upper_ = upper;
    ImgO = upper.Img;
    Bevel1 = upper.Bevel;
    OptionsO = upper.Options;
    ListO = upper.List;
    AddO = upper.Add;
    DelO = upper.Del;
    SchwarzO = upper.Schwarz;
    PropertiesO = upper.Properties;
    const BoardControls lower =
        CreateBoardControls(*Unten, QStringLiteral("U"), QStringLiteral("Panel2"), 92);
    ImgU = lower.Img;
    Bevel2 = lower.Bevel;
    Panel2 = lower.Options;
    ListU = lower.List;
    AddU = lower.Add;
    DelU = lower.Del;
    SchwarzU = lower.Schwarz;
    PropertiesU = lower.Properties;
    lower_ = lower;
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel2->setObjectName(QStringLiteral("Bevel2"));
}

// A non-null handler runs through Guarded each time the item is triggered. With nullptr the item
// is created unconnected and the caller connects it, as for Beenden1.
QAction* TForm1::AddMenuItem(QMenu* menu, const QString& caption, const char* name,
                             void (TForm1::*handler)()) {
    QAction* item = menu->addAction(caption);
    item->setObjectName(QString::fromLatin1(name));
    if (handler != nullptr) {
        connect(item, &QAction::triggered, this,
                [this, handler] { Guarded([&] { (this->*handler)(); }); });
    }
    return item;
}

void TForm1::CreateMenu() {
    CreateFileMenu();
    // The edit menu is built on the document's history, so the document has to exist by now. The
    // lambdas reach the window's handlers only when an item is chosen.
    AddPieceItems(
        *AddEditMenu(*menuBar(), document_->History(), Rckgngig1, Wiederholen1),
        [this] { CopyToOtherClick(); }, [this] { DuplicateClick(); },
        [this] { Vervielfaeltigen1Click(); });
    QMenu* ansicht = menuBar()->addMenu(tr("&Ansicht"));
    DrawFast = AddMenuItem(ansicht, tr("Schnell &zeichnen"), "DrawFast", &TForm1::DrawFastClick);
    DrawFast->setCheckable(true);
    // setChecked does not emit triggered, so DrawFastClick does not run here. It would draw the
    // boards while outside_, which ShowBoard uses, does not exist yet.
    DrawFast->setChecked(true);
    Repaint = AddMenuItem(ansicht, tr("&Aktualisieren"), "Repaint", &TForm1::RepaintClick);
    Choices = std::make_unique<SheetChoices>(*ansicht, *document_);
    HelpMenu::Add(*menuBar(), *this);
}

void TForm1::CreateFileMenu() {
    QMenu* datei = menuBar()->addMenu(tr("&Datei"));
    Neu1 = AddMenuItem(datei, tr("&Neu"), "Neu1", &TForm1::Neu1Click);
    datei->addSeparator()->setObjectName(QStringLiteral("N1"));
    ffnen1 = AddMenuItem(datei, tr("Ö&ffnen"), "ffnen1", &TForm1::ffnen1Click);
    Speichern1 = AddMenuItem(datei, tr("&Speichern"), "Speichern1", &TForm1::Speichern1Click);
    Speichernunter1 = AddMenuItem(datei, tr("Speichern &unter ..."), "Speichernunter1",
                                  &TForm1::Speichernunter1Click);
    Recent = new RecentLayoutsMenu(*datei, *this, dialogs_);
    // Recent layouts take the way that asks about unsaved changes first.
    Recent->OnOpen = [this](const QString& path) { OpenLayoutAfterAsking(path); };
    // Has to follow the creation of Recent, which the file commands take by dereferencing it.
    CreateFileCommands();
    datei->addSeparator()->setObjectName(QStringLiteral("N4"));
    Importieren1 =
        AddMenuItem(datei, tr("Vorlage &importieren…"), "Importieren1", &TForm1::Importieren1Click);
    Importieren1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    GerberSatz1 = gerberSet_->AddMenuItem(*datei);
    datei->addSeparator()->setObjectName(QStringLiteral("N2"));
    Drucken1 = AddMenuItem(datei, tr("&Drucken ..."), "Drucken1", &TForm1::Drucken1Click);
    Druckereinrichten1 = AddMenuItem(datei, tr("Drucker &einrichten ..."), "Druckereinrichten1",
                                     &TForm1::Druckereinrichten1Click);
    Druckerkalibrieren1 = AddMenuItem(datei, tr("Drucker &kalibrieren ..."), "Druckerkalibrieren1",
                                      &TForm1::Druckerkalibrieren1Click);
    Seitenansicht1 =
        AddMenuItem(datei, tr("Seiten&ansicht"), "Seitenansicht1", &TForm1::Seitenansicht1Click);
    Bogenexportieren1 = AddMenuItem(datei, tr("Bogen e&xportieren…"), "Bogenexportieren1",
                                    &TForm1::Bogenexportieren1Click);
    datei->addSeparator()->setObjectName(QStringLiteral("N3"));
    Beenden1 = AddMenuItem(datei, tr("&Beenden"), "Beenden1", nullptr);
    // Goes through closeEvent like the window's own close button, so quitting asks about unsaved
    // changes too.
    connect(Beenden1, &QAction::triggered, this, &QWidget::close);
}

void TForm1::ConnectHandlers() {
    ImgO->OnPaint = [this] { ImgOPaint(); };
    ImgU->OnPaint = [this] { ImgUPaint(); };
    for (QCheckBox* box : {SchwarzO, SchwarzU}) {
        // clicked reports the user's clicks, not a setChecked from code, so setting the box from
        // the program does not start the command again.
        connect(box, &QCheckBox::clicked, this,
                [this, box] { Guarded([&] { SchwarzUClick(box); }); });
    }
    connect(Splitter1, &QSplitter::splitterMoved, this,
            [this] { Guarded([&] { Splitter1Moved(); }); });
    // Both "+" and both "-" buttons differ only in their handler, so one loop connects them, each
    // through Guarded.
    const std::pair<QPushButton*, void (TForm1::*)()> buttons[] = {
        {AddO, &TForm1::AddOClick},
        {AddU, &TForm1::AddUClick},
        {DelO, &TForm1::DelOClick},
        {DelU, &TForm1::DelUClick},
    };
    for (const auto& [button, handler] : buttons) {
        connect(button, &QPushButton::clicked, this,
                [this, handler] { Guarded([&] { (this->*handler)(); }); });
    }
    ListO->OnClick = [this] { Guarded([&] { ListOClick(); }); };
    ListU->OnClick = [this] { Guarded([&] { ListUClick(); }); };
    // The grid runs its change handler under its own error report.
    PropertiesO->OnPropertyChanged = [this](controls::TPropertyListBox&) {
        PropertiesOPropertyChanged();
    };
    PropertiesU->OnPropertyChanged = [this](controls::TPropertyListBox&) {
        PropertiesUPropertyChanged();
    };
}

// "+" and "-" of both boards go to the shared commands with the board's array and controls.
void TForm1::ConnectPartCommands() {
    // Redraw and ListClick have to tell the boards apart: Redraw is handed the view and its board,
    // while ListClick compares the list with ListO and takes any other as the lower one.
    partCommands_ = std::make_unique<PartCommands>(*this, dialogs_, OpenPictureDialog1);
    partCommands_->Redraw = [this](TPaintBox& box, const model::TPlatine& board) {
        ShowBoard(box, board);
    };
    partCommands_->ListClick = [this](QListWidget& list) {
        &list == ListO ? ListOClick() : ListUClick();
    };
    const BoardPanelHost host{*this,
                              dialogs_,
                              *document_,
                              *partCommands_,
                              [this] { return DrawFast->isChecked(); },
                              [this]() -> model::ProgressSink& { return Progress(); }};
    // The numbers 0 and 1 are the board numbers that CreateDocument uses as well. Both panels
    // exist before Pair introduces them to each other.
    boardO_ = std::make_unique<BoardPanel>(0, PlatineO, upper_, host);
    boardU_ = std::make_unique<BoardPanel>(1, PlatineU, lower_, host);
    BoardPanel::Pair(*boardO_, *boardU_);
    // From here on ShowBoard can run, since it updates outside_ after each drawing.
    outside_ = std::make_unique<OutsideStatus>(*this, PlatineO, PlatineU);
    // A picture dropped onto a board's view or list goes the way of its "+" after the picture
    // dialog; a layout file dropped anywhere opens.
    drops_ = new FileDrops(
        *this, [this](const QString& path) { Guarded([&] { OpenLayoutAfterAsking(path); }); },
        {{{ImgO, ListO}, [this](const QString& path) { boardO_->AddDroppedPicture(path); }},
         {{ImgU, ListU}, [this](const QString& path) { boardU_->AddDroppedPicture(path); }}});
}

// Every change of the boards, the texts and the black modes goes through the document, which
// keeps the history; pieces are also moved on the views.
void TForm1::CreateDocument() {
    document_ = std::make_unique<LayoutDocument>(*this, OpenDialog1);
    // The upper board is added first: 0 stands for PlatineO and 1 for PlatineU in the callbacks
    // below, the draggers and the board panels. The document gets the address of each board, so
    // the window has to change its boards in place.
    document_->AddBoard({&PlatineO, ListO, ImgO, SchwarzO});
    document_->AddBoard({&PlatineU, ListU, ImgU, SchwarzU});
    document_->AddTextField(*Title, tr("Titel ändern"));
    document_->AddTextField(*Foot1, tr("Fußnote groß ändern"));
    document_->AddTextField(*Foot2, tr("Fußnote klein ändern"));
    document_->Redraw = [this](int board) {
        board == 0 ? ShowBoard(*ImgO, PlatineO) : ShowBoard(*ImgU, PlatineU);
    };
    document_->ShowSelected = [this](int board) { board == 0 ? ListOClick() : ListUClick(); };
    // Asked at each use, because the user can switch the item at any time and because DrawFast is
    // created only later, in CreateMenu.
    const auto fast = [this] { return DrawFast->isChecked(); };
    draggerO_ = std::make_unique<PieceDragger>(*ImgO, *document_, 0, fast);
    draggerU_ = std::make_unique<PieceDragger>(*ImgU, *document_, 1, fast);
    // If the user wants to save first, this runs the same handler as the menu item.
    unsaved_ = std::make_unique<UnsavedChanges>(*this, dialogs_, *document_,
                                                [this] { Speichern1Click(); });
}

// On false the caller has to stop and leave everything as it is: closeEvent ignores the event, and
// Neu1Click and the opening methods return.
bool TForm1::ConfirmUnsavedChanges() {
    return unsaved_->Confirm();
}

// Runs last in the constructor and fills in place the settings objects that the document, the part
// commands and the file commands were given earlier.
void TForm1::FormCreate() {
    OpenDialog1 = {tr("Layout öffnen ..."), tr("Platinenlayouts (*.pla)"), QStringLiteral("pla"),
                   QString()};
    // Saving starts from the same filter and suffix as opening and changes only the title. The
    // folder keys are set after this copy, with the same key for both, so layouts share one
    // remembered folder and pictures have another.
    SaveDialog1 = OpenDialog1;
    SaveDialog1.Title = tr("Layout speichern ...");
    OpenPictureDialog1 = {QString(), PartCommands::PictureFilter(), QStringLiteral("bmp"),
                          QString()};
    OpenDialog1.FolderKey = RememberedFolders::kLayouts;
    SaveDialog1.FolderKey = RememberedFolders::kLayouts;
    OpenPictureDialog1.FolderKey = RememberedFolders::kPictures;
}

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // A spontaneous event comes from the window system, as when a minimised window is restored.
    // FormShow is meant for the program's own show calls, and runs again if the window is hidden
    // and shown once more.
    if (!event->spontaneous()) {
        Guarded([this] { FormShow(); });
    }
}

// A progress session disables the window while a long operation runs; closing it then would
// pull the window away under the operation, which brings it back at its end.
void TForm1::closeEvent(QCloseEvent* event) {
    // isEnabled is tested first, so during a long operation the close request is dropped without a
    // question.
    if (!isEnabled() || !ConfirmUnsavedChanges()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    // The client area's layout has already placed Panel1 and the splitter when the filter sees
    // the resize, so Oben can be sized against the new height.
    if (watched == centralWidget() && event->type() == QEvent::Resize) {
        Guarded([this] { FormResize(); });
    }
    // The event is passed on and not swallowed, so the client area still handles its own resize.
    return QMainWindow::eventFilter(watched, event);
}

// Drawing and status belong together: each redraw also brings the status about pieces outside the
// boards up to date. Needs outside_, so it must not run before ConnectPartCommands.
void TForm1::ShowBoard(TPaintBox& box, const model::TPlatine& board) {
    ShowPlatine(box, board, DrawFast->isChecked(), Progress());
    outside_->Update();
}

// Serves both check boxes; any sender other than SchwarzO means the lower board.
void TForm1::SchwarzUClick(QObject* sender) {
    sender == SchwarzO ? boardO_->SchwarzClick() : boardU_->SchwarzClick();
}

// The menu item has already changed its check mark when this runs.
void TForm1::DrawFastClick() {
    RepaintClick();
}

void TForm1::RepaintClick() {
    ShowBoard(*ImgO, PlatineO);
    ShowBoard(*ImgU, PlatineU);
}

void TForm1::Neu1Click() {
    if (!ConfirmUnsavedChanges()) {
        return;
    }
    // The lists are emptied together with the boards, so no row is left for a piece that is gone.
    // Restart then gets an empty name, and the drawing comes last to show the empty boards.
    PlatineO.clear();
    PlatineU.clear();
    ListO->clear();
    ListU->clear();
    document_->Restart(QString());
    RepaintClick();
}

// The last two callbacks are the two directions of a file: StoredLayout supplies what is written,
// ApplyOpenedLayout takes over what was read.
void TForm1::CreateFileCommands() {
    files_ = std::make_unique<LayoutFileCommands>(LayoutFileHost{
        *this, dialogs_, *document_, *Recent, OpenDialog1, SaveDialog1,
        [this]() -> model::ProgressSink& { return Progress(); }, [this] { return StoredLayout(); },
        [this](io::Layout&& layout) { ApplyOpenedLayout(std::move(layout)); }});
}

void TForm1::ffnen1Click() {
    // The question comes before the file dialog, so nobody picks a file only to cancel afterwards.
    if (ConfirmUnsavedChanges()) {
        files_->Open();
    }
}

// Opens without asking about unsaved changes. A path that comes from the user, as from the recent
// layouts or a drop, goes through OpenLayoutAfterAsking instead.
void TForm1::OpenLayoutFile(const QString& path) {
    files_->OpenFile(path);
}

void TForm1::OpenLayoutAfterAsking(const QString& path) {
    if (ConfirmUnsavedChanges()) {
        OpenLayoutFile(path);
    }
}

void TForm1::ApplyOpenedLayout(io::Layout&& layout) {
    // The assignments keep PlatineO and PlatineU at their addresses, which the document holds.
    // They come before FillList, so that the lists are built from the opened boards.
    PlatineO = std::move(layout.PlatineO);
    PlatineU = std::move(layout.PlatineU);
    boardO_->FillList();
    boardU_->FillList();
    // FromLayoutText undoes the conversion that StoredLayout makes with ToLayoutText; the two
    // methods have to treat the same three texts alike.
    Foot1->setText(FromLayoutText(layout.Foot1));
    Foot2->setText(FromLayoutText(layout.Foot2));
    Title->setText(FromLayoutText(layout.Title));
    // Qt keeps the old pictures of the views, so they are drawn anew to show the opened boards.
    RepaintClick();
}

void TForm1::Speichern1Click() {
    files_->Save();
}

void TForm1::Speichernunter1Click() {
    files_->SaveAs();
}

// The boards are copied, not moved, as the window goes on working with its own. The texts are read
// straight from the fields, so what was typed last is included.
io::Layout TForm1::StoredLayout() const {
    io::Layout layout;
    layout.PlatineO = PlatineO;
    layout.PlatineU = PlatineU;
    layout.Foot1 = ToLayoutText(Foot1->text());
    layout.Foot2 = ToLayoutText(Foot2->text());
    layout.Title = ToLayoutText(Title->text());
    return layout;
}

}  // namespace ui
