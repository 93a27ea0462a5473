// Matching of measured values against the reference lists: the look-up of fragment masses,
// and the IR and NMR records with their hit counts.
#include <algorithm>
#include <cmath>
#include <span>

#include "base/fieldtext.h"
#include "base/language.h"
#include "base/numscan.h"
#include "base/settings.h"
#include "spectroscopy/specassign.h"
#include "spectroscopy/specsteps.h"

namespace {

constexpr int kIrLastLine = 19;
constexpr int kNmrLastLine = 48;
constexpr int kIrRanges = 8;
constexpr size_t kDigitSearch = 40;

float lineValue(const std::vector<std::string>& lines, int lineNumber) {
    if (lineNumber < 1 || lineNumber > static_cast<int>(lines.size())) return 0.0f;
    return fieldtext::toSingle(textToDouble(lines[lineNumber - 1].c_str()));
}

const std::string& lineText(const std::vector<std::string>& lines, int lineNumber) {
    static const std::string empty;
    if (lineNumber < 1 || lineNumber > static_cast<int>(lines.size())) return empty;
    return lines[lineNumber - 1];
}

// A reference value is a line holding a decimal digit among its first 40 characters.
bool holdsDigit(const std::vector<std::string>& lines, int lineNumber) {
    const std::string& s = lineText(lines, lineNumber);
    const size_t n = std::min(s.size(), kDigitSearch);
    for (size_t i = 0; i < n; ++i)
        if (s[i] >= '0' && s[i] <= '9') return true;
    return false;
}

// The value padded with blanks to 10 characters; a longer one is followed by ten blanks.
void appendMass(std::string& out, float mass) {
    const std::string text = spectro::gText(mass);
    out += text;
    if (text.size() < 10)
        out.append(10 - text.size(), ' ');
    else if (text.size() > 10)
        out.append(10, ' ');
}

// The measured values' indices in rising order of value (ranges and windows look them up).
std::vector<size_t> indicesByValue(const std::vector<float>& values) {
    std::vector<size_t> byValue(values.size());
    for (size_t i = 0; i < byValue.size(); ++i)
        byValue[i] = i;
    std::stable_sort(byValue.begin(), byValue.end(),
                     [&](size_t a, size_t b) { return values[a] < values[b]; });
    return byValue;
}

// The indices, in input order, of the measured values that can lie within `t` of the shift
// `s`: those of the sorted values within a slightly widened window (the caller tests them
// exactly), or all of them for a negative or unusual tolerance.
void nearValues(const std::vector<float>& values, const std::vector<size_t>& byValue, float s, float t,
                std::vector<size_t>& candidates) {
    const double slack =
        1e-5 * (std::fabs(static_cast<double>(s)) + std::fabs(static_cast<double>(t))) + 1e-30;
    const double from = static_cast<double>(s) - static_cast<double>(t) - slack;
    const double to = static_cast<double>(s) + static_cast<double>(t) + slack;
    candidates.clear();
    if (!(t >= 0.0f) || !std::isfinite(from) || !std::isfinite(to)) {
        candidates.resize(values.size());
        for (size_t i = 0; i < values.size(); ++i)
            candidates[i] = i;
        return;
    }
    const auto first = std::lower_bound(byValue.begin(), byValue.end(), from, [&](size_t i, double bound) {
        return static_cast<double>(values[i]) < bound;
    });
    for (auto it = first; it != byValue.end() && static_cast<double>(values[*it]) <= to; ++it)
        candidates.push_back(*it);
    std::sort(candidates.begin(), candidates.end());
}

// The lines of the IR and NMR steps: each unmarked record whose reference count and hit share
// suffice and that `qualifies` under x gives one line, whole or not at all, and is marked.
template <class Qualifies>
int assignLines(std::string& out, const spectro::MatchList& list, std::vector<bool>& marks, int minCount,
                float x, const Qualifies& qualifies) {
    out.clear();
    std::string line;
    for (const spectro::MatchList::Entry& e : list.entries()) {
        if (e.references < minCount || spectro::isMarked(marks, e.record)) continue;
        if (100 * e.hits / e.references < g_specHitPercent) continue;
        if (!qualifies(e)) continue;
        spectro::mark(marks, e.record);
        line = spectro::gText(x);
        if (line.size() < 5) line.append(5 - line.size(), ' ');
        line +=
            "(" + std::to_string(std::min(e.hits, e.references)) + "/" + std::to_string(e.references) + ")";
        line += e.assignment;
        line += " \n";
        if (out.size() + line.size() > spectro::kMatchTextLimit) return 2;
        out += line;
    }
    return 0;
}

} // namespace

const char* irListPath(int language) {
    return lang::norwegian(language) ? "dats\\datfiles\\atomdata\\noirdata.dat"
                                     : "dats\\datfiles\\atomdata\\enirdata.dat";
}

const char* msFragListPath(int language) {
    return lang::norwegian(language) ? "dats\\datfiles\\atomdata\\nomsfrag.dat"
                                     : "dats\\datfiles\\atomdata\\enmsfrag.dat";
}

const char* nmrListPath(int language, SpecKind kind) {
    if (kind == kSpecC13)
        return lang::norwegian(language) ? "dats\\datfiles\\atomdata\\nocnmr.dat"
                                         : "dats\\datfiles\\atomdata\\encnmr.dat";
    return lang::norwegian(language) ? "dats\\datfiles\\atomdata\\nohnmr.dat"
                                     : "dats\\datfiles\\atomdata\\enhnmr.dat";
}

namespace spectro {

MsFragList::MsFragList(const char* path) {
    forEachRecord(path, [this](const std::vector<std::string>& lines) {
        Fragment f;
        f.formula = lineText(lines, 1);
        f.mass = lineValue(lines, 2);
        f.assignment = lineText(lines, 4);
        f.complete = lines.size() >= 4;
        fragments_.push_back(std::move(f));
    });
}

void MatchList::read(const char* path, int lastLine,
                     const std::function<void(const std::vector<std::string>& lines, Entry& e)>& fill) {
    size_t record = 0;
    forEachRecord(path, [&](const std::vector<std::string>& lines) {
        Entry e;
        e.record = ++record;
        e.first = numbers_.size();
        fill(lines, e);
        e.count = numbers_.size() - e.first;
        // A record without reference values never qualifies (its hit share is undefined).
        if (lines.size() < static_cast<size_t>(lastLine) || e.hits < 1 || e.references < 1) {
            numbers_.resize(e.first);
            return;
        }
        e.assignment = lineText(lines, 1);
        entries_.push_back(std::move(e));
    });
}

IrList::IrList(const char* path, const std::vector<float>& values) {
    const std::vector<size_t> byValue = indicesByValue(values);
    std::vector<bool> counted;
    read(path, kIrLastLine, [&](const std::vector<std::string>& lines, Entry& e) {
        for (int r = 0; r < kIrRanges; ++r)
            if (holdsDigit(lines, 4 + 2 * r)) ++e.references;
        // A range gives at most one hit, a value counts for at most one range, and a range
        // that holds a value already counted gives none.
        counted.assign(values.size(), false);
        for (int r = 0; r < kIrRanges; ++r) {
            const float lower = lineValue(lines, 4 + 2 * r);
            const float upper = lineValue(lines, 5 + 2 * r);
            // The values within the range are one run of the sorted values; of them, a
            // counted one blocks the range, else the first in input order counts.
            const auto first = std::lower_bound(byValue.begin(), byValue.end(), lower,
                                                [&](size_t i, float bound) { return values[i] < bound; });
            const auto last = std::upper_bound(first, byValue.end(), upper,
                                               [&](float bound, size_t i) { return bound < values[i]; });
            size_t firstFree = values.size();
            bool holdsCounted = false;
            for (auto it = first; it != last && !holdsCounted; ++it) {
                if (counted[*it])
                    holdsCounted = true;
                else
                    firstFree = std::min(firstFree, *it);
            }
            if (holdsCounted || firstFree == values.size()) continue;
            counted[firstFree] = true;
            ++e.hits;
            numbers_.push_back(values[firstFree]);
        }
    });
}

NmrList::NmrList(const char* path, const std::vector<float>& values) {
    const std::vector<size_t> byValue = indicesByValue(values);
    std::vector<float> hitValues;
    std::vector<size_t> candidates;
    read(path, kNmrLastLine, [&](const std::vector<std::string>& lines, Entry& e) {
        e.tolerance = lineValue(lines, 3);
        const float t = e.tolerance;
        for (int n = 4; n <= kNmrLastLine; ++n)
            if (holdsDigit(lines, n)) numbers_.push_back(lineValue(lines, n));
        e.references = static_cast<int>(numbers_.size() - e.first);
        // Measured values closer than the tolerance count once, and a value that hits several
        // shifts counts once.
        hitValues.clear();
        for (size_t n = e.first; n < numbers_.size(); ++n) {
            const float s = numbers_[n];
            nearValues(values, byValue, s, t, candidates);
            for (const size_t index : candidates) {
                const float v = values[index];
                if (!(v - t <= s && s <= v + t)) continue;
                bool near = false;
                for (const float w : hitValues)
                    if (v - t <= w && w <= v + t) {
                        near = true;
                        break;
                    }
                if (!near) hitValues.push_back(v);
            }
        }
        e.hits = static_cast<int>(hitValues.size());
    });
}

} // namespace spectro

int msfraglookup(std::string& valueText, std::vector<bool>& marks, const spectro::MsFragList& list,
                 float mass, float tolerance) {
    valueText.clear();
    const float lo = mass - tolerance;
    const float hi = mass + tolerance;
    int state = 0;
    std::string line;
    const auto& fragments = list.fragments();
    for (size_t i = 0; i < fragments.size(); ++i) {
        const spectro::MsFragList::Fragment& f = fragments[i];
        const size_t record = i + 1;
        if (!f.complete || !(lo <= f.mass && f.mass <= hi) || spectro::isMarked(marks, record)) continue;
        spectro::mark(marks, record);
        line.clear();
        appendMass(line, f.mass);
        if (g_specShowIso != 0) spectro::appendFormulaWithTabs(line, f.formula);
        line += f.assignment;
        line += " \n";
        if (valueText.size() + line.size() >= spectro::kLookupTextLimit) {
            valueText += ".... \n";
            return 2;
        }
        valueText += line;
        state = 1;
    }
    return state;
}

int irassign(std::string& valueText, const spectro::IrList& list, std::vector<bool>& marks, int minCount,
             float x) {
    // x is one of the values that counted for the record.
    return assignLines(valueText, list, marks, minCount, x, [&](const spectro::MatchList::Entry& e) {
        const std::span<const float> counted = list.numbers(e);
        return std::find(counted.begin(), counted.end(), x) != counted.end();
    });
}

int nmrassign(std::string& valueText, const spectro::NmrList& list, std::vector<bool>& marks, int minCount,
              float x) {
    // x lies within the record's tolerance of one of its reference shifts.
    return assignLines(valueText, list, marks, minCount, x, [&](const spectro::MatchList::Entry& e) {
        const float lo = x - e.tolerance;
        const float hi = x + e.tolerance;
        for (const float s : list.numbers(e))
            if (lo <= s && s <= hi) return true;
        return false;
    });
}
