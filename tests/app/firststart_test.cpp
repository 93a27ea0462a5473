// The program's first start on the homes and folders users have: a network home (NFS) whose
// file system grants a write lock only on a descriptor open for writing, a mount without a
// lock service, and a start in a shared folder where another user made a data tree.
#include "program_run.h"
#include "support/volumes.h"
#include "support/workdir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using testsupport::runCommand;
using testsupport::settingsLine3;
using testsupport::shellQuoted;

// Starts the program in `folder` with a fresh home, Norwegian locale and `environment`
// (assignments for env, and a command that runs the program, such as setpriv), rendering its
// main window into `picture` (by default beside the home); the exit code. Its output goes to LOG.
int startIn(const fs::path& folder, const fs::path& home, const std::string& environment, const fs::path& log,
            const fs::path& picture = {}) {
    return runCommand(
        "cd " + shellQuoted(folder) +
        " && env -u LC_ALL -u LC_MESSAGES -u LANGUAGE -u XDG_DATA_HOME HOME=" + shellQuoted(home) +
        " LANG=nb_NO.UTF-8 QT_QPA_PLATFORM=offscreen " + environment + " " + shellQuoted(ATOLYN_PROGRAM) +
        " --render CLIENT " + shellQuoted(picture.empty() ? fs::path(home.string() + ".png") : picture) +
        " >" + shellQuoted(log) + " 2>&1");
}

// The preloaded lock service; under the sanitizers their runtime no longer comes first.
std::string lockService(const char* mode) {
    const char* asan = std::getenv("ASAN_OPTIONS");
    return std::string("ATOLYN_TEST_LOCKS=") + mode + " LD_PRELOAD=" + shellQuoted(ATOLYN_LOCK_PRELOAD) +
           " ASAN_OPTIONS=" + shellQuoted(std::string(asan ? asan : "") + ":verify_asan_link_order=0");
}

} // namespace

// On a network home, or one without a lock service, the first start fills the data folder and
// writes the language into its settings, instead of ending because no lock was granted.
TEST(FirstStart, FillsTheDataFolderWhereTheFileSystemGrantsNoLock) {
    testsupport::TempWorkDir dir;
    const fs::path root = dir.path();
    fs::create_directory(root / "work"); // a current folder without data
    for (const char* mode : {"nfs", "none"}) {
        SCOPED_TRACE(mode);
        // The preloaded service refuses what such a file system refuses: an exclusive lock on
        // a folder, which cannot be opened for writing.
        EXPECT_NE(runCommand("env " + lockService(mode) + " flock -xn " + shellQuoted(root / "work") +
                             " true 2>/dev/null"),
                  0);
        const fs::path home = root / (std::string("home-") + mode);
        EXPECT_EQ(startIn(root / "work", home, lockService(mode), root / "start.log"), 0)
            << dir.read("start.log");
        EXPECT_EQ(settingsLine3(
                      dir.read(fs::relative(home, root).string() + "/.local/share/atolyn/dats/settpar.dat")),
                  "47");
    }
}

// Started in a shared folder (a terminal in /tmp) where another user made a data tree, the
// program leaves that tree alone and runs on the user's own data folder, saying why; a tree of
// the user's own there (root's, for root) is still the one it runs on, unless the shared folder
// is another user's, who could rename the tree away and put his own in its place.
TEST(FirstStart, RunsOnlyOnADataTreeTheUserMayTrust) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs to give a data tree to another user";
    testsupport::TempWorkDir dir;
    const fs::path root = dir.path();
    ASSERT_EQ(::chmod(root.c_str(), 0755), 0);
    const struct {
        const char* name;
        unsigned owner;
        unsigned sharedOwner; // the shared folder's, who could put a tree of his in its place
        bool adopted;
    } cases[] = {
        {"another user's tree", 4243, 0, false},
        {"the user's own tree", 0, 0, true},
        {"the user's own tree in another user's shared folder", 0, 4243, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string n = std::to_string(&c - cases);
        const fs::path shared = root / ("shared-" + n);
        fs::create_directory(shared);
        ASSERT_EQ(::chown(shared.c_str(), c.sharedOwner, c.sharedOwner), 0);
        ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
        fs::copy(ATOLYN_DATA_DIR, shared / "DATS", fs::copy_options::recursive);
        ASSERT_EQ(runCommand("chown -R " + std::to_string(c.owner) + ":" + std::to_string(c.owner) + " " +
                             shellQuoted(shared / "DATS")),
                  0);
        const std::string before = dir.read(fs::relative(shared, root).string() + "/DATS/settpar.dat");
        const fs::path home = root / ("home-" + n);
        EXPECT_EQ(startIn(shared, home, "", root / "start.log"), 0) << dir.read("start.log");
        EXPECT_EQ(fs::exists(home / ".local/share/atolyn/dats/settpar.dat"), !c.adopted);
        EXPECT_EQ(dir.read("start.log").find("not using the data tree") != std::string::npos, !c.adopted)
            << dir.read("start.log");
        EXPECT_EQ(dir.read(fs::relative(shared, root).string() + "/DATS/settpar.dat"), before);
    }
}

// On a USB stick, a real NTFS or exFAT volume whose driver (ntfs-3g, exfat-fuse) shows every file
// with the owner, group and mode fixed at its mount and changes none of them, the first start
// with its data folder there fills it, writes the language into its settings and draws its
// window: as the mount's user, and as a member of the mount's group.
TEST(FirstStart, FillsTheDataFolderOnAVolumeThatKeepsNoModes) {
    using testsupport::VolumeKind;
    constexpr unsigned kOwner = 4242, kMate = 4243, kLab = 4300;
    const struct {
        VolumeKind kind;
        const char* who;
        unsigned group, umask;   // the mount's (its user is kOwner)
        unsigned user, labGroup; // who starts the program, and the group he is in besides his own
    } cases[] = {
        {VolumeKind::Ntfs, "the mount's user", kOwner, 022, kOwner, 0},
        {VolumeKind::Exfat, "the mount's user", kOwner, 022, kOwner, 0},
        {VolumeKind::Ntfs, "a member of the mount's group", kLab, 002, kMate, kLab},
        {VolumeKind::Exfat, "a member of the mount's group", kLab, 002, kMate, kLab},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(testsupport::nameOf(c.kind)) + ", " + c.who);
        testsupport::TempWorkDir dir;
        const fs::path root = dir.path();
        const testsupport::MountedVolume volume(c.kind, kOwner, c.group, c.umask);
        if (!volume.unavailable().empty()) GTEST_SKIP() << volume.unavailable();
        ASSERT_EQ(::chmod(root.c_str(), 0755), 0);
        fs::create_directory(root / "work"); // a current folder without data
        const fs::path home = root / "home", data = fs::path(volume.path()) / "data";
        fs::create_directory(home);
        ASSERT_EQ(::chown(home.c_str(), c.user, c.user), 0);
        fs::create_directory(data);
        const std::string user = std::to_string(c.user);
        const std::string runAs =
            "setpriv --reuid " + user + " --regid " + user +
            (c.labGroup ? " --groups " + std::to_string(c.labGroup) : " --clear-groups");
        EXPECT_EQ(startIn(root / "work", home, "XDG_DATA_HOME=" + shellQuoted(data) + " " + runAs,
                          root / "start.log", home / "window.png"),
                  0)
            << dir.read("start.log");
        EXPECT_GT(fs::exists(home / "window.png") ? fs::file_size(home / "window.png") : 0, 0u);
        EXPECT_EQ(settingsLine3(dir.read((data / "atolyn/dats/settpar.dat").string())), "47");
    }
}
