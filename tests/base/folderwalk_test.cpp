// The way to a file: program paths matched in any letter case, with the user's own entries
// first; the writer's walk, which passes no link or folder another user could have put on the
// way; host paths taken as they stand.
#include "base/files.h"
#include "support/workdir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using base::RewriteStatus;
using testsupport::TempWorkDir;

TEST(HostPath, MatchesComponentsWithoutRegardToCase) {
    TempWorkDir dir;
    dir.write("dats/datfiles/atomdata/balequ.dat", "x\r\n");
    EXPECT_EQ(base::hostPath("DATS\\datfiles\\ATOMDATA\\balequ.dat"), "dats/datfiles/atomdata/balequ.dat");
    EXPECT_EQ(base::hostPath("dats\\datfiles\\atomdata\\BALEQU.DAT"), "dats/datfiles/atomdata/balequ.dat");
    // A file not there yet keeps its written name in the existing folder.
    EXPECT_EQ(base::hostPath("DATS\\datfiles\\atomdata\\tmp.dat"), "dats/datfiles/atomdata/tmp.dat");
    EXPECT_EQ(base::hostPath("new\\Folder\\x.dat"), "new/Folder/x.dat");
    EXPECT_TRUE(base::fileExists("DATS\\DATFILES\\atomdata\\balequ.dat"));
    EXPECT_FALSE(base::fileExists("dats\\datfiles"));
}

TEST(StaysInWorkingFolder, RefusesAbsolutePathsAndClimbingOut) {
    const struct {
        const char* path;
        bool inside;
    } cases[] = {
        {"dats\\datfiles\\kjemdb\\kjem047.dat", true},
        {"DATS/x.dat", true},
        {"kjem047.dat", true},
        {"dats\\.\\x.dat", true},
        {"dats\\..x\\x..dat", true},
        {"", false},
        {"\\etc\\passwd", false},
        {"/etc/passwd", false},
        {"C:\\data\\x.dat", false},
        {"..\\..\\x", false},
        {"dats\\..\\..\\x.dat", false},
        {"dats/../x.dat", false},
        {"dats\\..", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(base::staysInWorkingFolder(c.path), c.inside) << c.path;
}

// A link another user placed at a data file's name is not followed by a writer: in a shared,
// sticky folder (or a folder of the user's that others may write) the rewrite is refused and
// the file the link points to keeps its bytes. Links the user made, and links in a folder of
// the user's own that no one else may write, keep working.
TEST(WritersWalk, FollowsOnlyLinksTheUserMayTrust) {
    namespace fs = std::filesystem;
    if (::geteuid() != 0) GTEST_SKIP() << "needs to give files to other users";
    constexpr uid_t kUser = 4242, kPlanter = 4243;
    const struct {
        const char* name;
        uid_t folderOwner;
        unsigned folderMode;
        uid_t linkOwner;
        bool targetExists;
        bool followed;
    } cases[] = {
        {"another user's link in a shared sticky folder", 0, 01777, kPlanter, true, false},
        {"another user's dangling link in a shared folder", 0, 01777, kPlanter, false, false},
        {"another user's link in the user's group-writable folder", kUser, 0775, kPlanter, true, false},
        {"the user's own link in a shared folder", 0, 01777, kUser, true, true},
        {"a link in the user's own closed folder", kUser, 0755, kPlanter, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempWorkDir dir;
        ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
        fs::create_directories("dats/htmfiles");
        fs::create_directories("home");
        ASSERT_EQ(::chown("home", kUser, kUser), 0);
        if (c.targetExists) {
            dir.write("home/notes.txt", "private\n");
            ASSERT_EQ(::chown("home/notes.txt", kUser, kUser), 0);
        }
        fs::create_symlink(dir.path() + "/home/notes.txt", "dats/htmfiles/water.htm");
        ASSERT_EQ(::lchown("dats/htmfiles/water.htm", c.linkOwner, c.linkOwner), 0);
        ASSERT_EQ(::chown("dats/htmfiles", c.folderOwner, c.folderOwner), 0);
        ASSERT_EQ(::chmod("dats/htmfiles", c.folderMode), 0);
        const RewriteStatus expected = c.followed ? RewriteStatus::Ok : RewriteStatus::OpenFailed;
        EXPECT_TRUE(testsupport::runAsUser(kUser, kUser, [expected] {
            return base::rewriteLines("dats\\htmfiles\\water.htm", {"page"}) == expected;
        }));
        EXPECT_TRUE(fs::is_symlink("dats/htmfiles/water.htm"));
        if (c.followed) {
            EXPECT_EQ(dir.read("home/notes.txt"), "page\r\n");
        } else if (c.targetExists) {
            EXPECT_EQ(dir.read("home/notes.txt"), "private\n");
        } else {
            EXPECT_FALSE(dir.exists("home/notes.txt"));
        }
        EXPECT_EQ(testsupport::entriesOf("dats/htmfiles"), std::vector<std::string>{"water.htm"});
    }
}

// On the way to a data file a writer passes a folder link only as it follows a link at the
// file itself: a link another user planted in a shared, sticky data folder (at a folder the
// program makes when it is missing, or deeper down) is never written through, and no file is
// made where it leads. The user's own folder links, and links in the user's own closed folder,
// keep working.
TEST(WritersWalk, PassesOnlyFolderLinksTheUserMayTrust) {
    namespace fs = std::filesystem;
    if (::geteuid() != 0) GTEST_SKIP() << "needs to give files to other users";
    constexpr uid_t kUser = 4242, kPlanter = 4243;
    const struct {
        const char* name;
        const char* shared; // the folder another user may write
        uid_t sharedOwner;
        unsigned sharedMode;
        const char* link; // the folder link in it, to the user's folder home/site
        uid_t linkOwner;
        const char* file;   // the program path written through the link
        const char* folder; // the folder the writer makes first
        bool followed;
    } cases[] = {
        {"another user's link at a missing folder", "dats", 0, 01777, "dats/HTMFILES", kPlanter,
         "dats\\HTMFILES\\index.htm", "dats\\HTMFILES", false},
        {"another user's link deeper on the way", "dats/datfiles", 0, 01777, "dats/datfiles/atomdata",
         kPlanter, "dats\\datfiles\\atomdata\\index.htm", "dats\\datfiles\\atomdata", false},
        {"another user's link in the user's group-writable folder", "dats", kUser, 0775, "dats/HTMFILES",
         kPlanter, "dats\\HTMFILES\\index.htm", "dats\\HTMFILES", false},
        {"the user's own link in a shared folder", "dats", 0, 01777, "dats/HTMFILES", kUser,
         "dats\\HTMFILES\\index.htm", "dats\\HTMFILES", true},
        {"a link in the user's own closed folder", "dats", kUser, 0755, "dats/HTMFILES", kPlanter,
         "dats\\HTMFILES\\index.htm", "dats\\HTMFILES", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempWorkDir dir;
        ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
        fs::create_directories(c.shared);
        dir.write("home/site/index.htm", "private\n");
        for (const char* mine : {"home", "home/site", "home/site/index.htm"}) {
            ASSERT_EQ(::chown(mine, kUser, kUser), 0);
        }
        fs::create_symlink(dir.path() + "/home/site", c.link);
        ASSERT_EQ(::lchown(c.link, c.linkOwner, c.linkOwner), 0);
        ASSERT_EQ(::chown(c.shared, c.sharedOwner, c.sharedOwner), 0);
        ASSERT_EQ(::chmod(c.shared, c.sharedMode), 0);
        const bool followed = c.followed;
        const char* file = c.file;
        const char* folder = c.folder;
        EXPECT_TRUE(testsupport::runAsUser(kUser, kUser, [=] {
            const RewriteStatus expected = followed ? RewriteStatus::Ok : RewriteStatus::OpenFailed;
            return base::makeFolders(folder) == followed && base::rewriteLines(file, {"page"}) == expected &&
                   base::rewriteLines(std::string(folder) + "\\index1.htm", {"page"}) == expected;
        }));
        EXPECT_TRUE(fs::is_symlink(c.link));
        EXPECT_EQ(dir.read("home/site/index.htm"), c.followed ? "page\r\n" : "private\n");
        EXPECT_EQ(dir.exists("home/site/index1.htm"), c.followed);
    }
}

// Of two entries that differ only in letter case, one the user or root made wins over one
// another user made, for readers and writers alike: in a shared folder (root's, sticky, as /tmp
// is) holding the user's "dats", another user's "DATS" takes nothing the program reads or writes
// through "DATS\...". With no entry of the user's the exact spelling wins.
TEST(WritersWalk, TheUsersEntryWinsOverAnotherUsersOfTheSameNameInOtherCase) {
    namespace fs = std::filesystem;
    if (::geteuid() != 0) GTEST_SKIP() << "needs to give files to other users";
    constexpr uid_t kUser = 4242, kOther = 4243;
    TempWorkDir dir;
    ASSERT_EQ(::chmod(dir.path().c_str(), 01777), 0);
    const std::string file = "datfiles/fastedit/rsetn.dat";
    dir.write("dats/" + file, "mine\r\n");
    dir.write("DATS/" + file, "his\r\n");
    ASSERT_EQ(std::system(("chown -R 4242:4242 '" + dir.path() + "/dats' && chown -R 4243:4243 '" +
                           dir.path() + "/DATS' && chmod -R a+rwX '" + dir.path() + "/DATS'")
                              .c_str()),
              0);
    EXPECT_TRUE(testsupport::runAsUser(kUser, kUser, [&] {
        return base::hostPath("DATS\\datfiles\\fastedit\\rsetn.dat") == "dats/" + file &&
               base::rewriteLines("DATS\\datfiles\\fastedit\\rsetn.dat", {"added"}) == RewriteStatus::Ok;
    }));
    EXPECT_EQ(dir.read("dats/" + file), "added\r\n");
    EXPECT_EQ(dir.read("DATS/" + file), "his\r\n");
    // Another user finds his own first; root finds its own or the exact spelling.
    EXPECT_TRUE(
        testsupport::runAsUser(kOther, kOther, [&] { return base::hostPath("dats\\x") == "DATS/x"; }));
    EXPECT_EQ(base::hostPath("DATS\\x"), "DATS/x");
}

// A real folder another user made where others may write (a shared, sticky folder) could be
// renamed away and replaced by that user mid-session, so a writer does not enter it; nothing is
// written there. A lab mate's folder in a group folder of the user's group is entered, as is the
// user's own.
TEST(WritersWalk, EntersNoFolderAnotherUserMayReplace) {
    namespace fs = std::filesystem;
    if (::geteuid() != 0) GTEST_SKIP() << "needs to give files to other users";
    constexpr uid_t kUser = 4242, kOther = 4243, kLab = 4300;
    const struct {
        const char* name;
        uid_t parentOwner;
        gid_t parentGroup;
        unsigned parentMode;
        uid_t folderOwner; // dats/shared/htmfiles
        std::vector<unsigned> userGroups;
        bool entered;
    } cases[] = {
        {"another user's folder in a sticky shared folder", kUser, kUser, 01777, kOther, {}, false},
        {"another user's folder in a folder open to all", kUser, kUser, 0777, kOther, {}, false},
        {"another user's folder where a group the user is not in may write",
         kUser,
         kLab,
         0775,
         kOther,
         {},
         false},
        {"a lab mate's folder in the lab's group folder", kOther, kLab, 02770, kOther, {kLab}, true},
        {"the user's own folder in a sticky shared folder", 0, 0, 01777, kUser, {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempWorkDir dir;
        ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
        fs::create_directories("dats/shared/htmfiles");
        ASSERT_EQ(::chown("dats", kUser, kUser), 0);
        ASSERT_EQ(::chown("dats/shared/htmfiles", c.folderOwner, c.folderOwner), 0);
        ASSERT_EQ(::chmod("dats/shared/htmfiles", 0777), 0);
        ASSERT_EQ(::chown("dats/shared", c.parentOwner, c.parentGroup), 0);
        ASSERT_EQ(::chmod("dats/shared", c.parentMode), 0);
        const bool entered = c.entered;
        EXPECT_TRUE(testsupport::runAsUser(
            kUser, kUser,
            [entered] {
                const RewriteStatus expected = entered ? RewriteStatus::Ok : RewriteStatus::OpenFailed;
                return base::makeFolders("dats\\shared\\htmfiles\\htmutil") == entered &&
                       base::rewriteLines("dats\\shared\\htmfiles\\index.htm", {"page"}) == expected;
            },
            c.userGroups));
        EXPECT_EQ(dir.exists("dats/shared/htmfiles/index.htm"), c.entered);
        EXPECT_EQ(dir.exists("dats/shared/htmfiles/htmutil"), c.entered);
    }
}

// A host path is taken as the system names it: a "\\" is part of a folder's name, and names are
// not matched in another letter case.
TEST(WritersWalk, TakesHostPathsAsTheyStand) {
    namespace fs = std::filesystem;
    TempWorkDir dir;
    dir.write("my\\data/list.dat", "old\r\n");
    dir.write("Other/list.dat", "other\r\n");
    EXPECT_TRUE(base::isTrustedFolder(base::HostPath{dir.path() + "/my\\data"}));
    EXPECT_FALSE(base::isTrustedFolder(base::HostPath{dir.path() + "/other"}));
    {
        const base::FileLock lock(base::HostPath{dir.path() + "/my\\data/list.dat"});
        ASSERT_TRUE(lock.mayWrite());
        EXPECT_EQ(base::rewriteLines(lock, {"new"}), RewriteStatus::Ok);
    }
    EXPECT_EQ(dir.read("my\\data/list.dat"), "new\r\n");
    const base::FileLock other(base::HostPath{dir.path() + "/other/list.dat"});
    EXPECT_FALSE(other.mayWrite());
    EXPECT_EQ(dir.read("Other/list.dat"), "other\r\n");
}
