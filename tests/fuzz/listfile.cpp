// The list-file editor over arbitrary files and edit sequences. After every edit the list
// and the file agree; an edit in step with the file changes the chosen record and no other
// (every other record's lines stay as they were, in order) and the list changes by the same
// index operation; an edit the editor refuses leaves the file as it was (and the list as it
// was, or as the file now holds it). Now and then the file is changed behind the editor's
// back, as another program would.
//
// Input: byte 0 chooses the layout, what the lines before the first record line are, the
// key line, the field count and the line limit; byte 1 the number of edits (1-8); then three
// bytes per edit (operation, entry, text); the rest is the file.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/listfile.h"
#include "support/workfolder.h"

namespace {

using fuzzsupport::check;
using listfile::EditOp;
using listfile::Layout;
using listfile::ListDescription;
using listfile::ListEditor;
using listfile::WriteStatus;
using Lines = std::vector<std::string>;

const char* const kProgramPath = "dats\\datfiles\\atomdata\\fuzz.dat";
const char* const kHostPath = "dats/datfiles/atomdata/fuzz.dat";

Lines fileLines() {
    Lines lines;
    check(base::readLines(kProgramPath, lines) != base::ReadStatus::Failed);
    return lines;
}

// The lines of each record without its record line, in file order, block 0 holding the lines
// before the first record line (record r is block r + 1). Record lines themselves are left
// out: the writer may move the text that follows a "\" to the next record, and no reader
// looks at it.
std::vector<Lines> recordBlocks(const Lines& lines, const ListDescription& desc) {
    std::vector<Lines> blocks(1);
    listfile::RecordScanner scanner(desc);
    for (const std::string& line : lines) {
        if (scanner.next(line).recordLine)
            blocks.emplace_back();
        else
            blocks.back().push_back(line);
    }
    return blocks;
}

// Blocks as compared: empty blocks at the end (the closing line, and records of no lines
// behind the last one, which hold nothing) and an empty block 0 are left out.
std::vector<Lines> comparable(std::vector<Lines> blocks) {
    while (blocks.size() > 1 && blocks.back().empty())
        blocks.pop_back();
    if (!blocks.empty() && blocks.front().empty()) blocks.erase(blocks.begin());
    return blocks;
}

// The entries of a list box after the index operation of an edit at entry `sel` (-1: none)
// that stores `key`: an empty list takes the key as its only entry, Before and After insert
// at or behind the entry, Replace puts the key in its place, Delete takes the entry out.
Lines entriesAfter(Lines entries, EditOp op, int sel, const std::string& key) {
    if (op == EditOp::Delete) {
        if (sel >= 0 && sel < int(entries.size())) entries.erase(entries.begin() + sel);
        return entries;
    }
    if (entries.empty()) return {key};
    const int at = std::clamp(op == EditOp::Before ? sel : sel + 1, 0, int(entries.size()));
    entries.insert(entries.begin() + at, key);
    if (op == EditOp::Replace && sel >= 0 && sel < int(entries.size())) entries.erase(entries.begin() + sel);
    return entries;
}

std::string textOf(std::uint8_t b) {
    static const char* const pieces[] = {"a", "B", "\\", "\r", "\n", " ", "\xEF\xBB\xBF", "\xE6", "", "aa"};
    std::string s = pieces[b % 10];
    s += pieces[(b / 10) % 10];
    if (b >= 200) s += std::string(12, 'x'); // beyond the small line limits
    return s;
}

// Something else rewrites the file: a line put in front, the first line dropped, or a record
// added at the end.
void changeBehind(std::uint8_t how) {
    Lines lines = fileLines();
    switch (how % 3) {
    case 0:
        lines.insert(lines.begin(), textOf(how));
        break;
    case 1:
        if (!lines.empty()) lines.erase(lines.begin());
        break;
    default:
        lines.push_back(textOf(how));
        lines.push_back("\\");
        break;
    }
    check(base::rewriteLines(kProgramPath, lines) == base::RewriteStatus::Ok);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    fuzzsupport::enterWorkFolder("listfile", {"dats/datfiles/atomdata"});
    ListDescription desc;
    desc.path = kProgramPath;
    desc.layout = (data[0] & 1) != 0 ? Layout::RecordFile : Layout::LineList;
    desc.preamble = (data[0] & 2) != 0 ? listfile::Preamble::Ignored : listfile::Preamble::AsRecord;
    desc.keyLine = 1 + (data[0] >> 2) % 3;
    desc.fieldCount = desc.keyLine + (data[0] >> 4) % 2;
    desc.lineLimit = (data[0] & 0x80) != 0 ? 8 : listfile::kDefaultLineLimit;
    desc.refusesDuplicates = (data[0] & 0x40) == 0;
    const int edits = 1 + data[1] % 8;
    std::size_t at = 2;
    const std::size_t fileAt = std::min(size, at + 3 * std::size_t(edits));
    fuzzsupport::writeFile(kHostPath,
                           std::string(reinterpret_cast<const char*>(data) + fileAt, size - fileAt));

    ListEditor editor(desc);
    editor.load();
    check(!editor.unreadable());
    check(editor.entries() == listfile::readEntries(desc));
    bool inStep = true;
    for (int e = 0; e < edits && at + 3 <= fileAt; ++e, at += 3) {
        const std::uint8_t opByte = data[at], entryByte = data[at + 1], textByte = data[at + 2];
        const int kind = opByte % 7;
        if (kind == 6) {
            changeBehind(entryByte);
            inStep = editor.entries() == listfile::readEntries(desc);
            continue;
        }
        const Lines before = fileLines();
        const Lines entriesBefore = editor.entries();
        const int count = int(entriesBefore.size());
        const int sel = count > 0 ? int(entryByte % (count + 1)) - 1 : -1;
        editor.select(sel);

        WriteStatus status;
        EditOp op = EditOp::Delete;
        std::vector<int> chosen;
        Lines fields;
        std::string key;
        if (kind == 5) {
            for (int k = 0; k < count; ++k)
                if (((textByte >> (k % 8)) & 1) != 0) chosen.push_back(k);
            status = editor.removeEntries(chosen);
        } else {
            op = static_cast<EditOp>(kind % 4);
            key = textOf(textByte);
            for (int f = 1; f <= desc.fieldCount; ++f)
                fields.push_back(f == desc.keyLine ? key : textOf(std::uint8_t(textByte * 7 + f)));
            status = op == EditOp::Delete ? editor.remove() : editor.add(op, key, fields);
        }
        const Lines after = fileLines();
        const Lines fresh = listfile::readEntries(desc);

        check(status != WriteStatus::RewriteFailed);
        check(editor.selection() >= -1 && editor.selection() < int(editor.entries().size()));
        if (status == WriteStatus::ListOutOfStep) {
            check(!inStep);
            check(after == before);
            check(editor.entries() == fresh);
            inStep = true;
            continue;
        }
        if (status != WriteStatus::Ok) {
            check(after == before);
            // Refused by the checks on the file as it is now: the list takes the file's entries.
            if (editor.entries() != entriesBefore) {
                check(!inStep &&
                      (status == WriteStatus::Duplicate || status == WriteStatus::MissingHighlight));
                check(editor.entries() == fresh);
                inStep = true;
            }
            continue;
        }
        // Written: the list and the file agree.
        check(editor.entries() == fresh);
        if (!inStep) {
            inStep = true;
            continue;
        }
        if (kind == 5) {
            // Every chosen entry's record gone, the others kept in order.
            Lines expected;
            for (int k = 0; k < count; ++k)
                if (std::find(chosen.begin(), chosen.end(), k) == chosen.end())
                    expected.push_back(entriesBefore[k]);
            check(editor.entries() == expected);
            continue;
        }
        // The list changed by the index operation the list box applies.
        const std::string storedKey =
            listfile::cutLine(desc.layout == Layout::RecordFile ? listfile::fieldLine(listfile::oneLine(key))
                                                                : listfile::oneLine(key),
                              desc.lineLimit);
        check(editor.entries() == entriesAfter(entriesBefore, op, sel, storedKey));
        // The file changed at the chosen record only.
        if (desc.layout == Layout::LineList) {
            Lines expected = before;
            const std::string line = listfile::oneLine(key);
            if (sel < 0)
                expected.insert(expected.begin(), line);
            else if (op == EditOp::Delete)
                expected.erase(expected.begin() + sel);
            else if (op == EditOp::Replace)
                expected[sel] = line;
            else
                expected.insert(expected.begin() + sel + (op == EditOp::After ? 1 : 0), line);
            check(after == expected);
            continue;
        }
        Lines stored;
        for (const std::string& f : fields)
            stored.push_back(listfile::fieldLine(listfile::oneLine(f)));
        std::vector<Lines> expected = recordBlocks(before, desc);
        if (sel < 0) {
            // The first entry of an empty list: the first record of the file.
            expected.insert(expected.begin() + 1, stored);
        } else {
            const int block = listfile::mapRecords(before, desc).entries[sel].record + 1;
            check(block >= 0 && block < int(expected.size()));
            if (op == EditOp::Delete && block == 0)
                expected[0].clear(); // the lines before the first record line: no record line goes
            else if (op == EditOp::Delete)
                expected.erase(expected.begin() + block);
            else if (op == EditOp::Replace)
                expected[block] = stored;
            else
                expected.insert(expected.begin() + block + (op == EditOp::After ? 1 : 0), stored);
        }
        check(comparable(recordBlocks(after, desc)) == comparable(expected));
    }
    return 0;
}
