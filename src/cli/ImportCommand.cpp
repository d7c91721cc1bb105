#include "cli/ImportCommand.h"

#include <QGuiApplication>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <iostream>
#include <optional>

#include "base/Error.h"
#include "cli/PieceBmp.h"
#include "cli/UsageError.h"
#include "io/AtomicFile.h"
#include "picture/PictureFile.h"
#include "picture/Threshold.h"
#include "raster/Bmp.h"
#include "raster/LineWidth.h"

namespace cli {

namespace {

// Right and bottom are the last pixels inside: a picture 100 wide has the default edges 0 and 99.
struct Crop {
    int left, top, right, bottom;
};

// A crop in millimetres from the picture's top-left corner: left and top edges, right and
// bottom edges.
struct CropMm {
    double left, top, right, bottom;
};

struct ImportOptions {
    picture::RenderChoice render;
    std::optional<int> threshold;  // the picture kind's default when not given
    std::optional<Crop> crop;
    int growMicrometres = 0;
    std::optional<CropMm> cropMm;
    bool dpiGiven = false;
    bool pageGiven = false;
};

int Number(const std::string& text, int low, int high, const std::string& option) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Checking end refuses trailing text such as 50%, which from_chars alone would accept as 50.
    if (error != std::errc() || end != text.data() + text.size() || value < low || value > high) {
        throw UsageError(option + " must be a whole number from " + std::to_string(low) + " to " +
                         std::to_string(high) + ": " + text);
    }
    return value;
}

double Millimetres(const std::string& text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !(value >= 0) || value > 1e6) {
        throw UsageError("--crop-mm takes four lengths in mm from 0, as L,T,R,B: " + text);
    }
    return value;
}

// The four comma-separated fields of L,T,R,B.
std::vector<std::string> FourFields(const std::string& text, const std::string& option) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (int i = 0; i < 4; ++i) {
        const std::size_t comma = i < 3 ? text.find(',', start) : text.size();
        if (comma == std::string::npos) {
            throw UsageError(option + " takes L,T,R,B: " + text);
        }
        fields.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    return fields;
}

CropMm ParseCropMm(const std::string& text) {
    const std::vector<std::string> fields = FourFields(text, "--crop-mm");
    return {Millimetres(fields[0]), Millimetres(fields[1]), Millimetres(fields[2]),
            Millimetres(fields[3])};
}

Crop ParseCrop(const std::string& text) {
    const std::vector<std::string> fields = FourFields(text, "--crop");
    int edges[4];
    for (int i = 0; i < 4; ++i) {
        edges[i] = Number(fields[static_cast<std::size_t>(i)], 0, 1 << 30, "--crop");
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
        } else if (args[i] == "--grow" && hasValue) {
            options.growMicrometres = Number(args[++i], -raster::kMaxLineWidthChange,
                                             raster::kMaxLineWidthChange, "--grow");
        } else if (args[i] == "--crop-mm" && hasValue) {
            options.cropMm = ParseCropMm(args[++i]);
        } else {
            throw UsageError("unknown option " + args[i]);
        }
    }
    if (options.crop && options.cropMm) {
        throw UsageError("--crop and --crop-mm exclude each other");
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
        case picture::PictureKind::Gerber:
            return "Gerber";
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

// The pixels a rectangle in mm covers, at the picture's own resolution: from the one its left
// edge falls in to the last one its right edge still reaches into.
Crop PixelsOf(const CropMm& mm, const picture::PictureResolution& resolution) {
    const auto first = [](double edge, std::uint32_t perMetre) {
        return static_cast<int>(std::min(edge * perMetre / 1000.0, double{1 << 30}));
    };
    const auto last = [](double edge, std::uint32_t perMetre) {
        return static_cast<int>(std::min(std::ceil(edge * perMetre / 1000.0), double{1 << 30})) - 1;
    };
    return {first(mm.left, resolution.X), first(mm.top, resolution.Y), last(mm.right, resolution.X),
            last(mm.bottom, resolution.Y)};
}

// The edges as the crop dialog's fields hold them: within the picture.
Crop ClampedCrop(const std::optional<Crop>& crop, const raster::Bitmap& bitmap) {
    const int right = bitmap.Width() - 1;
    const int bottom = bitmap.Height() - 1;
    if (!crop) {
        return {0, 0, right, bottom};
    }
    // Capping from above is enough, as Number has already refused negative edges. On a picture 100
    // wide, a right edge of 5000 becomes 99.
    return {std::min(crop->left, right), std::min(crop->top, bottom), std::min(crop->right, right),
            std::min(crop->bottom, bottom)};
}

// "-" sends the piece to standard output, for a program that reads it from there.
void WritePiece(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    if (path == "-") {
        std::cout.write(reinterpret_cast<const char*>(bytes.data()),
                        static_cast<std::streamsize>(bytes.size()));
        if (!std::cout.flush()) {
            throw base::Error("Stream write error");
        }
        return;
    }
    io::AtomicFile file(path);
    file.Write(bytes);
    file.Commit();
}

// The crop made 1-bit. A 1-bit picture taken whole is its own piece at every threshold but 0
// (CutOutMono's rule), and is taken rather than copied.
raster::Bitmap CutOrTake(raster::Bitmap& picture, const Crop& crop, int threshold) {
    const bool whole = crop.left == 0 && crop.top == 0 && crop.right == picture.Width() - 1 &&
                       crop.bottom == picture.Height() - 1;
    if (picture.Format() == raster::PixelFormat::Mono1 && whole && threshold > 0) {
        return std::move(picture);
    }
    return picture::CutOutMono(picture, crop.left, crop.top, crop.right, crop.bottom, threshold);
}

// The piece the picture file makes, and its resolution. The picture and the cut are gone before
// it is returned: at the cap, each holds as much memory as the import may take.
raster::Bitmap MakePiece(const std::string& path, const ImportOptions& options,
                         picture::PictureResolution& resolution) {
    const picture::PictureFile file(path);
    CheckOptionsFit(options, file.Kind());
    picture::Picture picture = file.Read(options.render, SayMissingResolution);
    resolution = picture.Resolution;
    const std::optional<Crop> asked =
        options.cropMm ? PixelsOf(*options.cropMm, resolution) : options.crop;
    const Crop crop = ClampedCrop(asked, picture.Bitmap);
    if (crop.right < crop.left || crop.bottom < crop.top) {
        throw UsageError("--crop edges are crossed");
    }
    raster::Bitmap cut = CutOrTake(
        picture.Bitmap, crop, options.threshold.value_or(picture::DefaultThreshold(file.Kind())));
    picture.Bitmap = raster::Bitmap();
    if (options.growMicrometres == 0) {
        return cut;
    }
    return raster::CompensateLineWidth(cut, options.growMicrometres, resolution.X, resolution.Y);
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
    const raster::Bitmap piece = MakePiece(args[0], options, resolution);
    WritePiece(args[1], PieceBmp(piece, resolution.X, resolution.Y));
    return 0;
}

}  // namespace cli
