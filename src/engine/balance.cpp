#include "engine/balance.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/chars.h"
#include "base/settings.h"
#include "engine/dcalk.h"
#include "engine/elements.h"
#include "engine/errtext.h"
#include "engine/thermodata.h"

namespace {

using chars::isDigit;
using chars::isLetter;
using chars::isLower;
using chars::isUpper;

bool startsWithDigitOrPoint(const std::string& s) {
    return !s.empty() && (isDigit(s[0]) || s[0] == '.');
}

// An element symbol starts at `p`: an upper-case letter, with the next character when that is
// a lower-case letter, equal to one of the element symbols or to "D".
bool symbolAt(const std::string& e, size_t p) {
    if (p >= e.size() || !isUpper(e[p])) return false;
    char sym[3] = {e[p], 0, 0};
    if (p + 1 < e.size() && isLower(e[p + 1])) sym[1] = e[p + 1];
    if (sym[0] == 'D' && sym[1] == 0) return true;
    for (int z = 0; z < kElementCount; ++z)
        if (std::strcmp(g_elements[z].symbol, sym) == 0) return true;
    return false;
}

char at(const std::string& s, size_t p) {
    return p < s.size() ? s[p] : '\0';
}

// Text appended to a bounded buffer: what does not fit is dropped, never written past the end.
void appendBounded(char* buffer, std::size_t size, const char* text) {
    std::size_t len = std::strlen(buffer);
    std::size_t add = std::strlen(text);
    if (len + 1 >= size) return;
    if (add > size - 1 - len) add = size - 1 - len;
    std::memcpy(buffer + len, text, add);
    buffer[len + add] = '\0';
}

void copyBounded(char* buffer, std::size_t size, const std::string& text) {
    std::size_t n = text.size() < size - 1 ? text.size() : size - 1;
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
}

std::string formatG(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%G", v);
    return buf;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Splitting

namespace {

// Steps 1 to 3: the "+" that stands between two species becomes a blank; charge signs stay.
void separateSpecies(std::string& e) {
    // A closing "+", and the first ">" as a "+" for the walk.
    e += '+';
    const size_t arrowAt = e.find('>');
    const bool hadArrow = arrowAt != std::string::npos;
    if (hadArrow) e[arrowAt] = '+';

    for (size_t p = 0; p < e.size(); ++p) {
        if (e[p] == '+' && at(e, p + 1) != 'e') {
            for (size_t q = p + 1; q < e.size(); ++q) {
                if (e[q] == '+') {
                    p = q;
                    break;
                }
                if (symbolAt(e, q)) break;
            }
        }
        if (at(e, p + 1) == '(' && isLower(at(e, p + 2))) continue;
        if (e[p] == '+' && at(e, p + 1) != '+') {
            size_t q = p;
            while (q < e.size() && !isLetter(e[q]))
                ++q;
            if (q >= e.size()) q = e.size() - 1;
            while (q > p && e[q] != '+')
                --q;
            e[q] = ' ';
        }
    }

    // The arrow back, the closing "+" (now a blank) off.
    if (hadArrow) e[arrowAt] = '>';
    e.pop_back();
}

// Step 4: the phase tags out of the text into the slot of their species. False when a tag is
// followed by more text of its species.
bool takePhaseTags(std::string& e, char phases[kBalPhaseSlots][kBalPhaseSize]) {
    for (int i = 0; i < kBalPhaseSlots; ++i)
        phases[i][0] = '\0';
    bool textAfterTag = false;
    int j = 0;
    auto endsTag = [&](size_t q) { return q >= e.size() || e[q] == ' ' || e[q] == '>'; };
    for (size_t p = 0; p < e.size(); ++p) {
        if (e.compare(p, 3, "(g)") == 0 || e.compare(p, 3, "(l)") == 0 || e.compare(p, 3, "(s)") == 0) {
            std::memcpy(phases[j], e.data() + p, 3);
            phases[j][3] = '\0';
            if (!endsTag(p + 3)) textAfterTag = true;
            e.erase(p, 3);
        }
        if (e.compare(p, 4, "(aq)") == 0) {
            std::memcpy(phases[j], e.data() + p, 4);
            phases[j][4] = '\0';
            if (!endsTag(p + 4)) textAfterTag = true;
            e.erase(p, 4);
        }
        if (p < e.size() && (e[p] == ' ' || e[p] == '>') && j <= 10) ++j;
    }
    return !textAfterTag;
}

// Step 6: brackets of both kinds counted together.
bool bracketsBalance(const std::string& e) {
    int depth = 0;
    for (char c : e) {
        if (c == '(' || c == '[') ++depth;
        if (c == ')' || c == ']') --depth;
    }
    return depth == 0;
}

// Step 7: arrows become blanks. Returns their number; `arrow` is the place of the last.
int replaceArrows(std::string& e, size_t& arrow) {
    arrow = 0;
    int arrows = 0;
    for (size_t p = 0; p < e.size(); ++p) {
        if (e[p] != '>') continue;
        e[p] = ' ';
        arrow = p;
        ++arrows;
    }
    return arrows;
}

} // namespace

int eqsplit(std::string& e, char phases[kBalPhaseSlots][kBalPhaseSize], std::vector<int>& starts, int& nLeft,
            int& nRight) {
    int status = 0;
    starts.clear();
    separateSpecies(e);
    if (!takePhaseTags(e, phases)) {
        errtext(52, "");
        status = kBalTextAfterPhase;
    }
    if (!bracketsBalance(e)) {
        errtext(50, "");
        status = kBalBrackets;
    }
    // Only one arrow is allowed.
    size_t arrow = 0;
    const int arrows = replaceArrows(e, arrow);
    if (arrows > 1) {
        errtext(1, "");
        status = kBalSecondArrow;
    }
    if (arrows == 0) {
        errtext(14, "");
        status = kBalBadInput;
    }

    // Step 8: species starts and the two counts.
    starts.push_back(0);
    for (size_t p = 0; p < e.size(); ++p) {
        if (e[p] != ' ') continue;
        if (p < arrow) ++nLeft;
        if (p > arrow) ++nRight;
        starts.push_back(int(p + 1));
    }
    ++nLeft;
    ++nRight;
    return status;
}

// ---------------------------------------------------------------------------------------------
// The search

void balprepare(BalSearchTables& t) {
    t.activeElements = 0;
    for (int i = 0; i < kBalElements && t.elementList[i] >= 0; ++i) {
        const int z = t.elementList[i];
        bool any = false;
        for (int k = 0; k < t.n; ++k)
            any = any || t.groupCounts[t.positionGroups[k]][z] != 0;
        if (!any) continue;
        for (int k = 0; k < t.n; ++k)
            t.elementRows[t.activeElements][k] = t.groupCounts[t.positionGroups[k]][z];
        ++t.activeElements;
    }
    for (int k = 0; k < t.n; ++k) {
        t.positionPivots[k] = t.pivotValues[t.positionGroups[k]];
        t.positionElectrons[k] = t.groupElectrons[t.positionGroups[k]];
    }
}

BalTry baltry(const BalSearchTables& t, const std::int64_t* c, float& runSum, float& previousSum,
              const std::int64_t* lowerBounds) {
    const int n = t.n;
    const int last = n - 1;
    BalTry action = BalTry::Fail;
    float s;
    if (c[last] == lowerBounds[last]) {
        float p = 0;
        for (int k = 0; k < last; ++k)
            p += float(c[k]) * t.positionTotals[k];
        runSum = p;
        s = p + float(c[last]) * t.positionTotals[last];
        if (((p <= 0 && s < p) || (p >= 0 && s > p)) && t.pivotPosition < last) action = BalTry::Prune;
    } else {
        s = runSum + float(c[last]) * t.positionTotals[last];
        const float q = previousSum;
        if ((q >= 0 && s < 0) || (q <= 0 && s > 0)) action = BalTry::EndRun;
    }
    if (s != 0) {
        previousSum = s;
        return action;
    }
    previousSum = 0;

    float m[kBalMaxGroups];
    for (int k = 0; k < n; ++k)
        m[k] = float(c[k]);

    float pivot = 0;
    for (int k = 0; k < n; ++k)
        pivot += m[k] * t.positionPivots[k];
    if (pivot != 0) return BalTry::Fail;

    for (int i = 0; i < t.activeElements; ++i) {
        const float* row = t.elementRows[i];
        float sum = 0;
        for (int k = 0; k < n; ++k)
            sum += m[k] * row[k];
        if (sum != 0) return BalTry::Fail;
    }

    float charge = 0;
    for (int k = 0; k < n; ++k)
        charge += m[k] * t.positionElectrons[k];
    if (charge < -1e-5 || charge > 1e-5) return BalTry::Fail;

    // A multiplier of 0 or less balances nothing (it would give an all-zero equation).
    for (int k = 0; k < n; ++k)
        if (c[k] < 1) return BalTry::Fail;
    return BalTry::Solved;
}

namespace {

// The largest whole ratio that converts to a 64-bit whole number.
constexpr double kMaxRatio = 4611686018427387904.0; // 2^62

// The groups of one search: the group of every species (processing order) and its ratio
// within the group, first as linked, then made whole.
struct Grouping {
    int count = 0; // species
    int groups = 0;
    int groupOf[kBalMaxSearchSpecies];
    float ratio[kBalMaxSearchSpecies];
    std::int64_t whole[kBalMaxSearchSpecies];
};

// All elements present, in order of first occurrence, ended by -1.
void presentElements(const BalSpecies* sp, int count, int elementList[kBalElements + 1]) {
    bool present[kBalElements] = {};
    int elementCount = 0;
    for (int s = 0; s < count; ++s)
        for (int z = 0; z < kBalElements; ++z)
            if (sp[s].atomCounts[z] != 0 && !present[z]) {
                present[z] = true;
                elementList[elementCount++] = z;
            }
    elementList[elementCount] = -1;
}

// Step 1: linking through elements that exactly one later species shares.
void linkGroups(const BalSpecies* sp, Grouping& gr) {
    const int count = gr.count;
    for (int s = 0; s < count; ++s)
        gr.groupOf[s] = -1;
    bool used[kBalElements] = {};
    gr.groups = 0;
    for (int s = 0; s < count; ++s) {
        if (gr.groupOf[s] >= 0) continue;
        const int g = gr.groups++;
        gr.groupOf[s] = g;
        gr.ratio[s] = 1.0f;
        for (int z = 0; z < kBalElements; ++z) {
            if (sp[s].atomCounts[z] == 0 || used[z]) continue;
            int holders = 0, holder = -1;
            for (int o = s + 1; o < count; ++o)
                if (sp[o].atomCounts[z] != 0) {
                    ++holders;
                    holder = o;
                }
            if (holders == 1 && gr.groupOf[holder] < 0) {
                gr.groupOf[holder] = g;
                gr.ratio[holder] = sp[s].atomCounts[z] / sp[holder].atomCounts[z];
            }
            used[z] = true;
        }
    }
}

// Steps 3 and 4: whole ratios, group by group; the multipliers compound. False when a ratio
// does not become a usable whole number: not finite, beyond 64 bits, or 0 (a species whose
// share of its group rounds to nothing would stand in the equation with coefficient 0).
bool wholeRatios(Grouping& gr) {
    for (int g = 0; g < gr.groups; ++g) {
        for (int round = 0; round < 64; ++round) {
            float m = 0;
            for (int s = 0; s < gr.count; ++s) {
                if (gr.groupOf[s] != g) continue;
                const float r = gr.ratio[s];
                const float frac = r - std::floor(r);
                if (double(frac) > double(r) * 1e-5) {
                    const float cand = 1.0f / frac;
                    if (cand > m) m = cand;
                }
            }
            if (!(double(m) > 1.00001)) break;
            for (int s = 0; s < gr.count; ++s)
                if (gr.groupOf[s] == g) gr.ratio[s] = gr.ratio[s] * m;
        }
    }
    for (int s = 0; s < gr.count; ++s) {
        const double r = std::floor(double(gr.ratio[s]) + 1e-5);
        if (!std::isfinite(gr.ratio[s]) || !(r >= 1) || r > kMaxRatio) return false;
        gr.whole[s] = std::int64_t(r);
    }
    return true;
}

// Steps 5 and 6: each group's net atoms and electrons from its whole ratios, its element list
// and atom total, and the pivot values. `total` receives the atom totals by group.
void groupSums(const BalSpecies* sp, const Grouping& gr, const int elementList[kBalElements + 1],
               BalSearchTables& t, float total[kBalMaxGroups]) {
    t.n = gr.groups;
    float atoms[kBalMaxGroups][kBalElements] = {};
    for (int s = 0; s < gr.count; ++s) {
        const int g = gr.groupOf[s];
        const float w = float(gr.whole[s]);
        t.groupElectrons[g] += w * sp[s].electrons;
        for (int z = 0; z < kBalElements; ++z) {
            if (sp[s].atomCounts[z] == 0) continue;
            const float v = w * sp[s].atomCounts[z];
            atoms[g][z] += sp[s].secondSide ? -v : v;
        }
    }
    for (int g = 0; g < gr.groups; ++g) {
        total[g] = 0;
        int len = 0;
        for (int z = 0; z < kBalElements; ++z) {
            if (std::fabs(atoms[g][z]) > 1e-5) {
                t.groupElements[g][len++] = z;
                t.groupCounts[g][z] = atoms[g][z];
                total[g] += atoms[g][z];
            }
        }
        t.elementCounts[g] = std::uint8_t(len);
    }
    for (int i = 0; i <= kBalElements; ++i) {
        t.elementList[i] = elementList[i];
        if (elementList[i] < 0) break;
    }

    // The pivot element: the highest of the last group that has any.
    int pivot = 0;
    for (int g = 0; g < gr.groups; ++g)
        if (t.elementCounts[g] > 0) pivot = t.groupElements[g][t.elementCounts[g] - 1];
    for (int g = 0; g < gr.groups; ++g)
        t.pivotValues[g] = std::fabs(atoms[g][pivot]) > 1e-5 ? atoms[g][pivot] : 0.0f;
}

// Step 7: search order. The minority sign class fills the front, the majority the back; then
// the smallest minority total moves to the pivot's left and the largest majority total to the
// second-last position.
void orderPositions(const float total[kBalMaxGroups], BalSearchTables& t) {
    const int n = t.n;
    int nonNegative = 0;
    for (int g = 0; g < n; ++g)
        if (total[g] >= 0) ++nonNegative;
    const bool minorityNonNegative = nonNegative < n - nonNegative;
    int front = 0, back = n - 1;
    for (int g = 0; g < n; ++g) {
        const bool minority = (total[g] >= 0) == minorityNonNegative;
        t.positionGroups[minority ? front++ : back--] = g;
    }
    const int L = front;
    auto magnitude = [&](int k) { return std::fabs(total[t.positionGroups[k]]); };
    if (L >= 2)
        for (int k = 0; k <= L - 2; ++k)
            if (magnitude(k) < magnitude(L - 1)) std::swap(t.positionGroups[k], t.positionGroups[L - 1]);
    if (n >= 2)
        for (int k = L; k <= n - 1; ++k) {
            if (k == n - 2) continue;
            if (magnitude(k) > magnitude(n - 2)) std::swap(t.positionGroups[k], t.positionGroups[n - 2]);
        }
    t.pivotPosition = n == 1 ? 0 : L;
    for (int k = 0; k < n; ++k)
        t.positionTotals[k] = total[t.positionGroups[k]];
}

// Step 8: the multiplier ranges, in 64 bits so that no limit overflows. The inner box is
// [lo, mid), the outer shell [mid - 1, end).
struct SearchBounds {
    std::int64_t lo, mid, end;
};

SearchBounds searchBounds(int balMin, int balMid, int balMax, int n) {
    SearchBounds b{balMin, balMid, 0};
    if (balMax < 0) {
        const double magnitudeMax = std::fabs(double(std::int64_t(balMax)));
        b.end = std::int64_t(std::trunc(std::pow(magnitudeMax, 1.0 / n))) + b.lo;
        if (b.end > -b.mid) b.end = b.lo - b.mid;
        b.mid = b.end - 1;
    } else {
        b.end = b.mid + 1;
    }
    return b;
}

// Step 9: the bounds of every position in pass p. True when position 0 has the outer shell,
// which makes this the last pass.
bool passBounds(std::int64_t p, int n, const SearchBounds& b, std::int64_t* lower, std::int64_t* upper) {
    bool outerFirst = false;
    for (int i = 0; i < n; ++i) {
        const bool outer = (((p - 1) >> (n - 1 - i)) & 1) != 0;
        if (outer && i == 0) outerFirst = true;
        lower[i] = outer ? b.mid - 1 : b.lo;
        upper[i] = outer ? b.end : b.mid;
    }
    if (outerFirst) {
        lower[0] = b.mid;
        upper[0] = b.end;
        for (int i = 1; i < n; ++i) {
            lower[i] = b.lo;
            upper[i] = b.end;
        }
    }
    return outerFirst;
}

// Steps 9 to 12: the passes, each an odometer over the positions, until the first solution
// or until `budget` candidates were tested. On success `solution` holds each group's
// multiplier. `tested` receives the number of candidate tests.
bool enumerate(const BalSearchTables& t, const SearchBounds& b, std::int64_t budget,
               std::int64_t solution[kBalMaxGroups], std::int64_t& tested) {
    const int n = t.n;
    const int last = n - 1;
    std::int64_t c[kBalMaxGroups], lower[kBalMaxGroups], upper[kBalMaxGroups];
    std::int64_t count = 0;
    float runSum = 0, previousSum = 0;
    std::int64_t upper0 = b.mid;
    for (std::int64_t p = 1; upper0 < b.end; ++p) {
        const bool lastPass = passBounds(p, n, b, lower, upper);
        for (int i = 0; i < n; ++i)
            c[i] = lower[i];
        while (c[0] < upper[0]) {
            for (int k = last; k >= 1; --k)
                if (c[k] >= upper[k]) {
                    c[k] = lower[k];
                    ++c[k - 1];
                }
            c[last] = lower[last];
            // The budget is checked once per run: the run stops where the budget ends.
            if (c[last] < upper[last] && count == budget) {
                tested = count;
                return false;
            }
            const std::int64_t stop =
                upper[last] - c[last] > budget - count ? c[last] + (budget - count) : upper[last];
            while (c[last] < stop) {
                ++count;
                const BalTry r = baltry(t, c, runSum, previousSum, lower);
                if (r == BalTry::Solved) {
                    for (int k = 0; k < n; ++k)
                        solution[t.positionGroups[k]] = c[k];
                    tested = count;
                    return true;
                }
                if (r == BalTry::Prune)
                    for (int k = t.pivotPosition + 1; k < n; ++k)
                        c[k] = upper[k];
                else if (r == BalTry::EndRun)
                    c[last] = upper[last];
                ++c[last];
            }
        }
        upper0 = upper[0];
        if (lastPass) break;
    }
    tested = count;
    return false;
}

int noSolution() {
    errtext(27, "");
    return kBalNoSolution;
}

} // namespace

int balcoefficients(const BalSpecies* sp, int count, int maxGroups, int balMin, int balMid, int balMax,
                    std::int64_t* coefficients, std::int64_t* candidatesTested, std::int64_t budget) {
    if (candidatesTested) *candidatesTested = 0;
    if (count <= 0) return noSolution();
    if (count > kBalMaxSearchSpecies) {
        errtext(31, "");
        return kBalTooManySpecies;
    }
    Grouping gr;
    gr.count = count;
    linkGroups(sp, gr);
    if (gr.groups > maxGroups || gr.groups > kBalMaxGroups) {
        errtext(32, "");
        return kBalTooManyGroups;
    }
    if (!wholeRatios(gr)) return noSolution();

    int elementList[kBalElements + 1];
    presentElements(sp, count, elementList);
    BalSearchTables t;
    float total[kBalMaxGroups];
    groupSums(sp, gr, elementList, t, total);
    orderPositions(total, t);
    balprepare(t);

    std::int64_t solution[kBalMaxGroups] = {};
    std::int64_t tested = 0;
    const bool solved = enumerate(t, searchBounds(balMin, balMid, balMax, t.n), budget, solution, tested);
    if (candidatesTested) *candidatesTested = tested;
    if (!solved) return noSolution();

    // Step 14: coefficients. One beyond 64 bits cannot be written: no solution within the limits.
    for (int s = 0; s < count; ++s)
        if (__builtin_mul_overflow(solution[gr.groupOf[s]], gr.whole[s], &coefficients[s]))
            return noSolution();
    return 0;
}

// ---------------------------------------------------------------------------------------------
// The engine

namespace {

struct Species {
    std::string formula; // as typed, prefix and charge included
    std::string display; // without prefix, in brackets when it starts with a digit or point
    std::string phase;
    int typed = 0; // position in the text
    int kind = 0;
    float mass = 0, amount = 0, massPerAmount = 0;
    BalSpecies atoms;
};

struct Engine {
    Species species[kBalMaxSpecies];
    int count = 0;
    int nLeftTyped = 0; // species on the left as typed
    int limiting = 0;   // processing index of the limiting-species candidate
    bool prefixSeen = false;
    std::int64_t coefficient[kBalMaxSpecies] = {};
};

// Finds where the amount prefix or element selection ends: the last "m" or "g" (from the
// second character on) not after an upper-case letter, or the last ",". -1 when none.
int prefixEnd(const std::string& f) {
    int found = -1;
    for (int j = 1; j < int(f.size()); ++j) {
        const char ch = f[j];
        if (((ch == 'm' || ch == 'g') && !isUpper(f[j - 1])) || ch == ',') found = j;
    }
    return found;
}

int analyse(Engine& en, unsigned char option, const std::string& text, const std::vector<int>& starts,
            int nLeft, int nRight) {
    const int total = nLeft + nRight;
    en.count = total;
    en.nLeftTyped = nLeft;
    const bool swapped = nLeft > nRight;
    const int firstSide = swapped ? nRight : nLeft;

    // Species texts, in processing order.
    for (int s = 0; s < total; ++s) {
        const int typed = swapped ? total - 1 - s : s;
        const size_t begin = size_t(starts[typed]);
        size_t stop = text.find(' ', begin);
        if (stop == std::string::npos) stop = text.size();
        if (stop - begin >= 40) {
            errtext(17, "40");
            return kBalSpeciesTooLong;
        }
        Species& sp = en.species[s];
        sp.formula = text.substr(begin, stop - begin);
        sp.typed = typed;
        sp.atoms.secondSide = s >= firstSide;
    }

    bool digitSeen = false;
    for (int s = 0; s < total; ++s)
        if (startsWithDigitOrPoint(en.species[s].formula)) digitSeen = true;

    int status = 0;
    float smallest = 0;
    for (int s = 0; s < total && status == 0; ++s) {
        Species& sp = en.species[s];
        FormulaCounts counts;
        IsotopeFlags flags;
        int kind = 0;
        float charge = -1.0f, aux = 0;
        char buffer[kBalEquationSize];
        copyBounded(buffer, sizeof buffer, sp.formula);
        const float r = dcalk(counts, option, buffer, flags, 1, 2, kind, charge, aux);
        if (!(r > 0)) {
            errtext(15, sp.formula.c_str());
            if (sp.formula.empty()) errtext(14, "");
            status = kBalBadInput;
        } else if (sp.formula.size() > 30) {
            std::string cut = sp.formula.substr(0, 15) + ".....";
            errtext(16, cut.c_str());
            status = kBalBadInput;
        }
        sp.atoms.electrons = sp.atoms.secondSide ? -charge : charge;

        std::string display = sp.formula;
        const int j = prefixEnd(display);
        if (j >= 0) {
            display.erase(0, size_t(j) + 1);
            en.prefixSeen = true;
        }
        if (startsWithDigitOrPoint(display)) display = "(" + display + ")";
        sp.display = display;

        sp.kind = kind > 2 ? kind - 3 : kind;
        if (sp.kind == 0) {
            sp.mass = r;
            sp.amount = aux;
            sp.massPerAmount = aux != 0 ? r / aux : 0;
        } else {
            sp.mass = aux;
            sp.amount = r;
            sp.massPerAmount = r != 0 ? aux / r : 0;
        }
        if (digitSeen && !startsWithDigitOrPoint(sp.formula)) sp.amount = FLT_MAX;
        if (s == 0 || sp.amount < smallest) {
            smallest = sp.amount;
            en.limiting = s;
        }

        for (int z = 0; z < kBalElements; ++z) {
            float v = counts[10][z];
            if (flags[z])
                for (int k = 0; k < 10; ++k)
                    v += counts[k][z];
            sp.atoms.atomCounts[z] = v;
        }
    }
    if (status != 0) return status;

    // Elements found on one side only; the last one decides.
    for (int z = 0; z < kBalElements; ++z) {
        float first = 0, second = 0;
        for (int s = 0; s < total; ++s)
            (en.species[s].atoms.secondSide ? second : first) += en.species[s].atoms.atomCounts[z];
        if (first != 0 && second == 0) {
            errtext(26, g_elements[z].symbol);
            status = kBalOnlyFirstSide;
        } else if (first == 0 && second != 0) {
            errtext(26, g_elements[z].symbol);
            status = kBalOnlySecondSide;
        }
    }
    return status;
}

// Step 1 of the output: species in typed order, the form's plus within a side and its equals
// sign between the sides, each as its coefficient (left out when 1), display text and phase.
std::string balancedText(const BalForm& form, const Engine& en, const int* byTyped) {
    std::string out;
    for (int i = 0; i < en.count; ++i) {
        const int s = byTyped[i];
        if (i == en.nLeftTyped)
            out += form.equals;
        else if (i > 0)
            out += form.plus;
        if (en.coefficient[s] != 1) {
            char buf[32];
            std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(en.coefficient[s]));
            out += buf;
        }
        out += en.species[s].display;
        out += en.species[s].phase;
    }
    return out;
}

// Steps 2 to 4: moles q and grams w of every species before scaling, from the limiting
// candidate's amount and coefficient, and the scale and unit coefficient that turn them into
// the amounts that react when the limiting species is used up.
struct Amounts {
    float q[kBalMaxSpecies], w[kBalMaxSpecies];
    float scale = 1.0f;
    std::int64_t unit = 0;
};

Amounts reactingAmounts(const Engine& en, const int* byTyped) {
    Amounts am;
    const Species& cand = en.species[en.limiting];
    const float a0 = cand.amount;
    const float c0 = float(en.coefficient[en.limiting]);
    for (int s = 0; s < en.count; ++s) {
        const Species& sp = en.species[s];
        if (s == en.limiting) {
            am.q[s] = sp.amount;
            am.w[s] = sp.kind == 1 ? sp.mass * sp.amount : sp.mass;
        } else {
            am.q[s] = float(en.coefficient[s]) * a0 / c0;
            am.w[s] = sp.kind == 1 ? sp.mass * am.q[s] : sp.massPerAmount * am.q[s];
        }
    }
    for (int i = 0; i < en.count; ++i) {
        const int s = byTyped[i];
        const float a = en.species[s].amount;
        if (am.q[s] >= a && a / am.q[s] <= am.scale) {
            am.scale = a / am.q[s];
            am.unit = en.coefficient[s];
        }
        if (en.prefixSeen) am.unit = 1;
    }
    if (am.unit == 0) am.unit = 1;
    return am;
}

// One table line: the name, tabs by its length, column 2, one or two tabs, column 3.
std::string tableLine(const std::string& name, const std::string& col2, const std::string& col3) {
    const size_t len = name.size();
    const int nameTabs = len < 8 ? 5 : len < 16 ? 4 : len < 24 ? 3 : len < 32 ? 2 : 1;
    return name + std::string(size_t(nameTabs), '\t') + col2 + (col2.size() < 8 ? "\t\t" : "\t") + col3 +
           " \n";
}

// The sums a thermochemistry table adds to (the caller's dH and dS), and what it found missing.
struct ThermoSums {
    float dH = 0, dS = 0;
    bool noEnthalpy = false, noEntropy = false;
};

// Columns 2 and 3 of one species in thermochemistry mode, its enthalpy and entropy added to
// the sums with the sign of its side. False when a value is not finite.
bool thermoColumns(const std::string& name, float moles, float grams, bool leftSide, int column,
                   std::string& col2, std::string& col3, ThermoSums& sums) {
    const ThermoLookup v = thermoLookup(name, column);
    float h = 0, entropy = 0;
    if (v.enthalpy.present) {
        h = v.enthalpy.value * moles;
        col2 = formatG(h);
    } else {
        col2.assign(1, '?');
        sums.noEnthalpy = true;
    }
    if (v.entropy.present)
        entropy = v.entropy.value * moles;
    else
        sums.noEntropy = true;
    float third = 0;
    if (column == 0)
        col3 = formatG(third = moles);
    else if (column == 1)
        col3 = formatG(third = grams);
    else
        col3 = v.column.present ? formatG(third = v.column.value * moles) : "?";
    sums.dH += leftSide ? h : -h;
    sums.dS += leftSide ? -entropy : entropy;
    return std::isfinite(h) && std::isfinite(entropy) && std::isfinite(third);
}

// Step 5: the table of every species in typed order. False (nothing added to the sums) when
// an amount or a value is not finite: a table that shows an infinite mass is no result.
bool amountTable(const Engine& en, const int* byTyped, int mode, std::string& table, ThermoSums& sums) {
    const Amounts am = reactingAmounts(en, byTyped);
    const int column = g_thermoColumn;
    for (int i = 0; i < en.count; ++i) {
        const int s = byTyped[i];
        const Species& sp = en.species[s];
        const std::string name = sp.display + sp.phase;
        const float moles = am.q[s] * am.scale * float(am.unit);
        const float grams = am.w[s] * am.scale * float(am.unit);
        if (!std::isfinite(moles) || !std::isfinite(grams)) return false;
        std::string col2, col3;
        if (mode == 1) {
            if (!thermoColumns(name, moles, grams, i < en.nLeftTyped, column, col2, col3, sums)) return false;
        } else {
            col2 = formatG(moles);
            col3 = formatG(grams);
        }
        table += tableLine(name, col2, col3);
    }
    return true;
}

// Step 8: the heat term of thermochemistry mode, " + " or " - " with |dH| (or "?") and "kJ".
void appendHeat(char* equation, float dH, bool incomplete) {
    char buf[64];
    if (incomplete)
        std::snprintf(buf, sizeof buf, "%s?kJ", dH >= 0 ? " + " : " - ");
    else
        std::snprintf(buf, sizeof buf, "%s%GkJ", dH >= 0 ? " + " : " - ", std::fabs(double(dH)));
    appendBounded(equation, kBalEquationSize, buf);
}

} // namespace

void balancetyped(const char* typed, int mode, int balMin, int balMid, int balMax, TypedBalance& out) {
    out = TypedBalance{};
    std::strncpy(out.equation, typed ? typed : "", kBalEquationSize - 1);
    g_errText[0] = '\0';
    chars::removeBlanksAndControls(out.equation);
    out.status = eqbalance(2, out.noEnthalpy, out.noEntropy, mode, balMin, balMid, balMax, out.dH, out.dS,
                           out.equation, out.table);
}

int eqbalance(unsigned char option, unsigned char& noEnthalpy, unsigned char& noEntropy, int mode, int balMin,
              int balMid, int balMax, float& dH, float& dS, char* equation, char* table) {
    return eqbalanceform(kBalFullForm, option, noEnthalpy, noEntropy, mode, balMin, balMid, balMax, dH, dS,
                         equation, table);
}

int eqbalanceform(const BalForm& form, unsigned char option, unsigned char& noEnthalpy,
                  unsigned char& noEntropy, int mode, int balMin, int balMid, int balMax, float& dH,
                  float& dS, char* equation, char* table, BalAllowance* allowance) {
    const int maxSpecies = form.maxSpecies < kBalMaxSpecies ? form.maxSpecies : kBalMaxSpecies;
    const int maxGroups = form.maxGroups < kBalMaxGroups ? form.maxGroups : kBalMaxGroups;
    int status = 0;
    bool enthalpyIncomplete = false;
    Engine en;
    std::string text(equation, strnlen(equation, kBalEquationSize - 1));

    if (text.empty()) {
        errtext(11, "");
        status = kBalBadInput;
    } else {
        char phases[kBalPhaseSlots][kBalPhaseSize];
        std::vector<int> starts;
        int nLeft = 0, nRight = 0;
        status = eqsplit(text, phases, starts, nLeft, nRight);
        copyBounded(equation, kBalEquationSize, text);
        if (status == 0 && nLeft + nRight > maxSpecies) {
            errtext(31, "");
            status = kBalTooManySpecies;
        }
        if (status == 0) status = analyse(en, option, text, starts, nLeft, nRight);
        if (status == 0)
            for (int s = 0; s < en.count; ++s)
                en.species[s].phase =
                    phases[en.species[s].typed < kBalPhaseSlots ? en.species[s].typed : kBalPhaseSlots - 1];
        if (status == 0) {
            BalSpecies atoms[kBalMaxSpecies];
            for (int s = 0; s < en.count; ++s)
                atoms[s] = en.species[s].atoms;
            std::int64_t budget = kBalCandidateBudget;
            if (allowance) budget = std::clamp<std::int64_t>(allowance->left, 0, kBalCandidateBudget);
            std::int64_t tested = 0;
            status = balcoefficients(atoms, en.count, maxGroups, balMin, balMid, balMax, en.coefficient,
                                     &tested, budget);
            if (allowance) allowance->left -= tested;
        }
    }

    if (status == 0) {
        // Processing index of each species in typed order.
        int byTyped[kBalMaxSpecies];
        for (int s = 0; s < en.count; ++s)
            byTyped[en.species[s].typed] = s;
        std::string rows;
        ThermoSums sums{dH, dS};
        if (amountTable(en, byTyped, mode, rows, sums)) {
            copyBounded(equation, kBalEquationSize, balancedText(form, en, byTyped));
            table[0] = '\0';
            appendBounded(table, kBalTableSize, rows.c_str());
            if (mode == 1) {
                dH = sums.dH;
                dS = sums.dS;
                if (sums.noEnthalpy) noEnthalpy = 1;
                if (sums.noEntropy) noEntropy = 1;
                enthalpyIncomplete = sums.noEnthalpy;
            }
        } else {
            status = kBalNoSolution;
            errtext(27, "");
        }
    }

    if (mode == 1) {
        appendHeat(equation, dH, enthalpyIncomplete);
        dH = -dH;
    }
    return status;
}
