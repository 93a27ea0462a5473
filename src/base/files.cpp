#include "base/files.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <strings.h>
#include <sys/file.h>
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

// The entry of `dir` whose name equals `name` ignoring ASCII case; `name` itself when
// it exists exactly or nothing matches.
std::string matchComponent(const std::string& dir, const std::string& name) {
    std::string exact = dir.empty() ? name : dir + "/" + name;
    struct stat st;
    if (::lstat(exact.c_str(), &st) == 0) return name;
    DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
    if (!d) return name;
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

std::string folderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// True when a writer may follow the link at `link` (lstat gave `st`): the user made it, or
// it lies in a folder of the user's own that no one else may write, so no one else can have
// put it there. A link another user placed in a shared folder is never followed, whatever the
// kernel's own protected-symlinks setting is.
bool mayFollowLink(const std::string& link, const struct stat& st) {
    const uid_t user = ::geteuid();
    if (st.st_uid == user) return true;
    const std::string folder = folderOf(link);
    struct stat dir;
    if (::stat(folder.empty() ? "." : folder.c_str(), &dir) != 0) return false;
    return dir.st_uid == user && (dir.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// The file that `path` names once symbolic links in its last component are followed: the
// path itself when that is no link (or does not exist), the file a link points to (which
// need not exist yet). Empty when the links loop or cannot be read, or when a link may not
// be followed by a writer (see mayFollowLink).
std::string followLinks(std::string path) {
    for (int hop = 0; hop < 40; ++hop) {
        struct stat st;
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
        if (!mayFollowLink(path, st)) return {};
        char buffer[PATH_MAX];
        const ssize_t n = ::readlink(path.c_str(), buffer, sizeof buffer);
        if (n <= 0 || size_t(n) >= sizeof buffer) return {};
        std::string link(buffer, size_t(n));
        const size_t slash = path.rfind('/');
        if (link[0] != '/' && slash != std::string::npos) link = path.substr(0, slash + 1) + link;
        path = link;
    }
    return {};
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

bool makeFolders(std::string_view programPath) {
    const std::string path = hostPath(programPath);
    std::string prefix;
    size_t from = 0;
    while (from <= path.size()) {
        size_t slash = path.find('/', from);
        if (slash == std::string::npos) slash = path.size();
        prefix = path.substr(0, slash);
        if (!prefix.empty() && !isDirectory(prefix) && ::mkdir(prefix.c_str(), 0777) != 0 && errno != EEXIST)
            return false;
        from = slash + 1;
    }
    return isDirectory(path);
}

int openRegularFile(const std::string& hostPath) {
    // Opened without blocking, so that a FIFO without a writer does not hold the open; the
    // type is checked on what was opened, not on a name that may change in between.
    const int fd = ::open(hostPath.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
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

LineReader::LineReader(std::string_view programPath) {
    const int fd = openRegularFile(hostPath(programPath));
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

ReadStatus readLines(std::string_view programPath, std::vector<std::string>& lines) {
    lines.clear();
    LineReader r(programPath);
    std::string line;
    while (r.readLine(line))
        lines.push_back(line);
    if (r.failed()) return ReadStatus::Failed;
    return r.isOpen() ? ReadStatus::Ok : ReadStatus::Missing;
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

} // namespace

// One locked folder of this process: its identity, the descriptor that holds the flock and
// how many FileLocks share it. A child process made by fork() inherits the list but not the
// right to the lock, so each entry names the process that took it.
struct FileLock::Folder {
    dev_t device;
    ino_t inode;
    pid_t process;
    int fd;
    int users;
};

namespace {

std::mutex g_lockMutex;
std::vector<FileLock::Folder*> g_lockedFolders;

} // namespace

FileLock::FileLock(std::string_view programPath) {
    const std::string host = hostPath(programPath);
    target_ = followLinks(host);
    // A link that may not be followed leaves the lock on the folder of the link itself.
    const std::string folder = folderOf(target_.empty() ? host : target_);
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        return;
    }
    const std::lock_guard<std::mutex> guard(g_lockMutex);
    const pid_t self = ::getpid();
    for (Folder* held : g_lockedFolders) {
        if (held->device == st.st_dev && held->inode == st.st_ino && held->process == self) {
            ++held->users;
            folder_ = held;
            ::close(fd);
            return;
        }
    }
    // Another copy of the program holds the lock only for the moment of one rewrite; one
    // that keeps it longer has hung, and the writer here gives up rather than hang as well.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(g_lockWaitMs);
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        if ((error != EWOULDBLOCK && error != EINTR) || std::chrono::steady_clock::now() >= deadline) {
            busy_ = error == EWOULDBLOCK || error == EINTR;
            ::close(fd);
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    folder_ = new Folder{st.st_dev, st.st_ino, self, fd, 1};
    g_lockedFolders.push_back(folder_);
}

FileLock::~FileLock() {
    if (!folder_) return;
    const std::lock_guard<std::mutex> guard(g_lockMutex);
    if (--folder_->users > 0) return;
    ::close(folder_->fd); // releases the flock
    std::erase(g_lockedFolders, folder_);
    delete folder_;
}

namespace {

std::string g_lastSyncedFolder = "(none)";

// Makes a rename in the folder survive a crash or power cut. A file system that cannot sync
// a folder changes nothing: the rename has already taken place.
void syncFolder(const std::string& folder) {
    g_lastSyncedFolder = folder;
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    (void)::fsync(fd);
    ::close(fd);
}

} // namespace

SafeRewrite::SafeRewrite(std::string_view targetProgramPath) : lock_(targetProgramPath) {
    if (!lock_.locked()) {
        status_ = lock_.busy() ? RewriteStatus::LockFailed : RewriteStatus::OpenFailed;
        return;
    }
    const std::string& target = lock_.target();
    if (target.empty() || takeFault(testing::FileFault::Open)) {
        status_ = RewriteStatus::OpenFailed;
        return;
    }
    // An existing file the user may not write (a read-only data file) is left as it is, as
    // an unwritable folder leaves it. Root may write any file, so a file without a single
    // write permission bit is refused as well: a read-only list stays read-only for everyone.
    // The result keeps the file's permission bits only when it is the user's own regular file;
    // otherwise it gets those of a new file.
    struct stat st;
    if (::lstat(target.c_str(), &st) == 0) {
        if ((st.st_mode & 0222) == 0 || ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
            status_ = RewriteStatus::OpenFailed;
            return;
        }
        mode_ = S_ISREG(st.st_mode) && st.st_uid == ::geteuid() ? st.st_mode & 07777 : newFileMode();
    } else {
        mode_ = newFileMode();
    }
    // The temporary file lies beside the file it replaces, so the rename stays in one folder.
    // It is created new under a name no one else can foresee, readable by the user alone,
    // and never through a link: a file or link someone placed at any name is never opened,
    // written or removed.
    std::string pattern = folderOf(target) + std::string(kTempFileName) + ".XXXXXX";
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) {
        status_ = RewriteStatus::OpenFailed;
        return;
    }
    temp_ = pattern;
    file_ = ::fdopen(fd, "wb");
    if (!file_) {
        ::close(fd);
        ::unlink(temp_.c_str());
        temp_.clear();
        status_ = RewriteStatus::OpenFailed;
    }
}

SafeRewrite::~SafeRewrite() {
    if (file_) std::fclose(file_);
    if (!committed_ && !temp_.empty()) ::unlink(temp_.c_str());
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
    bool closeFailed =
        std::fflush(file_) != 0 || ::fchmod(fileno(file_), mode_) != 0 || ::fsync(fileno(file_)) != 0;
    closeFailed = (std::fclose(file_) != 0) || closeFailed;
    file_ = nullptr;
    if (takeFault(testing::FileFault::Close) || closeFailed) return status_ = RewriteStatus::CloseFailed;
    if (takeFault(testing::FileFault::Rename) || std::rename(temp_.c_str(), lock_.target().c_str()) != 0)
        return status_ = RewriteStatus::RenameFailed;
    committed_ = true;
    syncFolder(folderOf(lock_.target()));
    return status_;
}

RewriteStatus rewriteLines(std::string_view programPath, const std::vector<std::string>& lines) {
    SafeRewrite rw(programPath);
    for (const auto& l : lines)
        rw.writeLine(l);
    return rw.commit();
}

namespace testing {
void injectFileFault(FileFault fault) {
    g_fault = fault;
}

void setLockWait(int milliseconds) {
    g_lockWaitMs = milliseconds;
}

std::string lastSyncedFolder() {
    return g_lastSyncedFolder;
}

void clearLastSyncedFolder() {
    g_lastSyncedFolder = "(none)";
}
} // namespace testing

} // namespace base
