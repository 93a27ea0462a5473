// Unit conversions without a window: the converted texts of every group from every field,
// the examples whose rounding shows the single-precision factors, and the number errors.
#include "tables/unitconv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using unitconv::FieldTexts;
using unitconv::Outcome;

// A text typed into one field of a group. The expected map lists only the fields checked, which
// need not be the whole group.
struct Example {
    int source;
    const char* typed;
    FieldTexts expected; // the other fields of the group after the conversion
};

// Each conversion starts from a map holding only the source. For example, 0 typed in 102 gives
// 273.15 in 101 and 32 in 103.
TEST(UnitConversion, ExamplesGiveTheirTexts) {
    const Example examples[] = {
        {102, "0", {{101, "273.15"}, {103, "32"}}},
        {102, "100", {{101, "373.15"}, {103, "212"}}},
        {103, "-40", {{101, "233.15"}, {102, "-40"}}},
        {101, "0", {{102, "-273.15"}, {103, "-459.67"}}},
        {120, "1", {{111, "101325"}, {114, "760.002"}, {118, "14.6959"}, {119, "1.01325"}}},
        {154, "1", {{147, "3.6E+06"}, {148, "3.6E+13"}, {153, "3412.13"}}},
        {147, "1", {{154, "2.77778E-07"}, {151, "9.47813E-09"}}},
        // The single-precision factors show in the sixth digit.
        {175, "1", {{171, "1609.34"}, {172, "63359.8"}, {173, "5279.99"}, {174, "1760"}}},
        {211, "1", {{208, "0.453592"}, {209, "7000"}, {210, "14.5833"}}},
        {168, "1", {{167, "745.7"}}},
        {195, "1", {{190, "9.80665"}, {191, "980665"}}},
    };
    for (const Example& e : examples) {
        FieldTexts texts{{e.source, e.typed}};
        EXPECT_EQ(unitconv::convert(e.source, texts), Outcome::Converted) << e.source;
        // The source field is read but never rewritten.
        EXPECT_EQ(texts[e.source], e.typed) << "the source keeps its text";
        for (const auto& [field, text] : e.expected)
            EXPECT_EQ(texts[field], text) << e.source << " " << e.typed << " -> " << field;
    }
}

// One quantity in every unit of its group, from standard tables of conversion factors
// (1 atm, 1 kWh, 1 metric horsepower, 1 kgf, 1 mile, 1 lb; degrees exactly). Typed into any
// field of the group, it comes out in every other field to within the rounding of the
// six-digit factors.
struct Equivalent {
    // Field id of one unit of the group.
    int field;
    // The same quantity expressed in that field's unit.
    double value;
};
// One row per unit group; the row order does not follow the field numbers.
const std::vector<std::vector<Equivalent>> kEquivalents = {
    {{101, 373.15}, {102, 100}, {103, 212}},
    {{111, 101325},
     {112, 68087.3},
     {113, 2116.22},
     {114, 760.0},
     {115, 406.782},
     {116, 33.8985},
     {117, 29.9213},
     {118, 14.6959},
     {119, 1.01325},
     {120, 1},
     {121, 0.944740},
     {122, 0.00656072}},
    {{147, 3.6e6},
     {148, 3.6e13},
     {149, 1.34102},
     {150, 0.860112},
     {151, 0.0341214},
     {152, 859845},
     {153, 3412.14},
     {154, 1}},
    {{167, 735.499}, {168, 0.986320}, {169, 1}},
    {{190, 9.80665},
     {191, 980665},
     {192, 70.9316},
     {193, 35.2740},
     {194, 2.20462},
     {195, 1},
     {196, 0.000984207}},
    {{171, 1609.344}, {172, 63360}, {173, 5280}, {174, 1760}, {175, 1}},
    {{208, 0.45359237}, {209, 7000}, {210, 14.5833}, {211, 1}},
};

TEST(UnitConversion, EveryFieldConvertsToEveryOtherFieldOfItsGroup) {
    // Equal counts mean every group returned by groups() has a row here.
    ASSERT_EQ(unitconv::groups().size(), kEquivalents.size());
    for (const auto& row : kEquivalents) {
        const unitconv::UnitGroup* group = unitconv::groupOf(row.front().field);
        ASSERT_NE(group, nullptr);
        // The row must name every field of its group, so each field is both typed into and
        // checked.
        ASSERT_EQ(group->fields.size(), row.size()) << group->box;
        for (const Equivalent& from : row) {
            EXPECT_EQ(unitconv::groupOf(from.field), group);
            char typed[40];
            // Nine significant digits carry values such as 0.45359237 and 1609.344 without loss.
            std::snprintf(typed, sizeof typed, "%.9g", from.value);
            FieldTexts texts{{from.field, typed}};
            ASSERT_EQ(unitconv::convert(from.field, texts), Outcome::Converted) << from.field;
            for (const Equivalent& to : row) {
                if (to.field == from.field) continue;
                // strtod accepts the exponent form that convert writes, such as "3.6E+06".
                const double got = std::strtod(texts[to.field].c_str(), nullptr);
                // The tolerance is relative: for 5280 it is about 0.16, which admits the 5279.99
                // of the examples.
                EXPECT_NEAR(got, to.value, std::fabs(to.value) * 3e-5)
                    << from.field << " -> " << to.field << ": " << texts[to.field];
            }
        }
    }
}

TEST(UnitConversion, BlanksInsideANumberAreIgnored) {
    for (const auto& row : kEquivalents) {
        for (const Equivalent& from : row) {
            // " 1 000 " must convert exactly like "1000".
            FieldTexts spaced{{from.field, " 1 000 "}}, plain{{from.field, "1000"}};
            EXPECT_EQ(unitconv::convert(from.field, spaced), Outcome::Converted);
            unitconv::convert(from.field, plain);
            // The source texts are made equal so that the comparison covers only the converted
            // fields.
            spaced[from.field] = plain[from.field];
            EXPECT_EQ(spaced, plain) << from.field;
        }
    }
}

// Only the fields of field 171's group may change; 172 holds stale text to show that it is
// overwritten.
TEST(UnitConversion, OnlyTheSourcesGroupChanges) {
    const FieldTexts others{{101, "1"}, {102, "2"}, {111, "3"}, {147, "4"},
                            {167, "5"}, {190, "6"}, {208, "8"}, {172, "stale"}};
    FieldTexts texts = others;
    texts[171] = "2";
    ASSERT_EQ(unitconv::convert(171, texts), Outcome::Converted);
    for (const auto& [field, text] : others)
        if (field != 172) {
            EXPECT_EQ(texts[field], text) << field;
        }
    // 2 * 63360 / 1609.344 ≈ 78.7402.
    EXPECT_EQ(texts[172], "78.7402");
}

// An empty length source gives Nothing, while a blank mass source gives NumberError; 104 belongs
// to no group.
TEST(UnitConversion, NumberErrorsAndEmptySources) {
    const struct {
        const char* name;
        int source;
        FieldTexts texts;
        Outcome outcome;
    } cases[] = {
        {"letter after the number", 171, {{171, "1x"}}, Outcome::NumberError},
        {"two points", 120, {{120, "1.2.3"}}, Outcome::NumberError},
        {"letter in a temperature", 101, {{101, "1x"}}, Outcome::NumberError},
        {"empty length field", 171, {{171, ""}, {172, "5"}}, Outcome::Nothing},
        {"blank mass field", 208, {{208, "   "}}, Outcome::NumberError},
        {"empty temperature field", 102, {}, Outcome::NumberError},
        // The temperature fields are read in order and the text read last is checked: with
        // the source empty and Fahrenheit holding a number there is nothing to convert.
        {"empty kelvin, a number in fahrenheit", 101, {{103, "5"}}, Outcome::Nothing},
        {"empty kelvin, text in fahrenheit", 101, {{103, "x"}}, Outcome::NumberError},
        {"no unit field", 104, {{104, "1"}}, Outcome::Nothing},
        {"nothing remembered", 0, {{101, "1"}}, Outcome::Nothing},
    };
    for (const auto& c : cases) {
        FieldTexts texts = c.texts;
        EXPECT_EQ(unitconv::convert(c.source, texts), c.outcome) << c.name;
        // As in the gas test, every entry after the call equals its input or is empty.
        for (auto& [field, text] : texts) {
            const auto it = c.texts.find(field);
            EXPECT_EQ(text, it == c.texts.end() ? "" : it->second) << c.name << ": " << field;
        }
    }
}

// The text has 36 characters. Cutting it to 35 drops the "2", so 1 is converted and field 174
// shows 1.09361.
TEST(UnitConversion, TextBeyond35CharactersIsCutBeforeTheCheck) {
    const std::string typed = "1" + std::string(34, ' ') + "2"; // "12" without the cut
    FieldTexts texts{{171, typed}};
    ASSERT_EQ(unitconv::convert(171, texts), Outcome::Converted);
    EXPECT_EQ(texts[174], "1.09361");
    // The source keeps its full text even though only the cut text was read.
    EXPECT_EQ(texts[171], typed);

    FieldTexts tail{{171, std::string(35, '1') + "x"}};
    EXPECT_EQ(unitconv::convert(171, tail), Outcome::NumberError); // 35 digits: too long
}

// A value of 1e300 in field 122, multiplied up to field 111, exceeds the single-precision range
// and shows INF. 1e-300 in field 148 underflows and shows 0.
TEST(UnitConversion, ValuesBeyondTheSingleRangeGiveInfinity) {
    FieldTexts texts{{122, "1e300"}};
    ASSERT_EQ(unitconv::convert(122, texts), Outcome::Converted);
    EXPECT_EQ(texts[111], "INF");
    EXPECT_EQ(texts[119], "INF");
    FieldTexts tiny{{148, "1e-300"}};
    ASSERT_EQ(unitconv::convert(148, tiny), Outcome::Converted);
    EXPECT_EQ(tiny[147], "0");
}

// Unlike the gas texts, code 44 and the other code tried here (45) give English; only 47 gives
// Norwegian.
TEST(UnitConversion, NumberErrorTextFollowsTheLanguage) {
    EXPECT_STREQ(unitconv::numberErrorText(47), "TALLFEIL\n\n");
    EXPECT_STREQ(unitconv::numberErrorText(44), "NUMBER ERROR\n\n");
    EXPECT_STREQ(unitconv::numberErrorText(45), "NUMBER ERROR\n\n");
}

} // namespace
