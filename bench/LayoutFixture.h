#pragma once

// The layout the opening benchmarks share: 40 pieces of 600-dpi board artwork, a body of about
// 42 MB that deflates to about 1.3 MB.
#include <memory>
#include <random>
#include <string>

#include "ArtworkTools.h"
#include "io/Layout.h"

namespace bench {

constexpr int kPieces = 40;
constexpr int kWidth = 3780;   // 16 cm at 600 dpi
constexpr int kHeight = 2200;  // about 9.3 cm
constexpr std::uint32_t k600Dpi = 23622;

// Board artwork: tracks of a few widths running across and down, with square pads at their ends.
inline std::shared_ptr<raster::Bitmap> Artwork(unsigned seed) {
    auto bmp = std::make_shared<raster::Bitmap>(kWidth, kHeight, raster::PixelFormat::Mono1);
    std::mt19937 random(seed);
    for (int i = 0; i < 400; ++i) {
        const int x = static_cast<int>(random() % kWidth);
        const int y = static_cast<int>(random() % kHeight);
        const int length = 100 + static_cast<int>(random() % 1500);
        const int width = 8 + static_cast<int>(random() % 4) * 8;
        if (random() & 1) {
            FillBox(*bmp, x, y, length, width, raster::kBlack);
            FillBox(*bmp, x + length - 20, y - 20, 60, width + 40, raster::kBlack);
        } else {
            FillBox(*bmp, x, y, width, length, raster::kBlack);
            FillBox(*bmp, x - 20, y + length - 20, width + 40, 60, raster::kBlack);
        }
    }
    return bmp;
}

inline const io::Layout& BenchLayout() {
    static const io::Layout layout = [] {
        io::Layout l;
        for (int i = 0; i < kPieces; ++i) {
            model::TPart part;
            part.PixelWidth = kWidth;
            part.PixelHeight = kHeight;
            part.ResolutionX = k600Dpi;
            part.ResolutionY = k600Dpi;
            part.Bitmap = Artwork(static_cast<unsigned>(i));
            part.Name = "artwork" + std::to_string(i) + ".bmp";
            (i % 2 ? l.PlatineU : l.PlatineO).push_back(std::move(part));
        }
        l.Title = "Benchmark";
        return l;
    }();
    return layout;
}

}  // namespace bench
