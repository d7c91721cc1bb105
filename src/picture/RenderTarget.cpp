#include "picture/RenderTarget.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <thread>
#include <vector>

#include "base/UsableCores.h"
#include "picture/LumaLevels.h"

namespace picture {

namespace {

// Rounded to the nearest pixel, as the sheet's sizes are: a page of a stated size comes out
// as close to it as whole pixels allow, neither a pixel short nor one over.
std::uint64_t Pixels(double inches, int dpi) {
    const double pixels = std::round(inches * dpi);
    // Beyond any bitmap, and refused as such; NaN ends here too.
    if (!(pixels < 1e12)) {
        return std::uint64_t{1} << 40;
    }
    return static_cast<std::uint64_t>(std::max(pixels, 1.0));
}

// Each 32-bit pixel becomes its level in the first byte of its own slot's row: byte x is
// written only after pixel x (at byte 4x, never before x) was read, so one row serves both.
void LevelsInPlace(std::uint8_t* row, int width) {
    for (int x = 0; x < width; ++x) {
        QRgb pixel;
        std::memcpy(&pixel, row + 4 * static_cast<std::size_t>(x), sizeof pixel);
        row[x] = LumaLevelOf(pixel & 0xFFFFFF);
    }
}

// Every row of a band in levels. A page in one band holds some 140 million pixels, so the rows
// are shared out among a few threads, each converting rows of its own.
void LevelsOfRows(QImage& band, int rows, int columns) {
    std::uint8_t* const bits = band.bits();
    const auto stride = static_cast<std::size_t>(band.bytesPerLine());
    const auto convert = [bits, stride, columns](int first, int last) {
        for (int y = first; y < last; ++y) {
            LevelsInPlace(bits + static_cast<std::size_t>(y) * stride, columns);
        }
    };
    constexpr std::int64_t kPixelsPerThread = std::int64_t{1} << 24;
    const int threads = static_cast<int>(std::clamp<std::int64_t>(
        std::int64_t{rows} * columns / kPixelsPerThread, 1, std::min(4u, base::UsableCores())));
    std::vector<std::jthread> helpers;
    for (int t = 1; t < threads; ++t) {
        helpers.emplace_back(convert, rows * t / threads, rows * (t + 1) / threads);
    }
    convert(0, rows / threads);
}

}  // namespace

void PicturePageSink::Begin(int width, int height, const PictureResolution& resolution) {
    picture_ = Picture{raster::Bitmap::Unfilled(width, height, LumaLevelTable()), resolution};
}

void PicturePageSink::Rows(int top, int rows, const std::uint8_t* levels, std::size_t stride) {
    raster::Bitmap& bitmap = picture_.Bitmap;
    const auto width = static_cast<std::size_t>(bitmap.Width());
    for (int r = 0; r < rows; ++r) {
        std::memcpy(bitmap.ScanLine(top + r), levels + static_cast<std::size_t>(r) * stride, width);
    }
}

PictureSize RenderedSize(double widthInches, double heightInches, int dpi) {
    return CheckDecodedSize(Pixels(widthInches, dpi), Pixels(heightInches, dpi),
                            raster::PixelFormat::Indexed8);
}

int BandRows(int width) {
    constexpr std::int64_t kBandBytes = std::int64_t{580} << 20;
    return static_cast<int>(
        std::clamp<std::int64_t>(kBandBytes / (4 * std::int64_t{width}), 1, 1 << 20));
}

void DeliverBand(QImage& band, int width, int top, int rows, PageSink& sink) {
    if (band.format() != QImage::Format_RGB32 && band.format() != QImage::Format_ARGB32) {
        band = band.convertToFormat(QImage::Format_RGB32);
    }
    const int covered = std::min(rows, band.height());
    const int columns = std::min(width, band.width());
    LevelsOfRows(band, covered, columns);
    if (covered > 0 && band.width() >= width) {
        sink.Rows(top, covered, band.constBits(), static_cast<std::size_t>(band.bytesPerLine()));
    } else {
        // A band narrower than the page cannot hold the white it lacks; rows go one by one.
        std::vector<std::uint8_t> row(static_cast<std::size_t>(width), 255);
        for (int y = 0; y < covered; ++y) {
            std::memcpy(row.data(), band.constScanLine(y), static_cast<std::size_t>(columns));
            sink.Rows(top + y, 1, row.data(), row.size());
        }
    }
    if (covered < rows) {
        const std::vector<std::uint8_t> white(static_cast<std::size_t>(width), 255);
        for (int y = covered; y < rows; ++y) {
            sink.Rows(top + y, 1, white.data(), white.size());
        }
    }
}

}  // namespace picture
