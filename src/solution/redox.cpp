#include "solution/redox.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numeric>
#include <system_error>

#include "base/language.h"
#include "base/numscan.h"
#include "base/settings.h"
#include "engine/balance.h"
#include "engine/errtext.h"
#include "engine/formtext.h"
#include "engine/listfile.h"
#include "engine/texthelp.h"
#include "solution/redoxrecord.h"

namespace redox {

using solution::BoxTexts;
using solution::fieldNumberText;
using solution::fieldText;
using solution::FieldTexts;

namespace {

// A half-cell is read with at most 93 characters, a potential with 37, the fields of the two
// rows with 35, a text to turn with 253.
constexpr std::size_t kHalfCellRead = 93;
constexpr std::size_t kPotentialRead = 37;
constexpr std::size_t kRowRead = 35;
constexpr std::size_t kTurnRead = 253;

constexpr const char* kNotOneArrow = "..... > .....";

const int kExampleFields[] = {kDeltaG,    kMinusN,    kRowPotential, kMinusDeltaG, kLnK,           kK,
                              kHalfCell1, kHalfCell2, kPotential1,   kPotential2,  kCellPotential, kResult};

bool isLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// An electron term: "e-" at the start or after a character that is not a letter (so the e of
// Fe or Se never counts).
bool hasElectronTerm(const std::string& text) {
    for (std::size_t k = 0; k + 1 < text.size(); ++k)
        if (text[k] == 'e' && text[k + 1] == '-' && (k == 0 || !isLetter(text[k - 1]))) return true;
    return false;
}

// "%G" of a value.
std::string gText(double value) {
    char out[40];
    formatG(out, sizeof out, value);
    return out;
}

// Decimals a potential text brings: the characters after its last '.', or its length less
// one without a '.'.
int decimalCount(const std::string& text) {
    const auto point = text.rfind('.');
    if (point == std::string::npos) return static_cast<int>(text.size()) - 1;
    return static_cast<int>(text.size() - point - 1);
}

// The most candidate tests of the coefficient search that one cell reaction makes over all its
// balancings. The shipped limits search about a million at most per balancing, so they are
// never cut; limits raised by hand could otherwise keep the window busy for seconds on a typed
// text that has no solution.
constexpr std::int64_t kCellCandidateBudget = 10000000;

// Balances the working equation in place with the limits of the settings, drawing on the
// cell reaction's allowance of candidate tests; 0 or the engine's status.
int balance(char (&equation)[kBalEquationSize], BalAllowance& allowance) {
    eqskeleton(equation);
    rmblank(equation);
    char table[kBalTableSize] = {};
    unsigned char noEnthalpy = 0, noEntropy = 0;
    float dH = 0, dS = 0;
    return eqbalanceform(kBalFullForm, 2, noEnthalpy, noEntropy, 0, g_balMin, g_balMid, g_balMax, dH, dS,
                         equation, table, &allowance);
}

void store(char (&buffer)[kBalEquationSize], const std::string& text) {
    const std::size_t n = std::min(text.size(), kBalEquationSize - 1);
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
}

// The three fields of one thermodynamic row, read and validated; a value 0 counts as empty.
struct Row {
    float value[3] = {};
    bool empty[3] = {};
    int emptyCount = 0;
    bool valid = true;
};

Row readRow(const FieldTexts& f, const int (&ids)[3]) {
    Row row;
    for (int i = 0; i < 3; ++i) {
        const std::string text = fieldNumberText(f, ids[i], kRowRead);
        double v = 0;
        if (!text.empty() && !solution::isNumberText(text, &v)) row.valid = false;
        row.value[i] = solution::toSingle(v);
        // The rows compute in single precision: a number beyond its range is no number here.
        if (!std::isfinite(row.value[i])) row.valid = false;
        row.empty[i] = row.value[i] == 0.0f;
        if (row.empty[i]) ++row.emptyCount;
    }
    return row;
}

int emptyIndex(const Row& row) {
    for (int i = 0; i < 3; ++i)
        if (row.empty[i]) return i;
    return -1;
}

} // namespace

std::string calculationErrorText() {
    if (lang::norwegian())
        return "BEREGNINGSFEIL\n\nTo av feltene m\xE5 inneholde tall.\nDet tredje feltet skal v\xE6re "
               "tomt.\n";
    return "CALCULATION ERROR\n\nTwo of the fields must contain numeric data. \nThe third field must be "
           "empty.\n";
}

std::string potentialErrorText(int cells) {
    const bool both = cells == 3;
    const char* which = both ? "1 og 2" : cells == 2 ? "2" : "1";
    if (lang::norwegian())
        return std::string("BEREGNINGSFEIL\n\n") + (both ? "Potensialene" : "Potensialet") +
               " til halvcelle " + which +
               (both ? " er ikke tall.\nSkriv dem" : " er ikke et tall.\nSkriv det") +
               " i volt med desimalpunktum, f.eks. -0.77\n";
    return std::string("CALCULATION ERROR\n\n") +
           (both ? "The potentials of half cells 1 and 2 are not numbers."
                 : std::string("The potential of half cell ") + which + " is not a number.") +
           (both ? "\nType them" : "\nType it") + " in volts with a decimal point, e.g. -0.77\n";
}

bool turnEquation(std::string& equation) {
    if (std::count(equation.begin(), equation.end(), '>') != 1) return false;
    const auto arrow = equation.find('>');
    const std::string left = equation.substr(0, arrow);
    const std::string right = equation.substr(arrow + 1);
    const bool leftBlank = !left.empty() && left.back() == ' ';
    const bool rightBlank = !right.empty() && right.front() == ' ';
    if (leftBlank && rightBlank)
        equation = right.substr(1) + " > " + left.substr(0, left.size() - 1);
    else if (leftBlank)
        equation = right + " >" + left.substr(0, left.size() - 1);
    else if (rightBlank)
        equation = right.substr(1) + "> " + left;
    else
        equation = right + ">" + left;
    return true;
}

std::string turnPotential(const std::string& potential) {
    const std::string text = solution::withoutBlanks(potential);
    if (text.empty()) return text;
    double value = 0;
    if (!solution::isNumberText(text, &value)) return potential;
    if (text.find_first_of("eE") != std::string::npos) return value == 0.0 ? "0" : gText(-value);
    // A plain decimal keeps its digits: only the sign changes.
    std::string kept;
    for (char c : text)
        if ((c >= '0' && c <= '9') || c == '.' || c == '-') kept += c;
    const double v = textToDouble(kept.c_str());
    if (v < 0.0) {
        kept.erase(std::remove(kept.begin(), kept.end(), '-'), kept.end());
        return kept;
    }
    if (v == 0.0) return "0";
    return "-" + kept;
}

void turnHalfCell(FieldTexts& f, int cell) {
    const int equationField = cell == 1 ? kHalfCell1 : kHalfCell2;
    const int potentialField = cell == 1 ? kPotential1 : kPotential2;
    std::string equation = fieldText(f, equationField, kTurnRead);
    if (!turnEquation(equation)) {
        f[kResult] = kNotOneArrow;
        return;
    }
    f[equationField] = equation;
    f[potentialField] = turnPotential(fieldText(f, potentialField, kTurnRead));
}

void pickHalfCell(FieldTexts& f, int cell, const std::string& entry, bool turnTicked) {
    RedoxRecord record;
    if (findRedoxRecord(entry, record)) {
        f[cell == 1 ? kHalfCell1 : kHalfCell2] = record.equation;
        f[cell == 1 ? kPotential1 : kPotential2] = record.potential;
    }
    if (turnTicked) turnHalfCell(f, cell);
}

CellPotential cellPotential(const std::string& e1Typed, const std::string& e2Typed, std::string& out,
                            int* invalidCells) {
    out.clear();
    if (invalidCells) *invalidCells = 0;
    const std::string e1 = solution::withoutBlanks(e1Typed);
    const std::string e2 = solution::withoutBlanks(e2Typed);
    if (e1.empty() && e2.empty()) return CellPotential::BothEmpty;
    // A potential is summed only when it is a number ("1,09" would count as 1) that single
    // precision holds.
    auto invalid = [](const std::string& text, double& value) {
        return !text.empty() &&
               (!solution::isNumberText(text, &value) || !std::isfinite(solution::toSingle(value)));
    };
    double v1 = 0, v2 = 0;
    const int faults = (invalid(e1, v1) ? 1 : 0) | (invalid(e2, v2) ? 2 : 0);
    const float sum = solution::toSingle(v1 + v2);
    if (faults != 0 || !std::isfinite(sum)) {
        if (invalidCells) *invalidCells = faults != 0 ? faults : 3;
        return CellPotential::Invalid;
    }

    char text[64];
    const auto written =
        std::to_chars(text, text + sizeof text - 1, static_cast<double>(sum), std::chars_format::fixed, 6);
    *written.ptr = '\0';
    out = text;
    const auto point = out.find('.');
    const bool withPoint = e1.find('.') != std::string::npos || e2.find('.') != std::string::npos;
    if (!withPoint) {
        out.erase(point);
    } else {
        int decimals = std::max(e1.empty() ? 0 : decimalCount(e1), e2.empty() ? 0 : decimalCount(e2));
        decimals = std::clamp(decimals, 0, 6);
        out.erase(point + 1 + static_cast<std::size_t>(decimals));
    }
    return CellPotential::Ok;
}

namespace {

// One term of a reaction: its coefficient and its species as the balancer writes it.
struct Term {
    std::int64_t count;
    std::string species;
};

// A reaction: the terms of each side in written order.
struct Reaction {
    std::vector<Term> left, right;
};

// The cell reaction is not built from the two half-reactions (see weightedCell).
constexpr int kNotWeighted = -2;

// A coefficient of the cell reaction stays below this, so that the option helpers, which
// count in int and add up to twelve terms of a side, never reach their bound.
constexpr std::int64_t kMaxCellCount = 100000000;

bool isElectron(const Term& t) {
    return t.species == "e-";
}

// One side of a balanced text: terms joined by " + ", each a species with its coefficient in
// front (none for 1). False when a term is empty or its coefficient is no whole number above 0.
bool readSide(const std::string& side, std::vector<Term>& terms) {
    std::size_t start = 0;
    while (true) {
        std::size_t end = side.find(" + ", start);
        if (end == std::string::npos) end = side.size();
        const std::string term = side.substr(start, end - start);
        std::size_t digits = 0;
        while (digits < term.size() && term[digits] >= '0' && term[digits] <= '9')
            ++digits;
        std::int64_t count = 1;
        if (digits > 0) {
            const auto read = std::from_chars(term.data(), term.data() + digits, count);
            if (read.ec != std::errc()) return false;
        }
        if (count <= 0 || digits == term.size()) return false;
        terms.push_back({count, term.substr(digits)});
        if (end == side.size()) return true;
        start = end + 3;
    }
}

// A balanced text "A + 2B = C" as a reaction; false when it is not one.
bool readReaction(const std::string& text, Reaction& r) {
    r = Reaction{};
    const auto equals = text.find(" = ");
    if (equals == std::string::npos || text.find(" = ", equals + 3) != std::string::npos) return false;
    return readSide(text.substr(0, equals), r.left) && readSide(text.substr(equals + 3), r.right);
}

// The text the balancer writes: species joined by " + ", the sides by " = ", each coefficient
// in front of its species and a coefficient 1 left out.
std::string written(const Reaction& r) {
    std::string out;
    auto side = [&out](const std::vector<Term>& terms) {
        for (std::size_t k = 0; k < terms.size(); ++k) {
            if (k > 0) out += " + ";
            if (terms[k].count != 1) out += std::to_string(terms[k].count);
            out += terms[k].species;
        }
    };
    side(r.left);
    out += " = ";
    side(r.right);
    return out;
}

// The coefficients divided by their greatest common divisor.
void lowestTerms(Reaction& r) {
    std::int64_t divisor = 0;
    for (const auto* side : {&r.left, &r.right})
        for (const Term& t : *side)
            divisor = std::gcd(divisor, t.count);
    if (divisor > 1)
        for (auto* side : {&r.left, &r.right})
            for (Term& t : *side)
                t.count /= divisor;
}

// Whether every coefficient stays below kMaxCellCount.
bool withinCount(const Reaction& r) {
    for (const auto* side : {&r.left, &r.right})
        for (const Term& t : *side)
            if (t.count >= kMaxCellCount) return false;
    return true;
}

// Electrons the half-reaction gives off: those on its right less those on its left.
std::int64_t electronsGiven(const Reaction& r) {
    std::int64_t given = 0;
    for (const Term& t : r.right)
        if (isElectron(t)) given += t.count;
    for (const Term& t : r.left)
        if (isElectron(t)) given -= t.count;
    return given;
}

// The terms of `half` but its electrons, `factor` times, after those of `cell`; false when a
// coefficient would reach kMaxCellCount.
bool addWeighted(const Reaction& half, std::int64_t factor, Reaction& cell) {
    auto side = [factor](const std::vector<Term>& from, std::vector<Term>& to) {
        for (const Term& t : from) {
            if (isElectron(t)) continue;
            std::int64_t count = 0;
            if (__builtin_mul_overflow(t.count, factor, &count) || count >= kMaxCellCount) return false;
            to.push_back({count, t.species});
        }
        return true;
    };
    return side(half.left, cell.left) && side(half.right, cell.right);
}

// Whether the option helpers can take the reaction as it is: at most twelve species, none
// longer than their names hold (a longer one they would cut).
bool optionsFit(const Reaction& r) {
    if (r.left.size() + r.right.size() > static_cast<std::size_t>(kEqSlots)) return false;
    for (const auto* side : {&r.left, &r.right})
        for (const Term& t : *side)
            if (t.species.size() > static_cast<std::size_t>(kEqNameLength)) return false;
    return true;
}

// One half-cell as typed, phases out and electrons kept, balanced as a half-reaction: the
// balancer checks it and gives its coefficients (a coefficient of kMaxCellCount or more
// counts as no solution).
int balanceHalfCell(const std::string& typed, Reaction& half, BalAllowance& allowance) {
    char equation[kBalEquationSize] = {};
    store(equation, typed);
    rmblank(equation);
    rmphase(equation);
    rmblank(equation);
    const int status = balance(equation, allowance);
    if (status != kBalOk) return status;
    if (!readReaction(equation, half) || !withinCount(half)) {
        errtext(27, "");
        return kBalNoSolution;
    }
    return kBalOk;
}

// The cell reaction of two half-reactions: each balanced, multiplied by the electrons of the
// other divided by their greatest common divisor, and added, so that the electrons one gives
// off are those the other takes up and no electron is left. The options then work on the sum
// as on the first balancing of a joined equation: water, then cancel (without it a species on
// both sides stays on both); the coefficients are put in lowest terms. kNotWeighted, with
// nothing written, when the two do not exchange electrons (none, or both giving them off or
// both taking them up).
int weightedCell(const std::string& typed1, const std::string& typed2, int balanceFlags,
                 BalAllowance& allowance, std::string& out) {
    Reaction half[2];
    for (int k = 0; k < 2; ++k) {
        const int status = balanceHalfCell(k == 0 ? typed1 : typed2, half[k], allowance);
        if (status != kBalOk) {
            out = g_errText;
            return status;
        }
    }
    const std::int64_t given1 = electronsGiven(half[0]);
    const std::int64_t given2 = electronsGiven(half[1]);
    if (given1 == 0 || given2 == 0 || (given1 > 0) == (given2 > 0)) return kNotWeighted;
    const std::int64_t n1 = given1 > 0 ? given1 : -given1;
    const std::int64_t n2 = given2 > 0 ? given2 : -given2;
    const std::int64_t divisor = std::gcd(n1, n2);

    Reaction cell;
    if (!addWeighted(half[0], n2 / divisor, cell) || !addWeighted(half[1], n1 / divisor, cell)) {
        errtext(27, "");
        out = g_errText;
        return kBalNoSolution;
    }
    const bool water = balanceFlags == 2 || balanceFlags == 3;
    const bool cancel = balanceFlags == 1 || balanceFlags == 3;
    if (water || cancel) {
        // The option helpers take at most twelve species, as the balancer does.
        if (!optionsFit(cell)) {
            errtext(31, "");
            out = g_errText;
            return kBalTooManySpecies;
        }
        char equation[kBalEquationSize] = {};
        store(equation, written(cell));
        int nothingLeft = 0;
        if (water) nothingLeft = eqwater(equation);
        if (cancel) nothingLeft = eqcancel(0, equation);
        if (nothingLeft == 1 || !readReaction(equation, cell)) {
            errtext(53, "");
            out = g_errText;
            return -1;
        }
    }
    lowestTerms(cell);
    out = written(cell);
    return kBalOk;
}

// The working equation of one half-cell alone, or of two joined without their electrons,
// balanced, simplified by the options and balanced again.
int joinedCell(const std::string& typed1, const std::string& typed2, int balanceFlags,
               BalAllowance& allowance, std::string& out) {
    const std::string cell1 = solution::withoutBlanks(typed1);
    const std::string cell2 = solution::withoutBlanks(typed2);
    char equation[kBalEquationSize] = {};
    bool keepElectrons = false;
    if (!cell1.empty() && !cell2.empty()) {
        store(equation, cell1);
        eqadd(equation, cell2.c_str());
    } else if (!cell1.empty() || !cell2.empty()) {
        // One half-cell alone is balanced as a half-reaction when it shows its electrons.
        const std::string& alone = cell1.empty() ? typed2 : typed1;
        store(equation, alone);
        keepElectrons = hasElectronTerm(alone);
    }
    rmblank(equation);
    rmphase(equation);
    rmblank(equation);
    if (!keepElectrons) rmelectron(equation);
    rmblank(equation);

    g_errText[0] = '\0';
    int status = balance(equation, allowance);
    if (status == kBalOk) {
        int nothingLeft = 0;
        if (balanceFlags == 2 || balanceFlags == 3) nothingLeft = eqwater(equation);
        if (balanceFlags == 1 || balanceFlags == 3) nothingLeft = eqcancel(0, equation);
        if (nothingLeft == 1) {
            errtext(53, "");
            status = -1;
        } else {
            status = balance(equation, allowance);
        }
    }
    out = status == kBalOk ? std::string(equation) : std::string(g_errText);
    return status;
}

} // namespace

int cellReaction(const std::string& halfCell1, const std::string& halfCell2, int balanceFlags,
                 std::string& out) {
    const std::string typed1 = halfCell1.substr(0, kHalfCellRead);
    const std::string typed2 = halfCell2.substr(0, kHalfCellRead);
    BalAllowance allowance{kCellCandidateBudget};
    g_errText[0] = '\0';
    int status = kNotWeighted;
    // Two half-reactions that show their electrons fix the cell reaction themselves.
    if (!solution::withoutBlanks(typed1).empty() && !solution::withoutBlanks(typed2).empty() &&
        hasElectronTerm(typed1) && hasElectronTerm(typed2))
        status = weightedCell(typed1, typed2, balanceFlags, allowance, out);
    if (status == kNotWeighted) status = joinedCell(typed1, typed2, balanceFlags, allowance, out);
    errtext(99, "");
    return status;
}

BoxTexts calculate(FieldTexts& f) {
    BoxTexts boxes;
    std::string reaction;
    const int status = cellReaction(fieldText(f, kHalfCell1, kHalfCellRead),
                                    fieldText(f, kHalfCell2, kHalfCellRead), g_redoxBalanceFlags, reaction);
    f[kResult] = reaction;

    std::string potential;
    int invalidCells = 0;
    const CellPotential cell =
        status != kBalOk ? CellPotential::BothEmpty
                         : cellPotential(fieldText(f, kPotential1, kPotentialRead),
                                         fieldText(f, kPotential2, kPotentialRead), potential, &invalidCells);
    if (cell == CellPotential::Invalid) boxes.push_back(potentialErrorText(invalidCells));
    f[kCellPotential] = potential;
    f[kRowPotential] = potential;
    return boxes;
}

BoxTexts freeEnergy(FieldTexts& f) {
    const int ids[3] = {kRowPotential, kMinusN, kDeltaG};
    Row row = readRow(f, ids);
    if (!row.valid || row.emptyCount != 1) return {calculationErrorText()};
    float& e = row.value[0];
    float& n = row.value[1];
    float& g = row.value[2];
    const int missing = emptyIndex(row);
    if (missing == 0) e = g / (n * kFaraday);
    if (missing == 1) n = g / (e * kFaraday);
    if (missing == 2) g = n * kFaraday * e;
    // A result beyond the single range has no value to show.
    if (!std::isfinite(row.value[missing])) return {calculationErrorText()};
    f[ids[missing]] = gText(row.value[missing]);
    return {};
}

BoxTexts equilibriumConstant(FieldTexts& f) {
    const int ids[3] = {kTemperature, kMinusDeltaG, kLnK};
    Row row = readRow(f, ids);
    if (!row.valid || row.emptyCount > 1) return {calculationErrorText()};
    float& t = row.value[0];
    float& g = row.value[1];
    float& lnK = row.value[2];
    if (row.emptyCount == 1) {
        const int missing = emptyIndex(row);
        if (missing == 0) t = g / (lnK * kGasConstant);
        if (missing == 1) g = t * kGasConstant * lnK;
        if (missing == 2) lnK = g / (t * kGasConstant);
        if (!std::isfinite(row.value[missing])) return {calculationErrorText()};
        f[ids[missing]] = gText(row.value[missing]);
    }
    // K also when all three were filled; the box follows then. K is held in single precision,
    // but above ln K 88 (a two-electron cell of more than 1.14 V) it lies beyond that range,
    // and below ln K -87 under it: such a K is written from the double value.
    const double kValue = std::exp(static_cast<double>(lnK));
    if (!std::isfinite(kValue) || kValue == 0.0) return {calculationErrorText()};
    const float k = solution::toSingle(kValue);
    f[kK] = std::isnormal(k) ? gText(k) : gText(kValue);
    if (row.emptyCount == 0) return {calculationErrorText()};
    return {};
}

void example(FieldTexts& f, int number) {
    struct Example {
        const char* halfCell1;
        const char* halfCell2;
        const char* potential1;
        const char* potential2;
        const char* minusN;
    };
    static const Example kExamples[] = {
        {"Fe+2 + MnO4- + H+ > Fe+3 + Mn+2 + H2O", "", "", "", ""},
        {"H2C2O4 > 2CO2 + 2H+ + 2e-", "Cr2O7-2 + 14H+ + 6e- > 2Cr+3 + 7H2O", "", "", ""},
        {"Br2 + 2e- > 2Br-", "Cu > Cu+2 + 2e- ", "1.09", "-0.34", "-2"},
        {"Fe+2 > Fe+3 + e-", "O2 + 4H+ + 4e- > 4H2O", "-0.77", "1.23", "-4"},
    };
    if (number < 1 || number > 4) return;
    eraseText(f);
    const Example& e = kExamples[number - 1];
    f[kHalfCell1] = e.halfCell1;
    f[kHalfCell2] = e.halfCell2;
    f[kPotential1] = e.potential1;
    f[kPotential2] = e.potential2;
    f[kMinusN] = e.minusN;
}

void eraseText(FieldTexts& f) {
    for (int id : kExampleFields)
        f[id].clear();
}

int toggleFlag(int flags, int bit) {
    if (flags < 0 || flags > 3) return flags;
    return flags ^ bit;
}

bool flagTicked(int flags, int bit) {
    return flags >= 0 && flags <= 3 && (flags & bit) != 0;
}

HalfCellLists loadHalfCellLists() {
    HalfCellLists lists;
    int recordLines = 0;
    lists.entries = listfile::readEntries(redoxListDescription(), nullptr, &recordLines);
    lists.selectFirst = recordLines > 1 && !lists.entries.empty();
    g_listChanged = 0;
    return lists;
}

bool reloadHalfCellLists(HalfCellLists& lists) {
    if (g_listChanged == 0) return false;
    lists = loadHalfCellLists();
    return true;
}

} // namespace redox
