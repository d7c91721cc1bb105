// Opening the crop dialog on pictures of very different sizes: creating the dialog, showing it
// (set-up of scroll bars, fields and read-outs) and painting the view once. The picture is made
// once per size and handed to each new dialog, as the import does, so its allocation is not timed.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QWindow>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "QtBenchmarkMain.h"
#include "raster/Bitmap.h"
#include "raster/Bmp.h"
#include "ui/crop/CropPaintBox.h"
#include "ui/crop/Cutting.h"

namespace {

// Painting reaches the screen only once the window system has exposed the window.
void ShowExposed(ui::TForm3& dialog) {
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
        ui::TForm3 dialog;
        dialog.SourceBitmap = std::move(picture);
        ShowExposed(dialog);
        dialog.PaintBox1->repaint();
        dialog.hide();
        picture = std::move(dialog.SourceBitmap);
    }
}
BENCHMARK(BM_OpenCropDialog)->Args({300, 200})->Args({9920, 14032})->Unit(benchmark::kMillisecond);

// A white 24-bit BMP file of the given size with a few black rows, written once per size.
std::string WriteBmp24(int width, int height) {
    const std::string path =
        QDir::temp()
            .filePath(QStringLiteral("veltrano_bench_%1x%2.bmp").arg(width).arg(height))
            .toStdString();
    const std::uint32_t stride = (static_cast<std::uint32_t>(width) * 3 + 3) / 4 * 4;
    const std::uint32_t pixelBytes = stride * static_cast<std::uint32_t>(height);
    std::vector<std::uint8_t> header(54, 0);
    auto put32 = [&](std::size_t offset, std::uint32_t value) {
        for (int i = 0; i < 4; ++i) {
            header[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
        }
    };
    header[0] = 'B';
    header[1] = 'M';
    put32(2, 54 + pixelBytes);
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<std::uint32_t>(width));
    put32(22, static_cast<std::uint32_t>(height));
    put32(26, 1 | (24 << 16));
    put32(34, pixelBytes);
    put32(38, 11811);
    put32(42, 11811);
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(header.data()), 54);
    std::vector<char> white(stride, '\xFF');
    std::vector<char> black(stride, '\0');
    for (int y = 0; y < height; ++y) {
        file.write((y % 50 == 0 ? black : white).data(), stride);
    }
    return path;
}

// The whole import up to the dialog on screen: reading the file, then opening the dialog. Set
// beside BM_OpenCropDialog it shows which share of the wait the dialog itself causes.
void BM_ReadAndOpen(benchmark::State& state) {
    const std::string path =
        WriteBmp24(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        ui::TForm3 dialog;
        dialog.SourceBitmap = std::make_unique<raster::Bitmap>(raster::ReadBmpFile(path));
        ShowExposed(dialog);
        dialog.PaintBox1->repaint();
        dialog.hide();
    }
    std::remove(path.c_str());
}
BENCHMARK(BM_ReadAndOpen)
    ->Args({300, 200})
    ->Args({9920, 14032})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// One step of a thumb drag: the bar moves and the view repaints at once.
void BM_ScrollStep(benchmark::State& state) {
    ui::TForm3 dialog;
    dialog.SourceBitmap =
        Picture(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    ShowExposed(dialog);
    // Scrolled at one picture pixel per view pixel; a large picture opens fitted.
    dialog.ZoomOne->click();
    dialog.ScrollX->setValue(0);
    int position = 0;
    for (auto _ : state) {
        position = position == dialog.ScrollX->maximum() ? 0 : position + 1;
        dialog.ScrollX->setValue(position);
    }
}
BENCHMARK(BM_ScrollStep)->Args({1000, 400})->Args({9920, 14032})->Unit(benchmark::kMicrosecond);

// One step of dragging a crop line over a fitted picture: the field changes and the view
// repaints at once, its picture kept from the paint before.
void BM_CropLineStep(benchmark::State& state) {
    ui::TForm3 dialog;
    dialog.SourceBitmap =
        Picture(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    ShowExposed(dialog);
    int value = 0;
    for (auto _ : state) {
        value = value == 100 ? 0 : value + 1;
        dialog.CropL->setValue(value);
    }
}
BENCHMARK(BM_CropLineStep)->Args({1000, 400})->Args({9920, 14032})->Unit(benchmark::kMicrosecond);

}  // namespace

VELTRANO_QT_BENCHMARK_MAIN()
