// The lock a writer holds across its whole read, change and rename of a data file, so that two
// copies of the program, or two users of one data folder, that edit files of one folder take
// turns and neither loses what the other stored.
#pragma once
#include "base/folderwalk.h"

#include <string>
#include <string_view>

namespace base {

// The lock file a writer takes in the folder of the file it rewrites. It stays in the folder
// between writes.
inline constexpr std::string_view kLockFileName = ".atolyn.lock";

// Why the lock refused a writer the user may otherwise write: what stands in the way, where it
// lies and whose it is, for the message that tells the user.
struct LockRefusal {
    enum class Reason {
        LockFileUnusable, // the folder's lock file can be neither used nor replaced
        NotALockFile,     // at the lock file's name stands something that is no empty file
        LinkOthersPlaced, // a link on the way that others could have put at its name leads where
                          // they may not write
    };
    Reason reason = Reason::LockFileUnusable;
    std::string path;  // as the system names it
    std::string owner; // its owner's user name (or number)
    bool own = false;  // it is the user's own
};

// The lock is a write lock on the folder's lock file (kLockFileName), which a network home (NFS)
// grants as a local disk does. Any empty regular file at that name that the writer can open for
// writing serves as the lock file, whatever its mode, owner or group: a volume that keeps no modes
// (NTFS, exFAT, a Windows share) shows every file with the modes of its mount. The lock file is
// made, and its owner or root mends it each time it is taken where the file system keeps it, open
// for reading and writing to those who may write the folder and to no one else (the folder's
// owner, and its group where the group may write it); root gives it the folder's owner as well.
// Only a file with one name is mended, so that nothing linked elsewhere changes.
//
// A writer who cannot open what stands at the name (another user's file closed to it, a link, a
// FIFO) replaces it with a lock file of its own where it may, in one atomic swap, and then waits
// while any process holds a lock on the file it swapped out, as the kernel records it; past the
// wait the old file goes back and the writer gives up (busy()). After taking the lock a writer
// checks that the name still holds the file it locked, else takes the lock again: so whoever
// writes holds the lock of the file at the name. A writer that may neither use nor replace the
// lock file is refused (refused()), and so is one that finds at the name a file that holds
// something, a folder or a device: that is no lock file, and it is left as it is.
//
// A writer waits in the kernel's queue for a short, bounded time, in its own thread, then gives
// up (busy()); a wait that ends leaves nothing behind. Only a file system that grants no lock at
// all (the request answers ENOLCK, EOPNOTSUPP or EINVAL) lets the writer write without the lock;
// in a folder the writer may not write it may read, and its rewrite fails (unwritable()).
//
// Within one process the lock is the process's: threads do not exclude each other. A second
// FileLock on the same folder, in any thread, is granted as soon as the first is held (the
// rewrite under a writer that already holds it), and the folder stays locked until the last one
// is released. A process that writes one folder from several threads keeps them apart itself.
//
// The lock also resolves the file's path once for the writer, by the writer's walk
// (base/folderwalk.h): the file read under the lock is the file replaced.
class FileLock {
  public:
    explicit FileLock(std::string_view programPath);
    explicit FileLock(const HostPath& path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // How taking the lock ended.
    enum class State {
        Held,       // the lock is held
        Unlocked,   // not locked, and the writer may go on: the file system grants no lock at all
        Unwritable, // not locked: the writer may not write the folder, so it may read, but its
                    // rewrite fails (the folder may be opened to it a moment later, unlocked)
        Busy,       // another holder kept the lock past the wait
        Refused,    // the lock file can be neither used nor replaced, or a link may not be followed
        Failed,     // the path may not be written through, or a step failed
        Again,      // only while the lock is taken: the lock file changed meanwhile, look again
    };

    // The lock is held.
    bool locked() const { return held_ != nullptr; }
    // Not locked because another holder kept the lock past the wait.
    bool busy() const { return state_ == State::Busy; }
    // Not locked because the folder's lock file can be neither used nor replaced (refusal()).
    bool refused() const { return state_ == State::Refused; }
    // True when a writer may go on: the path was resolved and the lock is held, or this file
    // system grants no lock at all, or the folder cannot be written anyway (unwritable()).
    bool mayWrite() const {
        return folder_ >= 0 &&
               (state_ == State::Held || state_ == State::Unlocked || state_ == State::Unwritable);
    }
    // The writer may not write the folder: a rewrite under this lock fails rather than write
    // unlocked should the folder be opened to it meanwhile.
    bool unwritable() const { return state_ == State::Unwritable; }
    // True unless the lock is held and the folder's lock file is no longer the file it holds. A
    // rewrite checks it last before it replaces the file, and gives up when another writer has
    // swapped the lock file out meanwhile: that writer waits for this one by the kernel's list of
    // locks, and the check keeps the two apart should that list, read a page at a time while it
    // changes, have missed this holder.
    bool stillHolds() const;
    // The folder that holds the file, as a descriptor for the *at calls (-1 when the path may
    // not be written through), and the file's name in it.
    int folder() const { return folder_; }
    const std::string& name() const { return name_; }
    // Where the lock file lies and whose it is, when refused().
    const LockRefusal& refusal() const { return refusal_; }

    struct Held;

  private:
    void take(const WalkPath& path);

    int folder_ = -1;
    std::string name_;
    Held* held_ = nullptr;
    State state_ = State::Failed;
    LockRefusal refusal_;
};

namespace testing {
// How long a FileLock waits for another holder, in milliseconds (tests shorten it).
void setLockWait(int milliseconds);
int lockWait();
} // namespace testing

} // namespace base
