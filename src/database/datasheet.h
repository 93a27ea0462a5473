// The safety data sheet of a database record: its ten sections and how they are packed into
// the long text g_dbLongText and unpacked from it, the texts of the template button, the
// hazard-symbol lists with the codes the record stores, and the room a phrase handed over
// from the phrase lists may take. The data-sheet window reads its edits and lists, calls
// these and writes the results back.
#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace datasheet {

// The sections, in the order of the long text: instruction to health personnel, risk
// phrases, safety phrases, health hazard, fire hazard, first aid, preventive measures,
// storage, disposal, other. Line breaks are CR LF, as the edits hold them.
constexpr int kSections = 10;
using Sections = std::array<std::string, kSections>;

// A section's text is read up to this many characters when packing.
constexpr std::size_t kSectionReadLimit = 3989;
// The running count (each character, each line feed once more, and the "|" of each section)
// must stay below this; a section that would reach it is left out of the packed text.
constexpr std::size_t kPackLimit = 3990;
// Unpacking looks at this many characters to tell a blank text.
constexpr std::size_t kBlankTestLength = 3990;

// Result of packing: the long text (every section followed by "|") and the status the
// database window asks about before it stores: 0 nothing changed, 1 "|" typed in a section
// became "#", 2 a section was left out, 3 both. `leftOut` marks the sections left out; their
// text stays in the window.
struct Packed {
    std::string text;
    int status = 0;
    std::array<bool, kSections> leftOut{};
};
Packed pack(const Sections& sections);

// The sections of a long text (at most `size` bytes are looked at, up to its terminator): a
// text that is empty or blank in its first kBlankTestLength characters gives ten empty
// sections; otherwise each "|" ends a section, and the sections the text does not reach are
// empty.
Sections unpack(const char* longText, std::size_t size);

// The texts of "Fjern tekst og insett mal" (Windows-1252).
const Sections& templateTexts();

// True when a phrase of `phraseLength` characters may be appended to a section that holds
// `sectionLength` characters (together at most 3995).
bool phraseFits(std::size_t sectionLength, std::size_t phraseLength);

// Hazard-symbol lists: health, fire and environment, one item per line.
constexpr int kSymbolLists = 3;
extern const char* const kSymbolListPaths[kSymbolLists];
// Longest item a list holds; longer lines are cut.
constexpr std::size_t kSymbolItemMax = 51;

// The items of a list file, in file order; a missing file gives none.
std::vector<std::string> readSymbolList(std::string_view path);

// The code of an item: the characters before a "-" in its second or third position ("T+" of
// "T+-Meget giftig", "Xn" of "Xn-Helseskadelig"); empty when there is none ("Ingen").
std::string symbolCode(std::string_view item);

// A code as the record stores it: a "+" in the second of two characters becomes "x"
// ("T+" is stored as "Tx", "F+" as "Fx").
std::string storedCode(std::string_view code);

// The first item whose code, read as the record stores it, equals `symbol`; -1 when none.
int findSymbolItem(const std::vector<std::string>& items, std::string_view symbol);

} // namespace datasheet
