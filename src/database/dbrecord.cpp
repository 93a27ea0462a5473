// Record model of the chemical database: globals, the list of database files, the long-text
// conversion and the preparation of a record for storing.
#include "database/dbrecord.h"

#include <cstdio>
#include <cstring>

#include "base/files.h"
#include "base/settings.h"
#include "engine/comptable.h"
#include "engine/formtext.h"
#include "engine/texthelp.h"

DbRecord g_dbRecord = {};
char g_dbLongText[kDbLongTextSize] = "";
char g_hazardSymbols[3][5] = {};

int g_dbFileIndex = 0;
int g_dbRecordIndex = 0;
int g_dbRecordBase = 0;
int g_dbMarkRecord = 0;
int g_dbLastEdit = 0;
int g_dbTargetRecord = -1;
int g_dbFileStep = 0;
int g_dbShowOnly = 0;
char g_dbFileName[kDbFileNameSize] = "";

FormulaCounts g_dbComposition = {};

namespace {

constexpr char kLongTextBreak = 7;
// Lines of the list file are read up to this many characters; a path must be shorter.
constexpr std::size_t kListLineSize = 256;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

int dbfillname(char* line, const char* language) {
    std::size_t length = std::strlen(line);
    while (length > 0 && (line[length - 1] == '\n' || line[length - 1] == '\r'))
        line[--length] = '\0';
    if (line[0] == '*') return 1;
    bool blank = true;
    for (std::size_t k = 0; k < length && blank; ++k)
        blank = line[k] == ' ' || line[k] == '\t';
    if (blank) return 1;
    std::size_t next = 0;
    const std::size_t marks = std::strlen(language);
    for (std::size_t k = 0; k < length && next < marks; ++k) {
        if (line[k] == '?') line[k] = language[next++];
    }
    return 0;
}

void dblanguagestring(int language, char out[4]) {
    char text[16];
    std::snprintf(text, sizeof text, "%03d", language);
    std::memcpy(out, text, 3);
    out[3] = '\0';
}

void dbbasename(const char* path, char* out, std::size_t size) {
    if (size == 0) return;
    const char* start = path;
    for (const char* p = path; *p != '\0'; ++p) {
        if (*p == '\\' || *p == '/') start = p + 1;
    }
    std::size_t n = 0;
    while (start[n] != '\0' && start[n] != '.' && n + 1 < size) {
        out[n] = start[n];
        ++n;
    }
    out[n] = '\0';
}

bool dblistfiles(std::vector<DbListEntry>& files) {
    files.clear();
    base::LineReader reader(kDbListPath);
    if (!reader.isOpen()) return false;
    char language[4];
    dblanguagestring(g_language, language);
    char line[kListLineSize];
    while (reader.readLine(line, sizeof line)) {
        if (dbfillname(line, language) != 0) continue;
        if (std::strstr(line, "avslutt.dat") != nullptr) break;
        char base[kDbFileNameSize];
        dbbasename(line, base, sizeof base);
        files.push_back({line, base});
    }
    return true;
}

void dbreset() {
    g_dbFileIndex = 1;
    g_dbRecordIndex = 0;
    g_dbMarkRecord = 0;
    g_dbLastEdit = 0;
    g_dbRecordBase = 0;
}

void dbdecodelongtext(std::string_view line, char* text) {
    const std::size_t length = line.size() < std::size_t(kDbLineLimit) ? line.size() : kDbLineLimit;
    std::size_t widened = 0;
    std::size_t out = 0;
    for (std::size_t k = 0; k < length; ++k) {
        if (line[k] != kLongTextBreak) {
            text[out++] = line[k];
        } else if (length + widened < std::size_t(kDbLineLimit)) {
            text[out++] = '\r';
            text[out++] = '\n';
            ++widened;
        } else {
            text[out++] = '\n';
        }
    }
    text[out] = '\0';
}

std::size_t dbencodelongtext(const char* text, char* line) {
    std::size_t out = 0;
    for (const char* p = text; *p != '\0' && out < std::size_t(kDbLineLimit); ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c == '\n')
            line[out++] = kLongTextBreak;
        else if (c >= 32 || c == '\t')
            line[out++] = static_cast<char>(c);
    }
    // A line beginning with "\" would start a record: a blank goes in front (checked after
    // the control characters are gone, which could bring a "\" to the front).
    if (out > 0 && line[0] == '\\') {
        if (out == std::size_t(kDbLineLimit)) --out;
        std::memmove(line + 1, line, out);
        line[0] = ' ';
        ++out;
    }
    line[out] = '\0';
    return out;
}

int qualformula(char* text) {
    std::size_t out = 0;
    bool massNumber = false; // inside the digits right after "(" or "["
    for (std::size_t k = 0; text[k] != '\0'; ++k) {
        const char c = text[k];
        if (isDigit(c)) {
            if (massNumber) text[out++] = c;
            continue;
        }
        massNumber = c == '(' || c == '[';
        if (c != '.') text[out++] = c;
    }
    text[out] = '\0';
    return static_cast<int>(out);
}

namespace {

void setSlot(int field, const char* text) {
    std::size_t n = std::strlen(text);
    if (n > std::size_t(kDbFieldMax)) n = kDbFieldMax;
    std::memcpy(g_dbRecord.slot[field], text, n);
    g_dbRecord.slot[field][n] = '\0';
}

bool emptyOrBlank(const char* text) {
    return text[0] == '\0' || std::strcmp(text, " ") == 0;
}

// Cleans one field: control characters go, a leading "\" then gets a blank in front (so
// that the field cannot start a record), and the text is cut to what a file line gives back.
void cleanField(char* slot) {
    char text[kDbSlotSize + 1];
    std::size_t n = 0;
    for (const char* p = slot; *p != '\0' && n < kDbSlotSize - 1; ++p) {
        if (static_cast<unsigned char>(*p) >= 32) text[n++] = *p;
    }
    text[n] = '\0';
    const std::size_t shift = text[0] == '\\' ? 1 : 0;
    std::size_t length = n + shift < std::size_t(kDbFieldMax) ? n + shift : kDbFieldMax;
    if (shift) slot[0] = ' ';
    std::memcpy(slot + shift, text, length - shift);
    slot[length] = '\0';
}

} // namespace

std::size_t dbstoredlength(std::string_view text) {
    std::size_t n = 0;
    bool first = true, shifted = false;
    for (const char c : text) {
        if (static_cast<unsigned char>(c) < 32) continue;
        if (first) shifted = c == '\\';
        first = false;
        ++n;
    }
    return n + (shifted ? 1 : 0);
}

float dbcomposition(const char* formula, char (&compact)[kCompTableSize]) {
    char text[kNormalisedFormulaSize];
    std::strcpy(text, formula);
    IsotopeFlags flags = {};
    AmountKind kind = 0;
    float charge = 0.0f;
    float aux = 0.0f;
    const float mass = dcalk(g_dbComposition, g_mmStr, text, flags, 1, g_mmMod, kind, charge, aux);
    if (mass > 0.0f) comptable(g_dbComposition, compact, flags, 1);
    return mass;
}

void dbprepare() {
    for (int field = 2; field <= kDbLongTextLine; ++field) {
        g_dbRecord.slot[field][kDbSlotSize - 1] = '\0';
        cleanField(g_dbRecord.slot[field]);
    }
    g_dbRecord.slot[kDbRecordLines][0] = '\0';

    for (int field : {kDbFieldName, kDbFieldAltNames, kDbFieldEnglishName, kDbFieldFurtherName}) {
        if (!emptyOrBlank(g_dbRecord.slot[field])) setcase(g_dbRecord.slot[field], 0);
    }

    const char* formulaField = g_dbRecord.slot[kDbFieldFormula];
    if (!emptyOrBlank(formulaField)) {
        char compact[kCompTableSize];
        const float mass = dbcomposition(formulaField, compact);
        if (mass > 0.0f) {
            if (g_dbAutoMass == 1) {
                char text[64];
                formatFixed(text, sizeof text, mass);
                setSlot(kDbFieldMass, text);
            }
            // Derived formulas are stored only when a file line gives them back whole.
            const bool fits = std::strlen(compact) <= std::size_t(kDbFieldMax);
            setSlot(kDbFieldCompact, fits ? compact : "");
            qualformula(compact);
            setSlot(kDbFieldQualitative, std::strlen(compact) <= std::size_t(kDbFieldMax) ? compact : "");
            return;
        }
    }
    if (g_dbAutoMass == 1) g_dbRecord.slot[kDbFieldMass][0] = '\0';
    g_dbRecord.slot[kDbFieldCompact][0] = '\0';
    g_dbRecord.slot[kDbFieldQualitative][0] = '\0';
}
