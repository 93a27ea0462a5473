#include "database/glossary.h"

#include "base/language.h"
#include "database/dbrecord.h"

namespace glossary {

namespace {

std::string_view cut(std::string_view text, std::size_t limit) {
    return text.size() > limit ? text.substr(0, limit) : text;
}

} // namespace

std::string filePath(int language) {
    return lang::english(language) ? "dats\\datfiles\\atomdata\\enoliste.dat"
                                   : "dats\\datfiles\\atomdata\\nooliste.dat";
}

listfile::ListDescription listDescription(int language) {
    listfile::ListDescription desc;
    desc.path = filePath(language);
    desc.layout = listfile::Layout::RecordFile;
    desc.keyLine = kWordLine;
    desc.fieldCount = kFieldCount;
    desc.lineLimit = kLineLimit;
    desc.preamble = listfile::Preamble::Ignored;
    desc.keepsBlankRecord = true;
    return desc;
}

// The explanation goes through the long-text conversion of the database records: the same
// breaks, the same characters left out, and a line of at most kExplanationLimit characters
// that stays within that conversion's bounds.
static_assert(kExplanationLimit + 1 == std::size_t(kDbLineLimit));

std::string explanationFromLine(std::string_view line) {
    char text[kDbLongTextSize];
    dbdecodelongtext(cut(line, kExplanationLimit), text);
    return text;
}

std::string lineFromExplanation(std::string_view text) {
    const std::string typed(cut(text, kExplanationLimit));
    char line[kDbLineLimit + 1];
    dbencodelongtext(typed.c_str(), line);
    return line;
}

std::vector<std::string> recordLines(const Entry& typed) {
    std::vector<std::string> lines(kFieldCount);
    lines[kWordLine - 1] = listfile::fieldLine(cut(typed.word, kWordLimit));
    lines[kExplanationLine - 1] =
        lineFromExplanation(listfile::fieldLine(cut(typed.explanation, kExplanationLimit)));
    return lines;
}

bool findEntry(const listfile::ListDescription& desc, std::string_view word, Entry& entry) {
    std::vector<std::string> fields;
    if (!listfile::findRecord(desc, word, fields)) return false;
    entry.word = fields[kWordLine - 1];
    entry.explanation = explanationFromLine(fields[kExplanationLine - 1]);
    return true;
}

} // namespace glossary
