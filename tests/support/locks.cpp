#include "support/locks.h"

#include "support/workdir.h"

#include <cstdio>
#include <optional>
#include <sys/wait.h>
#include <utility>

namespace testsupport {

OtherProcessHolding::OtherProcessHolding(const std::function<bool()>& take, unsigned user) {
    int taken[2], go[2];
    if (::pipe(taken) != 0 || ::pipe(go) != 0) return;
    std::fflush(nullptr);
    child_ = ::fork();
    if (child_ == 0) {
        ::close(go[1]);
        ::close(taken[0]);
        const bool dropped = user == 0 || becomeUser(user, user);
        bool got = false;
        try {
            got = dropped && take();
        } catch (...) {
        }
        const char c = got ? 'y' : 'n';
        char ignored;
        // Keeps what it took until the parent writes to `go` or closes it.
        if (::write(taken[1], &c, 1) != 1 || ::read(go[0], &ignored, 1) < 0) ::_exit(1);
        ::_exit(0);
    }
    ::close(taken[1]);
    ::close(go[0]);
    release_ = go[1];
    char c = 'n';
    took_ = ::read(taken[0], &c, 1) == 1 && c == 'y';
    ::close(taken[0]);
}

OtherProcessHolding::OtherProcessHolding(OtherProcessHolding&& other) noexcept
    : child_(std::exchange(other.child_, 0)), release_(std::exchange(other.release_, -1)),
      took_(other.took_) {}

void OtherProcessHolding::release() {
    if (child_ <= 0) return;
    // A byte, not only the end of the pipe: a process forked later holds its end as well.
    const char c = 'r';
    (void)!::write(release_, &c, 1);
    ::close(release_);
    int status = 0;
    ::waitpid(child_, &status, 0);
    child_ = 0;
}

OtherProcessHolding otherCopyHolding(const char* programPath) {
    return OtherProcessHolding([programPath] {
        static std::optional<base::FileLock> lock; // kept until the child ends
        lock.emplace(programPath);
        return lock->locked();
    });
}

} // namespace testsupport
