#include "ui/crop/AveragedView.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace ui {

namespace {

// Colours of the bitmap pixels first..end - 1 of one row, as 0x00RRGGBB.
void ReadRow(const raster::Bitmap& bitmap, int row, int first, int end,
             std::vector<std::uint32_t>& out) {
    out.resize(static_cast<std::size_t>(end - first));
    const std::uint8_t* line = bitmap.ScanLine(row);
    switch (bitmap.Format()) {
        case raster::PixelFormat::Rgb32:
            for (int x = first; x < end; ++x) {
                std::uint32_t pixel;
                std::memcpy(&pixel, line + 4 * static_cast<std::size_t>(x), 4);
                out[static_cast<std::size_t>(x - first)] = pixel & 0xFFFFFFu;
            }
            return;
        case raster::PixelFormat::Indexed8: {
            const raster::ColorTable& colors = bitmap.Colors();
            for (int x = first; x < end; ++x) {
                out[static_cast<std::size_t>(x - first)] = colors[line[x]] & 0xFFFFFFu;
            }
            return;
        }
        case raster::PixelFormat::Mono1:
            // Bit set = white.
            for (int x = first; x < end; ++x) {
                const bool white = (line[x >> 3] >> (7 - (x & 7))) & 1;
                out[static_cast<std::size_t>(x - first)] = white ? 0xFFFFFFu : 0u;
            }
            return;
    }
}

// Running sums of one image row: red, green and blue per image column.
struct RowSums {
    std::vector<std::uint32_t> Red, Green, Blue;

    explicit RowSums(std::size_t columns) : Red(columns), Green(columns), Blue(columns) {}
    void Clear() {
        std::fill(Red.begin(), Red.end(), 0u);
        std::fill(Green.begin(), Green.end(), 0u);
        std::fill(Blue.begin(), Blue.end(), 0u);
    }
};

// Adds one picture row to the sums; colours[0] is the colour of picture column `first`.
void AddRow(const std::vector<std::uint32_t>& colours, int first,
            const std::vector<CropAxis::Span>& columns, RowSums& sums) {
    for (std::size_t c = 0; c < columns.size(); ++c) {
        std::uint32_t red = 0, green = 0, blue = 0;
        for (int x = columns[c].First; x < columns[c].End; ++x) {
            const std::uint32_t colour = colours[static_cast<std::size_t>(x - first)];
            red += colour >> 16;
            green += (colour >> 8) & 0xFFu;
            blue += colour & 0xFFu;
        }
        sums.Red[c] += red;
        sums.Green[c] += green;
        sums.Blue[c] += blue;
    }
}

void StoreAverages(const RowSums& sums, const std::vector<CropAxis::Span>& columns, int rowCount,
                   QRgb* line) {
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const auto count =
            static_cast<std::uint32_t>((columns[c].End - columns[c].First) * rowCount);
        const auto mean = [count](std::uint32_t sum) { return (sum + count / 2) / count; };
        line[c] = qRgb(static_cast<int>(mean(sums.Red[c])), static_cast<int>(mean(sums.Green[c])),
                       static_cast<int>(mean(sums.Blue[c])));
    }
}

// The spans moved into the coordinates of a block that begins at origin.
std::vector<CropAxis::Span> Shifted(std::vector<CropAxis::Span> spans, int origin) {
    for (CropAxis::Span& span : spans) {
        span.First -= origin;
        span.End -= origin;
    }
    return spans;
}

// One picture pixel per image pixel across: the colours are taken as they are.
void StoreSingles(const std::vector<std::uint32_t>& colours, int first,
                  const std::vector<CropAxis::Span>& columns, QRgb* line) {
    for (std::size_t c = 0; c < columns.size(); ++c) {
        line[c] = 0xFF000000u | colours[static_cast<std::size_t>(columns[c].First - first)];
    }
}

}  // namespace

QImage AveragedView(const raster::Bitmap& bitmap, int originX, int originY,
                    const std::vector<CropAxis::Span>& columns,
                    const std::vector<CropAxis::Span>& rows) {
    QImage image(static_cast<int>(columns.size()), static_cast<int>(rows.size()),
                 QImage::Format_RGB32);
    if (image.isNull()) {
        return image;
    }
    const std::vector<CropAxis::Span> local = Shifted(columns, originX);
    const int first = local.front().First;
    const int end = local.back().End;
    // At one picture pixel per image pixel or closer nothing is averaged, which spares the
    // sums on the way most views are looked at.
    const bool singleColumns = std::all_of(
        local.begin(), local.end(), [](const CropAxis::Span& s) { return s.End - s.First == 1; });
    std::vector<std::uint32_t> colours;
    RowSums sums(local.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(static_cast<int>(r)));
        // Zoomed in, a row of the image repeats the one above it.
        if (r > 0 && rows[r].First == rows[r - 1].First && rows[r].End == rows[r - 1].End) {
            std::memcpy(line, image.constScanLine(static_cast<int>(r - 1)),
                        static_cast<std::size_t>(image.bytesPerLine()));
            continue;
        }
        if (singleColumns && rows[r].End - rows[r].First == 1) {
            ReadRow(bitmap, rows[r].First - originY, first, end, colours);
            StoreSingles(colours, first, local, line);
            continue;
        }
        sums.Clear();
        for (int y = rows[r].First; y < rows[r].End; ++y) {
            ReadRow(bitmap, y - originY, first, end, colours);
            AddRow(colours, first, local, sums);
        }
        StoreAverages(sums, local, rows[r].End - rows[r].First, line);
    }
    return image;
}

}  // namespace ui
