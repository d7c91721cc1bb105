/*
 * Packs a bitmap as one Group 4 compressed strip and returns just that strip's bytes, without any
 * TIFF header or directory. libtiff does the coding and believes it writes a file; the callbacks
 * below redirect its reads, writes and seeks to a growing byte vector with a current position.
 * Fields are set first, then rows go in from top to bottom, then a flush completes the strip so
 * that it can be located and copied out. Failures in opening, writing a row, flushing or locating
 * the strip are thrown as base::Error.
 */
#include "sheetfile/Group4Encoder.h"

#include <tiffio.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "base/Error.h"

namespace sheetfile {

namespace {

// A growing file in memory for libtiff's client I/O: libtiff writes a TIFF file, of which only
// the one strip's bytes are kept.
struct MemoryFile {
    std::vector<std::uint8_t> bytes;
    std::size_t position = 0;
};

MemoryFile& FileOf(thandle_t handle) {
    return *static_cast<MemoryFile*>(handle);
}

tmsize_t ReadProc(thandle_t handle, void* data, tmsize_t size) {
    MemoryFile& file = FileOf(handle);
    // Clamping the position keeps the unsigned subtraction from wrapping: with 10 bytes and
    // position 12 it gives 10 - 10 = 0, so nothing is read.
    const std::size_t available = file.bytes.size() - std::min(file.position, file.bytes.size());
    const std::size_t count = std::min(static_cast<std::size_t>(size), available);
    std::memcpy(data, file.bytes.data() + file.position, count);
    file.position += count;
    return static_cast<tmsize_t>(count);
}

tmsize_t WriteProc(thandle_t handle, void* data, tmsize_t size) {
    MemoryFile& file = FileOf(handle);
    const auto count = static_cast<std::size_t>(size);
    // Grows only when the write passes the end, so writing over earlier bytes keeps the later
    // ones; a gap left by a seek is filled with zeros.
    if (file.bytes.size() < file.position + count) {
        file.bytes.resize(file.position + count);
    }
    std::memcpy(file.bytes.data() + file.position, data, count);
    file.position += count;
    return size;
}

// Moves the position without growing the vector. A negative offset arrives as a huge unsigned
// value, and the wrapping addition still steps back.
toff_t SeekProc(thandle_t handle, toff_t offset, int whence) {
    MemoryFile& file = FileOf(handle);
    const std::size_t base = whence == SEEK_CUR   ? file.position
                             : whence == SEEK_END ? file.bytes.size()
                                                  : 0;
    file.position = base + static_cast<std::size_t>(offset);
    return file.position;
}

int CloseProc(thandle_t) {
    return 0;
}

toff_t SizeProc(thandle_t handle) {
    return FileOf(handle).bytes.size();
}

// Returning 0 reports that mapping is unavailable, so libtiff uses ReadProc instead.
int MapProc(thandle_t, void**, toff_t*) {
    return 0;
}

void UnmapProc(thandle_t, void*, toff_t) {}

struct TiffCloser {
    void operator()(TIFF* tiff) const { TIFFClose(tiff); }
};
using TiffHandle = std::unique_ptr<TIFF, TiffCloser>;

void SetFields(TIFF* tiff, const raster::Bitmap& mono) {
    const auto width = static_cast<std::uint32_t>(mono.Width());
    const auto height = static_cast<std::uint32_t>(mono.Height());
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, width);
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, height);
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 1);
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 1);
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISBLACK);
    TIFFSetField(tiff, TIFFTAG_FILLORDER, FILLORDER_MSB2LSB);
    TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_CCITTFAX4);
    // One strip spans all rows, which is why strip 0 alone holds the whole image.
    TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, height);
}

}  // namespace

std::vector<std::uint8_t> EncodeGroup4(const raster::Bitmap& mono) {
    if (mono.Format() != raster::PixelFormat::Mono1) {
        return EncodeGroup4(mono.ConvertedTo(raster::PixelFormat::Mono1));
    }
    // Declared before the handle and so destroyed after it: TIFFClose may still write through the
    // callbacks.
    MemoryFile file;
    TiffHandle tiff(TIFFClientOpen("group4", "w", &file, ReadProc, WriteProc, SeekProc, CloseProc,
                                   SizeProc, MapProc, UnmapProc));
    if (!tiff) {
        throw base::Error("Cannot start the Group 4 encoder");
    }
    SetFields(tiff.get(), mono);
    for (int y = 0; y < mono.Height(); ++y) {
        // libtiff reads the row only, yet takes it through a non-const pointer.
        auto* row = const_cast<std::uint8_t*>(mono.ScanLine(y));
        if (TIFFWriteScanline(tiff.get(), row, static_cast<std::uint32_t>(y), 0) < 0) {
            throw base::Error("Group 4 encoding failed");
        }
    }
    // Flushing ends the strip; its place in the file is known from then on.
    if (!TIFFFlushData(tiff.get())) {
        throw base::Error("Group 4 encoding failed");
    }
    const std::uint64_t offset = TIFFGetStrileOffset(tiff.get(), 0);
    const std::uint64_t size = TIFFGetStrileByteCount(tiff.get(), 0);
    // Checked before iterators are formed: offset 8 and size 100 need at least 108 bytes.
    if (offset + size > file.bytes.size()) {
        throw base::Error("Group 4 encoding failed");
    }
    const auto first = file.bytes.begin() + static_cast<std::ptrdiff_t>(offset);
    return {first, first + static_cast<std::ptrdiff_t>(size)};
}

}  // namespace sheetfile
