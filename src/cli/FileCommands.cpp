/*
 * Two commands that read one file and write another, leaving the formats to the layout and bitmap
 * code.
 */
#include "cli/FileCommands.h"

#include "cli/UsageError.h"
#include "io/LayoutFile.h"
#include "raster/Bmp.h"

namespace cli {

int RunResave(const std::vector<std::string>& args) {
    if (args.size() != 2) {
        throw UsageError("resave takes IN.pla and OUT.pla");
    }
    model::NullProgress progress;
    // Loading finishes before SaveLayout is entered, so a failed load never reaches the output
    // path.
    io::SaveLayout(args[1], io::LoadLayout(args[0], progress), progress);
    return 0;
}

int RunConvert(const std::vector<std::string>& args) {
    if (args.size() != 2) {
        throw UsageError("convert takes IN.bmp and OUT.bmp");
    }
    raster::WriteMonoBmpFile(raster::ReadBmpFile(args[0]), args[1]);
    return 0;
}

}  // namespace cli
