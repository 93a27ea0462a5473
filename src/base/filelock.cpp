#include "base/filelock.h"

#include "base/fd.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <mutex>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace base {

namespace {

using Clock = std::chrono::steady_clock;
using State = FileLock::State;

std::atomic<int> g_lockWaitMs{3000};

const std::string kLockName(kLockFileName);
constexpr int kLockFlags = O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The same file, not changed in what tells who may use it: mode, owner, group, size.
bool unchanged(const struct stat& a, const struct stat& b) {
    return sameFile(a, b) && a.st_mode == b.st_mode && a.st_uid == b.st_uid && a.st_gid == b.st_gid &&
           a.st_size == b.st_size;
}

// The permission bits of a folder's lock file: those who may write the folder, and so its
// files, may open it; no one else may. In a sticky folder others may only add files of their
// own, so they get no access.
mode_t lockFileMode(const struct stat& folder) {
    mode_t mode = 0600;
    if (folder.st_mode & S_IWGRP) mode |= 0060;
    if ((folder.st_mode & S_IWOTH) && !(folder.st_mode & S_ISVTX)) mode |= 0006;
    return mode;
}

// An empty regular file: what a lock file is. Anything else at the name (a file that holds
// something, a folder, a device) is someone's and no lock file.
bool emptyFile(const struct stat& st) {
    return S_ISREG(st.st_mode) && st.st_size == 0;
}

// What may stand at the lock file's name and be replaced, since nothing of anyone's is lost
// with it: a link, a FIFO or socket, an empty file.
bool replaceable(const struct stat& st) {
    return S_ISLNK(st.st_mode) || S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode) || emptyFile(st);
}

// Mends an open lock file of the writer's own (or any, for root) so that every writer of the
// folder may open it and no one else may: the folder's group (root gives it the folder's owner
// as well) and the lock mode. Only a file with one name is changed, so that no file linked
// elsewhere (a hard link someone put at the name) changes with it. Where the file system keeps
// no modes or owners, nothing changes, and the file serves as it is.
void mend(int fd, const struct stat& folder) {
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1) return;
    const uid_t self = ::geteuid();
    if (self == 0) {
        if (st.st_uid != folder.st_uid || st.st_gid != folder.st_gid)
            (void)::fchown(fd, folder.st_uid, folder.st_gid);
    } else if (st.st_uid != self) {
        return;
    } else if ((folder.st_mode & S_IWGRP) && st.st_gid != folder.st_gid) {
        (void)::fchown(fd, uid_t(-1), folder.st_gid);
    }
    if ((st.st_mode & 07777) != lockFileMode(folder)) (void)::fchmod(fd, lockFileMode(folder));
}

// True when the name in the folder still holds the file `st` describes.
bool holdsName(int folder, const struct stat& st) {
    struct stat now;
    return ::fstatat(folder, kLockName.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0 && sameFile(now, st);
}

struct flock writeLock() {
    struct flock request {};
    request.l_type = F_WRLCK;
    request.l_whence = SEEK_SET;
    return request;
}

// How a refused lock request is taken: a file system that grants no lock at all answers
// ENOLCK, EOPNOTSUPP or EINVAL; anything else is a failure of this request.
State refusedRequest(int error) {
    return error == ENOLCK || error == EOPNOTSUPP || error == EINVAL ? State::Unlocked : State::Failed;
}

State tryLock(int fd) {
    struct flock request = writeLock();
    if (::fcntl(fd, F_OFD_SETLK, &request) == 0) return State::Held;
    if (errno == EAGAIN || errno == EACCES) return State::Busy;
    return refusedRequest(errno);
}

// The signal that ends a wait for the lock at its deadline. Its handler does nothing: it is
// there so that the signal interrupts the wait (no SA_RESTART) instead of ending the process.
int wakeSignal() {
    return SIGRTMAX - 2;
}

void onWake(int) {}

bool wakeHandlerInstalled() {
    static const bool installed = [] {
        struct sigaction action {};
        action.sa_handler = onWake;
        sigemptyset(&action.sa_mask);
        return ::sigaction(wakeSignal(), &action, nullptr) == 0;
    }();
    return installed;
}

timespec asTimespec(Clock::duration d) {
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(d).count();
    return {time_t(ns / 1000000000), long(ns % 1000000000)};
}

// Waits for the write lock in the kernel's queue, in this thread, until the deadline: a timer
// signals this thread then, and every 10 ms after should the first signal come just before the
// wait began, which ends the wait with EINTR. Nothing is left behind: no thread, no descriptor,
// no timer, no wake signal still pending, and the thread's signal mask as it was.
State waitForLock(int fd, Clock::time_point deadline) {
    if (!wakeHandlerInstalled()) return State::Failed;
    sigset_t wake, previous;
    sigemptyset(&wake);
    sigaddset(&wake, wakeSignal());
    if (::pthread_sigmask(SIG_UNBLOCK, &wake, &previous) != 0) return State::Failed;
    struct sigevent event {};
    event.sigev_notify = SIGEV_THREAD_ID;
    event.sigev_signo = wakeSignal();
    event._sigev_un._tid = ::gettid();
    timer_t timer;
    State result = State::Failed;
    if (::timer_create(CLOCK_MONOTONIC, &event, &timer) == 0) {
        struct itimerspec when {};
        when.it_value =
            asTimespec(std::max(deadline - Clock::now(), Clock::duration(std::chrono::microseconds(1))));
        when.it_interval = asTimespec(std::chrono::milliseconds(10));
        if (::timer_settime(timer, 0, &when, nullptr) == 0) {
            for (;;) {
                struct flock request = writeLock();
                if (::fcntl(fd, F_OFD_SETLKW, &request) == 0) {
                    result = State::Held;
                    break;
                }
                if (errno != EINTR) {
                    result = refusedRequest(errno);
                    break;
                }
                if (Clock::now() >= deadline) {
                    result = State::Busy;
                    break;
                }
            }
        }
        ::timer_delete(timer);
    }
    // A wake signal the timer sent just before it went is taken here, blocked, rather than left
    // pending for a thread whose mask blocks it.
    ::pthread_sigmask(SIG_BLOCK, &wake, nullptr);
    const struct timespec now {};
    while (::sigtimedwait(&wake, nullptr, &now) == wakeSignal()) {
    }
    ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    return result;
}

// Takes the write lock of an open lock file, waiting until the deadline for another holder.
State takeLock(int fd, Clock::time_point deadline) {
    const State now = tryLock(fd);
    // Another copy of the program holds the lock only for the moment of one rewrite; one that
    // keeps it longer has hung, and the writer here gives up rather than hang as well.
    return now == State::Busy ? waitForLock(fd, deadline) : now;
}

// The pauses of a writer that looks again and again for something only the kernel's lists tell
// (the holders of a lock file it cannot open, a turn): short at first, then longer, never past
// the deadline.
class Pause {
  public:
    void until(Clock::time_point deadline) {
        std::this_thread::sleep_for(std::min<Clock::duration>(next_, deadline - Clock::now()));
        next_ = std::min<Clock::duration>(next_ * 2, std::chrono::milliseconds(5));
    }

  private:
    Clock::duration next_ = std::chrono::microseconds(200);
};

// A file as /proc/locks names it: the device of its file system and its inode.
struct LockedFile {
    unsigned major, minor;
    unsigned long inode;
    bool operator==(const LockedFile&) const = default;
};

// Adds to `held` every file on which some process holds a lock (not those only waiting for one),
// of every kind the kernel records: OFD and POSIX record locks, flock, leases. False when the
// kernel's list cannot be read.
//
// The kernel hands the list out a page at a time, each page as it is at that moment, and finds
// the next page by its offset: a lock removed meanwhile from an earlier page shifts later ones
// past a reader who went on where the last page ended. So each page is read from well before the
// end of the one before, and a lock held throughout is seen unless the list shifted by half a
// page in between.
bool readLocks(std::vector<LockedFile>& held) {
    constexpr size_t kOverlap = 2048;
    held.clear();
    const Fd fd(::open("/proc/locks", O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) return false;
    std::vector<char> chunk(size_t(1) << 16);
    off_t offset = 0;
    for (;;) {
        const ssize_t n = ::pread(fd.get(), chunk.data(), chunk.size(), offset);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        std::string_view text(chunk.data(), size_t(n));
        // A page read from within the list begins within a line, which the page before holds.
        if (offset > 0) {
            const size_t first = text.find('\n');
            text.remove_prefix(first == std::string_view::npos ? text.size() : first + 1);
        }
        // The next page from kOverlap before this one's end, as long as that still moves on.
        offset += size_t(n) > kOverlap + kOverlap / 4 ? off_t(size_t(n) - kOverlap) : off_t(n);
        while (!text.empty()) {
            const size_t end = std::min(text.size(), text.find('\n'));
            // "1: OFDLCK ADVISORY  WRITE -1 08:01:1234 0 EOF"; a waiter's line has "->" after the number.
            const std::vector<std::string> words = pathNames(text.substr(0, end), " \t");
            text.remove_prefix(std::min(text.size(), end + 1));
            for (size_t i = 1; i < words.size(); ++i) {
                if (words[i] == "->") break;
                LockedFile file;
                int used = 0;
                if (std::sscanf(words[i].c_str(), "%x:%x:%lu%n", &file.major, &file.minor, &file.inode,
                                &used) == 3 &&
                    words[i][size_t(used)] == '\0') {
                    held.push_back(file);
                    break;
                }
            }
        }
    }
}

// Waits until no process holds a lock on `old` (the lock file a writer swapped out, whoever's
// it is and whatever its mode), or the deadline passes (Busy). Whoever locked `old` before the
// swap may still be writing; whoever locks it later finds the name changed and lets go. `mine`
// is the writer's own new lock file, which it holds: its entry in the kernel's list tells how
// the list spells this file system, which need not be the device that stat reports. The list is
// believed free of a holder only when two readings running show none.
State waitWhileHeld(const struct stat& old, const struct stat& mine, Clock::time_point deadline) {
    constexpr int kFreeReadings = 2;
    std::vector<LockedFile> held;
    if (!readLocks(held)) return State::Failed;
    std::vector<LockedFile> wanted = {{::major(old.st_dev), ::minor(old.st_dev), old.st_ino}};
    for (const LockedFile& f : held)
        if (f.inode == mine.st_ino) wanted.push_back({f.major, f.minor, old.st_ino});
    Pause pause;
    int free = 0; // readings running that showed no holder
    for (;;) {
        const bool anyone = std::any_of(held.begin(), held.end(), [&](const LockedFile& f) {
            return std::find(wanted.begin(), wanted.end(), f) != wanted.end();
        });
        free = anyone ? 0 : free + 1;
        if (free >= kFreeReadings) return State::Held;
        if (Clock::now() >= deadline) return State::Busy;
        if (anyone) pause.until(deadline);
        if (!readLocks(held)) return State::Failed;
    }
}

struct Acquired {
    Acquired(State s = State::Failed, int f = -1) : state(s), fd(f) {}
    State state;
    int fd; // the lock file's descriptor, holding the lock, when Held
    LockRefusal refusal;
};

std::string userName(uid_t user) {
    std::vector<char> buffer(16384);
    struct passwd entry, *found = nullptr;
    if (::getpwuid_r(user, &entry, buffer.data(), buffer.size(), &found) == 0 && found) return found->pw_name;
    return std::to_string(user);
}

// The path of an open folder as the system names it, ending in "/".
std::string folderPath(int folder) {
    char path[PATH_MAX];
    const std::string link = "/proc/self/fd/" + std::to_string(folder);
    const ssize_t n = ::readlink(link.c_str(), path, sizeof path - 1);
    std::string where = n > 0 ? std::string(path, size_t(n)) : std::string();
    if (!where.empty() && where.back() != '/') where += '/';
    return where;
}

// Why the writer is refused: what stands in the way, where it lies and whose it is.
LockRefusal refusalFor(LockRefusal::Reason reason, std::string path, uid_t owner) {
    LockRefusal refused;
    refused.reason = reason;
    refused.path = std::move(path);
    refused.owner = userName(owner);
    refused.own = owner == ::geteuid();
    return refused;
}

// The writer may not take the lock because of what stands at the lock file's name (`st`).
Acquired refusedBy(int folder, const struct stat& st, LockRefusal::Reason reason) {
    Acquired refused(State::Refused);
    refused.refusal = refusalFor(reason, folderPath(folder) + kLockName, st.st_uid);
    return refused;
}

// Writers who replace the lock file of one folder take turns, so that no two swaps cross: a
// writer who put back what it took out could otherwise take out another's new lock file, and
// the file left at the name would be one for whose predecessor no one waited. The turn is a
// lock on the folder itself, which the writer holds from before its swap until it holds its new
// lock file or has put the old one back. A folder the writer may not read, or a file system
// that grants no such lock, has no turns.
State takeTurn(int folder, Fd& turn, Clock::time_point deadline) {
    turn.reset(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (turn.get() < 0) return State::Unlocked;
    Pause pause;
    for (;;) {
        if (::flock(turn.get(), LOCK_EX | LOCK_NB) == 0) return State::Held;
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK) return State::Unlocked; // such as NFS, which also cannot swap
        if (Clock::now() >= deadline) return State::Busy;
        pause.until(deadline);
    }
}

// Replaces what stands at the lock file's name (`old`, which the writer cannot use) with a new
// lock file, in the writer's turn: made under a temporary name and locked before anyone can see
// it, then swapped in, in one step. Whatever comes out of the swap that is not `old` (something
// put there meanwhile) goes back. Then the writer waits while anyone still holds a lock on
// `old`; past the wait `old` goes back and the writer gives up.
Acquired replace(int folder, const struct stat& dir, const struct stat& old, Clock::time_point deadline) {
    Fd turn;
    if (const State state = takeTurn(folder, turn, deadline); state == State::Busy || state == State::Failed)
        return {state};
    // Kept open so that `old`'s inode, which the wait looks for, is not reused meanwhile.
    const Fd oldFd(::openat(folder, kLockName.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    struct stat now;
    if (oldFd.get() < 0 || ::fstat(oldFd.get(), &now) != 0 || !sameFile(now, old)) return {State::Again};
    std::string temp;
    Fd fresh;
    for (int attempt = 0; attempt < 100 && fresh.get() < 0; ++attempt) {
        temp = tempFileName();
        fresh.reset(::openat(folder, temp.c_str(), kLockFlags | O_CREAT | O_EXCL, lockFileMode(dir)));
        if (fresh.get() < 0 && errno != EEXIST) break;
    }
    // A full disk is no matter of the lock file's: the write fails as it would without it.
    if (fresh.get() < 0)
        return errno == EACCES || errno == EPERM
                   ? refusedBy(folder, old, LockRefusal::Reason::LockFileUnusable)
                   : Acquired{};
    const auto discard = [&] { (void)::unlinkat(folder, temp.c_str(), 0); };
    mend(fresh.get(), dir);
    struct stat made;
    const State own = ::fstat(fresh.get(), &made) == 0 ? tryLock(fresh.get()) : State::Failed;
    if (own == State::Busy || own == State::Failed) { // no one else knows the file: granted at once
        discard();
        return {State::Failed};
    }
    // A file system that cannot swap two names (a network home, a FUSE volume) does not replace it.
    if (::renameat2(folder, temp.c_str(), folder, kLockName.c_str(), RENAME_EXCHANGE) != 0) {
        const int error = errno;
        discard();
        if (error == EPERM || error == EACCES || error == EINVAL || error == ENOSYS || error == EOPNOTSUPP)
            return refusedBy(folder, old, LockRefusal::Reason::LockFileUnusable);
        return {};
    }
    const auto swapBack = [&] {
        if (::renameat2(folder, temp.c_str(), folder, kLockName.c_str(), RENAME_EXCHANGE) != 0)
            (void)::renameat(folder, temp.c_str(), folder, kLockName.c_str());
        discard();
    };
    struct stat out;
    if (::fstatat(folder, temp.c_str(), &out, AT_SYMLINK_NOFOLLOW) != 0 || !sameFile(out, old)) {
        swapBack();
        return {State::Again};
    }
    if (own == State::Held) {
        const State waited = waitWhileHeld(old, made, deadline);
        if (waited != State::Held) {
            swapBack();
            return {waited};
        }
    }
    discard(); // the old file, now at the temporary name
    if (own == State::Unlocked) return {State::Unlocked};
    if (!holdsName(folder, made)) return {State::Again};
    return {State::Held, fresh.release()};
}

// Takes the lock of the folder (a descriptor of the writer's walk) before the deadline.
Acquired acquire(int folder, Clock::time_point deadline) {
    struct stat dir;
    if (::fstat(folder, &dir) != 0) return {};
    // A folder the writer may not write holds no file it could replace: nothing to keep apart,
    // and nothing to write there, even should its mode change a moment later.
    if (::faccessat(folder, ".", W_OK, AT_EACCESS) != 0)
        return {errno == EACCES || errno == EPERM || errno == EROFS ? State::Unwritable : State::Failed};
    constexpr int kAttempts = 50;
    for (int attempt = 0; attempt < kAttempts && (attempt == 0 || Clock::now() < deadline); ++attempt) {
        struct stat seen; // what stands at the name, as the writer first found it
        Fd fd(::openat(folder, kLockName.c_str(), kLockFlags | O_CREAT | O_EXCL, lockFileMode(dir)));
        if (fd.get() < 0) {
            if (errno != EEXIST) return {};
            if (::fstatat(folder, kLockName.c_str(), &seen, AT_SYMLINK_NOFOLLOW) != 0) continue; // gone
            // Only a regular file is opened: nothing waits on a FIFO or opens a device.
            if (emptyFile(seen)) fd.reset(::openat(folder, kLockName.c_str(), kLockFlags));
            if (fd.get() < 0 && errno == ENOENT) continue;
        }
        if (fd.get() >= 0) {
            if (::fstat(fd.get(), &seen) != 0) return {};
            // Any empty file the writer can open for writing serves, whatever its mode.
            if (emptyFile(seen)) {
                mend(fd.get(), dir);
                const State state = takeLock(fd.get(), deadline);
                if (state != State::Held) return {state};
                if (holdsName(folder, seen)) return {State::Held, fd.release()};
                continue; // replaced meanwhile: lock the file that is there now
            }
        }
        fd.reset();
        // The writer cannot use what it found. When something else stands there by now, or the
        // file changed (a writer's new lock file, one its owner just mended), it looks again; what
        // holds something of someone's stays, and the rest is replaced where the writer may.
        struct stat at;
        if (::fstatat(folder, kLockName.c_str(), &at, AT_SYMLINK_NOFOLLOW) != 0 || !unchanged(at, seen))
            continue;
        if (!replaceable(at)) return refusedBy(folder, at, LockRefusal::Reason::NotALockFile);
        Acquired replaced = replace(folder, dir, at, deadline);
        if (replaced.state != State::Again) return replaced;
    }
    return {Clock::now() >= deadline ? State::Busy : State::Failed};
}

} // namespace

// One locked folder of this process: its identity, the lock file's descriptor that holds the
// lock and how many FileLocks share it. While a thread takes the lock (`taking`), other threads
// that want the same folder wait until it is held or given up. A child process made by fork()
// inherits the list but not the right to the lock, so each entry names the process that took it.
struct FileLock::Held {
    dev_t device;
    ino_t inode;
    pid_t process;
    int fd = -1;
    int users = 0;
    bool taking = true;
};

namespace {

std::mutex g_lockMutex;
std::condition_variable g_lockDecided;
std::vector<FileLock::Held*> g_lockedFolders;

} // namespace

FileLock::FileLock(std::string_view programPath) {
    take(programPath);
}

FileLock::FileLock(const HostPath& path) {
    take(path);
}

void FileLock::take(const WalkPath& path) {
    RefusedLink link;
    folder_ = walkToFile(path, name_, &link);
    if (folder_ < 0 && !link.path.empty()) {
        state_ = State::Refused;
        refusal_ = refusalFor(LockRefusal::Reason::LinkOthersPlaced, link.path, link.owner);
        return;
    }
    struct stat st;
    if (folder_ < 0 || ::fstat(folder_, &st) != 0) return;
    const pid_t self = ::getpid();
    Held* entry = nullptr;
    {
        std::unique_lock<std::mutex> guard(g_lockMutex);
        for (;;) {
            const auto it = std::find_if(g_lockedFolders.begin(), g_lockedFolders.end(), [&](const Held* h) {
                return h->device == st.st_dev && h->inode == st.st_ino && h->process == self;
            });
            if (it == g_lockedFolders.end()) {
                entry = new Held{st.st_dev, st.st_ino, self};
                g_lockedFolders.push_back(entry);
                break;
            }
            if (!(*it)->taking) {
                ++(*it)->users;
                held_ = *it;
                state_ = State::Held;
                return;
            }
            g_lockDecided.wait(guard); // the mutex is free while another thread takes the lock
        }
    }
    const Acquired got = acquire(folder_, Clock::now() + std::chrono::milliseconds(g_lockWaitMs.load()));
    {
        const std::lock_guard<std::mutex> guard(g_lockMutex);
        if (got.state == State::Held) {
            entry->fd = got.fd;
            entry->users = 1;
            entry->taking = false;
            held_ = entry;
        } else {
            std::erase(g_lockedFolders, entry);
            delete entry;
        }
    }
    g_lockDecided.notify_all();
    state_ = got.state == State::Again ? State::Failed : got.state;
    if (state_ == State::Refused) refusal_ = got.refusal;
}

bool FileLock::stillHolds() const {
    struct stat st;
    return !held_ || (::fstat(held_->fd, &st) == 0 && holdsName(folder_, st));
}

FileLock::~FileLock() {
    if (held_) {
        const std::lock_guard<std::mutex> guard(g_lockMutex);
        if (--held_->users == 0) {
            ::close(held_->fd); // releases the lock
            std::erase(g_lockedFolders, held_);
            delete held_;
        }
    }
    if (folder_ >= 0) ::close(folder_);
}

namespace testing {
void setLockWait(int milliseconds) {
    g_lockWaitMs = milliseconds;
}

int lockWait() {
    return g_lockWaitMs;
}
} // namespace testing

} // namespace base
