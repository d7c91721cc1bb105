#include "ui/files/ForeignFile.h"

#include <QFile>
#include <QFileInfo>
#include <cstdint>
#include <span>

#include "picture/PictureKind.h"

namespace ui {

namespace {

// A layout file is the body's length in four bytes, then the body as a zlib stream.
constexpr qint64 kLengthBytes = 4;
// Deflate shrinks nothing by more than about 1032 to 1; a stated length beyond that many times
// the file (and a little for the stream's own framing) cannot have come from it.
constexpr double kMostDeflateRatio = 1032.0;
constexpr double kStreamFraming = 64.0;

bool ZlibHeader(const QByteArray& start) {
    if (start.size() < kLengthBytes + 2) {
        return false;
    }
    const auto method = static_cast<std::uint8_t>(start[kLengthBytes]);
    const auto flags = static_cast<std::uint8_t>(start[kLengthBytes + 1]);
    // Deflate with a window of at most 32 KiB, the check bits right, no preset dictionary.
    return (method & 0x0F) == 8 && (method >> 4) <= 7 && ((method << 8) | flags) % 31 == 0 &&
           (flags & 0x20) == 0;
}

bool LengthFits(const QByteArray& start, qint64 fileSize) {
    if (start.size() < kLengthBytes) {
        return false;
    }
    std::uint32_t length = 0;
    for (int i = kLengthBytes - 1; i >= 0; --i) {
        length = length << 8 | static_cast<std::uint8_t>(start[i]);
    }
    return length <= static_cast<double>(fileSize) * kMostDeflateRatio + kStreamFraming;
}

// A picture whose kind the import knows by its first bytes.
bool ImportablePicture(const QByteArray& start, const QString& path) {
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(start.data()),
                                              static_cast<std::size_t>(start.size()));
    return picture::DetectKind(bytes, QFile::encodeName(path).toStdString()) !=
           picture::PictureKind::Unknown;
}

}  // namespace

QString ForeignFile::Explain(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray start = file.read(static_cast<qint64>(picture::kKindProbeBytes));
    // A stream that starts right is a layout, whatever its length bytes look like; so is a file
    // that is no picture and whose length the rest of it could hold. Both may be damaged, which
    // their reader says.
    if (ZlibHeader(start)) {
        return {};
    }
    const bool picture = ImportablePicture(start, path);
    if (!picture && LengthFits(start, file.size())) {
        return {};
    }
    QString text = tr("%1 ist keine Veltrano-Layoutdatei.").arg(QFileInfo(path).fileName());
    if (picture) {
        text += QLatin1Char(' ') + tr("Bilder werden mit „Vorlage importieren…“ hinzugefügt.");
    }
    return text;
}

}  // namespace ui
