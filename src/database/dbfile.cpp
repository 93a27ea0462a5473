// Database files in memory and the cache of files already read.
#include "database/dbfile.h"

#include <cstdint>
#include <cstring>
#include <map>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/files.h"

namespace dbfile {

namespace {

constexpr std::size_t kRecordLines = 200;

// What tells that a file is still the one read: a rewrite through a temporary file changes
// the inode, an edit in place the size or the times.
struct Identity {
    dev_t device;
    ino_t inode;
    off_t size;
    long modifiedSeconds, modifiedNanos, changedSeconds, changedNanos;

    bool operator==(const Identity&) const = default;
};

Identity identityOf(const struct stat& st) {
    return {st.st_dev,          st.st_ino,         st.st_size,        st.st_mtim.tv_sec,
            st.st_mtim.tv_nsec, st.st_ctim.tv_sec, st.st_ctim.tv_nsec};
}

struct CacheEntry {
    Identity identity;
    std::shared_ptr<const File> file;
};

// A handful of files at most: the ones the list names.
constexpr std::size_t kCacheFiles = 16;
std::map<std::string, CacheEntry>& cache() {
    static std::map<std::string, CacheEntry> entries;
    return entries;
}

// Reads `size` bytes into a buffer that is not cleared first (the file fills it).
Bytes readAll(int fd, std::size_t& size) {
    Bytes data = File::allocate(size);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::read(fd, data.get() + done, size - done);
        if (n < 0) return nullptr;
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    size = done;
    return data;
}

// Where the line after the one that begins at `at` begins (`end` after the last).
const char* nextLine(const char* at, const char* end) {
    // Most lines of a record are empty fields: a byte loop beats a call per line.
    while (at < end)
        if (*at++ == '\n') return at;
    return end;
}

// The line that begins at `at`, without its LF and one CR before it.
std::string_view lineAt(const char* at, const char* end) {
    const void* newline = std::memchr(at, '\n', static_cast<std::size_t>(end - at));
    const char* stop = newline ? static_cast<const char*>(newline) : end;
    if (stop > at && stop[-1] == '\r') --stop;
    return {at, static_cast<std::size_t>(stop - at)};
}

} // namespace

std::size_t File::recordEnd(int record) const {
    const std::size_t next = static_cast<std::size_t>(record) + 1;
    return next < recordBegin_.size() ? recordBegin_[next] : closingBegin_;
}

std::string_view File::recordLine(int record, int lineNumber) const {
    if (record < 0 || record >= recordCount() || lineNumber < 1) return {};
    const char* at = data_.get() + recordBegin(record);
    const char* const end = data_.get() + recordEnd(record);
    for (int n = 1; n < lineNumber && at < end; ++n)
        at = nextLine(at, end);
    return at < end ? lineAt(at, end) : std::string_view();
}

RecordLines::RecordLines(const File& file, int record)
    : at_(file.bytes().data() + file.recordBegin(record)),
      end_(file.bytes().data() + file.recordEnd(record)) {}

bool RecordLines::next(std::string_view& line) {
    if (at_ >= end_) return false;
    line = lineAt(at_, end_);
    at_ = nextLine(at_ + line.size(), end_);
    return true;
}

void Release::operator()(char* data) const {
    if (mapping)
        ::munmap(mapping, length);
    else
        delete[] data;
}

// Pages of 2 MB. An advised page becomes resident whole once a byte of it is touched, so a
// file's last, partly filled page is advised only when it leaves at most this share of the
// file unused (1/16: always so from 32 MB); otherwise its bytes take small pages, and the file
// takes no more memory than its size. A plain threshold of 32 MB would lose much of the gain:
// with a fault for every 4 kB page a 6 MB file read 15 to 25 times as slowly on a virtual
// machine, and the ten files of the database-opening benchmark opened in up to 1.7 s, not 0.1 s.
constexpr std::size_t kHugePage = std::size_t(2) << 20;
constexpr std::size_t kLastPageUnusedShare = 16;

Bytes File::allocate(std::size_t size) {
    if (size >= kHugePage) {
        const std::size_t pages = (size + kHugePage - 1) / kHugePage * kHugePage;
        // A page's worth more than the pages the bytes fill, so that they can begin on one.
        const std::size_t length = pages + kHugePage;
        void* mapping = ::mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapping != MAP_FAILED) {
            const auto at =
                (reinterpret_cast<std::uintptr_t>(mapping) + kHugePage - 1) / kHugePage * kHugePage;
            char* data = reinterpret_cast<char*>(at);
            const bool lastPageToo = (pages - size) * kLastPageUnusedShare <= size;
            // Advice only: without large pages the memory is the same, in small ones.
            ::madvise(data, lastPageToo ? pages : size / kHugePage * kHugePage, MADV_HUGEPAGE);
            return Bytes(data, Release{mapping, length});
        }
    }
    return Bytes(new char[size == 0 ? 1 : size], Release{});
}

std::shared_ptr<const File> File::parse(std::string_view bytes) {
    Bytes data = allocate(bytes.size());
    if (!bytes.empty()) std::memcpy(data.get(), bytes.data(), bytes.size());
    return adopt(std::move(data), bytes.size());
}

std::shared_ptr<const File> File::adopt(Bytes data, std::size_t size) {
    auto file = std::make_shared<File>();
    file->data_ = std::move(data);
    file->size_ = size;
    file->closingBegin_ = size;
    const char* const b = file->data_.get();
    const char* const end = b + size;
    // A record begins at every "\" that begins a line.
    for (const char* at = b; at < end;) {
        const void* found = std::memchr(at, '\\', static_cast<std::size_t>(end - at));
        if (!found) break;
        const char* slash = static_cast<const char*>(found);
        if (slash == b || slash[-1] == '\n')
            file->recordBegin_.push_back(static_cast<std::uint32_t>(slash - b));
        at = slash + 1;
    }

    // The last record line closes the file when only empty lines follow it, fewer than a
    // record of empty fields has.
    if (!file->recordBegin_.empty()) {
        const char* at = nextLine(b + file->recordBegin_.back(), end);
        std::size_t lines = 1;
        bool closing = true;
        for (; at < end && closing; at = nextLine(at, end))
            closing = ++lines < kRecordLines && lineAt(at, end).empty();
        if (closing) {
            file->closing_ = true;
            file->closingBegin_ = file->recordBegin_.back();
            file->recordBegin_.pop_back();
        }
    }
    return file;
}

namespace {

// Reads the file open at `fd` (and closes it), or takes the cached copy of `host` when
// `fromCache` and the file has not changed.
std::shared_ptr<const File> load(const std::string& host, int fd, bool fromCache) {
    if (fd < 0) return nullptr;
    struct stat st;
    if (::fstat(fd, &st) != 0 || st.st_size >= 0xFFFFFFFFLL) {
        ::close(fd);
        return nullptr;
    }
    const Identity identity = identityOf(st);
    auto& entries = cache();
    auto found = entries.find(host);
    if (fromCache && found != entries.end() && found->second.identity == identity) {
        ::close(fd);
        return found->second.file;
    }
    std::size_t size = static_cast<std::size_t>(st.st_size);
    Bytes data = readAll(fd, size);
    ::close(fd);
    if (!data) return nullptr;
    auto file = File::adopt(std::move(data), size);
    if (entries.size() >= kCacheFiles && found == entries.end()) entries.clear();
    entries[host] = {identity, file};
    return file;
}

} // namespace

std::shared_ptr<const File> open(std::string_view programPath) {
    const std::string host = base::hostPath(programPath);
    return load(host, base::openRegularFile(host), true);
}

std::shared_ptr<const File> reread(std::string_view programPath, const base::FileLock& lock) {
    return load(base::hostPath(programPath), base::openRegularFile(lock), false);
}

void forget(std::string_view programPath) {
    cache().erase(base::hostPath(programPath));
}

void forgetAll() {
    cache().clear();
}

} // namespace dbfile
