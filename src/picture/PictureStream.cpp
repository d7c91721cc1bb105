/*
 * Carries pictures and the records around them through a pipe as tagged binary data and rebuilds
 * them at the other end. The writer sends a tag byte, then a fixed struct or a length, then the
 * palette, text or rows that follow from it. The reader is a state machine driven by its caller,
 * which fills Space() and reports the byte count to Took(); that steps from tag to fixed part to
 * payload and back to a tag, until a picture or a failure ends in Done. Rows land directly in the
 * bitmap, the other parts in fixed_. On the writing side Begin must precede Rows, which relies on
 * the stride and padding it sets.
 */
#include "picture/PictureStream.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <new>

#include "base/Error.h"
#include "picture/LumaLevels.h"
#include "picture/PictureSize.h"

namespace picture {

namespace {

// The record structs are copied to and from the pipe as raw memory, so the order and width of
// their fields are the format itself. All fields are 4 bytes wide, which leaves no padding between
// them: this one takes 8 bytes.
struct KindRecord {
    std::int32_t kind;
    std::int32_t pages;
};

struct ResolutionRecord {
    std::uint32_t x;
    std::uint32_t y;
    std::uint32_t warning;
};

struct PictureRecord {
    std::int32_t width;
    std::int32_t height;
    std::int32_t format;
    ResolutionRecord resolution;
};

constexpr std::size_t kPaletteBytes = sizeof(raster::ColorTable);

// Pixels of a picture from the child, in memory the system may back by huge pages: a page at
// 1200 dpi is 139 MB, and faulting it in 4 KB at a time costs a tenth of the import.
raster::Bitmap::PixelMemory HugePageMemory(std::size_t bytes) {
    void* block = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED) {
        throw std::bad_alloc();
    }
    // Merely advice: its result is not looked at, because the block works with ordinary pages as
    // well.
    madvise(block, bytes, MADV_HUGEPAGE);
    // munmap needs the length as well as the address, so the deleter carries bytes along. The
    // mapping lives as long as the last copy of owner.
    std::shared_ptr<const void> owner(
        block, [bytes](const void* start) { munmap(const_cast<void*>(start), bytes); });
    return {static_cast<std::uint8_t*>(block), std::move(owner)};
}

ResolutionRecord RecordOf(const PictureResolution& resolution) {
    return {resolution.X, resolution.Y, static_cast<std::uint32_t>(resolution.Warning)};
}

PictureResolution ResolutionOf(const ResolutionRecord& record) {
    // Checked before the cast below, so that a number outside the enum never becomes a
    // WarningKind. The field is unsigned, so an upper bound is enough.
    if (record.warning > static_cast<std::uint32_t>(PictureResolution::WarningKind::NotStated)) {
        throw base::Error("Import: unbekannte Auflösungswarnung");
    }
    PictureResolution resolution;
    resolution.X = record.x;
    resolution.Y = record.y;
    resolution.Warning = static_cast<PictureResolution::WarningKind>(record.warning);
    return resolution;
}

// Copies the record out instead of casting the byte pointer, which avoids alignment and aliasing
// trouble. The caller must have collected at least sizeof(Record) bytes.
template <typename Record>
Record Read(const std::vector<std::uint8_t>& bytes) {
    Record record;
    std::memcpy(&record, bytes.data(), sizeof record);
    return record;
}

}  // namespace

// A single write may accept just part of the data, so this loops until the whole count is out; a
// call interrupted by a signal is repeated. A count of 0 writes nothing, which Rows relies on when
// a row has no padding.
void PictureStreamWriter::Write(const void* bytes, std::size_t count) {
    const auto* from = static_cast<const std::uint8_t*>(bytes);
    while (count > 0) {
        const ssize_t written = ::write(fd_, from, count);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            throw base::Error("Import: Verbindung zum Programm unterbrochen");
        }
        from += written;
        count -= static_cast<std::size_t>(written);
    }
}

void PictureStreamWriter::WriteKind(PictureKind kind, int pages) {
    const KindRecord record{static_cast<std::int32_t>(kind), pages};
    Write(&stream::kKind, 1);
    Write(&record, sizeof record);
}

void PictureStreamWriter::WriteResolution(const PictureResolution& resolution) {
    const ResolutionRecord record = RecordOf(resolution);
    Write(&stream::kResolution, 1);
    Write(&record, sizeof record);
}

// For Indexed8, colors must point to a table; for other formats it is not touched and may be null.
void PictureStreamWriter::WriteHeader(int width, int height, raster::PixelFormat format,
                                      const raster::ColorTable* colors,
                                      const PictureResolution& resolution) {
    const PictureRecord record{width, height, static_cast<std::int32_t>(format),
                               RecordOf(resolution)};
    Write(&stream::kPicture, 1);
    Write(&record, sizeof record);
    if (format == raster::PixelFormat::Indexed8) {
        Write(colors->data(), kPaletteBytes);
    }
}

void PictureStreamWriter::WritePicture(const Picture& picture) {
    const raster::Bitmap& bitmap = picture.Bitmap;
    WriteHeader(bitmap.Width(), bitmap.Height(), bitmap.Format(),
                bitmap.Format() == raster::PixelFormat::Indexed8 ? &bitmap.Colors() : nullptr,
                picture.Resolution);
    Write(bitmap.Bits(), bitmap.Stride() * static_cast<std::size_t>(bitmap.Height()));
}

void PictureStreamWriter::WriteText(char tag, const std::string& text) {
    // The cut matches the reader's limit, as FinishFixed refuses a longer text. A text of 5000
    // bytes goes out with length 4096 and its first 4096 bytes.
    const auto length =
        static_cast<std::uint32_t>(std::min<std::size_t>(text.size(), stream::kMaxFailureBytes));
    Write(&tag, 1);
    Write(&length, sizeof length);
    Write(text.data(), length);
}

void PictureStreamWriter::WriteFailure(const std::string& text) {
    WriteText(stream::kFailure, text);
}

void PictureStreamWriter::WriteNotice(const std::string& text) {
    WriteText(stream::kNotice, text);
}

void PictureStreamWriter::Begin(int width, int height, const PictureResolution& resolution) {
    WriteHeader(width, height, raster::PixelFormat::Indexed8, &LumaLevelTable(), resolution);
    pageStride_ = raster::Bitmap::StrideFor(width, raster::PixelFormat::Indexed8);
    // The receiving bitmap expects full strides, so each row is topped up with 255, the white
    // level. With a width of 101 and a stride of 104, that is 3 bytes.
    padding_.assign(pageStride_ - static_cast<std::size_t>(width), 255);
}

// The pipe has no positions, so top is ignored and bands must arrive in order without gaps. The
// page's width is recovered as stride less padding, 104 - 3 = 101 for instance, while stride here
// is the caller's own row distance.
void PictureStreamWriter::Rows(int, int rows, const std::uint8_t* levels, std::size_t stride) {
    const std::size_t width = pageStride_ - padding_.size();
    for (int r = 0; r < rows; ++r) {
        Write(levels + static_cast<std::size_t>(r) * stride, width);
        Write(padding_.data(), padding_.size());
    }
}

// Overwrites fixed_, so whatever is still needed from the previous part must be copied out before
// this call.
void PictureStreamReader::Start(std::size_t bytes, State state) {
    fixed_.assign(bytes, 0);
    filled_ = 0;
    state_ = state;
}

std::span<std::uint8_t> PictureStreamReader::Space() {
    switch (state_) {
        case State::Tag:
        case State::Fixed:
        case State::Palette:
        case State::FailureText:
        case State::NoticeText:
            // Nothing has called Start before the very first record, so fixed_ is still empty then
            // and gets its one tag byte here.
            if (state_ == State::Tag) {
                fixed_.resize(1);
            }
            return std::span<std::uint8_t>(fixed_).subspan(filled_);
        case State::Rows: {
            raster::Bitmap& bitmap = picture_.Bitmap;
            const std::size_t total = bitmap.Stride() * static_cast<std::size_t>(bitmap.Height());
            return {bitmap.Bits() + rowBytesDone_, total - rowBytesDone_};
        }
        case State::Done:
            break;
    }
    return {};
}

// The count must not exceed the size of the last Space(). Parts may arrive in pieces: if 5 of a
// KindRecord's 8 bytes come first, filled_ becomes 5, the state stays, and Space() offers the
// remaining 3.
void PictureStreamReader::Took(std::size_t count) {
    if (state_ == State::Rows) {
        rowBytesDone_ += count;
        if (Space().empty()) {
            state_ = State::Done;
        }
        return;
    }
    filled_ += count;
    if (filled_ < fixed_.size() && state_ != State::Tag) {
        return;
    }
    switch (state_) {
        case State::Tag:
            StartRecord(static_cast<char>(fixed_[0]));
            return;
        case State::Fixed:
            FinishFixed();
            return;
        case State::Palette:
            StartPicture();
            return;
        case State::FailureText:
            failure_ = std::string(fixed_.begin(), fixed_.end());
            state_ = State::Done;
            return;
        case State::NoticeText:
            notice_ = std::string(fixed_.begin(), fixed_.end());
            Start(1, State::Tag);
            return;
        default:
            return;
    }
}

// The tag is kept because Fixed serves every kind of record, and FinishFixed needs it to know what
// the bytes mean. Text records first collect just their 4-byte length.
void PictureStreamReader::StartRecord(char tag) {
    tag_ = tag;
    if (tag_ == stream::kKind) {
        Start(sizeof(KindRecord), State::Fixed);
    } else if (tag_ == stream::kResolution) {
        Start(sizeof(ResolutionRecord), State::Fixed);
    } else if (tag_ == stream::kPicture) {
        Start(sizeof(PictureRecord), State::Fixed);
    } else if (tag_ == stream::kFailure || tag_ == stream::kNotice) {
        Start(sizeof(std::uint32_t), State::Fixed);
    } else {
        throw base::Error("Import: unbekannter Datensatz");
    }
}

void PictureStreamReader::FinishFixed() {
    if (tag_ == stream::kKind) {
        const auto record = Read<KindRecord>(fixed_);
        if (record.kind < 0 || record.kind > static_cast<std::int32_t>(PictureKind::Unknown) ||
            record.pages < 0) {
            throw base::Error("Import: ungültige Dateiart");
        }
        kind_ = std::pair{static_cast<PictureKind>(record.kind), record.pages};
        Start(1, State::Tag);
    } else if (tag_ == stream::kResolution) {
        resolution_ = ResolutionOf(Read<ResolutionRecord>(fixed_));
        Start(1, State::Tag);
    } else if (tag_ == stream::kFailure || tag_ == stream::kNotice) {
        const auto length = Read<std::uint32_t>(fixed_);
        // Tested before Start allocates, so a false length cannot claim more than 4096 bytes.
        if (length > stream::kMaxFailureBytes) {
            throw base::Error("Import: zu lange Meldung");
        }
        const bool failure = tag_ == stream::kFailure;
        Start(length, failure ? State::FailureText : State::NoticeText);
        // With no text to come, Space() would be empty and Took() would have nothing to finish the
        // record with, so the state moves on here. An empty failure still sets failure_, while an
        // empty notice leaves notice_ as it was.
        if (length == 0 && failure) {
            failure_ = std::string();
            state_ = State::Done;
        } else if (length == 0) {
            Start(1, State::Tag);
        }
    } else {
        FinishPictureHeader();
    }
}

void PictureStreamReader::FinishPictureHeader() {
    const auto record = Read<PictureRecord>(fixed_);
    // Negative sides must be stopped before the casts to unsigned below, which would turn -1 into
    // 18446744073709551615.
    if (record.width <= 0 || record.height <= 0 || record.format < 0 ||
        record.format > static_cast<std::int32_t>(raster::PixelFormat::Rgb32)) {
        throw base::Error("Import: ungültige Bildgröße");
    }
    const auto format = static_cast<raster::PixelFormat>(record.format);
    // The other end read a hostile file; its sizes are checked as a decoder's would be.
    CheckDecodedSize(static_cast<std::uint64_t>(record.width),
                     static_cast<std::uint64_t>(record.height), format);
    picture_.Resolution = ResolutionOf(record.resolution);
    // The palette is about to replace the header in fixed_, and StartPicture needs the sizes again
    // afterwards.
    header_ = fixed_;
    if (format == raster::PixelFormat::Indexed8) {
        Start(kPaletteBytes, State::Palette);
    } else {
        StartPicture();
    }
}

// Reached directly from the header or once the palette is complete; in the Indexed8 case fixed_
// therefore holds the colours by now. The sizes in header_ have already passed the checks.
void PictureStreamReader::StartPicture() {
    const auto record = Read<PictureRecord>(header_);
    const auto format = static_cast<raster::PixelFormat>(record.format);
    // Every byte, padding included, comes through the pipe.
    if (format == raster::PixelFormat::Indexed8) {
        raster::ColorTable colors;
        std::memcpy(colors.data(), fixed_.data(), kPaletteBytes);
        picture_.Bitmap =
            raster::Bitmap::Unwritten(record.width, record.height, colors, HugePageMemory);
    } else {
        picture_.Bitmap =
            raster::Bitmap::Unwritten(record.width, record.height, format, HugePageMemory);
    }
    rowBytesDone_ = 0;
    state_ = State::Rows;
}

// Hands out each resolution once: a second call returns nothing until another such record has
// arrived.
std::optional<PictureResolution> PictureStreamReader::TakeResolution() {
    std::optional<PictureResolution> resolution = resolution_;
    resolution_.reset();
    return resolution;
}

// Counts whole rows while they arrive: 1000 bytes at a stride of 104 give 9, and the started tenth
// is left out. Before the rows begin it is 0.
int PictureStreamReader::RowsDone() const {
    const std::size_t stride = picture_.Bitmap.Stride();
    return state_ == State::Rows && stride > 0 ? static_cast<int>(rowBytesDone_ / stride)
           : state_ == State::Done             ? picture_.Bitmap.Height()
                                               : 0;
}

}  // namespace picture
