// The record files of the solution tools: the solubility products "solprod.dat" and the
// acid/base constants "acconst.dat". A file is a "\" line, then records of nine lines, each
// closed by a "\" line:
//   1 formula (the key the lists show)   2 English name   3 Norwegian name   4 empty
//   5 undissociated component (solprod.dat; empty in acconst.dat)
//   6 cation, or H3O+/OH-   7 anion, or the conjugate ion   8 Ksp or K   9 temperature in C
// An ion may carry a leading count ("2Ag+"). Lines 8 and 9 are stored blank-free as typed.
#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/fieldtext.h"
#include "engine/listfile.h"

namespace solution {

inline constexpr const char* kSolprodFile = "dats\\datfiles\\atomdata\\solprod.dat";
inline constexpr const char* kAcconstFile = "dats\\datfiles\\atomdata\\acconst.dat";

inline constexpr int kRecordLines = 9;
inline constexpr int kKeyLine = 1;
// Readers take lines of at most 253 characters; a longer line is cut, never split.
inline constexpr std::size_t kReadLimit = 254;
// What the writers keep of a field: the formula and the value lines 35 characters, the names 251.
inline constexpr std::size_t kFormulaChars = 35;
inline constexpr std::size_t kNameChars = 251;

// One record; lines[k - 1] holds line k.
struct SolutionRecord {
    std::string lines[kRecordLines];

    const std::string& line(int k) const { return lines[k - 1]; }
    std::string& line(int k) { return lines[k - 1]; }
};

// Line 1 of every record in file order (entry k is record k). A missing file lists nothing.
std::vector<std::string> solutionList(std::string_view path);

// The first record whose line 1 equals `key` exactly (letter case counts). False, with an empty
// record, when the file or the key is missing.
bool findSolutionRecord(std::string_view path, std::string_view key, SolutionRecord& record);

// The fields of a dialog that show a record: the control of line k at [k - 1], 0 for a line
// that no field shows.
using RecordFields = std::array<int, kRecordLines>;

// The first record whose line 1 equals `key` into its fields. False, with the fields
// unchanged, when the file or the key is missing.
bool showSolutionRecord(std::string_view path, std::string_view key, const RecordFields& fields,
                        fieldtext::FieldTexts& texts);

// How the file is listed and edited: key line 1, nine field lines, lines before the first "\"
// line in no record, the temporary file beside it; the writers raise no list-changed flag.
listfile::ListDescription solutionListDescription(std::string_view path);

// The nine lines a writer stores for a record: each cut to what the layout keeps, line 4 empty.
// (The list editor turns a leading "\" of any line into a blank.)
std::vector<std::string> storedLines(const SolutionRecord& record);

} // namespace solution
