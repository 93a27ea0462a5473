#include "base/files.h"
#include "base/text.h"
#include "support/locks.h"
#include "support/workdir.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <grp.h>
#include <gtest/gtest.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using base::RewriteStatus;
using base::testing::FileFault;
using testsupport::crlf;
using testsupport::TempWorkDir;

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

// The line a message adds when the lock refused a write: in the program's language (any code
// but 44 reads Norwegian), naming what stands in the way and its owner as the system spells them
// (UTF-8) in the program's Windows-1252, telling what to do with it (a lock file is removed,
// something that may hold data moved away, a link checked) and leaving out the owner when it is
// the user's own; nothing for a write the lock did not refuse.
TEST(LockRefusalText, TellsWhyTheLockRefusedInTheProgramsLanguage) {
    using Reason = base::LockRefusal::Reason;
    const std::string lockFile = "/home/l\xC3\xA6rer/dats/.atolyn.lock";
    const std::string link = "/home/l\xC3\xA6rer/dats";
    const struct {
        RewriteStatus status;
        Reason reason;
        bool own;
        int language;
        std::string text;
    } cases[] = {
        {RewriteStatus::LockFailed, Reason::LockFileUnusable, false, 44,
         "Another copy of the program is writing it; try again in a moment."},
        {RewriteStatus::LockFailed, Reason::LockFileUnusable, false, 47,
         "En annen kopi av programmet skriver den; pr\xF8v igjen om litt."},
        {RewriteStatus::LockFailed, Reason::NotALockFile, true, 0,
         "En annen kopi av programmet skriver den; pr\xF8v igjen om litt."},
        {RewriteStatus::LockRefused, Reason::LockFileUnusable, false, 44,
         "Its folder's lock file /home/l\xE6rer/dats/.atolyn.lock belongs to bj\xF8rn and can be neither "
         "used nor replaced; remove it, or have its owner remove it, and try again."},
        {RewriteStatus::LockRefused, Reason::LockFileUnusable, false, 47,
         "L\xE5sefilen i mappen, /home/l\xE6rer/dats/.atolyn.lock, tilh\xF8rer bj\xF8rn og kan verken brukes "
         "eller erstattes; fjern den, eller be eieren fjerne den, og pr\xF8v igjen."},
        {RewriteStatus::LockRefused, Reason::LockFileUnusable, true, 44,
         "Its folder's lock file /home/l\xE6rer/dats/.atolyn.lock is yours but can be neither used nor "
         "replaced; remove it and try again."},
        {RewriteStatus::LockRefused, Reason::LockFileUnusable, true, 47,
         "L\xE5sefilen i mappen, /home/l\xE6rer/dats/.atolyn.lock, er din, men kan verken brukes eller "
         "erstattes; fjern den og pr\xF8v igjen."},
        {RewriteStatus::LockRefused, Reason::NotALockFile, false, 44,
         "Its folder's lock file /home/l\xE6rer/dats/.atolyn.lock is not an empty lock file and may hold "
         "bj\xF8rn's data; move it away, or have its owner move it away, and try again."},
        {RewriteStatus::LockRefused, Reason::NotALockFile, false, 47,
         "L\xE5sefilen i mappen, /home/l\xE6rer/dats/.atolyn.lock, er ingen tom l\xE5sefil og kan inneholde "
         "data som tilh\xF8rer bj\xF8rn; flytt den bort, eller be eieren flytte den bort, og pr\xF8v igjen."},
        {RewriteStatus::LockRefused, Reason::NotALockFile, true, 44,
         "Its folder's lock file /home/l\xE6rer/dats/.atolyn.lock is not an empty lock file and may hold "
         "your data; move it away and try again."},
        {RewriteStatus::LockRefused, Reason::NotALockFile, true, 47,
         "L\xE5sefilen i mappen, /home/l\xE6rer/dats/.atolyn.lock, er ingen tom l\xE5sefil og kan inneholde "
         "dine data; flytt den bort og pr\xF8v igjen."},
        {RewriteStatus::LockRefused, Reason::LinkOthersPlaced, false, 44,
         "The link /home/l\xE6rer/dats, which belongs to bj\xF8rn, could have been put there by someone else "
         "and leads where they may not write, so it is not followed; check it and try again."},
        {RewriteStatus::LockRefused, Reason::LinkOthersPlaced, false, 47,
         "Lenken /home/l\xE6rer/dats, som tilh\xF8rer bj\xF8rn, kan v\xE6re lagt der av en annen og f\xF8rer "
         "dit vedkommende ikke kan skrive, s\xE5 den f\xF8lges ikke; sjekk den og pr\xF8v igjen."},
        {RewriteStatus::LockRefused, Reason::LinkOthersPlaced, true, 44,
         "Your link /home/l\xE6rer/dats could have been put there by someone else and leads where they may "
         "not write, so it is not followed; check it and try again."},
        {RewriteStatus::LockRefused, Reason::LinkOthersPlaced, true, 0,
         "Lenken din /home/l\xE6rer/dats kan v\xE6re lagt der av en annen og f\xF8rer dit vedkommende ikke "
         "kan skrive, s\xE5 den f\xF8lges ikke; sjekk den og pr\xF8v igjen."},
        {RewriteStatus::Ok, Reason::LockFileUnusable, false, 44, ""},
        {RewriteStatus::OpenFailed, Reason::NotALockFile, false, 47, ""},
        {RewriteStatus::RenameFailed, Reason::LinkOthersPlaced, true, 44, ""},
    };
    for (const auto& c : cases) {
        base::LockRefusal refusal;
        refusal.reason = c.reason;
        refusal.path = c.reason == Reason::LinkOthersPlaced ? link : lockFile;
        refusal.owner = "bj\xC3\xB8rn";
        refusal.own = c.own;
        EXPECT_EQ(base::lockRefusalText(c.language, c.status, refusal), c.text)
            << static_cast<int>(c.status) << " for " << static_cast<int>(c.reason) << (c.own ? " (own)" : "")
            << " in " << c.language;
    }
    // A path and a user name are taken as they are, whatever words they hold.
    base::LockRefusal named;
    named.path = "/srv/OWNER/FILE/.atolyn.lock";
    named.owner = "FILE";
    EXPECT_EQ(
        base::lockRefusalText(44, RewriteStatus::LockRefused, named),
        "Its folder's lock file /srv/OWNER/FILE/.atolyn.lock belongs to FILE and can be neither used nor "
        "replaced; remove it, or have its owner remove it, and try again.");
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

// Another user who can write the data folder places a link, a file or a FIFO at a name a
// writer uses beside the list: the temporary file's name as the program once gave it, or the
// folder's lock file. The edit must go to the list alone: the file behind a link keeps its
// bytes and its mode, no file is created where a dangling link points, and nothing waits. A
// link or FIFO at the lock file's name is replaced by a lock file.
TEST(SafeRewrite, NeverWritesThroughSomethingPlacedAtTheTemporaryName) {
    namespace fs = std::filesystem;
    enum class Planted { Link, File, Fifo };
    const std::string lock = "dats/" + std::string(base::kLockFileName);
    const struct {
        const char* name;
        std::string planted; // where it lies
        Planted kind;        // a link to `victim`, a file of its own or a FIFO
        const char* victim;
        bool victimExists;
    } cases[] = {
        {"link at tmp.dat", "dats/tmp.dat", Planted::Link, "home/notes.txt", true},
        {"dangling link at tmp.dat", "dats/tmp.dat", Planted::Link, "home/new.txt", false},
        {"someone's file at tmp.dat", "dats/tmp.dat", Planted::File, "dats/tmp.dat", true},
        {"link at the lock file", lock, Planted::Link, "home/notes.txt", true},
        {"dangling link at the lock file", lock, Planted::Link, "home/new.txt", false},
        {"FIFO at the lock file", lock, Planted::Fifo, nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempWorkDir dir;
        dir.write("dats/list.dat", "old\r\n");
        ASSERT_EQ(::chmod("dats/list.dat", 0666), 0);
        fs::create_directories("home");
        if (c.victimExists) {
            dir.write(c.victim, "private\n");
            ASSERT_EQ(::chmod(c.victim, 0640), 0);
        }
        if (c.kind == Planted::Link) fs::create_symlink(dir.path() + "/" + c.victim, c.planted);
        if (c.kind == Planted::Fifo) {
            ASSERT_EQ(::mkfifo(c.planted.c_str(), 0666), 0);
        }
        ::alarm(20); // a writer that waits on the FIFO ends the test here instead of hanging it
        EXPECT_TRUE(testsupport::runAsOrdinaryUser(
            dir, [] { return base::rewriteLines("dats\\list.dat", {"new"}) == RewriteStatus::Ok; }));
        ::alarm(0);
        EXPECT_EQ(dir.read("dats/list.dat"), "new\r\n");
        EXPECT_FALSE(fs::is_symlink("dats/list.dat"));
        // What stands at the lock file's name is replaced by a lock file; anything else stays.
        const bool atLockFile = c.planted == lock;
        EXPECT_EQ(fs::is_symlink(c.planted), c.kind == Planted::Link && !atLockFile);
        EXPECT_EQ(fs::is_fifo(c.planted), c.kind == Planted::Fifo && !atLockFile);
        if (atLockFile) {
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(c.planted)));
            EXPECT_EQ(fs::file_size(c.planted), 0u);
        }
        if (c.victimExists) {
            EXPECT_EQ(dir.read(c.victim), "private\n");
            struct stat st;
            ASSERT_EQ(::stat(c.victim, &st), 0);
            EXPECT_EQ(st.st_mode & 07777, 0640u);
        } else if (c.victim) {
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
            std::vector<std::string> others = testsupport::entriesOf("dats");
            std::erase(others, "list.dat");
            ASSERT_EQ(others.size(), 1u);
            EXPECT_EQ(others[0].rfind("tmp.dat", 0), 0u) << others[0];
            struct stat st;
            ASSERT_EQ(::lstat(("dats/" + others[0]).c_str(), &st), 0);
            EXPECT_TRUE(S_ISREG(st.st_mode));
            EXPECT_EQ(st.st_mode & 077, 0u);
            if (commit) {
                EXPECT_EQ(rw.commit(), RewriteStatus::Ok);
            }
        }
        EXPECT_EQ(dir.read("dats/list.dat"), commit ? "new\r\n" : "old\r\n");
        EXPECT_EQ(testsupport::entriesOf("dats"), std::vector<std::string>{"list.dat"});
    }
}

// The file keeps its permission bits (without set-id bits) and its group whoever rewrites it:
// a lab mate's edit in a group folder leaves it open to the group as before, and closed to
// others; root's edit leaves a user's file the user's. A writer who may not give the file its
// group leaves the group no more access than others had. A new file gets the bits of the
// user's file-creation mask.
TEST(SafeRewrite, KeepsTheFilesPermissionsAndGroupWhoeverWrites) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs users and groups of its own";
    constexpr unsigned kOwner = 4242, kMate = 4243, kOther = 4244, kLab = 4300;
    struct File {
        unsigned owner, group, mode; // mode 0: no file
    };
    const struct {
        const char* name;
        unsigned folderMode;
        File before;
        unsigned writer; // 0: root
        std::vector<unsigned> writerGroups;
        mode_t umask;
        File after;
    } cases[] = {
        {"lab mate in a group folder", 02770, {kOwner, kLab, 0660}, kMate, {kLab}, 022, {kMate, kLab, 0660}},
        {"lab mate, no set-group-id", 0770, {kOwner, kLab, 0660}, kMate, {kLab}, 022, {kMate, kLab, 0660}},
        {"lab mate, set-id bits", 02770, {kOwner, kLab, 06660}, kMate, {kLab}, 077, {kMate, kLab, 0660}},
        {"owner not in its group", 0755, {kOwner, kLab, 0660}, kOwner, {}, 022, {kOwner, kOwner, 0600}},
        {"by others' bits", 0777, {kOwner, kLab, 0646}, kOther, {}, 022, {kOther, kOther, 0666}},
        {"root, a user's private file", 0755, {kOwner, kOwner, 0600}, 0, {}, 022, {kOwner, kOwner, 0600}},
        {"root, a group's file", 02770, {kOwner, kLab, 0640}, 0, {}, 022, {kOwner, kLab, 0640}},
        {"owner, open to all", 0755, {kOwner, kOwner, 0666}, kOwner, {}, 077, {kOwner, kOwner, 0666}},
        {"new file", 0755, {}, kOwner, {}, 022, {kOwner, kOwner, 0644}},
        {"new file, strict mask", 0755, {}, kOwner, {}, 077, {kOwner, kOwner, 0600}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempWorkDir dir;
        ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
        dir.write("dats/keep.dat", "");
        ASSERT_EQ(::chown("dats", kOwner, kLab), 0);
        ASSERT_EQ(::chmod("dats", c.folderMode), 0);
        if (c.before.mode) {
            dir.write("dats/list.dat", "old\r\n");
            ASSERT_EQ(::chown("dats/list.dat", c.before.owner, c.before.group), 0);
            ASSERT_EQ(::chmod("dats/list.dat", c.before.mode), 0);
        }
        const auto edit = [&c] {
            ::umask(c.umask);
            return base::rewriteLines("dats\\list.dat", {"new"}) == RewriteStatus::Ok;
        };
        const mode_t saved = ::umask(022);
        EXPECT_TRUE(c.writer ? testsupport::runAsUser(c.writer, c.writer, edit, c.writerGroups) : edit());
        ::umask(saved);
        EXPECT_EQ(dir.read("dats/list.dat"), "new\r\n");
        struct stat st;
        ASSERT_EQ(::stat("dats/list.dat", &st), 0);
        EXPECT_EQ(st.st_mode & 07777, c.after.mode);
        EXPECT_EQ(st.st_uid, c.after.owner);
        EXPECT_EQ(st.st_gid, c.after.group);
    }
}

// On a volume that keeps no modes (NTFS, exFAT: chmod and chown change nothing there, and
// answer success, or EPERM to a writer who is not the mount's user) a file is rewritten and a
// new one made as on any disk, by root as by a user. A disk that fails to set the mode for
// another cause still fails the rewrite and keeps the original.
TEST(SafeRewrite, GoesThroughOnAVolumeThatKeepsNoModes) {
    const struct {
        const char* name;
        int changeError;
        RewriteStatus expected;
    } cases[] = {
        {"changes ignored", 0, RewriteStatus::Ok},
        {"changes refused", EPERM, RewriteStatus::Ok},
        {"changes not supported", EOPNOTSUPP, RewriteStatus::Ok},
        {"a failing disk", EIO, RewriteStatus::CloseFailed},
    };
    for (const auto& c : cases) {
        for (const bool root : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (root ? ", root" : ", a user"));
            TempWorkDir dir;
            dir.write("dats/list.dat", "old\r\n");
            const auto edit = [&c] {
                const testsupport::VolumeWithoutModes volume(c.changeError);
                return base::rewriteLines("dats\\list.dat", {"new"}) == c.expected &&
                       base::rewriteLines("dats\\new.dat", {"x"}) == c.expected;
            };
            EXPECT_TRUE(root ? edit() : testsupport::runAsOrdinaryUser(dir, edit));
            const bool ok = c.expected == RewriteStatus::Ok;
            EXPECT_EQ(dir.read("dats/list.dat"), ok ? "new\r\n" : "old\r\n");
            EXPECT_EQ(dir.exists("dats/new.dat"), ok);
            EXPECT_TRUE(testsupport::noTempFileLeft(dir));
        }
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
        EXPECT_EQ(testsupport::entriesOf("dats"), std::vector<std::string>{"list.dat"});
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

// A file without any write permission bit stays as it is for every user, root included, who
// may write any file.
TEST(SafeRewrite, AFileWithoutWriteBitsStaysReadOnlyAlsoForRoot) {
    // Anyone but root is refused such a file by its permissions alone.
    if (::geteuid() != 0) GTEST_SKIP() << "the rule is reached only by root, who may write any file";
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

// The new file is synced before the rename, and after the rename the folder that holds it, so a
// crash right after "stored" can bring back neither the old file nor a half-written one; a
// failed rewrite syncs no folder. Once a rewrite is over, a second commit only tells its
// outcome again.
TEST(SafeRewrite, SyncsTheFolderAfterTheRenameAndCommitsOnce) {
    namespace fs = std::filesystem;
    TempWorkDir dir;
    fs::create_directories("dats");
    dir.write("other/real.dat", "");
    fs::create_symlink("../other/real.dat", "dats/link.dat");
    struct Sync {
        bool folder;        // a folder was synced, not a file
        ino_t inode;        // which one
        std::string target; // what the rewritten file held at that moment
    };
    std::vector<Sync> syncs;
    std::string watched;
    const testsupport::SyncCallFor observe([&](int fd) {
        struct stat st;
        if (::fstat(fd, &st) != 0) return -1;
        syncs.push_back({S_ISDIR(st.st_mode), st.st_ino, dir.read(watched)});
        return ::fsync(fd);
    });
    const struct {
        const char* path;
        const char* file;   // the file rewritten
        const char* folder; // the folder that holds it
        FileFault fault;
    } cases[] = {
        {"dats\\list.dat", "dats/list.dat", "dats", FileFault::None},
        {"dats\\link.dat", "other/real.dat", "other", FileFault::None},
        {"dats\\list.dat", "dats/list.dat", "dats", FileFault::Rename},
        {"dats\\list.dat", "dats/list.dat", "dats", FileFault::Write},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        dir.write(c.file, "old\r\n");
        watched = c.file;
        syncs.clear();
        base::testing::injectFileFault(c.fault);
        base::SafeRewrite rw(c.path);
        rw.writeLine("new");
        const RewriteStatus first = rw.commit();
        EXPECT_EQ(first == RewriteStatus::Ok, c.fault == FileFault::None);
        struct stat folder;
        ASSERT_EQ(::stat(c.folder, &folder), 0);
        const size_t expected = c.fault == FileFault::None ? 2 : c.fault == FileFault::Rename ? 1 : 0;
        ASSERT_EQ(syncs.size(), expected);
        if (expected >= 1) {
            EXPECT_FALSE(syncs[0].folder);
            EXPECT_EQ(syncs[0].target, "old\r\n"); // the new file, before the rename
        }
        if (expected == 2) {
            EXPECT_TRUE(syncs[1].folder);
            EXPECT_EQ(syncs[1].inode, folder.st_ino);
            EXPECT_EQ(syncs[1].target, "new\r\n"); // after the rename
        }
        EXPECT_EQ(dir.read(c.file), c.fault == FileFault::None ? "new\r\n" : "old\r\n");
        EXPECT_EQ(rw.commit(), first);
        rw.writeLine("more");
        EXPECT_EQ(rw.commit(), first);
        EXPECT_EQ(syncs.size(), expected);
    }
}
