// Opening the crop dialog on pictures of very different sizes: creating the dialog, showing it
// (set-up of scroll bars, fields and read-outs) and painting the view once. The picture is made
// once per size and handed to each new dialog, as the import does, so its allocation is not timed.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QScrollBar>
#include <QWindow>
#include <memory>

#include "raster/Bitmap.h"
#include "ui/CropPaintBox.h"
#include "ui/Cutting.h"

namespace {

// Painting reaches the screen only once the window system has exposed the window.
void ShowExposed(TForm3& dialog) {
    dialog.show();
    while (!dialog.windowHandle()->isExposed()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

std::unique_ptr<raster::Bitmap> Picture(int width, int height) {
    auto picture = std::make_unique<raster::Bitmap>(width, height, raster::PixelFormat::Rgb32);
    // A diagonal pattern, so the painted block is not uniform.
    for (int y = 0; y < height; y += 7) {
        for (int x = y % 13; x < width; x += 13) {
            picture->SetPixel(x, y, raster::kBlack);
        }
    }
    return picture;
}

void BM_OpenCropDialog(benchmark::State& state) {
    auto picture = Picture(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        TForm3 dialog;
        dialog.SourceBitmap = std::move(picture);
        ShowExposed(dialog);
        dialog.PaintBox1->repaint();
        dialog.hide();
        picture = std::move(dialog.SourceBitmap);
    }
}
BENCHMARK(BM_OpenCropDialog)->Args({300, 200})->Args({9920, 14032})->Unit(benchmark::kMillisecond);

// One step of a thumb drag: the bar moves and the view repaints at once.
void BM_ScrollStep(benchmark::State& state) {
    TForm3 dialog;
    dialog.SourceBitmap =
        Picture(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    ShowExposed(dialog);
    int position = 0;
    for (auto _ : state) {
        position = position == dialog.ScrollX->maximum() ? 0 : position + 1;
        dialog.ScrollX->setValue(position);
    }
}
BENCHMARK(BM_ScrollStep)->Args({1000, 400})->Args({9920, 14032})->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
