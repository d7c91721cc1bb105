// Importing an A4 page at 1200 dpi into a 1-bit piece, for the three ways artwork arrives today:
// an 8-bit grey PNG, a CCITT Group 4 TIFF and a one-page PDF rendered at 1200 dpi. Each import
// (decode or render, then the whole page made 1-bit) runs beside its library alone, decoding or
// rendering the same file into memory of its own: the floor the import cannot go below.
#include <benchmark/benchmark.h>
#include <png.h>
#include <poppler-qt6.h>
#include <tiffio.h>
#include <unistd.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "picture/ImportChild.h"
#include "picture/LumaLevels.h"
#include "picture/PdfRenderer.h"
#include "picture/PictureFile.h"
#include "picture/Threshold.h"

namespace {

// A4 is 210 by 297 mm, so 210 / 25.4 * 1200 = 9921.3 and 297 / 25.4 * 1200 = 14031.5, both cut to
// whole pixels. The PNG, the TIFF and the PDF drawing share these bounds, which keeps their
// timings comparable.
constexpr int kWidth = 9921;  // A4 at 1200 dpi
constexpr int kHeight = 14031;

// Board artwork: white with dark tracks every few millimetres and pads between them.
bool Dark(int x, int y) {
    // Pads fill the left 40 columns of those 60-pixel cells whose column and row numbers add up to
    // a multiple of 7. Pixel (30, 20) misses both tracks but lies in cell 0 + 0 with 30 < 40, so
    // it is dark; (50, 20) is in the same cell and stays light.
    return (x % 240 < 24) || (y % 300 < 18) || ((x / 60 + y / 60) % 7 == 0 && x % 60 < 40);
}

std::vector<std::uint8_t> Bytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    // Stream-buffer iterators copy raw bytes, where formatted reading would skip whitespace
    // values. A file that cannot be opened gives an empty vector.
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

const std::vector<std::uint8_t>& GreyPng() {
    // Built on the first call only. The benchmarks fetch the reference before their timing loop,
    // so drawing and encoding the page are not measured.
    static const std::vector<std::uint8_t> file = [] {
        const std::string path = "/tmp/veltrano-bench-" + std::to_string(getpid()) + ".png";
        FILE* out = std::fopen(path.c_str(), "wb");
        png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        png_infop info = png_create_info_struct(png);
        png_init_io(png, out);
        png_set_IHDR(png, info, kWidth, kHeight, 8, PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        // 1200 dpi in pixels per metre: 1200 / 0.0254 = 47244.
        png_set_pHYs(png, info, 47244, 47244, PNG_RESOLUTION_METER);
        png_write_info(png, info);
        std::vector<png_byte> row(kWidth);
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                row[x] = Dark(x, y) ? 20 : 250;
            }
            png_write_row(png, row.data());
        }
        png_write_end(png, info);
        png_destroy_write_struct(&png, &info);
        // Closing flushes what stdio still buffers, so it has to come before Bytes reads the file
        // back.
        std::fclose(out);
        auto bytes = Bytes(path);
        std::remove(path.c_str());
        return bytes;
    }();
    return file;
}

// Hands out a path instead of bytes, because both TIFF benchmarks open the file by name. The file
// therefore stays on disk until main removes it.
const std::string& Group4Tiff() {
    static const std::string path = [] {
        const std::string name = "/tmp/veltrano-bench-" + std::to_string(getpid()) + ".tif";
        TIFF* tiff = TIFFOpen(name.c_str(), "w");
        TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, kWidth);
        TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, kHeight);
        TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 1);
        TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 1);
        TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_CCITTFAX4);
        // Zero bits mean white here, so a cleared row is blank paper and a set bit is a dark
        // pixel.
        TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISWHITE);
        TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, kHeight);
        TIFFSetField(tiff, TIFFTAG_XRESOLUTION, 1200.0);
        TIFFSetField(tiff, TIFFTAG_YRESOLUTION, 1200.0);
        TIFFSetField(tiff, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
        // Rows are rounded up to whole bytes: (9921 + 7) / 8 = 1241, the last byte holding a
        // single pixel.
        std::vector<std::uint8_t> row((kWidth + 7) / 8);
        for (int y = 0; y < kHeight; ++y) {
            // The row buffer is reused and the loop below only sets bits, so without clearing,
            // dark pixels would carry over from the row above.
            std::fill(row.begin(), row.end(), 0);
            for (int x = 0; x < kWidth; ++x) {
                if (Dark(x, y)) {
                    // The leftmost pixel is the highest bit: x = 10 goes to byte 1 with mask 0x80
                    // >> 2 = 0x20.
                    row[x >> 3] |= static_cast<std::uint8_t>(0x80 >> (x & 7));
                }
            }
            TIFFWriteScanline(tiff, row.data(), y, 0);
        }
        TIFFClose(tiff);
        return name;
    }();
    return path;
}

// A4 page of tracks and pads, drawn as vectors.
const QByteArray& OnePagePdf() {
    static const QByteArray file = [] {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        // At this resolution one painter unit is one pixel of the 1200-dpi page, and the zero
        // margins put the origin at the page corner, so the loops can use pixel positions
        // directly.
        writer.setResolution(1200);
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter(&writer);
        for (int x = 0; x < kWidth; x += 240) {
            painter.fillRect(x, 0, 24, kHeight, Qt::black);
        }
        for (int y = 0; y < kHeight; y += 300) {
            painter.fillRect(0, y, kWidth, 18, Qt::black);
        }
        for (int y = 0; y < kHeight; y += 600) {
            for (int x = 0; x < kWidth; x += 420) {
                painter.drawEllipse(x + 100, y + 100, 80, 80);
            }
        }
        // Ending the painter finishes the PDF, so the buffer is complete only after this call.
        painter.end();
        return buffer.data();
    }();
    return file;
}

void ImportPng(benchmark::State& state) {
    const auto& file = GreyPng();
    for (auto _ : state) {
        const picture::Picture picture = picture::DecodePixels(picture::PictureKind::Png, file);
        benchmark::DoNotOptimize(picture::MonoPreview(picture.Bitmap, 100));
    }
}

void LibpngAlone(benchmark::State& state) {
    const auto& file = GreyPng();
    for (auto _ : state) {
        // The simplified libpng API needs a zeroed struct with its version set before reading
        // begins.
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        png_image_begin_read_from_memory(&image, file.data(), file.size());
        // Reading the header fills in the file's own format, so the wanted one is set afterwards,
        // and before PNG_IMAGE_SIZE, which depends on it: one byte per pixel, 139,201,551 bytes in
        // all.
        image.format = PNG_FORMAT_GRAY;
        std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
        png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr);
        benchmark::DoNotOptimize(pixels.data());
    }
}

void ImportTiff(benchmark::State& state) {
    const std::string& path = Group4Tiff();
    for (auto _ : state) {
        const picture::PictureFile file(path);
        const picture::Picture picture = file.Read();
        benchmark::DoNotOptimize(picture::MonoPreview(picture.Bitmap, 100));
    }
}

void LibtiffAlone(benchmark::State& state) {
    const std::string& path = Group4Tiff();
    for (auto _ : state) {
        TIFF* tiff = TIFFOpen(path.c_str(), "r");
        // The rows stay packed at 1241 bytes each, about 17.4 MB for the page. The buffer is
        // allocated inside the loop, so its cost is part of the floor.
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(TIFFScanlineSize(tiff)) *
                                         kHeight);
        // Group 4 codes each row against the one above it, so the rows are read in order from the
        // top.
        for (int y = 0; y < kHeight; ++y) {
            TIFFReadScanline(
                tiff, pixels.data() + static_cast<std::size_t>(y) * TIFFScanlineSize(tiff), y, 0);
        }
        TIFFClose(tiff);
        benchmark::DoNotOptimize(pixels.data());
    }
}

void ImportPdf(benchmark::State& state) {
    const QByteArray& file = OnePagePdf();
    for (auto _ : state) {
        // Constructed in every iteration, so the timing covers opening the document as well as
        // rendering it.
        const picture::PdfRenderer renderer(file);
        const picture::Picture picture = renderer.Render({1, 1200});
        benchmark::DoNotOptimize(picture::MonoPreview(picture.Bitmap, 100));
    }
}

void PopplerAlone(benchmark::State& state) {
    const QByteArray& file = OnePagePdf();
    for (auto _ : state) {
        const auto document = Poppler::Document::loadFromData(file);
        document->setRenderHint(Poppler::Document::Antialiasing, false);
        document->setRenderHint(Poppler::Document::TextAntialiasing, false);
        const QImage page = document->page(0)->renderToImage(1200, 1200);
        benchmark::DoNotOptimize(page.constBits());
    }
}

// The page as the window read it before imports ran in a child: in its own process, in bands of
// 32 MB, each of which made poppler interpret the whole page again.
void PdfInProcessBanded(benchmark::State& state) {
    const QByteArray& file = OnePagePdf();
    for (auto _ : state) {
        const auto document = Poppler::Document::loadFromData(file);
        document->setRenderHint(Poppler::Document::Antialiasing, false);
        document->setRenderHint(Poppler::Document::TextAntialiasing, false);
        document->setRenderHint(Poppler::Document::TextHinting, false);
        document->setPaperColor(Qt::white);
        const auto page = document->page(0);
        raster::Bitmap bitmap =
            raster::Bitmap::Unfilled(kWidth, kHeight, picture::LumaLevelTable());
        // Four bytes per pixel make a row 39,684 bytes, so 32 MB hold 845 rows and the page takes
        // 17 bands, the last of 511 rows. The lower clamp of 1 keeps the loop over top advancing.
        const int bandRows = std::clamp((32 << 20) / (4 * kWidth), 1, 4096);
        for (int top = 0; top < kHeight; top += bandRows) {
            const int rows = std::min(bandRows, kHeight - top);
            const QImage band = page->renderToImage(1200, 1200, 0, top, kWidth, rows);
            for (int y = 0; y < rows; ++y) {
                const auto* from = reinterpret_cast<const QRgb*>(band.constScanLine(y));
                std::uint8_t* to = bitmap.ScanLine(top + y);
                for (int x = 0; x < kWidth; ++x) {
                    // The mask drops the alpha byte and leaves the colour as 0xRRGGBB.
                    to[x] = picture::LumaLevelOf(from[x] & 0xFFFFFF);
                }
            }
        }
        benchmark::DoNotOptimize(bitmap.Bits());
    }
}

// The page as the window reads it now: rendered by the import child under its limits, its rows
// sent back through a pipe into the window's bitmap.
void PdfThroughChild(benchmark::State& state) {
    const std::string path = "/tmp/veltrano-bench-" + std::to_string(getpid()) + ".pdf";
    {
        // The inner scope closes the stream, so the whole PDF is on disk before the child is asked
        // to read it.
        std::ofstream out(path, std::ios::binary);
        out.write(OnePagePdf().constData(), OnePagePdf().size());
    }
    const picture::ImportChild child(VELTRANO_IMPORT_PROGRAM);
    for (auto _ : state) {
        const auto picture = child.Read(path, {1, 1200}, {});
        benchmark::DoNotOptimize(picture->Bitmap.Bits());
    }
    std::remove(path.c_str());
}

// The page rendered in this process as the child renders it: one band.
void PdfInProcessOneBand(benchmark::State& state) {
    const QByteArray& file = OnePagePdf();
    for (auto _ : state) {
        const picture::PdfRenderer renderer(file);
        const picture::Picture picture = renderer.Render({1, 1200});
        benchmark::DoNotOptimize(picture.Bitmap.Bits());
    }
}

}  // namespace

// Fixed counts stop the library from repeating these slow runs to find its own. For
// PdfThroughChild compare the wall time, as the CPU column does not count the child's work.
BENCHMARK(PdfInProcessBanded)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(PdfThroughChild)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(PdfInProcessOneBand)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(ImportPng)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(LibpngAlone)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(ImportTiff)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(LibtiffAlone)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(ImportPdf)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(PopplerAlone)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    // Qt picks its platform plugin while the application object is constructed, so this must come
    // first. The offscreen plugin needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // If a filter left out the TIFF benchmarks, this call first creates the file and then deletes
    // it.
    std::remove(Group4Tiff().c_str());
    return 0;
}
