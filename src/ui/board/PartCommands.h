#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <QString>

#include "model/Part.h"
#include "picture/Picture.h"
#include "picture/PictureKind.h"
#include "picture/PictureResolution.h"
#include "picture/RenderTarget.h"

class QListWidget;
class QWidget;

namespace ui {

class DialogService;
class RememberedCrop;
struct CropMemory;
class TForm3;
class TPaintBox;
struct FileDialogSettings;

// Where a picture to crop came from: its kind, the name its piece gets, and the crop remembered
// for its file with the rendering it was made at (none for a piece of a Gerber set).
struct PictureOrigin {
    picture::PictureKind Kind = picture::PictureKind::Bmp;
    QString Name;
    const RememberedCrop* Memory = nullptr;
    const CropMemory* Last = nullptr;
    picture::RenderChoice Rendering{};
};

// Adding and removing the pieces of either board. The main window owns one and calls it from
// the "+" and "-" of each board with that board's array, list and view; the list line of a piece
// is its index in the array, and both commands keep the two in step.
class PartCommands final {
public:
    // owner: the main window, over which every dialog and box is modal. pictureDialog: the
    // settings of its picture dialog, which remember the last file chosen.
    PartCommands(QWidget& owner, DialogService& dialogs, FileDialogSettings& pictureDialog);
    ~PartCommands();

    // Draws a board again in its view after a change.
    std::function<void(TPaintBox&, const model::TPlatine&)> Redraw;
    // The list's click event: the board's grid shows the piece of the selected line.
    std::function<void(QListWidget&)> ListClick;

    // The picture dialog's filter: every kind the import reads, then each kind, then BMP alone.
    static QString PictureFilter();

    // Asks for a picture file and imports it as AddPictureFile does. A cancelled dialog adds
    // nothing.
    void AddPart(model::TPlatine& board, QListWidget& list, TPaintBox& box);
    // Reads a picture file (asking for page and resolution of a document), lets the user crop
    // it and appends the crop as a new 1-bit piece with default placement, selected in the
    // list. A cancelled question or crop, or a crossed crop, adds nothing; a file that cannot be
    // read ends the command with its error. The crop, threshold and rendering of an accepted
    // import are remembered for the file and offered at its next import.
    void AddPictureFile(model::TPlatine& board, QListWidget& list, TPaintBox& box,
                        const QString& path);
    // Lets the user crop a picture already read and appends the crop as AddPictureFile does,
    // named and remembered as its origin says.
    void AddPicture(model::TPlatine& board, QListWidget& list, TPaintBox& box,
                    picture::Picture&& picture, const PictureOrigin& origin);
    // After a confirmation, removes the piece of the selected line; the board's last piece
    // takes its place, in the array and in the list.
    void DeletePart(model::TPlatine& board, QListWidget& list, TPaintBox& box);

    // The import program that reads every picture in a child process: veltrano-import beside
    // the running program unless set otherwise.
    std::string ImportProgram;

    // The crop dialog of the last import; it lives until the next one.
    TForm3* CropDialog() const { return form3_.get(); }

private:
    bool RunCropDialog(picture::Picture picture, const PictureOrigin& origin);
    void OfferCrop(const CropMemory& last, const picture::RenderChoice& rendering,
                   const RememberedCrop& memory);
    void WarnAbout(const picture::PictureResolution& resolution);
    bool AskRendering(const QString& path, picture::RenderChoice& choice);
    std::optional<picture::Picture> ReadPicture(const QString& path,
                                                const picture::RenderChoice& choice);
    // The crop as 1-bit artwork with the dialog's line width; nothing when shrinking would
    // leave no black and the user does not want the empty piece.
    std::optional<raster::Bitmap> CroppedArt(const picture::PictureResolution& resolution);
    static model::TPart PartFromArt(raster::Bitmap art,
                                    const picture::PictureResolution& resolution,
                                    const QString& name);

    QWidget& owner_;
    DialogService& dialogs_;
    FileDialogSettings& pictureDialog_;
    std::unique_ptr<TForm3> form3_;
};

}  // namespace ui
