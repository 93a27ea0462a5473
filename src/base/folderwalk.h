// The way to a file: paths as the program writes them and as the system names them, the lookup
// of a name in its folder, and the walk a writer takes to a file, folder by folder, through
// nothing another user could have put on the way.
#pragma once
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <sys/types.h>
#include <vector>

namespace base {

// A path as the system names it: a folder of the user's, such as the data folder. It is split
// at "/" alone and each name is taken exactly as it stands ("my\data" is one folder). A program
// path ("dats\datfiles\x.dat") is split at "\" and "/" and its names are matched without regard
// to letter case.
struct HostPath {
    std::string path;
};

// The names of a path, split at any of `separators`; empty names and "." are dropped, ".." is
// kept. Every path the program walks is split here.
std::vector<std::string> pathNames(std::string_view path, std::string_view separators);

// Maps a program path to a host path relative to the working folder: "\" becomes "/", and each
// name is matched against the existing entries as lookUpEntry matches it ("DATS\x" and "dats\X"
// name one file). Names that do not exist yet are kept as written, so the result also names a
// file about to be created.
std::string hostPath(std::string_view programPath);

// True when a program path names a place inside the working folder: not absolute (no leading
// "\" or "/", no drive letter) and without a ".." name. A path read from a data file must pass
// this before anything is read or written there.
bool staysInWorkingFolder(std::string_view programPath);

// Makes the folder a program path names, with the folders above it that are missing, for a
// writer: links and folders on the way are passed only as the writer's walk passes them. True
// when the folder exists afterwards and may be written through.
bool makeFolders(std::string_view programPath);

// True when the folder a host path names is one the user may trust with data: reached by the
// writer's walk, the user's own or root's, and no one else may change its entries: no one else
// may write it, or, with `stickyWillDo`, it is sticky, so that others may only add entries of
// their own.
bool isTrustedFolder(const HostPath& path, bool stickyWillDo = false);

// The name of the entry `name` in the folder a host path names, looked up as a program path's
// names are: without regard to ASCII letter case, an entry the user or root made before one
// another user made, then the exact spelling. `name` itself when the folder cannot be opened.
std::string entryIn(const HostPath& folder, const std::string& name);

// A path to walk: a program path (relative to the working folder, any letter case) or a host
// path.
class WalkPath {
  public:
    WalkPath(std::string_view programPath) : text_(programPath) {}
    WalkPath(const HostPath& path) : text_(path.path), host_(true) {}
    std::string_view text() const { return text_; }
    bool host() const { return host_; }

  private:
    std::string_view text_;
    bool host_ = false;
};

// A link the writer's walk would not follow: where it lies, as the system names it, and whose
// it is.
struct RefusedLink {
    std::string path;
    uid_t owner = 0;
};

// The writer's walk: resolves a path one name at a time from the working folder (or the root
// for an absolute path), through descriptors that never follow a link by name, so that the file
// a writer reads is the file it replaces. A link, a folder on the way or the file itself, is
// followed only when the user or root made it, or it lies in a folder no one but the user or
// root may write; its target is read from the descriptor that found it. A real folder another
// user made in a folder others may write is not entered.
//
// A link of the user's or root's may still have been put at its name by someone else: by the
// owner of its folder, when that is not the user or root (he may always rename in it); by the
// folder's group, where the group may write it; by anyone, where others may. A sticky folder of
// the user's or root's keeps them all from it (unless the link has a second name, which anyone
// who may write the folder could have made); in a sticky folder of another user's only its owner
// could. After such a link the walk goes only where every one of them could write himself:
// every folder it enters, and every folder it makes a folder in, must be open to them all
// (searchable; writable, where it makes something), and the folder it ends in writable by them
// all; a sticky one to hold a file only where the file is missing or they may all write it. The
// folder's owner counts with his own groups (with the folder's group alone where they cannot be
// found); a group's members, and everyone, must have the access in every class of a folder's
// permissions (owner, group, others) they might fall in. A later such link adds its own.
//
// Returns the folder that holds the last name, as an O_PATH descriptor, with that name in it
// (which need not exist), or -1 when the path may not be written through; `refused`, when
// given, then names the link of the user's or root's that could not be followed this way, and
// stays empty when anything else stopped the walk.
int walkToFile(const WalkPath& path, std::string& name, RefusedLink* refused = nullptr);

} // namespace base
