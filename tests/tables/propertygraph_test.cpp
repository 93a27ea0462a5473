// The property graph without a window: the range and scale of a property, the places of the
// symbols in both views, the pen's steps, missing values, and a range of zero width.
#include "engine/elements.h"
#include "tables/propertygraph.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using namespace propertygraph;

using Place = std::tuple<int, int, int>; // z, x, y

std::vector<Place> placesOf(const Graph& g, std::initializer_list<int> zs) {
    std::vector<Place> out;
    for (const Symbol& s : g.symbols)
        if (std::find(zs.begin(), zs.end(), s.z) != zs.end()) out.emplace_back(s.z, s.x, s.y);
    return out;
}

bool drawn(const Graph& g, int z) {
    return std::any_of(g.symbols.begin(), g.symbols.end(), [z](const Symbol& s) { return s.z == z; });
}

TEST(PropertyGraphChoice, StoredChoiceOutsideTheRadiosIsTheAtomicMass) {
    const std::pair<int, int> cases[] = {{0, 101},   {100, 101}, {116, 101}, {-1, 101},
                                         {101, 101}, {110, 110}, {115, 115}};
    for (const auto& [stored, shown] : cases)
        EXPECT_EQ(shownProperty(stored), shown) << stored;
    const std::pair<int, int> steps[] = {{101, 3}, {102, 4}, {103, 5}, {110, 4},
                                         {112, 3}, {113, 5}, {114, 6}, {115, 5}};
    for (const auto& [property, step] : steps)
        EXPECT_EQ(stepOf(property), step) << property;
}

TEST(PropertyGraphValues, OnlyTheTwoMarksAreMissing) {
    const std::pair<float, bool> cases[] = {{-1.0f, true},    {-999.0f, true},      {0.0f, false},
                                            {-0.0f, false},   {-1.0000001f, false}, {-998.9f, false},
                                            {-272.2f, false}, {1.0f, false}};
    for (const auto& [value, missing] : cases)
        EXPECT_EQ(isMissing(value), missing) << value;

    // The stable isotopes are counts: technetium's 0 is a value, plotted on the axis.
    const Values isotopes = propertyValues(115);
    EXPECT_FLOAT_EQ(isotopes.value[26 - 1], 4.0f);
    EXPECT_TRUE(isotopes.known[43 - 1]);
    EXPECT_FLOAT_EQ(isotopes.value[43 - 1], 0.0f);
    // The noble gases have no electronegativity.
    const Values en = propertyValues(112);
    for (int z : {2, 10, 18, 36, 54, 86})
        EXPECT_FALSE(en.known[z - 1]) << z;
    EXPECT_TRUE(en.known[9 - 1]);
}

TEST(PropertyGraphLayout, RelativeAtomicMassOfAllElementsRunsTwice) {
    const Graph g = layout(101, propertyValues(101), false);
    EXPECT_FLOAT_EQ(g.minimum, 0.0f);
    EXPECT_FLOAT_EQ(g.maximum, 260.0f); // lawrencium, the heaviest of the table
    EXPECT_EQ(g.maximumText, "260");
    EXPECT_EQ(g.top, 250);
    EXPECT_EQ(g.symbols.size(), 103u);
    // Hydrogen to xenon in one run from x 20, caesium starting the second at x 20.
    EXPECT_EQ(placesOf(g, {1, 2, 3, 54, 55, 56, 103}), (std::vector<Place>{{1, 20, 393},
                                                                           {2, 27, 390},
                                                                           {3, 39, 387},
                                                                           {54, 596, 267},
                                                                           {55, 20, 266},
                                                                           {56, 32, 261},
                                                                           {103, 577, 143}}));
}

TEST(PropertyGraphLayout, MainGroupsOfTheRelativeAtomicMass) {
    const Graph g = layout(101, propertyValues(101), true);
    EXPECT_FLOAT_EQ(g.maximum, 226.0254f); // radium, not a heavier element of another group
    EXPECT_EQ(g.maximumText, "226.025");
    EXPECT_EQ(g.top, 250);
    EXPECT_EQ(g.symbols.size(), 44u);
    for (int z : {21, 26, 30, 57, 72, 92, 103})
        EXPECT_FALSE(drawn(g, z)) << z;
    // Each group in its column, 13 pixels per member.
    EXPECT_EQ(placesOf(g, {1, 3, 87, 2, 86, 88, 6}), (std::vector<Place>{{1, 25, 392},
                                                                         {2, 533, 389},
                                                                         {3, 38, 386},
                                                                         {6, 273, 380},
                                                                         {86, 598, 148},
                                                                         {87, 103, 147},
                                                                         {88, 188, 143}}));
    int members = 0;
    for (const GroupColumn& c : kGroupColumns) {
        members += c.memberCount;
        for (int i = 0; i < c.memberCount; ++i)
            EXPECT_EQ(&kGroupColumns[columnOf(c.members[i])], &c);
    }
    EXPECT_EQ(members, 44);
    EXPECT_EQ(columnOf(26), -1);
}

TEST(PropertyGraphLayout, MeltingPointsBelowZeroSitUnderTheAxis) {
    for (bool mainGroups : {false, true}) {
        const Graph g = layout(102, propertyValues(102), mainGroups);
        EXPECT_FLOAT_EQ(g.minimum, -272.2f); // helium
        EXPECT_FLOAT_EQ(g.maximum, 3550.0f); // carbon
        EXPECT_EQ(g.maximumText, "3550");
        EXPECT_EQ(g.top, 232);
        EXPECT_FALSE(drawn(g, 97)); // berkelium: no melting point
        for (const Symbol& s : g.symbols) {
            if (s.z == 1 || s.z == 2) {
                EXPECT_GT(s.y, kAxisY - kSymbolRise) << s.z; // below the axis
            }
        }
    }
    const Graph all = layout(102, propertyValues(102), false);
    EXPECT_EQ(all.symbols.size(), 102u);
    // The caesium rule belongs to the relative atomic mass alone.
    EXPECT_EQ(placesOf(all, {2, 55, 103}),
              (std::vector<Place>{{2, 27, 410}, {55, 294, 392}, {103, 610, 287}}));
}

TEST(PropertyGraphLayout, MissingValuesLeaveNoSymbolAndNoGap) {
    const Graph g = layout(112, propertyValues(112), false);
    for (int z : {2, 10, 18, 36, 54, 86, 103})
        EXPECT_FALSE(drawn(g, z)) << z;
    // 96 elements have a value (the lanthanides Pm, Eu, Tb and Yb among them); the pen runs
    // past the right edge before the last two.
    const Values en = propertyValues(112);
    EXPECT_EQ(std::count(std::begin(en.known), std::end(en.known), true), 96);
    EXPECT_EQ(g.symbols.size(), 94u);
    // Lithium follows hydrogen as if helium were not in the table.
    EXPECT_EQ(placesOf(g, {1, 3, 4}), (std::vector<Place>{{1, 20, 255}, {3, 23, 332}, {4, 26, 295}}));
}

TEST(PropertyGraphLayout, CloseValuesRunThePenPastTheEdge) {
    const Values heat = propertyValues(109);
    const Graph g = layout(109, heat, false);
    const long known = std::count(std::begin(heat.known), std::end(heat.known), true);
    EXPECT_LT(static_cast<long>(g.symbols.size()), known);
    EXPECT_EQ(placesOf(g, {57, 58, 59}), (std::vector<Place>{{57, 601, 390}, {58, 613, 390}}));
    for (const Symbol& s : g.symbols)
        EXPECT_LT(s.x, kPenLimitX);
}

TEST(PropertyGraphLayout, PenStepsByHeightAndByTheLettersOfTheSymbolBefore) {
    // Heat of vaporisation (step 6) of six elements: a jump of 8 pixels or more advances by
    // the step; a smaller one by 12 after a two-letter symbol and by 7 after a one-letter one.
    Values v;
    const float values[] = {0, 100, 100, 100, 100, 100};
    for (int i = 0; i < 6; ++i) {
        v.value[i] = values[i];
        v.known[i] = true;
    }
    const Graph g = layout(114, v, false);
    EXPECT_EQ(g.top, 250);
    EXPECT_EQ(placesOf(g, {1, 2, 3, 4, 5, 6}),
              (std::vector<Place>{
                  {1, 20, 393}, {2, 26, 143}, {3, 38, 143}, {4, 50, 143}, {5, 62, 143}, {6, 69, 143}}));
}

TEST(PropertyGraphLayout, RangeOfZeroWidthPutsEverythingOnTheAxis) {
    Values missing;
    for (float& x : missing.value)
        x = -1.0f;
    Values zeros; // every value 0
    for (bool& k : zeros.known)
        k = true;
    for (bool mainGroups : {false, true}) {
        const Graph none = layout(101, missing, mainGroups);
        EXPECT_TRUE(none.symbols.empty());
        EXPECT_EQ(none.top, 0);
        EXPECT_EQ(none.maximumText, "0");

        const Graph flat = layout(110, zeros, mainGroups);
        EXPECT_EQ(flat.top, 0);
        EXPECT_FALSE(flat.symbols.empty());
        for (const Symbol& s : flat.symbols)
            EXPECT_EQ(s.y, kAxisY - kSymbolRise) << s.z;
    }
}

} // namespace
