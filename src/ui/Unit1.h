#pragma once

#include <QMainWindow>
#include <memory>

#include "model/Part.h"
#include "model/ProgressSink.h"
#include "render/PrintSheet.h"
#include "ui/board/BoardControls.h"
#include "ui/board/BoardPanel.h"
#include "ui/common/DialogService.h"
#include "ui/files/RememberedFolders.h"
#include "ui/files/RememberingDialogs.h"
#include "ui/gerber/GerberSetImport.h"
#include "ui/print/PrintCommands.h"
#include "ui/widgets/SplitProportion.h"
#include "ui/widgets/TListBox.h"

class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSplitter;
namespace controls {
class TPropertyListBox;
}  // namespace controls
namespace io {
struct Layout;
}  // namespace io

namespace ui {

class BoardPanel;
class FileDrops;
class LayoutFileCommands;
class LayoutDocument;
class PartCommands;
class OutsideStatus;
class PieceDragger;
class TBevel;
class RecentLayoutsMenu;
class SheetChoices;
class TForm2;
class TForm4;
class TPaintBox;
class UnsavedChanges;

// The main window: the sheet texts on top, board 1 above the splitter, board 2 below it, each
// with its view, list of pieces, buttons, property grid and "Schwarz" box. It owns both boards.
class TForm1 final : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(DialogService& dialogs, QWidget* parent = nullptr);
    ~TForm1() override;

    // The progress window that long operations show; until one is given they run without.
    void UseProgressWindow(TForm2& progress) { progress_ = &progress; }
    model::ProgressSink& Progress();
    // The print preview window; until one is given the window makes its own when needed.
    void UsePreviewWindow(TForm4& preview) { preview_ = &preview; }
    // Reads the layout file at path and shows it, as "Ö&ffnen" does once a name is chosen: with
    // progress, and on failure an error that leaves the window's layout as it was.
    void OpenLayoutFile(const QString& path);
    // Asks whether to save a changed layout before it is replaced or closed. True when the
    // caller may go on (nothing changed, saved, or let go); false when the user cancelled or
    // the save did not happen.
    bool ConfirmUnsavedChanges();
    // The question before changes are lost, also at the end of the desktop session.
    UnsavedChanges& Unsaved() { return *unsaved_; }
    // Both boards, the texts, the current file and the history of changes.
    LayoutDocument& Document() { return *document_; }
    // The sheet as printed now: both boards, their black modes and the three texts.
    render::PrintSheet Sheet() const;
    PrintCommands& Printing() { return *printing_; }

    // Handlers; those of one board hand the work to that board's BoardPanel.
    void FormShow() { proportion_->Reset(); }
    void FormResize() { proportion_->Follow(); }
    void Splitter1Moved() { proportion_->Take(); }
    void ImgOPaint() { boardO_->Paint(); }
    void ImgUPaint() { boardU_->Paint(); }
    void ListOClick() { boardO_->ListClick(); }
    void ListUClick() { boardU_->ListClick(); }
    void PropertiesOPropertyChanged() { boardO_->PropertyChanged(); }
    void PropertiesUPropertyChanged() { boardU_->PropertyChanged(); }
    void SchwarzUClick(QObject* sender);
    void DrawFastClick();
    void RepaintClick();
    void Neu1Click();
    void ffnen1Click();
    void Speichern1Click();
    void Speichernunter1Click();
    void Drucken1Click();
    void Druckereinrichten1Click() { printing_->PrinterSetup(); }
    void Druckerkalibrieren1Click() { printing_->Calibrate(); }
    void Seitenansicht1Click();
    void Bogenexportieren1Click();
    void AddOClick() { boardO_->AddClick(); }
    void AddUClick() { boardU_->AddClick(); }
    void DelOClick() { boardO_->DelClick(); }
    void DelUClick() { boardU_->DelClick(); }
    // "Vorlage &importieren…" onto the board whose list has the focus, else board 1.
    void Importieren1Click() { BoardPanel::Active(*boardO_, *boardU_, false).AddClick(); }
    void CopyToOtherClick() { BoardPanel::Active(*boardO_, *boardU_, true).CopyToOther(); }
    void DuplicateClick() { BoardPanel::Active(*boardO_, *boardU_, true).Duplicate(); }
    void Vervielfaeltigen1Click() { BoardPanel::Active(*boardO_, *boardU_, true).Repeat(); }

    // The layout; the three sheet texts live in the edit fields.
    model::TPlatine PlatineO;
    model::TPlatine PlatineU;
    // Height of Oben divided by the height both board panels share.
    float SplitRatio = 0.0f;

    // Controls, named as in the window's design.
    QWidget* Panel1;
    TBevel* Bevel3;
    QLineEdit* Title;
    QLineEdit* Foot1;
    QLineEdit* Foot2;
    QSplitter* Splitter1;
    QFrame* Oben;
    QFrame* Unten;
    TPaintBox* ImgO;
    TPaintBox* ImgU;
    TBevel* Bevel1;
    TBevel* Bevel2;
    QWidget* OptionsO;
    QWidget* Panel2;
    TListBox* ListO;
    TListBox* ListU;
    QPushButton* AddO;
    QPushButton* AddU;
    QPushButton* DelO;
    QPushButton* DelU;
    QCheckBox* SchwarzO;
    QCheckBox* SchwarzU;
    controls::TPropertyListBox* PropertiesO;
    controls::TPropertyListBox* PropertiesU;

    QAction* Neu1;
    QAction* ffnen1;
    QAction* Speichern1;
    QAction* Speichernunter1;
    QAction* Importieren1;
    QAction* Drucken1;
    QAction* Druckereinrichten1;
    QAction* Druckerkalibrieren1;
    QAction* Seitenansicht1;
    QAction* Bogenexportieren1;
    QAction* GerberSatz1;  // "Gerber-Satz importieren…"
    QAction* Beenden1;
    QAction* Rckgngig1;
    QAction* Wiederholen1;
    QAction* DrawFast;
    QAction* Repaint;
    // "Zuletzt geöffnet", after "Speichern &unter ...".
    RecentLayoutsMenu* Recent;
    // Processes, sides, proof marks and registration crosses on the printed sheet, and what of
    // them is remembered beside the layout file.
    std::unique_ptr<SheetChoices> Choices;

    // The file dialogs' settings; OpenDialog1's file name is the current layout file.
    FileDialogSettings OpenDialog1;
    FileDialogSettings SaveDialog1;
    FileDialogSettings OpenPictureDialog1;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void CreatePanel1();
    void CreateSplitter();
    void CreateBoards();
    void CreateMenu();
    void CreateFileMenu();
    void CreateDocument();
    QAction* AddMenuItem(QMenu* menu, const QString& caption, const char* name,
                         void (TForm1::*handler)());
    void ConnectHandlers();
    void ConnectPartCommands();
    void CreateFileCommands();
    // Opens a layout file named from outside the "Ö&ffnen" dialog, after the question about
    // unsaved changes.
    void OpenLayoutAfterAsking(const QString& path);

    void ShowBoard(TPaintBox& box, const model::TPlatine& board);
    // Both boards and the three texts as a layout file holds them; saving writes it and the
    // sheet shows it, so that file, screen and print agree.
    io::Layout StoredLayout() const;
    void ApplyOpenedLayout(io::Layout&& layout);

    // File dialogs start in the folder remembered for them.
    RememberingDialogs rememberingDialogs_;
    DialogService& dialogs_;
    TForm2* progress_ = nullptr;
    model::NullProgress noProgress_;
    std::unique_ptr<PrintCommands> printing_;
    TForm4* preview_ = nullptr;
    std::unique_ptr<TForm4> ownPreview_;
    std::unique_ptr<PartCommands> partCommands_;
    // "Gerber-Satz importieren…" hands each board its piece.
    std::unique_ptr<GerberSetImport> gerberSet_ = std::make_unique<GerberSetImport>(
        *this, dialogs_, RememberedFolders::kPictures,
        [this](int board, picture::Picture&& piece, const QString& name,
               std::optional<model::Side> side) {
            (board == 0 ? boardO_ : boardU_)->AddPicture(std::move(piece), name, side);
        });
    std::unique_ptr<LayoutDocument> document_;
    std::unique_ptr<UnsavedChanges> unsaved_;
    std::unique_ptr<PieceDragger> draggerO_;
    std::unique_ptr<PieceDragger> draggerU_;
    std::unique_ptr<BoardPanel> boardO_;
    std::unique_ptr<BoardPanel> boardU_;
    std::unique_ptr<LayoutFileCommands> files_;
    std::unique_ptr<SplitProportion> proportion_;
    std::unique_ptr<OutsideStatus> outside_;
    BoardControls upper_{};
    BoardControls lower_{};
    FileDrops* drops_ = nullptr;  // child of the window
};

}  // namespace ui
