// Formula parser. The formula is rewritten step by step in a fixed working buffer (charge,
// amount prefix and selection taken off, hydrate parts and a leading count turned into
// groups, isotope marks attached to their symbols) and then evaluated group by group.
// Everything lives on the stack: one call allocates nothing.
#include "engine/dcalk.h"

#include <cmath>
#include <cstring>

#include "base/chars.h"
#include "base/numscan.h"
#include "engine/errtext.h"

namespace {

// The working text holds "(" + formula + ")", a "1m" put in front of a selection, and two
// characters per hydrate part or leading count: well below this for 77 characters.
constexpr int kWorkSize = 256;

constexpr float kBareElectronMass = 9.10939e-31f;
const char kErrorArgument[] = " (dcalk.func.)";

using chars::isDigit;
using chars::isDigitOrPoint;
using chars::isLetter;
using chars::isLower;
using chars::isSign;
using chars::isUpper;

// Symbol lookup in the order Z = 1 to 103; built once from the element table.
struct SymbolIndex {
    signed char index[26][27]; // [first - 'A'][0 or second - 'a' + 1] -> Z-1, or -1

    SymbolIndex() {
        std::memset(index, -1, sizeof index);
        for (int z = kElementCount - 1; z >= 0; --z) { // lowest Z wins, as in a search from 1
            const char* s = g_elements[z].symbol;
            if (s == nullptr || !isUpper(static_cast<unsigned char>(s[0]))) continue;
            const unsigned char second = static_cast<unsigned char>(s[1]);
            if (second == '\0') {
                index[s[0] - 'A'][0] = static_cast<signed char>(z);
            } else if (isLower(second) && s[2] == '\0') {
                index[s[0] - 'A'][second - 'a' + 1] = static_cast<signed char>(z);
            }
        }
    }
};

// Element index (Z-1) of the symbol `first` followed by `second` (0 when none), or -1.
int lookupSymbol(unsigned char first, unsigned char second) {
    static const SymbolIndex table;
    if (!isUpper(first)) return -1;
    if (second == 0) return table.index[first - 'A'][0];
    if (!isLower(second)) return -1;
    return table.index[first - 'A'][second - 'a' + 1];
}

int massNumber(float isotopeMass) {
    return static_cast<int>(isotopeMass + 0.5f);
}

// The isotope slot of element z whose mass number is `mark`, or -1. Only the listed slots
// count: the empty ones hold mass 0 and must never match a mark of 0.
int isotopeSlot(int z, long mark) {
    const IsotopeRecord& iso = g_isotopes[z];
    const int listed = iso.isotopeCount < kIsotopeSlots ? iso.isotopeCount : kIsotopeSlots;
    for (int k = 0; k < listed; ++k) {
        if (massNumber(iso.isotopeMass[k]) == mark) return k;
    }
    return -1;
}

// Collected error flags; the lowest code is reported. Code 7 (nothing found) starts set and
// is cleared by any other flag and by every recognised element symbol.
class ErrorFlags {
  public:
    void flag(int code) {
        bits_ |= 1u << code;
        if (code != 7) bits_ &= ~(1u << 7);
    }
    void setMissing() { bits_ |= 1u << 7; }
    void clearMissing() { bits_ &= ~(1u << 7); }
    bool has(int code) const { return (bits_ & (1u << code)) != 0; }
    int lowest() const {
        for (int code = 1; code <= 10; ++code) {
            if (has(code)) return code;
        }
        return 0;
    }

  private:
    unsigned bits_ = 1u << 7;
};

// The working text: a bounded, zero-terminated buffer.
struct WorkText {
    char s[kWorkSize];
    int len = 0;

    bool insert(int pos, const char* what, int n) {
        if (len + n >= kWorkSize) return false;
        std::memmove(s + pos + n, s + pos, static_cast<std::size_t>(len - pos + 1));
        std::memcpy(s + pos, what, static_cast<std::size_t>(n));
        len += n;
        return true;
    }
    void erase(int pos, int n) {
        std::memmove(s + pos, s + pos + n, static_cast<std::size_t>(len - pos - n + 1));
        len -= n;
    }
};

// End of the number text starting at `pos`: digits and points, and an exponent letter
// "E" followed by digits (with an optional sign).
int numberSpanEnd(const char* s, int pos) {
    int i = pos;
    while (isDigitOrPoint(static_cast<unsigned char>(s[i])))
        ++i;
    if (i > pos && s[i] == 'E') {
        int j = i + 1;
        if (isSign(static_cast<unsigned char>(s[j]))) ++j;
        if (isDigit(static_cast<unsigned char>(s[j]))) {
            while (isDigit(static_cast<unsigned char>(s[j])))
                ++j;
            i = j;
        }
    }
    return i;
}

bool startsNumber(const char* s, int pos) {
    return isDigit(static_cast<unsigned char>(s[pos])) ||
           (s[pos] == '.' && isDigit(static_cast<unsigned char>(s[pos + 1])));
}

// Reads the number that starts at `pos` with the number scanner (scanning mode, single
// precision). The scanner sees the text from the number on, so that a letter before the
// number ("Fe2") is not taken for an exponent. Returns true and sets value and end.
bool scanNumber(char* s, int pos, double& value, int& end) {
    char token[kWorkSize];
    char next = 0;
    unsigned char typeClass = 0;
    int position = 0;
    value = 0.0;
    if (numscan(s + pos, token, 1, 0, next, typeClass, position, value) != 0) return false;
    end = pos + static_cast<int>(std::strlen(token));
    return true;
}

struct Atom {
    short z;         // element index
    signed char row; // isotope slot or kPlainAtomRow
    bool consumed;   // mass already added to its group's sum
    float mass;
    float count;
};

struct Group {
    float sum;
    int firstAtom;
};

class Parser {
  public:
    Parser(const char* formula, std::size_t length) : formula_(formula), length_(static_cast<int>(length)) {}

    float run(FormulaCounts& counts, unsigned char option, char* formulaOut, IsotopeFlags& isotopeFlags,
              unsigned char silent, unsigned char mode, AmountKind& amountKind, float& charge, float& aux,
              bool wantElectrons);

  private:
    // The passes over the working text, up to the formula's mass and charge.
    void parse();
    void markExponents();
    void prescan();
    void readPrefix();
    void readSelection(int& pos);
    void takeCharge();
    void characterPass();
    void leadingCount();
    void hydrates();
    void isotopeMarks();
    void brackets();
    void evaluate();
    void addToCounts();
    float selectedCount() const;
    // The mass of the amount, corrected by the molar mass of the electrons the charge takes
    // away or adds.
    float chargeCorrectedMass() const;
    // Flags faults of the finished numbers: no selected element, a number beyond the float
    // range, a mass with nothing to weigh.
    void checkTotals(float total, float charge);
    // The value asked for, with its kind and second value, and the factor that scales the
    // counts of one formula unit.
    float amountResult(float& total, AmountKind& amountKind, float& aux, float& countFactor);
    // Hands out the counts and isotope flags; false, with both cleared, when a count overflows.
    bool copyCounts(FormulaCounts& counts, IsotopeFlags& isotopeFlags, unsigned char option, float total,
                    float countFactor) const;
    // The electrons of one formula unit.
    float electronCount() const;
    bool capacity(bool ok) {
        if (!ok) errors_.flag(6);
        return ok;
    }

    const char* formula_;
    int length_;
    WorkText t_;
    int markAt_[kWorkSize]; // mass number attached to the position after a symbol, or -1
    ErrorFlags errors_;

    bool question_ = false;
    bool electron_ = false;
    bool selection_ = false;
    bool prefix_ = false;
    bool grams_ = false;  // the prefix was a mass in grams
    float amount_ = 1.0f; // n, in moles
    float mass_ = 0.0f;   // grams given and not yet turned into an amount
    int selZ_ = -1;
    int selRow_ = kPlainAtomRow;
    float formulaCharge_ = 0.0f;
    float formulaMass_ = 0.0f;

    Atom atoms_[kWorkSize];
    int atomCount_ = 0;
    float unit_[kCountRows][kElementCount]; // atoms per formula unit; columns valid when touched
    unsigned char touched_[kElementCount] = {};
    unsigned char marked_[kElementCount] = {};
    bool countOverflow_ = false; // a count beyond the float range
};

void Parser::prescan() {
    const char* f = formula_;
    const int n = length_;
    for (int i = 0; i < n; ++i) {
        const unsigned char c = static_cast<unsigned char>(f[i]);
        const unsigned char c1 = i + 1 < n ? static_cast<unsigned char>(f[i + 1]) : 0;
        const unsigned char c2 = i + 2 < n ? static_cast<unsigned char>(f[i + 2]) : 0;
        if (c == '?') question_ = true;
        if (c == '*' && i == 0) errors_.flag(4);
        if (isDigitOrPoint(c) && (c1 == 'm' || c1 == 'g') && c2 == '*') errors_.flag(4);
        if ((c == ')' || c == ']') && isLower(c1)) errors_.flag(1);
        if ((c == '(' || c == '[') && i + 2 < n && (c1 == '(' || c1 == '[') && isDigitOrPoint(c2))
            errors_.flag(1);
        if (c == '*') {
            int j = i + 1;
            while (j < n && isDigitOrPoint(static_cast<unsigned char>(f[j])))
                ++j;
            if (j == n) errors_.flag(8);
        }
    }
}

void Parser::readSelection(int& pos) {
    char* s = t_.s;
    const unsigned char first = static_cast<unsigned char>(s[pos]);
    unsigned char second = 0;
    if (isUpper(first)) {
        ++pos;
        if (isLower(static_cast<unsigned char>(s[pos]))) second = static_cast<unsigned char>(s[pos++]);
        if (first == 'D' && second == 0) {
            selZ_ = 0;
            selRow_ = 1;
            if (mass_ != 0.0f) {
                amount_ = mass_ / g_isotopes[0].isotopeMass[1];
                mass_ = 0.0f;
            }
        } else {
            selZ_ = lookupSymbol(first, second);
        }
    }
    auto multiplier = [&]() {
        if (!startsNumber(s, pos)) return;
        double value = 0.0;
        int end = pos;
        if (!scanNumber(s, pos, value, end)) {
            errors_.flag(9);
            end = numberSpanEnd(s, pos);
        } else if (!grams_) {
            amount_ = amount_ * static_cast<float>(value);
        }
        pos = end;
    };
    multiplier();
    if ((s[pos] == '(' || s[pos] == '[') && isDigit(static_cast<unsigned char>(s[pos + 1]))) {
        int j = pos + 1;
        long mark = 0;
        while (isDigit(static_cast<unsigned char>(s[j]))) {
            if (mark < 100000) mark = mark * 10 + (s[j] - '0');
            ++j;
        }
        if (s[j] == ')' || s[j] == ']') {
            pos = j + 1;
            if (selZ_ >= 0) {
                const int slot = isotopeSlot(selZ_, mark);
                if (slot < 0) {
                    errors_.flag(2);
                } else {
                    selRow_ = slot;
                    if (mass_ != 0.0f) {
                        amount_ = mass_ / g_isotopes[selZ_].isotopeMass[slot];
                        mass_ = 0.0f;
                    }
                }
            }
            multiplier();
        } else {
            errors_.flag(1); // unclosed isotope mark
        }
    }
    if (s[pos] != ',') {
        errors_.flag(1); // text between the selection and its ","
        const char* comma = std::strchr(s + pos, ',');
        if (comma == nullptr) return;
        pos = static_cast<int>(comma - s);
    }
    if (mass_ != 0.0f) {
        if (selZ_ >= 0) amount_ = mass_ / g_elements[selZ_].atomicMass;
        mass_ = 0.0f;
    }
    ++pos; // the ","
}

void Parser::readPrefix() {
    char* s = t_.s;
    if (!startsNumber(s, 1)) return;
    double value = 0.0;
    int end = 1;
    if (!scanNumber(s, 1, value, end)) {
        errors_.flag(9);
        return;
    }
    const unsigned char unit = static_cast<unsigned char>(s[end]);
    int pos = end;
    if (unit == 'm' || (selection_ && isUpper(unit))) {
        amount_ = static_cast<float>(value);
        if (unit == 'm') ++pos;
    } else if (unit == 'g') {
        mass_ = static_cast<float>(value);
        amount_ = mass_ == 0.0f ? 0.0f : 1.0f;
        grams_ = true;
        ++pos;
    } else {
        return; // a leading count, handled later
    }
    prefix_ = true;
    if (selection_) readSelection(pos);
    t_.erase(1, pos - 1);
}

void Parser::takeCharge() {
    char* s = t_.s;
    const int close = t_.len - 1; // the wrapping ")"
    int at = -1;
    for (int i = 1; i < close; ++i) {
        if (isSign(static_cast<unsigned char>(s[i])) && s[i - 1] != 'E') {
            at = i;
            break;
        }
    }
    if (at < 0) return;
    const char sign = s[at];
    const float direction = sign == '+' ? 1.0f : -1.0f;
    float value = direction;
    int j = at + 1;
    if (startsNumber(s, j) || s[j] == '.') {
        double number = 0.0;
        int end = j;
        if (!scanNumber(s, j, number, end)) {
            errors_.flag(9);
        } else if (isSign(static_cast<unsigned char>(s[end]))) {
            return; // a sign after the charge number: left in the formula, where it fails
        } else if (end != close) {
            errors_.flag(9); // the charge number must end the formula
        }
        value = direction * static_cast<float>(number);
    } else {
        while (s[j] == sign) {
            value += direction;
            ++j;
        }
        if (j != close) return; // "+-", "++3", ...: not a charge; the sign fails later
    }
    formulaCharge_ = value;
    t_.erase(at, close - at);
}

void Parser::characterPass() {
    char* s = t_.s;
    int w = 0;
    int pointsInRun = 0;
    bool inRun = false;
    unsigned char prev = 0;
    for (int i = 0; i < t_.len; ++i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        const unsigned char next = static_cast<unsigned char>(s[i + 1]);
        if (isDigitOrPoint(c)) {
            if (c == '.') {
                if (inRun && pointsInRun > 0) errors_.flag(9);
                ++pointsInRun;
                if (!isDigit(prev) && !isDigit(next)) errors_.flag(1);
            }
            inRun = true;
        } else {
            inRun = false;
            pointsInRun = 0;
        }
        if (c == '*' && next == '*') errors_.flag(8);
        prev = c;
        if (c == '?') continue;
        s[w++] = c == '[' ? '(' : c == ']' ? ')' : static_cast<char>(c);
    }
    s[w] = '\0';
    t_.len = w;
}

void Parser::leadingCount() {
    char* s = t_.s;
    if (isDigitOrPoint(static_cast<unsigned char>(s[1])) && s[numberSpanEnd(s, 1)] == '*') errors_.flag(4);
    if (t_.len > 2 && (s[1] == ')' || s[t_.len - 2] == '(')) errors_.flag(3);
    // A count in front of the formula multiplies all of it, as a hydrate part does.
    if (startsNumber(s, 1)) capacity(t_.insert(1, "*", 1));
}

void Parser::hydrates() {
    const char* s = t_.s;
    if (std::strchr(s, '*') == nullptr) return;
    char out[kWorkSize];
    int w = 0;
    int depth = 0;
    bool open = false;
    int countStart = 0;
    int countEnd = 0;
    bool ok = true;
    auto put = [&](char c) {
        if (w + 1 >= kWorkSize) {
            ok = false;
            return;
        }
        out[w++] = c;
    };
    auto closePart = [&]() {
        put(')');
        for (int k = countStart; k < countEnd; ++k)
            put(s[k]);
    };
    const int last = t_.len - 1;
    for (int i = 0; i < t_.len; ++i) {
        const char c = s[i];
        if (c == '(') ++depth;
        if (c == ')') --depth;
        if (c == '*') {
            if (depth != 1) {
                errors_.flag(5);
                put(c);
                continue;
            }
            if (open) closePart();
            put('(');
            open = true;
            countStart = i + 1;
            countEnd = numberSpanEnd(s, countStart);
            i = countEnd - 1;
            continue;
        }
        if (i == last && open) closePart();
        put(c);
    }
    if (!capacity(ok)) return;
    out[w] = '\0';
    std::memcpy(t_.s, out, static_cast<std::size_t>(w) + 1);
    t_.len = w;
}

void Parser::isotopeMarks() {
    char* s = t_.s;
    int w = 0;
    int pendingPos = -1;
    int pendingMark = -1;
    for (int i = 0; i < t_.len; ++i) {
        if (s[i] == '(' && isDigit(static_cast<unsigned char>(s[i + 1]))) {
            int j = i + 1;
            long mark = 0;
            while (isDigit(static_cast<unsigned char>(s[j]))) {
                if (mark < 100000) mark = mark * 10 + (s[j] - '0');
                ++j;
            }
            if (s[j] == ')') {
                // The mark belongs to the symbol right before it; after a count, a bracket
                // or at the start it applies to nothing.
                if (w > 0 && isLetter(static_cast<unsigned char>(s[w - 1]))) {
                    pendingPos = w;
                    pendingMark = static_cast<int>(mark);
                }
                i = j;
                continue;
            }
            errors_.flag(1); // unclosed isotope mark
        }
        markAt_[w] = w == pendingPos ? pendingMark : -1;
        s[w++] = s[i];
    }
    markAt_[w] = w == pendingPos ? pendingMark : -1;
    s[w] = '\0';
    t_.len = w;
}

void Parser::brackets() {
    if (errors_.has(5)) return;
    int depth = 0;
    int opens = 0;
    int closes = 0;
    bool misplaced = false;
    for (int i = 0; i < t_.len; ++i) {
        if (t_.s[i] == '(') {
            ++opens;
            ++depth;
        } else if (t_.s[i] == ')') {
            ++closes;
            if (--depth < 0) misplaced = true;
            // The wrapping group must be the last to close: ")(" at the outer level
            // would split the formula into separate groups.
            if (depth == 0 && i != t_.len - 1) misplaced = true;
        }
    }
    if (opens != closes || misplaced) errors_.flag(3);
}

void Parser::evaluate() {
    char* s = t_.s;
    Group groups[kWorkSize];
    int depth = 0;
    int lastAtom = -1;
    int i = 0;
    while (i < t_.len) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c == '(') {
            groups[depth++] = Group{0.0f, atomCount_};
            lastAtom = -1;
            ++i;
        } else if (c == ')') {
            if (depth == 0) {
                errors_.flag(3);
                return;
            }
            Group g = groups[--depth];
            // Inner groups were added when they closed; the group's own atoms follow.
            for (int a = g.firstAtom; a < atomCount_; ++a) {
                if (atoms_[a].consumed) continue;
                g.sum = g.sum + atoms_[a].mass;
                atoms_[a].consumed = true;
            }
            ++i;
            float multiplier = 1.0f;
            if (isDigitOrPoint(static_cast<unsigned char>(s[i]))) {
                double value = 0.0;
                int end = i;
                if (!scanNumber(s, i, value, end)) {
                    errors_.flag(9);
                    return;
                }
                multiplier = static_cast<float>(value);
                i = end;
                if (isLower(static_cast<unsigned char>(s[i]))) errors_.flag(1);
            }
            for (int a = g.firstAtom; a < atomCount_; ++a)
                atoms_[a].count = atoms_[a].count * multiplier;
            // The product goes into the enclosing sum unrounded (extended precision), as
            // the stored digits of the results require.
            const double contribution = static_cast<double>(g.sum) * static_cast<double>(multiplier);
            if (depth > 0) {
                groups[depth - 1].sum =
                    static_cast<float>(static_cast<double>(groups[depth - 1].sum) + contribution);
            } else {
                formulaMass_ = static_cast<float>(contribution);
            }
            lastAtom = -1;
        } else if (isUpper(c)) {
            const unsigned char second = isLower(static_cast<unsigned char>(s[i + 1])) ? s[i + 1] : 0;
            const int symbolEnd = i + (second != 0 ? 2 : 1);
            int z = -1;
            int row = kPlainAtomRow;
            float mass = 0.0f;
            if (c == 'D' && second == 0) {
                z = 0;
                row = 1;
            } else {
                z = lookupSymbol(c, second);
            }
            i = symbolEnd;
            if (z < 0) {
                errors_.flag(1);
                lastAtom = -1;
                continue;
            }
            errors_.clearMissing();
            const int mark = markAt_[symbolEnd];
            if (mark >= 0) {
                const int slot = isotopeSlot(z, mark);
                if (slot < 0) {
                    errors_.flag(2);
                    row = kPlainAtomRow;
                } else {
                    row = slot;
                }
            }
            mass = row == kPlainAtomRow ? g_elements[z].atomicMass : g_isotopes[z].isotopeMass[row];
            if (atomCount_ >= kWorkSize) {
                errors_.flag(6);
                return;
            }
            atoms_[atomCount_] =
                Atom{static_cast<short>(z), static_cast<signed char>(row), false, mass, 1.0f};
            lastAtom = atomCount_++;
        } else if (isDigitOrPoint(c)) {
            double value = 0.0;
            int end = i;
            if (!scanNumber(s, i, value, end)) {
                errors_.flag(9);
                return;
            }
            if (lastAtom < 0) {
                errors_.flag(1); // a count with no atom before it
            } else {
                const float number = static_cast<float>(value);
                atoms_[lastAtom].mass = atoms_[lastAtom].mass * number;
                atoms_[lastAtom].count = atoms_[lastAtom].count * number;
            }
            i = end;
            if (isLower(static_cast<unsigned char>(s[i]))) errors_.flag(1);
        } else if (c == ' ') {
            ++i;
        } else {
            errors_.flag(1);
            lastAtom = -1;
            ++i;
        }
    }
    if (depth != 0) errors_.flag(3);
}

void Parser::addToCounts() {
    for (int a = 0; a < atomCount_; ++a) {
        const Atom& atom = atoms_[a];
        if (!touched_[atom.z]) {
            touched_[atom.z] = 1;
            for (int r = 0; r < kCountRows; ++r)
                unit_[r][atom.z] = 0.0f;
        }
        unit_[atom.row][atom.z] = unit_[atom.row][atom.z] + atom.count;
        if (!std::isfinite(unit_[atom.row][atom.z])) countOverflow_ = true;
        if (atom.row != kPlainAtomRow) marked_[atom.z] = 1;
    }
}

float Parser::selectedCount() const {
    if (selZ_ < 0 || !touched_[selZ_]) return 0.0f;
    return unit_[selRow_][selZ_];
}

void Parser::parse() {
    if (length_ > static_cast<int>(kFormulaMaxLength)) {
        errors_.flag(6);
        t_.s[0] = '\0';
        return;
    }
    prescan();
    t_.s[0] = '(';
    std::memcpy(t_.s + 1, formula_, static_cast<std::size_t>(length_));
    t_.s[length_ + 1] = ')';
    t_.s[length_ + 2] = '\0';
    t_.len = length_ + 2;
    if (isSign(static_cast<unsigned char>(formula_[0]))) errors_.flag(9);
    electron_ = std::strcmp(formula_, "e-") == 0;
    markExponents();
    if (std::strchr(formula_, ',') != nullptr) {
        selection_ = true;
        if (!isDigitOrPoint(static_cast<unsigned char>(formula_[0]))) capacity(t_.insert(1, "1m", 2));
    }
    readPrefix();
    if (!electron_) takeCharge();
    characterPass();
    leadingCount();
    hydrates();
    isotopeMarks();
    brackets();
    if (!errors_.has(1) && !errors_.has(3) && !errors_.has(5) && !electron_) evaluate();
}

void Parser::markExponents() {
    // "e" inside a number is an exponent: 1e-3 is one number, not a charge.
    char* s = t_.s;
    for (int i = 1; i + 1 < t_.len; ++i) {
        if (s[i] != 'e' || !isDigitOrPoint(static_cast<unsigned char>(s[i - 1]))) continue;
        const unsigned char n1 = static_cast<unsigned char>(s[i + 1]);
        const unsigned char n2 = static_cast<unsigned char>(s[i + 2]);
        if (isDigit(n1) || (isSign(n1) && isDigitOrPoint(n2))) s[i] = 'E';
    }
}

float Parser::chargeCorrectedMass() const {
    // The molar mass of the electrons taken away or added.
    const long double electronMolarMass = 6.02205e23L * 9.1093897e-31L * 1000.0L;
    return static_cast<float>(static_cast<long double>(formulaMass_) * amount_ -
                              static_cast<long double>(amount_) * formulaCharge_ * electronMolarMass);
}

void Parser::checkTotals(float total, float charge) {
    if (selection_ && (selZ_ < 0 || selectedCount() == 0.0f)) errors_.setMissing();
    // Counts and masses beyond the float range ("(H1e20)1e20") are numbers the program cannot
    // use: the same fault as a number the scanner refuses.
    if (countOverflow_ || !std::isfinite(formulaMass_) || !std::isfinite(amount_) || !std::isfinite(total) ||
        !std::isfinite(charge))
        errors_.flag(9);
    // A mass with nothing to weigh cannot become an amount.
    if (!selection_ && mass_ != 0.0f && total == 0.0f) errors_.setMissing();
}

float Parser::amountResult(float& total, AmountKind& amountKind, float& aux, float& countFactor) {
    countFactor = amount_;
    if (selection_) {
        const float selected = selectedCount();
        amount_ = amount_ / selected;
        total = total / selected;
        amountKind = kAmountSelection;
        aux = total;
        countFactor = amount_;
        return amount_;
    }
    if (mass_ != 0.0f) {
        aux = total;
        amountKind = kAmountMolesOfMass;
        countFactor = mass_ / total * amount_;
        return mass_ / total;
    }
    aux = amount_;
    return total;
}

bool Parser::copyCounts(FormulaCounts& counts, IsotopeFlags& isotopeFlags, unsigned char option, float total,
                        float countFactor) const {
    bool overflow = false;
    for (int z = 0; z < kElementCount; ++z) {
        if (!touched_[z]) continue;
        if (marked_[z]) isotopeFlags[z] = 1;
        if (total == 0.0f) continue;
        for (int r = 0; r < kCountRows; ++r) {
            if (r != kPlainAtomRow && !marked_[z]) continue;
            counts[r][z] = option == 2 ? unit_[r][z] : unit_[r][z] * countFactor;
            if (!std::isfinite(counts[r][z])) overflow = true;
        }
    }
    if (!overflow) return true;
    std::memset(counts, 0, sizeof(FormulaCounts));
    std::memset(isotopeFlags, 0, sizeof(IsotopeFlags));
    return false;
}

float Parser::electronCount() const {
    float electrons = 0.0f;
    for (int z = 0; z < kElementCount; ++z) {
        if (!touched_[z]) continue;
        float atoms = unit_[kPlainAtomRow][z];
        for (int r = 0; r < kIsotopeSlots; ++r)
            atoms = atoms + unit_[r][z];
        electrons = electrons + static_cast<float>(z + 1) * atoms;
    }
    return electrons;
}

float Parser::run(FormulaCounts& counts, unsigned char option, char* formulaOut, IsotopeFlags& isotopeFlags,
                  unsigned char silent, unsigned char mode, AmountKind& amountKind, float& charge, float& aux,
                  bool wantElectrons) {
    const auto fault = [silent](int code) {
        if (silent != 1) errtext(static_cast<FormulaError>(code), kErrorArgument);
    };
    parse();
    if (electron_) {
        formulaMass_ = kBareElectronMass;
        formulaCharge_ = -1.0f;
        errors_.clearMissing();
    }
    addToCounts();
    float total = chargeCorrectedMass();
    charge = formulaCharge_ * amount_;
    checkTotals(total, charge);

    float result = -1.0f;
    if (const int code = errors_.lowest(); code != 0) {
        fault(code);
    } else {
        float countFactor = amount_;
        result = amountResult(total, amountKind, aux, countFactor);
        // An amount worked out from a mass or a selection, and the counts scaled by it, can
        // still overflow: the call then fails and hands out nothing.
        bool overflow = !std::isfinite(result) || !std::isfinite(aux);
        const bool fillCounts = mode >= 2 && mode <= 7;
        if (fillCounts && !overflow) overflow = !copyCounts(counts, isotopeFlags, option, total, countFactor);
        if (overflow) {
            fault(9);
            result = -1.0f;
        } else {
            if (option == 1) std::memcpy(formulaOut, t_.s, static_cast<std::size_t>(t_.len) + 1);
            if (question_ && result > 0.0f) {
                result = -1.0f;
                fault(1);
            }
            if ((formulaCharge_ != 0.0f || wantElectrons) && result != -1.0f) {
                const float electrons = electronCount();
                if (wantElectrons) charge = electrons - formulaCharge_;
                if (formulaCharge_ > electrons) {
                    result = -1.0f;
                    fault(10);
                }
            }
        }
    }
    if (prefix_) amountKind += 3;
    return result;
}

} // namespace

float dcalk(FormulaCounts& counts, unsigned char option, char* formula, IsotopeFlags& isotopeFlags,
            unsigned char silent, unsigned char mode, AmountKind& amountKind, float& charge, float& aux) {
    const bool wantElectrons = charge == -1.0f;
    amountKind = kAmountFormulaMass;
    aux = 0.0f;
    charge = 0.0f;
    if (mode >= 2 && mode <= 7) {
        std::memset(counts, 0, sizeof(FormulaCounts));
        std::memset(isotopeFlags, 0, sizeof(IsotopeFlags));
    }
    // Only the first 78 bytes matter: anything longer is refused.
    const std::size_t length = strnlen(formula, kFormulaMaxLength + 1);
    Parser parser(formula, length);
    return parser.run(counts, option, formula, isotopeFlags, silent, mode, amountKind, charge, aux,
                      wantElectrons);
}
