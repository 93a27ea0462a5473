/*
 * Reads and shapes the nine-line records of the solution tools' files through the list-file
 * engine. Every lookup and listing first builds the same file description, then the engine finds
 * the record by its key line. The found lines go into a SolutionRecord or straight into a dialog's
 * fields, and storedLines trims a record to what a writer keeps.
 */
#include "solution/solutionrecord.h"

namespace solution {

namespace {

// Keeps the first `chars` characters, and a shorter text comes back whole.
std::string cut(const std::string& text, std::size_t chars) {
    return text.size() > chars ? text.substr(0, chars) : text;
}

} // namespace

std::vector<std::string> solutionList(std::string_view path) {
    return listfile::readEntries(solutionListDescription(path));
}

bool findSolutionRecord(std::string_view path, std::string_view key, SolutionRecord& record) {
    record = SolutionRecord{};
    std::vector<std::string> fields;
    if (!listfile::findRecord(solutionListDescription(path), key, fields)) return false;
    // Copies at most nine lines; a record with fewer leaves the rest empty, since the record was
    // reset above.
    for (int k = 0; k < kRecordLines && k < int(fields.size()); ++k)
        record.lines[k] = fields[k];
    return true;
}

bool showSolutionRecord(std::string_view path, std::string_view key, const RecordFields& fields,
                        fieldtext::FieldTexts& texts) {
    SolutionRecord record;
    if (!findSolutionRecord(path, key, record)) return false;
    for (int k = 0; k < kRecordLines; ++k)
        if (fields[k] != 0) texts[fields[k]] = record.lines[k];
    return true;
}

listfile::ListDescription solutionListDescription(std::string_view path) {
    listfile::ListDescription d;
    d.path = std::string(path);
    d.layout = listfile::Layout::RecordFile;
    d.keyLine = kKeyLine;
    d.fieldCount = kRecordLines;
    d.lineLimit = kReadLimit;
    d.raisesListChanged = false;
    d.preamble = listfile::Preamble::Ignored;
    return d;
}

std::vector<std::string> storedLines(const SolutionRecord& record) {
    std::vector<std::string> out(kRecordLines);
    for (int k = 1; k <= kRecordLines; ++k) {
        if (k == 4) continue;
        out[k - 1] = cut(record.line(k), k == 2 || k == 3 ? kNameChars : kFormulaChars);
    }
    return out;
}

} // namespace solution
