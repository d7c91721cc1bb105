/*
 * Turns the builder's fields into the bytes of a BMP file without checking that they agree, so a
 * test can produce a contradictory one. The information header, masks and colour table are
 * collected first, because their total length gives the default pixel offset that the file header
 * in front of them must hold.
 */
#include "BmpBuilder.h"

#include <algorithm>

namespace raster {

namespace {

// Low byte first, higher bytes dropped: a width of -4 written in four bytes becomes FC FF FF FF.
void Put(std::vector<std::uint8_t>& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

}  // namespace

std::vector<std::uint8_t> BmpBuilder::Bytes() const {
    std::vector<std::uint8_t> info;
    Put(info, headerSize, 4);
    if (headerSize == 12) {
        Put(info, static_cast<std::uint32_t>(width), 2);
        Put(info, static_cast<std::uint32_t>(height), 2);
        Put(info, planes, 2);
        Put(info, bitCount, 2);
    } else {
        Put(info, static_cast<std::uint32_t>(width), 4);
        Put(info, static_cast<std::uint32_t>(height), 4);
        Put(info, planes, 2);
        Put(info, bitCount, 2);
        Put(info, compression, 4);
        Put(info, sizeImage, 4);
        Put(info, 0, 8);
        Put(info, colorsUsed, 4);
        Put(info, 0, 4);
        if (headerSize >= 52) {
            for (std::uint32_t mask : masks) {
                Put(info, mask, 4);
            }
        }
        // A test of an absurd header size gets only the fields, not gigabytes of padding.
        info.resize(std::max<std::size_t>(info.size(), headerSize <= 4096 ? headerSize : 0), 0);
        if (headerSize < 52) {
            for (std::uint32_t mask : masks) {
                Put(info, mask, 4);
            }
        }
    }
    for (std::uint32_t color : palette) {
        // Entries behind a core header have no reserved byte: 0xFF0000 goes out as 00 00 FF.
        Put(info, color, headerSize == 12 ? 3 : 4);
    }
    std::vector<std::uint8_t> out = {magic[0], magic[1]};
    // With the default fields this is 14 + 40 + 8 = 62, and the file has 70 bytes.
    const std::uint64_t start = 14 + info.size();
    Put(out, start + pixels.size(), 4);
    Put(out, 0, 4);
    Put(out, offBits < 0 ? start : static_cast<std::uint64_t>(offBits), 4);
    out.insert(out.end(), info.begin(), info.end());
    out.insert(out.end(), pixels.begin(), pixels.end());
    return out;
}

}  // namespace raster
