// The glossary: chemical terms with an explanation each, one record file per language
// ("dats\datfiles\atomdata\nooliste.dat" Norwegian, "enoliste.dat" English), edited through the
// shared list editor (engine/listfile.h).
//
// A record is a "\" line and nine field lines: the word (the key the list shows), an empty
// line, the explanation on one line and six empty lines; one more "\" line closes the file.
// The explanation is kept on its line as the data sheet's long text is: each line break is
// the byte 7, and the breaks are widened to CR LF again for the explanation field.
#pragma once
#include "engine/listfile.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace glossary {

inline constexpr int kWordLine = 1;
inline constexpr int kExplanationLine = 3;
inline constexpr int kFieldCount = 9;
inline constexpr std::size_t kWordLimit = 251;         // characters of the word field that are read
inline constexpr std::size_t kExplanationLimit = 3996; // characters of the explanation field
inline constexpr std::size_t kLineLimit = 3998;        // the reader's limit of a file line

// The glossary file of the language: "enoliste.dat" for 44, "nooliste.dat" otherwise.
std::string filePath(int language);

// What the list editor edits: the record file of the language, keyed on the word, which keeps
// a blank record when its last entry is deleted.
listfile::ListDescription listDescription(int language);

// The explanation field's text of a file line: at most kExplanationLimit characters of the line,
// each byte 7 widened to CR LF while the line's length and the breaks widened so far stay within
// kExplanationLimit, a line feed alone after that.
std::string explanationFromLine(std::string_view line);

// The file line of the explanation field's text: at most kExplanationLimit characters of it, each
// line feed turned into the byte 7, carriage returns and every other character below 32 but tab
// left out, and a blank put in front when the result begins with "\".
std::string lineFromExplanation(std::string_view text);

// An entry as the fields show it.
struct Entry {
    std::string word;
    std::string explanation; // CR LF line breaks
};

// The nine field lines of an entry as the fields hold it (the word and the explanation read
// with their limits; a leading "\" of either becomes a blank).
std::vector<std::string> recordLines(const Entry& typed);

// The entry of the first record whose word is `word` exactly (letter case counts); false when
// the file or the record is missing.
bool findEntry(const listfile::ListDescription& desc, std::string_view word, Entry& entry);

} // namespace glossary
