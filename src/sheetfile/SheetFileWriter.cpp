#include "sheetfile/SheetFileWriter.h"

#include "io/AtomicFile.h"
#include "raster/Bmp.h"
#include "sheetfile/MonoPngWriter.h"
#include "sheetfile/PdfSheetWriter.h"

namespace sheetfile {

namespace {

// The BMP goes out a few rows at a time, so a 2400-dpi page is never copied whole.
void WriteMonoBmpSafely(const raster::Bitmap& page, const std::string& path) {
    io::AtomicFile file(path);
    raster::WriteMonoBmp(page, [&file](std::span<const std::uint8_t> bytes) { file.Write(bytes); });
    file.Commit();
}

}  // namespace

void WriteSheetFile(const raster::Bitmap& page, int dpi, SheetFormat format,
                    const std::string& path) {
    switch (format) {
        case SheetFormat::Pdf:
            WritePdfSheet(page, dpi, path);
            return;
        case SheetFormat::Png:
            WriteMonoPngFile(page, dpi, path);
            return;
        case SheetFormat::Bmp:
            WriteMonoBmpSafely(page, path);
            return;
    }
}

}  // namespace sheetfile
