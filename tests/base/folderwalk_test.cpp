// The way to a file: program paths matched in any letter case, with the user's own entries
// first; the writer's walk, which passes no link or folder another user could have put on the
// way, and a link of the user's that others could have moved only where they may write; host
// paths taken as they stand.
#include "base/filelock.h"
#include "base/files.h"
#include "support/workdir.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using base::RewriteStatus;
using testsupport::TempWorkDir;

namespace {

bool shell(const std::string& command) {
    return std::system(command.c_str()) == 0;
}

// The working folder as the system names it, as a refusal names the link in it.
std::string systemPath(const TempWorkDir& dir) {
    return std::filesystem::canonical(dir.path()).string();
}

// True when the writer's lock is refused because of the link at `link` (as the system names
// it), a link of the user's own.
bool refusedForLink(const base::FileLock& lock, const std::string& link) {
    return lock.refused() && lock.refusal().reason == base::LockRefusal::Reason::LinkOthersPlaced &&
           lock.refusal().path == link && lock.refusal().own;
}

} // namespace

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

// A link of the user's own in a lab's group folder is no safer than the lab mates who may rename
// entries there: one who moves the list file aside and moves her link to a private file of hers
// onto the list's name must not lead her next edit into that file. The edit is refused, naming
// the link, and her private file and folder stay exactly as they were, without a lock file.
TEST(WritersWalk, AMovedLinkOfTheUsersLeadsNoWriteOutOfTheTree) {
    namespace fs = std::filesystem;
    if (::geteuid() != 0) GTEST_SKIP() << "needs users and groups of its own";
    constexpr unsigned kUser = 4243, kMate = 4244, kLab = 4300;
    TempWorkDir dir;
    ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
    dir.write("dats/shared/list.dat", testsupport::crlf({"N2+H2>NH3"}));
    dir.write("private/notes.txt", "private\n");
    ASSERT_TRUE(
        shell("chown -R 4242:4300 dats && chmod 2770 dats dats/shared && chmod 660 dats/shared/list.dat"
              " && chown -R 4243:4243 private && chmod 700 private && chmod 600 private/notes.txt"));
    // The link she once made in the lab's folder.
    fs::create_symlink(dir.path() + "/private/notes.txt", "dats/shared/notes-link");
    ASSERT_EQ(::lchown("dats/shared/notes-link", kUser, kLab), 0);
    // The lab mate moves the list aside and her link onto its name.
    const auto moveLinkOntoList = [] {
        return ::rename("dats/shared/list.dat", "dats/shared/list.old") == 0 &&
               ::rename("dats/shared/notes-link", "dats/shared/list.dat") == 0;
    };
    ASSERT_TRUE(testsupport::runAsUser(kMate, kMate, moveLinkOntoList, {kLab}));
    const std::string link = systemPath(dir) + "/dats/shared/list.dat";
    const auto add = [&link] {
        bool refused;
        {
            const base::FileLock lock("dats\\shared\\list.dat");
            refused = !lock.mayWrite() && refusedForLink(lock, link);
        }
        const RewriteStatus status = base::rewriteLines("dats\\shared\\list.dat", {"N2+H2>NH3", "H2+O2>H2O"});
        return status == RewriteStatus::LockRefused && refused;
    };
    EXPECT_TRUE(testsupport::runAsUser(kUser, kUser, add, {kLab}));
    EXPECT_EQ(dir.read("private/notes.txt"), "private\n");
    struct stat st;
    ASSERT_EQ(::stat("private/notes.txt", &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_EQ(testsupport::entriesOf("private"), std::vector<std::string>{"notes.txt"});
    EXPECT_FALSE(dir.exists("private/" + std::string(base::kLockFileName)));
    EXPECT_TRUE(fs::is_symlink("dats/shared/list.dat"));
}

// A link of the user's that others could have put at its name (it lies in a folder they may
// change and the sticky bit does not keep them from it) takes a write only where every one of
// them may write himself: each folder entered after it must be searchable by them all, and the
// folder that holds the file writable by them all. The others are the folder's owner when he is
// not the user or root, its group where the group may write it, and everyone where others may;
// in a sticky folder of another user's, its owner alone. A later link adds its own and keeps
// the earlier ones'. A refused write names the link; a folder is made only where a file may be
// written.
TEST(WritersWalk, AMovableLinkLeadsOnlyWhereThoseWhoMayMoveItMayWrite) {
    namespace fs = std::filesystem;
    if (::geteuid() != 0) GTEST_SKIP() << "needs users and groups of its own";
    constexpr unsigned kUser = 4243, kLab = 4300;
    struct Link {
        const char* path;
        const char* target; // in the working folder; one beginning with "." is relative
    };
    const struct {
        const char* name;
        std::vector<Link> links;          // all of them the user's own
        const char* file;                 // the program path written
        const char* lands;                // where the write lands, when allowed
        const char* named;                // the link a refusal names; none when the write is allowed
        const char* made = nullptr;       // a folder made through the link
        const char* madeAt = nullptr;     // where it is made, when allowed
        const char* secondName = nullptr; // another name of the first link
    } cases[] = {
        {"a lab link to another folder of the lab",
         {{"lab/notes", "../lab2"}},
         "lab\\notes\\list.dat",
         "lab2/list.dat",
         nullptr,
         "lab\\notes\\made",
         "lab2/made"},
        {"a lab link to a lab folder on a path all may search",
         {{"lab/notes", "srv/lab"}},
         "lab\\notes\\list.dat",
         "srv/lab/list.dat",
         nullptr,
         "lab\\notes\\made",
         "srv/lab/made"},
        {"a lab link to a private file of hers",
         {{"lab/list.dat", "private/notes.txt"}},
         "lab\\list.dat",
         "private/notes.txt",
         "lab/list.dat"},
        {"the same link in a folder only she may write",
         {{"mine/list.dat", "private/notes.txt"}},
         "mine\\list.dat",
         "private/notes.txt",
         nullptr},
        {"the same link in a sticky folder of hers",
         {{"sticky/list.dat", "private/notes.txt"}},
         "sticky\\list.dat",
         "private/notes.txt",
         nullptr},
        {"the same link with a second name, in a sticky folder of hers",
         {{"sticky/list.dat", "private/notes.txt"}},
         "sticky\\list.dat",
         "private/notes.txt",
         "sticky/list.dat",
         nullptr,
         nullptr,
         "sticky/notes-link"},
        {"a lab link to her private folder, then a file in it",
         {{"lab/notes", "private"}},
         "lab\\notes\\notes.txt",
         "private/notes.txt",
         "lab/notes",
         "lab\\notes\\made",
         "private/made"},
        {"a link in a folder open to all to a lab folder",
         {{"open/notes", "lab2"}},
         "open\\notes\\list.dat",
         "lab2/list.dat",
         "open/notes",
         "open\\notes\\made",
         "lab2/made"},
        {"a lab link to the lab's sticky folder, at a list the lab may write",
         {{"lab/notes", "labsticky"}},
         "lab\\notes\\shared.dat",
         "labsticky/shared.dat",
         nullptr},
        {"a lab link to the lab's sticky folder, at a list only she may write",
         {{"lab/notes", "labsticky"}},
         "lab\\notes\\list.dat",
         "labsticky/list.dat",
         "lab/notes"},
        {"a link in a lab mate's sticky folder to a folder of his",
         {{"matesticky/notes", "lab2"}},
         "matesticky\\notes\\list.dat",
         "lab2/list.dat",
         nullptr,
         "matesticky\\notes\\made",
         "lab2/made"},
        {"a lab link to a folder of hers whose own link leads to her private folder",
         {{"lab/notes", "mine"}, {"mine/private", "private"}},
         "lab\\notes\\private\\notes.txt",
         "private/notes.txt",
         "lab/notes",
         "lab\\notes\\private\\made",
         "private/made"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempWorkDir dir;
        ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
        dir.write("private/notes.txt", "private\n");
        dir.write("labsticky/shared.dat", "shared\r\n");
        dir.write("labsticky/list.dat", "hers\r\n");
        // The lab's folders, another of a lab mate's, one further away, the lab's sticky folder
        // with a list the lab may write and one of hers; her private folder, a folder of hers, a
        // sticky folder of hers; a folder open to all; a lab mate's sticky folder.
        for (const char* folder : {"lab", "lab2", "srv/lab", "mine", "sticky", "open", "matesticky"})
            fs::create_directories(folder);
        ASSERT_TRUE(shell("chown 4242:4300 lab && chown 4244:4300 lab2 srv/lab && chmod 2770 lab lab2 srv/lab"
                          " && chown -R 4243:4300 labsticky && chown 4242 labsticky && chmod 3770 labsticky"
                          " && chmod 660 labsticky/shared.dat && chmod 640 labsticky/list.dat"
                          " && chown -R 4243:4243 private mine sticky && chmod 700 private"
                          " && chmod 600 private/notes.txt && chmod 1777 sticky && chmod 777 open"
                          " && chown 4244:4300 matesticky && chmod 1777 matesticky"));
        for (const Link& l : c.links) {
            const std::string target = l.target[0] == '.' ? l.target : dir.path() + "/" + l.target;
            fs::create_symlink(target, l.path);
            ASSERT_EQ(::lchown(l.path, kUser, kUser), 0);
        }
        if (c.secondName) {
            ASSERT_EQ(::link(c.links[0].path, c.secondName), 0);
        }
        const std::string landsIn = fs::path(c.lands).parent_path().string();
        const std::vector<std::string> before = testsupport::entriesOf(landsIn);
        const std::string was = dir.read(c.lands);
        const bool allowed = c.named == nullptr;
        const std::string named = allowed ? std::string() : systemPath(dir) + "/" + c.named;
        const char* file = c.file;
        const char* made = c.made;
        EXPECT_TRUE(testsupport::runAsUser(
            kUser, kUser,
            [=] {
                ::umask(002); // as a lab's members have it, so that the lab may write what they make
                const bool madeAsExpected = !made || base::makeFolders(made) == allowed;
                bool lockAsExpected;
                {
                    const base::FileLock lock(file);
                    lockAsExpected = allowed ? lock.mayWrite() : refusedForLink(lock, named);
                }
                const RewriteStatus expected = allowed ? RewriteStatus::Ok : RewriteStatus::LockRefused;
                return base::rewriteLines(file, {"entry"}) == expected && lockAsExpected && madeAsExpected;
            },
            {kLab}));
        if (c.madeAt) {
            EXPECT_EQ(fs::is_directory(c.madeAt), allowed);
        }
        if (allowed) {
            EXPECT_EQ(dir.read(c.lands), "entry\r\n");
        } else {
            EXPECT_EQ(dir.read(c.lands), was);
            EXPECT_EQ(testsupport::entriesOf(landsIn), before);
            EXPECT_FALSE(dir.exists(landsIn + "/" + std::string(base::kLockFileName)));
        }
        for (const Link& l : c.links)
            EXPECT_TRUE(fs::is_symlink(l.path)) << l.path;
    }
}
