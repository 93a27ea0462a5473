#include "base/folderwalk.h"

#include "base/fd.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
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
// protected-symlinks setting is. A link of the user's or root's may still have been moved to
// its name by someone else (Movers), which the walk then answers for.
bool mayFollowLink(const struct stat& link, const struct stat& folder) {
    return isUsersOrRoots(link.st_uid) || closedFolder(folder);
}

// Those besides the user and root who could have put a link at its name: the owner of its
// folder when that is someone else (the owner may always rename in his folder), the members of
// its group where the group may write it, and everyone where others may. The sticky bit of a
// folder keeps all but the folder's owner from renaming the user's or root's link, unless the
// link has another name as well, which anyone who may write the folder could have made.
struct Movers {
    bool owner = false;
    uid_t ownerUid = 0;
    std::vector<gid_t> ownerGroups; // the owner's groups, for the folders he may enter
    bool group = false;
    gid_t groupGid = 0;
    bool everyone = false;

    bool any() const { return owner || group || everyone; }
};

// A user's groups (his primary group first); where they cannot be found, `fallback` alone.
std::vector<gid_t> groupsOf(uid_t user, gid_t fallback) {
    std::vector<char> buffer(16384);
    struct passwd entry, *found = nullptr;
    if (::getpwuid_r(user, &entry, buffer.data(), buffer.size(), &found) != 0 || !found) return {fallback};
    std::vector<gid_t> groups(32);
    for (int attempt = 0; attempt < 8; ++attempt) {
        int count = int(groups.size());
        if (::getgrouplist(found->pw_name, found->pw_gid, groups.data(), &count) >= 0) {
            groups.resize(size_t(count));
            return groups;
        }
        groups.resize(std::max(size_t(count), groups.size() * 2));
    }
    return {fallback};
}

Movers moversOf(const struct stat& link, const struct stat& folder) {
    Movers m;
    if (closedFolder(folder)) return m;
    if (!isUsersOrRoots(folder.st_uid)) {
        m.owner = true;
        m.ownerUid = folder.st_uid;
        m.ownerGroups = groupsOf(folder.st_uid, folder.st_gid);
    }
    const bool stickyKeeps = (folder.st_mode & S_ISVTX) && isUsersOrRoots(link.st_uid) && link.st_nlink == 1;
    if (!stickyKeeps) {
        m.group = (folder.st_mode & S_IWGRP) != 0;
        m.groupGid = folder.st_gid;
        m.everyone = (folder.st_mode & S_IWOTH) != 0;
    }
    return m;
}

// The access a folder's mode grants one class of users (shift 6: its owner, 3: its group, 0:
// others) includes `access` (in the others' place: S_IXOTH to search, S_IWOTH | S_IXOTH to add
// and remove entries).
bool grants(const struct stat& st, int shift, mode_t access) {
    return ((st.st_mode >> shift) & access) == access;
}

// True when every one of the movers has `access` to the file or folder `st`. A mover whose
// class (its owner, its group, others) cannot be told must have it in every class he may fall
// in; its owner is a mover only when he is not the user or root.
bool moversMay(const Movers& m, const struct stat& st, mode_t access) {
    const bool owner = grants(st, 6, access), group = grants(st, 3, access), others = grants(st, 0, access);
    const bool ownerCounts = !isUsersOrRoots(st.st_uid);
    if (m.owner) {
        const bool inGroup =
            std::find(m.ownerGroups.begin(), m.ownerGroups.end(), st.st_gid) != m.ownerGroups.end();
        if (!(m.ownerUid == st.st_uid ? owner : inGroup ? group : others)) return false;
    }
    if (m.group && ((ownerCounts && !owner) || !group || (m.groupGid != st.st_gid && !others))) return false;
    if (m.everyone && ((ownerCounts && !owner) || !group || !others)) return false;
    return true;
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

// A link of the user's or root's the walk followed though others could have put it at its name:
// where it lies, as the system names it, and who they are.
struct MovableLink {
    RefusedLink link;
    Movers movers;
};

// The path of the entry `name` of the folder `dir` (a descriptor) as the system names it.
std::string systemPath(int dir, const std::string& name) {
    char path[PATH_MAX];
    const std::string self = "/proc/self/fd/" + std::to_string(dir);
    const ssize_t n = ::readlink(self.c_str(), path, sizeof path);
    std::string where = n > 0 && size_t(n) < sizeof path ? std::string(path, size_t(n)) : std::string();
    if (!where.empty() && where.back() != '/') where += '/';
    return where + name;
}

// The walk of walkToFile and walkToFolder. With `lastIsFolder` every name is a folder, missing
// ones are made when `make`, and the result is the last folder itself; otherwise the result is
// the folder that holds the last name and `name` that name there.
//
// After a link others could have put at its name (MovableLink), the walk goes only where they
// may go themselves: every folder it enters must be searchable by them all, a folder it makes a
// folder in writable by them all, and so must the folder it ends in (a sticky folder, which they
// may add to, holds a file only where the file is missing or they may write it as well). Where
// they may not, the walk stops and `refused` names the link.
int walk(const WalkPath& path, bool lastIsFolder, bool make, std::string& name, RefusedLink* refused) {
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
    std::vector<MovableLink> movable;
    // True when the movers of every movable link so far have `access` to `st`; else names the
    // first link whose movers have not.
    const auto moversMayAll = [&](const struct stat& st, mode_t access) {
        for (const MovableLink& m : movable) {
            if (moversMay(m.movers, st, access)) continue;
            if (refused) *refused = m.link;
            return false;
        }
        return true;
    };
    const auto moversMayFolder = [&](int fd, mode_t access) {
        struct stat st;
        return movable.empty() || (::fstat(fd, &st) == 0 && moversMayAll(st, access));
    };
    const auto enter = [&](int fd) {
        folder.reset(fd);
        return folder.get() < 0 || moversMayFolder(folder.get(), S_IXOTH);
    };
    // The folder the walk ends in, with the file `file` in it (none for a folder).
    const auto end = [&](const std::string* file) {
        struct stat st;
        if (movable.empty()) return folder.release();
        if (::fstat(folder.get(), &st) != 0 || !moversMayAll(st, S_IWOTH | S_IXOTH)) return -1;
        // In a sticky folder they could not replace a file of the user's; something at the name
        // that is no regular file no writer replaces anyway.
        if (struct stat f; file && (st.st_mode & S_ISVTX)) {
            if (::fstatat(folder.get(), file->c_str(), &f, AT_SYMLINK_NOFOLLOW) != 0) {
                if (errno != ENOENT) return -1;
            } else if (S_ISREG(f.st_mode) && !moversMayAll(f, S_IWOTH)) {
                return -1;
            }
        }
        return folder.release();
    };
    while (folder.get() >= 0 && !rest.empty()) {
        const Step step = rest.back();
        rest.pop_back();
        const bool last = rest.empty();
        if (step.name == "..") {
            if (last && !lastIsFolder) return -1;
            if (!enter(::openat(folder.get(), "..", kFolderFlags))) return -1;
            continue;
        }
        const std::string entry = step.exact ? step.name : lookUpEntry(folder.get(), step.name);
        Fd fd(::openat(folder.get(), entry.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        if (fd.get() < 0) {
            if (errno != ENOENT) return -1;
            if (last && !lastIsFolder) {
                name = entry;
                return end(&name);
            }
            if (!make || ++made > kMaxMade || !moversMayFolder(folder.get(), S_IWOTH | S_IXOTH) ||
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
            if (Movers movers = moversOf(st, dir); movers.any())
                movable.push_back({{systemPath(folder.get(), entry), st.st_uid}, std::move(movers)});
            push(parts, true);
            if (target[0] == '/' && !enter(::open("/", kFolderFlags))) return -1;
            if (rest.empty()) return lastIsFolder ? end(nullptr) : -1; // a link to "/"
            continue;
        }
        if (last && !lastIsFolder) {
            name = entry;
            return end(&name);
        }
        if (!S_ISDIR(st.st_mode) || !mayEnterFolder(st, dir)) return -1;
        if (!enter(fd.release())) return -1;
    }
    if (!lastIsFolder || folder.get() < 0) return -1; // an empty path names no file
    return end(nullptr);
}

// The writer's walk to a folder: returns the folder itself, making the missing ones on the way
// when `make`.
int walkToFolder(const WalkPath& path, bool make) {
    std::string unused;
    return walk(path, true, make, unused, nullptr);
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
    if (refused) *refused = {};
    return walk(path, false, false, name, refused);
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
