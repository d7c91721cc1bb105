// veltrano-cli: layout files and boards without a window, for scripts and checks.
#include <exception>
#include <iostream>
#include <new>
#include <string>
#include <vector>

#include "cli/BoardCommand.h"
#include "cli/CalibrationCommand.h"
#include "cli/ComposeCommand.h"
#include "cli/DescribeCommand.h"
#include "cli/FileCommands.h"
#include "cli/GerberImportCommand.h"
#include "cli/GerberPiece.h"
#include "cli/GerberSetCommand.h"
#include "cli/ImportProgram.h"
#include "cli/InfoCommand.h"
#include "cli/SheetCommand.h"
#include "cli/UsageError.h"
#include "io/TempFileGuard.h"

namespace {

constexpr const char* kUsage =
    "usage: veltrano-cli info LAYOUT.pla\n"
    "       veltrano-cli board LAYOUT.pla 1|2 WIDTH HEIGHT OUT.bmp [--fast] [--black] [--rgb]\n"
    "       veltrano-cli sheet LAYOUT.pla OUT.bmp|.png|.pdf [--dpi N] [--black1] [--black2]\n"
    "                     [--correct X,Y | --printer NAME] [--board1 P,S] [--board2 P,S]\n"
    "                     [--marks] [--no-registration]\n"
    "       veltrano-cli compose DESCRIPTION OUT.pla|.pdf|.png|.bmp [--dpi N]\n"
    "                     [--correct X,Y | --printer NAME] [--marks] [--no-registration]\n"
    "       veltrano-cli describe LAYOUT.pla [--pieces DIR]\n"
    "       veltrano-cli calibration OUT.bmp|.png|.pdf [--dpi N]\n"
    "       veltrano-cli resave IN.pla OUT.pla\n"
    "       veltrano-cli convert IN.bmp OUT.bmp\n"
    "       veltrano-cli import PICTURE OUT.bmp [--dpi N] [--page N] [--threshold P]\n"
    "                    [--crop L,T,R,B | --crop-mm L,T,R,B] [--grow UM]\n"
    "       veltrano-cli import LAYER.gbr OUT.bmp [--dpi N] [--drill FILE]...\n"
    "                    [--holes dot[:MM]|full|none] [--outline FILE] [--margin MM]\n"
    "       veltrano-cli gerber-set DIR|ZIP [--out DIR] [--dpi N] [--holes ...] [--margin MM]\n"
    "       veltrano-cli --help | --version\n";

constexpr const char* kLicense =
    "License: GPL-3.0-or-later, GNU General Public License version 3 or later "
    "<https://www.gnu.org/licenses/gpl-3.0.html>";

// Asked for by its first argument alone, the usage and the version are answers, not errors.
bool AnswersQuestion(const std::string& argument) {
    if (argument == "--help" || argument == "-h" || argument == "help") {
        std::cout << kUsage;
        return true;
    }
    if (argument == "--version") {
        std::cout << "veltrano-cli " VELTRANO_VERSION "\n" << kLicense << "\n";
        return true;
    }
    return false;
}

int Dispatch(const std::string& command, const std::vector<std::string>& args) {
    if (command == "info") {
        return cli::RunInfo(args);
    }
    if (command == "board") {
        return cli::RunBoard(args);
    }
    if (command == "sheet") {
        return cli::RunSheet(args);
    }
    if (command == "compose") {
        return cli::RunCompose(args);
    }
    if (command == "describe") {
        return cli::RunDescribe(args);
    }
    if (command == "calibration") {
        return cli::RunCalibration(args);
    }
    if (command == "resave") {
        return cli::RunResave(args);
    }
    if (command == "convert") {
        return cli::RunConvert(args);
    }
    if (command == "import") {
        // Gerber and Excellon are read by the core; pictures by the program beside this one.
        if (!args.empty() && cli::IsFabricationFile(args[0])) {
            return cli::RunGerberImport(args);
        }
        return cli::RunImportProgram(args);
    }
    if (command == "gerber-set") {
        return cli::RunGerberSet(args);
    }
    throw cli::UsageError("unknown command " + command);
}

}  // namespace

int main(int argc, char** argv) {
    // A layout saved where files cannot be made without a name has a temporary name until it is
    // complete; a Ctrl+C or a kill must not leave that file behind.
    io::RemoveTempFilesOnSignal();
    if (argc < 2) {
        std::cerr << kUsage;
        return 2;
    }
    if (argc == 2 && AnswersQuestion(argv[1])) {
        return std::cout.flush() ? 0 : 1;
    }
    return cli::ExitStatusOf(
        [&] { return Dispatch(argv[1], std::vector<std::string>(argv + 2, argv + argc)); }, kUsage);
}
