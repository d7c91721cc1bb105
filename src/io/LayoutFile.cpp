#include "io/LayoutFile.h"

#include <memory>

#include "io/AtomicFile.h"
#include "io/InputFile.h"
#include "io/LayoutDecoder.h"
#include "io/LayoutEncoder.h"

namespace io {

void SaveLayout(const std::string& path, const Layout& layout, model::ProgressSink& progress) {
    // The file is created with the first bytes of output, after the layout has been checked, so
    // a refused layout touches no file; the old file is replaced only by Commit, once the whole
    // stream is on disk.
    std::unique_ptr<io::AtomicFile> file;
    io::EncodeLayout(
        layout,
        [&](std::span<const std::uint8_t> bytes) {
            if (!file) {
                file = std::make_unique<io::AtomicFile>(path);
            }
            file->Write(bytes);
        },
        progress);
    file->Commit();
}

Layout LoadLayout(const std::string& path, model::ProgressSink& progress) {
    io::InputFile file(path);
    return io::DecodeLayout(
        [&file](std::uint8_t* buffer, std::size_t size) { return file.Read(buffer, size); },
        progress);
}

Layout LoadLayout(const std::string& path, model::ProgressSink& progress,
                  const PieceBitmapReader& readPixels) {
    io::InputFile file(path);
    return io::DecodeLayout(
        [&file](std::uint8_t* buffer, std::size_t size) { return file.Read(buffer, size); },
        progress, readPixels);
}

}  // namespace io
