#include "base/settings.h"

#include "base/language.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "base/files.h"
#include "base/numscan.h"

int g_language = lang::kNorwegian;

unsigned char g_mmMod = 3;
unsigned char g_mmStr = 0;
unsigned char g_skMulti = 0;
int g_skDef = 8;
int g_balMin = 1;
int g_balMid = 10;
int g_balMax = 20;
float g_skDev = 1.1f;

int g_startModule = 0;
int g_dbSearchMode = 0;
int g_dbDeleteWarning = 0;
unsigned char g_dbSaveAfter = 1;
int g_dbWholeName = 0;
unsigned char g_dbAutoMass = 1;
int g_phraseCategory = 0;
int g_dbProperty1 = 0;
int g_dbProperty2 = 0;
int g_elementBoxMode = 0;
int g_tableProperty = 0;
int g_graphProperty = 0;
int g_graphGroupMode = 0;
unsigned char g_thermoColumn = 0;

int g_redoxTurnFlags = 0;
int g_redoxBalanceFlags = 0;

int g_specIterate = 0;
int g_specShowIso = 0;
int g_specHitPercent = 0;
int g_specMinLinesIr = 0;
int g_specMinLinesH = 0;
int g_specMinLinesC = 0;
int g_specElectrons = 0;
char g_specFormula[kSpecFormulaSize] = "";

int g_fitType = 0;
int g_plotHidePoints = 0;
int g_plotGrid = 0;
int g_plotFrame = 0;
int g_printPoints = 0;
int g_viewPointMode = 0;
int g_viewInfoMode = 0;

namespace {

constexpr const char* kSettingsPath = "dats\\settpar.dat";
constexpr int kLineCount = 100;
constexpr int kFormulaLine = 62;
constexpr int kRealLine = 19;

// Line 44 is read and written back; nothing else uses it.
int s_line44 = 0;

// The settings file existed at the last load but could not be read whole.
bool s_fileUnread = false;

// How the last save's rewrite ended, and the lock file that refused it.
base::RewriteStatus s_writeStatus = base::RewriteStatus::Ok;
base::LockRefusal s_writeRefusal;

enum class Kind { Int, Byte };

struct NumberLine {
    int line;
    Kind kind;
    void* target;
};

// Every whole-number and byte line of the file with the global it feeds.
const NumberLine kNumberLines[] = {
    {3, Kind::Int, &g_language},
    {5, Kind::Byte, &g_mmMod},
    {7, Kind::Byte, &g_mmStr},
    {9, Kind::Byte, &g_skMulti},
    {11, Kind::Int, &g_skDef},
    {13, Kind::Int, &g_balMin},
    {15, Kind::Int, &g_balMid},
    {17, Kind::Int, &g_balMax},
    {30, Kind::Int, &g_startModule},
    {32, Kind::Int, &g_dbSearchMode},
    {33, Kind::Int, &g_dbDeleteWarning},
    {34, Kind::Byte, &g_dbSaveAfter},
    {35, Kind::Int, &g_dbWholeName},
    {36, Kind::Byte, &g_dbAutoMass},
    {37, Kind::Int, &g_phraseCategory},
    {38, Kind::Int, &g_dbProperty1},
    {39, Kind::Int, &g_dbProperty2},
    {40, Kind::Int, &g_elementBoxMode},
    {41, Kind::Int, &g_tableProperty},
    {42, Kind::Int, &g_graphProperty},
    {43, Kind::Int, &g_graphGroupMode},
    {44, Kind::Int, &s_line44},
    {46, Kind::Byte, &g_thermoColumn},
    {50, Kind::Int, &g_redoxTurnFlags},
    {51, Kind::Int, &g_redoxBalanceFlags},
    {55, Kind::Int, &g_specIterate},
    {56, Kind::Int, &g_specShowIso},
    {57, Kind::Int, &g_specHitPercent},
    {58, Kind::Int, &g_specMinLinesIr},
    {59, Kind::Int, &g_specMinLinesH},
    {60, Kind::Int, &g_specMinLinesC},
    {61, Kind::Int, &g_specElectrons},
    {65, Kind::Int, &g_fitType},
    {66, Kind::Int, &g_plotHidePoints},
    {68, Kind::Int, &g_plotGrid},
    {69, Kind::Int, &g_plotFrame},
    {70, Kind::Int, &g_printPoints},
    {75, Kind::Int, &g_viewPointMode},
    {76, Kind::Int, &g_viewInfoMode},
};

// Key lines: only written; on reading, line numbers alone count.
const char* keyText(int line) {
    switch (line) {
    case 2:
        return "iLANGATOLYN=";
    case 4:
        return "cMMMODATOLYN=";
    case 6:
        return "cMMSTRATOLYN=";
    case 8:
        return "cSKMULTIATOLYN=";
    case 10:
        return "iSKDEFATOLYN=";
    case 12:
        return "iBALMINATOLYN=";
    case 14:
        return "iBALMIDATOLYN=";
    case 16:
        return "iBALMAXATOLYN=";
    case 18:
        return "dSKDEVATOLYN=";
    default:
        return nullptr;
    }
}

int valueOf(const NumberLine& entry) {
    if (entry.kind == Kind::Byte) return *static_cast<unsigned char*>(entry.target);
    return *static_cast<int*>(entry.target);
}

// A byte line keeps the low eight bits of the value.
void setValue(const NumberLine& entry, int value) {
    if (entry.kind == Kind::Byte)
        *static_cast<unsigned char*>(entry.target) = static_cast<unsigned char>(value & 0xFF);
    else
        *static_cast<int*>(entry.target) = value;
}

const NumberLine* numberLine(int line) {
    for (const NumberLine& entry : kNumberLines) {
        if (entry.line == line) return &entry;
    }
    return nullptr;
}

// The real number as "%f" writes it (six decimals), independent of the process locale.
std::string formatReal(float value) {
    char buffer[400];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value),
                                std::chars_format::fixed, 6);
    if (result.ec != std::errc()) return "0.000000";
    return std::string(buffer, result.ptr);
}

std::string buildLine(int line) {
    if (line == 1) return "XXXXXXXXXX";
    if (const char* key = keyText(line)) return key;
    if (line == kRealLine) return formatReal(g_skDev);
    if (line == kFormulaLine) return std::string(g_specFormula);
    if (const NumberLine* entry = numberLine(line)) return std::to_string(valueOf(*entry));
    return "0";
}

} // namespace

void loadsettings() {
    // Opened for reading only: a read-only settings file still supplies its values.
    base::LineReader reader(kSettingsPath);
    s_fileUnread = reader.failed();
    if (!reader.isOpen()) return;

    std::string text;
    int line = 0;
    while (reader.readLine(text)) {
        ++line;
        if (text.empty()) continue;
        if (line == kRealLine) {
            // A value beyond the range of a float keeps the setting, as a missing line does.
            const double value = textToDouble(text.c_str());
            if (std::fabs(value) <= FLT_MAX) g_skDev = static_cast<float>(value);
        } else if (line == kFormulaLine) {
            // Longer lines than the buffer holds are cut to its 73 characters.
            size_t length = std::min(text.size(), static_cast<size_t>(kSpecFormulaSize - 1));
            std::memcpy(g_specFormula, text.data(), length);
            g_specFormula[length] = '\0';
        } else if (const NumberLine* entry = numberLine(line)) {
            setValue(*entry, textToInt(text.c_str()));
        }
    }
    s_fileUnread = reader.failed();
}

bool settingsFileUnread() {
    return s_fileUnread;
}

bool savesettings() {
    s_writeStatus = base::RewriteStatus::Ok;
    s_writeRefusal = {};
    if (s_fileUnread && base::fileExists(kSettingsPath)) return false;
    std::vector<std::string> lines;
    lines.reserve(kLineCount);
    for (int line = 1; line <= kLineCount; ++line)
        lines.push_back(buildLine(line));
    const base::FileLock lock(kSettingsPath);
    s_writeStatus = base::rewriteLines(lock, lines);
    s_writeRefusal = lock.refusal();
    return s_writeStatus == base::RewriteStatus::Ok;
}

base::RewriteStatus settingsWriteStatus() {
    return s_writeStatus;
}

const base::LockRefusal& settingsWriteRefusal() {
    return s_writeRefusal;
}

namespace settings_testing {

namespace {
// Every setting as the program starts, taken before anything can change it.
const Snapshot s_initial = snapshot();
} // namespace

void restoreInitialValues() {
    restore(s_initial);
}

Snapshot snapshot() {
    Snapshot s;
    for (const NumberLine& entry : kNumberLines)
        s.numbers.push_back(valueOf(entry));
    s.real = g_skDev;
    s.formula = g_specFormula;
    s.unread = s_fileUnread;
    return s;
}

void restore(const Snapshot& s) {
    size_t i = 0;
    for (const NumberLine& entry : kNumberLines) {
        if (i >= s.numbers.size()) break;
        setValue(entry, s.numbers[i++]);
    }
    g_skDev = s.real;
    const size_t length = std::min(s.formula.size(), static_cast<size_t>(kSpecFormulaSize - 1));
    std::memcpy(g_specFormula, s.formula.data(), length);
    g_specFormula[length] = '\0';
    s_fileUnread = s.unread;
}

} // namespace settings_testing
