#include "engine/listfile.h"

#include "base/language.h"

#include <algorithm>
#include <utility>

int g_listChanged = 0;

namespace listfile {

bool isRecordLine(std::string_view line) {
    return !line.empty() && line[0] == '\\';
}

std::string fieldLine(std::string_view typed) {
    std::string s(typed);
    if (!s.empty() && s[0] == '\\') s[0] = ' ';
    return s;
}

std::string oneLine(std::string_view typed) {
    std::string s(typed);
    for (char& c : s)
        if (c == '\r' || c == '\n') c = ' ';
    return s;
}

std::string cutLine(std::string_view line, size_t lineLimit) {
    if (lineLimit > 0 && line.size() > lineLimit - 1) line = line.substr(0, lineLimit - 1);
    return std::string(line);
}

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

} // namespace

RecordScanner::RecordScanner(const ListDescription& desc)
    : layout_(desc.layout), keyLine_(desc.keyLine), inRecord_(desc.preamble == Preamble::AsRecord) {}

RecordScanner::Step RecordScanner::next(std::string_view line) {
    Step step;
    const bool first = lineIndex_++ == 0;
    if (layout_ == Layout::LineList) {
        step.record = lineIndex_ - 1;
        step.field = 1;
        step.key = true;
        return step;
    }
    if (isRecordLine(first && line.starts_with(kByteOrderMark) ? line.substr(kByteOrderMark.size()) : line)) {
        ++record_;
        field_ = 0;
        inRecord_ = true;
        ++recordLines_;
        step.recordLine = true;
        step.record = record_;
        return step;
    }
    step.record = record_;
    step.field = ++field_;
    step.key = inRecord_ && field_ == keyLine_;
    return step;
}

std::vector<std::string> RecordMap::keys() const {
    std::vector<std::string> out;
    out.reserve(entries.size());
    for (const Entry& e : entries)
        out.push_back(e.key);
    return out;
}

RecordMap mapRecords(const std::vector<std::string>& lines, const ListDescription& desc) {
    RecordMap map;
    RecordScanner scanner(desc);
    for (const std::string& line : lines) {
        const RecordScanner::Step step = scanner.next(line);
        if (step.key) map.entries.push_back({cutLine(line, desc.lineLimit), step.record});
    }
    map.recordLines = scanner.recordLines();
    return map;
}

namespace {

ListDescription describe(std::string_view path, Layout layout, int keyLine, int fieldCount,
                         size_t lineLimit) {
    ListDescription desc;
    desc.path = std::string(path);
    desc.layout = layout;
    desc.keyLine = keyLine;
    desc.fieldCount = fieldCount;
    desc.lineLimit = lineLimit;
    return desc;
}

// The entries of the file and the record lines read; `reader` tells whether it could be read.
std::vector<std::string> readEntriesOf(const ListDescription& desc, base::LineReader& reader,
                                       int* recordLines) {
    std::vector<std::string> entries;
    RecordScanner scanner(desc);
    std::string line;
    while (reader.readLine(line)) {
        const RecordScanner::Step step = scanner.next(line);
        if (step.key) entries.push_back(cutLine(line, desc.lineLimit));
    }
    if (recordLines) *recordLines = scanner.recordLines();
    return entries;
}

// The fields of the record whose key line is the `occurrence`-th (from 0) to equal `key`.
bool findRecordOf(const ListDescription& desc, std::string_view key, int occurrence,
                  std::vector<std::string>& fields) {
    const int fieldCount = desc.fieldCount;
    fields.assign(fieldCount > 0 ? size_t(fieldCount) : 0, std::string());
    base::LineReader reader(desc.path);
    if (!reader.isOpen()) return false;
    RecordScanner scanner(desc);
    std::vector<std::string> current;
    int currentRecord = -2;
    bool found = false;
    std::string line;
    while (reader.readLine(line)) {
        const RecordScanner::Step step = scanner.next(line);
        if (step.recordLine) {
            if (found) break;
            continue;
        }
        if (step.record != currentRecord) {
            current.clear();
            currentRecord = step.record;
        }
        current.push_back(cutLine(line, desc.lineLimit));
        if (step.key && current.back() == key && occurrence-- == 0) found = true;
        if (found && int(current.size()) >= fieldCount) break;
    }
    if (!found) return false;
    for (size_t i = 0; i < fields.size() && i < current.size(); ++i)
        fields[i] = current[i];
    return true;
}

} // namespace

std::vector<std::string> readEntries(std::string_view path, Layout layout, int keyLine, size_t lineLimit,
                                     bool* existed, int* recordLines) {
    base::LineReader reader(path);
    if (existed) *existed = reader.isOpen();
    return readEntriesOf(describe(path, layout, keyLine, 0, lineLimit), reader, recordLines);
}

bool findRecord(std::string_view path, int keyLine, std::string_view key, int fieldCount,
                std::vector<std::string>& fields, size_t lineLimit) {
    return findRecordOf(describe(path, Layout::RecordFile, keyLine, fieldCount, lineLimit), key, 0, fields);
}

std::vector<std::string> readEntries(const ListDescription& desc, bool* existed, int* recordLines) {
    base::LineReader reader(desc.path);
    if (existed) *existed = reader.isOpen();
    return readEntriesOf(desc, reader, recordLines);
}

bool findRecord(const ListDescription& desc, std::string_view key, std::vector<std::string>& fields) {
    return findRecordOf(desc, key, 0, fields);
}

namespace {

// The writer's line copy over record numbers (RecordScanner::Step::record). The records in
// `drop` (sorted) are left out, each with its record line. When `insert`, the new lines go in
// at `target`: in a line list before line `target` (at the end past the last line); in a
// record file after record line `target`, followed by a fresh record line (target -1: a
// record line, the new lines and another record line in front of the whole file).
std::vector<std::string> copyLines(const std::vector<std::string>& lines, const ListDescription& desc,
                                   const std::vector<int>& drop, bool insert, int target,
                                   const std::vector<std::string>& newLines) {
    std::vector<std::string> out;
    out.reserve(lines.size() + newLines.size() + 3);
    auto dropped = [&](int record) { return std::binary_search(drop.begin(), drop.end(), record); };
    bool written = false;
    if (desc.layout == Layout::LineList) {
        const std::string newLine = newLines.empty() ? std::string() : oneLine(newLines.front());
        for (int i = 0; i < int(lines.size()); ++i) {
            if (insert && !written && i == target) {
                out.push_back(newLine);
                written = true;
            }
            if (!dropped(i)) out.push_back(lines[i]);
        }
        // A target past the last line (or a file without lines) appends; the entry is never lost.
        if (insert && !written) out.push_back(newLine);
        return out;
    }
    auto writeRecord = [&] {
        for (const auto& f : newLines)
            out.push_back(fieldLine(oneLine(f)));
        out.push_back("\\");
        written = true;
    };
    if (insert && target < 0) {
        out.push_back("\\");
        writeRecord();
    }
    RecordScanner scanner(desc);
    for (const std::string& line : lines) {
        const RecordScanner::Step step = scanner.next(line);
        if (!dropped(step.record)) out.push_back(line);
        if (insert && !written && step.recordLine && step.record == target) writeRecord();
    }
    if (insert && !written) {
        // The file ends before the record line the new record belongs after (it lacks its
        // closing line): one takes its place.
        out.push_back("\\");
        writeRecord();
    }
    return out;
}

} // namespace

int selectionAfter(EditOp op, int sel, int count) {
    switch (op) {
    case EditOp::Delete:
        return count >= 2 ? (sel >= count - 2 ? count - 2 : sel) : -1;
    case EditOp::Replace:
        return count >= 1 ? sel : 0;
    case EditOp::Before:
        return count >= 1 ? sel : 0;
    case EditOp::After:
        return count >= 1 ? sel + 1 : 0;
    }
    return -1;
}

namespace {

// Where an edit at record `record` (kNone: the list was empty) drops and writes.
struct EditPlace {
    std::vector<int> drop;
    bool insert = false;
    int target = 0;
};

EditPlace placeOf(EditOp op, bool chosen, int record) {
    EditPlace p;
    p.insert = op != EditOp::Delete;
    if (!chosen) return p; // the first entry of an empty list: line 0, or after record line 0
    if (op == EditOp::Delete || op == EditOp::Replace) p.drop.push_back(record);
    p.target = op == EditOp::Before ? record : record + 1;
    return p;
}

} // namespace

AddCheck checkAdd(const std::vector<std::string>& entries, int selectedCount, int sel, std::string_view key,
                  EditOp op, bool caseSensitive) {
    if (selectedCount != 1 && !entries.empty()) return AddCheck::MissingHighlight;
    for (int i = 0; i < int(entries.size()); ++i) {
        if (caseSensitive ? entries[i] == key : equalsIgnoreCase(entries[i], key)) {
            if (op != EditOp::Replace || i != sel) return AddCheck::Duplicate;
            break;
        }
    }
    return AddCheck::Ok;
}

std::string missingHighlightText(int language, bool duringEnding) {
    if (lang::english(language))
        return std::string("MISSING HIGHLIGHT\n\nOne of the list box elements must be\n") +
               (duringEnding ? "highlighted during add/delete!"
                             : "highlighted before using add/delete options!");
    return "LISTETILF\xD8RINGSFEIL\n\nEtt listeelement m\xE5 v\xE6re merket\nved listetilf\xF8yning!";
}

std::string duplicationText(int language, std::string_view englishNoun, std::string_view norwegianNoun) {
    if (lang::english(language))
        return "DUPLICATION WARNING\n\nIllegal attempt to duplicate existing\nlist box " +
               std::string(englishNoun) + "!\n\n";
    return "DUPLIKASJONSADVARSEL\n\nFors\xF8k p\xE5 \xE5 tilf\xF8re listen " + std::string(norwegianNoun) +
           "\nsom fra f\xF8r befinner seg i listen!\n\n";
}

ListEditor::ListEditor(ListDescription desc) : desc_(std::move(desc)) {}

void ListEditor::load() {
    base::LineReader reader(desc_.path);
    int recordLines = 0;
    entries_ = readEntriesOf(desc_, reader, &recordLines);
    unreadable_ = reader.failed();
    if (unreadable_) entries_.clear(); // a part of a file is not its list
    // A record file selects its first entry only when it holds a record and its closing line.
    const bool selectFirst = desc_.layout == Layout::LineList || recordLines > 1;
    selection_ = selectFirst && !entries_.empty() ? 0 : -1;
}

bool ListEditor::show(int index, std::vector<std::string>& fields) const {
    if (index < 0 || index >= int(entries_.size())) return false;
    if (desc_.layout == Layout::LineList) {
        fields.assign(1, entries_[index]);
        return true;
    }
    // Entries are in file order, so an entry whose key an earlier entry also shows (a file
    // edited by hand can hold two records of one key) stands for that key's later record.
    const std::string& key = entries_[index];
    const int occurrence = int(std::count(entries_.begin(), entries_.begin() + index, key));
    return findRecordOf(desc_, key, occurrence, fields);
}

std::string ListEditor::listedKey(const std::string& typedKey) const {
    return desc_.layout == Layout::RecordFile ? fieldLine(oneLine(typedKey)) : oneLine(typedKey);
}

WriteStatus ListEditor::refusal(EditOp op, const std::string& typedKey) const {
    return refusalAmong(entries_, selection_, op, listedKey(typedKey));
}

WriteStatus ListEditor::refusalAmong(const std::vector<std::string>& entries, int sel, EditOp op,
                                     const std::string& key) const {
    if (op == EditOp::Delete) return WriteStatus::Ok;
    switch (checkAdd(entries, sel >= 0 ? 1 : 0, sel, key, op, desc_.caseSensitiveKeys)) {
    case AddCheck::MissingHighlight:
        return WriteStatus::MissingHighlight;
    case AddCheck::Duplicate:
        return desc_.refusesDuplicates ? WriteStatus::Duplicate : WriteStatus::Ok;
    case AddCheck::Ok:
        break;
    }
    return WriteStatus::Ok;
}

WriteStatus ListEditor::add(EditOp op, const std::string& typedKey, const std::vector<std::string>& fields,
                            const BeforeWrite& beforeWrite) {
    if (op == EditOp::Delete) return remove();
    if (const WriteStatus refused = refusal(op, typedKey); refused != WriteStatus::Ok) return refused;
    std::vector<std::string> lines = fields;
    if (beforeWrite && !beforeWrite(lines)) return WriteStatus::NothingToWrite;
    const std::string key = listedKey(typedKey);
    if (desc_.layout == Layout::LineList) return write(op, selection_, key, {key});
    return write(op, selection_, key, lines);
}

WriteStatus ListEditor::remove() {
    return write(EditOp::Delete, selection_, {}, {});
}

bool ListEditor::readForWrite(const base::FileLock& lock, std::vector<std::string>& lines) {
    if (desc_.raisesListChanged) g_listChanged = 1;
    lastRewrite_ = base::RewriteStatus::Ok;
    // Another copy of the program that is rewriting the file is waited for; one that holds
    // the file too long makes the edit fail, and nothing is written.
    lastRefusal_ = lock.refusal();
    if (!lock.mayWrite()) {
        lastRewrite_ = base::refusalOf(lock);
        return false;
    }
    // The new contents are built from a fresh, complete read of the file. A file that exists
    // but cannot be read is never replaced: only a missing file starts out empty.
    if (base::readLines(lock, lines) != base::ReadStatus::Failed) return true;
    lastRewrite_ = base::RewriteStatus::ReadFailed;
    return false;
}

bool ListEditor::inStep(const RecordMap& fresh, int index) const {
    return index >= 0 && index < int(entries_.size()) && index < int(fresh.entries.size()) &&
           fresh.entries[index].key == entries_[index];
}

WriteStatus ListEditor::outOfStep(const RecordMap& fresh) {
    entries_ = fresh.keys();
    selection_ = -1;
    return WriteStatus::ListOutOfStep;
}

WriteStatus ListEditor::rewrite(const base::FileLock& lock, const std::vector<std::string>& lines) {
    lastRewrite_ = base::rewriteLines(lock, lines);
    return lastRewrite_ == base::RewriteStatus::Ok ? WriteStatus::Ok : WriteStatus::RewriteFailed;
}

WriteStatus ListEditor::write(EditOp op, int sel, const std::string& key,
                              const std::vector<std::string>& newLines) {
    const base::FileLock lock(desc_.path);
    std::vector<std::string> lines;
    if (!readForWrite(lock, lines)) return WriteStatus::RewriteFailed;
    const bool chosen = sel >= 0 && sel < int(entries_.size());
    if (op == EditOp::Delete && !chosen) return WriteStatus::NothingToWrite;
    // The edit goes to the record the chosen entry stands for in the file as it is now, and
    // only while that record still carries the entry's key.
    const RecordMap fresh = mapRecords(lines, desc_);
    if (chosen && !inStep(fresh, sel)) return outOfStep(fresh);
    // The list's checks once more, on the entries the file holds now: another copy of the
    // program may have stored the key, or filled a list that was empty, since this list was
    // read. The chosen entry is in step, so it stays chosen among the file's entries.
    std::vector<std::string> freshKeys = fresh.keys();
    if (const WriteStatus refused = refusalAmong(freshKeys, chosen ? sel : -1, op, key);
        refused != WriteStatus::Ok) {
        entries_ = std::move(freshKeys);
        select(chosen ? sel : -1);
        return refused;
    }
    const int record = chosen ? fresh.entries[sel].record : 0;
    // A list that keeps a blank record replaces its last record by one of empty fields.
    const bool blankRecord = desc_.keepsBlankRecord && desc_.layout == Layout::RecordFile &&
                             op == EditOp::Delete && fresh.entries.size() == 1;
    const EditPlace place = placeOf(blankRecord ? EditOp::Replace : op, chosen, record);
    const std::vector<std::string> blank(size_t(desc_.fieldCount > 0 ? desc_.fieldCount : 0));
    const std::vector<std::string> edited =
        copyLines(lines, desc_, place.drop, place.insert, place.target, blankRecord ? blank : newLines);
    const WriteStatus status = rewrite(lock, edited);
    if (status != WriteStatus::Ok) return status;
    entries_ = mapRecords(edited, desc_).keys();
    const int next = blankRecord ? 0 : selectionAfter(op, sel, int(fresh.entries.size()));
    select(next);
    return WriteStatus::Ok;
}

WriteStatus ListEditor::removeEntries(const std::vector<int>& chosen) {
    const base::FileLock lock(desc_.path);
    std::vector<std::string> lines;
    if (!readForWrite(lock, lines)) return WriteStatus::RewriteFailed;
    const RecordMap fresh = mapRecords(lines, desc_);
    std::vector<int> records;
    for (const int index : chosen) {
        if (!inStep(fresh, index)) return outOfStep(fresh);
        records.push_back(fresh.entries[index].record);
    }
    std::sort(records.begin(), records.end());
    const std::vector<std::string> edited = copyLines(lines, desc_, records, false, 0, {});
    const WriteStatus status = rewrite(lock, edited);
    if (status != WriteStatus::Ok) return status;
    entries_ = mapRecords(edited, desc_).keys();
    selection_ = -1;
    return WriteStatus::Ok;
}

} // namespace listfile
