// Result lines of the molecular calculator and the formula-information window.
#include <gtest/gtest.h>

#include <string>

#include "engine/formtext.h"
#include "formula_support.h"

using namespace formulatest;

namespace {

std::string line(AmountKind kind, float aux, float result) {
    char out[kMassLineSize];
    std::memset(out, 'x', sizeof out);
    EXPECT_EQ(massline(&kind, &aux, &result, out), 0);
    return out;
}

std::string lineOf(const char* formula) {
    const Result r = calc(formula);
    return line(r.kind, r.aux, r.value);
}

struct LineCase {
    AmountKind kind;
    float aux;
    float result;
    const char* english;
    const char* norwegian;
};

TEST(Massline, EveryKindInBothLanguages) {
    const LineCase cases[] = {
        {0, 1, 98.0795f, "Formula mass = 98.0795g/mol", "Formelmasse = 98.0795g/mol"},
        {1, 98.0795f, 0.0203916f, "Amount(n) = 0.0203916mol", "Mengde(n) = 0.0203916mol"},
        {4, 98.0795f, 0.0203916f, "Amount(n) = 0.0203916mol", "Mengde(n) = 0.0203916mol"},
        {2, 98.0795f, 2, "Formula mass = 98.0795g/mol  Amount(n) = 2mol",
         "Formelmasse = 98.0795g/mol  Mengde(n) = 2mol"},
        {3, 2, 196.159f, "Mass = 196.159g", "Masse = 196.159g"},
        {5, 6.11735f, 0.0623714f, "Mass = 6.11735g  Amount(n) = 0.0623714mol",
         "Masse = 6.11735g  Mengde(n) = 0.0623714mol"},
        {0, 1, 1234567, "Formula mass = 1.23457E+06g/mol", "Formelmasse = 1.23457E+06g/mol"},
        {3, 1, 1e-5f, "Mass = 1E-05g", "Masse = 1E-05g"},
        {6, 1, 2, "", ""},
        {-1, 1, 2, "", ""},
        {9, 1, 2, "", ""},
    };
    for (const auto& c : cases) {
        {
            Language english(44);
            EXPECT_EQ(line(c.kind, c.aux, c.result), c.english) << c.kind;
        }
        {
            Language norwegian(47);
            EXPECT_EQ(line(c.kind, c.aux, c.result), c.norwegian) << c.kind;
        }
        {
            Language other(1); // any code but 44 is Norwegian here
            EXPECT_EQ(line(c.kind, c.aux, c.result), c.norwegian) << c.kind;
        }
    }
}

TEST(Massline, TheCalculatorExamples) {
    Language english(44);
    EXPECT_EQ(lineOf("H2SO4"), "Formula mass = 98.0795g/mol");
    EXPECT_EQ(lineOf("2mH2SO4"), "Mass = 196.159g");
    EXPECT_EQ(lineOf("2gH2SO4"), "Amount(n) = 0.0203916mol");
    EXPECT_EQ(lineOf("2gS,H2SO4"), "Mass = 6.11735g  Amount(n) = 0.0623714mol");
    EXPECT_EQ(lineOf("2mS,H2SO4"), "Mass = 196.159g  Amount(n) = 2mol");
}

TEST(Massline, TheLongestLineFitsTheBuffer) {
    Language english(44);
    const std::string text = line(2, -1.17549e-38f, -1.17549e-38f);
    EXPECT_EQ(text, "Formula mass = -1.17549E-38g/mol  Amount(n) = -1.17549E-38mol");
    EXPECT_LT(text.size(), kMassLineSize);
}

TEST(FormatG, MatchesThePrintfFormat) {
    for (double v : {0.0, 1.0, 98.07948303222656, 1234567.0, 1e-5, 0.000548572, 123456.5, 1e38, -2.5,
                     100000.0, 999999.5, 0.0001}) {
        char ours[32];
        formatG(ours, sizeof ours, v);
        EXPECT_EQ(std::string(ours), g(v)) << v;
    }
}

} // namespace
