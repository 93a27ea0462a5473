// The writers' lock: two copies of the program, or two users, take turns; the lock file is one
// every writer of the folder may use and no one else may, whoever made it; a lock file no
// writer may use is replaced, and anything else at its name is left as it is; a wait that ends
// leaves nothing behind.
#include "base/files.h"
#include "support/locks.h"
#include "support/workdir.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;
using base::RewriteStatus;
using testsupport::LockService;
using testsupport::LockServiceFor;
using testsupport::LockWaitFor;
using testsupport::otherCopyHolding;
using testsupport::OtherProcessHolding;
using testsupport::TempWorkDir;

namespace {

// The entries of a folder of /proc/self: the process's threads (task) or descriptors (fd).
size_t countOf(const char* folder) {
    size_t n = 0;
    for (auto it = fs::directory_iterator(folder); it != fs::directory_iterator(); ++it)
        ++n;
    return n;
}

// The lines of a file of /proc/self (its POSIX timers: one line per field of each, so the same
// count means the same timers).
size_t linesOf(const char* file) {
    std::ifstream in(file);
    size_t n = 0;
    for (std::string line; std::getline(in, line);)
        ++n;
    return n;
}

// The owner, group, permission bits and bytes of a file.
struct FileState {
    unsigned owner, group, mode;
    std::string bytes;
    bool operator==(const FileState&) const = default;
};

FileState stateOf(const TempWorkDir& dir, const std::string& path) {
    struct stat st {};
    ::lstat(path.c_str(), &st);
    return {st.st_uid, st.st_gid, st.st_mode & 07777u, dir.read(path)};
}

std::ostream& operator<<(std::ostream& out, const FileState& s) {
    return out << s.owner << ":" << s.group << " " << std::oct << s.mode << std::dec << " \"" << s.bytes
               << "\"";
}

} // namespace

// While another copy of the program rewrites a file of the folder, a writer here waits; when
// the other keeps the lock past the wait, the rewrite is refused and the file stays as it was.
// Within one process the lock is shared, so a writer's own rewrite goes through.
TEST(FileLock, AnotherCopysLockMakesTheWriterWaitThenRefuse) {
    TempWorkDir dir;
    dir.write("dats/list.dat", "old\r\n");
    const LockWaitFor wait(200);
    {
        OtherProcessHolding other = otherCopyHolding("dats\\list.dat");
        ASSERT_TRUE(other.took());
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
        OtherProcessHolding other = otherCopyHolding("dats\\list.dat");
        EXPECT_FALSE(other.took()); // still held here after the rewrite released its share
    }
    OtherProcessHolding other = otherCopyHolding("dats\\list.dat");
    EXPECT_TRUE(other.took()); // and free once the last holder is gone
}

// Where the file system grants no lock of the kind asked for, writers still write: a network
// home (NFS) grants a write lock only on a descriptor open for writing, which the lock file
// is, so the lock holds there as on a local disk; without any lock service the writer goes on
// unlocked, as a single copy of the program would, instead of refusing every edit.
TEST(FileLock, WritersGoOnWhereTheFileSystemGrantsNoLock) {
    const struct {
        const char* name;
        LockService service;
        bool locked;
    } cases[] = {
        {"network home", LockService::WriteLocksNeedWriteAccess, true},
        {"no lock service", LockService::NoLocks, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempWorkDir dir;
        dir.write("dats/list.dat", "old\r\n");
        const LockServiceFor service(c.service);
        EXPECT_EQ(base::rewriteLines("dats\\list.dat", {"new"}), RewriteStatus::Ok);
        EXPECT_EQ(dir.read("dats/list.dat"), "new\r\n");
        const base::FileLock lock("dats\\list.dat");
        EXPECT_TRUE(lock.mayWrite());
        EXPECT_EQ(lock.locked(), c.locked);
        EXPECT_FALSE(lock.busy());
    }
    // On the network home another copy's lock still makes the writer wait and refuse.
    TempWorkDir dir;
    dir.write("dats/list.dat", "old\r\n");
    const LockServiceFor service(LockService::WriteLocksNeedWriteAccess);
    const LockWaitFor wait(200);
    OtherProcessHolding other = otherCopyHolding("dats\\list.dat");
    ASSERT_TRUE(other.took());
    EXPECT_EQ(base::rewriteLines("dats\\list.dat", {"new"}), RewriteStatus::LockFailed);
    EXPECT_EQ(dir.read("dats/list.dat"), "old\r\n");
}

// Another user who may read the data folder, but not write it, takes every lock they can
// there: the folder itself, and a read lock on any file they may open. None holds the user's
// writers off, since the lock file is open to the folder's writers alone.
TEST(FileLock, NoOtherUserCanHoldTheWritersOff) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs users of its own";
    constexpr unsigned kUser = 4242, kOther = 4244;
    TempWorkDir dir;
    ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
    dir.write("dats/list.dat", "old\r\n");
    ASSERT_EQ(::chown("dats", kUser, kUser), 0);
    ASSERT_EQ(::chmod("dats", 0755), 0);
    ASSERT_EQ(::chown("dats/list.dat", kUser, kUser), 0);
    ASSERT_EQ(::chmod("dats/list.dat", 0644), 0);
    const auto edit = [](const char* text) {
        return [text] { return base::rewriteLines("dats\\list.dat", {text}) == RewriteStatus::Ok; };
    };
    // The first edit makes the folder's lock file, open to the user alone.
    ASSERT_TRUE(testsupport::runAsUser(kUser, kUser, edit("first")));
    const std::string lockFile = "dats/" + std::string(base::kLockFileName);
    struct stat st;
    ASSERT_EQ(::stat(lockFile.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, kUser);
    EXPECT_EQ(st.st_mode & 077, 0u);

    const LockWaitFor wait(500);
    OtherProcessHolding other(
        [lockFile] {
            // Whatever they take stays taken until the child ends.
            const int folder = ::open("dats", O_RDONLY | O_DIRECTORY);
            const bool folderLocked = folder >= 0 && ::flock(folder, LOCK_EX) == 0;
            const int list = ::open("dats/list.dat", O_RDONLY);
            struct flock read {};
            read.l_type = F_RDLCK;
            read.l_whence = SEEK_SET;
            const bool listLocked = list >= 0 && ::fcntl(list, F_SETLK, &read) == 0;
            const bool lockFileClosed = ::open(lockFile.c_str(), O_RDONLY) < 0 && errno == EACCES;
            return folderLocked && listLocked && lockFileClosed;
        },
        kOther);
    ASSERT_TRUE(other.took());
    EXPECT_TRUE(testsupport::runAsUser(kUser, kUser, edit("second")));
    EXPECT_EQ(dir.read("dats/list.dat"), "second\r\n");
}

// A writer resolves the file's path once, when it takes the lock: the file it reads under the
// lock is the file it replaces, even when a link on the way is pointed elsewhere meanwhile.
TEST(FileLock, TheFileReadUnderTheLockIsTheFileReplaced) {
    namespace fs = std::filesystem;
    TempWorkDir dir;
    dir.write("one/list.dat", "first\r\n");
    dir.write("two/list.dat", "second\r\n");
    fs::create_directories("dats");
    fs::create_symlink("../one", "dats/lists");
    const base::FileLock lock("dats\\lists\\list.dat");
    ASSERT_TRUE(lock.mayWrite());
    fs::remove("dats/lists");
    fs::create_symlink("../two", "dats/lists");
    std::vector<std::string> lines;
    EXPECT_EQ(base::readLines(lock, lines), base::ReadStatus::Ok);
    EXPECT_EQ(lines, std::vector<std::string>{"first"});
    lines.push_back("added");
    EXPECT_EQ(base::rewriteLines(lock, lines), RewriteStatus::Ok);
    EXPECT_EQ(dir.read("one/list.dat"), "first\r\nadded\r\n");
    EXPECT_EQ(dir.read("two/list.dat"), "second\r\n");
}

// A writer that gives up waiting for another copy's lock leaves nothing behind: no thread still
// waiting for the lock, no descriptor still open, however many edits are refused.
TEST(FileLock, ARefusedWaitLeavesNothingBehind) {
    TempWorkDir dir;
    dir.write("dats/list.dat", "old\r\n");
    const LockWaitFor wait(100);
    OtherProcessHolding other = otherCopyHolding("dats\\list.dat");
    ASSERT_TRUE(other.took());
    // The first wait sets up what every wait shares (its signal's handler).
    EXPECT_EQ(base::rewriteLines("dats\\list.dat", {"new"}), RewriteStatus::LockFailed);
    // A thread may block signals, as some libraries' threads block them all; the wait must leave
    // such a mask as it found it, with no signal of its own pending there.
    for (const bool blocking : {false, true}) {
        SCOPED_TRACE(blocking ? "a thread that blocks every signal" : "a thread that blocks none");
        sigset_t set, previous;
        if (blocking)
            sigfillset(&set);
        else
            sigemptyset(&set);
        ASSERT_EQ(::pthread_sigmask(SIG_SETMASK, &set, &previous), 0);
        ASSERT_EQ(::pthread_sigmask(SIG_SETMASK, nullptr, &set), 0); // as the system took it
        const size_t threads = countOf("/proc/self/task");
        const size_t descriptors = countOf("/proc/self/fd");
        const size_t timers = linesOf("/proc/self/timers");
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(base::rewriteLines("dats\\list.dat", {"new"}), RewriteStatus::LockFailed);
        EXPECT_EQ(countOf("/proc/self/task"), threads);
        EXPECT_EQ(countOf("/proc/self/fd"), descriptors);
        EXPECT_EQ(linesOf("/proc/self/timers"), timers);
        sigset_t mask, pending;
        ASSERT_EQ(::pthread_sigmask(SIG_SETMASK, nullptr, &mask), 0);
        ASSERT_EQ(::sigpending(&pending), 0);
        for (int signal = 1; signal < SIGRTMAX; ++signal) {
            EXPECT_EQ(sigismember(&mask, signal), sigismember(&set, signal))
                << "signal " << signal << " in the mask";
            EXPECT_FALSE(sigismember(&pending, signal)) << "signal " << signal << " pending";
        }
        ASSERT_EQ(::pthread_sigmask(SIG_SETMASK, &previous, nullptr), 0);
    }
    other.release();
    EXPECT_EQ(base::rewriteLines("dats\\list.dat", {"new"}), RewriteStatus::Ok);
    EXPECT_EQ(dir.read("dats/list.dat"), "new\r\n");
}

// While one thread waits for another copy's lock on one folder, another thread of the process
// takes the lock of another folder at once: a wait holds nothing of the process's.
TEST(FileLock, AWaitHoldsNoOtherFolderOfTheProcessOff) {
    TempWorkDir dir;
    dir.write("dats/a/list.dat", "a\r\n");
    dir.write("dats/b/list.dat", "b\r\n");
    const LockWaitFor wait(5000);
    OtherProcessHolding other = otherCopyHolding("dats\\a\\list.dat");
    ASSERT_TRUE(other.took());
    std::atomic<bool> started{false}, done{false};
    std::thread waiter([&] {
        started = true;
        const base::FileLock lock("dats\\a\\list.dat");
        done = true;
    });
    while (!started)
        std::this_thread::yield();
    std::this_thread::sleep_for(std::chrono::milliseconds(200)); // the waiter is in its wait now
    EXPECT_EQ(base::rewriteLines("dats\\b\\list.dat", {"b2"}), RewriteStatus::Ok);
    EXPECT_FALSE(done) << "the rewrite of another folder waited until the wait had ended";
    other.release();
    waiter.join();
    EXPECT_EQ(dir.read("dats/b/list.dat"), "b2\r\n");
}

namespace {

constexpr unsigned kOwner = 4242, kMate = 4243, kOther = 4244, kLab = 4300;

struct Owned {
    unsigned owner, group, mode; // mode 0: nothing there
};

// Makes dats/ with list.dat for one case: the folder's owner, group and mode, and what stands
// at the lock file's name beforehand.
void makeFolder(const TempWorkDir& dir, const Owned& folder, const Owned& lockFile,
                const std::string& lockBytes = "") {
    ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
    dir.write("dats/list.dat", "old\r\n");
    ASSERT_EQ(::chown("dats/list.dat", folder.owner, folder.group), 0);
    ASSERT_EQ(::chmod("dats/list.dat", 0664), 0);
    const std::string lock = "dats/" + std::string(base::kLockFileName);
    if (lockFile.mode) {
        dir.write(lock, lockBytes);
        ASSERT_EQ(::chown(lock.c_str(), lockFile.owner, lockFile.group), 0);
        ASSERT_EQ(::chmod(lock.c_str(), lockFile.mode), 0);
    }
    ASSERT_EQ(::chown("dats", folder.owner, folder.group), 0);
    ASSERT_EQ(::chmod("dats", folder.mode), 0);
}

} // namespace

// The lock file is one every writer of the folder may open, whoever made it and however the
// folder was shared after it was made: the folder's group and the lock mode where the group may
// write the folder, the folder owner's where only the owner may. Its owner, or root, mends it in
// place; a writer who can open it uses it as it is; a writer who can do neither replaces it.
TEST(FileLock, TheLockFileServesEveryWriterOfTheFolderWhoeverMadeIt) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs users and groups of its own";
    const struct {
        const char* name;
        Owned folder;
        Owned before;    // the lock file beforehand
        unsigned writer; // 0: root
        std::vector<unsigned> groups;
        Owned after;
        bool inPlace; // the same file afterwards
    } cases[] = {
        {"owner's first edit", {kOwner, kOwner, 0755}, {}, kOwner, {}, {kOwner, kOwner, 0600}, false},
        {"lab mate's first edit", {kOwner, kLab, 02770}, {}, kMate, {kLab}, {kMate, kLab, 0660}, false},
        {"root's first edit", {kOwner, kOwner, 0755}, {}, 0, {}, {kOwner, kOwner, 0600}, false},
        {"owner, folder shared since",
         {kOwner, kLab, 02770},
         {kOwner, kOwner, 0600},
         kOwner,
         {kLab},
         {kOwner, kLab, 0660},
         true},
        {"lab mate, folder shared since",
         {kOwner, kLab, 02770},
         {kOwner, kOwner, 0600},
         kMate,
         {kLab},
         {kMate, kLab, 0660},
         false},
        {"root, its own old lock file",
         {kOwner, kOwner, 0755},
         {0, 0, 0600},
         0,
         {},
         {kOwner, kOwner, 0600},
         true},
        {"owner, root's old lock file",
         {kOwner, kOwner, 0755},
         {0, 0, 0600},
         kOwner,
         {},
         {kOwner, kOwner, 0600},
         false},
        {"owner, another user's file in a sticky folder",
         {kOwner, kOwner, 01777},
         {kOther, kOther, 0600},
         kOwner,
         {},
         {kOwner, kOwner, 0660},
         false},
        {"owner, a lab mate's lock file open to all, used as it is",
         {kOwner, kLab, 02770},
         {kMate, kLab, 0666},
         kOwner,
         {kLab},
         {kMate, kLab, 0666},
         true},
    };
    const std::string lock = "dats/" + std::string(base::kLockFileName);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempWorkDir dir;
        makeFolder(dir, c.folder, c.before);
        struct stat before {};
        ::lstat(lock.c_str(), &before);
        const auto edit = [] { return base::rewriteLines("dats\\list.dat", {"new"}) == RewriteStatus::Ok; };
        EXPECT_TRUE(c.writer ? testsupport::runAsUser(c.writer, c.writer, edit, c.groups) : edit());
        EXPECT_EQ(dir.read("dats/list.dat"), "new\r\n");
        EXPECT_EQ(stateOf(dir, lock), (FileState{c.after.owner, c.after.group, c.after.mode, ""}));
        struct stat after {};
        ASSERT_EQ(::lstat(lock.c_str(), &after), 0);
        if (c.before.mode) {
            EXPECT_EQ(after.st_ino == before.st_ino, c.inPlace);
        }
        EXPECT_TRUE(testsupport::noTempFileLeft(dir));
    }
}

// Only a lock file is mended or replaced. A file that holds something at the lock file's name
// (the owner's private file a lab mate moved there) keeps its mode, owner, group and bytes, and
// so does a lock file the writer may neither use nor replace (another user's, in a sticky folder
// the writer does not own): the edit is refused, naming the lock file, its owner and why, and the
// data file stays as it was.
TEST(FileLock, RefusesWhereTheLockFileMayNeitherBeUsedNorReplaced) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs users and groups of its own";
    using Reason = base::LockRefusal::Reason;
    const struct {
        const char* name;
        Owned folder;
        Owned lockFile;
        const char* bytes;
        unsigned writer;
        std::vector<unsigned> groups;
        Reason reason;
    } cases[] = {
        {"the owner, its private file in a group folder",
         {kOwner, kLab, 02770},
         {kOwner, kOwner, 0600},
         "secret\n",
         kOwner,
         {kLab},
         Reason::NotALockFile},
        {"a lab mate, the owner's private file",
         {kOwner, kLab, 02770},
         {kOwner, kOwner, 0600},
         "secret\n",
         kMate,
         {kLab},
         Reason::NotALockFile},
        {"the owner, its private file in a folder open to all",
         {kOwner, kOwner, 0777},
         {kOwner, kOwner, 0600},
         "secret\n",
         kOwner,
         {},
         Reason::NotALockFile},
        {"another user, the owner's private file there",
         {kOwner, kOwner, 0777},
         {kOwner, kOwner, 0600},
         "secret\n",
         kOther,
         {},
         Reason::NotALockFile},
        {"a lab mate, a group file that holds something",
         {kOwner, kLab, 02770},
         {kOwner, kLab, 0660},
         "notes\n",
         kMate,
         {kLab},
         Reason::NotALockFile},
        {"another user's lock file in root's sticky folder",
         {0, 0, 01777},
         {kMate, kMate, 0600},
         "",
         kOwner,
         {},
         Reason::LockFileUnusable},
    };
    const std::string lock = "dats/" + std::string(base::kLockFileName);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempWorkDir dir;
        makeFolder(dir, c.folder, c.lockFile, c.bytes);
        // In root's sticky folder the list is the writer's own.
        ASSERT_EQ(::chown("dats/list.dat", c.writer, c.writer), 0);
        const FileState before = stateOf(dir, lock);
        const std::string expectedFile = dir.path() + "/" + lock;
        const std::string expectedOwner = std::to_string(c.lockFile.owner);
        EXPECT_TRUE(testsupport::runAsUser(
            c.writer, c.writer,
            [&] {
                const base::FileLock taken("dats\\list.dat");
                return !taken.mayWrite() && taken.refused() && taken.refusal().path == expectedFile &&
                       taken.refusal().owner == expectedOwner && taken.refusal().reason == c.reason &&
                       taken.refusal().own == (c.writer == c.lockFile.owner) &&
                       base::rewriteLines("dats\\list.dat", {"new"}) == RewriteStatus::LockRefused;
            },
            c.groups));
        EXPECT_EQ(stateOf(dir, lock), before);
        EXPECT_EQ(dir.read("dats/list.dat"), "old\r\n");
        EXPECT_TRUE(testsupport::noTempFileLeft(dir));
    }
}

// On a network home (NFS), which cannot swap two names in one step, a lock file a lab mate cannot
// use is not replaced: the mate's edit is refused, naming it, until its owner's next edit mends
// it in place; nothing is written meanwhile.
TEST(FileLock, OnANetworkHomeTheOwnerMendsTheLockFileAndNoOneReplacesIt) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs users and groups of its own";
    const LockServiceFor networkHome(LockService::WriteLocksNeedWriteAccess);
    TempWorkDir dir;
    makeFolder(dir, {kOwner, kLab, 02770}, {kOwner, kOwner, 0600});
    const std::string lock = "dats/" + std::string(base::kLockFileName);
    const FileState before = stateOf(dir, lock);
    const auto edit = [](const char* text, RewriteStatus expected) {
        return [=] { return base::rewriteLines("dats\\list.dat", {text}) == expected; };
    };
    EXPECT_TRUE(testsupport::runAsUser(kMate, kMate, edit("mate", RewriteStatus::LockRefused), {kLab}));
    EXPECT_EQ(stateOf(dir, lock), before);
    EXPECT_EQ(dir.read("dats/list.dat"), "old\r\n");
    EXPECT_TRUE(testsupport::runAsUser(kOwner, kOwner, edit("owner", RewriteStatus::Ok), {kLab}));
    EXPECT_EQ(stateOf(dir, lock), (FileState{kOwner, kLab, 0660, ""}));
    EXPECT_TRUE(testsupport::runAsUser(kMate, kMate, edit("mate", RewriteStatus::Ok), {kLab}));
    EXPECT_EQ(dir.read("dats/list.dat"), "mate\r\n");
    EXPECT_TRUE(testsupport::noTempFileLeft(dir));
}

// A writer that waited for the lock file's lock checks, once it has it, that the name still holds
// that file: when another writer has put a new lock file there meanwhile and holds it, the writer
// waits for that one instead of writing beside its holder.
TEST(FileLock, TheLockIsTakenAgainWhenTheLockFileWasReplacedDuringTheWait) {
    TempWorkDir dir;
    dir.write("dats/list.dat", "old\r\n");
    const LockWaitFor wait(2000);
    testsupport::OtherProcessHolding first = testsupport::otherCopyHolding("dats\\list.dat");
    ASSERT_TRUE(first.took());
    RewriteStatus status = RewriteStatus::Ok;
    std::thread writer([&status] { status = base::rewriteLines("dats\\list.dat", {"new"}); });
    std::this_thread::sleep_for(std::chrono::milliseconds(500)); // the writer waits for `first`
    const std::string lock = "dats/" + std::string(base::kLockFileName);
    ASSERT_EQ(::rename(lock.c_str(), "dats/old.lock"), 0);
    testsupport::OtherProcessHolding second = testsupport::otherCopyHolding("dats\\list.dat");
    ASSERT_TRUE(second.took());
    first.release(); // the writer gets the lock of a file that is no longer the folder's
    writer.join();
    EXPECT_EQ(status, RewriteStatus::LockFailed);
    EXPECT_EQ(dir.read("dats/list.dat"), "old\r\n");
}

// A writer that replaces an unusable lock file checks what its swap took out: when another writer
// put a lock file of its own at the name in between and holds it, that one goes back, and the
// writer waits for it.
TEST(FileLock, AReplacementThatMeetsAnotherWritersLockFilePutsItBack) {
    TempWorkDir dir;
    dir.write("dats/list.dat", "old\r\n");
    const std::string lock = "dats/" + std::string(base::kLockFileName);
    fs::create_symlink("/dev/null", lock);
    const LockWaitFor wait(500);
    std::optional<testsupport::OtherProcessHolding> other;
    testsupport::beforeNextSwap([&] {
        fs::remove(lock);
        other.emplace(testsupport::otherCopyHolding("dats\\list.dat"));
    });
    EXPECT_EQ(base::rewriteLines("dats\\list.dat", {"new"}), RewriteStatus::LockFailed);
    ASSERT_TRUE(other && other->took());
    EXPECT_EQ(dir.read("dats/list.dat"), "old\r\n");
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(lock)));
    other.reset();
    EXPECT_EQ(base::rewriteLines("dats\\list.dat", {"new"}), RewriteStatus::Ok);
    EXPECT_TRUE(testsupport::noTempFileLeft(dir));
}

// A lab mate who swaps out the owner's lock file, which the mate could not open, checks whether
// the owner mended it in between: the owner may then hold it, and the mate waits for the owner to
// let go before it writes; past the wait the owner's file goes back and nothing is written.
TEST(FileLock, ALockFileItsOwnerMendedDuringTheSwapIsWaitedFor) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs users and groups of its own";
    TempWorkDir dir;
    makeFolder(dir, {kOwner, kLab, 02770}, {kOwner, kOwner, 0600});
    const std::string lock = "dats/" + std::string(base::kLockFileName);
    struct stat before {};
    ASSERT_EQ(::lstat(lock.c_str(), &before), 0);
    // The owner's copy, which takes the lock when told to (mending the lock file first) and keeps
    // it until the test ends.
    int go[2], taken[2], done[2];
    ASSERT_EQ(::pipe(go) | ::pipe(taken) | ::pipe(done), 0);
    std::fflush(nullptr);
    const pid_t owner = ::fork();
    if (owner == 0) {
        ::close(go[1]);
        ::close(taken[0]);
        ::close(done[1]);
        char c = 'n';
        if (testsupport::becomeUser(kOwner, kOwner, {kLab}) && ::read(go[0], &c, 1) == 1) {
            const base::FileLock mine("dats\\list.dat");
            c = mine.locked() ? 'y' : 'n';
            if (::write(taken[1], &c, 1) == 1) (void)::read(done[0], &c, 1);
        }
        ::_exit(0);
    }
    ::close(go[0]);
    ::close(taken[1]);
    ::close(done[0]);
    const LockWaitFor wait(500);
    EXPECT_TRUE(testsupport::runAsUser(
        kMate, kMate,
        [&] {
            bool ownerTook = false;
            testsupport::beforeNextSwap([&] {
                char c = 'g';
                ownerTook = ::write(go[1], &c, 1) == 1 && ::read(taken[0], &c, 1) == 1 && c == 'y';
            });
            return base::rewriteLines("dats\\list.dat", {"mate"}) == RewriteStatus::LockFailed && ownerTook;
        },
        {kLab}));
    ::close(done[1]);
    ::close(go[1]);
    ::close(taken[0]);
    ::waitpid(owner, nullptr, 0);
    EXPECT_EQ(dir.read("dats/list.dat"), "old\r\n");
    struct stat after {};
    ASSERT_EQ(::lstat(lock.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino); // the owner's file, mended
    EXPECT_EQ(stateOf(dir, lock), (FileState{kOwner, kLab, 0660, ""}));
    EXPECT_TRUE(testsupport::noTempFileLeft(dir));
}

// Root, or the owner, mends only a lock file with one name: a file someone hard-linked at the lock
// file's name (another user's empty file open to all, or any empty file of root's where the
// kernel does not protect hard links) serves as it is, and keeps its mode, owner and group.
TEST(FileLock, ALockFileWithMoreThanOneNameIsUsedAsItIs) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs users and groups of its own";
    const struct {
        const char* name;
        Owned linked;    // the file hard-linked at the lock file's name
        unsigned writer; // 0: root
        std::vector<unsigned> groups;
    } cases[] = {
        {"root, another user's empty file open to all", {kOther, kOther, 0666}, 0, {}},
        {"root, an empty file of root's", {0, 0, 0644}, 0, {}},
        {"the owner, an empty file of the owner's elsewhere", {kOwner, kOwner, 0644}, kOwner, {kLab}},
    };
    const std::string lock = "dats/" + std::string(base::kLockFileName);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempWorkDir dir;
        makeFolder(dir, {kOwner, kLab, 02770}, {});
        dir.write("elsewhere/file", "");
        ASSERT_EQ(::chown("elsewhere/file", c.linked.owner, c.linked.group), 0);
        ASSERT_EQ(::chmod("elsewhere/file", c.linked.mode), 0);
        ASSERT_EQ(::link("elsewhere/file", lock.c_str()), 0);
        const FileState before = stateOf(dir, "elsewhere/file");
        const auto edit = [] { return base::rewriteLines("dats\\list.dat", {"new"}) == RewriteStatus::Ok; };
        EXPECT_TRUE(c.writer ? testsupport::runAsUser(c.writer, c.writer, edit, c.groups) : edit());
        EXPECT_EQ(dir.read("dats/list.dat"), "new\r\n");
        EXPECT_EQ(stateOf(dir, "elsewhere/file"), before);
        struct stat linked {
        }, atName{};
        ASSERT_EQ(::lstat("elsewhere/file", &linked), 0);
        ASSERT_EQ(::lstat(lock.c_str(), &atName), 0);
        EXPECT_EQ(linked.st_ino, atName.st_ino);
    }
}

namespace {

// Another process of `user` that holds a write lock on the folder's lock file as it stands, as a
// copy that took it before the folder was shared (and so did not mend it for the folder as it is
// now) holds it.
OtherProcessHolding holderOfTheLockFile(unsigned user) {
    return OtherProcessHolding(
        [] {
            static int fd = -1; // kept open until the child ends
            fd = ::open(("dats/" + std::string(base::kLockFileName)).c_str(), O_RDWR);
            struct flock request {};
            request.l_type = F_WRLCK;
            request.l_whence = SEEK_SET;
            return fd >= 0 && ::fcntl(fd, F_OFD_SETLK, &request) == 0;
        },
        user);
}

} // namespace

// A writer who cannot open the lock file, and so swaps in one of its own, waits while anyone holds
// a lock on the one it swapped out, whoever's it is and whatever its mode: a lab mate after the
// folder was shared with the group while the owner's copy held the owner's private lock file, and
// the owner of a sticky folder open to all, which another user's lock file serves. Past the wait
// the old lock file goes back and nothing is written; once its holder lets go, the edit goes through.
TEST(FileLock, AWriterWhoReplacesTheLockFileWaitsForWhoeverHoldsIt) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs users and groups of its own";
    const struct {
        const char* name;
        Owned folder;
        Owned lockFile;
        unsigned holder;
        unsigned writer;
        std::vector<unsigned> groups;
    } cases[] = {
        {"a lab mate, the owner's private lock file in a folder shared since",
         {kOwner, kLab, 02775},
         {kOwner, kOwner, 0600},
         kOwner,
         kMate,
         {kLab}},
        {"the owner of a sticky folder open to all, another user's lock file",
         {kOwner, kOwner, 01757},
         {kOther, kOther, 0600},
         kOther,
         kOwner,
         {}},
    };
    const std::string lock = "dats/" + std::string(base::kLockFileName);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempWorkDir dir;
        makeFolder(dir, c.folder, c.lockFile);
        ASSERT_EQ(::chmod("dats/list.dat", 0666), 0);
        struct stat before {};
        ASSERT_EQ(::lstat(lock.c_str(), &before), 0);
        const LockWaitFor wait(300);
        const auto edit = [&c](RewriteStatus expected) {
            return testsupport::runAsUser(
                c.writer, c.writer,
                [expected] { return base::rewriteLines("dats\\list.dat", {"new"}) == expected; }, c.groups);
        };
        OtherProcessHolding holder = holderOfTheLockFile(c.holder);
        ASSERT_TRUE(holder.took());
        EXPECT_TRUE(edit(RewriteStatus::LockFailed));
        EXPECT_EQ(dir.read("dats/list.dat"), "old\r\n");
        struct stat after {};
        ASSERT_EQ(::lstat(lock.c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_TRUE(testsupport::noTempFileLeft(dir));
        holder.release();
        EXPECT_TRUE(edit(RewriteStatus::Ok));
        EXPECT_EQ(dir.read("dats/list.dat"), "new\r\n");
    }
}

// A writer whose lock found the folder closed to it (a lab mate before the folder is shared) reads
// on, but writes nothing there unlocked, even when the folder is opened to it before it writes.
TEST(FileLock, AFolderClosedWhenTheLockWasTakenIsNotWrittenUnlocked) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs users and groups of its own";
    TempWorkDir dir;
    makeFolder(dir, {kOwner, kLab, 0755}, {});
    int taken[2], shared[2];
    ASSERT_EQ(::pipe(taken) | ::pipe(shared), 0);
    std::fflush(nullptr);
    const pid_t mate = ::fork();
    if (mate == 0) {
        char c = 'n';
        bool ok = testsupport::becomeUser(kMate, kMate, {kLab});
        const base::FileLock lock("dats\\list.dat");
        ok = ok && lock.mayWrite() && !lock.locked() && ::write(taken[1], &c, 1) == 1 &&
             ::read(shared[0], &c, 1) == 1;
        ok = ok && base::rewriteLines(lock, {"mate"}) == RewriteStatus::OpenFailed;
        ::_exit(ok ? 0 : 1);
    }
    char c;
    ASSERT_EQ(::read(taken[0], &c, 1), 1);
    ASSERT_EQ(::chmod("dats", 02775), 0);
    ASSERT_EQ(::write(shared[1], &c, 1), 1);
    int status = 0;
    ASSERT_EQ(::waitpid(mate, &status, 0), mate);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(dir.read("dats/list.dat"), "old\r\n");
    EXPECT_TRUE(testsupport::noTempFileLeft(dir));
    for (const int fd : {taken[0], taken[1], shared[0], shared[1]})
        ::close(fd);
}

namespace {

// A process of root's that runs `act` each time it is asked, and answers when it is done: the
// owner, or another lab member, acting at a moment the test chooses inside a writer's step.
class RootOnRequest {
  public:
    explicit RootOnRequest(const std::function<void()>& act) {
        if (::pipe(ask_) != 0 || ::pipe(done_) != 0) return;
        std::fflush(nullptr);
        child_ = ::fork();
        if (child_ == 0) {
            ::close(ask_[1]);
            ::close(done_[0]);
            char c;
            while (::read(ask_[0], &c, 1) == 1) {
                act();
                if (::write(done_[1], &c, 1) != 1) break;
            }
            ::_exit(0);
        }
    }
    ~RootOnRequest() {
        for (const int fd : {ask_[0], ask_[1], done_[0], done_[1]})
            ::close(fd);
        if (child_ > 0) ::waitpid(child_, nullptr, 0);
    }
    RootOnRequest(const RootOnRequest&) = delete;
    RootOnRequest& operator=(const RootOnRequest&) = delete;

    // Asks for the act, from any process forked after this object was made, and waits for it.
    bool act() const {
        char c = 'a';
        return ::write(ask_[1], &c, 1) == 1 && ::read(done_[0], &c, 1) == 1;
    }

  private:
    int ask_[2] = {-1, -1}, done_[2] = {-1, -1};
    pid_t child_ = 0;
};

} // namespace

// A writer who cannot open the lock file looks at the name once more before it replaces it: when
// the file there changed in between (its owner mended it for the folder, or a lab mate put a lock
// file of his own there), it looks again and uses what is there now, neither replacing it nor
// refusing the edit in its name.
TEST(FileLock, AWriterLooksAgainWhenTheLockFileChangedAfterItsFirstLook) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs users and groups of its own";
    const std::string lock = "dats/" + std::string(base::kLockFileName);
    const struct {
        const char* name;
        std::function<void()> act;
        const char* after; // the file that is the lock file afterwards
        Owned state;
    } cases[] = {
        {"its owner mended it",
         [&lock] { (void)!(::chown(lock.c_str(), kOwner, kLab) | ::chmod(lock.c_str(), 0660)); },
         ".atolyn.lock",
         {kOwner, kLab, 0660}},
        {"a lab mate put a lock file of his own there",
         [&lock] { (void)!::rename("dats/mates.lock", lock.c_str()); },
         "mates.lock",
         {kOther, kLab, 0660}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempWorkDir dir;
        makeFolder(dir, {kOwner, kLab, 02770}, {kOwner, kOwner, 0600});
        dir.write("dats/mates.lock", "");
        ASSERT_EQ(::chown("dats/mates.lock", kOther, kLab), 0);
        ASSERT_EQ(::chmod("dats/mates.lock", 0660), 0);
        struct stat expected {};
        ASSERT_EQ(::lstat(("dats/" + std::string(c.after)).c_str(), &expected), 0);
        const RootOnRequest other(c.act);
        EXPECT_TRUE(testsupport::runAsUser(
            kMate, kMate,
            [&other] {
                bool acted = false;
                testsupport::afterNextRefusedOpen([&] { acted = other.act(); });
                return base::rewriteLines("dats\\list.dat", {"new"}) == RewriteStatus::Ok && acted;
            },
            {kLab}));
        EXPECT_EQ(dir.read("dats/list.dat"), "new\r\n");
        struct stat after {};
        ASSERT_EQ(::lstat(lock.c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, expected.st_ino);
        EXPECT_EQ(stateOf(dir, lock), (FileState{c.state.owner, c.state.group, c.state.mode, ""}));
        EXPECT_TRUE(testsupport::noTempFileLeft(dir));
    }
}
