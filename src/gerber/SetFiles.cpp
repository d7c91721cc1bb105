/*
 * Reads a board set into memory from a folder or a zip archive and returns it sorted by name. Both
 * readers follow the same steps: skip what has no plain file name, check the limits against the
 * stated size, read the bytes, then add the length read to the running total. The check has to
 * come before the read, since the size decides how much memory is taken.
 */
#include "gerber/SetFiles.h"

#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string_view>

#include "base/Error.h"

namespace gerber {

namespace {

// The last part of a path: a zip entry's folders are dropped, so a file never lands outside one.
std::string BaseName(std::string_view path) {
    // "top/copper.gbr" gives "copper.gbr", and a name ending in a slash gives an empty string.
    const std::size_t slash = path.find_last_of('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

bool PlainName(const std::string& name) {
    return !name.empty() && name != "." && name != "..";
}

void CheckCount(std::size_t files, std::size_t bytes, std::size_t more, const std::string& path) {
    // Here files counts those already held, so the 500th is accepted and the next refused. Testing
    // the single size first keeps the sum small enough not to overflow.
    if (files >= kMaxSetFiles || more > kMaxSetFileBytes || bytes + more > kMaxSetBytes) {
        throw base::Error(path + ": Der Gerber-Satz ist zu groß.");
    }
}

std::vector<SetFile> FolderFiles(const std::string& path) {
    std::vector<SetFile> files;
    std::size_t total = 0;
    for (const auto& entry : std::filesystem::directory_iterator(path)) {
        if (!entry.is_regular_file() || !PlainName(entry.path().filename().string())) {
            continue;
        }
        const std::size_t size = static_cast<std::size_t>(entry.file_size());
        CheckCount(files.size(), total, size, path);
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        files.push_back({entry.path().filename().string(), bytes.str()});
        total += files.back().Bytes.size();
    }
    return files;
}

// Closes the archive without writing anything back, which suits one opened only for reading.
struct ZipCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct ZipFileCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

std::string EntryBytes(zip_t* archive, zip_uint64_t index, zip_uint64_t size,
                       const std::string& path) {
    const std::unique_ptr<zip_file_t, ZipFileCloser> file(zip_fopen_index(archive, index, 0));
    std::string bytes(static_cast<std::size_t>(size), '\0');
    // Fewer bytes than the directory stated count as damage, so a file is never returned partly
    // filled. A failed open leaves the pointer null and ends in the same error.
    if (!file || zip_fread(file.get(), bytes.data(), size) != static_cast<zip_int64_t>(size)) {
        throw base::Error(path + ": Die ZIP-Datei ist fehlerhaft.");
    }
    return bytes;
}

std::vector<SetFile> ZipFiles(const std::string& path) {
    int error = 0;
    const std::unique_ptr<zip_t, ZipCloser> archive(zip_open(path.c_str(), ZIP_RDONLY, &error));
    if (!archive) {
        throw base::Error(path + ": Weder ein Ordner noch eine lesbare ZIP-Datei.");
    }
    std::vector<SetFile> files;
    std::size_t total = 0;
    const zip_int64_t entries = zip_get_num_entries(archive.get(), 0);
    for (zip_int64_t i = 0; i < entries; ++i) {
        zip_stat_t stat;
        const auto index = static_cast<zip_uint64_t>(i);
        // libzip marks in valid which fields it filled in; name and size are both needed below.
        if (zip_stat_index(archive.get(), index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE) ||
            !(stat.valid & ZIP_STAT_NAME)) {
            throw base::Error(path + ": Die ZIP-Datei ist fehlerhaft.");
        }
        // Only the last part of an entry's name is kept: a file never lands outside a folder.
        const std::string name = BaseName(stat.name);
        // Folder entries end in a slash, so their last part is empty and they are skipped here.
        if (!PlainName(name)) {
            continue;
        }
        // The entry's size has 64 bits. Capping it at one byte over the total limit before
        // narrowing keeps an enormous size from wrapping to a small one, and it is still refused.
        CheckCount(files.size(), total,
                   static_cast<std::size_t>(std::min<zip_uint64_t>(stat.size, kMaxSetBytes + 1)),
                   path);
        files.push_back({name, EntryBytes(archive.get(), index, stat.size, path)});
        total += files.back().Bytes.size();
    }
    return files;
}

}  // namespace

std::vector<SetFile> ReadSetFiles(const std::string& path) {
    std::error_code error;
    // With an error code, is_directory returns false instead of throwing, so a missing path goes
    // to ZipFiles and gets its message about neither folder nor zip.
    std::vector<SetFile> files =
        std::filesystem::is_directory(path, error) ? FolderFiles(path) : ZipFiles(path);
    // Directory order is unspecified, so sorting makes the result repeatable. Zip entries from
    // different folders may share a name; both are kept, in no fixed order between them.
    std::sort(files.begin(), files.end(),
              [](const SetFile& a, const SetFile& b) { return a.Name < b.Name; });
    return files;
}

}  // namespace gerber
