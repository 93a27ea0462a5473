// The editable list files under "dats\datfiles\atomdata\": line lists (one entry per
// line) and record files (a "\" line starts each record, one more "\" line closes the
// file), how a list is filled from them, the add/delete protocol of the list editors and
// the rewrite of the file through the temporary file. One component for every editor:
// an editor names its file layout, its key line and its own field checks; the rest is here.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/chars.h"
#include "base/files.h"

// Raised by the writers of the equation lists, the formula lists and the electrode-potential
// list; lowered by the dialogs that reload their lists when they are next activated.
extern int g_listChanged;

namespace listfile {

enum class Layout { LineList, RecordFile };

// Lines before a record file's first "\" line: read as the lines of a record (the engine's
// lists, whose line counter starts before the first record line) or belonging to no record.
enum class Preamble { AsRecord, Ignored };
enum class EditOp { Before, After, Replace, Delete };

// Readers take lines of at most 253 characters unless a file names its own limit; a longer
// line is cut, never split into two entries.
inline constexpr size_t kDefaultLineLimit = 254;

bool isRecordLine(std::string_view line);

// A typed record field as its field line: a leading "\" becomes a blank so that the field
// can never be taken for a record line.
std::string fieldLine(std::string_view typed);

// A typed entry or field as one line of its file: each carriage return or line feed (a text
// pasted into a one-line field may hold them) becomes a blank, as the field shows it, so the
// entry cannot spill into further lines or records.
std::string oneLine(std::string_view typed);

// Case-insensitive whole-text comparison of the list's exact-match search (ASCII and the
// Windows-1252 letters).
using chars::equalsIgnoreCase;

// Cuts a line read from a list file to the reader's limit (limit - 1 characters).
std::string cutLine(std::string_view line, size_t lineLimit);

// What one editor edits.
struct ListDescription {
    std::string path; // program path of the data file
    Layout layout = Layout::LineList;
    int keyLine = 0;    // record files: the field line the list shows
    int fieldCount = 0; // record files: field lines per record
    size_t lineLimit = kDefaultLineLimit;
    bool raisesListChanged = false;
    Preamble preamble = Preamble::AsRecord;
    // Record files: deleting the only entry leaves one record of empty fields (and the closing
    // line), shown as one empty entry, instead of the closing line alone.
    bool keepsBlankRecord = false;
    // The add protocol refuses a key the list already holds (the phrase lists take any).
    bool refusesDuplicates = true;
    // Keys that differ only in letter case are different entries (the thermochemical keys,
    // which the calculation looks up exactly: "CO(g)" and "Co(g)").
    bool caseSensitiveKeys = false;
};

// The one rule that ties the lines of a list file to records and list entries, fed the lines
// in file order: which line is a record line, which record a line belongs to and which line
// is an entry's key. The list fill, the record lookup and the writer all go through it, so an
// entry always stands for the record the writer changes. A record file's first line is a
// record line also behind a UTF-8 byte-order mark that a text editor put in front of it.
class RecordScanner {
  public:
    explicit RecordScanner(const ListDescription& desc);

    struct Step {
        bool recordLine = false;
        // Line lists: the line's number. Record files: the record's number as the writer
        // counts record lines, from 0 (-1 for lines before the first record line).
        int record = -1;
        int field = 0;    // record files: the line's number in its record, from 1 (0: a record line)
        bool key = false; // the line is the key an entry of the list shows
    };
    Step next(std::string_view line);

    int recordLines() const { return recordLines_; }

  private:
    Layout layout_;
    int keyLine_;
    bool inRecord_;
    int lineIndex_ = 0;
    int record_ = -1;
    int field_ = 0;
    int recordLines_ = 0;
};

// Where the entries of a list lie in the file's lines: entry k shows `key` and stands for
// record `record` (numbered as RecordScanner::Step::record).
struct RecordMap {
    struct Entry {
        std::string key;
        int record;
    };
    std::vector<Entry> entries;
    int recordLines = 0;
    std::vector<std::string> keys() const;
};
RecordMap mapRecords(const std::vector<std::string>& lines, const ListDescription& desc);

// The entries a list shows: every line of a line list, or line `keyLine` of every record of a
// record file, in file order. A missing file gives no entries (`existed` tells which).
// `recordLines` receives the number of record lines read (record files).
std::vector<std::string> readEntries(std::string_view path, Layout layout, int keyLine,
                                     size_t lineLimit = kDefaultLineLimit, bool* existed = nullptr,
                                     int* recordLines = nullptr);

// Field lines 1..fieldCount of the first record whose line `keyLine` equals `key` exactly
// (case-sensitive). False when the file or the record is missing. A record that ends early
// leaves its missing fields empty.
bool findRecord(std::string_view path, int keyLine, std::string_view key, int fieldCount,
                std::vector<std::string>& fields, size_t lineLimit = kDefaultLineLimit);

// readEntries and findRecord as the description names the file.
std::vector<std::string> readEntries(const ListDescription& desc, bool* existed = nullptr,
                                     int* recordLines = nullptr);
bool findRecord(const ListDescription& desc, std::string_view key, std::vector<std::string>& fields);

// The entry to select after an edit at entry `sel` of a list of `count` entries (-1 for none).
int selectionAfter(EditOp op, int sel, int count);

// Outcome of the add protocol's two checks. A key is a duplicate of an entry that equals it
// ignoring letter case, or, with `caseSensitive`, of one that equals it exactly.
enum class AddCheck { Ok, MissingHighlight, Duplicate };
AddCheck checkAdd(const std::vector<std::string>& entries, int selectedCount, int sel, std::string_view key,
                  EditOp op, bool caseSensitive = false);

// The protocol's message texts (title "ATOLYN", OK button). `duringEnding` picks the ending
// "highlighted during add/delete!" over "highlighted before using add/delete options!".
std::string missingHighlightText(int language, bool duringEnding);
// The duplication warning with the editor's noun: "equation"/"en ligning" for the equation lists.
std::string duplicationText(int language, std::string_view englishNoun, std::string_view norwegianNoun);

// ListOutOfStep: the chosen entry's record in the file no longer carries the entry's key (the
// file was changed by something else since the list was read): nothing is written and the
// entries are read again. MissingHighlight and Duplicate come from the list's checks, on the
// loaded list or on the file as the write reads it (see ListEditor::add).
enum class WriteStatus { Ok, MissingHighlight, Duplicate, NothingToWrite, RewriteFailed, ListOutOfStep };

// The list side of an editor: the entries and the selection as the list box holds them, the
// protocol checks and the writer. Every write starts from a fresh, whole read of the file,
// changes only the chosen record (lines it does not touch are copied byte for byte) and
// refuses when that record no longer carries the chosen key. A failed rewrite keeps the file
// and the entries as they were; so does a file that exists but cannot be read, which is
// never rewritten.
class ListEditor {
  public:
    explicit ListEditor(ListDescription desc);

    const ListDescription& desc() const { return desc_; }
    const std::vector<std::string>& entries() const { return entries_; }
    int selection() const { return selection_; }
    void select(int index) { selection_ = (index >= 0 && index < int(entries_.size())) ? index : -1; }

    // Fills the entries from the file and selects entry 0 when there is one (in a record file,
    // when more than one record line was read).
    void load();
    // True when the last load found a file that exists but could not be read: the list is
    // then empty, and no edit will replace the file.
    bool unreadable() const { return unreadable_; }

    // Field lines of the record the entry stands for (record files), or the entry itself
    // (line lists). False when nothing matches.
    bool show(int index, std::vector<std::string>& fields) const;

    // Runs once the add protocol's checks on the loaded list have passed, before the file is
    // locked and read (it may ask the user): it may change the record's lines, and false from
    // it stops the edit (nothing is written).
    using BeforeWrite = std::function<bool(std::vector<std::string>& fields)>;
    // The add protocol after the editor's own checks: the highlight and duplicate checks on
    // the loaded list, `beforeWrite` when given (NothingToWrite when it refuses), then the
    // write. The write runs the same checks again on the entries of the file as it reads it
    // under the lock, so that a key another copy of the program stored meanwhile is refused
    // too (and an empty list that another copy filled needs a selection): nothing is then
    // written, the entries become the file's and the selection stays where it was (it is in
    // step with the file). `fields` are the new record's field lines (record files; the key
    // is among them) or ignored (line lists, where the key is the line).
    WriteStatus add(EditOp op, const std::string& key, const std::vector<std::string>& fields = {},
                    const BeforeWrite& beforeWrite = {});
    // The highlight and duplicate checks of add alone, on the loaded list at the current
    // selection: the status add would refuse with before reading the file, or Ok when they
    // pass (also for Delete, which has none).
    WriteStatus refusal(EditOp op, const std::string& key) const;

    // Deletes the selected entry and its line or record; asks nothing.
    WriteStatus remove();

    // Deletes the chosen entries (indexes into entries()) in one rewrite and leaves no
    // selection. The file is rewritten also when none is chosen.
    WriteStatus removeEntries(const std::vector<int>& chosen);

    base::RewriteStatus lastRewrite() const { return lastRewrite_; }
    // The lock file that refused the last write, when lastRewrite() is LockRefused.
    const base::LockRefusal& lastRefusal() const { return lastRefusal_; }

  private:
    // The key as the list keeps it: on one line, and in a record file never with a leading "\".
    std::string listedKey(const std::string& typedKey) const;
    // The highlight and duplicate checks among `entries` with entry `sel` (-1: none) chosen;
    // `key` as the list keeps it.
    WriteStatus refusalAmong(const std::vector<std::string>& entries, int sel, EditOp op,
                             const std::string& key) const;
    // The edit at entry `sel` under the file's lock; an add (`key` as the list keeps it) is
    // checked on the file's entries first.
    WriteStatus write(EditOp op, int sel, const std::string& key, const std::vector<std::string>& newLines);
    // Reads the file for a write. False when it may not be written or cannot be read, with
    // lastRewrite_ telling why: LockFailed (another copy held the lock past the wait),
    // LockRefused (the folder's lock file can be neither used nor replaced: lastRefusal_),
    // OpenFailed (the lock refused otherwise, as for a path that may not be written through)
    // or ReadFailed (the file exists but cannot be read). Needs the file's lock, held by the
    // caller until the rewrite is over.
    bool readForWrite(const base::FileLock& lock, std::vector<std::string>& lines);
    // True when entry `index` of the list is entry `index` of the fresh map, with the same key.
    bool inStep(const RecordMap& fresh, int index) const;
    // Takes the fresh map's entries after a refused edit, with no selection.
    WriteStatus outOfStep(const RecordMap& fresh);
    // Replaces the file the lock resolved, the one readForWrite read.
    WriteStatus rewrite(const base::FileLock& lock, const std::vector<std::string>& lines);

    ListDescription desc_;
    std::vector<std::string> entries_;
    int selection_ = -1;
    bool unreadable_ = false;
    base::RewriteStatus lastRewrite_ = base::RewriteStatus::Ok;
    base::LockRefusal lastRefusal_;
};

} // namespace listfile
