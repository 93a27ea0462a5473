// English element names and the wrapped element texts of the element-properties window.
#include "engine/elements.h"

#include <cstring>
#include <string>

#include "base/files.h"
#include "base/language.h"
#include "base/settings.h"

namespace {

struct EnglishName {
    int z;
    const char* name;
};

// English names of the 43 elements whose Norwegian name differs.
constexpr EnglishName kEnglishNames[] = {
    {3, "Lithium"},     {5, "Boron"},     {6, "Carbon"},      {8, "Oxygen"},        {9, "Fluorine"},
    {11, "Sodium"},     {14, "Silicon"},  {15, "Phosphorus"}, {16, "Sulfur"},       {17, "Chlorine"},
    {19, "Potassium"},  {20, "Calcium"},  {22, "Titanium"},   {24, "Chromium"},     {25, "Manganese"},
    {26, "Iron"},       {27, "Cobalt"},   {28, "Nickel"},     {29, "Copper"},       {30, "Zinc"},
    {33, "Arsenic"},    {34, "Selenium"}, {35, "Bromine"},    {40, "Zirconium"},    {41, "Niobium"},
    {42, "Molybdenum"}, {47, "Silver"},   {48, "Cadmium"},    {50, "Tin"},          {51, "Antimony"},
    {52, "Tellurium"},  {53, "Iodine"},   {57, "Lanthanum"},  {59, "Praseodymium"}, {60, "Neodymium"},
    {73, "Tantalum"},   {78, "Platinum"}, {79, "Gold"},       {80, "Mercury"},      {82, "Lead"},
    {83, "Bismuth"},    {85, "Astatine"}, {92, "Uranium"},
};

const char* englishName(int z) {
    for (const EnglishName& e : kEnglishNames) {
        if (e.z == z) return e.name;
    }
    return nullptr;
}

// The element text files hold lines of at most 6697 characters.
constexpr std::size_t kTextLineSize = 6698;

} // namespace

int engname(char* out, int z) {
    out[0] = '\0';
    if (!lang::english()) return 0;
    const char* name = englishName(z);
    if (name == nullptr) return 0;
    std::strcpy(out, name); // the longest name, "Praseodymium", takes 13 bytes
    return 1;
}

const char* elementTextPath(int language) {
    return lang::english(language) ? "dats\\datfiles\\atomdata\\egrstoff.dat"
                                   : "dats\\datfiles\\atomdata\\ngrstoff.dat";
}

int elemhist(char lines[kElemHistMaxLines][kElemHistLineSize], int n, int width) {
    for (int i = 0; i < kElemHistMaxLines; ++i)
        lines[i][0] = '\0';
    if (n < 1) return 0;

    base::LineReader reader(elementTextPath(g_language));
    if (!reader.isOpen()) return 0;

    // Element n's text is line 4n; the three lines before it are not used. The reader has
    // already dropped the line end (and a carriage return), so nothing more is removed.
    char buffer[kTextLineSize];
    const long wanted = 4L * n;
    long lineNo = 0;
    while (lineNo < wanted) {
        if (!reader.readLine(buffer, sizeof buffer)) return 0;
        ++lineNo;
    }
    const std::string text(buffer);
    const std::size_t length = text.size();

    // A line can hold at most width-1 characters of its 66; at least one, so the wrap
    // always advances.
    if (width < 2) width = 2;
    if (width > kElemHistLineSize) width = kElemHistLineSize;

    int count = 0;
    std::size_t pos = 0;
    while (pos < length && count < kElemHistMaxLines) {
        // Walk the line, remembering after each word where the next line would start.
        // When the line is full, it ends at the last remembered start; a word with no
        // room at all (longer than width-1) is broken at the width.
        std::size_t end = length;
        std::size_t nextStart = 0;
        int used = 0;
        for (std::size_t i = pos; i < length; ++i) {
            ++used;
            if (used >= width) {
                end = nextStart > pos ? nextStart : pos + static_cast<std::size_t>(width) - 1;
                break;
            }
            const bool wordEnd = i + 1 == length || text[i + 1] == ' ';
            if (wordEnd) nextStart = i + 2;
        }
        if (end > length) end = length;

        std::size_t take = end - pos;
        while (take > 0 && text[pos + take - 1] == ' ')
            --take; // no line ends in a blank
        if (take > kElemHistLineSize - 1) take = kElemHistLineSize - 1;
        std::memcpy(lines[count], text.data() + pos, take);
        lines[count][take] = '\0';
        ++count;
        pos = end;
    }
    return count;
}
