/*
 * Probes a path by opening it and closing it again, without reading.
 */
#include "cli/ReadableFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/Error.h"

namespace cli {

void CheckReadableFile(const std::string& path, const DescriptionPlace& place) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status {};
    // Opening a directory read-only succeeds too, so the file type has to be checked as well.
    const bool regular = fd >= 0 && ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
    if (fd >= 0) {
        ::close(fd);
    }
    if (!regular) {
        throw base::Error(place.Text() + ": Cannot open file " + path);
    }
}

}  // namespace cli
