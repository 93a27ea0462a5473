// The fake lock service of the tests, and a file system that keeps no modes: makes this
// process's lock requests fail as a file system without full lock support answers them, and
// its files get modes as an NTFS or exFAT volume gives them. It is linked into the test
// executables that use testsupport::LockServiceFor or VolumeWithoutModes (its functions stand
// in for the C library's there), and preloaded into the program by the first-start tests
// (LD_PRELOAD).
//
// ATOLYN_TEST_LOCKS=nfs refuses an exclusive (write) lock on a descriptor not open for writing
// with EBADF, and a swap of two names (renameat2 with RENAME_EXCHANGE) with EINVAL, as an NFS
// client does; ATOLYN_TEST_LOCKS=none refuses every lock with ENOLCK, as a mount without a lock
// service does. Anything else leaves the requests alone. A test may also act once just before
// the next swap of two names, or just after the next open refused for lack of permission, as
// another writer whose turn comes in between.
//
// ATOLYN_TEST_NO_MODES=E (a number) is a volume whose driver (ntfs-3g, exfat-fuse) shows every
// file and folder with the mode fixed at its mount: what is made through open, creat or mkdir
// gets 0755 (umask 022 applied to 0777), whatever mode was asked for, and chmod and chown change
// nothing and answer success when E is 0 (as ntfs-3g does) or fail with errno E. Files the C
// library opens itself (fopen) keep the mode they were made with.
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <functional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace testsupport {
// Sets the service for this process and the processes it starts (nullptr: the real one).
void setLockServiceMode(const char* mode) {
    if (mode)
        setenv("ATOLYN_TEST_LOCKS", mode, 1);
    else
        unsetenv("ATOLYN_TEST_LOCKS");
}

void setVolumeWithoutModes(const char* changeAnswer) {
    if (changeAnswer)
        setenv("ATOLYN_TEST_NO_MODES", changeAnswer, 1);
    else
        unsetenv("ATOLYN_TEST_NO_MODES");
}

static std::function<void()> g_beforeSwap;

void beforeNextSwap(std::function<void()> act) {
    g_beforeSwap = std::move(act);
}

static std::function<void()> g_afterRefusedOpen;

void afterNextRefusedOpen(std::function<void()> act) {
    g_afterRefusedOpen = std::move(act);
}

// Runs the act after an open refused for lack of permission, keeping the open's errno.
static void refusedOpen() {
    if (errno != EACCES || !g_afterRefusedOpen) return;
    const int saved = errno;
    std::exchange(g_afterRefusedOpen, nullptr)();
    errno = saved;
}
} // namespace testsupport

extern "C" {

using FcntlCall = int (*)(int, int, ...);

static int service(void) {
    const char* mode = getenv("ATOLYN_TEST_LOCKS");
    if (mode && strcmp(mode, "nfs") == 0) return 1;
    if (mode && strcmp(mode, "none") == 0) return 2;
    return 0;
}

static FcntlCall realFcntl(const char* name) {
    return reinterpret_cast<FcntlCall>(dlsym(RTLD_NEXT, name));
}

static int openForReadingOnly(int fd) {
    const int flags = realFcntl("fcntl")(fd, F_GETFL);
    return flags != -1 && (flags & O_ACCMODE) == O_RDONLY;
}

// -1 (errno set) when the request is refused, 0 when it goes to the system.
static int refuse(int fd, int exclusive) {
    const int s = service();
    if (s == 2) {
        errno = ENOLCK;
        return -1;
    }
    if (s == 1 && exclusive && openForReadingOnly(fd)) {
        errno = EBADF;
        return -1;
    }
    return 0;
}

int flock(int fd, int operation) noexcept {
    if (!(operation & LOCK_UN) && refuse(fd, (operation & LOCK_EX) != 0) != 0) return -1;
    return reinterpret_cast<int (*)(int, int)>(dlsym(RTLD_NEXT, "flock"))(fd, operation);
}

static int lockCommand(int command) {
    return command == F_SETLK || command == F_SETLKW || command == F_OFD_SETLK || command == F_OFD_SETLKW;
}

static int forward(const char* name, int fd, int command, void* argument) {
    if (lockCommand(command)) {
        const auto* request = static_cast<const struct flock*>(argument);
        if (request->l_type != F_UNLCK && refuse(fd, request->l_type == F_WRLCK) != 0) return -1;
    }
    return realFcntl(name)(fd, command, argument);
}

int fcntl(int fd, int command, ...) {
    va_list args;
    va_start(args, command);
    void* argument = va_arg(args, void*);
    va_end(args);
    return forward("fcntl", fd, command, argument);
}

int fcntl64(int fd, int command, ...) {
    va_list args;
    va_start(args, command);
    void* argument = va_arg(args, void*);
    va_end(args);
    return forward("fcntl64", fd, command, argument);
}

int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned int flags) noexcept {
    if ((flags & RENAME_EXCHANGE) && testsupport::g_beforeSwap)
        std::exchange(testsupport::g_beforeSwap, nullptr)();
    if (service() == 1 && (flags & RENAME_EXCHANGE)) {
        errno = EINVAL;
        return -1;
    }
    using Rename = int (*)(int, const char*, int, const char*, unsigned int);
    return reinterpret_cast<Rename>(dlsym(RTLD_NEXT, "renameat2"))(fromFolder, from, toFolder, to, flags);
}

} // extern "C"

// The volume without modes.
namespace {

const mode_t kVolumeMode = 0755;

// What chmod and chown answer on the volume without modes: 0 (success) or an errno; -1 where
// the file system keeps modes.
int changeAnswer() {
    const char* answer = getenv("ATOLYN_TEST_NO_MODES");
    return answer ? atoi(answer) : -1;
}

template <typename Call> Call real(const char* name) {
    return reinterpret_cast<Call>(dlsym(RTLD_NEXT, name));
}

// A chmod or chown there: nothing changes.
int unchanged(int answer) {
    if (answer == 0) return 0;
    errno = answer;
    return -1;
}

// An open that may make a file passes a mode.
bool makes(int flags) {
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE;
}

// A file opened to be made shows the volume's mode.
int madeFile(int fd, int flags) {
    if (fd >= 0 && makes(flags) && changeAnswer() >= 0) {
        const int saved = errno;
        (void)real<int (*)(int, mode_t)>("fchmod")(fd, kVolumeMode);
        errno = saved;
    }
    return fd;
}

int madeFolder(int result, int folder, const char* path) {
    if (result == 0 && changeAnswer() >= 0)
        (void)real<int (*)(int, const char*, mode_t, int)>("fchmodat")(folder, path, kVolumeMode, 0);
    return result;
}

using OpenCall = int (*)(const char*, int, ...);
using OpenAtCall = int (*)(int, const char*, int, ...);

} // namespace

// The mode argument of an open that may make a file (none is passed otherwise).
#define MODE_ARGUMENT(flags)                                                                                 \
    mode_t mode = 0;                                                                                         \
    if (makes(flags)) {                                                                                      \
        va_list args;                                                                                        \
        va_start(args, flags);                                                                               \
        mode = va_arg(args, mode_t);                                                                         \
        va_end(args);                                                                                        \
    }

extern "C" {

int open(const char* path, int flags, ...) {
    MODE_ARGUMENT(flags)
    return madeFile(real<OpenCall>("open")(path, flags, mode), flags);
}

int open64(const char* path, int flags, ...) {
    MODE_ARGUMENT(flags)
    return madeFile(real<OpenCall>("open64")(path, flags, mode), flags);
}

int openat(int folder, const char* path, int flags, ...) {
    MODE_ARGUMENT(flags)
    const int fd = madeFile(real<OpenAtCall>("openat")(folder, path, flags, mode), flags);
    if (fd < 0) testsupport::refusedOpen();
    return fd;
}

int openat64(int folder, const char* path, int flags, ...) {
    MODE_ARGUMENT(flags)
    return madeFile(real<OpenAtCall>("openat64")(folder, path, flags, mode), flags);
}

int creat(const char* path, mode_t mode) {
    return madeFile(real<int (*)(const char*, mode_t)>("creat")(path, mode), O_CREAT);
}

int creat64(const char* path, mode_t mode) {
    return madeFile(real<int (*)(const char*, mode_t)>("creat64")(path, mode), O_CREAT);
}

int mkdir(const char* path, mode_t mode) noexcept {
    return madeFolder(real<int (*)(const char*, mode_t)>("mkdir")(path, mode), AT_FDCWD, path);
}

int mkdirat(int folder, const char* path, mode_t mode) noexcept {
    return madeFolder(real<int (*)(int, const char*, mode_t)>("mkdirat")(folder, path, mode), folder, path);
}

int chmod(const char* path, mode_t mode) noexcept {
    if (const int answer = changeAnswer(); answer >= 0) return unchanged(answer);
    return real<int (*)(const char*, mode_t)>("chmod")(path, mode);
}

int fchmod(int fd, mode_t mode) noexcept {
    if (const int answer = changeAnswer(); answer >= 0) return unchanged(answer);
    return real<int (*)(int, mode_t)>("fchmod")(fd, mode);
}

int fchmodat(int folder, const char* path, mode_t mode, int flags) noexcept {
    if (const int answer = changeAnswer(); answer >= 0) return unchanged(answer);
    return real<int (*)(int, const char*, mode_t, int)>("fchmodat")(folder, path, mode, flags);
}

int chown(const char* path, uid_t owner, gid_t group) noexcept {
    if (const int answer = changeAnswer(); answer >= 0) return unchanged(answer);
    return real<int (*)(const char*, uid_t, gid_t)>("chown")(path, owner, group);
}

int lchown(const char* path, uid_t owner, gid_t group) noexcept {
    if (const int answer = changeAnswer(); answer >= 0) return unchanged(answer);
    return real<int (*)(const char*, uid_t, gid_t)>("lchown")(path, owner, group);
}

int fchown(int fd, uid_t owner, gid_t group) noexcept {
    if (const int answer = changeAnswer(); answer >= 0) return unchanged(answer);
    return real<int (*)(int, uid_t, gid_t)>("fchown")(fd, owner, group);
}

int fchownat(int folder, const char* path, uid_t owner, gid_t group, int flags) noexcept {
    if (const int answer = changeAnswer(); answer >= 0) return unchanged(answer);
    return real<int (*)(int, const char*, uid_t, gid_t, int)>("fchownat")(folder, path, owner, group, flags);
}

} // extern "C"
