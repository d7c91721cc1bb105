/*
 * Opens the path, accepts only a regular file and maps it whole; when mmap refuses, ReadAll copies
 * the content into buffer_ instead. Both ways leave data_ and size_ describing the bytes, and a
 * mapping_ that is not null tells the destructor to unmap.
 */
#include "base/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/Error.h"

namespace base {

namespace {

// Closes the descriptor on every way out.
class Descriptor final {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }

private:
    int fd_;
};

}  // namespace

MappedFile::MappedFile(const std::string& path) {
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat info {};
    if (file.Get() < 0 || ::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        throw Error("Cannot open file " + path);
    }
    size_ = static_cast<std::size_t>(info.st_size);
    // mmap rejects a length of zero, so an empty file keeps the null data_ and gives an empty
    // span.
    if (size_ == 0) {
        return;
    }
    // The mapping stays valid after the descriptor closes on return.
    void* mapping = ::mmap(nullptr, size_, PROT_READ, MAP_PRIVATE | MAP_POPULATE, file.Get(), 0);
    if (mapping != MAP_FAILED) {
        mapping_ = mapping;
        data_ = static_cast<const std::uint8_t*>(mapping);
        return;
    }
    ReadAll(file.Get());
}

MappedFile::~MappedFile() {
    if (mapping_ != nullptr) {
        ::munmap(mapping_, size_);
    }
}

void MappedFile::ReadAll(int fd) {
    // Not cleared first: every byte is about to be overwritten.
    buffer_ = std::make_unique_for_overwrite<std::uint8_t[]>(size_);
    std::size_t done = 0;
    while (done < size_) {
        const ssize_t got = ::read(fd, buffer_.get() + done, size_ - done);
        // One read may deliver less than asked, hence the loop; 0 means the file ended before
        // size_ bytes.
        if (got <= 0) {
            throw Error("Stream read error");
        }
        done += static_cast<std::size_t>(got);
    }
    data_ = buffer_.get();
}

}  // namespace base
