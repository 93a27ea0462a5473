/*
 * Builds the texts of the element-properties window from the element tables. valueTexts fills the
 * 22 value fields. isotopeTableText makes one tab-separated row per isotope slot: it looks each
 * "Symbol[A]" key up in isotope.dat through lookupNuclide and formats the row with isotopeRow.
 * historyText joins the wrapped history lines. Numeric values go through fixed4, and each public
 * function returns empty text for z outside 1 to kElementCount.
 */
#include "tables/egenskaper_data.h"

#include "base/files.h"
#include "base/language.h"
#include "base/settings.h"
#include "engine/elements.h"
#include "tables/elementtexts.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace elementprops {

namespace {

// "%.4f" of the value as it was written: the shortest decimal that gives the single-precision
// value back, when it has four decimals or fewer, so that 1064.18 shows "1064.1800" although
// the float holds 1064.18005; a longer decimal rounds as "%.4f" of the float does.
std::string fixed4(float value) {
    // std::to_chars without a precision writes the shortest text that reads back as the same
    // float; one byte of the buffer is kept free for the terminator written below.
    char shortest[32];
    const std::to_chars_result written = std::to_chars(shortest, shortest + sizeof shortest - 1, value);
    *written.ptr = '\0';
    const char* dot = std::strchr(shortest, '.');
    // A shortest form with an exponent, or with more than four decimals, is not taken as exact.
    // For example, 1064.18f gives "1064.18", whose two decimals pass, so strtod yields the double
    // 1064.18 and "%.4f" prints "1064.1800" rather than the float's 1064.1801.
    const bool exact = std::strchr(shortest, 'e') == nullptr && (dot == nullptr || std::strlen(dot + 1) <= 4);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.4f", exact ? std::strtod(shortest, nullptr) : static_cast<double>(value));
    return buf;
}

// "%.4f", or the empty text when the value is at or below its missing mark.
std::string fixed4Unless(float value, float missingAtOrBelow) {
    // The comparison includes the mark itself, so a melting point stored as exactly -999 shows as
    // empty.
    return value <= missingAtOrBelow ? std::string() : fixed4(value);
}

// The filler every nuclide line is reset to, so an unfound record still gives columns of three
// blanks.
const char* const kBlanks = "   ";

} // namespace

// All fields are cleared first, so an out-of-range z leaves every field empty. The lambda maps a
// field id to its index: id 100 is out[0] and id 121 is out[21].
void valueTexts(int z, std::string out[kValueFieldCount]) {
    for (int i = 0; i < kValueFieldCount; ++i)
        out[i].clear();
    if (z < 1 || z > kElementCount) return;
    const ElementRecord& e = g_elements[z - 1];
    const bool english = lang::english();
    auto field = [&](int id) -> std::string& { return out[id - kFirstValueField]; };

    field(100) = elementtexts::elementName(z);
    // The atomic mass has no missing mark and is always formatted.
    field(101) = fixed4(e.atomicMass);
    field(102) = fixed4Unless(e.meltingPoint, -999.0f);
    field(103) = fixed4Unless(e.density, -1.0f);
    field(104) = fixed4Unless(e.covalentRadius, 0.0f);
    field(105) = g_electronConfig[z - 1].configuration;
    field(106) = fixed4Unless(e.atomicVolume, 0.0f);
    field(107) = fixed4Unless(e.heatOfVaporisation, 0.0f);
    field(108) = fixed4Unless(e.thermalConductivity, 0.0f);
    field(109) = elementtexts::acidBaseText(e.acidBaseCode, english);
    field(110) = elementtexts::oxidationText(e);
    field(111) = e.symbol;
    field(112) = std::to_string(z);
    field(113) = fixed4Unless(e.boilingPoint, -999.0f);
    field(114) = fixed4Unless(e.electronegativity, -1.0f);
    field(115) = fixed4Unless(e.atomicRadius, 0.0f);
    field(116) = fixed4Unless(e.ionisationPotential, 0.0f);
    field(117) = fixed4Unless(e.specificHeat, 0.0f);
    field(118) = fixed4Unless(e.heatOfFusion, 0.0f);
    field(119) = fixed4Unless(e.electricalConductivity, 0.0f);
    field(120) = elementtexts::crystalText(e.crystalStructure, english);
    field(121) = std::to_string(static_cast<int>(g_isotopes[z - 1].isotopeCount));
}

bool lookupNuclide(const std::string& key, NuclideRecord& record) {
    // The reset comes before the file is opened, so every false return leaves all ten lines as
    // blanks.
    for (std::string& line : record.lines)
        line = kBlanks;
    // The file is only read, so a read-only installation still shows its data.
    base::LineReader reader(kIsotopeFile);
    if (!reader.isOpen()) return false;

    enum class State { Searching, InRecord, Done } state = State::Searching;
    // One extra byte for the terminator of a line of up to kNuclideLineChars characters.
    char line[kNuclideLineChars + 1];
    int k = 0;
    while (state != State::Done && reader.readLine(line, sizeof line)) {
        // A line starting with a backslash separates records and restarts k. A separator seen
        // inside the matched record ends the search.
        if (line[0] == '\\') {
            k = 0;
            state = state == State::InRecord ? State::Done : State::Searching;
        }
        // k is 1 on the line after a separator, the record's key line. k also counts from the
        // start of the file, so the file's second line is compared as a key even before any
        // separator.
        if (k == 1 && key == line) state = State::InRecord;
        if (state == State::InRecord && k >= 2 && k <= 9 && line[0] != '\0') record.lines[k] = line;
        ++k;
    }
    // A record that runs to the end of the file without a closing separator still counts as found.
    return state != State::Searching;
}

int massNumber(float isotopeMass) {
    // Rounds a positive mass to the nearest whole number: 55.9349 + 0.5 = 56.4349, truncated to
    // 56.
    return static_cast<int>(isotopeMass + 0.5f);
}

std::string isotopeRow(const char* symbol, float abundance, float isotopeMass, const NuclideRecord& record) {
    char mass[64];
    std::snprintf(mass, sizeof mass, "%.6f", static_cast<double>(isotopeMass));
    std::string massText = mass;
    // For example, "%.6f" of 55.934937 is "55.934937", nine characters, so two blanks are
    // appended.
    if (massText.size() < 11) massText.append(11 - massText.size(), ' ');

    char head[64];
    std::snprintf(head, sizeof head, "%s[%d]\t%.3f\t", symbol, massNumber(isotopeMass),
                  static_cast<double>(abundance));
    const std::string* l = record.lines;
    std::string row =
        head + massText + l[2] + '\t' + l[8] + '\t' + l[5] + '\t' + l[6] + '\t' + l[7] + '\t' + l[4];
    // A row is one line of the text box: it never runs into the next one.
    if (row.size() > static_cast<std::size_t>(kRowChars)) row.resize(kRowChars);
    // Any CR or LF taken from the record becomes a blank, so the CR LF that isotopeTableText
    // appends is the row's only break.
    for (char& c : row)
        if (c == '\r' || c == '\n') c = ' ';
    return row;
}

std::string isotopeTableText(int z) {
    std::string text;
    if (z < 1 || z > kElementCount) return text;
    const IsotopeRecord& iso = g_isotopes[z - 1];
    if (iso.isotopeCount == 0) return text;
    const char* symbol = g_elements[z - 1].symbol;
    // Slots are read up to kIsotopeSlots or the first slot with zero mass. Each lookup re-reads
    // isotope.dat from its start, and a missing record leaves blank columns.
    for (int i = 0; i < kIsotopeSlots && iso.isotopeMass[i] != 0.0f; ++i) {
        char key[32];
        std::snprintf(key, sizeof key, "%s[%d]", symbol, massNumber(iso.isotopeMass[i]));
        NuclideRecord record;
        lookupNuclide(key, record);
        text += isotopeRow(symbol, iso.abundance[i], iso.isotopeMass[i], record);
        text += "\r\n";
    }
    return text;
}

std::string historyText(int z) {
    std::string text;
    if (z < 1 || z > kElementCount) return text;
    // Static, so the same buffer is shared by every call.
    static char lines[kElemHistMaxLines][kElemHistLineSize];
    int n = elemhist(lines, z, kHistoryWidth);
    if (n > kMaxHistoryLines) n = kMaxHistoryLines;
    for (int i = 0; i < n; ++i) {
        text += lines[i];
        text += "\r\n";
    }
    return text;
}

} // namespace elementprops
