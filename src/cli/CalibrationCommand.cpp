/*
 * Composes the calibration page from its text lines and the resolution, then hands the bitmap to
 * the page writer. The output name is checked before anything is composed, so an unusable one
 * fails early.
 */
#include "cli/CalibrationCommand.h"

#include <ctime>

#include "cli/PageFile.h"
#include "cli/UsageError.h"
#include "render/CalibrationPage.h"

namespace cli {

namespace {

// Today as German dates are written, 16.12.2026.
std::string Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // A date with a four-digit year takes 10 characters and the terminator, which fits.
    char text[16];
    std::strftime(text, sizeof text, "%d.%m.%Y", &local);
    return text;
}

std::string FileName(const std::string& path) {
    // For out/laser.png this gives laser.png; a path without a slash is returned whole.
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

int RunCalibration(const std::vector<std::string>& args) {
    if (args.empty()) {
        throw UsageError("calibration needs OUT");
    }
    const std::string& out = args[0];
    CheckPageFileName(out);
    int dpi = 300;
    for (std::size_t i = 1; i < args.size(); ++i) {
        // A closing --dpi without a value ends in the error branch.
        if (args[i] == "--dpi" && i + 1 < args.size()) {
            dpi = ParseDpi(args[++i]);
        } else {
            throw UsageError("unknown option " + args[i]);
        }
    }
    const auto lines = render::CalibrationLines({FileName(out), dpi, dpi, Today()});
    WritePageFile(render::ComposeCalibrationBitmap(dpi, lines), dpi, out);
    return 0;
}

}  // namespace cli
