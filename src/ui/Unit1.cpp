#include "ui/Unit1.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QSplitter>
#include <QVBoxLayout>

#include "controls/cmpPropertyListBox.h"
#include "io/LayoutFile.h"
#include "io/LayoutFormat.h"
#include "model/Ansi.h"
#include "ui/EditMenu.h"
#include "ui/FileDrops.h"
#include "ui/KeyboardShortcuts.h"
#include "ui/board/BoardPanel.h"
#include "ui/board/PartCommands.h"
#include "ui/board/PartProperties.h"
#include "ui/board/PieceDragger.h"
#include "ui/board/PropertyRows.h"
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
#include "ui/progress/Progress.h"
#include "ui/progress/ProgressSession.h"
#include "ui/sheet/AnsiTextValidator.h"
#include "ui/widgets/TBevel.h"
#include "ui/widgets/TPaintBox.h"
#include "ui/widgets/UiFont.h"

namespace ui {

namespace {

constexpr int kPanel1Height = 30;
constexpr int kObenMinHeight = 220;
constexpr int kSplitterWidth = 5;
// The side panel holds its controls at fixed places: the grid ends at 161 + 212, plus the
// border of 4 pixels.
constexpr int kOptionsWidth = 161 + 212 + 4;
// The grids' designed line step: their twelve rows fill the 204 pixels inside the border.
constexpr int kGridRowHeight = 17;

QFrame* CreateBoardPanel(const char* name, QWidget* parent) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    panel->setLineWidth(2);
    return panel;
}

}  // namespace

struct TForm1::BoardControls {
    TPaintBox* Img;
    TBevel* Bevel;
    QWidget* Options;
    TListBox* List;
    QPushButton* Add;
    QPushButton* Del;
    QCheckBox* Schwarz;
    controls::TPropertyListBox* Properties;
};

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
    column->addWidget(Splitter1, 1);
    CreateDocument();
    CreateMenu();
    ConnectPartCommands();
    ConnectHandlers();
    AddKeyboardShortcuts({*Neu1,
                          *ffnen1,
                          *Speichern1,
                          *Speichernunter1,
                          *Drucken1,
                          *Beenden1,
                          *Repaint,
                          {*ListO, [this] { AddOClick(); }, [this] { DelOClick(); }},
                          {*ListU, [this] { AddUClick(); }, [this] { DelUClick(); }}});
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

render::PrintSheet TForm1::Sheet() const {
    io::Layout layout = StoredLayout();
    return {std::move(layout.PlatineO),
            std::move(layout.PlatineU),
            ImgO->Tag == 1,
            ImgU->Tag == 1,
            model::AnsiToUtf8(layout.Title),
            model::AnsiToUtf8(layout.Foot1),
            model::AnsiToUtf8(layout.Foot2)};
}

void TForm1::Drucken1Click() {
    printing_->Print(Sheet(), Progress());
}

void TForm1::Druckereinrichten1Click() {
    printing_->PrinterSetup();
}

void TForm1::Druckerkalibrieren1Click() {
    printing_->Calibrate();
}

void TForm1::Seitenansicht1Click() {
    if (preview_ == nullptr) {
        ownPreview_ = std::make_unique<TForm4>();
        preview_ = ownPreview_.get();
    }
    printing_->Preview(Sheet(), Progress(), *preview_);
}

model::ProgressSink& TForm1::Progress() {
    if (progress_ != nullptr) {
        return *progress_;
    }
    return noProgress_;
}

void TForm1::CreatePanel1() {
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(kPanel1Height);
    Bevel3 = new TBevel(TBevel::Shape::TopLine, Panel1);
    Bevel3->setObjectName(QStringLiteral("Bevel3"));
    Bevel3->setGeometry(0, 0, 4000, 2);

    struct Field {
        const char* label;
        int labelX;
        const char* name;
        int editX;
        QLineEdit** edit;
    };
    const Field fields[] = {
        {QT_TR_NOOP("Titel des Projekts"), 8, "Title", 96, &Title},
        {QT_TR_NOOP("Fußnote groß"), 264, "Foot1", 336, &Foot1},
        {QT_TR_NOOP("Fußnote klein"), 504, "Foot2", 576, &Foot2},
    };
    for (const Field& field : fields) {
        auto* label = new QLabel(tr(field.label), Panel1);
        label->move(field.labelX, 10);
        label->adjustSize();
        auto* edit = new QLineEdit(Panel1);
        edit->setObjectName(QString::fromLatin1(field.name));
        edit->setGeometry(field.editX, 6, 153, 21);
        // A layout file holds at most 255 characters per text; longer input would be cut on saving.
        edit->setMaxLength(static_cast<int>(io::kMaxTextLength));
        AcceptOnlyStorableText(*edit);
        label->setBuddy(edit);
        *field.edit = edit;
    }
}

void TForm1::CreateBoards() {
    Splitter1 = new QSplitter(Qt::Vertical, this);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    Splitter1->setHandleWidth(kSplitterWidth);
    Splitter1->setChildrenCollapsible(false);
    // The panels follow the splitter when it is released, as the ratio is taken then.
    Splitter1->setOpaqueResize(false);

    Oben = CreateBoardPanel("Oben", Splitter1);
    Oben->setMinimumHeight(kObenMinHeight);
    Unten = CreateBoardPanel("Unten", Splitter1);
    Unten->setMinimumHeight(30);
    Splitter1->addWidget(Oben);
    Splitter1->addWidget(Unten);
    Splitter1->setStretchFactor(0, 0);
    Splitter1->setStretchFactor(1, 1);
    Splitter1->setSizes({kObenMinHeight, 1000});

    const BoardControls upper =
        CreateBoard(Oben, QStringLiteral("O"), QStringLiteral("OptionsO"), 96);
    ImgO = upper.Img;
    Bevel1 = upper.Bevel;
    OptionsO = upper.Options;
    ListO = upper.List;
    AddO = upper.Add;
    DelO = upper.Del;
    SchwarzO = upper.Schwarz;
    PropertiesO = upper.Properties;
    const BoardControls lower =
        CreateBoard(Unten, QStringLiteral("U"), QStringLiteral("Panel2"), 92);
    ImgU = lower.Img;
    Bevel2 = lower.Bevel;
    Panel2 = lower.Options;
    ListU = lower.List;
    AddU = lower.Add;
    DelU = lower.Del;
    SchwarzU = lower.Schwarz;
    PropertiesU = lower.Properties;
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel2->setObjectName(QStringLiteral("Bevel2"));
}

TForm1::BoardControls TForm1::CreateBoard(QFrame* panel, const QString& suffix,
                                          const QString& optionsName, int schwarzX) {
    BoardControls board{};
    board.Img = new TPaintBox(panel);
    board.Img->setObjectName(QStringLiteral("Img") + suffix);
    board.Bevel = new TBevel(TBevel::Shape::RightLine, panel);
    board.Bevel->setFixedWidth(7);
    board.Options = new QWidget(panel);
    board.Options->setObjectName(optionsName);
    board.Options->setFixedWidth(kOptionsWidth);

    auto* row = new QHBoxLayout(panel);
    // Two pixels of frame and two of border width around the contents.
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(0);
    row->addWidget(board.Img, 1);
    row->addWidget(board.Bevel);
    row->addWidget(board.Options);

    board.List = new TListBox(board.Options);
    board.List->setObjectName(QStringLiteral("List") + suffix);
    board.List->setGeometry(4, 4, 153, 181);
    board.Add = new QPushButton(QStringLiteral("+"), board.Options);
    board.Add->setObjectName(QStringLiteral("Add") + suffix);
    board.Add->setGeometry(8, 188, 41, 21);
    board.Del = new QPushButton(QStringLiteral("-"), board.Options);
    board.Del->setObjectName(QStringLiteral("Del") + suffix);
    board.Del->setGeometry(48, 188, 41, 21);
    board.Schwarz = new QCheckBox(tr("Schwarz"), board.Options);
    board.Schwarz->setObjectName(QStringLiteral("Schwarz") + suffix);
    board.Schwarz->setGeometry(schwarzX, 192, 65, 17);
    board.Properties = new controls::TPropertyListBox(board.Options);
    board.Properties->setObjectName(QStringLiteral("Properties") + suffix);
    board.Properties->setGeometry(161, 4, 212, 206);
    board.Properties->SetRowHeight(kGridRowHeight);
    AddPropertyRows(*board.Properties, suffix == QStringLiteral("U"));
    LockGridWhileNoLineSelected(*board.List, *board.Properties);
    return board;
}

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
    QMenu* datei = menuBar()->addMenu(tr("&Datei"));
    Neu1 = AddMenuItem(datei, tr("&Neu"), "Neu1", &TForm1::Neu1Click);
    datei->addSeparator()->setObjectName(QStringLiteral("N1"));
    ffnen1 = AddMenuItem(datei, tr("Ö&ffnen"), "ffnen1", &TForm1::ffnen1Click);
    Speichern1 = AddMenuItem(datei, tr("&Speichern"), "Speichern1", &TForm1::Speichern1Click);
    Speichernunter1 = AddMenuItem(datei, tr("Speichern &unter ..."), "Speichernunter1",
                                  &TForm1::Speichernunter1Click);
    Recent = new RecentLayoutsMenu(*datei, *this, dialogs_);
    Recent->OnOpen = [this](const QString& path) {
        if (ConfirmUnsavedChanges()) {
            OpenLayoutFile(path);
        }
    };
    CreateFileCommands();
    datei->addSeparator()->setObjectName(QStringLiteral("N2"));
    Drucken1 = AddMenuItem(datei, tr("&Drucken ..."), "Drucken1", &TForm1::Drucken1Click);
    Druckereinrichten1 = AddMenuItem(datei, tr("Drucker &einrichten ..."), "Druckereinrichten1",
                                     &TForm1::Druckereinrichten1Click);
    Druckerkalibrieren1 = AddMenuItem(datei, tr("Drucker &kalibrieren ..."), "Druckerkalibrieren1",
                                      &TForm1::Druckerkalibrieren1Click);
    Seitenansicht1 =
        AddMenuItem(datei, tr("Seiten&ansicht"), "Seitenansicht1", &TForm1::Seitenansicht1Click);
    datei->addSeparator()->setObjectName(QStringLiteral("N3"));
    Beenden1 = AddMenuItem(datei, tr("&Beenden"), "Beenden1", nullptr);
    connect(Beenden1, &QAction::triggered, this, &QWidget::close);

    AddEditMenu(*menuBar(), document_->History(), Rckgngig1, Wiederholen1);
    QMenu* ansicht = menuBar()->addMenu(tr("&Ansicht"));
    DrawFast = AddMenuItem(ansicht, tr("Schnell &zeichnen"), "DrawFast", &TForm1::DrawFastClick);
    DrawFast->setCheckable(true);
    DrawFast->setChecked(true);
    Repaint = AddMenuItem(ansicht, tr("&Aktualisieren"), "Repaint", &TForm1::RepaintClick);
}

void TForm1::ConnectHandlers() {
    ImgO->OnPaint = [this] { ImgOPaint(); };
    ImgU->OnPaint = [this] { ImgUPaint(); };
    for (QCheckBox* box : {SchwarzO, SchwarzU}) {
        connect(box, &QCheckBox::clicked, this,
                [this, box] { Guarded([&] { SchwarzUClick(box); }); });
    }
    connect(Splitter1, &QSplitter::splitterMoved, this,
            [this] { Guarded([&] { Splitter1Moved(); }); });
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
    boardO_ = std::make_unique<BoardPanel>(
        0, PlatineO, BoardWidgets{*ImgO, *ListO, *PropertiesO, *SchwarzO}, host);
    boardU_ = std::make_unique<BoardPanel>(
        1, PlatineU, BoardWidgets{*ImgU, *ListU, *PropertiesU, *SchwarzU}, host);
    // A picture dropped onto a board's view or list goes the way of its "+" after the picture
    // dialog; a layout file dropped anywhere opens.
    drops_ = new FileDrops(
        *this,
        [this](const QString& path) {
            Guarded([&] {
                if (ConfirmUnsavedChanges()) {
                    OpenLayoutFile(path);
                }
            });
        },
        {{{ImgO, ListO}, [this](const QString& path) { boardO_->AddDroppedPicture(path); }},
         {{ImgU, ListU}, [this](const QString& path) { boardU_->AddDroppedPicture(path); }}});
}

void TForm1::AddOClick() {
    boardO_->AddClick();
}

void TForm1::AddUClick() {
    boardU_->AddClick();
}

void TForm1::DelOClick() {
    boardO_->DelClick();
}

void TForm1::DelUClick() {
    boardU_->DelClick();
}

// Every change of the boards, the texts and the black modes goes through the document, which
// keeps the history; pieces are also moved on the views.
void TForm1::CreateDocument() {
    document_ = std::make_unique<LayoutDocument>(*this, OpenDialog1);
    document_->AddBoard({&PlatineO, ListO, ImgO, SchwarzO});
    document_->AddBoard({&PlatineU, ListU, ImgU, SchwarzU});
    document_->AddTextField(*Title, tr("Titel ändern"));
    document_->AddTextField(*Foot1, tr("Fußnote groß ändern"));
    document_->AddTextField(*Foot2, tr("Fußnote klein ändern"));
    document_->Redraw = [this](int board) {
        board == 0 ? ShowBoard(*ImgO, PlatineO) : ShowBoard(*ImgU, PlatineU);
    };
    document_->ShowSelected = [this](int board) { board == 0 ? ListOClick() : ListUClick(); };
    const auto fast = [this] { return DrawFast->isChecked(); };
    draggerO_ = std::make_unique<PieceDragger>(*ImgO, *document_, 0, fast);
    draggerU_ = std::make_unique<PieceDragger>(*ImgU, *document_, 1, fast);
    unsaved_ = std::make_unique<UnsavedChanges>(*this, dialogs_, *document_,
                                                [this] { Speichern1Click(); });
    connect(qApp, &QGuiApplication::commitDataRequest, this,
            [this](QSessionManager& session) { unsaved_->CommitData(session); });
}

bool TForm1::ConfirmUnsavedChanges() {
    return unsaved_->Confirm();
}

void TForm1::FormCreate() {
    OpenDialog1 = {tr("Layout öffnen ..."), tr("Platinenlayouts (*.pla)"), QStringLiteral("pla"),
                   QString()};
    SaveDialog1 = OpenDialog1;
    SaveDialog1.Title = tr("Layout speichern ...");
    OpenPictureDialog1 = {QString(), PartCommands::PictureFilter(), QStringLiteral("bmp"),
                          QString()};
    OpenDialog1.FolderKey = RememberedFolders::kLayouts;
    SaveDialog1.FolderKey = RememberedFolders::kLayouts;
    OpenPictureDialog1.FolderKey = RememberedFolders::kPictures;
}

// ---- Panel proportion -------------------------------------------------------------------------

int TForm1::ClientHeight() const {
    return centralWidget()->height();
}

void TForm1::SetObenHeight(int height) {
    const int shared = Splitter1->height() - Splitter1->handleWidth();
    // The window system keeps Oben at its minimum height; Unten takes the rest.
    height = std::max(height, Oben->minimumHeight());
    Splitter1->setSizes({height, std::max(shared - height, 0)});
}

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!event->spontaneous()) {
        Guarded([this] { FormShow(); });
    }
}

// A progress session disables the window while a long operation runs; closing it then would
// pull the window away under the operation, which brings it back at its end.
void TForm1::closeEvent(QCloseEvent* event) {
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
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::FormShow() {
    SplitRatio = 0.5f;
    SetObenHeight((ClientHeight() - kPanel1Height) / 2);
}

void TForm1::FormResize() {
    SetObenHeight(
        static_cast<int>(static_cast<float>(ClientHeight() - kPanel1Height) * SplitRatio));
}

void TForm1::Splitter1Moved() {
    const int shared = ClientHeight() - kPanel1Height;
    if (shared > 0) {
        SplitRatio = static_cast<float>(Oben->height()) / static_cast<float>(shared);
    }
}

// ---- Board views ------------------------------------------------------------------------------

void TForm1::ShowBoard(TPaintBox& box, const model::TPlatine& board) {
    ShowPlatine(box, board, DrawFast->isChecked(), Progress());
}

// ---- Board handlers ---------------------------------------------------------------------------

void TForm1::ListOClick() {
    boardO_->ListClick();
}

void TForm1::ListUClick() {
    boardU_->ListClick();
}

void TForm1::PropertiesOPropertyChanged() {
    boardO_->PropertyChanged();
}

void TForm1::PropertiesUPropertyChanged() {
    boardU_->PropertyChanged();
}

void TForm1::ImgOPaint() {
    boardO_->Paint();
}

void TForm1::ImgUPaint() {
    boardU_->Paint();
}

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
    PlatineO.clear();
    PlatineU.clear();
    ListO->clear();
    ListU->clear();
    document_->Restart(QString());
    RepaintClick();
}

// ---- Layout files -----------------------------------------------------------------------------

void TForm1::CreateFileCommands() {
    files_ = std::make_unique<LayoutFileCommands>(LayoutFileHost{
        *this, dialogs_, *document_, *Recent, OpenDialog1, SaveDialog1,
        [this]() -> model::ProgressSink& { return Progress(); }, [this] { return StoredLayout(); },
        [this](io::Layout&& layout) { ApplyOpenedLayout(std::move(layout)); }});
}

void TForm1::ffnen1Click() {
    if (ConfirmUnsavedChanges()) {
        files_->Open();
    }
}

void TForm1::OpenLayoutFile(const QString& path) {
    files_->OpenFile(path);
}

void TForm1::ApplyOpenedLayout(io::Layout&& layout) {
    PlatineO = std::move(layout.PlatineO);
    PlatineU = std::move(layout.PlatineU);
    boardO_->FillList();
    boardU_->FillList();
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
