// The weak acid/base solver over its combinations of given quantities. Single precision moves
// the sixth digit of some results, so numbers are compared to four significant digits; a
// joined "x + y" text is compared part by part.
#include "solution/weakacid.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

// Expected texts: nullptr = not checked, "" = must be empty.
struct SolverCase {
    const char* name;
    const char* given[7]; // H, A, C, K, P, Q, R
    unsigned char base;
    int result;
    const char* expected[5]; // H, A, C, K, P
};

void PrintTo(const SolverCase& c, std::ostream* os) {
    *os << c.name;
}

bool sameNumber(const std::string& got, const std::string& want) {
    char* end = nullptr;
    const double g = std::strtod(got.c_str(), &end);
    if (end == got.c_str() || *end != '\0') return false;
    const double w = std::strtod(want.c_str(), nullptr);
    if (w == 0.0) return g == 0.0;
    return std::fabs(g - w) <= 5e-4 * std::fabs(w);
}

// Numbers to four significant digits; in a joined text the first part exactly as written
// (it is a copy of a text) and the second as a number.
::testing::AssertionResult sameText(const std::string& got, const std::string& want) {
    const auto plus = want.find(" + ");
    bool ok;
    if (want.empty()) {
        ok = got.empty();
    } else if (plus != std::string::npos) {
        const auto gotPlus = got.find(" + ");
        ok = gotPlus != std::string::npos && got.substr(0, gotPlus) == want.substr(0, plus) &&
             (want.size() == plus + 3 ? got.size() == gotPlus + 3
                                      : sameNumber(got.substr(gotPlus + 3), want.substr(plus + 3)));
    } else {
        ok = sameNumber(got, want);
    }
    if (ok) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got \"" << got << "\", want \"" << want << "\"";
}

const SolverCase kCases[] = {
    // Acetic acid, K 1.75E-5.
    {"1 H K R",
     {"0.001", "", "", "1.75E-5", "", "", "0.1"},
     0,
     0,
     {"0.001", "0.101", "5.77143", "1.75E-5", "3"}},
    {"2 K P R", {"", "", "", "1.75E-5", "4", "", "0.1"}, 0, 0, {"0.0001", "0.1001", "0.572", "1.75E-5", "4"}},
    {"3 A K Q",
     {"", "0.1", "", "1.75E-5", "", "0.01", ""},
     0,
     0,
     {"0.11", "0.1", "628.571", nullptr, "0.958607"}},
    {"4 C K Q",
     {"", "", "0.1", "1.75E-5", "", "0.1", ""},
     0,
     0,
     {"0.100017", "1.7494E-05", "0.0999825", nullptr, "0.999926"}},
    {"5 C K R",
     {"", "", "0.1", "1.75E-5", "", "", "0.1"},
     0,
     0,
     {"1.7494E-05", "0.100017", "0.0999825", nullptr, "4.75711"}},
    {"6 C K",
     {"", "", "0.1", "1.75E-5", "", "", ""},
     0,
     0,
     {"0.00131415", "0.00131415", "0.0986859", "1.75E-5", "2.88136"}},
    {"7 A K",
     {"", "0.002", "", "1.75E-5", "", "", ""},
     0,
     0,
     {"0.002", "0.002", "0.228571", nullptr, "2.69897"}},
    {"8 H K",
     {"0.002", "", "", "1.75E-5", "", "", ""},
     0,
     0,
     {"0.002", "0.002", "0.228571", nullptr, "2.69897"}},
    {"9 K P", {"", "", "", "1.75E-5", "4", "", ""}, 0, 0, {"0.0001", "0.0001", "0.000571429", nullptr, "4"}},
    {"10 H C", {"0.01", "", "0.1", "", "", "", ""}, 0, 0, {"0.01", "0.01", "0.09", "0.00111111", "2"}},
    {"11 A C", {"", "0.01", "0.1", "", "", "", ""}, 0, 0, {"0.01", "0.01", "0.09", "0.00111111", "2"}},
    {"12 C K P",
     {"", "", "0.001", "1.75E-5", "7", "", ""},
     0,
     0,
     {"1E-07", "1E-07 + 0.174982", "0.0009999", nullptr, "7"}},
    // HCN: H as typed starts the joined text; H itself is rewritten.
    {"13 H C K",
     {"1E-6", "", "0.2", "5.85E-10", "", "", ""},
     0,
     0,
     {"1E-06", "1E-6 + 0.000115999", "0.199999", nullptr, "6"}},
    {"14 A C K",
     {"", "1e-4", "0.1", "1.75E-5", "", "", ""},
     0,
     0,
     {"1e-4 + 0.0173825", "0.0001", "0.0999", nullptr, "1.7574"}},
    {"15 H A K", {"0.01", "0.02", "", "0.001", "", "", ""}, 0, 0, {"0.01", "0.02", "0.2", "0.001", "2"}},
    {"16 A K P", {"", "0.1", "", "1.75E-5", "4", "", ""}, 0, 0, {"0.0001", "0.1", "0.571429", nullptr, "4"}},
    {"17 C P", {"", "", "0.01", "", "3", "", ""}, 0, 0, {"0.001", "0.001", "0.009", "0.000111111", "3"}},
    // A base: ion 1 is OH-, the pH counts from 14.
    {"8 base", {"0.001", "", "", "1.8E-5", "", "", ""}, 1, 0, {"0.001", "0.001", "0.0555556", nullptr, "11"}},
    {"7 base", {"", "0.001", "", "1.8E-5", "", "", ""}, 1, 0, {"0.001", "0.001", "0.0555556", nullptr, "11"}},
    {"9 base", {"", "", "", "1.8E-5", "11", "", ""}, 1, 0, {"0.001", "0.001", "0.0555556", nullptr, "11"}},
    // A K large against the root: a strong acid dissociates fully, and a dilute fairly strong
    // acid (oxalic acid at 1E-6) keeps a small positive undissociated part; there the ions of
    // water add about 1 % to H3O+.
    {"6 strong acid", {"", "", "0.1", "1E7", "", "", ""}, 0, 0, {"0.1", "0.1", "0", "1E7", "1"}},
    {"6 dilute",
     {"", "", "1E-6", "6.0E-2", "", "", ""},
     0,
     0,
     {"1.00989E-06", "9.99983E-07", "1.68311E-11", "6.0E-2", "5.99573"}},
    // Dilute solutions and very weak acids: the ionisation of water counts, so that a dilute
    // acid stays below pH 7 and a dilute base above it (without water acetic acid at 1E-8
    // showed pH 8.00024, ammonia 5.99976, HCN at 1E-4 6.655).
    {"6 very dilute acetic acid",
     {"", "", "1E-8", "1.8E-5", "", "", ""},
     0,
     0,
     {"1.05094E-07", "9.94195E-09", "5.80469E-11", "1.8E-5", "6.97842"}},
    {"6 very dilute ammonia",
     {"", "", "1E-8", "1.8E-5", "", "", ""},
     1,
     0,
     {"1.05094E-07", "9.94195E-09", "5.80469E-11", "1.8E-5", "7.02158"}},
    {"6 hydrocyanic acid",
     {"", "", "1E-4", "4.9E-10", "", "", ""},
     0,
     0,
     {"2.42696E-07", "2.01492E-07", "9.97985E-05", "4.9E-10", "6.61494"}},
    {"5 dilute buffer",
     {"", "", "1E-7", "1.8E-5", "", "", "1E-7"},
     0,
     0,
     {"1.60527E-07", "1.98232E-07", "1.76787E-09", nullptr, "6.79445"}},
    {"4 dilute with a common ion",
     {"", "", "1E-8", "1.8E-5", "", "1E-8", ""},
     0,
     0,
     {"1.10465E-07", "9.939E-09", "6.09952E-11", nullptr, "6.95677"}},
    {"5 buffer much stronger than the acid",
     {"", "", "0.001", "1E3", "", "", "1E4"},
     0,
     0,
     {"9.09091E-05", "10000", "0.000909091", nullptr, "4.04139"}},
    // Refusals.
    {"none: K P H", {"0.001", "", "", "1.75E-5", "4", "", ""}, 0, 1, {"0.001", "", "", "1.75E-5", "4"}},
    {"none: nothing", {"", "", "", "", "", "", ""}, 0, 1, {"", "", "", "", ""}},
    {"none: C only", {"", "", "1", "", "", "", ""}, 0, 1, {"", "", "1", "", ""}},
    {"10 C below H", {"0.2", "", "0.1", "", "", "", ""}, 0, 3, {"0.2", "0.2", "-0.1", "", "0.69897"}},
    {"11 C equal A", {"", "0.1", "0.1", "", "", "", ""}, 0, 3, {"0.1", "0.1", "0", "", "1"}},
    {"12 y below 0",
     {"", "", "0.001", "1.75E-5", "2", "", ""},
     0,
     3,
     {"0.01", nullptr, "-0.009", nullptr, "2"}},
    {"14 A zero",
     {"", "0", "0.1", "1.75E-5", "", "", ""},
     0,
     2,
     {nullptr, nullptr, nullptr, nullptr, nullptr}},
    {"15 K zero", {"0.01", "0.02", "", "0", "", "", ""}, 0, 2, {"0.01", "0.02", "", "0", "2"}},
    {"16 K zero", {"", "0.1", "", "0", "4", "", ""}, 0, 2, {"0.0001", "0.1", "", "0", "4"}},
    // C below the [H3O+] of the pH: no undissociated acid is left, so no K.
    {"17 C below H", {"", "", "0.001", "", "2", "", ""}, 0, 3, {"0.01", "0.01", "-0.009", "", "2"}},
    {"17 C equal H", {"", "", "0.01", "", "2", "", ""}, 0, 2, {"0.01", "0.01", "0", "", "2"}},
    // Values beyond the number range have no text to show.
    {"6 K beyond range",
     {"", "", "1", "1e300", "", "", ""},
     0,
     3,
     {nullptr, nullptr, nullptr, "1e300", nullptr}},
    {"9 pH far below 0",
     {"", "", "", "1.75E-5", "-400", "", ""},
     0,
     3,
     {nullptr, nullptr, nullptr, nullptr, "-400"}},
};

class WeakAcidBase : public ::testing::TestWithParam<SolverCase> {};

TEST_P(WeakAcidBase, WorksOutTheMissingQuantities) {
    const SolverCase& c = GetParam();
    char values[4][kWeakTextSize] = {};
    char ph[kWeakTextSize] = {}, q[kWeakTextSize] = {}, r[kWeakTextSize] = {};
    for (int i = 0; i < 4; ++i)
        std::strcpy(values[i], c.given[i]);
    std::strcpy(ph, c.given[4]);
    std::strcpy(q, c.given[5]);
    std::strcpy(r, c.given[6]);

    EXPECT_EQ(weakacidbase(values, ph, q, r, c.base), c.result);

    const char* got[5] = {values[0], values[1], values[2], values[3], ph};
    const char* names[5] = {"H", "A", "C", "K", "pH"};
    for (int i = 0; i < 5; ++i) {
        if (c.expected[i] == nullptr) continue;
        // A text the solver only copies or leaves must keep its exact characters.
        if (c.result == 1 || std::strcmp(c.expected[i], c.given[i]) == 0)
            EXPECT_STREQ(got[i], c.expected[i]) << names[i];
        else
            EXPECT_TRUE(sameText(got[i], c.expected[i])) << names[i];
    }
    EXPECT_STREQ(q, c.given[5]);
    EXPECT_STREQ(r, c.given[6]);
}

INSTANTIATE_TEST_SUITE_P(Cases, WeakAcidBase, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string n = info.param.name;
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
});

// The texts of case 6 exactly as "%G" writes them (the single-precision root).
TEST(WeakAcidBaseTexts, AceticAcidBeforeDissociationTexts) {
    char values[4][kWeakTextSize] = {"", "", "0.1", "1.75E-5"};
    char ph[kWeakTextSize] = {}, none[kWeakTextSize] = {};
    ASSERT_EQ(weakacidbase(values, ph, none, none, 0), 0);
    EXPECT_STREQ(values[0], "0.00131415");
    EXPECT_STREQ(values[1], "0.00131415");
    EXPECT_STREQ(values[2], "0.0986859");
    EXPECT_STREQ(ph, "2.88136");
}

// A joined text takes y only while both parts stay below 36 characters.
TEST(WeakAcidBaseTexts, JoinedTextLeavesOutAnAdditionThatDoesNotFit) {
    char values[4][kWeakTextSize] = {"0.00000100000000000000000", "", "0.2", "5.85E-10"};
    char ph[kWeakTextSize] = {}, none[kWeakTextSize] = {};
    ASSERT_EQ(weakacidbase(values, ph, none, none, 0), 0);
    EXPECT_STREQ(values[1], "0.00000100000000000000000 + ");
    EXPECT_STREQ(values[0], "1E-06");
}

} // namespace
