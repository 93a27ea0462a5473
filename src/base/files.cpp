#include "base/files.h"

#include "base/fd.h"
#include "base/language.h"
#include "base/text.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace base {

namespace {

testing::FileFault g_fault = testing::FileFault::None;

bool takeFault(testing::FileFault f) {
    if (g_fault != f) return false;
    g_fault = testing::FileFault::None;
    return true;
}

} // namespace

bool fileExists(std::string_view programPath) {
    struct stat st;
    return ::stat(hostPath(programPath).c_str(), &st) == 0 && S_ISREG(st.st_mode);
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

bool setFileMode(int fd, unsigned mode) {
    if (::fchmod(fd, mode) == 0) return true;
    return errno == EPERM || errno == EOPNOTSUPP || errno == ENOTSUP || errno == ENOSYS;
}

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

std::function<int(int)> g_syncCall;

int syncFile(int fd) {
    return g_syncCall ? g_syncCall(fd) : ::fsync(fd);
}

} // namespace

RewriteStatus refusalOf(const FileLock& lock) {
    if (lock.busy()) return RewriteStatus::LockFailed;
    if (lock.refused()) return RewriteStatus::LockRefused;
    return RewriteStatus::OpenFailed;
}

namespace {

// What stands in the way and what the user can do about it, by reason and by whether it is the
// user's own, in English and Norwegian: a lock file is removed, something that may hold data is
// moved away, a link is checked. The user's own file names no owner to ask. FILE and OWNER stand
// for the path and the owner's name.
struct RefusalText {
    LockRefusal::Reason reason;
    bool own;
    const char* english;
    const char* norwegian;
};

constexpr RefusalText kRefusalTexts[] = {
    {LockRefusal::Reason::LockFileUnusable, false,
     "Its folder's lock file FILE belongs to OWNER and can be neither used nor replaced; remove it, or have "
     "its owner remove it, and try again.",
     "L\xE5sefilen i mappen, FILE, tilh\xF8rer OWNER og kan verken brukes eller erstattes; fjern den, eller "
     "be eieren fjerne den, og pr\xF8v igjen."},
    {LockRefusal::Reason::LockFileUnusable, true,
     "Its folder's lock file FILE is yours but can be neither used nor replaced; remove it and try again.",
     "L\xE5sefilen i mappen, FILE, er din, men kan verken brukes eller erstattes; fjern den og pr\xF8v "
     "igjen."},
    {LockRefusal::Reason::NotALockFile, false,
     "Its folder's lock file FILE is not an empty lock file and may hold OWNER's data; move it away, or have "
     "its owner move it away, and try again.",
     "L\xE5sefilen i mappen, FILE, er ingen tom l\xE5sefil og kan inneholde data som tilh\xF8rer OWNER; "
     "flytt den bort, eller be eieren flytte den bort, og pr\xF8v igjen."},
    {LockRefusal::Reason::NotALockFile, true,
     "Its folder's lock file FILE is not an empty lock file and may hold your data; move it away and try "
     "again.",
     "L\xE5sefilen i mappen, FILE, er ingen tom l\xE5sefil og kan inneholde dine data; flytt den bort og "
     "pr\xF8v igjen."},
    {LockRefusal::Reason::LinkOthersPlaced, false,
     "The link FILE, which belongs to OWNER, could have been put there by someone else and leads where they "
     "may not write, so it is not followed; check it and try again.",
     "Lenken FILE, som tilh\xF8rer OWNER, kan v\xE6re lagt der av en annen og f\xF8rer dit vedkommende ikke "
     "kan skrive, s\xE5 den f\xF8lges ikke; sjekk den og pr\xF8v igjen."},
    {LockRefusal::Reason::LinkOthersPlaced, true,
     "Your link FILE could have been put there by someone else and leads where they may not write, so it is "
     "not followed; check it and try again.",
     "Lenken din FILE kan v\xE6re lagt der av en annen og f\xF8rer dit vedkommende ikke kan skrive, s\xE5 "
     "den f\xF8lges ikke; sjekk den og pr\xF8v igjen."},
};

// `text` with FILE and OWNER replaced by the path and the owner's name, looked for in `text`
// alone, so that a path that holds either word stays as it is.
std::string filledIn(std::string_view text, const std::string& file, const std::string& owner) {
    std::string out;
    while (!text.empty()) {
        const size_t at = std::min(text.find("FILE"), text.find("OWNER"));
        out += text.substr(0, at);
        if (at == std::string_view::npos) break;
        const bool isFile = text.compare(at, 4, "FILE") == 0;
        out += isFile ? file : owner;
        text.remove_prefix(at + (isFile ? 4 : 5));
    }
    return out;
}

} // namespace

std::string lockRefusalText(int language, RewriteStatus status, const LockRefusal& refusal) {
    const bool english = lang::english(language);
    if (status == RewriteStatus::LockFailed)
        return english ? "Another copy of the program is writing it; try again in a moment."
                       : "En annen kopi av programmet skriver den; pr\xF8v igjen om litt.";
    if (status != RewriteStatus::LockRefused) return {};
    // The path and the user name come from the system in UTF-8.
    const std::string file = utf8ToCp1252(refusal.path);
    const std::string owner = utf8ToCp1252(refusal.owner);
    for (const RefusalText& t : kRefusalTexts)
        if (t.reason == refusal.reason && t.own == refusal.own)
            return filledIn(english ? t.english : t.norwegian, file, owner);
    return {};
}

namespace {

// Makes a rename in the folder survive a crash or power cut. A file system that cannot sync
// a folder changes nothing: the rename has already taken place.
void syncFolder(int folder) {
    const Fd fd(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() >= 0) (void)syncFile(fd.get());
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
        status_ = refusalOf(lock_);
        return;
    }
    // The lock found the folder closed to the writer: nothing is written there unlocked.
    if (lock_.unwritable() || takeFault(testing::FileFault::Open)) {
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
        const std::string temp = tempFileName();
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
    closeFailed = !setFileMode(fd, mode_) || syncFile(fd) != 0 || closeFailed;
    closeFailed = (std::fclose(file_) != 0) || closeFailed;
    file_ = nullptr;
    if (takeFault(testing::FileFault::Close) || closeFailed) return status_ = RewriteStatus::CloseFailed;
    const int folder = lock_.folder();
    if (!lock_.stillHolds()) return status_ = RewriteStatus::LockFailed;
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

void setSyncCall(std::function<int(int fd)> sync) {
    g_syncCall = std::move(sync);
}
} // namespace testing

} // namespace base
