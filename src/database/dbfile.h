// One database file read into memory with its lines and records, as the search walks it
// and the storage rewrites it. Files read once are kept while their size, modification
// time and identity stay the same, so that repeated searches do not read them again.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace dbfile {

class File {
  public:
    // The bytes exactly as read.
    std::string_view bytes() const { return {data_.get(), size_}; }

    // Records: a line beginning with "\" starts one, except the last such line when only
    // empty lines follow it (fewer than a record of empty fields), which closes the file.
    int recordCount() const { return static_cast<int>(recordLine_.size()); }
    bool hasClosingLine() const { return closingLine_ >= 0; }

    // Line `line` (1 = the "\" line) of record `record` (from 0), without its line end
    // (LF and one CR before it); empty past the record's end.
    std::string_view recordLine(int record, int line) const;
    // Number of lines of a record, its "\" line included.
    int recordLineCount(int record) const;

    // Byte offsets: where a record's "\" line begins and where the record ends (the next
    // record, the closing line, or the end of the file).
    std::size_t recordBegin(int record) const;
    std::size_t recordEnd(int record) const;
    // Where the closing line begins (the end of the file when there is none).
    std::size_t closingBegin() const;

    // A file of these bytes (copied).
    static std::shared_ptr<const File> parse(std::string_view bytes);
    // A file of the bytes in `data` (`size` of them), which it keeps.
    static std::shared_ptr<const File> adopt(std::unique_ptr<char[]> data, std::size_t size);

  private:
    std::string_view line(std::size_t index) const;

    std::unique_ptr<char[]> data_;
    std::size_t size_ = 0;
    std::vector<std::uint32_t> lineStart_;  // start of every line, then the file size
    std::vector<std::uint32_t> recordLine_; // line index of every record's "\" line
    long closingLine_ = -1;                 // line index of the closing line, -1 none
};

// The file of a program path, from the cache when it has not changed; null when it cannot
// be read (missing, not a regular file, or 4 GB and more).
std::shared_ptr<const File> open(std::string_view programPath);
// The file as it is now, read anew whatever the cache holds (an edit must not trust a copy
// that a change of the same size within the same clock tick leaves looking current); the
// cache keeps this copy.
std::shared_ptr<const File> reread(std::string_view programPath);

// Drops the cached copy of one file (after the program rewrote it) or of all files.
void forget(std::string_view programPath);
void forgetAll();

} // namespace dbfile
