#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

#include "raster/Bmp.h"
#include "raster/BmpHeader.h"
#include "raster/BmpPixelDecoder.h"
#include "raster/BmpRleDecoder.h"
#include "raster/ByteReader.h"
#include "raster/Error.h"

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

// Closes the descriptor on every way out.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return fd_; }

  private:
    int fd_;
};

}  // namespace

Bitmap ReadBmp(std::span<const std::uint8_t> data, std::size_t& offset) {
    return Read(data, offset, BmpPixelPlacement::AfterColorTable);
}

Bitmap ReadBmpImage(std::span<const std::uint8_t> file) {
    std::size_t offset = 0;
    return Read(file, offset, BmpPixelPlacement::AtFileOffset);
}

Bitmap ReadBmpFile(const std::string& path) {
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat info {};
    if (file.Get() < 0 || ::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        throw Error("Cannot open file " + path);
    }
    // The whole file in one read, into memory that is not cleared first: a large scan is
    // mostly pixel data, and every byte of it is about to be overwritten anyway.
    const std::size_t size = static_cast<std::size_t>(info.st_size);
    const auto bytes = std::make_unique_for_overwrite<std::uint8_t[]>(size);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t got = ::read(file.Get(), bytes.get() + done, size - done);
        if (got <= 0) {
            throw Error("Stream read error");
        }
        done += static_cast<std::size_t>(got);
    }
    return ReadBmpImage({bytes.get(), size});
}

}  // namespace raster
