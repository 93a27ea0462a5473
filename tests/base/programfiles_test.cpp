// Where the program finds its shipped files: beside an installed program, or in the source
// tree of a build folder, whatever the current folder.
#include "base/programfiles.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "support/workdir.h"

namespace fs = std::filesystem;
using testsupport::TempWorkDir;

namespace {

// An installed prefix: the program's folder, its data tree and its documents.
void makeInstalled(const TempWorkDir& dir, const std::string& prefix) {
    dir.write(prefix + "/bin/atolyn", "");
    dir.write(prefix + "/share/atolyn/dats/settpar.dat", "");
    dir.write(prefix + "/share/doc/atolyn/README.md", "");
    dir.write(prefix + "/share/doc/atolyn/SOURCES.md", "");
}

// A source tree with a build folder.
void makeTree(const TempWorkDir& dir, const std::string& tree) {
    dir.write(tree + "/README.md", "");
    dir.write(tree + "/data/SOURCES.md", "");
    dir.write(tree + "/data/dats/settpar.dat", "");
    dir.write(tree + "/build/release/atolyn", "");
}

} // namespace

TEST(ProgramFiles, FoundBesideTheProgram) {
    TempWorkDir dir;
    const std::string root = dir.path();
    makeInstalled(dir, "usr");
    makeTree(dir, "src/atolyn");
    // A prefix whose data was removed, and a tree whose data/ lacks its SOURCES.md (a folder
    // named "data" that is not the program's).
    dir.write("broken/bin/atolyn", "");
    dir.write("broken/share/doc/atolyn/README.md", "");
    dir.write("other/data/dats/x.dat", "");
    dir.write("other/build/release/atolyn", "");
    // An installed program inside a source tree is still the installed one.
    makeTree(dir, "both");
    makeInstalled(dir, "both/build/stage");

    const struct {
        std::string programFolder;
        std::string data, readme, sources; // relative to the test folder; empty: not found
    } cases[] = {
        {"usr/bin", "usr/share/atolyn/dats", "usr/share/doc/atolyn/README.md", "usr/share/doc/atolyn/SOURCES.md"},
        {"src/atolyn/build/release", "src/atolyn/data/dats", "src/atolyn/README.md", "src/atolyn/data/SOURCES.md"},
        {"src/atolyn/build/release/", "src/atolyn/data/dats", "src/atolyn/README.md", "src/atolyn/data/SOURCES.md"},
        {"src/atolyn/build", "src/atolyn/data/dats", "src/atolyn/README.md", "src/atolyn/data/SOURCES.md"},
        {"src/atolyn", "src/atolyn/data/dats", "src/atolyn/README.md", "src/atolyn/data/SOURCES.md"},
        {"both/build/stage/bin", "both/build/stage/share/atolyn/dats", "both/build/stage/share/doc/atolyn/README.md",
         "both/build/stage/share/doc/atolyn/SOURCES.md"},
        {"broken/bin", "", "", ""},
        {"other/build/release", "", "", ""},
        {"nowhere/bin", "", "", ""},
    };
    const auto full = [&](const std::string& rel) { return rel.empty() ? fs::path() : fs::path(root) / rel; };
    for (const auto& c : cases) {
        const ProgramFiles files = programFilesFor(fs::path(root) / c.programFolder);
        EXPECT_EQ(files.data, full(c.data)) << c.programFolder;
        EXPECT_EQ(files.readme, full(c.readme)) << c.programFolder;
        EXPECT_EQ(files.sources, full(c.sources)) << c.programFolder;
        EXPECT_EQ(files.found(), !c.data.empty()) << c.programFolder;
    }
    EXPECT_FALSE(programFilesFor({}).found());
}

// The running test lies in a build folder of the source tree, so the tree's files are found.
TEST(ProgramFiles, RunningProgramFindsItsSourceTree) {
    const fs::path folder = runningProgramFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_TRUE(fs::exists(folder / "test_base")) << folder;
    const ProgramFiles& files = programFiles();
    ASSERT_TRUE(files.found());
    EXPECT_TRUE(fs::is_regular_file(files.data / "settpar.dat")) << files.data;
    EXPECT_TRUE(fs::is_regular_file(files.readme)) << files.readme;
    EXPECT_TRUE(fs::is_regular_file(files.sources)) << files.sources;
    EXPECT_TRUE(fs::equivalent(files.data, ATOLYN_DATA_DIR));
}
