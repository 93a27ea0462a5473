// Files of the program: reading them line by line, and the safe rewrite that every data-file
// edit goes through. Paths and the writer's walk are in base/folderwalk.h, the writers' lock in
// base/filelock.h.
#pragma once
#include "base/filelock.h"
#include "base/folderwalk.h"

#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace base {

bool fileExists(std::string_view programPath);

// Removes a file; false if it could not be removed (a missing file counts as removed).
bool removeFile(std::string_view programPath);

// Gives a file the writer made (open as `fd`) the permission bits `mode`, as fchmod does. A file
// system that keeps no modes (an NTFS or exFAT volume, an SMB share: it shows every file with
// the mode and owner fixed at its mount, which decide who may do what) ignores the change, or
// refuses it with EPERM, EOPNOTSUPP or ENOSYS, as one that keeps modes never refuses the file's
// owner: that counts as done. False for any other failure.
bool setFileMode(int fd, unsigned mode);

// Opens the file at a host path for reading only, when it is a regular file. Nothing waits
// on a FIFO or a device that stands at its name: such a file, like a folder, is refused
// (errno EINVAL), as a file that cannot be read. Returns the descriptor, or -1 with errno
// (ENOENT or ENOTDIR when there is no file).
int openRegularFile(const std::string& hostPath);

// The same for the file a writer's lock resolved (see FileLock), so that a writer reads the
// very file it is about to replace, through no path resolved a second time.
int openRegularFile(const FileLock& lock);

// A text file opened for reading only, when it is a regular file (anything else counts as
// a file that cannot be read). Lines are read whole, whatever their length; the line feed
// and a trailing carriage return are dropped.
class LineReader {
  public:
    explicit LineReader(std::string_view programPath);
    // The file a writer's lock resolved.
    explicit LineReader(const FileLock& lock);
    ~LineReader();
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    bool isOpen() const { return file_ != nullptr; }
    // True when the file exists but could not be opened (no permission, not a regular
    // file), or when a read failed: what was read is then not the whole file.
    bool failed() const { return failed_; }
    // Reads the next line; false at the end of the file or when a read fails.
    bool readLine(std::string& line);
    // Reads the next line into a zero-terminated buffer of `size` bytes, cutting the line
    // to size-1 bytes (the rest of the line is skipped, never read as a further line).
    bool readLine(char* buffer, size_t size);

  private:
    void open(int fd);

    std::FILE* file_ = nullptr;
    bool failed_ = false;
};

// All lines of a file; empty when the file is missing. `existed` tells which.
std::vector<std::string> readAllLines(std::string_view programPath, bool* existed = nullptr);

// Reads every line of a file, for a rewrite that must start from its whole contents.
// Missing: there is no such file (no lines). Failed: the file exists but could not be
// opened or read to its end, so `lines` must not be taken for its contents.
enum class ReadStatus { Ok, Missing, Failed };
ReadStatus readLines(std::string_view programPath, std::vector<std::string>& lines);
// The same for the file a writer's lock resolved.
ReadStatus readLines(const FileLock& lock, std::vector<std::string>& lines);

// ReadFailed: the file to be rewritten exists but could not be read (left unchanged).
// LockFailed: another copy of the program kept the file's folder locked for longer than a
// writer waits, or swapped the folder's lock file out while the writer held it (left
// unchanged). LockRefused: the lock refused the writer, for its folder's lock file or a link on
// the way (FileLock::refusal() tells why, where and whose; left unchanged).
enum class RewriteStatus {
    Ok,
    OpenFailed,
    WriteFailed,
    CloseFailed,
    RenameFailed,
    ReadFailed,
    LockFailed,
    LockRefused
};

// Why a writer whose lock does not let it write (!lock.mayWrite()) is refused: LockFailed,
// LockRefused, or OpenFailed when the path may not be written through.
RewriteStatus refusalOf(const FileLock& lock);

// The sentence that tells the user why the lock refused a write, for the line after "could
// not be written." of a message, in Windows-1252 and in the program's language `language`
// (English where lang::english says so): another copy of the program is writing the file
// (LockFailed), or, for LockRefused, what `refusal` names stands in the way: a lock file that
// can be neither used nor replaced (to be removed), something at the lock file's name that may
// hold data (to be moved away), or a link that others could have placed (not followed). The
// path is named, and its owner too unless it is the user's own, when the user is not told to
// ask its owner. Empty for any other status.
std::string lockRefusalText(int language, RewriteStatus status, const LockRefusal& refusal = {});

// Rewrites a file without ever losing it: the new contents go to a temporary file in the same
// folder, every write and the close are checked, and only then is the temporary file renamed
// over the original and the folder synced, so the new contents survive a crash. On any failure
// the original stays as it was and the temporary file is removed. The rewrite holds the
// folder's FileLock from start to end and writes where the lock resolved the path. The
// temporary file, "tmp.dat" followed by a unique ending, is created new, private to the user,
// so nothing another user placed in the folder is written through. A file the user may not
// write is refused (OpenFailed), and so is one without any write permission bit, also for root,
// and anything at the name that is not a regular file. The new file keeps the permission bits
// (without set-id bits) and the group of the one it replaces, whoever writes it, and root keeps
// its owner as well; where the writer may not give it that group, the group gets no more access
// than others had. A new file gets the bits of the user's file-creation mask. On a file system
// that keeps no modes (setFileMode) the file shows what its mount gives every file.
class SafeRewrite {
  public:
    explicit SafeRewrite(std::string_view targetProgramPath);
    // Rewrites the file a writer's lock resolved, under that lock, which the writer holds
    // until the rewrite is over: the file read under the lock is the file replaced.
    explicit SafeRewrite(const FileLock& lock);
    ~SafeRewrite();
    SafeRewrite(const SafeRewrite&) = delete;
    SafeRewrite& operator=(const SafeRewrite&) = delete;

    // False once any step has failed; later writes are then ignored, as are writes after commit().
    bool ok() const { return status_ == RewriteStatus::Ok; }
    RewriteStatus status() const { return status_; }
    // The lock file that refused the rewrite, when status() is LockRefused.
    const LockRefusal& refusal() const { return lock_.refusal(); }

    void write(std::string_view bytes);
    // Writes the line followed by CR LF, as the program's files end their lines.
    void writeLine(std::string_view line);
    // Flushes, closes, renames and syncs the folder. Returns the first failure, or Ok; once
    // the rewrite is over (committed or failed) a further call only returns that outcome.
    RewriteStatus commit();

  private:
    void start();

    std::optional<FileLock> own_; // the rewrite's own lock, when the writer holds none
    const FileLock& lock_;        // also names the file rewritten
    std::string temp_;
    std::FILE* file_ = nullptr;
    bool replaces_ = false; // an existing file is replaced: its owner, group and bits are kept
    unsigned mode_ = 0;     // permission bits the result gets
    unsigned owner_ = 0;
    unsigned group_ = 0;
    RewriteStatus status_ = RewriteStatus::Ok;
    bool committed_ = false;
};

// Writes `lines`, each ending in CR LF, over the file through SafeRewrite.
RewriteStatus rewriteLines(std::string_view programPath, const std::vector<std::string>& lines);
RewriteStatus rewriteLines(const FileLock& lock, const std::vector<std::string>& lines);

namespace testing {
// Makes the next safe rewrite fail at the given step, once. Tests use it to show that
// nothing is lost when a disk fills or a folder is read-only (the tests run as root, where
// permissions do not stop a write). Read makes the next file opened by a LineReader fail
// as an existing file without read permission does.
enum class FileFault { None, Open, Write, Close, Rename, Read };
void injectFileFault(FileFault fault);
// Every fsync of the rewrite (the new file's and its folder's) goes through `sync` while set
// (empty: fsync itself); tests observe the syncs or slow them down as a busy disk does.
void setSyncCall(std::function<int(int fd)> sync);
} // namespace testing

} // namespace base
