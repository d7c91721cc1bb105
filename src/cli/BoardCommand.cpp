/*
 * Draws one board of a saved layout into a BMP file. RunBoard checks the argument count, board
 * number, sizes and options before it loads the layout, so a mistyped call ends in a UsageError
 * without a file being read. The chosen pixel format then decides both the bitmap that is drawn on
 * and the writer that stores it.
 */
#include "cli/BoardCommand.h"

#include <charconv>

#include "cli/UsageError.h"
#include "io/LayoutFile.h"
#include "raster/Bmp.h"
#include "render/DrawPlatine.h"
#include "sheetfile/RgbBmpWriter.h"

namespace cli {

namespace {

struct BoardOptions {
    bool fast = false;
    bool black = false;
    bool rgb = false;
};

int PositiveInt(const std::string& text, const char* what) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing text, so "12" gives 12 while "12px", "0", "-3" and a number
    // too large for int all throw.
    if (error != std::errc() || end != text.data() + text.size() || value <= 0) {
        throw UsageError(std::string(what) + " must be a positive whole number: " + text);
    }
    return value;
}

BoardOptions ParseOptions(const std::vector<std::string>& args) {
    BoardOptions options;
    // Options start after the five positional arguments, whose presence RunBoard has already
    // checked.
    for (std::size_t i = 5; i < args.size(); ++i) {
        if (args[i] == "--fast") {
            options.fast = true;
        } else if (args[i] == "--black") {
            options.black = true;
        } else if (args[i] == "--rgb") {
            options.rgb = true;
        } else {
            throw UsageError("unknown option " + args[i]);
        }
    }
    return options;
}

}  // namespace

int RunBoard(const std::vector<std::string>& args) {
    if (args.size() < 5) {
        throw UsageError("board needs LAYOUT.pla 1|2 WIDTH HEIGHT OUT.bmp");
    }
    if (args[1] != "1" && args[1] != "2") {
        throw UsageError("the board is 1 or 2, not " + args[1]);
    }
    const int width = PositiveInt(args[2], "WIDTH");
    const int height = PositiveInt(args[3], "HEIGHT");
    const BoardOptions options = ParseOptions(args);

    model::NullProgress progress;
    const io::Layout layout = io::LoadLayout(args[0], progress);
    raster::Bitmap target(width, height,
                          options.rgb ? raster::PixelFormat::Rgb32 : raster::PixelFormat::Mono1);
    render::DrawPlatine(target, args[1] == "1" ? layout.PlatineO : layout.PlatineU, options.fast,
                        options.black, progress);
    // The writer must match the format the target was created with above.
    if (options.rgb) {
        sheetfile::WriteRgbBmpFile(target, args[4]);
    } else {
        raster::WriteMonoBmpFile(target, args[4]);
    }
    return 0;
}

}  // namespace cli
