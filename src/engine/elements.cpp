// English element names and the wrapped element texts of the element-properties window.
#include "engine/elements.h"

#include <cstring>
#include <string>

#include "platform/files/files.h"
#include "shell/settings.h"

namespace {

// English names of the elements whose Norwegian name differs; null where they agree.
const char* englishName(int z) {
    switch (z) {
    case 3:
        return "Lithium";
    case 5:
        return "Boron";
    case 6:
        return "Carbon";
    case 8:
        return "Oxygen";
    case 9:
        return "Fluorine";
    case 11:
        return "Sodium";
    case 14:
        return "Silicon";
    case 15:
        return "Phosphorus";
    case 16:
        return "Sulfur";
    case 17:
        return "Chlorine";
    case 19:
        return "Potassium";
    case 20:
        return "Calcium";
    case 22:
        return "Titanium";
    case 24:
        return "Chromium";
    case 25:
        return "Manganese";
    case 26:
        return "Iron";
    case 27:
        return "Cobalt";
    case 28:
        return "Nickel";
    case 29:
        return "Copper";
    case 30:
        return "Zinc";
    case 33:
        return "Arsenic";
    case 34:
        return "Selenium";
    case 35:
        return "Bromine";
    case 40:
        return "Zirconium";
    case 41:
        return "Niobium";
    case 42:
        return "Molybdenum";
    case 47:
        return "Silver";
    case 48:
        return "Cadmium";
    case 50:
        return "Tin";
    case 51:
        return "Antimony";
    case 52:
        return "Tellurium";
    case 53:
        return "Iodine";
    case 57:
        return "Lanthanum";
    case 59:
        return "Praseodymium";
    case 60:
        return "Neodymium";
    case 73:
        return "Tantalum";
    case 78:
        return "Platinum";
    case 79:
        return "Gold";
    case 80:
        return "Mercury";
    case 82:
        return "Lead";
    case 83:
        return "Bismuth";
    case 85:
        return "Astatine";
    case 92:
        return "Uranium";
    default:
        return nullptr;
    }
}

// The element text files hold lines of at most 6697 characters.
constexpr std::size_t kTextLineSize = 6698;

} // namespace

int engname(char* out, int z) {
    out[0] = '\0';
    if (g_language != 44) return 0;
    const char* name = englishName(z);
    if (name == nullptr) return 0;
    std::strcpy(out, name); // the longest name, "Praseodymium", takes 13 bytes
    return 1;
}

int elemhist(char lines[kElemHistMaxLines][kElemHistLineSize], int n, int width) {
    for (int i = 0; i < kElemHistMaxLines; ++i)
        lines[i][0] = '\0';
    if (n < 1) return 0;

    // English reads the English file; every other language the Norwegian one.
    const char* path = g_language == 44 ? "DATS\\datfiles\\atomdata\\egrstoff.dat"
                                        : "DATS\\datfiles\\atomdata\\ngrstoff.dat";
    plat::LineReader reader(path);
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
