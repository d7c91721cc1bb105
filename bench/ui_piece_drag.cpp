// One pointer move while a piece is dragged on a board view of eight pieces of 600-dpi artwork:
// the move event and the painting it causes, in fast mode (the board drawn anew with the piece
// at its new place) and in full mode (only the outline and the position label move). Views of
// the main window's designed size and of 1600 x 1000 pixels.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <QWindow>
#include <memory>

#include "ArtworkTools.h"
#include "QtBenchmarkMain.h"
#include "model/ProgressSink.h"
#include "raster/Bitmap.h"
#include "ui/QtDialogService.h"
#include "ui/Unit1.h"
#include "ui/board/PieceDragger.h"
#include "ui/board/ShowPlatine.h"
#include "ui/common/DialogService.h"
#include "ui/document/LayoutDocument.h"
#include "ui/widgets/TListBox.h"
#include "ui/widgets/TPaintBox.h"

namespace {

constexpr std::uint32_t k600Dpi = 23622;  // pixels per metre

// Artwork of 2 cm x 1.5 cm at 600 dpi with tracks and pads.
std::shared_ptr<const raster::Bitmap> Artwork(bench::Sequence& random) {
    auto art = std::make_shared<raster::Bitmap>(472, 354, raster::PixelFormat::Mono1);
    for (int i = 0; i < 80; ++i) {
        bench::FillBox(*art, random.Next(0, 472), random.Next(0, 354), random.Next(8, 200),
                       random.Next(8, 24), raster::kBlack);
    }
    return art;
}

// Eight pieces, 2 x 1.5 cm each at scale 1, the first turned and the second mirrored; two rows.
model::TPlatine EightPieces() {
    bench::Sequence random;
    model::TPlatine board;
    for (int i = 0; i < 8; ++i) {
        model::TPart part;
        part.Bitmap = Artwork(random);
        part.PixelWidth = 472;
        part.PixelHeight = 354;
        part.ResolutionX = part.ResolutionY = k600Dpi;
        part.PosX = 1.0f + 3.5f * static_cast<float>(i % 4);
        part.PosY = 1.5f + 4.0f * static_cast<float>(i / 4);
        part.Rotate90 = i == 0;
        part.MirrorH = i == 1;
        part.Name = "platine" + std::to_string(i) + ".bmp";
        board.push_back(part);
    }
    return board;
}

// The view of board 1 in the main window at its designed size.
QSize DesignedViewSize() {
    ui::QtDialogService dialogs;
    ui::TForm1 form(dialogs);
    form.show();
    while (!form.windowHandle()->isExposed()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    QCoreApplication::processEvents();
    return form.ImgO->size();
}

// A board view of its own with one board and the window's parts the document needs.
struct View {
    explicit View(QSize size, bool fast) {
        host.resize(10, 10);
        list = new ui::TListBox(&host);
        schwarz = new QCheckBox(&host);
        box.resize(size);
        board = EightPieces();
        for (const model::TPart& part : board) {
            list->addItem(QString::fromStdString(part.Name));
        }
        document = std::make_unique<ui::LayoutDocument>(host, file);
        document->AddBoard({&board, list, &box, schwarz});
        document->Redraw = [this, fast](int) { ui::ShowPlatine(box, board, fast, progress); };
        dragger = std::make_unique<ui::PieceDragger>(box, *document, 0, [fast] { return fast; });
        box.show();
        while (!box.windowHandle()->isExposed()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        document->Redraw(0);
        QCoreApplication::processEvents();
    }

    void Send(QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, box.mapToGlobal(at),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(&box, &event);
    }

    QWidget host;
    ui::TListBox* list;
    QCheckBox* schwarz;
    ui::TPaintBox box;
    model::TPlatine board;
    ui::FileDialogSettings file;
    model::NullProgress progress;
    std::unique_ptr<ui::LayoutDocument> document;
    std::unique_ptr<ui::PieceDragger> dragger;
};

void BM_DragMove(benchmark::State& state, bool fast, bool designed) {
    const QSize size = designed ? DesignedViewSize() : QSize(1600, 1000);
    View view(size, fast);
    const QRect place = ui::FitBoard(size.width(), size.height());
    // The middle of the third piece, at (8, 1.5) cm plus half its size.
    const QPoint start = place.topLeft() + QPoint(static_cast<int>(9.0 / 16 * place.width()),
                                                  static_cast<int>(2.2 / 10 * place.height()));
    view.Send(QEvent::MouseButtonPress, start, Qt::LeftButton);
    QCoreApplication::processEvents();
    int step = 0;
    for (auto _ : state) {
        // Back and forth over 40 pixels, so every move paints somewhere else.
        step = (step + 1) % 40;
        view.Send(QEvent::MouseMove, start + QPoint(step, step / 2), Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    view.Send(QEvent::MouseButtonRelease, start, Qt::NoButton);
    state.SetLabel(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height()).toStdString());
}

BENCHMARK_CAPTURE(BM_DragMove, fast_designed, true, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DragMove, fast_1600x1000, true, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DragMove, full_designed, false, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DragMove, full_1600x1000, false, false)->Unit(benchmark::kMillisecond);

}  // namespace

VELTRANO_QT_BENCHMARK_MAIN()
