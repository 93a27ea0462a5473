// Formula parser: masses, amounts, selections, isotopes, hydrates, charges, errors.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "formula_support.h"

using namespace formulatest;

namespace {

struct MassCase {
    const char* formula;
    const char* mass; // "%G" of the result
};

TEST(Dcalk, FormulaMassesInSinglePrecision) {
    const MassCase cases[] = {
        {"H2SO4", "98.0795"},     {"Ca3(PO4)2", "310.177"},       {"((CH3)3C)2O", "130.23"},
        {"(NH4)2SO4", "132.141"}, {"Al2(SO4)3*18H2O", "666.429"}, {"2H2O", "36.0306"},
        {"H2e3", "2015.88"},      {"CuSO4.5H2O", "185.625"}, // not a hydrate: O counts 4.5
        {"CO[18]", "30.0102"},    {"H2O(18)", "20.015"},          {"Fe0.95O", "69.0521"},
        {"KMnO4", "158.034"}, // manganese 54.93805
    };
    for (const auto& c : cases) {
        const Result r = calc(c.formula);
        EXPECT_EQ(g(r.value), c.mass) << c.formula;
        EXPECT_EQ(r.kind, kAmountFormulaMass) << c.formula;
        EXPECT_EQ(r.aux, 1.0f) << c.formula;
        EXPECT_EQ(r.error, "") << c.formula;
    }
}

// The last digit of this mass depends on the order of the single-precision sums: inner
// groups enter their enclosing sum as they close, unrounded, before the group's own atoms.
TEST(Dcalk, EvaluationOrderGivesTheStoredDigits) {
    const Result r = calc("K4[Fe(CN)6]*3H2O");
    EXPECT_EQ(g(r.value), "422.391");
    EXPECT_EQ(r.value, 422.3905029296875f);
}

struct SameCase {
    const char* formula;
    const char* equivalent;
};

TEST(Dcalk, EquivalentSpellings) {
    const SameCase cases[] = {
        {"CuSO4*5H2O", "CuSO4(H2O)5"},
        {"H2 O", "H2O"},
        {"Ca (OH)2", "Ca(OH)2"},
        {"Ca[OH]2", "Ca(OH)2"},
        {"D2SO4", "H[2]2SO4"},
        {"[13]C", "C"}, // a mark that stands first applies to nothing
        {"(13)CO2", "CO2"},
        {"C2[13]O", "C2O"}, // after a count as well
        {"Cu*2S*3O", "Cu(S)2(O)3"},
        {"Fe3+", "Fe3+1"},
        {"SO4--", "SO4-2"},
        {"Fe+++", "Fe+3"},
        {"S,H2SO4", "1mS,H2SO4"},
        {"2S,H2SO4", "2mS,H2SO4"},
        {".5mH2O", "0.5mH2O"},
        {"1e-3mH2O", "0.001mH2O"},
        {"H2O?", "H2O?"},
    };
    for (const auto& c : cases) {
        const Result a = calc(c.formula, 2);
        const Result b = calc(c.equivalent, 2);
        EXPECT_EQ(a.value, b.value) << c.formula;
        EXPECT_EQ(a.kind, b.kind) << c.formula;
        EXPECT_EQ(a.aux, b.aux) << c.formula;
        EXPECT_EQ(a.charge, b.charge) << c.formula;
        EXPECT_EQ(std::memcmp(a.counts, b.counts, sizeof(FormulaCounts)), 0) << c.formula;
        EXPECT_EQ(std::memcmp(a.flags, b.flags, sizeof(IsotopeFlags)), 0) << c.formula;
    }
}

struct AmountCase {
    const char* formula;
    unsigned char option;
    AmountKind kind;
    const char* result;
    const char* aux;
    float h, s, o; // row-10 counts of H, S, O
};

TEST(Dcalk, AmountPrefixesAndSelections) {
    const AmountCase cases[] = {
        {"H2SO4", 0, 0, "98.0795", "1", 2, 1, 4},
        {"2mH2SO4", 0, 3, "196.159", "2", 4, 2, 8},
        {"2mH2SO4", 2, 3, "196.159", "2", 2, 1, 4},
        {"2gH2SO4", 0, 4, "0.0203916", "98.0795", 2 * 0.0203916f, 0.0203916f, 4 * 0.0203916f},
        {"2gH2SO4", 2, 4, "0.0203916", "98.0795", 2, 1, 4},
        {"2gS,H2SO4", 0, 5, "0.0623714", "6.11735", 2 * 0.0623714f, 0.0623714f, 4 * 0.0623714f},
        {"2mS,H2SO4", 0, 5, "2", "196.159", 4, 2, 8},
        {"S,H2SO4", 0, 5, "1", "98.0795", 2, 1, 4},
        {"2mO2,H2SO4", 0, 5, "1", "98.0795", 2, 1, 4},        // 4 mol of O atoms
        {"2gO2,H2SO4", 0, 5, "0.0312512", "3.0651", 0, 0, 0}, // the 2 has no effect with grams
        {"2m3H2SO4", 2, 3, "588.477", "2", 6, 3, 12},         // a count after the prefix
        {"0gH2SO4", 0, 3, "0", "0", 0, 0, 0},                 // nothing weighed: counts stay 0
    };
    for (const auto& c : cases) {
        const Result r = calc(c.formula, c.option);
        EXPECT_EQ(r.kind, c.kind) << c.formula;
        EXPECT_EQ(g(r.value), c.result) << c.formula;
        EXPECT_EQ(g(r.aux), c.aux) << c.formula;
        if (c.h != 0 || c.s != 0) {
            EXPECT_NEAR(r.counts[kPlainAtomRow][kH], c.h, c.h * 2e-6) << c.formula;
            EXPECT_NEAR(r.counts[kPlainAtomRow][kS], c.s, c.s * 2e-6) << c.formula;
            EXPECT_NEAR(r.counts[kPlainAtomRow][kO], c.o, c.o * 2e-6) << c.formula;
        }
    }
}

TEST(Dcalk, ZeroGramsWithAQuestionMarkIsNotRefused) {
    const Result r = calc("0gH2O?");
    EXPECT_EQ(r.value, 0.0f);
    EXPECT_EQ(r.kind, kAmountMassOfMoles);
    EXPECT_EQ(r.counts[kPlainAtomRow][kH], 0.0f);
}

TEST(Dcalk, IsotopeMarksAndDeuterium) {
    for (const char* f : {"H[2]2SO4", "D2SO4", "H(2)2SO4"}) {
        const Result r = calc(f);
        EXPECT_EQ(r.counts[1][kH], 2.0f) << f;
        EXPECT_EQ(r.counts[kPlainAtomRow][kH], 0.0f) << f;
        EXPECT_EQ(r.flags[kH], 1) << f;
        EXPECT_EQ(r.flags[kO], 0) << f;
        EXPECT_EQ(g(r.value), "100.092") << f;
    }
    const Result c13 = calc("C[13]O2");
    EXPECT_EQ(c13.counts[1][kC], 1.0f);
    EXPECT_EQ(c13.counts[kPlainAtomRow][kC], 0.0f); // counted in its isotope row only
    EXPECT_EQ(c13.counts[kPlainAtomRow][kO], 2.0f);
    // A selection with a mark names the isotope: H2S holds no marked S-34 atoms.
    const Result sel = calc("2gS[34],H2S");
    EXPECT_EQ(sel.value, -1.0f);
    EXPECT_EQ(sel.error.substr(0, 8), "Feil 7 :");
    const Result plain = calc("2gS[34],H2S[34]");
    EXPECT_EQ(plain.kind, kAmountSelectionResult);
    EXPECT_EQ(g(plain.value), g(2.0 / g_isotopes[kS].isotopeMass[1]));
    EXPECT_EQ(plain.flags[kS], 1);
    const Result d = calc("2gD,D2O");
    EXPECT_EQ(g(d.value), g(2.0f / 2.014f / 2.0f));
}

struct ChargeCase {
    const char* formula;
    float chargeIn;
    float chargeOut;
};

TEST(Dcalk, ChargesAndElectronCounts) {
    const ChargeCase cases[] = {
        {"Fe+3", 0.0f, 3.0f},   {"Fe+3", -1.0f, 23.0f},  {"Fe3+", 0.0f, 1.0f},   {"Fe3+", -1.0f, 77.0f},
        {"SO4--", 0.0f, -2.0f}, {"SO4-2", -1.0f, 50.0f}, {"H2O", -1.0f, 10.0f},  {"H2O", 0.0f, 0.0f},
        {"e-", 0.0f, -1.0f},    {"e-", -1.0f, 1.0f},     {"2mFe+3", 0.0f, 6.0f}, {"2mFe+3", -1.0f, 23.0f},
        {"H+", -1.0f, 0.0f},    {"D2O", -1.0f, 10.0f},   {"H2O", 5.0f, 0.0f},
    };
    for (const auto& c : cases) {
        const Result r = calc(c.formula, 0, 3, c.chargeIn);
        EXPECT_GT(r.value, 0.0f) << c.formula;
        EXPECT_EQ(r.charge, c.chargeOut) << c.formula << " " << c.chargeIn;
    }
    EXPECT_EQ(g(calc("Fe+3").value), "55.8434");
    EXPECT_EQ(g(calc("e-").value), "0.000548572");
    const float fe = calc("Fe").value;
    EXPECT_NEAR(calc("Fe+3").value, fe - 3 * 0.000548572f, 1e-5);
    EXPECT_NEAR(calc("Cl-").value, calc("Cl").value + 0.000548572f, 1e-5);
}

TEST(Dcalk, SilentModeAndModesZeroAndOne) {
    // Mode 0 leaves the caller's counts alone but computes the same result.
    for (const char* f : {"Fe+3", "S,H2SO4", "2gH2SO4"}) {
        Result r;
        char buffer[kNormalisedFormulaSize];
        std::strcpy(buffer, f);
        for (auto& row : r.counts)
            for (float& v : row)
                v = 7.0f;
        r.flags[3] = 9;
        r.value = dcalk(r.counts, 0, buffer, r.flags, 0, 0, r.kind, r.charge, r.aux);
        const Result three = calc(f);
        EXPECT_EQ(r.value, three.value) << f;
        EXPECT_EQ(r.aux, three.aux) << f;
        EXPECT_EQ(r.kind, three.kind) << f;
        EXPECT_EQ(r.counts[kPlainAtomRow][kFe], 7.0f) << f;
        EXPECT_EQ(r.flags[3], 9) << f;
    }
    std::strcpy(g_errText, "untouched");
    char buffer[kNormalisedFormulaSize] = "Xy2";
    FormulaCounts counts;
    IsotopeFlags flags;
    AmountKind kind;
    float charge = 0, aux = 0;
    EXPECT_EQ(dcalk(counts, 0, buffer, flags, 1, 3, kind, charge, aux), -1.0f);
    EXPECT_STREQ(g_errText, "untouched");
    EXPECT_STREQ(buffer, "Xy2");
}

struct NormalCase {
    const char* formula;
    const char* normalised;
};

TEST(Dcalk, OptionOneWritesTheNormalisedFormula) {
    const NormalCase cases[] = {
        {"CuSO4*5H2O", "(CuSO4(H2O)5)"},
        {"2gH2SO4", "(H2SO4)"},
        {"Fe+3", "(Fe)"},
        {"2H2O", "((H2O)2)"},
        {"Cu*2S*3O", "(Cu(S)2(O)3)"},
        {"K4[Fe(CN)6]*3H2O", "(K4(Fe(CN)6)(H2O)3)"},
        {"2mS,H2SO4", "(H2SO4)"},
        {"H[2]2O", "(H2O)"},
        {"H2O?", "(H2O)"}, // refused after the copy-back
        {"H+5", "(H)"},    // likewise
        {"Xy", "Xy"},      // a fault leaves the text
    };
    for (const auto& c : cases) {
        const Result r = calc(c.formula, 1);
        EXPECT_EQ(r.text, c.normalised) << c.formula;
    }
    // The longest growth still fits the documented buffer.
    std::string many = "H";
    while (many.size() + 2 <= kFormulaMaxLength)
        many += "*H";
    const Result r = calc(many.c_str(), 1);
    EXPECT_GT(r.value, 0.0f);
    EXPECT_LT(r.text.size(), kNormalisedFormulaSize);
    EXPECT_EQ(r.text.substr(0, 6), "(H(H)(");
}

struct ErrorCase {
    const char* formula;
    int code;
};

TEST(Dcalk, ErrorCodes) {
    const std::string longest(77, 'H');
    const std::string tooLong(78, 'H');
    const ErrorCase cases[] = {
        {"", 7},
        {"2m", 7},
        {"?", 7},
        {"S,H2O", 7},    // the selected element does not occur
        {"2gXx,H2O", 7}, // the selection is no element
        {"2gH0", 7},     // nothing to weigh (no division by zero)
        {"*H2O", 4},
        {"5*H2O", 4},
        {"2m*H2O", 4},
        {"CuSO4*", 8},
        {"CuSO4*5", 8},
        {"H2O**H2O", 8},
        {"Ca(OH*H2O)2", 5},
        {"Ca(OH", 3},
        {"Ca)OH(", 3},
        {")H2O", 3},
        {"H)2(O", 3}, // the outer group may not close early
        {"Xy2", 1},
        {"h2o", 1},
        {"H2O?", 1},
        {"2,H2O", 1},
        {"2 mH2O", 1},
        {"(OH)a", 1},
        {"H2a", 1},
        {"Fe+-", 1},
        {"Fe-+", 1},
        {"Fe++3", 1},
        {"Fe+3+", 1},
        {"e", 1},
        {"H.O", 1},
        {"((2H))", 1},
        {"H(2O", 1},  // unclosed isotope mark
        {"(.5H)", 1}, // a count with no atom before it
        {"(H2O)2 3", 1},
        {"H2#", 1},
        {"C[14]O2", 2},
        {"H[0]2O", 2}, // mark 0 names no isotope (never an empty slot)
        {"H[3]2O", 2},
        {"Tc[98]", 2}, // no listed isotopes at all
        {"2gS[0],H2SO4", 2},
        {"2gC[14],CO2", 2},
        {"+", 9},
        {"-2", 9},
        {"-", 9},
        {"Fe+3x", 9},
        {"H2.5.5O", 9},
        {"H1.2.3", 9},
        {"H1e38", 9}, // beyond single precision
        {"H+5", 10},
        {"H2+3", 10},
        {tooLong.c_str(), 6},
    };
    for (const auto& c : cases) {
        const Result r = calc(c.formula);
        EXPECT_EQ(r.value, -1.0f) << c.formula;
        const std::string prefix = (g_language == 47 ? "Feil " : "Error ") + std::to_string(c.code) + " :";
        EXPECT_EQ(r.error.substr(0, prefix.size()), prefix) << c.formula << " -> " << r.error;
        // Only code 6 carries the parser's name; the others end in the text and " !".
        EXPECT_EQ(r.error.find(" (dcalk.func.) !") != std::string::npos, c.code == 6) << c.formula;
        const Result quiet = calc(c.formula, 0, 3, 0.0f, 1);
        EXPECT_EQ(quiet.value, -1.0f) << c.formula;
        EXPECT_EQ(quiet.error, "") << c.formula;
    }
    EXPECT_GT(calc(longest.c_str()).value, 0.0f);
}

// Counts, masses and amounts beyond the single-precision range are refused as a number the
// program cannot use (code 9), with every option, in both the counting and the plain mode;
// they are never handed out as an infinite mass.
TEST(Dcalk, CountsAndMassesBeyondTheFloatRangeAreRefused) {
    const char* const overflowing[] = {
        "(H1e20)1e20",                     // a group count times an atom count
        "(O1e20)1e20",                     //
        "H9e9(H9e9(H9e9(H9e9)9e9)9e9)9e9", // nested groups
        "Lr9e36",                          // the mass of a finite count
        "Cu*9e36Lr",                       // a hydrate part
        "1e30mH1e10",                      // the mass of an amount
        "1e20gH1e-30",                     // the amount of a mass
        "1e30gS,H2S1e-30",                 // the amount of a selection
    };
    for (const char* f : overflowing) {
        for (unsigned char option : {0, 1, 2}) {
            for (unsigned char mode : {0, 3}) {
                SCOPED_TRACE(std::string(f) + " option " + std::to_string(option) + " mode " +
                             std::to_string(mode));
                const Result r = calc(f, option, mode, -1.0f);
                EXPECT_EQ(r.value, -1.0f);
                EXPECT_EQ(r.error.substr(0, 8), g_language == 47 ? "Feil 9 :" : "Error 9 ");
                EXPECT_EQ(r.text, f); // nothing copied back
                for (const auto& row : r.counts)
                    for (float v : row)
                        EXPECT_EQ(v, 0.0f);
            }
        }
    }
    // Just inside the range the mass is still given.
    const Result r = calc("Lr1e36");
    EXPECT_EQ(g(r.value), "2.6E+38");
    EXPECT_EQ(r.counts[10][102], 1e36f);
}

struct ErrorTextCase {
    const char* formula;
    const char* norwegian;
    const char* english;
};

TEST(Dcalk, ErrorTextsInBothLanguages) {
    const std::string tooLong(78, 'C');
    const ErrorTextCase cases[] = {
        {"Xy", "Feil 1 :Feilplasserte eller ulovlige symboler/tegn i formel  !",
         "Error 1 :Misplaced or illegal symbol(s)/token(s) in formula  !"},
        {"C[14]", "Feil 2 :Isotopfeil: Ukjent el. ustabil isotop i formel !",
         "Error 2 :Unknown or unstable isotope in formula !"},
        {"Ca(OH", "Feil 3 :Parantesfeil: Feilplassert eller ulikt antall i formel  !",
         "Error 3 :Bracketerror:Misplaced or uneven number in formula  !"},
        {"*H2O", "Feil 4 :Plasseringsfeil: Fjern '*' fra venstre side i formel  !",
         "Error 4 :Remove first lefthanded '*' in formula !"},
        {"Ca(OH*H2O)2", "Feil 5 :Tegnet '*' kan ikke plasseres innenfor paranteser i formel !",
         "Error 5 :Character '*' must not be placed between brackets !"},
        {tooLong.c_str(), "Feil 6 :Kapasitetsfeil: For mange tegn i formel (dcalk.func.) !",
         "Error 6 :To many characters in formula (dcalk.func.) !"},
        {"", "Feil 7 :Manglende formel/grunnstoff !", "Error 7 :Missing formula/element !"},
        {"CuSO4*", "Feil 8 :Feilaktig bruk av '*' i formel !", "Error 8 :Illegal use of '*' in formula !"},
        {"Fe+3x", "Feil 9 :Ulovlig tegnkombinasjon i formel !",
         "Error 9 :Erroneous use of character comb. in formula !"},
        {"H+5", "Feil 10 :Overdreven stripping av elektroner i formel !",
         "Error 10 :To many pos.charges in atom/molecule !"},
        {"H2O?", "Feil 1 :Feilplasserte eller ulovlige symboler/tegn i formel  !",
         "Error 1 :Misplaced or illegal symbol(s)/token(s) in formula  !"},
    };
    for (const auto& c : cases) {
        {
            Language norwegian(47);
            EXPECT_EQ(calc(c.formula).error, c.norwegian) << c.formula;
        }
        {
            Language english(44);
            EXPECT_EQ(calc(c.formula).error, c.english) << c.formula;
        }
    }
}

TEST(Dcalk, LowestCodeWins) {
    EXPECT_EQ(calc("*Xy").error.substr(0, 8), "Feil 1 :");        // 1 and 4
    EXPECT_EQ(calc("Ca(OH*Xy)2").error.substr(0, 8), "Feil 5 :"); // evaluation skipped
    EXPECT_EQ(calc("C[14]+5").error.substr(0, 8), "Feil 2 :");
}

TEST(Dcalk, AfterAFaultTheKindStillCarriesThePrefix) {
    const Result r = calc("2mXy");
    EXPECT_EQ(r.value, -1.0f);
    EXPECT_EQ(r.kind, kAmountMassOfMoles);
}

} // namespace
