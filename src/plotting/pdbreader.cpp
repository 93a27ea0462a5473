#include "plotting/pdbreader.h"

#include "base/files.h"
#include "base/language.h"
#include "base/numscan.h"
#include "base/settings.h"
#include "plotting/molview.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <unistd.h>

ViewerElementRecord g_viewElements[kViewElementSlots];
int g_viewElementCount = 0;
float g_radiusScale[3] = {0.0f, 0.0f, 0.0f};
char g_pdbFolder[kPdbFolderSize];

ViewAtom g_atoms[kMaxViewAtoms];
int g_atomCount = 0;
int g_pdbAtomRecords = 0;

char g_viewerCaption[kViewerTextSize];
char g_viewerTitle[kViewerTextSize];
char g_pdbFileInfo[kPdbFileInfoSize];
char g_pdbStatistics[kPdbStatisticsSize];

namespace {

constexpr int kMaxPathLength = 251; // a chosen path is taken when shorter than 252 characters
constexpr int kInfoLineChars = 96;
constexpr int kInfoLimit = 1000;
constexpr int kStatisticsLineLimit = 952;
constexpr int kLastElementRecord = 106;

bool isLetter(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
char upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Copies text up to its first character below 32 into a buffer of `size` bytes.
void copyLineText(char* out, size_t size, const char* text) {
    size_t n = 0;
    while (n + 1 < size && static_cast<unsigned char>(text[n]) >= 32)
        ++n;
    std::memcpy(out, text, n);
    out[n] = '\0';
}

void appendText(char* buffer, size_t size, const char* text) {
    const size_t used = std::strlen(buffer);
    if (used + 1 >= size) return;
    std::snprintf(buffer + used, size - used, "%s", text);
}

// A real number as a float, kept within the float range (a larger value would not convert).
float toFloat(double v) {
    if (v > FLT_MAX) return FLT_MAX;
    if (v < -FLT_MAX) return -FLT_MAX;
    return static_cast<float>(v);
}

int saturatingIncrement(int n) {
    return n < INT_MAX ? n + 1 : n;
}

// One line of record 1 or of an element record of mwpara.dat.
void storeParameterLine(int record, int lineNo, const char* line) {
    if (record == 1) {
        if (lineNo == 2 || lineNo == 4 || lineNo == 6)
            g_radiusScale[lineNo / 2 - 1] = toFloat(textToDouble(line));
        else if (lineNo == 8)
            copyLineText(g_pdbFolder, sizeof g_pdbFolder, line);
        return;
    }
    const int element = record - 3;
    if (element < 0 || element >= kViewElementSlots) return;
    ViewerElementRecord& e = g_viewElements[element];
    switch (lineNo) {
    case 1:
        e.symbol[0] = line[0];
        e.symbol[1] = line[0] != '\0' && isLetter(static_cast<unsigned char>(line[1])) ? line[1] : '\0';
        e.symbol[2] = '\0';
        break;
    case 2:
        e.number = textToInt(line);
        break;
    case 3:
    case 4:
    case 5:
        e.radius[lineNo - 3] = toFloat(textToDouble(line) * static_cast<double>(g_radiusScale[lineNo - 3]));
        break;
    case 6:
        e.red = textToInt(line);
        break;
    case 7:
        e.green = textToInt(line);
        break;
    case 8:
        e.blue = textToInt(line);
        break;
    case 9:
    case 10:
        if ((lineNo == 9 && lang::english()) || (lineNo == 10 && lang::norwegian())) {
            char name[kMwparaLineSize];
            copyLineText(name, sizeof name, line);
            if (std::strlen(name) < kViewElementNameSize) std::memcpy(e.name, name, std::strlen(name) + 1);
        }
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------------------------------------
// PDB reading

// Element lookup by symbol: the first element of the table whose symbol equals the text
// exactly. Built once per file from the table, indexed by the symbol's two bytes.
struct SymbolIndex {
    short element[1 << 16];
    int keys[kViewElementSlots]; // the entries set, cleared before the next build
    int keyCount = 0;

    SymbolIndex() { std::fill(std::begin(element), std::end(element), static_cast<short>(-1)); }

    static int key(unsigned char first, unsigned char second) { return first | (second << 8); }

    void build() {
        for (int k = 0; k < keyCount; ++k)
            element[keys[k]] = -1;
        keyCount = 0;
        const int count = std::clamp(g_viewElementCount, 0, kViewElementSlots);
        for (int i = count - 1; i >= 0; --i) {
            const ViewerElementRecord& e = g_viewElements[i];
            if (e.symbol[0] == '\0') continue;
            const int k =
                key(static_cast<unsigned char>(e.symbol[0]), static_cast<unsigned char>(e.symbol[1]));
            if (element[k] < 0) keys[keyCount++] = k;
            element[k] = static_cast<short>(i);
        }
    }
    // The element of a one- or two-character symbol, -1 when the table has none.
    int find(char first, char second) const {
        return element[key(static_cast<unsigned char>(first), static_cast<unsigned char>(second))];
    }
};

SymbolIndex g_symbolIndex;

bool startsWithin(const char* line, int len, const char* word, int window) {
    const int wlen = static_cast<int>(std::strlen(word));
    for (int at = 0; at + wlen <= window && at + wlen <= len; ++at)
        if (std::memcmp(line + at, word, static_cast<size_t>(wlen)) == 0) return true;
    return false;
}

// The decimal real in columns start+1 to start+8 of the line (as atof reads it). Plain
// fixed-point fields, the usual case, are converted directly: an integer of at most eight
// digits divided by a power of ten is exact and correctly rounded, as strtod gives it.
double coordinateField(const char* line, int len, int start) {
    char field[9];
    int n = 0;
    for (int i = start; i < start + 8 && i < len; ++i)
        field[n++] = line[i];
    field[n] = '\0';

    int i = 0;
    while (field[i] == ' ')
        ++i;
    bool negative = false;
    if (field[i] == '+' || field[i] == '-') negative = field[i++] == '-';
    long long mantissa = 0;
    int digits = 0, decimals = 0;
    while (field[i] >= '0' && field[i] <= '9')
        mantissa = mantissa * 10 + (field[i++] - '0'), ++digits;
    if (field[i] == '.') {
        ++i;
        while (field[i] >= '0' && field[i] <= '9')
            mantissa = mantissa * 10 + (field[i++] - '0'), ++digits, ++decimals;
    }
    if (field[i] == 'e' || field[i] == 'E') return textToDouble(field);
    if (digits == 0) return 0.0;
    static const double kPowers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
    const double value = static_cast<double>(mantissa) / kPowers[decimals];
    return negative ? -value : value;
}

// The element of an atom record: the element columns 77-78 when they hold a symbol of the
// table (written right-aligned in capitals, "FE", " C"), otherwise the atom name's columns
// 13-14: two letters give column 13 and column 14 in lower case, a letter in column 14 alone
// gives that letter; no symbol or a symbol not in the table gives element 0.
int atomElement(const char* line, int len) {
    char sym[2] = {'\0', '\0'};
    int n = 0;
    for (int i = 76; i < 78 && i < len; ++i) {
        if (line[i] == ' ') continue;
        if (!isLetter(static_cast<unsigned char>(line[i])) || n == 2) {
            n = -1;
            break;
        }
        sym[n++] = line[i];
    }
    if (n > 0) {
        const int found = g_symbolIndex.find(upper(sym[0]), n == 2 ? lower(sym[1]) : '\0');
        if (found >= 0) return found;
    }

    const unsigned char c13 = len > 12 ? static_cast<unsigned char>(line[12]) : ' ';
    const unsigned char c14 = len > 13 ? static_cast<unsigned char>(line[13]) : ' ';
    int found = -1;
    if (isLetter(c13) && isLetter(c14))
        found = g_symbolIndex.find(static_cast<char>(c13), lower(static_cast<char>(c14)));
    else if (isLetter(c14))
        found = g_symbolIndex.find(static_cast<char>(c14), '\0');
    return found >= 0 ? found : 0;
}

class PdbReading {
  public:
    PdbReading() {
        for (ViewerElementRecord& e : g_viewElements)
            e.atomCount = 0;
        g_pdbFileInfo[0] = '\0';
        infoLength_ = 0;
        g_symbolIndex.build();
    }

    // Takes bytes of the file in order. A line ends at its first byte below 32 or when 254
    // bytes have been taken (that 254th byte is lost); a line of its ending byte alone is
    // skipped.
    void feed(const char* data, size_t size) {
        for (size_t i = 0; i < size; ++i) {
            const char c = data[i];
            if (static_cast<unsigned char>(c) < 32) {
                if (length_ > 0) line(line_, length_);
                length_ = 0;
                continue;
            }
            if (length_ == kPdbLineBytes - 1) {
                line(line_, length_);
                length_ = 0;
                continue;
            }
            line_[length_++] = c;
        }
    }

    void finish() {
        if (length_ > 0) line(line_, length_);
        length_ = 0;
        noteModels();

        double extent = 0.0;
        double mid[3] = {0.0, 0.0, 0.0};
        if (records_ > 0) {
            for (int axis = 0; axis < 3; ++axis) {
                extent = std::max(extent, std::fabs(static_cast<double>(max_[axis]) - min_[axis]));
                mid[axis] = (static_cast<double>(min_[axis]) + max_[axis]) / 2.0;
            }
        }
        const float scale = pdbScale(extent, stored_);
        g_viewParams.scale = scale;
        g_viewParams.initialScale = scale;

        g_atomCount = stored_;
        g_pdbAtomRecords = records_;
        for (int i = 0; i < stored_; ++i) {
            g_atoms[i].x = toFloat(g_atoms[i].x - mid[0]);
            g_atoms[i].y = toFloat(g_atoms[i].y - mid[1]);
            g_atoms[i].z = toFloat(g_atoms[i].z - mid[2]);
        }
        g_turnVertical = 0.0f;
        g_turnHorizontal = 0.0f;
        buildStatistics();
    }

  private:
    void line(const char* text, int len) {
        if (startsWithin(text, len, "COMPND", 8) || startsWithin(text, len, "REMARK", 8) ||
            startsWithin(text, len, "AUTHOR", 8)) {
            const int n = std::min(len, kInfoLineChars);
            if (infoLength_ + n + 2 < kInfoLimit) {
                std::memcpy(g_pdbFileInfo + infoLength_, text, static_cast<size_t>(n));
                infoLength_ += n;
                g_pdbFileInfo[infoLength_++] = '\r';
                g_pdbFileInfo[infoLength_++] = '\n';
                g_pdbFileInfo[infoLength_] = '\0';
            }
        } else if (startsWithin(text, len, "MODEL", 6)) {
            // A second model begins: the first one ends here, even without its ENDMDL.
            if (++models_ > 1) firstModelDone_ = true;
        } else if (startsWithin(text, len, "ENDMDL", 6)) {
            firstModelDone_ = true;
        } else if (startsWithin(text, len, "ATOM", 8) || startsWithin(text, len, "HETATM", 8)) {
            // The records of later models are the same atoms again (an NMR ensemble): only the
            // first model is the molecule.
            if (!firstModelDone_) atom(text, len);
        }
    }

    // A file of several models says so in front of its title lines, which are then kept while
    // the whole stays below the limit (whole lines).
    void noteModels() {
        if (models_ < 2) return;
        char note[128];
        const int n =
            std::snprintf(note, sizeof note,
                          lang::norwegian() ? "Filen har %d modeller; bare den f\xF8rste vises.\r\n"
                                            : "The file holds %d models; only the first is shown.\r\n",
                          models_);
        if (n <= 0 || n >= kInfoLimit) return;
        int keep = 0; // title lines that still fit after the note
        for (int at = 0; at < infoLength_;) {
            const char* end = std::strstr(g_pdbFileInfo + at, "\r\n");
            const int next = end ? static_cast<int>(end - g_pdbFileInfo) + 2 : infoLength_;
            if (n + next >= kInfoLimit) break;
            keep = at = next;
        }
        std::memmove(g_pdbFileInfo + n, g_pdbFileInfo, static_cast<size_t>(keep));
        std::memcpy(g_pdbFileInfo, note, static_cast<size_t>(n));
        infoLength_ = n + keep;
        g_pdbFileInfo[infoLength_] = '\0';
    }

    void atom(const char* text, int len) {
        const float x = toFloat(coordinateField(text, len, 30));
        const float y = toFloat(coordinateField(text, len, 38));
        const float z = -toFloat(coordinateField(text, len, 46));
        const int element = atomElement(text, len);
        g_viewElements[element].atomCount = saturatingIncrement(g_viewElements[element].atomCount);
        if (records_ == 0) {
            min_[0] = max_[0] = x;
            min_[1] = max_[1] = y;
            min_[2] = max_[2] = z;
        } else {
            const float v[3] = {x, y, z};
            for (int axis = 0; axis < 3; ++axis) {
                min_[axis] = std::min(min_[axis], v[axis]);
                max_[axis] = std::max(max_[axis], v[axis]);
            }
        }
        records_ = saturatingIncrement(records_);
        if (stored_ < kMaxViewAtoms) g_atoms[stored_++] = ViewAtom{x, y, z, element};
    }

    static void buildStatistics() {
        g_pdbStatistics[0] = '\0';
        size_t used = 0;
        for (const ViewerElementRecord& e : g_viewElements) {
            if (e.atomCount <= 0 || used >= kStatisticsLineLimit) continue;
            const int n = std::snprintf(g_pdbStatistics + used, sizeof g_pdbStatistics - used,
                                        "%s = %d  (%s)\r\n", e.symbol, e.atomCount, e.name);
            if (n > 0) used = std::min(used + static_cast<size_t>(n), sizeof g_pdbStatistics - 1);
        }
        std::snprintf(g_pdbStatistics + used, sizeof g_pdbStatistics - used, "TOTAL = %d", g_pdbAtomRecords);
    }

    char line_[kPdbLineBytes];
    int length_ = 0;
    int infoLength_ = 0;
    int records_ = 0;
    int stored_ = 0;
    int models_ = 0;              // MODEL records
    bool firstModelDone_ = false; // ENDMDL or a second MODEL seen: later atoms are not read
    float min_[3] = {0, 0, 0}, max_[3] = {0, 0, 0};
};

} // namespace

void readViewerParameters() {
    g_pdbFolder[0] = '\0';
    g_viewerCaption[0] = '\0';
    g_viewerTitle[0] = '\0';
    g_pdbFileInfo[0] = '\0';
    g_pdbStatistics[0] = '\0';
    g_atomCount = 0;

    // The file is only read, so a read-only installation still shows its molecules.
    base::LineReader reader(kMwparaFile);
    if (!reader.isOpen()) return;
    char line[kMwparaLineSize];
    int backslashes = 0;
    int lineNo = 0;
    while (reader.readLine(line, sizeof line)) {
        if (line[0] == '\\') {
            ++backslashes;
            lineNo = 0;
            // The "\" line that closes the last element record ends the reading.
            if (backslashes > kLastElementRecord) break;
        }
        if (backslashes > 0) storeParameterLine(backslashes, lineNo, line);
        ++lineNo;
    }
    if (backslashes >= 2) g_viewElementCount = std::max(backslashes - 3, 0);
}

void setViewerCaption(int language) {
    std::snprintf(g_viewerCaption, sizeof g_viewerCaption, "%s",
                  lang::norwegian(language) ? "3-D MOLEKYLFRAMVISER" : "MOLECULAR 3-D VIEWER");
}

bool notePdbChoice(const char* path) {
    const size_t len = std::strlen(path);
    if (len == 0 || len > static_cast<size_t>(kMaxPathLength)) return false;
    size_t cut = 0;
    for (size_t i = 0; i < len; ++i)
        if (path[i] == '\\' || path[i] == '/') cut = i + 1;
    std::memcpy(g_pdbFolder, path, cut);
    g_pdbFolder[cut] = '\0';
    const char* name = path + cut;
    g_viewerTitle[0] = '\0';
    appendText(g_viewerTitle, sizeof g_viewerTitle, g_viewerCaption);
    appendText(g_viewerTitle, sizeof g_viewerTitle, " - ");
    if (std::strlen(g_viewerTitle) + std::strlen(name) <= static_cast<size_t>(kMaxPathLength))
        appendText(g_viewerTitle, sizeof g_viewerTitle, name);
    return true;
}

void readPdbData(const char* data, std::size_t size) {
    PdbReading reading;
    reading.feed(data, size);
    reading.finish();
}

void readPdbFile(const char* programPath) {
    readPdbFileAt(base::hostPath(programPath));
}

void readPdbFileAt(const std::string& hostPath) {
    PdbReading reading;
    const int fd = base::openRegularFile(hostPath);
    if (std::FILE* f = fd < 0 ? nullptr : ::fdopen(fd, "rb")) {
        static char buffer[1 << 16];
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
            reading.feed(buffer, n);
        std::fclose(f);
    } else if (fd >= 0) {
        ::close(fd);
    }
    reading.finish();
}

float pdbScale(double extent, int storedAtoms) {
    if (storedAtoms < 2 || !(extent > 0.0)) return 100.0f;
    if (extent > 0.5) return toFloat(200.0 / (extent + 0.5));
    return toFloat(200.0 / extent);
}

bool pdbTooManyAtoms() {
    return g_pdbAtomRecords > g_atomCount;
}

const char* tooManyAtomsText(int language) {
    if (lang::norwegian(language))
        return "Molekylet vil bli framvist ufullstendig p.g.a. at den\n\n\xF8vre grensen for antall atomer "
               "har blitt "
               "overskredet !";
    return "To many atoms in molecule.\n\nMany of the atoms in the molecule will not be viewed!";
}

namespace molview_testing {
void resetViewerState() {
    for (ViewerElementRecord& e : g_viewElements)
        e = ViewerElementRecord{};
    g_viewElementCount = 0;
    g_radiusScale[0] = g_radiusScale[1] = g_radiusScale[2] = 0.0f;
    g_pdbFolder[0] = '\0';
    g_atomCount = 0;
    g_pdbAtomRecords = 0;
    g_viewerCaption[0] = '\0';
    g_viewerTitle[0] = '\0';
    g_pdbFileInfo[0] = '\0';
    g_pdbStatistics[0] = '\0';
    resetViewParams();
}
} // namespace molview_testing
