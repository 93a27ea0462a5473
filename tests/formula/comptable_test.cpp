// Composition table and compact formula.
#include <gtest/gtest.h>

#include <string>

#include "engine/comptable.h"
#include "formula_support.h"

using namespace formulatest;

namespace {

std::string table(const Result& r, unsigned char mode = 0) {
    char out[kCompTableSize];
    std::memset(out, 'x', sizeof out);
    EXPECT_EQ(comptable(r.counts, out, r.flags, mode), out);
    return out;
}

std::string tableOf(const char* formula, unsigned char mode = 0) {
    return table(calc(formula), mode);
}

TEST(Comptable, SulfuricAcidTable) {
    EXPECT_EQ(tableOf("H2SO4"), "H\t2\t\t2.01588\t\t2.055354 \n"
                                "O\t4\t\t63.9976\t\t65.250752 \n"
                                "S\t1\t\t32.066\t\t32.693894 \n");
}

struct CompactCase {
    const char* formula;
    const char* compact;
};

TEST(Comptable, CompactFormulas) {
    const CompactCase cases[] = {
        {"H2SO4", "H2O4S"},   {"C6H12O6", "H12C6O6"},   {"NaCl", "NaCl"},        {"KCl", "ClK"},
        {"D2O", "H[2]2O"},    {"HDO", "HH[2]O"},        {"C[13]O2", "C[13]O2"},  {"CuSO4*5H2O", "H10O9SCu"},
        {"Fe0.25", "Fe0.25"}, {"H1234567", "H1234567"}, {"H10000000", "H1E+07"}, {"Fe+3", "Fe"},
        {"H2e20", "H2E+20"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tableOf(c.formula, 1), c.compact) << c.formula;
}

TEST(Comptable, IsotopeLinesFollowTheirElement) {
    // Heavy water: no plain hydrogen line, one isotope line.
    const std::string d2o = tableOf("D2O");
    EXPECT_EQ(d2o.substr(0, 8), "H[2]\t2\t\t");
    EXPECT_EQ(d2o.find("\nH\t"), std::string::npos);
    // Plain and marked carbon: the element's own line first, then its isotopes in slot order.
    const std::string mixed = tableOf("CC[13]C[12]");
    const auto plain = mixed.find("C\t1\t\t");
    const auto c12 = mixed.find("C[12]\t1\t\t");
    const auto c13 = mixed.find("C[13]\t1\t\t");
    EXPECT_EQ(plain, 0u);
    EXPECT_LT(c12, c13);
    EXPECT_NE(c13, std::string::npos);
}

TEST(Comptable, CountsScaledByAnAmount) {
    // A quarter mole of iron: the counts are fractions.
    const std::string text = tableOf("0.25mFe");
    EXPECT_EQ(text.substr(0, 8), "Fe\t0.25\t");
    EXPECT_EQ(tableOf("0.25mFe", 1), "Fe0.25");
}

TEST(Comptable, LongNumberTextsTakeOneTab) {
    Result r;
    r.counts[kPlainAtomRow][kH] = 1234567.0f;
    // T is a single-precision sum, so the one element comes to a hair over 100 %.
    EXPECT_EQ(table(r), "H\t1.23457E+06\t1.24437E+06\t100.000002 \n");
    EXPECT_EQ(table(r, 1), "H1234567");
    r.counts[kPlainAtomRow][kH] = 10000000.0f;
    EXPECT_EQ(table(r, 1), "H1E+07");
}

TEST(Comptable, EmptyAndHugeCounts) {
    Result r;
    EXPECT_EQ(table(r), "");
    EXPECT_EQ(table(r, 1), "");
    r.counts[kPlainAtomRow][kC] = 3e38f; // whole, far beyond any integer type
    EXPECT_EQ(table(r, 1), "C3E+38");
}

TEST(Comptable, NeverWritesBeyondItsBuffer) {
    // Every element and every isotope slot set: far more lines than any formula can give.
    Result r;
    for (auto& row : r.counts)
        for (float& v : row)
            v = 1.23456789e30f;
    for (auto& f : r.flags)
        f = 1;
    char out[kCompTableSize + 16];
    std::memset(out, '#', sizeof out);
    comptable(r.counts, out, r.flags, 0);
    EXPECT_EQ(std::strlen(out), kCompTableSize - 1);
    for (std::size_t k = kCompTableSize; k < sizeof out; ++k)
        EXPECT_EQ(out[k], '#');
    comptable(r.counts, out, r.flags, 1);
    EXPECT_LT(std::strlen(out), kCompTableSize);
}

} // namespace

namespace {

// The table of an ion leaves out the electron mass of the charge: its percentages sum to
// 100 while the parser's result carries the charge correction.
TEST(Comptable, IonPercentagesLeaveOutTheElectrons) {
    const Result r = calc("SO4--");
    const std::string text = table(r);
    EXPECT_EQ(text, "O\t4\t\t63.9976\t\t66.620032 \n"
                    "S\t1\t\t32.066\t\t33.379972 \n");
    EXPECT_EQ(g(r.value), "96.0647"); // 96.0636 plus two electron molar masses
}

} // namespace
