// The texts of the element-properties window: the value fields of one element, the rows of
// its stable-isotope table with the nuclear data of "dats\datfiles\atomdata\isotope.dat",
// and its history text.
#pragma once
#include <string>

namespace elementprops {

constexpr int kFirstValueField = 100; // field ids 100 to 121
constexpr int kValueFieldCount = 22;
constexpr int kRowChars = 66;          // a line of the text box: 66 characters
constexpr int kHistoryWidth = 65;      // wrap width of the history text
constexpr int kMaxHistoryLines = 98;   // lines of the history text shown
constexpr int kBoxTextSize = 6700;     // the text box's text, terminator included
constexpr int kNuclideLineChars = 253; // isotope.dat lines are read up to this length

constexpr const char* kIsotopeFile = "dats\\datfiles\\atomdata\\isotope.dat";

// The texts of the value fields 100 to 121 of element z (1 to 103), field id - 100 as index,
// English when g_language is 44, else Norwegian. A missing value gives the empty text.
void valueTexts(int z, std::string out[kValueFieldCount]);

// Lines 2 to 9 of an isotope.dat record (line k in lines[k]); a line that is empty or
// missing holds three blanks.
struct NuclideRecord {
    std::string lines[10];
};

// Looks a key ("Fe[56]", case-sensitive, exact) up in isotope.dat, reading the file from its
// start: the first record whose key line matches. False when the file or the record is
// missing; the record's lines are then all three blanks. Nothing is ever shown or written.
bool lookupNuclide(const std::string& key, NuclideRecord& record);

// The mass number of an isotope slot: its mass plus 0.5, truncated.
int massNumber(float isotopeMass);

// One row of the isotope table: key, abundance ("%.3f"), the mass ("%.6f" padded to 11
// characters) followed by the spin, then frequency, receptivity, magnetic moment,
// quadrupole moment and magnetogyric ratio, separated by tabs. Cut to kRowChars characters.
std::string isotopeRow(const char* symbol, float abundance, float isotopeMass, const NuclideRecord& record);

// The text box in isotope mode: the rows of element z's isotope slots up to the first empty
// one, each followed by CR LF; empty when the element lists no stable isotope.
std::string isotopeTableText(int z);

// The text box in history mode: the first 98 lines of element z's text (read by elemhist in
// the language g_language, wrapped at 65), each followed by CR LF.
std::string historyText(int z);

} // namespace elementprops
