#include "support/volumes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace testsupport {

namespace {

constexpr off_t kImageSize = off_t(16) << 20;

// The tools lie in sbin, which the tests' PATH may not hold.
const std::string kPath = "PATH=\"$PATH:/usr/sbin:/sbin\"; export PATH; ";

std::string shellWord(const std::string& text) {
    std::string q = "'";
    for (const char c : text)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// Runs a shell command; its exit code (-1 when it did not end normally) and what it printed.
int run(const std::string& command, std::string& output) {
    output.clear();
    std::FILE* pipe = ::popen((kPath + command + " 2>&1").c_str(), "re");
    if (!pipe) return -1;
    char buffer[512];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        output.append(buffer, n);
    const int status = ::pclose(pipe);
    while (!output.empty() && (output.back() == '\n' || output.back() == ' '))
        output.pop_back();
    return status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The keeper, run as `sh -c` with the folder, the mount point and the image: waits for a line,
// or for the end of the test's process, then unmounts the volume (again while it is busy, at
// last lazily), detaches every loop device of the image (one the driver still holds goes when
// the driver ends), waits for them to go and removes the folder (not while anything is still
// mounted there). It prints what is left.
const char* const kKeeper = R"sh(exec 2>/dev/null
read -r line
cd /
mounted() { awk -v m="$2" '$5 == m { found = 1 } END { exit !found }' /proc/self/mountinfo; }
loops() { losetup -n -O NAME -j "$3"; }
i=0
while mounted "$@" && [ $i -lt 50 ]; do
  umount "$2" || fusermount -u "$2" || sleep 0.1
  i=$((i + 1))
done
mounted "$@" && umount -l "$2"
for device in $(loops "$@"); do losetup -d "$device"; done
i=0
while [ -n "$(loops "$@")" ] && [ $i -lt 50 ]; do
  sleep 0.1
  i=$((i + 1))
done
[ -n "$(loops "$@")" ] && echo "loop devices left:" $(loops "$@")
if mounted "$@"; then echo "still mounted: $2"; else rm -rf "$1"; fi
)sh";

struct Tool {
    const char* name;
    const char* package;
};

} // namespace

const char* nameOf(VolumeKind kind) {
    return kind == VolumeKind::Ntfs ? "NTFS" : "exFAT";
}

MountedVolume::MountedVolume(VolumeKind kind, unsigned user, unsigned group, unsigned umask) {
    unavailable_ = mount(kind, user, group, umask);
    if (!unavailable_.empty()) unavailable_ = std::string("no ") + nameOf(kind) + " volume: " + unavailable_;
}

std::string MountedVolume::mount(VolumeKind kind, unsigned user, unsigned group, unsigned umask) {
    if (::geteuid() != 0) return "mounting one needs root";
    if (::access("/dev/fuse", R_OK | W_OK) != 0) return "no /dev/fuse";
    const std::vector<Tool> tools = kind == VolumeKind::Ntfs
                                        ? std::vector<Tool>{{"mkntfs", "ntfs-3g"}, {"ntfs-3g", "ntfs-3g"}}
                                        : std::vector<Tool>{{"mkfs.exfat", "exfatprogs"},
                                                            {"losetup", "mount"},
                                                            {"mount.exfat-fuse", "exfat-fuse"}};
    std::string output;
    for (const Tool& tool : tools)
        if (run("command -v " + std::string(tool.name), output) != 0)
            return std::string(tool.name) + " is missing (Debian package " + tool.package + ")";

    std::string folder = (fs::temp_directory_path() / "atolyn-volume-XXXXXX").string();
    if (!::mkdtemp(folder.data())) return "cannot make a temporary folder";
    folder_ = folder;
    const std::string image = folder_ + "/volume.img";
    path_ = folder_ + "/mnt";
    // Users reach the mount point.
    if (::chmod(folder_.c_str(), 0755) != 0 || ::mkdir(path_.c_str(), 0755) != 0)
        return "cannot make the mount point";

    // The keeper starts before anything is mounted, in a session of its own: it is no process of
    // the test's that a runner ending the test would end with it.
    int letGo[2], ended[2];
    if (::pipe2(letGo, O_CLOEXEC) != 0) return "cannot start the keeper";
    if (::pipe2(ended, O_CLOEXEC) != 0) {
        ::close(letGo[0]);
        ::close(letGo[1]);
        return "cannot start the keeper";
    }
    const std::string script = kPath + kKeeper;
    const char* const argv[] = {
        "sh",          "-c",          script.c_str(), "atolyn-volume-keeper", folder_.c_str(),
        path_.c_str(), image.c_str(), nullptr};
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        ::setsid();
        if (::fork() != 0) ::_exit(0);
        ::dup2(letGo[0], 0);
        ::dup2(ended[1], 1);
        ::dup2(ended[1], 2);
        ::close_range(3, ~0U, 0);
        ::execv("/bin/sh", const_cast<char* const*>(argv));
        ::_exit(127);
    }
    ::close(letGo[0]);
    ::close(ended[1]);
    if (child < 0) {
        ::close(letGo[1]);
        ::close(ended[0]);
        return "cannot start the keeper";
    }
    ::waitpid(child, nullptr, 0);
    letGo_ = letGo[1];
    keeperEnded_ = ended[0];

    const int fd = ::open(image.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    const bool made = fd >= 0 && ::ftruncate(fd, kImageSize) == 0;
    if (fd >= 0) ::close(fd);
    if (!made) return "cannot make the image";

    char mask[8];
    std::snprintf(mask, sizeof mask, "%03o", umask);
    const std::string options =
        "-o uid=" + std::to_string(user) + ",gid=" + std::to_string(group) + ",umask=" + mask + " ";
    std::string mountCommand;
    if (kind == VolumeKind::Ntfs) {
        if (run("mkntfs -F -Q -q " + shellWord(image), output) != 0) return "mkntfs failed: " + output;
        mountCommand = "ntfs-3g " + options + shellWord(image);
    } else {
        if (run("mkfs.exfat " + shellWord(image), output) != 0) return "mkfs.exfat failed: " + output;
        // exfat-fuse mounts block devices only.
        if (run("losetup -f --show " + shellWord(image), output) != 0) return "losetup failed: " + output;
        mountCommand = "mount.exfat-fuse " + options + shellWord(output);
    }
    if (run(mountCommand + " " + shellWord(path_), output) != 0) return mountCommand + " failed: " + output;
    struct stat volume, around;
    if (::stat(path_.c_str(), &volume) != 0 || ::stat(folder_.c_str(), &around) != 0 ||
        volume.st_dev == around.st_dev)
        return "the mount left " + path_ + " as it was";
    return {};
}

MountedVolume::~MountedVolume() {
    struct stat here, volume;
    if (unavailable_.empty() && ::stat(".", &here) == 0 && ::stat(path_.c_str(), &volume) == 0 &&
        here.st_dev == volume.st_dev)
        (void)!::chdir("/");
    if (letGo_ < 0) {
        std::error_code ec;
        if (!folder_.empty()) fs::remove_all(folder_, ec);
        return;
    }
    // A line, not only the end of the pipe: a process forked later holds its end as well.
    (void)!::write(letGo_, "\n", 1);
    ::close(letGo_);
    std::string left;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    bool ended = false;
    while (!ended && std::chrono::steady_clock::now() < deadline) {
        struct pollfd wait = {keeperEnded_, POLLIN, 0};
        if (::poll(&wait, 1, 1000) <= 0) continue;
        char buffer[512];
        const ssize_t n = ::read(keeperEnded_, buffer, sizeof buffer);
        if (n > 0)
            left.append(buffer, size_t(n));
        else
            ended = n == 0;
    }
    ::close(keeperEnded_);
    if (!ended) left += "the keeper did not end within 30 s";
    if (!left.empty()) ADD_FAILURE() << "the volume at " << path_ << " was not cleaned up: " << left;
}

} // namespace testsupport
