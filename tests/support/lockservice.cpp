// The fake lock service of the tests: makes this process's lock requests fail as a file system
// without full lock support answers them. It is linked into the test executables that use
// testsupport::LockServiceFor (its fcntl and flock stand in for the C library's there), and
// preloaded into the program by the first-start tests (LD_PRELOAD). ATOLYN_TEST_LOCKS=nfs refuses
// an exclusive (write) lock on a descriptor not open for writing with EBADF, and a swap of two
// names (renameat2 with RENAME_EXCHANGE) with EINVAL, as an NFS client does;
// ATOLYN_TEST_LOCKS=none refuses every lock with ENOLCK, as a mount without a lock service does.
// Anything else leaves the requests alone. A test may also act once just before the next swap of
// two names, as another writer whose turn comes in between.
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <functional>
#include <sys/file.h>
#include <utility>

namespace testsupport {
// Sets the service for this process and the processes it starts (nullptr: the real one).
void setLockServiceMode(const char* mode) {
    if (mode)
        setenv("ATOLYN_TEST_LOCKS", mode, 1);
    else
        unsetenv("ATOLYN_TEST_LOCKS");
}

static std::function<void()> g_beforeSwap;

void beforeNextSwap(std::function<void()> act) {
    g_beforeSwap = std::move(act);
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
