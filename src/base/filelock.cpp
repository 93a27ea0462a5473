#include "base/filelock.h"

#include "base/fd.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <mutex>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace base {

namespace {

using Clock = std::chrono::steady_clock;

std::atomic<int> g_lockWaitMs{3000};

const std::string kLockName(kLockFileName);
constexpr int kLockFlags = O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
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

// True when a file is a lock file every writer of the folder may open and no one else may: an
// empty regular file with the lock mode; where only the group may write the folder besides its
// owner, in the folder's group; where only the owner may, the owner's (in a sticky folder, where
// others may only write files of their own, the writer's own will do).
bool isLockFileFor(const struct stat& file, const struct stat& folder) {
    const mode_t mode = lockFileMode(folder);
    if (!S_ISREG(file.st_mode) || file.st_size != 0 || (file.st_mode & 07777) != mode) return false;
    if (mode & 0006) return true;
    if (mode & 0060) return file.st_gid == folder.st_gid;
    return file.st_uid == folder.st_uid || ((folder.st_mode & S_ISVTX) && file.st_uid == ::geteuid());
}

// What may stand at the lock file's name and be replaced, since nothing of anyone's is lost
// with it: a link, a FIFO or socket, an empty file. A file that holds something, a folder or a
// device is left as it is.
bool replaceable(const struct stat& st) {
    return S_ISLNK(st.st_mode) || S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode) ||
           (S_ISREG(st.st_mode) && st.st_size == 0);
}

// Makes a lock file the writer made, or one of its own or root's, a lock file for the folder:
// the folder's group (root gives it the folder's owner as well) and the lock mode. Where that
// is not allowed, the file stays as it was and is no lock file for the folder.
void settle(int fd, const struct stat& folder) {
    struct stat st;
    if (::fstat(fd, &st) != 0) return;
    if (::geteuid() == 0) {
        if (st.st_uid != folder.st_uid || st.st_gid != folder.st_gid)
            (void)::fchown(fd, folder.st_uid, folder.st_gid);
    } else if ((folder.st_mode & S_IWGRP) && st.st_gid != folder.st_gid) {
        (void)::fchown(fd, uid_t(-1), folder.st_gid);
    }
    (void)::fchmod(fd, lockFileMode(folder));
}

// True when the name in the folder still holds the file `st` describes.
bool holdsName(int folder, const struct stat& st) {
    struct stat now;
    return ::fstatat(folder, kLockName.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0 && sameFile(now, st);
}

enum class Lock { Taken, Busy, Unavailable, Failed };

struct flock writeLock() {
    struct flock request {};
    request.l_type = F_WRLCK;
    request.l_whence = SEEK_SET;
    return request;
}

// How a refused lock request is taken: a file system that grants no lock at all answers
// ENOLCK, EOPNOTSUPP or EINVAL; anything else is a failure of this request.
Lock refusedRequest(int error) {
    return error == ENOLCK || error == EOPNOTSUPP || error == EINVAL ? Lock::Unavailable : Lock::Failed;
}

Lock tryLock(int fd) {
    struct flock request = writeLock();
    if (::fcntl(fd, F_OFD_SETLK, &request) == 0) return Lock::Taken;
    if (errno == EAGAIN || errno == EACCES) return Lock::Busy;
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
// no timer.
Lock waitForLock(int fd, Clock::time_point deadline) {
    if (!wakeHandlerInstalled()) return Lock::Failed;
    sigset_t wake, previous;
    sigemptyset(&wake);
    sigaddset(&wake, wakeSignal());
    if (::pthread_sigmask(SIG_UNBLOCK, &wake, &previous) != 0) return Lock::Failed;
    struct sigevent event {};
    event.sigev_notify = SIGEV_THREAD_ID;
    event.sigev_signo = wakeSignal();
    event._sigev_un._tid = ::gettid();
    timer_t timer;
    Lock result = Lock::Failed;
    if (::timer_create(CLOCK_MONOTONIC, &event, &timer) == 0) {
        struct itimerspec when {};
        when.it_value =
            asTimespec(std::max(deadline - Clock::now(), Clock::duration(std::chrono::microseconds(1))));
        when.it_interval = asTimespec(std::chrono::milliseconds(10));
        if (::timer_settime(timer, 0, &when, nullptr) == 0) {
            for (;;) {
                struct flock request = writeLock();
                if (::fcntl(fd, F_OFD_SETLKW, &request) == 0) {
                    result = Lock::Taken;
                    break;
                }
                if (errno != EINTR) {
                    result = refusedRequest(errno);
                    break;
                }
                if (Clock::now() >= deadline) {
                    result = Lock::Busy;
                    break;
                }
            }
        }
        ::timer_delete(timer);
    }
    ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    return result;
}

// Takes the write lock of an open lock file, waiting until the deadline for another holder.
Lock takeLock(int fd, Clock::time_point deadline) {
    const Lock now = tryLock(fd);
    // Another copy of the program holds the lock only for the moment of one rewrite; one that
    // keeps it longer has hung, and the writer here gives up rather than hang as well.
    return now == Lock::Busy ? waitForLock(fd, deadline) : now;
}

enum class Outcome { Taken, Unlocked, Busy, Refused, Failed, Again };

struct Acquired {
    Acquired(Outcome o = Outcome::Failed, int f = -1, LockRefusal r = {})
        : outcome(o), fd(f), refusal(std::move(r)) {}
    Outcome outcome;
    int fd; // the lock file's descriptor, holding the lock, when Taken
    LockRefusal refusal;
};

std::string userName(uid_t user) {
    std::vector<char> buffer(16384);
    struct passwd entry, *found = nullptr;
    if (::getpwuid_r(user, &entry, buffer.data(), buffer.size(), &found) == 0 && found) return found->pw_name;
    return std::to_string(user);
}

// The writer may neither use nor replace what stands at the lock file's name.
Acquired refusedBy(int folder, const struct stat& st) {
    char path[PATH_MAX];
    const std::string link = "/proc/self/fd/" + std::to_string(folder);
    const ssize_t n = ::readlink(link.c_str(), path, sizeof path - 1);
    std::string where = n > 0 ? std::string(path, size_t(n)) : std::string();
    if (!where.empty() && where.back() != '/') where += '/';
    LockRefusal refusal;
    refusal.path = where + kLockName;
    refusal.owner = userName(st.st_uid);
    refusal.own = st.st_uid == ::geteuid();
    return {Outcome::Refused, -1, std::move(refusal)};
}

// Replaces what stands at the lock file's name (`old`, judged unusable) with a new lock file:
// made under a temporary name and locked before anyone can see it, then swapped in, in one
// step. Whatever comes out of the swap that is not `old` (another writer's new lock file) goes
// back. Whoever took `old`'s lock before it was judged unusable made it a lock file for the
// folder first (settle), so if it has become one, the writer waits until they let go.
Acquired replace(int folder, const struct stat& dir, const struct stat& old, Clock::time_point deadline) {
    const Fd oldFd(::openat(folder, kLockName.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    struct stat now;
    if (oldFd.get() < 0 || ::fstat(oldFd.get(), &now) != 0 || !sameFile(now, old)) return {Outcome::Again};
    std::string temp;
    Fd fresh;
    for (int attempt = 0; attempt < 100 && fresh.get() < 0; ++attempt) {
        temp = tempFileName();
        fresh.reset(::openat(folder, temp.c_str(), kLockFlags | O_CREAT | O_EXCL, lockFileMode(dir)));
        if (fresh.get() < 0 && errno != EEXIST) break;
    }
    // A full disk is no matter of the lock file's: the write fails as it would without it.
    if (fresh.get() < 0) return errno == EACCES || errno == EPERM ? refusedBy(folder, old) : Acquired{};
    const auto discard = [&] { (void)::unlinkat(folder, temp.c_str(), 0); };
    settle(fresh.get(), dir);
    struct stat made;
    if (::fstat(fresh.get(), &made) != 0 || !isLockFileFor(made, dir)) {
        discard();
        return refusedBy(folder, old);
    }
    const Lock own = tryLock(fresh.get()); // no one else knows the file: granted at once
    if (own == Lock::Busy || own == Lock::Failed) {
        discard();
        return {Outcome::Failed};
    }
    // A file system that cannot swap two names (a network home) does not replace it.
    if (::renameat2(folder, temp.c_str(), folder, kLockName.c_str(), RENAME_EXCHANGE) != 0) {
        const int error = errno;
        discard();
        if (error == EPERM || error == EACCES || error == EINVAL || error == ENOSYS || error == EOPNOTSUPP)
            return refusedBy(folder, old);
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
        return {Outcome::Again};
    }
    if (::fstat(oldFd.get(), &now) == 0 && isLockFileFor(now, dir)) {
        // Opened through the descriptor that found it, whatever name it has now.
        const std::string self = "/proc/self/fd/" + std::to_string(oldFd.get());
        const Fd held(::open(self.c_str(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        const Lock waited = held.get() >= 0 ? takeLock(held.get(), deadline) : Lock::Failed;
        if (waited != Lock::Taken && waited != Lock::Unavailable) {
            swapBack();
            return {waited == Lock::Busy ? Outcome::Busy : Outcome::Failed};
        }
    }
    discard(); // the old file, now at the temporary name
    if (own == Lock::Unavailable) return {Outcome::Unlocked};
    if (!holdsName(folder, made)) return {Outcome::Again};
    return {Outcome::Taken, fresh.release()};
}

// Takes the lock of the folder (a descriptor of the writer's walk) before the deadline.
Acquired acquire(int folder, Clock::time_point deadline) {
    struct stat dir;
    if (::fstat(folder, &dir) != 0) return {};
    // A folder the writer may not write holds no file it could replace: nothing to keep apart.
    if (::faccessat(folder, ".", W_OK, AT_EACCESS) != 0)
        return {errno == EACCES || errno == EPERM || errno == EROFS ? Outcome::Unlocked : Outcome::Failed};
    constexpr int kAttempts = 50;
    for (int attempt = 0; attempt < kAttempts && (attempt == 0 || Clock::now() < deadline); ++attempt) {
        Fd fd(::openat(folder, kLockName.c_str(), kLockFlags | O_CREAT | O_EXCL, lockFileMode(dir)));
        if (fd.get() < 0) {
            if (errno != EEXIST) return {};
            struct stat at;
            if (::fstatat(folder, kLockName.c_str(), &at, AT_SYMLINK_NOFOLLOW) != 0) continue; // gone
            // Only a regular file is opened: nothing waits on a FIFO or opens a device.
            if (S_ISREG(at.st_mode)) fd.reset(::openat(folder, kLockName.c_str(), kLockFlags));
            if (fd.get() < 0 && errno == ENOENT) continue;
        }
        struct stat st;
        if (fd.get() >= 0 && ::fstat(fd.get(), &st) == 0) {
            // One the writer just made, or one of its own or root's, it settles first (the mask of
            // the user's file creation does not decide who may open it).
            const bool mine = st.st_uid == ::geteuid() || ::geteuid() == 0;
            if (!isLockFileFor(st, dir) && mine && S_ISREG(st.st_mode) && st.st_size == 0) {
                settle(fd.get(), dir);
                (void)::fstat(fd.get(), &st);
            }
            if (isLockFileFor(st, dir)) {
                switch (takeLock(fd.get(), deadline)) {
                case Lock::Taken:
                    if (holdsName(folder, st)) return {Outcome::Taken, fd.release()};
                    continue; // replaced meanwhile: lock the file that is there now
                case Lock::Unavailable:
                    return {Outcome::Unlocked};
                case Lock::Busy:
                    return {Outcome::Busy};
                case Lock::Failed:
                    return {};
                }
            }
        }
        fd.reset();
        // What stands at the name cannot be used. A lock file others may be holding, or anything
        // that would take something of someone's with it, stays; the rest is replaced where the
        // writer may.
        struct stat at;
        if (::fstatat(folder, kLockName.c_str(), &at, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (isLockFileFor(at, dir) || !replaceable(at)) return refusedBy(folder, at);
        Acquired replaced = replace(folder, dir, at, deadline);
        if (replaced.outcome != Outcome::Again) return replaced;
    }
    return {Clock::now() >= deadline ? Outcome::Busy : Outcome::Failed};
}

} // namespace

// One locked folder of this process: its identity, the lock file's descriptor that holds the
// lock and how many FileLocks share it. While a thread takes the lock (`taking`), other threads
// that want the same folder wait for it to settle. A child process made by fork() inherits the
// list but not the right to the lock, so each entry names the process that took it.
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
std::condition_variable g_lockSettled;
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
        refusal_.reason = LockRefusal::Reason::LinkOthersPlaced;
        refusal_.path = link.path;
        refusal_.owner = userName(link.owner);
        refusal_.own = link.owner == ::geteuid();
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
            g_lockSettled.wait(guard); // the mutex is free while another thread takes the lock
        }
    }
    const Acquired got = acquire(folder_, Clock::now() + std::chrono::milliseconds(g_lockWaitMs.load()));
    {
        const std::lock_guard<std::mutex> guard(g_lockMutex);
        if (got.outcome == Outcome::Taken) {
            entry->fd = got.fd;
            entry->users = 1;
            entry->taking = false;
            held_ = entry;
        } else {
            std::erase(g_lockedFolders, entry);
            delete entry;
        }
    }
    g_lockSettled.notify_all();
    switch (got.outcome) {
    case Outcome::Taken:
        state_ = State::Held;
        break;
    case Outcome::Unlocked:
        state_ = State::Unlocked;
        break;
    case Outcome::Busy:
        state_ = State::Busy;
        break;
    case Outcome::Refused:
        state_ = State::Refused;
        refusal_ = got.refusal;
        break;
    case Outcome::Failed:
    case Outcome::Again:
        state_ = State::Failed;
        break;
    }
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
