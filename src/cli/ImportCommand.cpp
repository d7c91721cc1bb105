#include "cli/ImportCommand.h"

#include <QGuiApplication>
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>

#include "base/CreateFailure.h"
#include "base/Error.h"
#include "cli/UsageError.h"
#include "picture/PictureFile.h"
#include "picture/Threshold.h"
#include "raster/Bmp.h"

namespace cli {

namespace {

struct Crop {
    int left, top, right, bottom;
};

struct ImportOptions {
    picture::RenderChoice render;
    std::optional<int> threshold;  // the picture kind's default when not given
    std::optional<Crop> crop;
    bool dpiGiven = false;
    bool pageGiven = false;
};

int Number(const std::string& text, int low, int high, const std::string& option) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < low || value > high) {
        throw UsageError(option + " must be a whole number from " + std::to_string(low) + " to " +
                         std::to_string(high) + ": " + text);
    }
    return value;
}

Crop ParseCrop(const std::string& text) {
    int edges[4];
    std::size_t start = 0;
    for (int i = 0; i < 4; ++i) {
        const std::size_t comma = i < 3 ? text.find(',', start) : text.size();
        if (comma == std::string::npos) {
            throw UsageError("--crop takes L,T,R,B: " + text);
        }
        edges[i] = Number(text.substr(start, comma - start), 0, 1 << 30, "--crop");
        start = comma + 1;
    }
    return {edges[0], edges[1], edges[2], edges[3]};
}

ImportOptions ParseOptions(const std::vector<std::string>& args) {
    ImportOptions options;
    for (std::size_t i = 2; i < args.size(); ++i) {
        const bool hasValue = i + 1 < args.size();
        if (args[i] == "--dpi" && hasValue) {
            options.render.Dpi = Number(args[++i], 1, 9600, "--dpi");
            options.dpiGiven = true;
        } else if (args[i] == "--page" && hasValue) {
            options.render.Page = Number(args[++i], 1, 1 << 30, "--page");
            options.pageGiven = true;
        } else if (args[i] == "--threshold" && hasValue) {
            options.threshold = Number(args[++i], 0, 100, "--threshold");
        } else if (args[i] == "--crop" && hasValue) {
            options.crop = ParseCrop(args[++i]);
        } else {
            throw UsageError("unknown option " + args[i]);
        }
    }
    return options;
}

const char* KindName(picture::PictureKind kind) {
    switch (kind) {
        case picture::PictureKind::Bmp:
            return "BMP";
        case picture::PictureKind::Png:
            return "PNG";
        case picture::PictureKind::Tiff:
            return "TIFF";
        case picture::PictureKind::Jpeg:
            return "JPEG";
        case picture::PictureKind::Pdf:
            return "PDF";
        default:
            return "SVG";
    }
}

// An option the picture's kind has no use for is a mistake, not a wish to be ignored.
void CheckOptionsFit(const ImportOptions& options, picture::PictureKind kind) {
    const auto refuse = [kind](const char* option, const char* fits) {
        throw UsageError(std::string(option) + " does not apply to " + KindName(kind) +
                             " files, only to " + fits,
                         UsageError::Usage::Left);
    };
    if (options.dpiGiven && !picture::IsDocument(kind)) {
        refuse("--dpi", "PDF and SVG");
    }
    if (options.pageGiven && kind != picture::PictureKind::Pdf) {
        refuse("--page", "PDF");
    }
}

void SayMissingResolution(const picture::PictureResolution& resolution) {
    using Kind = picture::PictureResolution::WarningKind;
    switch (resolution.Warning) {
        case Kind::None:
            return;
        case Kind::NoInfoHeader:
            std::cerr << "Kein gültiges Windows-Bitmap. Nehme 254 dpi als Auflösung an.\n";
            return;
        case Kind::ZeroResolution:
            std::cerr << "Bitmapinformationen ungültig. Nehme 254 dpi als Auflösung an.\n";
            return;
        case Kind::NotStated:
            std::cerr << "Keine Auflösung im Bild gespeichert. Nehme 254 dpi als Auflösung an.\n";
            return;
    }
}

// The edges as the crop dialog's fields hold them: within the picture.
Crop ClampedCrop(const std::optional<Crop>& crop, const raster::Bitmap& bitmap) {
    const int right = bitmap.Width() - 1;
    const int bottom = bitmap.Height() - 1;
    if (!crop) {
        return {0, 0, right, bottom};
    }
    return {std::min(crop->left, right), std::min(crop->top, bottom), std::min(crop->right, right),
            std::min(crop->bottom, bottom)};
}

// Writes the piece in the layout's form with its resolution in the two fields the reader of "+"
// looks at, a few rows at a time, so that the piece is never held twice.
void WritePiece(const raster::Bitmap& piece, const picture::PictureResolution& resolution,
                const std::string& path) {
    const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
    if (!file) {
        base::ThrowCannotCreate(path, errno);
    }
    bool header = true;
    bool failed = false;
    raster::WriteMonoBmp(piece, [&](std::span<const std::uint8_t> bytes) {
        std::vector<std::uint8_t> start;
        if (header) {
            start.assign(bytes.begin(), bytes.end());
            for (const auto& [offset, value] :
                 {std::pair{38u, resolution.X}, std::pair{42u, resolution.Y}}) {
                for (unsigned i = 0; i < 4; ++i) {
                    start[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
                }
            }
            bytes = start;
            header = false;
        }
        failed |= std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size();
    });
    if (failed || std::fflush(file.get()) != 0) {
        base::ThrowCannotCreate(path, errno);
    }
}

}  // namespace

int RunImport(const std::vector<std::string>& args) {
    if (args.size() < 2) {
        throw UsageError("import takes PICTURE and OUT.bmp");
    }
    const ImportOptions options = ParseOptions(args);
    // SVG text needs fonts, which Qt finds only with an application object; no display is
    // needed for pictures in memory. Qt's own remarks on its set-up are not the tool's output.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    int argc = 1;
    char name[] = "veltrano-cli";
    char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const QGuiApplication application(argc, argv);

    picture::PictureResolution resolution;
    raster::Bitmap piece;
    {
        // The picture goes before the piece is written.
        const picture::PictureFile file(args[0]);
        CheckOptionsFit(options, file.Kind());
        const int threshold = options.threshold.value_or(picture::DefaultThreshold(file.Kind()));
        picture::Picture picture = file.Read(options.render, SayMissingResolution);
        const Crop crop = ClampedCrop(options.crop, picture.Bitmap);
        if (crop.right < crop.left || crop.bottom < crop.top) {
            throw UsageError("--crop edges are crossed");
        }
        resolution = picture.Resolution;
        // A 1-bit picture taken whole is its own piece at every threshold but 0 (CutOutMono's
        // rule), and is not copied: at the cap, a copy would double the memory.
        const raster::Bitmap& bitmap = picture.Bitmap;
        const bool whole = crop.left == 0 && crop.top == 0 && crop.right == bitmap.Width() - 1 &&
                           crop.bottom == bitmap.Height() - 1;
        if (bitmap.Format() == raster::PixelFormat::Mono1 && whole && threshold > 0) {
            piece = std::move(picture.Bitmap);
        } else {
            piece = picture::CutOutMono(bitmap, crop.left, crop.top, crop.right, crop.bottom,
                                        threshold);
        }
    }
    WritePiece(piece, resolution, args[1]);
    return 0;
}

}  // namespace cli
