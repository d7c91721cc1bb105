// Feeds arbitrary bytes to the PDF and SVG readers: opening, the page count, the physical size
// of an SVG and rendering at a low resolution, so that hostile page sizes stay cheap, once into
// memory and once into the stream the import child sends its window (here to /dev/null). Every
// failure must be a base::Error; a rendered page has the resolution it was asked for. The
// import's memory limit is the fuzzer's (scripts/fuzz.sh).
#include <QByteArray>
#include <QGuiApplication>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <fcntl.h>
#include "base/Error.h"

#include "picture/PdfRenderer.h"
#include "picture/PictureStream.h"
#include "picture/SvgRenderer.h"
#include "picture/SvgSize.h"

namespace {

constexpr int kDpi = 10;

// Where the child's stream goes.
picture::PictureStreamWriter& Discard() {
    static picture::PictureStreamWriter writer(open("/dev/null", O_WRONLY | O_CLOEXEC));
    return writer;
}

void CheckResolution(const picture::Picture& picture) {
    if (picture.Resolution.X != 394 || picture.Resolution.Y != 394 || picture.Bitmap.Empty()) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    // Text in SVG needs fonts, which need the application object; it lives to the end.
    static QGuiApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) {
        return 0;
    }
    const bool pdf = data[0] & 1;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1),
                           static_cast<qsizetype>(size - 1));
    try {
        if (pdf) {
            const picture::PdfRenderer renderer(bytes);
            const int pages = renderer.PageCount();
            if (pages > 0) {
                CheckResolution(renderer.Render({1 + data[0] / 2 % pages, kDpi}));
                renderer.Render({1 + data[0] / 2 % pages, kDpi}, Discard());
            }
        } else {
            picture::SvgPhysicalSize(bytes);
            const picture::SvgRenderer renderer(bytes);
            CheckResolution(renderer.Render(kDpi));
            renderer.Render(kDpi, Discard());
        }
    } catch (const base::Error&) {
    }
    return 0;
}
