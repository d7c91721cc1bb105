#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "picture/ImportLimits.h"
#include "picture/Picture.h"
#include "picture/PictureKind.h"
#include "picture/RenderTarget.h"

namespace picture {

class PictureStreamReader;

// Reads a picture file in a child process, the import program veltrano-import, under the
// import limits, with no network and no open file of its parent, and takes the picture back
// through a pipe. Whatever the file makes the reader do, the calling process keeps its memory
// and its time: a child that hits a limit is ended and reported as such.
class ImportChild final {
public:
    // program: the path of veltrano-import.
    explicit ImportChild(std::string program, ImportLimits limits = {});

    // Asked about 20 times a second while the child works, with the rows of the picture
    // received so far and their number (0 until known); false ends the child.
    using Poll = std::function<bool(int rowsDone, int rowsTotal)>;
    // Told the resolution as soon as the child knows it.
    using ResolutionReport = std::function<void(const PictureResolution&)>;
    // Told what the user should know about the picture read (PictureFile::Notice), if anything.
    using NoticeReport = std::function<void(const std::string&)>;

    struct Examined {
        PictureKind Kind;
        int Pages;
    };
    // The kind and page count of a file, as opening it in the child finds them; none when
    // poll ended the child.
    std::optional<Examined> Examine(const std::string& path, const Poll& poll) const;
    // The picture the file holds (a document's page rendered as chosen); none when poll ended
    // the child. Throws base::Error with the reader's own failure, or, for a file that needs
    // more memory or time than the limits give, "<name>: Die Datei braucht mehr als 1,5 GB
    // Speicher und wurde nicht importiert." or "<name>: Die Datei braucht länger als 60 s und
    // wurde nicht importiert."
    std::optional<Picture> Read(const std::string& path, const RenderChoice& choice,
                                const Poll& poll, const ResolutionReport& report = {},
                                const NoticeReport& notice = {}) const;

    // veltrano-import in the folder of the running program's own file; where there is none
    // (a program or test run from the build tree), the one the build made.
    static std::string FindProgram();
    // The kind of a file from its first bytes, read in this process: only compared, never
    // parsed. Throws base::Error("Cannot open file <path>").
    static PictureKind KindOf(const std::string& path);

    // The texts of a file that needs more memory or time than the limits give.
    static std::string MemoryLimitText(const std::string& path, const ImportLimits& limits);
    static std::string TimeLimitText(const std::string& path, const ImportLimits& limits);

    // The exit status a child gives when it runs out of memory.
    static constexpr int kOutOfMemoryExit = 3;

private:
    // What became of one run of the child.
    struct Ending {
        bool Cancelled = false;
        bool TimedOut = false;
        int Status = 0;
        double CpuSeconds = 0;
    };
    Ending Run(const std::vector<std::string>& args, PictureStreamReader& reader, const Poll& poll,
               const ResolutionReport& report) const;
    [[noreturn]] void Fail(const std::string& path, const Ending& ending,
                           const PictureStreamReader& reader) const;

    std::string program_;
    ImportLimits limits_;
};

}  // namespace picture
