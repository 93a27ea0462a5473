#include "base/files.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <optional>
#include <strings.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace base {

namespace {

testing::FileFault g_fault = testing::FileFault::None;

bool takeFault(testing::FileFault f) {
    if (g_fault != f) return false;
    g_fault = testing::FileFault::None;
    return true;
}

bool isDirectory(const std::string& path) {
    struct stat st;
    return ::stat(path.empty() ? "." : path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The entry of the folder `dir` whose name equals `name` ignoring ASCII case; `name` itself
// when it exists exactly or nothing matches.
std::string matchEntry(int dir, const std::string& name) {
    struct stat st;
    if (::fstatat(dir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) return name;
    const int listing = ::openat(dir, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0) return name;
    DIR* d = ::fdopendir(listing);
    if (!d) {
        ::close(listing);
        return name;
    }
    std::string found = name;
    while (dirent* e = ::readdir(d)) {
        if (::strcasecmp(e->d_name, name.c_str()) == 0) {
            found = e->d_name;
            break;
        }
    }
    ::closedir(d);
    return found;
}

// The same for a folder named by its host path ("" for the working folder).
std::string matchComponent(const std::string& dir, const std::string& name) {
    struct stat st;
    if (::lstat((dir.empty() ? name : dir + "/" + name).c_str(), &st) == 0) return name;
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return name;
    std::string found = matchEntry(fd, name);
    ::close(fd);
    return found;
}

} // namespace

std::string hostPath(std::string_view programPath) {
    std::string result;
    size_t start = 0;
    bool absolute = !programPath.empty() && (programPath[0] == '/' || programPath[0] == '\\');
    if (absolute) {
        result = "/";
        start = 1;
    }
    bool dirExists = true;
    while (start <= programPath.size()) {
        size_t end = programPath.find_first_of("\\/", start);
        if (end == std::string_view::npos) end = programPath.size();
        std::string comp(programPath.substr(start, end - start));
        start = end + 1;
        if (comp.empty()) continue;
        std::string base = result;
        if (base.size() > 1 && base.back() == '/') base.pop_back();
        if (dirExists && comp != "." && comp != "..") comp = matchComponent(base == "/" ? "/" : base, comp);
        if (!result.empty() && result.back() != '/') result += '/';
        result += comp;
        dirExists = dirExists && isDirectory(result);
    }
    return result;
}

bool fileExists(std::string_view programPath) {
    struct stat st;
    return ::stat(hostPath(programPath).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool staysInWorkingFolder(std::string_view programPath) {
    if (programPath.empty() || programPath[0] == '\\' || programPath[0] == '/') return false;
    if (programPath.size() >= 2 && programPath[1] == ':') return false;
    size_t start = 0;
    while (start <= programPath.size()) {
        size_t end = programPath.find_first_of("\\/", start);
        if (end == std::string_view::npos) end = programPath.size();
        if (programPath.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

bool removeFile(std::string_view programPath) {
    std::string p = hostPath(programPath);
    return ::unlink(p.c_str()) == 0 || errno == ENOENT;
}

namespace {

// Keeps a descriptor opened without blocking when it is a regular file (and makes it block
// again); closes it otherwise, with errno EINVAL.
int keepRegular(int fd) {
    if (fd < 0) return -1;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        errno = EINVAL;
        return -1;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags != -1) (void)::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

constexpr int kReadFlags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

} // namespace

int openRegularFile(const std::string& hostPath) {
    // Opened without blocking, so that a FIFO without a writer does not hold the open; the
    // type is checked on what was opened, not on a name that may change in between.
    return keepRegular(::open(hostPath.c_str(), kReadFlags));
}

int openRegularFile(const FileLock& lock) {
    // The lock resolved every link on the way, the file's own included: what stands at the
    // name now is read only when it is no link.
    if (lock.folder() < 0) {
        errno = EACCES;
        return -1;
    }
    return keepRegular(::openat(lock.folder(), lock.name().c_str(), kReadFlags | O_NOFOLLOW));
}

LineReader::LineReader(std::string_view programPath) {
    open(openRegularFile(hostPath(programPath)));
}

LineReader::LineReader(const FileLock& lock) {
    open(openRegularFile(lock));
}

void LineReader::open(int fd) {
    if (fd < 0) {
        // Only a file that is not there counts as missing; any other failure means a file
        // exists that cannot be read.
        failed_ = errno != ENOENT && errno != ENOTDIR;
        return;
    }
    if (!takeFault(testing::FileFault::Read)) file_ = ::fdopen(fd, "rb");
    if (!file_) {
        ::close(fd);
        failed_ = true;
    }
}

LineReader::~LineReader() {
    if (file_) std::fclose(file_);
}

bool LineReader::readLine(std::string& line) {
    line.clear();
    if (!file_) return false;
    int c;
    bool any = false;
    // The reader owns its stream alone: no locking per character.
    while ((c = getc_unlocked(file_)) != EOF) {
        any = true;
        if (c == '\n') break;
        line += static_cast<char>(c);
    }
    if (c == EOF && std::ferror(file_)) {
        failed_ = true;
        line.clear();
        return false;
    }
    if (!any) return false;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

bool LineReader::readLine(char* buffer, size_t size) {
    std::string line;
    if (!readLine(line)) {
        if (size) buffer[0] = '\0';
        return false;
    }
    if (size == 0) return true;
    size_t n = line.size() < size - 1 ? line.size() : size - 1;
    std::memcpy(buffer, line.data(), n);
    buffer[n] = '\0';
    return true;
}

std::vector<std::string> readAllLines(std::string_view programPath, bool* existed) {
    std::vector<std::string> lines;
    LineReader r(programPath);
    if (existed) *existed = r.isOpen();
    std::string line;
    while (r.readLine(line))
        lines.push_back(line);
    return lines;
}

namespace {

ReadStatus readAll(LineReader& r, std::vector<std::string>& lines) {
    lines.clear();
    std::string line;
    while (r.readLine(line))
        lines.push_back(line);
    if (r.failed()) return ReadStatus::Failed;
    return r.isOpen() ? ReadStatus::Ok : ReadStatus::Missing;
}

} // namespace

ReadStatus readLines(std::string_view programPath, std::vector<std::string>& lines) {
    LineReader r(programPath);
    return readAll(r, lines);
}

ReadStatus readLines(const FileLock& lock, std::vector<std::string>& lines) {
    LineReader r(lock);
    return readAll(r, lines);
}

namespace {

// The permission bits a new file gets from the process's file-creation mask, as a file
// opened for writing would.
mode_t newFileMode() {
    if (std::FILE* status = std::fopen("/proc/self/status", "re")) {
        char line[128];
        unsigned mask = 0;
        bool found = false;
        while (!found && std::fgets(line, sizeof line, status))
            found = std::sscanf(line, "Umask: %o", &mask) == 1;
        std::fclose(status);
        if (found) return 0666 & ~mode_t(mask);
    }
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return 0666 & ~mask;
}

int g_lockWaitMs = 3000;
testing::LockService g_lockService = testing::LockService::Granted;
std::function<int(int)> g_syncCall;

int syncFile(int fd) {
    return g_syncCall ? g_syncCall(fd) : ::fsync(fd);
}

// A descriptor that closes itself.
class Fd {
  public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd() { reset(); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    void reset(int fd = -1) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = fd;
    }
    int release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }

  private:
    int fd_;
};

bool trustedOwner(uid_t owner) {
    return owner == ::geteuid() || owner == 0;
}

// A folder no one but the user or root may write.
bool closedFolder(const struct stat& folder) {
    return trustedOwner(folder.st_uid) && (folder.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// True when a writer may follow a link found in a folder: the user made it, or root did, or
// it lies in a folder no one but the user or root may write, so no one else can have put it
// there. A link another user placed in a shared folder is never followed, whatever the
// kernel's own protected-symlinks setting is.
bool mayFollowLink(const struct stat& link, const struct stat& folder) {
    return trustedOwner(link.st_uid) || closedFolder(folder);
}

// The components of a path, split at "\" and "/" (a program path) or at "/" alone (a link's
// target on this system); empty ones and "." are dropped.
std::vector<std::string> components(std::string_view path, std::string_view separators) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find_first_of(separators, start);
        if (end == std::string_view::npos) end = path.size();
        std::string part(path.substr(start, end - start));
        if (!part.empty() && part != ".") parts.push_back(std::move(part));
        start = end + 1;
    }
    return parts;
}

// Resolves a program path for a writer, one component at a time from the working folder (or
// the root for an absolute path), through descriptors that never follow a link by name. Each
// component is matched without regard to letter case. A link, whether a folder on the way or
// the last component, is followed only when mayFollowLink allows it, and its target is read
// from the descriptor that found it, so a link swapped in meanwhile is not followed. With
// `lastIsFolder` every component is a folder, missing ones are made when `make`, and the
// result is the last folder itself (name empty); otherwise the result is the folder that holds
// the last component and its name there (which need not exist). Returns the folder as an
// O_PATH descriptor, or -1 when the path may not be written through.
int resolve(std::string_view programPath, bool lastIsFolder, bool make, std::string& name) {
    std::vector<std::string> rest = components(programPath, "\\/");
    std::reverse(rest.begin(), rest.end()); // the next component at the back
    const bool absolute = !programPath.empty() && (programPath[0] == '/' || programPath[0] == '\\');
    Fd folder(::open(absolute ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
    int links = 0;
    while (folder.get() >= 0 && !rest.empty()) {
        const std::string part = rest.back();
        rest.pop_back();
        const bool last = rest.empty();
        if (part == "..") {
            if (last && !lastIsFolder) return -1;
            folder.reset(::openat(folder.get(), "..", O_PATH | O_DIRECTORY | O_CLOEXEC));
            continue;
        }
        const std::string entry = matchEntry(folder.get(), part);
        Fd fd(::openat(folder.get(), entry.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        if (fd.get() < 0) {
            if (errno != ENOENT) return -1;
            if (last && !lastIsFolder) {
                name = entry;
                return folder.release();
            }
            if (!make || (::mkdirat(folder.get(), entry.c_str(), 0777) != 0 && errno != EEXIST)) return -1;
            rest.push_back(entry); // opened again, as whatever now stands there
            continue;
        }
        struct stat st;
        if (::fstat(fd.get(), &st) != 0) return -1;
        if (S_ISLNK(st.st_mode)) {
            struct stat dir;
            if (++links > 40 || ::fstat(folder.get(), &dir) != 0 || !mayFollowLink(st, dir)) return -1;
            char target[PATH_MAX];
            const ssize_t n = ::readlinkat(fd.get(), "", target, sizeof target);
            if (n <= 0 || size_t(n) >= sizeof target) return -1;
            std::vector<std::string> parts = components(std::string_view(target, size_t(n)), "/");
            if (parts.empty() && target[0] != '/') return -1;
            rest.insert(rest.end(), parts.rbegin(), parts.rend());
            if (target[0] == '/') folder.reset(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
            if (rest.empty()) return lastIsFolder ? folder.release() : -1; // a link to "/"
            continue;
        }
        if (last && !lastIsFolder) {
            name = entry;
            return folder.release();
        }
        if (!S_ISDIR(st.st_mode)) return -1;
        folder.reset(fd.release());
    }
    if (!lastIsFolder) return -1; // an empty path names no file
    return folder.release();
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

// Opens (or makes) the lock file of a folder for reading and writing; -1 when there is none
// the user may take: it cannot be made or opened, it is no regular file, or it is one that
// someone outside the folder's writers could also open (a file another user put in a sticky
// folder, or one open to more users than may write the folder).
int openLockFile(int folder) {
    struct stat dir;
    if (::fstat(folder, &dir) != 0) return -1;
    const mode_t mode = lockFileMode(dir);
    const std::string name(kLockFileName);
    constexpr int kFlags = O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    Fd fd(::openat(folder, name.c_str(), kFlags | O_CREAT | O_EXCL, mode));
    const bool made = fd.get() >= 0;
    if (!made && errno == EEXIST) fd.reset(::openat(folder, name.c_str(), kFlags));
    struct stat st;
    if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
    if (made) {
        // The folder's other writers reach it through the folder's group; the mask of the
        // user's file creation does not decide who may.
        if ((dir.st_mode & S_IWGRP) && st.st_gid != dir.st_gid)
            (void)::fchown(fd.get(), uid_t(-1), dir.st_gid);
        (void)::fchmod(fd.get(), mode);
        return fd.release();
    }
    if (st.st_uid == ::geteuid()) {
        if ((st.st_mode & 07777) != mode) (void)::fchmod(fd.get(), mode);
        return fd.release();
    }
    const bool sticky = (dir.st_mode & S_ISVTX) && (dir.st_mode & (S_IWGRP | S_IWOTH));
    if (sticky && !trustedOwner(st.st_uid) && st.st_uid != dir.st_uid) return -1;
    if ((st.st_mode & 0066 & ~mode) != 0) return -1;
    return fd.release();
}

// A lock request as the file system answers it (see testing::LockService).
int lockRequest(int fd, int command, struct flock* request) {
    if (g_lockService == testing::LockService::NoLocks) {
        errno = ENOLCK;
        return -1;
    }
    if (g_lockService == testing::LockService::WriteLocksNeedWriteAccess && request->l_type == F_WRLCK &&
        (::fcntl(fd, F_GETFL) & O_ACCMODE) == O_RDONLY) {
        errno = EBADF;
        return -1;
    }
    return ::fcntl(fd, command, request);
}

struct flock writeLock(short type = F_WRLCK) {
    struct flock request {};
    request.l_type = type;
    request.l_whence = SEEK_SET;
    return request;
}

enum class Lock { Taken, Busy, Unavailable };

// A wait for the lock in the kernel's queue, run by a thread of its own on a second
// descriptor of the same open lock file, so that the lock it takes is the writer's. When the
// writer stops waiting first, the thread lets the lock go as soon as it gets it.
struct LockWait {
    std::mutex mutex;
    std::condition_variable done;
    enum class State { Waiting, Taken, Failed, Abandoned } state = State::Waiting;
};

Lock waitForLock(int fd, std::chrono::milliseconds wait) {
    const int second = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (second < 0) return Lock::Busy;
    const auto shared = std::make_shared<LockWait>();
    try {
        std::thread([shared, second] {
            struct flock request = writeLock();
            int result;
            do
                result = lockRequest(second, F_OFD_SETLKW, &request);
            while (result != 0 && errno == EINTR);
            std::lock_guard<std::mutex> guard(shared->mutex);
            if (shared->state == LockWait::State::Abandoned) {
                struct flock release = writeLock(F_UNLCK);
                if (result == 0) (void)lockRequest(second, F_OFD_SETLK, &release);
            } else {
                shared->state = result == 0 ? LockWait::State::Taken : LockWait::State::Failed;
                shared->done.notify_all();
            }
            // The lock belongs to the open file, which the writer's own descriptor keeps.
            ::close(second);
        }).detach();
    } catch (...) {
        ::close(second);
        return Lock::Busy;
    }
    std::unique_lock<std::mutex> guard(shared->mutex);
    if (!shared->done.wait_for(guard, wait, [&] { return shared->state != LockWait::State::Waiting; })) {
        shared->state = LockWait::State::Abandoned;
        return Lock::Busy;
    }
    return shared->state == LockWait::State::Taken ? Lock::Taken : Lock::Busy;
}

// Takes the write lock of an open lock file. Busy: another holder keeps it past the wait.
// Unavailable: the file system grants no such lock (no lock service, no lock support).
Lock takeLock(int fd) {
    struct flock request = writeLock();
    if (lockRequest(fd, F_OFD_SETLK, &request) == 0) return Lock::Taken;
    if (errno != EAGAIN && errno != EACCES) return Lock::Unavailable;
    // Another copy of the program holds the lock only for the moment of one rewrite; one that
    // keeps it longer has hung, and the writer here gives up rather than hang as well.
    return waitForLock(fd, std::chrono::milliseconds(g_lockWaitMs));
}

} // namespace

bool makeFolders(std::string_view programPath) {
    std::string unused;
    const Fd folder(resolve(programPath, true, true, unused));
    return folder.get() >= 0;
}

bool isTrustedFolder(const std::string& hostPath) {
    std::string unused;
    const Fd folder(resolve(hostPath, true, false, unused));
    struct stat st;
    return folder.get() >= 0 && ::fstat(folder.get(), &st) == 0 && S_ISDIR(st.st_mode) && closedFolder(st);
}

// One locked folder of this process: its identity, the descriptor of the lock file that holds
// the lock and how many FileLocks share it. A child process made by fork() inherits the list
// but not the right to the lock, so each entry names the process that took it.
struct FileLock::Held {
    dev_t device;
    ino_t inode;
    pid_t process;
    int fd;
    int users;
};

namespace {

std::mutex g_lockMutex;
std::vector<FileLock::Held*> g_lockedFolders;

} // namespace

FileLock::FileLock(std::string_view programPath) {
    folder_ = resolve(programPath, false, false, name_);
    struct stat st;
    if (folder_ < 0 || ::fstat(folder_, &st) != 0) return;
    const std::lock_guard<std::mutex> guard(g_lockMutex);
    const pid_t self = ::getpid();
    for (Held* held : g_lockedFolders) {
        if (held->device == st.st_dev && held->inode == st.st_ino && held->process == self) {
            ++held->users;
            held_ = held;
            return;
        }
    }
    Fd fd(openLockFile(folder_));
    if (fd.get() < 0) return; // no lock to be had here: the writer goes on without one
    switch (takeLock(fd.get())) {
    case Lock::Taken:
        held_ = new Held{st.st_dev, st.st_ino, self, fd.release(), 1};
        g_lockedFolders.push_back(held_);
        break;
    case Lock::Busy:
        busy_ = true;
        break;
    case Lock::Unavailable:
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

namespace {

// Makes a rename in the folder survive a crash or power cut. A file system that cannot sync
// a folder changes nothing: the rename has already taken place.
void syncFolder(int folder) {
    const Fd fd(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() >= 0) (void)syncFile(fd.get());
}

// Six characters for a temporary name that no one else can foresee.
std::string uniqueEnding() {
    static constexpr char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    unsigned char bytes[6];
    if (::getrandom(bytes, sizeof bytes, 0) != ssize_t(sizeof bytes)) {
        const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
        for (size_t i = 0; i < sizeof bytes; ++i)
            bytes[i] = static_cast<unsigned char>((now >> (i * 8)) ^ ::getpid());
    }
    std::string ending;
    for (const unsigned char b : bytes)
        ending += kChars[b % (sizeof kChars - 1)];
    return ending;
}

} // namespace

SafeRewrite::SafeRewrite(std::string_view targetProgramPath)
    : own_(std::in_place, targetProgramPath), lock_(*own_) {
    start();
}

SafeRewrite::SafeRewrite(const FileLock& lock) : lock_(lock) {
    start();
}

void SafeRewrite::start() {
    if (!lock_.mayWrite()) {
        status_ = lock_.busy() ? RewriteStatus::LockFailed : RewriteStatus::OpenFailed;
        return;
    }
    if (takeFault(testing::FileFault::Open)) {
        status_ = RewriteStatus::OpenFailed;
        return;
    }
    const int folder = lock_.folder();
    const char* name = lock_.name().c_str();
    // An existing file the user may not write (a read-only data file) is left as it is, as
    // an unwritable folder leaves it. Root may write any file, so a file without a single
    // write permission bit is refused as well: a read-only list stays read-only for everyone.
    // Something at the name that is no regular file (a FIFO, a device, a link put there since
    // the path was resolved) is never replaced.
    struct stat st;
    if (::fstatat(folder, name, &st, AT_SYMLINK_NOFOLLOW) == 0) {
        if (!S_ISREG(st.st_mode) || (st.st_mode & 0222) == 0 ||
            ::faccessat(folder, name, W_OK, AT_EACCESS) != 0) {
            status_ = RewriteStatus::OpenFailed;
            return;
        }
        replaces_ = true;
        mode_ = st.st_mode & 0777;
        owner_ = st.st_uid;
        group_ = st.st_gid;
    } else if (errno == ENOENT) {
        mode_ = newFileMode();
    } else {
        status_ = RewriteStatus::OpenFailed;
        return;
    }
    // The temporary file lies beside the file it replaces, so the rename stays in one folder.
    // It is created new under a name no one else can foresee, readable by the user alone,
    // and never through a link: a file or link someone placed at any name is never opened,
    // written or removed.
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        const std::string temp = std::string(kTempFileName) + "." + uniqueEnding();
        fd = ::openat(folder, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0)
            temp_ = temp;
        else if (errno != EEXIST)
            break;
    }
    if (fd < 0) {
        status_ = RewriteStatus::OpenFailed;
        return;
    }
    file_ = ::fdopen(fd, "wb");
    if (!file_) {
        ::close(fd);
        ::unlinkat(folder, temp_.c_str(), 0);
        temp_.clear();
        status_ = RewriteStatus::OpenFailed;
    }
}

SafeRewrite::~SafeRewrite() {
    if (file_) std::fclose(file_);
    if (!committed_ && !temp_.empty()) ::unlinkat(lock_.folder(), temp_.c_str(), 0);
}

void SafeRewrite::write(std::string_view bytes) {
    if (!ok() || !file_) return;
    if (takeFault(testing::FileFault::Write) ||
        std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size())
        status_ = RewriteStatus::WriteFailed;
}

void SafeRewrite::writeLine(std::string_view line) {
    write(line);
    write("\r\n");
}

RewriteStatus SafeRewrite::commit() {
    if (!ok() || committed_ || !file_) return status_;
    const int fd = fileno(file_);
    bool closeFailed = std::fflush(file_) != 0;
    if (replaces_) {
        // The file stays the owner's and the group's: root gives it back to its owner, anyone
        // else keeps at least its group where they may. A group it could not keep gets no more
        // access than others had, rather than the writer's own group getting the group's.
        struct stat temp;
        const bool root = ::geteuid() == 0;
        bool groupKept = ::fstat(fd, &temp) == 0 && temp.st_gid == group_;
        if (root)
            groupKept = ::fchown(fd, owner_, group_) == 0 || groupKept;
        else if (!groupKept)
            groupKept = ::fchown(fd, uid_t(-1), group_) == 0;
        if (!groupKept) mode_ = (mode_ & ~070u) | ((mode_ & 07u) << 3);
    }
    closeFailed = ::fchmod(fd, mode_) != 0 || syncFile(fd) != 0 || closeFailed;
    closeFailed = (std::fclose(file_) != 0) || closeFailed;
    file_ = nullptr;
    if (takeFault(testing::FileFault::Close) || closeFailed) return status_ = RewriteStatus::CloseFailed;
    const int folder = lock_.folder();
    if (takeFault(testing::FileFault::Rename) ||
        ::renameat(folder, temp_.c_str(), folder, lock_.name().c_str()) != 0)
        return status_ = RewriteStatus::RenameFailed;
    committed_ = true;
    syncFolder(folder);
    return status_;
}

namespace {

RewriteStatus writeAll(SafeRewrite& rw, const std::vector<std::string>& lines) {
    for (const auto& l : lines)
        rw.writeLine(l);
    return rw.commit();
}

} // namespace

RewriteStatus rewriteLines(std::string_view programPath, const std::vector<std::string>& lines) {
    SafeRewrite rw(programPath);
    return writeAll(rw, lines);
}

RewriteStatus rewriteLines(const FileLock& lock, const std::vector<std::string>& lines) {
    SafeRewrite rw(lock);
    return writeAll(rw, lines);
}

namespace testing {
void injectFileFault(FileFault fault) {
    g_fault = fault;
}

void setLockWait(int milliseconds) {
    g_lockWaitMs = milliseconds;
}

int lockWait() {
    return g_lockWaitMs;
}

void setLockService(LockService service) {
    g_lockService = service;
}

void setSyncCall(std::function<int(int fd)> sync) {
    g_syncCall = std::move(sync);
}
} // namespace testing

} // namespace base
