#include "base/files.h"
#include "base/text.h"
#include "support/workdir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using base::RewriteStatus;
using base::testing::FileFault;
using testsupport::crlf;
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

TEST(LineReader, DropsCarriageReturnAndReadsLongLinesWhole) {
    TempWorkDir dir;
    std::string longLine(5000, 'a');
    dir.write("f.dat", "one\r\ntwo\n\r\n" + longLine + "\r\nlast");
    bool existed = false;
    auto lines = base::readAllLines("F.DAT", &existed);
    EXPECT_TRUE(existed);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "one");
    EXPECT_EQ(lines[1], "two");
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[3], longLine);
    EXPECT_EQ(lines[4], "last");

    base::LineReader r("f.dat");
    char buf[3];
    ASSERT_TRUE(r.readLine(buf, sizeof buf));
    EXPECT_STREQ(buf, "on");
    ASSERT_TRUE(r.readLine(buf, sizeof buf));
    EXPECT_STREQ(buf, "tw"); // the cut rest of "one" is not a line of its own

    base::readAllLines("missing.dat", &existed);
    EXPECT_FALSE(existed);
}

TEST(SafeRewrite, WritesCrLfAndReplacesTheFile) {
    TempWorkDir dir;
    dir.write("dats/list.dat", "old\r\n");
    EXPECT_EQ(base::rewriteLines("DATS\\list.dat", {"a", "b\xE6"}), RewriteStatus::Ok);
    EXPECT_EQ(dir.read("dats/list.dat"), crlf({"a", "b\xE6"}));
    EXPECT_TRUE(testsupport::noTempFileLeft(dir));
    // A missing file is created.
    EXPECT_EQ(base::rewriteLines("dats\\new.dat", {"x"}), RewriteStatus::Ok);
    EXPECT_EQ(dir.read("dats/new.dat"), crlf({"x"}));
}

TEST(SafeRewrite, AFailureAtAnyStepKeepsTheOriginal) {
    const struct {
        FileFault fault;
        RewriteStatus expected;
    } cases[] = {
        {FileFault::Open, RewriteStatus::OpenFailed},
        {FileFault::Write, RewriteStatus::WriteFailed},
        {FileFault::Close, RewriteStatus::CloseFailed},
        {FileFault::Rename, RewriteStatus::RenameFailed},
    };
    for (const auto& c : cases) {
        TempWorkDir dir;
        dir.write("dats/list.dat", "keep me\r\n");
        base::testing::injectFileFault(c.fault);
        EXPECT_EQ(base::rewriteLines("dats\\list.dat", {"new"}), c.expected);
        EXPECT_EQ(dir.read("dats/list.dat"), "keep me\r\n");
        EXPECT_TRUE(testsupport::noTempFileLeft(dir));
    }
    TempWorkDir dir;
    // Folder missing: nothing can be created, and the caller learns it.
    EXPECT_EQ(base::rewriteLines("nofolder\\list.dat", {"x"}), RewriteStatus::OpenFailed);
}

TEST(Cp1252, RoundTripsNorwegianLettersAndTheHighRange) {
    EXPECT_EQ(base::cp1252ToUtf8("\xE6\xF8\xE5\xC6\xD8\xC5"), "æøåÆØÅ");
    EXPECT_EQ(base::utf8ToCp1252("æøåÆØÅ"), "\xE6\xF8\xE5\xC6\xD8\xC5");
    EXPECT_EQ(base::cp1252ToUtf8("\x80\x96\x9F"), "€–Ÿ");
    for (int b = 0; b < 256; ++b) {
        std::string one(1, static_cast<char>(b));
        EXPECT_EQ(base::utf8ToCp1252(base::cp1252ToUtf8(one)), one) << "byte " << b;
    }
    EXPECT_EQ(base::utf8ToCp1252("漢"), "?");
    EXPECT_EQ(base::utf8ToCp1252("\xC3"), "?"); // cut sequence
}

TEST(ReadLines, TellsAMissingFileFromOneThatCannotBeRead) {
    TempWorkDir dir;
    dir.write("dats/list.dat", crlf({"a", "b"}));
    std::filesystem::create_directories("dats/folder.dat");
    std::vector<std::string> lines;
    EXPECT_EQ(base::readLines("dats\\LIST.DAT", lines), base::ReadStatus::Ok);
    EXPECT_EQ(lines, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(base::readLines("dats\\none.dat", lines), base::ReadStatus::Missing);
    EXPECT_EQ(base::readLines("nofolder\\none.dat", lines), base::ReadStatus::Missing);
    EXPECT_EQ(base::readLines("dats\\list.dat\\x", lines), base::ReadStatus::Missing);
    EXPECT_EQ(base::readLines("dats\\folder.dat", lines), base::ReadStatus::Failed);
    base::testing::injectFileFault(FileFault::Read);
    EXPECT_EQ(base::readLines("dats\\list.dat", lines), base::ReadStatus::Failed);
    EXPECT_EQ(base::readLines("dats\\list.dat", lines), base::ReadStatus::Ok); // the fault acts once

    ASSERT_EQ(::chmod("dats/list.dat", 0200), 0);
    EXPECT_TRUE(testsupport::runAsOrdinaryUser(dir, [] {
        std::vector<std::string> l;
        return base::readLines("dats\\list.dat", l) == base::ReadStatus::Failed && l.empty();
    }));
}

// The rewrite keeps what it replaces: a link stays a link (its target is rewritten, with the
// temporary file beside the target), and the permission bits stay as they were.
TEST(SafeRewrite, KeepsLinksAndPermissionBits) {
    namespace fs = std::filesystem;
    const struct {
        const char* name;
        const char* link;   // the link at dats/list.dat and where it points, or none
        const char* target; // the file that ends up rewritten
        bool targetExists;
        unsigned mode;
    } cases[] = {
        {"plain file 0640", nullptr, "dats/list.dat", true, 0640},
        {"plain file 0600", nullptr, "dats/list.dat", true, 0600},
        {"relative link", "../other/real.dat", "other/real.dat", true, 0644},
        {"absolute link", "ABSOLUTE", "other/real.dat", true, 0604},
        {"link to a link", "chain.dat", "other/real.dat", true, 0640},
        {"dangling link", "../other/new.dat", "other/new.dat", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempWorkDir dir;
        dir.write("dats/keep.dat", "");
        fs::create_directories("other");
        if (c.targetExists) {
            dir.write(c.target, "old\r\n");
            ASSERT_EQ(::chmod(c.target, c.mode), 0);
        }
        if (c.link) {
            std::string to = c.link;
            if (to == "ABSOLUTE") to = dir.path() + "/other/real.dat";
            if (to == "chain.dat") fs::create_symlink("../other/real.dat", "dats/chain.dat");
            fs::create_symlink(to, "dats/list.dat");
        }
        EXPECT_EQ(base::rewriteLines("dats\\list.dat", {"new"}), RewriteStatus::Ok);
        EXPECT_EQ(dir.read(c.target), "new\r\n");
        EXPECT_EQ(fs::is_symlink("dats/list.dat"), c.link != nullptr);
        EXPECT_TRUE(testsupport::noTempFileLeft(dir));
        struct stat st;
        ASSERT_EQ(::stat(c.target, &st), 0);
        if (c.targetExists) {
            EXPECT_EQ(st.st_mode & 07777, c.mode);
        }
    }
    // Links that loop are refused, and nothing is written.
    TempWorkDir dir;
    fs::create_directories("dats");
    fs::create_symlink("b.dat", "dats/a.dat");
    fs::create_symlink("a.dat", "dats/b.dat");
    EXPECT_EQ(base::rewriteLines("dats\\a.dat", {"x"}), RewriteStatus::OpenFailed);
    EXPECT_TRUE(fs::is_symlink("dats/a.dat"));
}

// Another user who can write the data folder places a link (or a file) at the name a writer
// uses for its temporary file, pointing at a file of the user who edits. The edit must go
// to the list alone: the file behind the link keeps its bytes and its mode, and no file is
// created where a dangling link points.
TEST(SafeRewrite, NeverWritesThroughSomethingPlacedAtTheTemporaryName) {
    namespace fs = std::filesystem;
    const struct {
        const char* name;
        const char* planted; // what lies at that name
        bool link;           // a link to `victim`, else a file of its own
        const char* victim;
        bool victimExists;
    } cases[] = {
        {"link at tmp.dat", "dats/tmp.dat", true, "home/notes.txt", true},
        {"link at NAME.tmp", "dats/list.dat.tmp", true, "home/notes.txt", true},
        {"dangling link", "dats/tmp.dat", true, "home/new.txt", false},
        {"someone's file at tmp.dat", "dats/tmp.dat", false, "dats/tmp.dat", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempWorkDir dir;
        dir.write("dats/list.dat", "old\r\n");
        ASSERT_EQ(::chmod("dats/list.dat", 0666), 0);
        fs::create_directories("home");
        if (c.victimExists) {
            dir.write(c.victim, "private\n");
            ASSERT_EQ(::chmod(c.victim, 0600), 0);
        }
        if (c.link) fs::create_symlink(dir.path() + "/" + c.victim, c.planted);
        EXPECT_TRUE(testsupport::runAsOrdinaryUser(
            dir, [] { return base::rewriteLines("dats\\list.dat", {"new"}) == RewriteStatus::Ok; }));
        EXPECT_EQ(dir.read("dats/list.dat"), "new\r\n");
        EXPECT_FALSE(fs::is_symlink("dats/list.dat"));
        EXPECT_EQ(fs::is_symlink(c.planted), c.link);
        if (c.victimExists) {
            EXPECT_EQ(dir.read(c.victim), "private\n");
            struct stat st;
            ASSERT_EQ(::stat(c.victim, &st), 0);
            EXPECT_EQ(st.st_mode & 07777, 0600u);
        } else {
            EXPECT_FALSE(dir.exists(c.victim));
        }
    }
}

// While the new contents are written they lie in a file of the user's alone, beside the
// target; it is gone once the rewrite is over, whether it went through or not.
TEST(SafeRewrite, TheTemporaryFileIsPrivateAndRemoved) {
    namespace fs = std::filesystem;
    for (const bool commit : {true, false}) {
        SCOPED_TRACE(commit ? "committed" : "abandoned");
        TempWorkDir dir;
        dir.write("dats/list.dat", "old\r\n");
        ASSERT_EQ(::chmod("dats/list.dat", 0644), 0);
        {
            base::SafeRewrite rw("dats\\list.dat");
            rw.writeLine("new");
            std::vector<fs::path> others;
            for (const auto& e : fs::directory_iterator("dats"))
                if (e.path().filename() != "list.dat") others.push_back(e.path());
            ASSERT_EQ(others.size(), 1u);
            EXPECT_EQ(others[0].filename().string().rfind("tmp.dat", 0), 0u) << others[0];
            struct stat st;
            ASSERT_EQ(::lstat(others[0].c_str(), &st), 0);
            EXPECT_TRUE(S_ISREG(st.st_mode));
            EXPECT_EQ(st.st_mode & 077, 0u);
            if (commit) {
                EXPECT_EQ(rw.commit(), RewriteStatus::Ok);
            }
        }
        EXPECT_EQ(dir.read("dats/list.dat"), commit ? "new\r\n" : "old\r\n");
        EXPECT_EQ(std::distance(fs::directory_iterator("dats"), fs::directory_iterator()), 1);
    }
}

// The result takes the permission bits of the file it replaces only from the user's own
// regular file; a new file, or one another user owned, gets the bits of a new file.
TEST(SafeRewrite, TakesTheModeOnlyOfTheUsersOwnFile) {
    const struct {
        const char* name;
        bool exists;
        uid_t owner; // 0: the user running the test
        unsigned mode;
        mode_t umask;
        unsigned expected;
    } cases[] = {
        {"own file", true, 0, 0640, 022, 0640},
        {"own file, open to all", true, 0, 0666, 077, 0666},
        {"another user's file", true, 4242, 0666, 022, 0644},
        {"new file", false, 0, 0, 022, 0644},
        {"new file, strict mask", false, 0, 0, 077, 0600},
    };
    if (::geteuid() != 0) GTEST_SKIP() << "needs to give a file to another user";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempWorkDir dir;
        dir.write("dats/keep.dat", "");
        if (c.exists) {
            dir.write("dats/list.dat", "old\r\n");
            ASSERT_EQ(::chmod("dats/list.dat", c.mode), 0);
            if (c.owner) {
                ASSERT_EQ(::chown("dats/list.dat", c.owner, c.owner), 0);
            }
        }
        const mode_t saved = ::umask(c.umask);
        EXPECT_EQ(base::rewriteLines("dats\\list.dat", {"new"}), RewriteStatus::Ok);
        ::umask(saved);
        struct stat st;
        ASSERT_EQ(::stat("dats/list.dat", &st), 0);
        EXPECT_EQ(st.st_mode & 07777, c.expected);
        EXPECT_EQ(st.st_uid, ::geteuid());
    }
}

// A data file the user may not write is not replaced, though its folder could take a new
// file: the rewrite is refused as in a folder that cannot be written.
TEST(SafeRewrite, RefusesAFileTheUserMayNotWrite) {
    const struct {
        const char* name;
        unsigned fileMode;
        unsigned folderMode;
    } cases[] = {
        {"read-only file", 0444, 0755},
        {"read-only file, owner may read alone", 0400, 0755},
        {"read-only folder", 0644, 0555},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempWorkDir dir;
        dir.write("dats/list.dat", "keep me\r\n");
        ASSERT_EQ(::chmod("dats/list.dat", c.fileMode), 0);
        ASSERT_EQ(::chmod("dats", c.folderMode), 0);
        EXPECT_TRUE(testsupport::runAsOrdinaryUser(
            dir, [] { return base::rewriteLines("dats\\list.dat", {"new"}) == RewriteStatus::OpenFailed; }));
        ::chmod("dats", 0755);
        EXPECT_EQ(dir.read("dats/list.dat"), "keep me\r\n");
        EXPECT_EQ(
            std::distance(std::filesystem::directory_iterator("dats"), std::filesystem::directory_iterator()),
            1);
    }
}

// Only regular files are read. A FIFO (which would hold the open until someone writes to it),
// a device or a folder at a data file's name is a file that cannot be read, told at once.
TEST(LineReader, ReadsOnlyRegularFilesAndNeverWaitsOnAFifo) {
    namespace fs = std::filesystem;
    const struct {
        const char* name;
        const char* path;
    } cases[] = {
        {"FIFO", "dats\\fifo.dat"},
        {"link to a FIFO", "dats\\fifolink.dat"},
        {"character device", "dats\\null.dat"},
        {"folder", "dats\\folder.dat"},
    };
    TempWorkDir dir;
    fs::create_directories("dats/folder.dat");
    ASSERT_EQ(::mkfifo("dats/fifo.dat", 0644), 0);
    fs::create_symlink("fifo.dat", "dats/fifolink.dat");
    fs::create_symlink("/dev/null", "dats/null.dat");
    ::alarm(20); // a reader that waits on the FIFO ends the test here instead of hanging it
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> lines{"stale"};
        EXPECT_EQ(base::readLines(c.path, lines), base::ReadStatus::Failed);
        EXPECT_TRUE(lines.empty());
        base::LineReader reader(c.path);
        EXPECT_FALSE(reader.isOpen());
        EXPECT_TRUE(reader.failed());
        bool existed = true;
        EXPECT_TRUE(base::readAllLines(c.path, &existed).empty());
        EXPECT_FALSE(existed);
    }
    ::alarm(0);
    EXPECT_TRUE(fs::is_fifo("dats/fifo.dat"));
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

namespace {

// A second copy of the program: a child process that holds the lock of `programPath`'s
// folder until release() is called.
class OtherCopyHoldingTheLock {
  public:
    explicit OtherCopyHoldingTheLock(const char* programPath) {
        int taken[2], go[2];
        if (::pipe(taken) != 0 || ::pipe(go) != 0) return;
        std::fflush(nullptr);
        child_ = ::fork();
        if (child_ == 0) {
            ::close(go[1]);
            ::close(taken[0]);
            const base::FileLock lock(programPath);
            const char c = lock.locked() ? 'y' : 'n';
            char ignored;
            if (::write(taken[1], &c, 1) != 1 || ::read(go[0], &ignored, 1) < 0) ::_exit(1);
            ::_exit(0);
        }
        ::close(taken[1]);
        ::close(go[0]);
        release_ = go[1];
        char c = 'n';
        locked_ = ::read(taken[0], &c, 1) == 1 && c == 'y';
        ::close(taken[0]);
    }
    ~OtherCopyHoldingTheLock() { release(); }
    bool locked() const { return locked_; }
    void release() {
        if (child_ <= 0) return;
        ::close(release_);
        int status = 0;
        ::waitpid(child_, &status, 0);
        child_ = 0;
    }

  private:
    pid_t child_ = 0;
    int release_ = -1;
    bool locked_ = false;
};

} // namespace

// While another copy of the program rewrites a file of the folder, a writer here waits; when
// the other keeps the lock past the wait, the rewrite is refused and the file stays as it was.
// Within one process the lock is shared, so a writer's own rewrite goes through.
TEST(FileLock, AnotherCopysLockMakesTheWriterWaitThenRefuse) {
    TempWorkDir dir;
    dir.write("dats/list.dat", "old\r\n");
    base::testing::setLockWait(200);
    {
        OtherCopyHoldingTheLock other("dats\\list.dat");
        ASSERT_TRUE(other.locked());
        EXPECT_EQ(base::rewriteLines("dats\\list.dat", {"new"}), RewriteStatus::LockFailed);
        EXPECT_EQ(base::rewriteLines("dats\\other.dat", {"new"}), RewriteStatus::LockFailed);
        EXPECT_EQ(dir.read("dats/list.dat"), "old\r\n");
        EXPECT_FALSE(dir.exists("dats/other.dat"));
        other.release();
        EXPECT_EQ(base::rewriteLines("dats\\list.dat", {"new"}), RewriteStatus::Ok);
    }
    {
        const base::FileLock mine("dats\\list.dat");
        ASSERT_TRUE(mine.locked());
        EXPECT_EQ(base::rewriteLines("dats\\list.dat", {"mine"}), RewriteStatus::Ok);
        EXPECT_EQ(dir.read("dats/list.dat"), "mine\r\n");
        OtherCopyHoldingTheLock other("dats\\list.dat");
        EXPECT_FALSE(other.locked()); // still held here after the rewrite released its share
    }
    OtherCopyHoldingTheLock other("dats\\list.dat");
    EXPECT_TRUE(other.locked()); // and free once the last holder is gone
    base::testing::setLockWait(3000);
}

// A link another user placed at a data file's name is not followed by a writer: in a shared,
// sticky folder (or a folder of the user's that others may write) the rewrite is refused and
// the file the link points to keeps its bytes. Links the user made, and links in a folder of
// the user's own that no one else may write, keep working.
TEST(SafeRewrite, FollowsOnlyLinksTheUserMayTrust) {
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
        std::vector<std::string> left;
        for (const auto& e : fs::directory_iterator("dats/htmfiles"))
            left.push_back(e.path().filename().string());
        EXPECT_EQ(left, std::vector<std::string>{"water.htm"});
    }
}

// A file without any write permission bit stays as it is for every user, root included, who
// may write any file.
TEST(SafeRewrite, AFileWithoutWriteBitsStaysReadOnlyAlsoForRoot) {
    for (const unsigned mode : {0444u, 0400u, 0000u}) {
        SCOPED_TRACE(mode);
        TempWorkDir dir;
        dir.write("dats/list.dat", "keep me\r\n");
        ASSERT_EQ(::chmod("dats/list.dat", mode), 0);
        EXPECT_EQ(base::rewriteLines("dats\\list.dat", {"new"}), RewriteStatus::OpenFailed);
        ASSERT_EQ(::chmod("dats/list.dat", 0644), 0);
        EXPECT_EQ(dir.read("dats/list.dat"), "keep me\r\n");
    }
}

// After the rename the folder that holds the new file is synced, so a crash right after
// "stored" cannot bring back the old file; a failed rewrite syncs nothing. Once a rewrite is
// over, a second commit only tells its outcome again.
TEST(SafeRewrite, SyncsTheFolderAfterTheRenameAndCommitsOnce) {
    namespace fs = std::filesystem;
    TempWorkDir dir;
    dir.write("dats/list.dat", "old\r\n");
    dir.write("other/real.dat", "old\r\n");
    fs::create_symlink("../other/real.dat", "dats/link.dat");
    const struct {
        const char* path;
        FileFault fault;
        const char* synced;
    } cases[] = {
        {"dats\\list.dat", FileFault::None, "dats/"},
        {"dats\\link.dat", FileFault::None, "dats/../other/"},
        {"dats\\list.dat", FileFault::Rename, "(none)"},
        {"dats\\list.dat", FileFault::Write, "(none)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        base::testing::clearLastSyncedFolder();
        base::testing::injectFileFault(c.fault);
        base::SafeRewrite rw(c.path);
        rw.writeLine("new");
        const RewriteStatus first = rw.commit();
        EXPECT_EQ(first == RewriteStatus::Ok, c.fault == FileFault::None);
        EXPECT_EQ(base::testing::lastSyncedFolder(), c.synced);
        EXPECT_EQ(rw.commit(), first);
        rw.writeLine("more");
        EXPECT_EQ(rw.commit(), first);
    }
    EXPECT_EQ(dir.read("dats/list.dat"), "new\r\n");
    EXPECT_EQ(dir.read("other/real.dat"), "new\r\n");
}
