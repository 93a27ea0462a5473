// The cell reactions of the shipped half-cell pairs with a positive E0cell (the half-cell with
// the higher E0 as written in half-cell 1, the other turned in half-cell 2), with each of the
// four option values:
// - against the texts the window wrote when it balanced the joined skeleton of the two
//   half-cells (tests/fixtures/redox_cellpairs.txt): every text stays as it was, but those of
//   the pairs in redox_cellpairs_changed.txt, which now read as the electron-weighted sum;
// - on the shipped redox.dat: every cell reaction is the sum of the two half-reactions with
//   the electrons cancelled, whatever the options did to it (species on both sides, water).
#include "base/settings.h"
#include "engine/errtext.h"
#include "solution/redox.h"
#include "solution/redoxrecord.h"
#include "support/globals.h"
#include "support/shipped.h"
#include "support/workdir.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

namespace {

class CellPairs : public ::testing::Test {
  protected:
    void SetUp() override {
        g_language = 44;
        g_balMin = 1;
        g_balMid = -200;
        g_balMax = -1000000;
    }
    testsupport::GlobalsScope globals_; // the settings, error text and list flag put back
};

std::vector<std::string> tabFields(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    std::string field;
    while (std::getline(in, field, '\t'))
        out.push_back(field);
    return out;
}

std::ifstream fixture(const char* name) {
    return std::ifstream(std::string(ATOLYN_FIXTURES_DIR) + "/" + name);
}

std::string turned(std::string equation) {
    redox::turnEquation(equation);
    return equation;
}

TEST_F(CellPairs, TextsStayButThoseOfTheChangedPairs) {
    std::map<int, std::string> cells;
    struct Row {
        std::string pair;
        std::string texts[4];
    };
    std::vector<Row> rows;
    std::ifstream in = fixture("redox_cellpairs.txt");
    ASSERT_TRUE(in.good());
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        const std::vector<std::string> f = tabFields(line);
        if (line.compare(0, 5, "cell ") == 0) {
            ASSERT_EQ(f.size(), 2u) << line;
            cells[std::atoi(f[0].c_str() + 5)] = f[1];
            continue;
        }
        ASSERT_EQ(f.size(), 5u) << line;
        Row row{f[0], {}};
        for (int flags = 0; flags < 4; ++flags)
            row.texts[flags] = f[1 + flags] == "\"" ? row.texts[flags - 1] : f[1 + flags];
        rows.push_back(row);
    }
    std::map<std::string, std::string> changed; // "A B" TAB option value -> new text
    std::ifstream changes = fixture("redox_cellpairs_changed.txt");
    ASSERT_TRUE(changes.good());
    for (std::string line; std::getline(changes, line);) {
        if (line.empty() || line[0] == '#') continue;
        const std::vector<std::string> f = tabFields(line);
        ASSERT_EQ(f.size(), 3u) << line;
        changed[f[0] + "\t" + f[1]] = f[2];
    }
    ASSERT_EQ(cells.size(), 132u);
    ASSERT_FALSE(rows.empty());

    std::string mismatches;
    int mismatched = 0;
    for (const Row& row : rows) {
        int a = -1, b = -1;
        std::istringstream(row.pair) >> a >> b;
        ASSERT_TRUE(cells.count(a) && cells.count(b)) << row.pair;
        for (int flags = 0; flags < 4; ++flags) {
            const auto change = changed.find(row.pair + "\t" + std::to_string(flags));
            const std::string& want = change == changed.end() ? row.texts[flags] : change->second;
            std::string got;
            redox::cellReaction(cells[a], turned(cells[b]), flags, got);
            if (got != want && ++mismatched <= 20)
                mismatches += row.pair + " option " + std::to_string(flags) + ": " + got + "\n    wanted " +
                              want + "\n";
        }
    }
    EXPECT_EQ(mismatched, 0) << mismatches;
}

// A reaction as net amounts by species (products positive), with hydroxide written as water
// less a hydrogen ion, so that what the water option joins counts the same, and in lowest
// terms with the sign of its first species fixed.
using Amounts = std::map<std::string, long long>;

void addSide(const std::string& side, long long sign, Amounts& amounts) {
    std::size_t start = 0;
    while (start < side.size()) {
        std::size_t end = side.find(" + ", start);
        if (end == std::string::npos) end = side.size();
        std::string term = side.substr(start, end - start);
        for (const char* phase : {"(aq)", "(s)", "(l)", "(g)"})
            for (auto at = term.find(phase); at != std::string::npos; at = term.find(phase))
                term.erase(at, std::string(phase).size());
        std::size_t digits = 0;
        while (digits < term.size() && std::isdigit(static_cast<unsigned char>(term[digits])))
            ++digits;
        const long long count = digits ? std::atoll(term.substr(0, digits).c_str()) : 1;
        amounts[term.substr(digits)] += sign * count;
        start = end + 3;
    }
}

Amounts amountsOf(const std::string& equation, const char* arrow) {
    Amounts amounts;
    const auto at = equation.find(arrow);
    addSide(equation.substr(0, at), -1, amounts);
    addSide(equation.substr(at + 3), 1, amounts);
    return amounts;
}

Amounts canonical(Amounts a) {
    const long long hydroxide = a["OH-"];
    a.erase("OH-");
    a["H2O"] += hydroxide;
    a["H+"] -= hydroxide;
    long long divisor = 0;
    for (auto it = a.begin(); it != a.end();)
        if (it->second == 0) {
            it = a.erase(it);
        } else {
            divisor = std::gcd(divisor, it->second);
            ++it;
        }
    if (!a.empty() && a.begin()->second < 0) divisor = -divisor;
    for (auto& [species, count] : a)
        count /= divisor;
    return a;
}

std::string shown(const Amounts& a) {
    std::string out;
    for (const auto& [species, count] : a)
        out += std::to_string(count) + " " + species + "; ";
    return out;
}

TEST_F(CellPairs, EveryShippedPairGivesTheSumOfItsHalfReactions) {
    testsupport::TempWorkDir dir;
    for (const char* f : {"settpar.dat", "datfiles/atomdata/redox.dat"})
        dir.write(std::string("dats/") + f, testsupport::shippedFile(f));
    loadsettings();
    g_language = 44;

    struct Cell {
        std::string equation;
        double potential;
    };
    std::vector<Cell> cells;
    for (const std::string& entry : redox::loadHalfCellLists().entries) {
        redox::RedoxRecord record;
        ASSERT_TRUE(redox::findRedoxRecord(entry, record));
        cells.push_back({entry, std::strtod(record.potential.c_str(), nullptr)});
    }
    ASSERT_FALSE(cells.empty());

    std::string faults;
    int faulty = 0;
    for (const Cell& reduction : cells)
        for (const Cell& oxidation : cells) {
            if (!(reduction.potential > oxidation.potential)) continue;
            // The sum with the electrons cancelled: each half-reaction times the electrons of
            // the other.
            const Amounts r = amountsOf(reduction.equation, " > ");
            const Amounts o = amountsOf(turned(oxidation.equation), " > ");
            const long long taken = -r.at("e-"), given = o.at("e-");
            Amounts sum;
            for (const auto& [species, count] : r)
                sum[species] += count * given;
            for (const auto& [species, count] : o)
                sum[species] += count * taken;
            ASSERT_EQ(sum["e-"], 0);
            const Amounts want = canonical(sum);
            for (int flags = 0; flags < 4; ++flags) {
                std::string out;
                const int status =
                    redox::cellReaction(reduction.equation, turned(oxidation.equation), flags, out);
                // Only a neutralisation (an acid and a basic half-cell of one couple) leaves
                // nothing once the options have made water and cancelled it.
                const bool right = status == 0 ? canonical(amountsOf(out, " = ")) == want
                                               : want.empty() && out.compare(0, 9, "Error 53 ") == 0;
                if (!right && ++faulty <= 20)
                    faults += reduction.equation + " | " + turned(oxidation.equation) + " option " +
                              std::to_string(flags) + ": " + out + "\n    wanted " + shown(want) + "\n";
            }
        }
    EXPECT_EQ(faulty, 0) << faults;
}

} // namespace
