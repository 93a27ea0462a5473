// Database files in memory and the cache of files already read.
#include "database/dbfile.h"

#include <algorithm>
#include <cstring>
#include <map>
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
std::unique_ptr<char[]> readAll(int fd, std::size_t& size) {
    std::unique_ptr<char[]> data(new char[size == 0 ? 1 : size]);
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

} // namespace

std::string_view File::line(std::size_t index) const {
    const char* data = data_.get();
    std::size_t begin = lineStart_[index];
    std::size_t end = lineStart_[index + 1];
    if (end > begin && data[end - 1] == '\n') --end;
    if (end > begin && data[end - 1] == '\r') --end;
    return {data + begin, end - begin};
}

int File::recordLineCount(int record) const {
    const std::size_t first = recordLine_[record];
    std::size_t next;
    if (std::size_t(record) + 1 < recordLine_.size())
        next = recordLine_[record + 1];
    else if (closingLine_ >= 0)
        next = static_cast<std::size_t>(closingLine_);
    else
        next = lineStart_.size() - 1;
    return static_cast<int>(next - first);
}

std::string_view File::recordLine(int record, int lineNumber) const {
    if (record < 0 || record >= recordCount() || lineNumber < 1 || lineNumber > recordLineCount(record))
        return {};
    return line(recordLine_[record] + static_cast<std::size_t>(lineNumber) - 1);
}

std::size_t File::recordBegin(int record) const {
    return lineStart_[recordLine_[record]];
}

std::size_t File::recordEnd(int record) const {
    return lineStart_[recordLine_[record] + static_cast<std::size_t>(recordLineCount(record))];
}

std::size_t File::closingBegin() const {
    return closingLine_ >= 0 ? lineStart_[static_cast<std::size_t>(closingLine_)] : size_;
}

std::shared_ptr<const File> File::parse(std::string_view bytes) {
    std::unique_ptr<char[]> data(new char[bytes.empty() ? 1 : bytes.size()]);
    if (!bytes.empty()) std::memcpy(data.get(), bytes.data(), bytes.size());
    return adopt(std::move(data), bytes.size());
}

std::shared_ptr<const File> File::adopt(std::unique_ptr<char[]> data, std::size_t size) {
    auto file = std::make_shared<File>();
    file->data_ = std::move(data);
    file->size_ = size;
    const char* b = file->data_.get();
    file->lineStart_.reserve(static_cast<std::size_t>(std::count(b, b + size, '\n')) + 2);
    std::size_t start = 0;
    while (start < size) {
        file->lineStart_.push_back(static_cast<std::uint32_t>(start));
        if (b[start] == '\\')
            file->recordLine_.push_back(static_cast<std::uint32_t>(file->lineStart_.size() - 1));
        const void* newline = std::memchr(b + start, '\n', size - start);
        start = newline ? static_cast<std::size_t>(static_cast<const char*>(newline) - b) + 1 : size;
    }
    file->lineStart_.push_back(static_cast<std::uint32_t>(size));

    // The last record line closes the file when only empty lines follow it, fewer than a
    // record of empty fields has.
    if (!file->recordLine_.empty()) {
        const std::size_t last = file->recordLine_.back();
        const std::size_t lineCount = file->lineStart_.size() - 1;
        bool closing = lineCount - last < kRecordLines;
        for (std::size_t k = last + 1; k < lineCount && closing; ++k)
            closing = file->line(k).empty();
        if (closing) {
            file->closingLine_ = static_cast<long>(last);
            file->recordLine_.pop_back();
        }
    }
    return file;
}

namespace {

std::shared_ptr<const File> load(std::string_view programPath, bool fromCache) {
    const std::string host = base::hostPath(programPath);
    const int fd = base::openRegularFile(host);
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
    std::unique_ptr<char[]> data = readAll(fd, size);
    ::close(fd);
    if (!data) return nullptr;
    auto file = File::adopt(std::move(data), size);
    if (entries.size() >= kCacheFiles && found == entries.end()) entries.clear();
    entries[host] = {identity, file};
    return file;
}

} // namespace

std::shared_ptr<const File> open(std::string_view programPath) {
    return load(programPath, true);
}

std::shared_ptr<const File> reread(std::string_view programPath) {
    return load(programPath, false);
}

void forget(std::string_view programPath) {
    cache().erase(base::hostPath(programPath));
}

void forgetAll() {
    cache().clear();
}

} // namespace dbfile
