// Scopes that set the writers' lock and disk for one test and put them back however the test
// ends: the lock service of the file system and a file system that keeps no modes (the fakes of
// lockservice.cpp), the writers' wait for the lock, the syncs of the rewrite, and a busy disk;
// and another process that holds a lock.
#pragma once
#include "base/files.h"

#include <chrono>
#include <functional>
#include <string>
#include <sys/types.h>
#include <thread>
#include <unistd.h>

namespace testsupport {

// Sets the fake lock service for this process and the processes it starts: "nfs", "none", or
// nullptr for the real one (lockservice.cpp).
void setLockServiceMode(const char* mode);

// Runs `act` once, in this process, just before the writer's next swap of two names (the lock
// file it swaps in), as another writer whose turn comes in between would act.
void beforeNextSwap(std::function<void()> act);

// Runs `act` once, in this process, just after the next openat that is refused for lack of
// permission (the writer's first look at a lock file it cannot open), as another user whose
// turn comes in between would act.
void afterNextRefusedOpen(std::function<void()> act);

// How the file system answers lock requests: as a local disk (Granted), as a network home that
// grants a write lock only on a descriptor open for writing (WriteLocksNeedWriteAccess, EBADF
// otherwise), or as one without a lock service (NoLocks, ENOLCK for every request).
enum class LockService { Granted, WriteLocksNeedWriteAccess, NoLocks };

class LockServiceFor {
  public:
    explicit LockServiceFor(LockService service) {
        setLockServiceMode(service == LockService::NoLocks                     ? "none"
                           : service == LockService::WriteLocksNeedWriteAccess ? "nfs"
                                                                               : nullptr);
    }
    ~LockServiceFor() { setLockServiceMode(nullptr); }
    LockServiceFor(const LockServiceFor&) = delete;
    LockServiceFor& operator=(const LockServiceFor&) = delete;
};

// Sets the fake file system without modes for this process and the processes it starts: what
// chmod and chown answer there ("0" for success, or an errno), or nullptr for the real one
// (lockservice.cpp).
void setVolumeWithoutModes(const char* changeAnswer);

// A file system that keeps no modes, as an NTFS or exFAT volume (ntfs-3g, exfat-fuse) shows
// every file and folder with the mode fixed at its mount: what is made gets 0755, whatever mode
// was asked for, and chmod and chown change nothing. They answer success, as ntfs-3g does, or
// fail with `changeError` (EPERM, as such a volume answers a writer who is not the mount's user).
class VolumeWithoutModes {
  public:
    explicit VolumeWithoutModes(int changeError = 0) {
        setVolumeWithoutModes(std::to_string(changeError).c_str());
    }
    ~VolumeWithoutModes() { setVolumeWithoutModes(nullptr); }
    VolumeWithoutModes(const VolumeWithoutModes&) = delete;
    VolumeWithoutModes& operator=(const VolumeWithoutModes&) = delete;
};

// Shortens (or lengthens) the writers' wait for a lock.
class LockWaitFor {
  public:
    explicit LockWaitFor(int milliseconds) : saved_(base::testing::lockWait()) {
        base::testing::setLockWait(milliseconds);
    }
    ~LockWaitFor() { base::testing::setLockWait(saved_); }
    LockWaitFor(const LockWaitFor&) = delete;
    LockWaitFor& operator=(const LockWaitFor&) = delete;

  private:
    int saved_;
};

// Sends every fsync of the rewrite through `sync`.
class SyncCallFor {
  public:
    explicit SyncCallFor(std::function<int(int fd)> sync) { base::testing::setSyncCall(std::move(sync)); }
    ~SyncCallFor() { base::testing::setSyncCall({}); }
    SyncCallFor(const SyncCallFor&) = delete;
    SyncCallFor& operator=(const SyncCallFor&) = delete;
};

// A disk as fast as this machine's, and a busy one on which every fsync takes 25 ms longer: a
// copy saving back to back there holds the lock most of the time, and another copy must still
// get its turn within the wait. There the wait is a third of the program's, so that a waiter
// that only looks now and then, instead of queueing, is seen to miss its turn.
struct Disk {
    const char* name;
    int syncDelayMs;
    int lockWaitMs;
};
inline constexpr Disk kLocalDisk = {"local disk", 0, 3000};
inline constexpr Disk kBusyDisk = {"busy disk", 25, 1000};

// The disk's delay on every fsync of the writers, and its wait.
class DiskScope {
  public:
    explicit DiskScope(const Disk& disk)
        : wait_(disk.lockWaitMs), sync_([delay = std::chrono::milliseconds(disk.syncDelayMs)](int fd) {
              if (delay.count() > 0) std::this_thread::sleep_for(delay);
              return ::fsync(fd);
          }) {}

  private:
    LockWaitFor wait_;
    SyncCallFor sync_;
};

// Another process that takes something (a lock, as a second copy of the program or another
// user would) and keeps it until release() is called or the object ends. `take` runs in a
// child process, as `user` when that is not 0, and tells whether it got what it wanted.
class OtherProcessHolding {
  public:
    explicit OtherProcessHolding(const std::function<bool()>& take, unsigned user = 0);
    ~OtherProcessHolding() { release(); }
    OtherProcessHolding(OtherProcessHolding&& other) noexcept;
    OtherProcessHolding(const OtherProcessHolding&) = delete;
    OtherProcessHolding& operator=(const OtherProcessHolding&) = delete;

    bool took() const { return took_; }
    void release();

  private:
    pid_t child_ = 0;
    int release_ = -1;
    bool took_ = false;
};

// A second copy of the program holding the writers' lock of `programPath`'s folder.
OtherProcessHolding otherCopyHolding(const char* programPath);

} // namespace testsupport
