#include "raster/Bmp.h"
#include "raster/BmpHeader.h"
#include "raster/BmpPixelDecoder.h"
#include "raster/BmpRleDecoder.h"
#include "raster/ByteReader.h"
#include "raster/Error.h"
#include "raster/MappedFile.h"

namespace raster {

namespace {

Bitmap Read(std::span<const std::uint8_t> data, std::size_t& offset, BmpPixelPlacement placement) {
    ByteReader reader(data, offset);
    const BmpHeader header = BmpHeader::Read(reader, placement);
    const std::span<const std::uint8_t> pixels = data.subspan(header.pixelStart, header.pixelBytes);
    Bitmap result = header.Rle() ? BmpRleDecoder::Decode(header, pixels)
                                 : BmpPixelDecoder::Decode(header, pixels);
    offset = header.pixelStart + header.pixelBytes;
    return result;
}

}  // namespace

Bitmap ReadBmp(std::span<const std::uint8_t> data, std::size_t& offset) {
    return Read(data, offset, BmpPixelPlacement::AfterColorTable);
}

Bitmap ReadBmpImage(std::span<const std::uint8_t> file) {
    std::size_t offset = 0;
    return Read(file, offset, BmpPixelPlacement::AtFileOffset);
}

Bitmap ReadBmpFile(const std::string& path) {
    const MappedFile file(path);
    return ReadBmpImage(file.Bytes());
}

}  // namespace raster
