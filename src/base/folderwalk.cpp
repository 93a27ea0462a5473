#include "base/folderwalk.h"

#include "base/fd.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <unistd.h>

namespace base {

namespace {

constexpr std::string_view kProgramSeparators = "\\/";
constexpr int kFolderFlags = O_PATH | O_DIRECTORY | O_CLOEXEC;

bool absolute(std::string_view path, bool host) {
    return !path.empty() && (path[0] == '/' || (!host && path[0] == '\\'));
}

bool inGroup(gid_t group) {
    if (group == ::getegid()) return true;
    const int count = ::getgroups(0, nullptr);
    if (count <= 0) return false;
    std::vector<gid_t> groups(size_t(count), 0);
    const int got = ::getgroups(count, groups.data());
    return got > 0 && std::find(groups.begin(), groups.begin() + got, group) != groups.begin() + got;
}

// The user, or root, made it.
bool isUsersOrRoots(uid_t owner) {
    return owner == ::geteuid() || owner == 0;
}

// Someone other than the user or root may add, rename or remove entries of the folder: it is
// writable by everyone, or by a group the user is not in.
bool othersMayWrite(const struct stat& folder) {
    return (folder.st_mode & S_IWOTH) || ((folder.st_mode & S_IWGRP) && !inGroup(folder.st_gid));
}

// The entry of the folder `dir` (a descriptor) that a program path's `name` names: the entries
// that equal it without regard to ASCII letter case, of which one the user or root made wins
// over one another user made, and then the exact spelling wins. `name` itself when nothing
// matches. Readers and writers look names up alike.
std::string lookUpEntry(int dir, const std::string& name) {
    struct stat st;
    const bool exists = ::fstatat(dir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
    if (exists && isUsersOrRoots(st.st_uid)) return name;
    const int listing = ::openat(dir, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0) return name;
    DIR* d = ::fdopendir(listing);
    if (!d) {
        ::close(listing);
        return name;
    }
    std::string found = exists ? name : std::string();
    while (dirent* e = ::readdir(d)) {
        if (::strcasecmp(e->d_name, name.c_str()) != 0 || name == e->d_name) continue;
        if (::fstatat(dir, e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && isUsersOrRoots(st.st_uid)) {
            found = e->d_name;
            break;
        }
        if (found.empty()) found = e->d_name;
    }
    ::closedir(d);
    return found.empty() ? name : found;
}

// A folder no one but the user or root may write.
bool closedFolder(const struct stat& folder) {
    return isUsersOrRoots(folder.st_uid) && (folder.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// True when a writer may follow a link found in a folder: the user made it, or root did, or it
// lies in a folder no one but the user or root may write, so no one else can have put it there.
// A link another user placed in a shared folder is never followed, whatever the kernel's own
// protected-symlinks setting is.
bool mayFollowLink(const struct stat& link, const struct stat& folder) {
    return isUsersOrRoots(link.st_uid) || closedFolder(folder);
}

// True when a writer may enter a real folder found in a folder: one another user made where
// others may write could be renamed away and replaced by that user at any time, so what the
// writer stores would land in a tree of his. A lab's group folder, whose group the user is in,
// is not such a place.
bool mayEnterFolder(const struct stat& entry, const struct stat& folder) {
    return isUsersOrRoots(entry.st_uid) || !othersMayWrite(folder);
}

// Bounds on one walk: links followed and folders made (another user who keeps removing a folder
// the writer makes must not keep it making folders for ever).
constexpr int kMaxLinks = 40;
constexpr int kMaxMade = 40;

// The walk of walkToFile and walkToFolder. With `lastIsFolder` every name is a folder, missing
// ones are made when `make`, and the result is the last folder itself; otherwise the result is
// the folder that holds the last name and `name` that name there.
int walk(const WalkPath& path, bool lastIsFolder, bool make, std::string& name) {
    // The names still to walk, the next at the back. A program path's names are looked up in any
    // letter case; a host path's, and those of a link's target, are taken as they stand.
    struct Step {
        std::string name;
        bool exact;
    };
    std::vector<Step> rest;
    const bool host = path.host();
    const auto push = [&rest](const std::vector<std::string>& names, bool exact) {
        for (auto it = names.rbegin(); it != names.rend(); ++it)
            rest.push_back({*it, exact});
    };
    push(pathNames(path.text(), host ? "/" : kProgramSeparators), host);
    Fd folder(::open(absolute(path.text(), host) ? "/" : ".", kFolderFlags));
    int links = 0, made = 0;
    while (folder.get() >= 0 && !rest.empty()) {
        const Step step = rest.back();
        rest.pop_back();
        const bool last = rest.empty();
        if (step.name == "..") {
            if (last && !lastIsFolder) return -1;
            folder.reset(::openat(folder.get(), "..", kFolderFlags));
            continue;
        }
        const std::string entry = step.exact ? step.name : lookUpEntry(folder.get(), step.name);
        Fd fd(::openat(folder.get(), entry.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        if (fd.get() < 0) {
            if (errno != ENOENT) return -1;
            if (last && !lastIsFolder) {
                name = entry;
                return folder.release();
            }
            if (!make || ++made > kMaxMade ||
                (::mkdirat(folder.get(), entry.c_str(), 0777) != 0 && errno != EEXIST))
                return -1;
            rest.push_back({entry, true}); // opened again, as whatever now stands there
            continue;
        }
        struct stat st, dir;
        if (::fstat(fd.get(), &st) != 0 || ::fstat(folder.get(), &dir) != 0) return -1;
        if (S_ISLNK(st.st_mode)) {
            if (++links > kMaxLinks || !mayFollowLink(st, dir)) return -1;
            char target[PATH_MAX];
            const ssize_t n = ::readlinkat(fd.get(), "", target, sizeof target);
            if (n <= 0 || size_t(n) >= sizeof target) return -1;
            const std::vector<std::string> parts = pathNames(std::string_view(target, size_t(n)), "/");
            if (parts.empty() && target[0] != '/') return -1;
            push(parts, true);
            if (target[0] == '/') folder.reset(::open("/", kFolderFlags));
            if (rest.empty()) return lastIsFolder ? folder.release() : -1; // a link to "/"
            continue;
        }
        if (last && !lastIsFolder) {
            name = entry;
            return folder.release();
        }
        if (!S_ISDIR(st.st_mode) || !mayEnterFolder(st, dir)) return -1;
        folder.reset(fd.release());
    }
    if (!lastIsFolder) return -1; // an empty path names no file
    return folder.release();
}

// The writer's walk to a folder: returns the folder itself, making the missing ones on the way
// when `make`.
int walkToFolder(const WalkPath& path, bool make) {
    std::string unused;
    return walk(path, true, make, unused);
}

} // namespace

std::vector<std::string> pathNames(std::string_view path, std::string_view separators) {
    std::vector<std::string> names;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find_first_of(separators, start);
        if (end == std::string_view::npos) end = path.size();
        std::string name(path.substr(start, end - start));
        if (!name.empty() && name != ".") names.push_back(std::move(name));
        start = end + 1;
    }
    return names;
}

std::string hostPath(std::string_view programPath) {
    const bool root = absolute(programPath, false);
    std::string result = root ? "/" : "";
    // The folder reached so far, while it exists; names below a missing one are kept as written.
    Fd folder(::open(root ? "/" : ".", kFolderFlags));
    for (const std::string& name : pathNames(programPath, kProgramSeparators)) {
        const std::string entry = folder.get() >= 0 && name != ".." ? lookUpEntry(folder.get(), name) : name;
        if (!result.empty() && result.back() != '/') result += '/';
        result += entry;
        if (folder.get() >= 0) folder.reset(::openat(folder.get(), entry.c_str(), kFolderFlags));
    }
    return result;
}

bool staysInWorkingFolder(std::string_view programPath) {
    if (programPath.empty() || absolute(programPath, false)) return false;
    if (programPath.size() >= 2 && programPath[1] == ':') return false;
    const std::vector<std::string> names = pathNames(programPath, kProgramSeparators);
    return std::find(names.begin(), names.end(), "..") == names.end();
}

int walkToFile(const WalkPath& path, std::string& name, RefusedLink* refused) {
    (void)refused;
    return walk(path, false, false, name);
}

bool makeFolders(std::string_view programPath) {
    const Fd folder(walkToFolder(programPath, true));
    return folder.get() >= 0;
}

bool isTrustedFolder(const HostPath& path, bool stickyWillDo) {
    const Fd folder(walkToFolder(path, false));
    struct stat st;
    if (folder.get() < 0 || ::fstat(folder.get(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    return closedFolder(st) || (stickyWillDo && isUsersOrRoots(st.st_uid) && (st.st_mode & S_ISVTX));
}

std::string entryIn(const HostPath& folder, const std::string& name) {
    const Fd fd(walkToFolder(folder, false));
    return fd.get() >= 0 ? lookUpEntry(fd.get(), name) : name;
}

} // namespace base
