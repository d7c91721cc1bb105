#include "io/LayoutBodyReader.h"

#include <memory>
#include <string>
#include <utility>

#include "base/ByteReader.h"
#include "base/Error.h"
#include "io/LayoutFormat.h"
#include "raster/BmpHeader.h"

namespace io {

namespace {

using base::ByteReader;
using base::ByteSource;

// Where an embedded BMP keeps its header size and, in an information header, its compression.
constexpr std::size_t kBmpHeaderSizeAt = 14;
constexpr std::size_t kBmpCompressionAt = 30;
constexpr std::size_t kBmpCompressionEnd = 34;
constexpr std::uint32_t kBmpRle8 = 1;
constexpr std::uint32_t kBmpRle4 = 2;

model::PartHead ReadHead(ByteSource& source) {
    ByteReader in(source.Take(kPartHeadSize));
    model::PartHead head;
    head.PixelWidth = in.U32();
    head.PixelHeight = in.U32();
    head.ResolutionX = in.U32();
    head.ResolutionY = in.U32();
    head.MirrorH = in.U8() != 0;
    head.MirrorV = in.U8() != 0;
    head.Rotate90 = in.U8() != 0;
    head.Invert = in.U8() != 0;
    head.ScaleX = in.F32();
    head.ScaleY = in.F32();
    head.PosX = in.F32();
    head.PosY = in.F32();
    return head;
}

// A length byte, then that many bytes of text.
std::string ReadText(ByteSource& source) {
    const std::size_t length = source.Take(kTextLengthSize)[0];
    const std::span<const std::uint8_t> text = source.Take(length);
    return std::string(text.begin(), text.end());
}

// A run-length bitmap has no size of its own in the body, and a few bytes of it can stand for a
// huge image; the format never holds one, so it is refused before anything is decoded.
void RefuseRunLength(ByteSource& source) {
    ByteReader peek(source.PeekUpTo(kBmpCompressionEnd));
    if (peek.Remaining() < kBmpCompressionEnd) {
        return;  // too short for the field: the bitmap reader reports the short data
    }
    peek.Seek(kBmpHeaderSizeAt);
    const std::uint32_t headerSize = peek.U32();
    peek.Seek(kBmpCompressionAt);
    const std::uint32_t compression = peek.U32();
    if (headerSize >= 40 && (compression == kBmpRle8 || compression == kBmpRle4)) {
        throw base::Error("Bitmap image is not valid");
    }
}

// Every piece holds a 1-bit bitmap of exactly the size its head gives.
std::shared_ptr<const raster::Bitmap> ReadPieceBitmap(ByteSource& source,
                                                      const model::PartHead& head,
                                                      const PieceBitmapReader& readPixels) {
    RefuseRunLength(source);
    const raster::BmpHeader header = raster::BmpHeader::Read(source);
    std::shared_ptr<const raster::Bitmap> bitmap = readPixels(header, source);
    if (static_cast<std::uint32_t>(header.width) != head.PixelWidth ||
        static_cast<std::uint32_t>(header.height) != head.PixelHeight) {
        throw base::Error("Bitmap image is not valid");
    }
    return bitmap;
}

model::TPart ReadPiece(ByteSource& source, const PieceBitmapReader& readPixels) {
    model::TPart part;
    part.Head() = ReadHead(source);
    part.Name = ReadText(source);
    part.Bitmap = ReadPieceBitmap(source, part.Head(), readPixels);
    return part;
}

model::TPlatine ReadBoard(ByteSource& source, const char* stepText, model::ProgressSink& progress,
                          const PieceBitmapReader& readPixels) {
    const std::uint16_t count = ByteReader(source.Take(kPieceCountSize)).U16();
    // A piece count that the remaining bytes cannot back is refused before the board is sized
    // to it.
    if (count > source.Remaining() / kMinPieceRecord) {
        throw base::Error("Stream read error");
    }
    progress.SetMax(count);
    progress.SetPosition(0);
    progress.SetStepText(stepText);
    model::TPlatine board;
    board.reserve(count);
    for (std::uint16_t i = 0; i < count; ++i) {
        board.push_back(ReadPiece(source, readPixels));
        progress.Step();
        progress.ProcessMessages();
    }
    return board;
}

}  // namespace

Layout ReadLayoutBody(base::ByteSource& body, model::ProgressSink& progress,
                      const PieceBitmapReader& readPixels) {
    Layout layout;
    layout.PlatineO = ReadBoard(body, "Verarbeite Platine 1 ...", progress, readPixels);
    layout.PlatineU = ReadBoard(body, "Verarbeite Platine 2 ...", progress, readPixels);
    layout.Foot1 = ReadText(body);
    layout.Foot2 = ReadText(body);
    layout.Title = ReadText(body);
    return layout;
}

Layout ReadLayoutBody(base::ByteSource& body, model::ProgressSink& progress) {
    BitmapArena arena;
    return ReadLayoutBody(body, progress,
                          [&arena](const raster::BmpHeader& header, base::ByteSource& pixels) {
                              return DecodePieceBitmap(header, pixels, arena);
                          });
}

Layout ReadLayoutBody(std::span<const std::uint8_t> body, model::ProgressSink& progress) {
    base::SpanSource source(body);
    return ReadLayoutBody(source, progress);
}

}  // namespace io
