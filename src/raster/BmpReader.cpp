/*
 * Reads a BMP from a byte source, a memory range or a file on disk, and chooses the run-length or
 * plain decoder from the header. The source and offset versions take the pixels right behind the
 * colour table, while the image and file versions honour the file's pixel offset.
 */
#include "base/ByteReader.h"
#include "base/Error.h"
#include "base/MappedFile.h"
#include "raster/Bmp.h"
#include "raster/BmpHeader.h"
#include "raster/BmpPixelDecoder.h"
#include "raster/BmpRleDecoder.h"

namespace raster {

Bitmap ReadBmp(base::ByteSource& source) {
    const BmpHeader header = BmpHeader::Read(source);
    if (header.Rle()) {
        // Run-length data has no fixed row size, so it is taken in one piece.
        return BmpRleDecoder::Decode(header, source.Take(header.pixelBytes));
    }
    const std::size_t stride = static_cast<std::size_t>(header.Stride());
    Bitmap result =
        BmpPixelDecoder::Decode(header, [&source, stride] { return source.Take(stride).data(); });
    // Moves past pixel data beyond the last row, so that the source ends behind the whole image.
    // The subtraction is unsigned and relies on pixelBytes covering all rows.
    source.Skip(header.pixelBytes - stride * static_cast<std::size_t>(header.height));
    return result;
}

Bitmap ReadBmp(std::span<const std::uint8_t> data, std::size_t& offset) {
    base::SpanSource source(data, offset);
    Bitmap result = ReadBmp(source);
    // Not reached when decoding throws.
    offset = source.Position();
    return result;
}

Bitmap ReadBmpImage(std::span<const std::uint8_t> file) {
    base::ByteReader reader(file);
    const BmpHeader header = BmpHeader::Read(reader, BmpPixelPlacement::AtFileOffset);
    const std::span<const std::uint8_t> pixels = file.subspan(header.pixelStart, header.pixelBytes);
    return header.Rle() ? BmpRleDecoder::Decode(header, pixels)
                        : BmpPixelDecoder::Decode(header, pixels);
}

Bitmap ReadBmpFile(const std::string& path) {
    // The mapping must last until decoding is done; the decoders copy pixels into their own
    // bitmap.
    const base::MappedFile file(path);
    return ReadBmpImage(file.Bytes());
}

}  // namespace raster
