// The installed program: cmake --install lays out the program, its data, its documents, the
// desktop entry and the icon under a prefix; the program, with its prefix moved elsewhere,
// starts on its installed data in a fresh data folder whose language follows the locale, and
// without its installed data it stops with a message rather than reach for the source tree.
#include "program_run.h"
#include "support/workdir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using testsupport::runCommand;
using testsupport::settingsLine3;
using testsupport::shellQuoted;

TEST(Install, InstalledProgramRunsOnItsOwnDataWhereverItsPrefixLies) {
    testsupport::TempWorkDir dir;
    const fs::path root = dir.path();
    ASSERT_EQ(runCommand(shellQuoted(ATOLYN_CMAKE) + " --install " + shellQuoted(ATOLYN_BUILD_DIR) +
                         " --prefix " + shellQuoted(root / "first") + " >install.log 2>&1"),
              0)
        << dir.read("install.log");
    for (const char* file :
         {"bin/atolyn", "share/atolyn/dats/settpar.dat", "share/atolyn/dats/datfiles/kjemdb/kjem047.dat",
          "share/doc/atolyn/README.md", "share/doc/atolyn/SOURCES.md", "share/applications/atolyn.desktop",
          "share/icons/hicolor/16x16/apps/atolyn.png", "share/icons/hicolor/256x256/apps/atolyn.png"})
        EXPECT_TRUE(fs::is_regular_file(root / "first" / file)) << file;
    const std::string desktop = dir.read("first/share/applications/atolyn.desktop");
    for (const char* line :
         {"\nExec=atolyn\n", "\nIcon=atolyn\n", "\nCategories=Education;Science;Chemistry;\n"})
        EXPECT_NE(desktop.find(line), std::string::npos) << line;

    // Moved after installing: nothing may lead to where it was installed. A mark in the
    // installed data shows which copy a fresh data folder was filled from.
    fs::rename(root / "first", root / "moved");
    dir.write("moved/share/atolyn/dats/installed-copy.txt", "");
    fs::create_directory(root / "work"); // a current folder without data
    const auto start = [&](const std::string& home, const std::string& locale) {
        return runCommand("cd " + shellQuoted(root / "work") +
                          " && env -u LC_ALL -u LC_MESSAGES -u LANG -u LANGUAGE -u XDG_DATA_HOME HOME=" +
                          shellQuoted(root / home) + " " + locale + " QT_QPA_PLATFORM=offscreen " +
                          shellQuoted(root / "moved/bin/atolyn") + " --render CLIENT " +
                          shellQuoted(root / (home + ".png")) + " >" + shellQuoted(root / (home + ".log")) +
                          " 2>&1");
    };
    const struct {
        const char* home;
        const char* locale;
        const char* language;
    } firstStarts[] = {
        {"english", "LANG=en_US.UTF-8", "44"},
        {"norwegian", "LANG=nb_NO.UTF-8", "47"},
        {"nynorsk", "LANG=en_GB.UTF-8 LC_ALL=nn_NO.UTF-8", "47"},
        {"plain", "", "44"},
    };
    for (const auto& c : firstStarts) {
        EXPECT_EQ(start(c.home, c.locale), 0) << c.home << ": " << dir.read(std::string(c.home) + ".log");
        const std::string data = std::string(c.home) + "/.local/share/atolyn/dats/";
        EXPECT_TRUE(dir.exists(data + "installed-copy.txt")) << c.home;
        EXPECT_EQ(settingsLine3(dir.read(data + "settpar.dat")), c.language) << c.home;
        EXPECT_FALSE(dir.read(std::string(c.home) + ".png").empty()) << c.home;
    }
    // The language reached the window.
    EXPECT_NE(dir.read("english.png"), dir.read("norwegian.png"));
    // Afterwards the settings decide, whatever the locale.
    EXPECT_EQ(start("norwegian", "LANG=en_US.UTF-8"), 0);
    EXPECT_EQ(settingsLine3(dir.read("norwegian/.local/share/atolyn/dats/settpar.dat")), "47");
    EXPECT_EQ(dir.read("norwegian.png"), dir.read("nynorsk.png"));

    // Without its installed data the program says so and fills no data folder: the source
    // tree it was built from is out of its reach.
    fs::remove_all(root / "moved/share/atolyn");
    EXPECT_EQ(start("bare", "LANG=en_US.UTF-8"), 1);
    EXPECT_EQ(dir.read("bare.log"), "atolyn: the data the program ships with is missing: there is no " +
                                        (root / "moved/share/atolyn/dats").string() + "\n");
    EXPECT_FALSE(dir.exists("bare/.local/share/atolyn"));
}

} // namespace
