#include "solution/redoxrecord.h"

#include "base/language.h"

namespace redox {

using solution::fieldNumberText;
using solution::fieldText;
using solution::FieldTexts;

namespace {

constexpr int kRecordLines = 9;
constexpr std::size_t kEquationLine = 219;
constexpr std::size_t kCommentLine = 251;
constexpr std::size_t kNumberLine = 35;
// The editor reads its equation with at most 251 characters, E° and temperature with 37.
constexpr std::size_t kEquationRead = 251;
constexpr std::size_t kNumberRead = 37;

} // namespace

bool findRedoxRecord(const std::string& equation, RedoxRecord& record) {
    std::vector<std::string> lines;
    if (!listfile::findRecord(redoxListDescription(), equation, lines)) return false;
    record.equation = lines[0];
    record.english = lines[1];
    record.norwegian = lines[2];
    record.potential = lines[7];
    record.temperature = lines[8];
    return true;
}

std::vector<std::string> redoxRecordLines(const RedoxRecord& r) {
    return {r.equation.substr(0, kEquationLine),
            r.english.substr(0, kCommentLine),
            r.norwegian.substr(0, kCommentLine),
            std::string(),
            std::string(),
            std::string(),
            std::string(),
            r.potential.substr(0, kNumberLine),
            r.temperature.substr(0, kNumberLine)};
}

listfile::ListDescription redoxListDescription() {
    listfile::ListDescription desc;
    desc.path = kRedoxFile;
    desc.layout = listfile::Layout::RecordFile;
    desc.keyLine = 1;
    desc.fieldCount = kRecordLines;
    desc.raisesListChanged = true;
    // Only the lines after a record line are records: a line before the first one (a blank
    // line, a note) shows no entry and shifts none.
    desc.preamble = listfile::Preamble::Ignored;
    return desc;
}

namespace redoxdat {

void showRecord(FieldTexts& f, const std::string& entry) {
    RedoxRecord r;
    if (!findRedoxRecord(entry, r)) return;
    f[kEquation] = r.equation;
    f[kEnglish] = r.english;
    f[kNorwegian] = r.norwegian;
    f[kPotential] = r.potential;
    f[kTemperature] = r.temperature;
}

void eraseText(FieldTexts& f) {
    solution::clearFields(f, {kEquation, kEnglish, kNorwegian, kPotential, kTemperature});
}

fieldtext::Entry readEntry(FieldTexts& f) {
    fieldtext::Entry entry;
    // An equation typed with a leading "\" shows the blank at once.
    std::string& typed = f[kEquation];
    if (!typed.empty() && typed[0] == '\\') typed[0] = ' ';

    RedoxRecord r;
    r.equation = fieldText(f, kEquation, kEquationRead);
    r.potential = fieldNumberText(f, kPotential, kNumberRead);
    r.temperature = fieldNumberText(f, kTemperature, kNumberRead);
    for (const std::string* number : {&r.potential, &r.temperature}) {
        if (!number->empty() && !solution::isNumberText(*number)) {
            entry.boxes.push_back(solution::illegalNumberText());
            return entry;
        }
    }
    r.english = fieldText(f, kEnglish, kCommentLine);
    r.norwegian = fieldText(f, kNorwegian, kCommentLine);
    entry.accepted = true;
    // The list keeps what the file keeps.
    entry.key = r.equation.substr(0, kEquationLine);
    entry.lines = redoxRecordLines(r);
    return entry;
}

void showStored(FieldTexts& f) {
    f[kPotential] = fieldNumberText(f, kPotential, kNumberRead);
    f[kTemperature] = fieldNumberText(f, kTemperature, kNumberRead);
}

} // namespace redoxdat

} // namespace redox
