// One database file read into memory with its records, as the search walks it and the
// storage rewrites it. Reading finds only where the records begin (their "\" lines); the
// lines of a record are found within it when they are asked for, so that a large file costs
// one pass over its bytes. Files read once are kept while their size, modification time and
// identity stay the same, so that repeated searches do not read them again.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace base {
class FileLock;
}

namespace dbfile {

// Memory for the bytes of a file. A file of 2 MB and more asks for pages of 2 MB where its bytes
// fill them: reading megabytes into pages of 4 kB costs a fault for every page, and walking
// its records an address-translation miss for nearly every record.
struct Release {
    void* mapping = nullptr; // the memory mapped for a large file, else from new[]
    std::size_t length = 0;
    void operator()(char* data) const;
};
using Bytes = std::unique_ptr<char[], Release>;

class File {
  public:
    // The bytes exactly as read.
    std::string_view bytes() const { return {data_.get(), size_}; }

    // Records: a line beginning with "\" starts one, except the last such line when only
    // empty lines follow it (fewer than a record of empty fields), which closes the file.
    int recordCount() const { return static_cast<int>(recordBegin_.size()); }
    bool hasClosingLine() const { return closing_; }

    // Line `line` (1 = the "\" line) of record `record` (from 0), without its line end
    // (LF and one CR before it); empty past the record's end.
    std::string_view recordLine(int record, int line) const;

    // Byte offsets: where a record's "\" line begins and where the record ends (the next
    // record, the closing line, or the end of the file).
    std::size_t recordBegin(int record) const { return recordBegin_[static_cast<std::size_t>(record)]; }
    std::size_t recordEnd(int record) const;
    // Where the closing line begins (the end of the file when there is none).
    std::size_t closingBegin() const { return closingBegin_; }

    // A file of these bytes (copied).
    static std::shared_ptr<const File> parse(std::string_view bytes);

    // Memory for the bytes of a file, not cleared.
    static Bytes allocate(std::size_t size);
    // A file of the bytes in `data` (`size` of them), which it keeps.
    static std::shared_ptr<const File> adopt(Bytes data, std::size_t size);

  private:
    Bytes data_;
    std::size_t size_ = 0;
    std::vector<std::uint32_t> recordBegin_; // where every record's "\" line begins
    std::size_t closingBegin_ = 0;           // where the closing line begins; size_ when none
    bool closing_ = false;
};

// The lines of one record in turn, from its "\" line, each as File::recordLine gives it.
class RecordLines {
  public:
    RecordLines(const File& file, int record);
    // The next line; false past the record's last.
    bool next(std::string_view& line);

  private:
    const char* at_;
    const char* end_;
};

// The file of a program path, from the cache when it has not changed; null when it cannot
// be read (missing, not a regular file, or 4 GB and more).
std::shared_ptr<const File> open(std::string_view programPath);
// The file as it is now, read anew whatever the cache holds (an edit must not trust a copy
// that a change of the same size within the same clock tick leaves looking current), where
// the writer's lock on it resolved its path; the cache keeps this copy.
std::shared_ptr<const File> reread(std::string_view programPath, const base::FileLock& lock);

// Drops the cached copy of one file (after the program rewrote it) or of all files.
void forget(std::string_view programPath);
void forgetAll();

} // namespace dbfile
