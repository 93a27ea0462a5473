// The electrode-potential file "dats\datfiles\atomdata\redox.dat" and what its editor
// "REDOXDAT" does to its field texts without a window: the record load, the number check of
// E° and the temperature, and the texts shown once a record is stored.
//
// The file: a "\" line, then per record nine lines and a closing "\" line:
//   1 half-cell equation, the list key (at most 219 characters), e.g. "Br2 + 2e- > 2Br-"
//   2 English comment, 3 Norwegian comment (at most 251 characters each)
//   4 to 7 empty
//   8 E° in volts as typed without blanks, 9 temperature in °C (at most 35 characters each)
#pragma once
#include <string>
#include <vector>

#include "engine/listfile.h"
#include "solution/fieldtexts.h"

namespace redox {

constexpr const char* kRedoxFile = "dats\\datfiles\\atomdata\\redox.dat";

struct RedoxRecord {
    std::string equation;    // line 1
    std::string english;     // line 2
    std::string norwegian;   // line 3
    std::string potential;   // line 8
    std::string temperature; // line 9
};

// The first record whose line 1 equals `equation` exactly (case-sensitive). False when the
// file or the record is missing.
bool findRedoxRecord(const std::string& equation, RedoxRecord& record);

// The nine lines of a record as the editor writes them, each cut to its limit.
std::vector<std::string> redoxRecordLines(const RedoxRecord& record);

// redox.dat as the list editor edits it: nine-line records keyed by line 1; every write
// raises g_listChanged so that the electrochemistry window reloads its lists.
listfile::ListDescription redoxListDescription();

namespace redoxdat {

// Field ids of the editor.
enum Field : int {
    kEquation = 10165,    // line 1
    kEnglish = 10167,     // line 2
    kNorwegian = 10166,   // line 3
    kPotential = 10192,   // line 8
    kTemperature = 10191, // line 9
};

// The fields an add reads and the editor shows.
inline constexpr int kFields[] = {kEquation, kEnglish, kNorwegian, kPotential, kTemperature};

// A double-clicked entry: the record's lines 1, 2, 3, 8 and 9 into the fields; the fields
// stay as they are when the entry names no record.
void showRecord(solution::FieldTexts& fields, const std::string& entry);

// "Fjerne tekst": empties the five fields.
void eraseText(solution::FieldTexts& fields);

// "Før", "Etter", "Erstatte": an equation typed with a leading "\" shows a blank in its place
// at once; E° and the temperature are taken without their blanks and must be numbers when
// given (else the number box, and the entry is refused). The key is the equation cut to the
// file's limit, the lines the nine of the record.
fieldtext::Entry readEntry(solution::FieldTexts& fields);

// After a written record: E° and the temperature show what was stored, without their blanks.
void showStored(solution::FieldTexts& fields);

} // namespace redoxdat

} // namespace redox
