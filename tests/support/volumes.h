// Real NTFS and exFAT volumes for one test, as a USB stick is mounted: an image in a temporary
// folder, made and mounted through the drivers users have (ntfs-3g, exfat-fuse on a loop
// device), which show every file and folder as the mount's user and group with the mount's
// umask, and keep no modes or owners of their own.
#pragma once
#include <string>

namespace testsupport {

enum class VolumeKind { Ntfs, Exfat };

// "NTFS" or "exFAT".
const char* nameOf(VolumeKind kind);

// Mounts a fresh 16 MiB volume with uid=`user`, gid=`group` and `umask`; its end unmounts it,
// detaches its loop device and removes the folder. A process of its own (the keeper, started
// before anything is made) does that, so that nothing is left behind when the test fails, ends
// early or its process is killed. Needs root, /dev/fuse and the volume's tools; where one is
// missing, or the mount fails, unavailable() tells why, for the test to skip with.
//
//   const MountedVolume volume(VolumeKind::Exfat, 4242, 4242);
//   if (!volume.unavailable().empty()) GTEST_SKIP() << volume.unavailable();
class MountedVolume {
  public:
    MountedVolume(VolumeKind kind, unsigned user, unsigned group, unsigned umask = 022);
    // Leaves the volume first if the current folder lies on it. A mount or loop device the
    // keeper could not remove is a failure of the test.
    ~MountedVolume();
    MountedVolume(const MountedVolume&) = delete;
    MountedVolume& operator=(const MountedVolume&) = delete;

    // Why there is no volume; empty when it is mounted.
    const std::string& unavailable() const { return unavailable_; }
    // Where it is mounted.
    const std::string& path() const { return path_; }

  private:
    std::string mount(VolumeKind kind, unsigned user, unsigned group, unsigned umask);

    std::string folder_; // the temporary folder: the image and the mount point
    std::string path_;
    std::string unavailable_;
    int letGo_ = -1;       // a line here tells the keeper to clean up
    int keeperEnded_ = -1; // reads what the keeper left behind, until it ends
};

} // namespace testsupport
