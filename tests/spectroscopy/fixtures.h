// Small reference lists for the assignment tests, written into a temporary working folder in
// the layouts the editors write (a "\" line before each record and after the last).
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "base/settings.h"
#include "support/globals.h"
#include "support/workdir.h"

namespace spectest {

// Field lines of an IR record: assignment, empty, comment, eight lower/upper pairs.
inline std::vector<std::string> irRecord(const std::string& assignment,
                                         const std::vector<std::pair<std::string, std::string>>& ranges) {
    std::vector<std::string> lines{assignment, "", "comment"};
    for (size_t i = 0; i < 8; ++i) {
        lines.push_back(i < ranges.size() ? ranges[i].first : "");
        lines.push_back(i < ranges.size() ? ranges[i].second : "");
    }
    return lines;
}

// Field lines of an NMR record: assignment, comment, tolerance, 45 shifts, an empty line.
inline std::vector<std::string> nmrRecord(const std::string& assignment, const std::string& tolerance,
                                          const std::vector<std::string>& shifts) {
    std::vector<std::string> lines{assignment, "comment", tolerance};
    for (size_t i = 0; i < 45; ++i)
        lines.push_back(i < shifts.size() ? shifts[i] : "");
    lines.emplace_back();
    return lines;
}

// Field lines of a fragment record: formula, mass, empty, assignment, five empty lines.
inline std::vector<std::string> msRecord(const std::string& formula, const std::string& mass,
                                         const std::string& assignment) {
    return {formula, mass, "", assignment, "", "", "", "", ""};
}

// Field lines of an experiment: name, formula, tolerance count, empty, MS, IR, empty, 1H,
// 13C, ten empty lines.
inline std::vector<std::string> experimentRecord(const std::string& name, const std::string& formula,
                                                 const std::string& tolerance, const std::string& ms,
                                                 const std::string& ir, const std::string& h1,
                                                 const std::string& c13) {
    std::vector<std::string> lines{name, formula, tolerance, "", ms, ir, "", h1, c13};
    lines.resize(19);
    return lines;
}

// A record file's bytes (CR LF line ends).
inline std::string recordFile(const std::vector<std::vector<std::string>>& records) {
    std::string out;
    for (const auto& r : records) {
        out += "\\\r\n";
        for (const auto& l : r)
            out += l + "\r\n";
    }
    out += "\\\r\n";
    return out;
}

inline void writeList(const testsupport::TempWorkDir& dir, const std::string& name,
                      const std::vector<std::vector<std::string>>& records) {
    dir.write("dats/datfiles/atomdata/" + name, recordFile(records));
}

// Settings of the engine as a test sets them; restored at the end of the test.
struct EngineSettings {
    EngineSettings(int language, int iterate, int showIso, int hitPercent) {
        g_language = language;
        g_specIterate = iterate;
        g_specShowIso = showIso;
        g_specHitPercent = hitPercent;
    }
    testsupport::GlobalsScope globals; // made before the body above runs
};

} // namespace spectest
