// Enumeration of fragment formulas: every combination of counts of the molecular formula's
// groups whose mass lies strictly within the tolerance of a measured mass.
//
// The lines are those of an odometer over all combinations (first group fastest), each mass
// the start mass plus count times group mass summed in group order in single precision. The
// search finds them without visiting every combination: the first groups ("inner") are
// tabulated once with their partial sums sorted; the remaining groups are enumerated from the
// last one, pruned by bounds on the reachable mass; and for each setting of them the inner
// combinations in the window are a contiguous run of the sorted table, because adding the
// remaining groups' terms in single precision never reorders two partial sums.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/numscan.h"
#include "engine/dcalk.h"
#include "spectroscopy/specassign.h"
#include "spectroscopy/specsteps.h"

namespace {

constexpr size_t kMaxNameLength = 16;
constexpr double kMaxFormulaMass = 1e8;
constexpr int kMaxCountEntries = 20;
// An enumeration that would visit more combinations than this ends with "....... ".
constexpr long long kMaxCombinations = 100000000LL;

bool isUpper(char c) {
    return c >= 'A' && c <= 'Z';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// dcalk on a private copy: option 0, silent, mode 2, charge input 0.
float formulaMass(const std::string& text, float& charge, int* countEntries) {
    std::vector<char> buffer(std::max(text.size() + 1, kNormalisedFormulaSize), '\0');
    std::memcpy(buffer.data(), text.data(), text.size());
    static thread_local FormulaCounts counts;
    static thread_local IsotopeFlags flags;
    AmountKind kind = 0;
    float aux = 0.0f;
    charge = 0.0f;
    const float mass = dcalk(counts, 0, buffer.data(), flags, 1, 2, kind, charge, aux);
    if (countEntries != nullptr) {
        int entries = 0;
        for (int row = 0; row < kCountRows; ++row)
            for (int z = 0; z < kElementCount; ++z)
                if (counts[row][z] != 0.0f) ++entries;
        *countEntries = entries;
    }
    return mass;
}

// Converts a real to a count within [lo, hi]; NaN gives lo.
long long clampCount(double v, long long lo, long long hi) {
    if (!(v > static_cast<double>(lo))) return lo;
    if (v >= static_cast<double>(hi)) return hi;
    return static_cast<long long>(v);
}

// The choices of one group after the cut: adding its mass to the start mass one copy at a
// time, the first copy count k whose running sum exceeds `hi` leaves k choices (counts 0 to
// k-1); otherwise count + 1. More than `cap` choices are reported as cap + 1.
//
// The running sum is the exact single-precision sequence. Within one binade of the sum every
// step adds the same amount unless the mass is an odd multiple of half the spacing there, so
// long runs of equal steps are taken at once.
long long cutChoices(float start, float mass, float hi, long long count, long long cap) {
    float run = start;
    long long k = 0;
    while (k < count) {
        if (run >= 1e-30f && std::isfinite(run) && std::isfinite(mass)) {
            int exponent = 0;
            std::frexp(static_cast<double>(run), &exponent);
            const double top = std::ldexp(1.0, exponent);          // end of the binade
            const double spacing = std::ldexp(1.0, exponent - 24); // float spacing in it
            const double rest = std::fmod(static_cast<double>(mass), spacing);
            const float next = run + mass;
            const double step = static_cast<double>(next) - static_cast<double>(run);
            if (rest * 2.0 != spacing && static_cast<double>(next) < top) {
                if (step == 0.0) return count < cap ? count + 1 : cap + 1; // the sum never grows
                // Steps of exactly `step` while the sum stays in the binade and not above hi.
                const double inBinade = (top - static_cast<double>(run)) / step;
                const double belowHi = (static_cast<double>(hi) - static_cast<double>(run)) / step;
                double jump = std::min(inBinade, belowHi) - 2.0;
                jump = std::min(jump, static_cast<double>(std::min(count, cap) - k) - 1.0);
                if (jump >= 2.0) {
                    const long long j = static_cast<long long>(jump);
                    run = static_cast<float>(static_cast<double>(run) + static_cast<double>(j) * step);
                    k += j;
                    continue;
                }
            }
        }
        run = run + mass;
        ++k;
        if (run > hi) return k;
        if (k >= cap) return cap + 1;
    }
    return count + 1;
}

// The odometer over the groups for one measured mass.
class Search {
  public:
    Search(const std::vector<spectro::MsEnumeration::Group>& groups, const std::vector<long long>& choices,
           float start, float lo, float hi, bool showIso, std::string& out)
        : groups_(groups), choices_(choices), start_(start), lo_(lo), hi_(hi), showIso_(showIso), out_(out),
          counts_(groups.size(), 0) {}

    void run(long long combinations) {
        const size_t n = groups_.size();
        // Inner groups: about the square root of the combinations, so that neither the table
        // nor the outer enumeration grows large.
        const long long target = std::clamp(
            static_cast<long long>(std::sqrt(static_cast<double>(combinations))) * 2, 16LL, 1LL << 15);
        inner_ = 1;
        long long product = choices_[0];
        while (inner_ < n && product * choices_[inner_] <= target) {
            product *= choices_[inner_];
            ++inner_;
        }
        implicit_ = inner_ == 1;
        if (!implicit_) buildTable(product);
        innerMin_ = partialAt(0);
        innerMax_ = partialAt(innerSize() - 1);

        double bound = std::fabs(static_cast<double>(start_));
        for (size_t i = 0; i < n; ++i)
            bound += static_cast<double>(choices_[i] - 1) * static_cast<double>(groups_[i].mass);
        // Rounding of the single-precision sums: two roundings per group, each at most half a
        // spacing of the largest partial sum.
        margin_ = (2.0 * static_cast<double>(n) + 4.0) * std::ldexp(bound, -23) + 1e-30;

        restMax_.assign(n + 1, 0.0);
        for (size_t i = inner_; i < n; ++i)
            restMax_[i + 1] =
                restMax_[i] + static_cast<double>(choices_[i] - 1) * static_cast<double>(groups_[i].mass);
        outer(n, 0.0);
    }

  private:
    size_t innerSize() const { return implicit_ ? static_cast<size_t>(choices_[0]) : table_.size(); }

    // Partial sum of the inner groups at a position of the sorted inner sequence.
    float partialAt(size_t pos) const {
        if (!implicit_) return table_[pos].sum;
        return start_ + static_cast<float>(pos) * groups_[0].mass;
    }
    long long innerIndexAt(size_t pos) const {
        return implicit_ ? static_cast<long long>(pos) : table_[pos].index;
    }

    void buildTable(long long size) {
        table_.resize(static_cast<size_t>(size));
        std::vector<long long> c(inner_, 0);
        for (long long idx = 0; idx < size; ++idx) {
            float s = start_;
            for (size_t i = 0; i < inner_; ++i)
                s += static_cast<float>(c[i]) * groups_[i].mass;
            table_[static_cast<size_t>(idx)] = {s, idx};
            for (size_t i = 0; i < inner_; ++i) {
                if (++c[i] < choices_[i]) break;
                c[i] = 0;
            }
        }
        std::sort(table_.begin(), table_.end(), [](const Entry& a, const Entry& b) {
            return a.sum < b.sum || (a.sum == b.sum && a.index < b.index);
        });
    }

    // The total mass from an inner partial sum and the outer counts, in group order.
    float total(float partial) const {
        float s = partial;
        for (size_t i = inner_; i < groups_.size(); ++i)
            s += static_cast<float>(counts_[i]) * groups_[i].mass;
        return s;
    }

    // Fixes the outer groups below `level` (exclusive), last group outermost, counts rising.
    // `fixed` is the real-valued sum of the outer groups already fixed.
    void outer(size_t level, double fixed) {
        if (done_) return;
        if (level == inner_) {
            leaf();
            return;
        }
        const size_t g = level - 1;
        const double m = static_cast<double>(groups_[g].mass);
        const double lowReach = static_cast<double>(innerMin_) + fixed;
        const double highReach = static_cast<double>(innerMax_) + fixed + restMax_[g];
        const long long first =
            clampCount(std::ceil((static_cast<double>(lo_) - margin_ - highReach) / m), 0, choices_[g] - 1);
        const long long last =
            clampCount(std::floor((static_cast<double>(hi_) + margin_ - lowReach) / m), -1, choices_[g] - 1);
        for (long long c = first; c <= last && !done_; ++c) {
            counts_[g] = c;
            outer(level - 1, fixed + static_cast<double>(c) * m);
        }
        counts_[g] = 0;
    }

    void leaf() {
        const size_t size = innerSize();
        // First position whose total exceeds lo, and first whose total reaches hi.
        size_t a = 0, b = size;
        {
            size_t l = 0, r = size;
            while (l < r) {
                const size_t mid = l + (r - l) / 2;
                if (total(partialAt(mid)) > lo_)
                    r = mid;
                else
                    l = mid + 1;
            }
            a = l;
        }
        {
            size_t l = a, r = size;
            while (l < r) {
                const size_t mid = l + (r - l) / 2;
                if (total(partialAt(mid)) >= hi_)
                    r = mid;
                else
                    l = mid + 1;
            }
            b = l;
        }
        if (a >= b) return;
        if (implicit_) {
            // The positions are the counts of the first group, already in odometer order; the
            // run can hold up to 10^8 of them while the text takes a few dozen lines, so each
            // is printed as it is reached.
            for (size_t pos = a; pos < b && !done_; ++pos) {
                counts_[0] = static_cast<long long>(pos);
                emit();
            }
            counts_[0] = 0;
            return;
        }
        // A run of the table (at most its size) is put back in odometer order first.
        matches_.clear();
        for (size_t pos = a; pos < b; ++pos)
            matches_.push_back(innerIndexAt(pos));
        std::sort(matches_.begin(), matches_.end());
        for (const long long idx : matches_) {
            long long rest = idx;
            for (size_t i = 0; i < inner_; ++i) {
                counts_[i] = rest % choices_[i];
                rest /= choices_[i];
            }
            emit();
            if (done_) break;
        }
        for (size_t i = 0; i < inner_; ++i)
            counts_[i] = 0;
    }

    void emit() {
        float s = start_;
        for (size_t i = 0; i < groups_.size(); ++i)
            s += static_cast<float>(counts_[i]) * groups_[i].mass;
        formula_.clear();
        for (size_t i = 0; i < groups_.size(); ++i) {
            if (counts_[i] <= 0) continue;
            formula_ += groups_[i].name;
            if (counts_[i] > 1) formula_ += std::to_string(counts_[i]);
        }
        if (!showIso_) {
            // Isotope marks and other bracketed parts are left out of the shown formula.
            std::string plain;
            int depth = 0;
            for (const char c : formula_) {
                if (c == '[' || c == '(') {
                    ++depth;
                } else if ((c == ']' || c == ')') && depth > 0) {
                    --depth;
                } else if (depth == 0) {
                    plain += c;
                }
            }
            formula_ = plain;
        }
        const std::string mass = spectro::gText(s);
        out_ += mass;
        if (mass.size() < 10)
            out_.append(10 - mass.size(), ' ');
        else if (mass.size() > 10)
            out_.append(10, ' ');
        spectro::appendFormulaWithTabs(out_, formula_);
        out_ += " \n";
        if (out_.size() > spectro::kEnumTextLimit) {
            out_ += "....... \n";
            done_ = true;
        }
    }

    struct Entry {
        float sum;
        long long index;
    };

    const std::vector<spectro::MsEnumeration::Group>& groups_;
    const std::vector<long long>& choices_;
    float start_, lo_, hi_;
    bool showIso_;
    std::string& out_;
    std::vector<long long> counts_;
    size_t inner_ = 1;
    bool implicit_ = true;
    std::vector<Entry> table_;
    float innerMin_ = 0.0f, innerMax_ = 0.0f;
    double margin_ = 0.0;
    std::vector<double> restMax_;
    std::vector<long long> matches_;
    std::string formula_;
    bool done_ = false;
};

} // namespace

namespace spectro {

MsEnumeration::MsEnumeration(const char* formula, bool showIso) : showIso_(showIso) {
    std::string text;
    for (const char* p = formula; p != nullptr && *p != '\0'; ++p)
        if (*p != ' ') text += *p;

    float charge = 0.0f;
    int entries = 0;
    const float mass = formulaMass(text, charge, &entries);
    if (!(mass > 0.0f) || mass >= kMaxFormulaMass) {
        error_ = 5;
        return;
    }
    if (entries >= kMaxCountEntries) {
        error_ = 6;
        return;
    }
    start_ = static_cast<float>(-static_cast<double>(charge) * kElectronMass);

    // Groups of the formula up to its charge: from each upper-case letter to the next; the
    // name runs to the first digit outside brackets, the rest is the count text.
    const size_t end = text.find_first_of("+-\n");
    const std::string body = text.substr(0, end);
    size_t i = body.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    while (i != std::string::npos && i < body.size()) {
        size_t j = i + 1;
        while (j < body.size() && !isUpper(body[j]))
            ++j;
        const std::string group = body.substr(i, j - i);
        Group g;
        int depth = 0;
        size_t k = 0;
        for (; k < group.size(); ++k) {
            const char c = group[k];
            if (depth == 0 && isDigit(c)) break;
            if (c == '[' || c == '(') ++depth;
            if ((c == ']' || c == ')') && depth > 0) --depth;
        }
        g.name = group.substr(0, k);
        if (g.name.size() > kMaxNameLength) {
            error_ = 4;
            return;
        }
        const int count = k < group.size() ? textToInt(group.c_str() + k) : 0;
        g.count = count > 0 ? count : 1;
        float groupCharge = 0.0f;
        g.mass = formulaMass(g.name, groupCharge, nullptr);
        if (!(g.mass > 0.0f)) {
            error_ = 1;
            return;
        }
        groups_.push_back(std::move(g));
        i = j;
    }
}

} // namespace spectro

int msfragenum(const spectro::MsEnumeration& formula, std::string& valueText, float tolerance, float mass) {
    valueText.clear();
    const auto& groups = formula.groups();
    if (formula.error() != 0 || groups.empty()) return formula.error();
    const float lo = mass - tolerance;
    const float hi = mass + tolerance;
    if (!(lo < hi)) return 0; // an empty window (strict on both sides)

    const float start = formula.startMass();
    std::vector<long long> choices(groups.size());
    long long combinations = 1;
    for (size_t i = 0; i < groups.size(); ++i) {
        const long long cap = kMaxCombinations / combinations;
        choices[i] = cutChoices(start, groups[i].mass, hi, groups[i].count, cap);
        if (choices[i] > cap) {
            valueText = "....... \n";
            return 0;
        }
        combinations *= choices[i];
    }
    Search(groups, choices, start, lo, hi, formula.showIso(), valueText).run(combinations);
    return 0;
}
