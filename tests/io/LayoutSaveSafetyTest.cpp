/*
 * Saves layouts under hostile conditions and checks what is left on disk: the bytes of the target,
 * the names in its folder and, where it matters, links and permissions. Most tests put a known
 * file in a fresh folder, save over it through SaveError, which turns an exception into its text,
 * and compare afterwards. Interruptions come from progress sinks that count the steps of one phase
 * and then throw or kill the process.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "IoTestSupport.h"
#include "WorkedExample.h"
#include "base/Error.h"
#include "io/LayoutFile.h"

using namespace model;
using namespace io;

using namespace iotest;

namespace {

// Fails on the n-th step of the given phase, as a user's window could while saving.
class ThrowingProgress : public RecordingProgress {
public:
    ThrowingProgress(std::string phase, int failAt) : phase_(std::move(phase)), failAt_(failAt) {}
    void SetStepText(const std::string& text) override { current_ = text; }
    void Step() override {
        // The phase is compared first, so steps of other phases are not counted. If the phase is
        // never announced, nothing is thrown and the test sees "(no error)" instead of
        // "interrupted".
        if (current_ == phase_ && ++steps_ == failAt_) {
            throw std::runtime_error("interrupted");
        }
    }

private:
    std::string phase_;
    std::string current_;
    int failAt_;
    int steps_ = 0;
};

// Kills its process in the middle of compressing.
class KillingProgress final : public RecordingProgress {
public:
    void SetStepText(const std::string& text) override { current_ = text; }
    void Step() override {
        // Waits for the second step, so that compressing is under way when the process dies and no
        // destructor gets to tidy up.
        if (current_ == "Komprimieren ..." && ++steps_ == 2) {
            raise(SIGKILL);
        }
    }

private:
    std::string current_;
    int steps_ = 0;
};

// The names in a folder, in order.
std::vector<std::string> SortedNames(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // directory_iterator promises no order, and callers compare whole lists.
    std::sort(names.begin(), names.end());
    return names;
}

// A layout whose body spans several 16384-byte chunks.
Layout BigLayout() {
    Layout layout;
    for (unsigned i = 0; i < 3; ++i) {
        // The seeds are fixed, so two calls give equal layouts; SavesThroughLinks relies on this
        // when it compares two separate saves.
        layout.PlatineO.push_back(MakePiece(400, 300, i, "p" + std::to_string(i) + ".bmp"));
    }
    return layout;
}

// Returns the text of whatever std::exception ends the save. Success has a text of its own, so a
// save that wrongly succeeds fails the comparison too.
std::string SaveError(const std::string& path, const Layout& layout, ProgressSink& progress) {
    try {
        SaveLayout(path, layout, progress);
    } catch (const std::exception& error) {
        return error.what();
    }
    return "(no error)";
}

// Every failed save leaves the previous file byte for byte and nothing else in its folder.
TEST(LayoutSaveSafety, FailureMidSaveKeepsTheOldFile) {
    // The failures fall before compressing starts, at its first step, and at its third, when two
    // steps have already passed.
    const struct {
        const char* phase;
        int failAt;
    } cases[] = {
        {"Verarbeite Platine 1 ...", 2},
        {"Komprimieren ...", 1},
        {"Komprimieren ...", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.phase) + " step " + std::to_string(c.failAt));
        TempFolder folder;
        const std::string path = folder.File("old.pla");
        const Bytes old = LayoutFileBytes(kWorkedBody);
        WriteAll(path, old);
        // The sink keeps its count of steps, so each case needs a new one.
        ThrowingProgress progress(c.phase, c.failAt);
        EXPECT_EQ(SaveError(path, BigLayout(), progress), "interrupted");
        EXPECT_EQ(ReadAll(path), old);
        EXPECT_EQ(folder.Entries(), std::vector<std::string>{"old.pla"});
    }
}

// A save killed outright (no handler can run) in the middle of compressing leaves the folder as it
// was: the new file has no name until it is complete.
TEST(LayoutSaveSafety, KilledSaveLeavesNoFile) {
    TempFolder folder;
    const std::string path = folder.File("old.pla");
    const Bytes old = LayoutFileBytes(kWorkedBody);
    WriteAll(path, old);
    // Built before the fork, so the child has nothing to do but save.
    const Layout layout = BigLayout();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        KillingProgress progress;
        SaveLayout(path, layout, progress);
        // Reached only if the save ends without the kill, which the parent then reports through
        // WIFSIGNALED. Leaving by _exit also skips the destructor of the child's copy of folder,
        // which would remove the files the parent is about to check.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGKILL);
    EXPECT_EQ(ReadAll(path), old);
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"old.pla"});
}

// Saving onto a symbolic link replaces the file at the end of its chain and keeps every link; a
// chain that ends in nothing or loops is refused and nothing is created.
TEST(LayoutSaveSafety, SavesThroughLinks) {
    namespace fs = std::filesystem;
    using Links = std::vector<std::pair<std::string, std::string>>;
    // Relative targets count from the folder of the link itself. In the second case save.pla leads
    // to sub/b.pla, that by its absolute path to sub/c.pla, and "../old.pla" from there back to
    // old.pla beside save.pla.
    const struct {
        const char* name;
        Links links;           // a target starting with "/" is taken from the test's folder
        const char* receiver;  // nullptr: refused
    } cases[] = {
        {"one link", {{"save.pla", "old.pla"}}, "old.pla"},
        {"chain, absolute and relative, into another folder",
         {{"save.pla", "sub/b.pla"}, {"sub/b.pla", "/sub/c.pla"}, {"sub/c.pla", "../old.pla"}},
         "old.pla"},
        {"dangling link", {{"save.pla", "missing.pla"}}, nullptr},
        {"chain that dangles", {{"save.pla", "b.pla"}, {"b.pla", "sub/missing.pla"}}, nullptr},
        {"loop", {{"save.pla", "b.pla"}, {"b.pla", "save.pla"}}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        // Made before the links, as some of them lie in it.
        mkdir(folder.File("sub").c_str(), 0755);
        const Bytes old = LayoutFileBytes(kWorkedBody);
        WriteAll(folder.File("old.pla"), old);
        for (const auto& [link, target] : c.links) {
            // The absolute path is known only now, since the folder is new for each case. A link
            // can be made before its target exists, which is what allows the dangling chains and
            // the loop.
            fs::create_symlink(target[0] == '/' ? folder.Path() + target : target,
                               folder.File(link));
        }
        // Covers both folders, so a temporary file left in either, or a missing.pla created at the
        // end of a dangling chain, shows up as a difference.
        const auto entries = [&folder] {
            return std::make_pair(SortedNames(folder.Path()), SortedNames(folder.File("sub")));
        };
        const auto before = entries();
        const std::string path = folder.File("save.pla");
        NullProgress progress;
        const std::string error = SaveError(path, BigLayout(), progress);
        if (c.receiver != nullptr) {
            EXPECT_EQ(error, "(no error)");
            EXPECT_EQ(ReadAll(folder.File(c.receiver)), SaveToBytes(BigLayout()));
        } else {
            // The message names the path the caller gave, not the place where the chain breaks.
            EXPECT_EQ(error,
                      "Cannot create file " + path + ": die Verknüpfung führt zu keiner Datei");
            EXPECT_EQ(ReadAll(folder.File("old.pla")), old);
        }
        EXPECT_EQ(entries(), before);
        // Equal names are not enough: a regular file put in place of a link would have the same
        // name.
        for (const auto& [link, target] : c.links) {
            EXPECT_TRUE(fs::is_symlink(folder.File(link))) << link;
        }
    }
}

TEST(LayoutSaveSafety, FullDiskGivesWriteErrorAndKeepsTheOldFile) {
    TempFolder folder;
    const std::string path = folder.File("old.pla");
    const Bytes old = LayoutFileBytes(kWorkedBody);
    WriteAll(path, old);
    // A file size limit makes write() fail the way a full disk does.
    signal(SIGXFSZ, SIG_IGN);
    // The limit holds for the whole process, so the old value is kept to be put back.
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    // Only the soft limit is lowered; a lowered hard limit could not be raised again without
    // privileges. The old file was written before, so the 4096 bytes constrain only the save.
    const rlimit limit{4096, saved.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
    NullProgress progress;
    const std::string error = SaveError(path, BigLayout(), progress);
    // Put back before the checks, so that neither a failure report nor a later test writes under
    // the limit, and before SIGXFSZ gets its default action, which ends the process.
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, SIG_DFL);
    EXPECT_EQ(error, "Stream write error");
    EXPECT_EQ(ReadAll(path), old);
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"old.pla"});
}

TEST(LayoutSaveSafety, TargetThatCannotBeCreated) {
    TempFolder folder;
    NullProgress progress;
    const std::string dir = folder.File("sub.pla");
    mkdir(dir.c_str(), 0755);
    EXPECT_EQ(SaveError(dir, WorkedLayout(), progress),
              "Cannot create file " + dir + ": dort ist ein Ordner");
    // The folder in the target's place survives, and no temporary file stays beside it.
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"sub.pla"});

    const std::string inMissing = folder.File("missing/x.pla");
    EXPECT_EQ(SaveError(inMissing, WorkedLayout(), progress),
              "Cannot create file " + inMissing + ": der Ordner existiert nicht");
}

// The temporary name must fit wherever the target's name fits.
TEST(LayoutSaveSafety, SavesUnderANameOfMaximalLength) {
    TempFolder folder;
    // 251 letters and the four characters of ".pla" make 255, the longest name common Linux file
    // systems take. A temporary name that merely added to the target's would be refused.
    const std::string path = folder.File(std::string(251, 'n') + ".pla");
    NullProgress progress;
    SaveLayout(path, WorkedLayout(), progress);
    EXPECT_EQ(ReadAll(path), LayoutFileBytes(kWorkedBody));
    EXPECT_EQ(folder.Entries().size(), 1u);
}

TEST(LayoutSaveSafety, ReplacingKeepsTheFilesPermissions) {
    TempFolder folder;
    const std::string path = folder.File("x.pla");
    WriteAll(path, {1, 2, 3});
    // Set by chmod, which the umask does not alter, and to a mode that differs from the usual 0644
    // of a new file, so that a replacement with default permissions is noticed.
    chmod(path.c_str(), 0640);
    NullProgress progress;
    SaveLayout(path, WorkedLayout(), progress);
    struct stat info {};
    stat(path.c_str(), &info);
    // st_mode also holds the file type, which the mask removes.
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    EXPECT_EQ(ReadAll(path), LayoutFileBytes(kWorkedBody));
}

// Layouts the format cannot hold are refused before any file is touched.
TEST(LayoutSaveSafety, RefusesWhatTheFormatCannotHold) {
    Layout tooMany;
    // One more than a two-byte count can hold: 65536 would be stored as 0.
    tooMany.PlatineU.assign(65536, MakePiece(1, 1, 1, "x"));
    Layout mismatched = WorkedLayout();
    // The head now claims a width of 9 while the bitmap keeps its 8 pixels.
    mismatched.PlatineO[0].PixelWidth = 9;
    Layout noBitmap = WorkedLayout();
    noBitmap.PlatineO[0].Bitmap.reset();
    const struct {
        const char* name;
        // A reference avoids copying 65536 pieces; the layouts above outlive the table.
        const Layout& layout;
        const char* text;
    } cases[] = {
        {"65536 pieces", tooMany,
         "Platine 2 hat mehr als 65535 Teile und kann nicht gespeichert werden"},
        {"head and bitmap disagree", mismatched, "Bitmap image is not valid"},
        {"piece without bitmap", noBitmap, "Bitmap image is not valid"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const std::string path = folder.File("old.pla");
        // Three bytes that are no layout are enough here, as the old content only has to stay the
        // same.
        WriteAll(path, {1, 2, 3});
        NullProgress progress;
        EXPECT_EQ(SaveError(path, c.layout, progress), c.text);
        EXPECT_EQ(ReadAll(path), (Bytes{1, 2, 3}));
        EXPECT_EQ(folder.Entries(), std::vector<std::string>{"old.pla"});
    }
}

}  // namespace
