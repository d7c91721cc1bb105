/*
 * Replaces a file's content with the given bytes and throws if opening, writing or closing fails.
 */
#include "cli/FileBytes.h"

#include <cerrno>
#include <fstream>

#include "base/CreateFailure.h"
#include "base/Error.h"

namespace cli {

void WriteFileBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (out) {
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        // Closing flushes the buffer, so a late write failure, such as a full disk, shows in the
        // check below.
        out.close();
    }
    if (!out) {
        base::ThrowCannotCreate(path, errno);
    }
}

}  // namespace cli
