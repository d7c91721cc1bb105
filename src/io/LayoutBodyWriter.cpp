/*
 * Turns a layout into body bytes in two passes over the same data. MeasureLayoutBody refuses what
 * the format cannot hold and adds up the exact size; WriteLayoutBody then emits the records in the
 * same order without checking them again, so the layout must not change in between. The size sums
 * of the first pass have to match the bytes of the second, because the measured size is stored
 * ahead of the body in the file. Small fields gather in one scratch vector before they go to the
 * sink.
 */
#include "io/LayoutBodyWriter.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <limits>
#include <string>

#include "base/ByteWriter.h"
#include "base/Error.h"
#include "io/LayoutFormat.h"
#include "raster/Bmp.h"

namespace io {

namespace {

// The length is cut before it is narrowed to a byte: 300 bytes of text give the length byte 255
// and 255 bytes, where a bare cast would give 44. An empty text is a single 0 byte.
void PutText(std::vector<std::uint8_t>& out, const std::string& text) {
    const std::size_t length = std::min(text.size(), kMaxTextLength);
    out.push_back(static_cast<std::uint8_t>(length));
    out.insert(out.end(), text.begin(), text.begin() + static_cast<std::ptrdiff_t>(length));
}

// Order and widths mirror ReadHead in the body reader, and the total of 36 bytes must stay equal
// to kPartHeadSize.
void PutHead(std::vector<std::uint8_t>& out, const model::PartHead& head) {
    base::AppendU32(out, head.PixelWidth);
    base::AppendU32(out, head.PixelHeight);
    base::AppendU32(out, head.ResolutionX);
    base::AppendU32(out, head.ResolutionY);
    out.push_back(head.MirrorH ? 1 : 0);
    out.push_back(head.MirrorV ? 1 : 0);
    out.push_back(head.Rotate90 ? 1 : 0);
    out.push_back(head.Invert ? 1 : 0);
    base::AppendF32(out, head.ScaleX);
    base::AppendF32(out, head.ScaleY);
    base::AppendF32(out, head.PosX);
    base::AppendF32(out, head.PosY);
}

// The head is written as it stands, so a bitmap of another size would make a file that cannot be
// opened again; such a piece is refused while the old file is still untouched.
std::uint64_t PieceRecordSize(const model::TPart& part) {
    const raster::Bitmap* bmp = part.Bitmap.get();
    if (bmp == nullptr || bmp->Empty() ||
        static_cast<std::uint32_t>(bmp->Width()) != part.PixelWidth ||
        static_cast<std::uint32_t>(bmp->Height()) != part.PixelHeight) {
        throw base::Error("Bitmap image is not valid");
    }
    // A 10-byte name gives 36 + 1 + 10 = 47 bytes ahead of the bitmap.
    return kPartHeadSize + kTextLengthSize + std::min(part.Name.size(), kMaxTextLength) +
           raster::MonoBmpSize(bmp->Width(), bmp->Height());
}

// WriteBoard narrows the count to 16 bits, where 65536 pieces would become 0.
void CheckPieceCount(const model::TPlatine& board, int number) {
    if (board.size() > kMaxPieces) {
        throw base::Error("Platine " + std::to_string(number) +
                          " hat mehr als 65535 Teile und kann nicht gespeichert werden");
    }
}

std::uint64_t MeasureBoard(const model::TPlatine& board, const char* stepText,
                           model::ProgressSink& progress) {
    progress.SetMax(static_cast<int>(board.size()));
    progress.SetPosition(0);
    progress.SetStepText(stepText);
    // The sum is 64 bits wide so that a body past 4 GiB shows as too large instead of wrapping to
    // a small size.
    std::uint64_t size = kPieceCountSize;
    for (const model::TPart& part : board) {
        size += PieceRecordSize(part);
        progress.Step();
        progress.ProcessMessages();
    }
    return size;
}

// A piece's bitmap goes out a few rows at a time, so the body never has to be in memory as a
// whole.
void WriteBoard(const model::TPlatine& board, std::vector<std::uint8_t>& scratch, BodySink& sink) {
    scratch.clear();
    base::AppendU16(scratch, static_cast<std::uint16_t>(board.size()));
    sink.Append(scratch);
    for (const model::TPart& part : board) {
        scratch.clear();
        PutHead(scratch, part.Head());
        PutText(scratch, part.Name);
        sink.Append(scratch);
        // The pointer is not tested here; PieceRecordSize has already refused a piece without a
        // bitmap.
        raster::WriteMonoBmp(*part.Bitmap,
                             [&sink](std::span<const std::uint8_t> bytes) { sink.Append(bytes); });
    }
}

class VectorSink final : public BodySink {
public:
    explicit VectorSink(std::vector<std::uint8_t>& out) : out_(out) {}
    void Append(std::span<const std::uint8_t> bytes) override {
        out_.insert(out_.end(), bytes.begin(), bytes.end());
    }

private:
    std::vector<std::uint8_t>& out_;
};

}  // namespace

std::uint32_t MeasureLayoutBody(const Layout& layout, model::ProgressSink& progress) {
    // Both counts are checked before the first progress phase starts.
    CheckPieceCount(layout.PlatineO, 1);
    CheckPieceCount(layout.PlatineU, 2);
    std::uint64_t size = MeasureBoard(layout.PlatineO, "Verarbeite Platine 1 ...", progress);
    size += MeasureBoard(layout.PlatineU, "Verarbeite Platine 2 ...", progress);
    for (const std::string* text : {&layout.Foot1, &layout.Foot2, &layout.Title}) {
        size += kTextLengthSize + std::min(text->size(), kMaxTextLength);
    }
    if (size > std::numeric_limits<std::uint32_t>::max()) {
        throw base::Error("Das Layout ist zu groß für eine Layoutdatei (4 GB und mehr)");
    }
    return static_cast<std::uint32_t>(size);
}

void WriteLayoutBody(const Layout& layout, BodySink& sink) {
    std::vector<std::uint8_t> scratch;
    WriteBoard(layout.PlatineO, scratch, sink);
    WriteBoard(layout.PlatineU, scratch, sink);
    scratch.clear();
    PutText(scratch, layout.Foot1);
    PutText(scratch, layout.Foot2);
    PutText(scratch, layout.Title);
    sink.Append(scratch);
}

std::vector<std::uint8_t> WriteLayoutBody(const Layout& layout, model::ProgressSink& progress) {
    std::vector<std::uint8_t> body;
    // Measuring throws before anything is written, and its exact size spares the vector any
    // regrowth.
    body.reserve(MeasureLayoutBody(layout, progress));
    VectorSink sink(body);
    WriteLayoutBody(layout, sink);
    return body;
}

}  // namespace io
