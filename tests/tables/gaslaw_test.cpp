// The gas relations without a window: each relation solved for each of its fields, the
// field and denominator errors, and roots of negative quotients.
#include "tables/gaslaw.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using gaslaw::FieldTexts;
using gaslaw::Outcome;

// One consistent set of values per relation, as the fields hold them.
struct Consistent {
    // The relation number, as lawOfField gives it for each of the set's field ids.
    int law;
    // Pairs of field id and text. Each text must be exactly what solve writes back, so a computed
    // value such as 24.6171 is listed with the digits the solver prints, not with more.
    std::vector<std::pair<int, std::string>> values;
};
// One set per relation, 1 to 4. The field ids here are the same ranges that
// FieldsBelongToTheirRelation checks.
const Consistent kSets[] = {
    // 2 atm * 24.6171 dm3 = 2 mol * 0.082057 * 300 K
    {1, {{101, "2"}, {102, "24.6171"}, {103, "2"}, {104, "300"}}},
    // 1 atm * 2 dm3 / 300 K = 2 atm * 1 dm3 / 300 K
    {2, {{106, "1"}, {107, "2"}, {108, "300"}, {109, "2"}, {110, "1"}, {111, "300"}}},
    // 400 m/s / 100 m/s = (32 / 2)^1/2
    {3, {{112, "400"}, {113, "100"}, {114, "32"}, {115, "2"}}},
    // 9 J = 1/2 * 2 kg * (3 m/s)^2
    {4, {{116, "9"}, {117, "2"}, {118, "3"}}},
};

// Each set is solved once per field: that field is blanked and every text must come back
// unchanged. For example, blanking 102 gives V = 2 * 0.082057 * 300 / 2 = 24.6171, the same text
// as listed.
TEST(GasLaw, EachRelationIsSolvedForEachOfItsFields) {
    for (const Consistent& set : kSets) {
        // The set must name every field of its relation, so that each pass leaves exactly one
        // field empty.
        ASSERT_EQ(gaslaw::lawFields(set.law).size(), set.values.size());
        // The index into set.values of the field that is blanked and then solved for in this pass.
        for (size_t missing = 0; missing < set.values.size(); ++missing) {
            FieldTexts texts;
            // Only the blanked field holds the empty text; every other field holds its consistent
            // value.
            for (size_t i = 0; i < set.values.size(); ++i)
                texts[set.values[i].first] = i == missing ? "" : set.values[i].second;
            const int field = set.values[missing].first;
            // Each field must map back to the relation whose set lists it.
            EXPECT_EQ(gaslaw::lawOfField(field), set.law);
            // The solved field is streamed so that a failure names which unknown could not be
            // found.
            ASSERT_EQ(gaslaw::solve(set.law, texts), Outcome::Solved) << field;
            // This covers both the recomputed field and the untouched ones, so solve must neither
            // alter the given texts nor format the answer with other digits.
            for (const auto& [id, text] : set.values)
                EXPECT_EQ(texts[id], text) << "law " << set.law << ", solved for " << field;
        }
    }
}

// Texts missing from a case's map are absent fields. For the "abc" case, P = 1 * 0.082057 * 273 /
// 22.4 ≈ 1.0000697, shown as 1.00007. In the next case, 22.4 / (0.082057 * 273) ≈ 0.99993.
TEST(GasLaw, ExamplesOfTheTool) {
    const struct {
        int law;
        FieldTexts texts;
        int field;
        const char* result;
    } cases[] = {
        {1, {{101, "1"}, {102, "0.082057"}, {103, "1"}}, 104, "1"},
        {2, {{106, "1"}, {107, "2"}, {108, "300"}, {109, "2"}, {111, "300"}}, 110, "1"},
        // A field that holds no number is the one solved for; blanks inside numbers are ignored.
        {1, {{101, "abc"}, {102, "22.4"}, {103, "1"}, {104, "273"}}, 101, "1.00007"},
        {1, {{101, "1"}, {102, "2 2.4"}, {103, "1.2.3"}, {104, "27 3"}}, 103, "0.99993"},
        // The kinetic energy is computed for any mass and speed, zero included.
        {4, {{117, "0"}, {118, "0"}}, 116, "0"},
        {4, {{117, "1e200"}, {118, "1e200"}}, 116, "INF"},
        // No real root of a negative quotient.
        {3, {{113, "100"}, {114, "-4"}, {115, "1"}}, 112, "NAN"},
        {4, {{116, "-2"}, {117, "1"}}, 118, "NAN"},
    };
    for (const auto& c : cases) {
        FieldTexts texts = c.texts;
        // Solved is expected even when the result text is INF or NAN, so those are results and not
        // errors.
        ASSERT_EQ(gaslaw::solve(c.law, texts), Outcome::Solved) << c.field;
        EXPECT_EQ(texts[c.field], c.result) << c.field;
        // The solved field is skipped here because its input ("abc" in one case) is overwritten by
        // the result.
        for (const auto& [id, text] : c.texts)
            if (id != c.field) {
                EXPECT_EQ(texts[id], text) << id;
            }
    }
}

// Each case's name says which field sits in the denominator. "-0" and "0.0" must count as zero
// just like "0".
TEST(GasLaw, ErrorsLeaveEveryFieldAsItWas) {
    const struct {
        const char* name;
        int law;
        FieldTexts texts;
        Outcome outcome;
    } cases[] = {
        {"no field empty", 1, {{101, "1"}, {102, "2"}, {103, "3"}, {104, "4"}}, Outcome::Fields},
        {"two fields empty", 2, {{106, "1"}, {107, "2"}, {108, "3"}, {109, "4"}}, Outcome::Fields},
        {"every field empty", 4, {}, Outcome::Fields},
        {"two fields not numbers", 3, {{112, "x"}, {113, "1x"}, {114, "2"}, {115, "3"}}, Outcome::Fields},
        {"V = 0 with P empty", 1, {{102, "0"}, {103, "1"}, {104, "300"}}, Outcome::Denominator},
        {"V = -0 with P empty", 1, {{102, "-0"}, {103, "1"}, {104, "300"}}, Outcome::Denominator},
        {"P = 0 with V empty", 1, {{101, "0"}, {103, "1"}, {104, "300"}}, Outcome::Denominator},
        {"T = 0 with n empty", 1, {{101, "1"}, {102, "1"}, {104, "0"}}, Outcome::Denominator},
        {"n = 0 with T empty", 1, {{101, "1"}, {102, "1"}, {103, "0.0"}}, Outcome::Denominator},
        {"V1 T2 = 0 with P1 empty",
         2,
         {{107, "0"}, {108, "300"}, {109, "1"}, {110, "1"}, {111, "300"}},
         Outcome::Denominator},
        {"P1 T2 = 0 with V1 empty",
         2,
         {{106, "1"}, {108, "300"}, {109, "1"}, {110, "1"}, {111, "0"}},
         Outcome::Denominator},
        {"P2 V2 = 0 with T1 empty",
         2,
         {{106, "1"}, {107, "1"}, {109, "0"}, {110, "1"}, {111, "300"}},
         Outcome::Denominator},
        {"T1 V2 = 0 with P2 empty",
         2,
         {{106, "1"}, {107, "1"}, {108, "300"}, {110, "0"}, {111, "300"}},
         Outcome::Denominator},
        {"T1 P2 = 0 with V2 empty",
         2,
         {{106, "1"}, {107, "1"}, {108, "0"}, {109, "1"}, {111, "300"}},
         Outcome::Denominator},
        {"P1 V1 = 0 with T2 empty",
         2,
         {{106, "0"}, {107, "1"}, {108, "300"}, {109, "1"}, {110, "1"}},
         Outcome::Denominator},
        {"m1 = 0 with v1 empty", 3, {{113, "1"}, {114, "2"}, {115, "0"}}, Outcome::Denominator},
        {"m1 = 0 with v2 empty", 3, {{112, "1"}, {114, "2"}, {115, "0"}}, Outcome::Denominator},
        {"m2 / m1 = 0 with v2 empty", 3, {{112, "1"}, {114, "0"}, {115, "2"}}, Outcome::Denominator},
        {"v2 = 0 with m2 empty", 3, {{112, "1"}, {113, "0"}, {115, "2"}}, Outcome::Denominator},
        {"v1 = 0 with m1 empty", 3, {{112, "0"}, {113, "1"}, {114, "2"}}, Outcome::Denominator},
        {"v = 0 with m empty", 4, {{116, "1"}, {118, "0"}}, Outcome::Denominator},
        {"m = 0 with v empty", 4, {{116, "1"}, {117, "0"}}, Outcome::Denominator},
        {"no relation chosen", 0, {{101, "1"}, {102, "1"}, {103, "1"}}, Outcome::Nothing},
        {"no such relation", 5, {{116, "1"}, {117, "1"}}, Outcome::Nothing},
    };
    // Every entry in the map after solve must equal its input, or be empty if it was not given.
    // Solve may therefore add keys, but only with empty text.
    for (const auto& c : cases) {
        FieldTexts texts = c.texts;
        EXPECT_EQ(gaslaw::solve(c.law, texts), c.outcome) << c.name;
        for (auto& [id, text] : texts) {
            const auto it = c.texts.find(id);
            EXPECT_EQ(text, it == c.texts.end() ? "" : it->second) << c.name << ": " << id;
        }
    }
}

// The text has 40 characters. Cutting it to 39 drops the "x" and leaves "1" with blanks, read as
// 1, so T = 1 * 0.082057 / (1 * 0.082057) = 1.
TEST(GasLaw, TextBeyond39CharactersIsCutBeforeTheCheck) {
    FieldTexts texts{{101, "1" + std::string(38, ' ') + "x"}, {102, "0.082057"}, {103, "1"}};
    ASSERT_EQ(gaslaw::solve(1, texts), Outcome::Solved);
    EXPECT_EQ(texts[104], "1");
}

// Code 44 gives English. The other codes tried here (0, 45, 47) give the Norwegian text. The
// strings are compared byte for byte.
TEST(GasLaw, BoxTextsFollowTheLanguage) {
    EXPECT_STREQ(gaslaw::fieldsErrorText(44),
                 "One of the fields must be empty.\nThe rest of the fields must contain valid numbers.");
    EXPECT_STREQ(
        gaslaw::fieldsErrorText(47),
        "Ett av feltene skal v\xE6re tomt.\nDe resterende feltene skal inneholde gyldige tallverdier.");
    EXPECT_STREQ(gaslaw::fieldsErrorText(0), gaslaw::fieldsErrorText(47));
    EXPECT_STREQ(gaslaw::denominatorErrorText(44), "Calculation Error: Denominator=0 !!");
    EXPECT_STREQ(gaslaw::denominatorErrorText(47), "Beregningsfeil: Nevner=0 !!");
    EXPECT_STREQ(gaslaw::denominatorErrorText(45), "Beregningsfeil: Nevner=0 !!");
}

TEST(GasLaw, FieldsBelongToTheirRelation) {
    // The scan runs one past each end and across the gaps, so ids 100, 105, 119 and 120 must map
    // to relation 0.
    for (int field = 100; field <= 120; ++field) {
        const int expected = field >= 101 && field <= 104   ? 1
                             : field >= 106 && field <= 111 ? 2
                             : field >= 112 && field <= 115 ? 3
                             : field >= 116 && field <= 118 ? 4
                                                            : 0;
        EXPECT_EQ(gaslaw::lawOfField(field), expected) << field;
    }
    // Relation 0 owns no fields.
    EXPECT_TRUE(gaslaw::lawFields(0).empty());
}

} // namespace
