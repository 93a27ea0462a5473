// The periodic table without a window: where each element's button stands, which property a
// stored choice shows, and the value texts of every property for telling elements.
#include "base/settings.h"
#include "engine/elements.h"
#include "support/globals.h"
#include "tables/periodictable.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <utility>

namespace {

using namespace periodictable;

TEST(PeriodicTableCells, ElementsStandInTheirPeriodsAndGroups) {
    struct Case {
        int z;
        int column;
        int y;
    } cases[] = {
        {1, 1, 66},    {2, 18, 66},  {3, 1, 90},    {4, 2, 90},    {5, 13, 90},
        {10, 18, 90},  {11, 1, 114}, {12, 2, 114},  {13, 13, 114}, {18, 18, 114},
        {19, 1, 138},  {26, 8, 138}, {36, 18, 138}, {37, 1, 162},  {54, 18, 162},
        {55, 1, 186},  {57, 3, 186}, {58, 5, 225},  {71, 18, 225}, {72, 4, 186},
        {86, 18, 186}, {87, 1, 210}, {89, 3, 210},  {90, 5, 249},  {103, 18, 249},
    };
    for (const Case& c : cases) {
        const Cell cell = cellOf(c.z);
        EXPECT_EQ(cell.column, c.column) << c.z;
        EXPECT_EQ(cell.y, c.y) << c.z;
    }
    EXPECT_EQ(columnX(1), 2);
    EXPECT_EQ(columnX(18), 342);

    // No two elements share a place, and every place lies inside the table.
    std::set<std::pair<int, int>> places;
    for (int z = 1; z <= kElementCount; ++z) {
        const Cell cell = cellOf(z);
        EXPECT_TRUE(places.insert({cell.column, cell.y}).second) << z;
        EXPECT_GE(cell.column, 1) << z;
        EXPECT_LE(cell.column, 18) << z;
    }
}

TEST(PeriodicTableProperty, StoredChoiceOutsideTheRadiosShowsTheAtomicNumber) {
    const std::pair<int, int> cases[] = {
        {604, 604}, {605, 605}, {613, 613}, {623, 623}, {625, 625}, {696, 696},
        {624, 604}, {0, 604},   {697, 604}, {603, 604}, {626, 604}, {-5, 604},
    };
    for (const auto& [stored, shown] : cases)
        EXPECT_EQ(shownProperty(stored), shown) << stored;
}

// The texts of every property for hydrogen, carbon, iron, protactinium and berkelium, with the
// missing values of the element table as empty texts.
TEST(PeriodicTableValues, EveryPropertyOfTellingElementsInBothLanguages) {
    constexpr int kZ[5] = {1, 6, 26, 91, 97};
    struct Row {
        int property;
        std::array<const char*, 5> norwegian;
        std::array<const char*, 5> english; // all null: as the Norwegian
    };
    const Row rows[] = {
        {kAtomicNumber, {"1", "6", "26", "91", "97"}, {}},
        {kName,
         {"Hydrogen", "Karbon", "Jern", "Protactinium", "Berkelium"},
         {"Hydrogen", "Carbon", "Iron", "Protactinium", "Berkelium"}},
        {kAtomicMass, {"1.007940", "12.011000", "55.845001", "231.035873", "247.000000"}, {}},
        {kMeltingPoint, {"-259.140015", "3550.000000", "1535.000000", "1600.000000", ""}, {}},
        {kBoilingPoint, {"-252.869995", "4827.000000", "2750.000000", "", ""}, {}},
        {kDensity, {"0.071000", "2.260000", "7.860000", "15.400000", ""}, {}},
        {kCovalentRadius, {"0.320000", "0.770000", "1.170000", "", ""}, {}},
        {kAtomicRadius, {"0.790000", "0.910000", "1.720000", "", ""}, {}},
        {kAtomicVolume, {"14.400000", "4.580000", "7.100000", "15.000000", ""}, {}},
        {kIonisationPotential, {"13.598000", "11.260000", "7.870000", "5.890000", "6.230000"}, {}},
        {kSpecificHeat, {"14.304000", "0.710000", "0.440000", "", ""}, {}},
        {kElectricalConductivity, {"", "0.000610", "0.093300", "0.052900", ""}, {}},
        {kThermalConductivity, {"0.001815", "1.290000", "0.802000", "0.470000", "0.100000"}, {}},
        {kElectronegativity, {"2.200000", "2.550000", "1.830000", "1.500000", "1.300000"}, {}},
        {kHeatOfFusion, {"0.058680", "", "13.800000", "12.300000", ""}, {}},
        {kHeatOfVaporisation, {"0.449360", "355.799988", "349.600006", "", ""}, {}},
        {kAcidBase, {"Amfot.", "Sur", "Amfot.", "Basisk", ""}, {"Amphot.", "Acidic", "Amphot.", "Basic", ""}},
        {kStableIsotopes, {"2", "2", "4", "0", "0"}, {}},
        {kElectronConfiguration,
         {"1s^1", "1s^2 2s^2 2p^2", "[Ar]3d^6 4s^2", "[Rn]5f^2 6d^1 7s^2", "[Rn]5f^9 7s^2"},
         {}},
        {kOxidationStates, {"1,-1", "4,-4,2", "2,3", "5,4", "3,4"}, {}},
        // Protactinium has no boiling point and is solid all the same; berkelium has no
        // melting point and so no phase.
        {kPhase, {"Gass", "Fast", "Fast", "Fast", ""}, {"Gas", "Solid", "Solid", "Solid", ""}},
        {kCrystalStructure,
         {"Heksagonal", "Heksagonal", "Romsentrert kubisk", "Orthorombisk", ""},
         {"Hexagonal", "Hexagonal", "Cubic, body centered", "Orthorhombic", ""}},
    };
    testsupport::GlobalsScope globals;
    std::set<int> covered;
    for (const Row& row : rows) {
        covered.insert(row.property);
        for (int language : {47, 44}) {
            g_language = language;
            const auto& texts = language == 44 && row.english[0] ? row.english : row.norwegian;
            for (int i = 0; i < 5; ++i)
                EXPECT_EQ(valueText(row.property, kZ[i]), texts[i])
                    << "property " << row.property << ", Z " << kZ[i] << ", language " << language;
        }
    }
    EXPECT_EQ(covered.size(), 22u); // every radio of the table
    EXPECT_EQ(valueText(kNoProperty, 26), "");
    EXPECT_EQ(valueText(kAtomicNumber, 0), "");
    EXPECT_EQ(valueText(kAtomicNumber, 104), "");
}

TEST(PeriodicTableValues, PhaseAtTwentyDegrees) {
    testsupport::GlobalsScope globals;
    g_language = 44;
    struct Case {
        int z;
        const char* phase;
    } cases[] = {
        {1, "Gas"},     // boils at -252.87
        {80, "Liquid"}, // mercury melts at -38.87
        {35, "Liquid"}, // bromine melts at -7.2 and boils at 58.78
        {55, "Solid"},  // caesium melts at 28.4
        {97, ""},       // berkelium: no melting point
    };
    for (const Case& c : cases)
        EXPECT_EQ(valueText(kPhase, c.z), c.phase) << c.z;

    // The rule at its edges, in both languages.
    struct Edge {
        float melting, boiling;
        const char *english, *norwegian;
    } edges[] = {
        {-10.0f, 19.9f, "Gas", "Gass"},     {-10.0f, 20.0f, "Liquid", "Veske"},
        {20.0f, 100.0f, "Liquid", "Veske"}, {20.5f, 100.0f, "Solid", "Fast"},
        {20.5f, -999.0f, "Solid", "Fast"},  {-999.0f, -999.0f, "", ""},
        {-999.0f, -300.0f, "", ""},         {-300.0f, 500.0f, "", ""},
    };
    for (const Edge& e : edges) {
        EXPECT_STREQ(phaseText(e.melting, e.boiling, true), e.english) << e.melting << " " << e.boiling;
        EXPECT_STREQ(phaseText(e.melting, e.boiling, false), e.norwegian) << e.melting << " " << e.boiling;
    }
}

TEST(PeriodicTableValues, NoElectronegativityForTheNobleGasesAndLawrencium) {
    testsupport::GlobalsScope globals;
    g_language = 47;
    for (int z : {2, 10, 18, 36, 54, 86, 103})
        EXPECT_EQ(valueText(kElectronegativity, z), "") << z;
    EXPECT_EQ(valueText(kElectronegativity, 9), "3.980000");
    // Technetium has no stable isotope: "0", never an empty field.
    EXPECT_EQ(valueText(kStableIsotopes, 43), "0");
    EXPECT_EQ(valueText(kName, 5), "Bor  "); // the table's name, blanks kept
}

} // namespace
