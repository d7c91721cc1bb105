#include "io/LayoutBodyReader.h"

#include <memory>
#include <utility>

#include "raster/Bmp.h"
#include "raster/ByteReader.h"
#include "raster/Error.h"

namespace io {

namespace {

using raster::ByteReader;

// The least a piece record can occupy: head, name length, BMP file header and header size. A
// piece count that these bytes cannot back is refused before the board is sized to it.
constexpr std::size_t kMinPieceRecord = 36 + 1 + 14 + 4;

// Where an embedded BMP keeps its header size and, in an information header, its compression.
constexpr std::size_t kBmpHeaderSizeAt = 14;
constexpr std::size_t kBmpCompressionAt = 30;
constexpr std::size_t kBmpCompressionEnd = 34;
constexpr std::uint32_t kBmpRle8 = 1;
constexpr std::uint32_t kBmpRle4 = 2;

TPartHead ReadHead(ByteReader& in) {
    TPartHead head;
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

// A run-length bitmap has no size of its own in the body, and a few bytes of it can stand for a
// huge image; the format never holds one, so it is refused before anything is decoded.
void RefuseRunLength(const ByteReader& in) {
    if (in.Remaining() < kBmpCompressionEnd) {
        return;  // too short for the field: the bitmap reader reports the short data
    }
    ByteReader peek(in.Data(), in.Position() + kBmpHeaderSizeAt);
    const std::uint32_t headerSize = peek.U32();
    peek.Seek(in.Position() + kBmpCompressionAt);
    const std::uint32_t compression = peek.U32();
    if (headerSize >= 40 && (compression == kBmpRle8 || compression == kBmpRle4)) {
        throw raster::Error("Bitmap image is not valid");
    }
}

// Every piece holds a 1-bit bitmap of exactly the size its head gives.
std::shared_ptr<const raster::Bitmap> ReadPieceBitmap(ByteReader& in, const TPartHead& head) {
    RefuseRunLength(in);
    std::size_t offset = in.Position();
    raster::Bitmap bmp = raster::ReadBmp(in.Data(), offset);
    in.Seek(offset);
    if (static_cast<std::uint32_t>(bmp.Width()) != head.PixelWidth ||
        static_cast<std::uint32_t>(bmp.Height()) != head.PixelHeight) {
        throw raster::Error("Bitmap image is not valid");
    }
    bmp.SetFormat(raster::PixelFormat::Mono1);
    return std::make_shared<const raster::Bitmap>(std::move(bmp));
}

TPart ReadPiece(ByteReader& in) {
    TPart part;
    part.Head() = ReadHead(in);
    part.Name = in.Text(in.U8());
    part.Bitmap = ReadPieceBitmap(in, part.Head());
    return part;
}

TPlatine ReadBoard(ByteReader& in, const char* stepText, ProgressSink& progress) {
    const std::uint16_t count = in.U16();
    if (count > in.Remaining() / kMinPieceRecord) {
        throw raster::Error("Stream read error");
    }
    progress.SetMax(count);
    progress.SetPosition(0);
    progress.SetStepText(stepText);
    TPlatine board;
    board.reserve(count);
    for (std::uint16_t i = 0; i < count; ++i) {
        board.push_back(ReadPiece(in));
        progress.Step();
        progress.ProcessMessages();
    }
    return board;
}

}  // namespace

TLayout ReadLayoutBody(std::span<const std::uint8_t> body, ProgressSink& progress) {
    ByteReader in(body);
    TLayout layout;
    layout.PlatineO = ReadBoard(in, "Verarbeite Platine 1 ...", progress);
    layout.PlatineU = ReadBoard(in, "Verarbeite Platine 2 ...", progress);
    layout.Foot1 = in.Text(in.U8());
    layout.Foot2 = in.Text(in.U8());
    layout.Title = in.Text(in.U8());
    return layout;
}

}  // namespace io
