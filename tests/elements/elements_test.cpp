// Element tables, English element names and the wrapped element texts.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "base/settings.h"
#include "engine/elements.h"
#include "support/globals.h"
#include "support/workdir.h"

namespace {

// One element of the Blue Obelisk Data Repository (Debian package bodr), the source of the
// symbols, English names and atomic weights the tables are checked against.
struct BodrElement {
    std::string symbol, name;
    double mass = 0;
};

// The elements of bodr's elements.xml by atomic number (empty when the file is missing).
std::map<int, BodrElement> bodrElements() {
    std::ifstream in("/usr/share/bodr/elements.xml");
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string xml = ss.str();
    auto valueAfter = [&](const std::string& block, const std::string& key, bool attribute) {
        const size_t at = block.find(key);
        if (at == std::string::npos) return std::string();
        const size_t from = attribute ? block.find("value=\"", at) + 7 : block.find('>', at) + 1;
        return block.substr(from, block.find(attribute ? '"' : '<', from) - from);
    };
    std::map<int, BodrElement> out;
    for (size_t at = xml.find("<atom "); at != std::string::npos; at = xml.find("<atom ", at + 1)) {
        const std::string block = xml.substr(at, xml.find("</atom>", at) - at);
        const std::string z = valueAfter(block, "bo:atomicNumber", false);
        if (z.empty()) continue;
        BodrElement e;
        e.symbol = valueAfter(block, "bo:symbol", true);
        e.name = valueAfter(block, "xml:lang=\"en\"", true);
        const std::string mass = valueAfter(block, "bo:mass\"", false);
        e.mass = mass.empty() ? 0 : std::stod(mass);
        out[std::stoi(z)] = e;
    }
    return out;
}

// Symbols, English names and atomic masses of all elements against bodr. The masses are the
// program's older standard atomic weights, within 0.03 u of bodr's; an element without a
// stable isotope carries the mass number of one of its isotopes.
TEST(ElementTable, SymbolsNamesAndMassesAgreeWithBodr) {
    testsupport::GlobalsScope globals;
    const std::map<int, BodrElement> bodr = bodrElements();
    ASSERT_GE(bodr.size(), static_cast<size_t>(kElementCount)) << "the bodr package is needed";
    g_language = 44;
    int englishNames = 0;
    for (int z = 1; z <= kElementCount; ++z) {
        SCOPED_TRACE(z);
        const ElementRecord& e = g_elements[z - 1];
        const BodrElement& b = bodr.at(z);
        EXPECT_EQ(e.atomicNumber, z);
        EXPECT_EQ(e.symbol, b.symbol);
        char name[16];
        if (engname(name, z) == 1) {
            ++englishNames;
            EXPECT_EQ(std::string(name), b.name);
        } else if (z != 55 && z != 74) { // the program's own "Cesium" and "Wolfram"
            EXPECT_EQ(std::string(e.name), b.name);
        }
        EXPECT_NEAR(e.atomicMass, b.mass, g_isotopes[z - 1].isotopeCount > 0 ? 0.03 : 2.5);
    }
    EXPECT_EQ(englishNames, 43);
}

// Norwegian names of their own and exact masses, which the formula parser computes with.
TEST(ElementTable, TellingNorwegianNamesAndExactMasses) {
    const struct {
        int z;
        const char* name;
        float mass;
    } rows[] = {
        {1, "Hydrogen", 1.00794f},     {26, "Jern", 55.845f},      {33, "Arsen(gr\xE5)", 74.92159f},
        {47, "S\xF8lv", 107.8682f},    {55, "Cesium", 132.90543f}, {74, "Wolfram", 183.84f},
        {80, "Kvikks\xF8lv", 200.59f}, {92, "Uran", 238.0289f},    {103, "Lawrencium", 260.0f},
        {25, "Mangan", 54.93805f}, // not the transposed 54.93085 of older tables
    };
    for (const auto& r : rows) {
        EXPECT_STREQ(g_elements[r.z - 1].name, r.name) << r.z;
        EXPECT_EQ(g_elements[r.z - 1].atomicMass, r.mass) << r.z;
    }
}

TEST(ElementTable, BoronKeepsItsTwoTrailingBlanks) {
    EXPECT_EQ(std::strlen(g_elements[4].name), 5u);
    EXPECT_EQ(std::string(g_elements[4].name), "Bor  ");
}

TEST(ElementTable, SymbolsAreUniqueAndWellFormed) {
    std::set<std::string> seen;
    for (const ElementRecord& e : g_elements) {
        const std::string s = e.symbol;
        ASSERT_GE(s.size(), 1u);
        ASSERT_LE(s.size(), 2u);
        EXPECT_TRUE(s[0] >= 'A' && s[0] <= 'Z') << s;
        if (s.size() == 2) {
            EXPECT_TRUE(s[1] >= 'a' && s[1] <= 'z') << s;
        }
        EXPECT_TRUE(seen.insert(s).second) << s;
    }
}

struct TellingRow {
    int z;
    float melting, boiling, density, electronegativity;
    std::vector<int> oxidation;
    float covalent, atomic, volume, ionisation, specificHeat, vaporisation, fusion;
    float electrical, thermal;
    int acidBase, structure;
};

TEST(ElementTable, TellingRowsExactlyAsStored) {
    const TellingRow rows[] = {
        {1,
         -259.14f,
         -252.87f,
         0.071f,
         2.2f,
         {1, -1},
         0.32f,
         0.79f,
         14.4f,
         13.598f,
         14.304f,
         0.44936f,
         0.05868f,
         -1.0f,
         0.001815f,
         5,
         4},
        {6,
         3550.0f,
         4827.0f,
         2.26f,
         2.55f,
         {4, -4, 2},
         0.77f,
         0.91f,
         4.58f,
         11.26f,
         0.71f,
         355.8f,
         -1.0f,
         0.00061f,
         1.29f,
         4,
         4},
        {26,
         1535.0f,
         2750.0f,
         7.86f,
         1.83f,
         {2, 3},
         1.17f,
         1.72f,
         7.1f,
         7.87f,
         0.44f,
         349.6f,
         13.8f,
         0.0933f,
         0.802f,
         5,
         2},
        {91,
         1600.0f,
         -999.0f,
         15.4f,
         1.5f,
         {5, 4},
         -1.0f,
         -1.0f,
         15.0f,
         5.89f,
         -1.0f,
         -1.0f,
         12.3f,
         0.0529f,
         0.47f,
         6,
         7},
        {97,
         -999.0f,
         -999.0f,
         -1.0f,
         1.3f,
         {3, 4},
         -1.0f,
         -1.0f,
         -1.0f,
         6.23f,
         -1.0f,
         -1.0f,
         -1.0f,
         -1.0f,
         0.1f,
         -1,
         -1},
    };
    for (const TellingRow& r : rows) {
        SCOPED_TRACE(r.z);
        const ElementRecord& e = g_elements[r.z - 1];
        EXPECT_EQ(e.meltingPoint, r.melting);
        EXPECT_EQ(e.boilingPoint, r.boiling);
        EXPECT_EQ(e.density, r.density);
        EXPECT_EQ(e.electronegativity, r.electronegativity);
        std::vector<int> ox(5, 0);
        for (size_t i = 0; i < r.oxidation.size(); ++i)
            ox[i] = r.oxidation[i];
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(e.oxidationStates[i], ox[i]) << "slot " << i;
        EXPECT_EQ(e.covalentRadius, r.covalent);
        EXPECT_EQ(e.atomicRadius, r.atomic);
        EXPECT_EQ(e.atomicVolume, r.volume);
        EXPECT_EQ(e.ionisationPotential, r.ionisation);
        EXPECT_EQ(e.specificHeat, r.specificHeat);
        EXPECT_EQ(e.heatOfVaporisation, r.vaporisation);
        EXPECT_EQ(e.heatOfFusion, r.fusion);
        EXPECT_EQ(e.electricalConductivity, r.electrical);
        EXPECT_EQ(e.thermalConductivity, r.thermal);
        EXPECT_EQ(e.acidBaseCode, r.acidBase);
        EXPECT_EQ(e.crystalStructure, r.structure);
    }
}

struct IsotopeRow {
    int z;
    std::vector<std::pair<float, float>> slots; // (abundance, mass)
    const char* configuration;
};

TEST(IsotopeTable, TellingRowsAndConfigurations) {
    const IsotopeRow rows[] = {
        {1, {{99.985f, 1.007825f}, {0.015f, 2.014f}}, "1s^1"},
        {6, {{98.9f, 12.0f}, {1.1f, 13.003355f}}, "1s^2 2s^2 2p^2"},
        {26,
         {{91.72f, 55.93494f}, {5.9f, 53.939613f}, {2.1f, 56.935394f}, {0.28f, 57.933277f}},
         "[Ar]3d^6 4s^2"},
        {91, {}, "[Rn]5f^2 6d^1 7s^2"},
    };
    for (const IsotopeRow& r : rows) {
        SCOPED_TRACE(r.z);
        const IsotopeRecord& iso = g_isotopes[r.z - 1];
        ASSERT_EQ(iso.isotopeCount, r.slots.size());
        for (size_t i = 0; i < r.slots.size(); ++i) {
            EXPECT_EQ(iso.abundance[i], r.slots[i].first) << "slot " << i;
            EXPECT_EQ(iso.isotopeMass[i], r.slots[i].second) << "slot " << i;
        }
        EXPECT_STREQ(g_electronConfig[r.z - 1].configuration, r.configuration);
    }
}

// Electrons of a configuration such as "[Ar]3d^6 4s^2".
int electronCount(const std::string& config) {
    int count = 0;
    size_t pos = 0;
    if (!config.empty() && config[0] == '[') {
        const std::string core = config.substr(1, config.find(']') - 1);
        const std::pair<const char*, int> cores[] = {{"He", 2},  {"Ne", 10}, {"Ar", 18},
                                                     {"Kr", 36}, {"Xe", 54}, {"Rn", 86}};
        for (const auto& [name, electrons] : cores) {
            if (core == name) count = electrons;
        }
        pos = config.find(']') + 1;
    }
    while ((pos = config.find('^', pos)) != std::string::npos) {
        count += std::stoi(config.substr(++pos));
    }
    return count;
}

TEST(ElectronConfigTable, EveryConfigurationHoldsZElectrons) {
    for (int z = 1; z <= kElementCount; ++z) {
        EXPECT_EQ(electronCount(g_electronConfig[z - 1].configuration), z)
            << g_electronConfig[z - 1].configuration;
    }
    EXPECT_STREQ(g_electronConfig[40].configuration, "[Kr]4d^4 5s^1");             // niobium
    EXPECT_STREQ(g_electronConfig[42].configuration, "[Kr]4d^5 5s^2");             // technetium
    EXPECT_STREQ(g_electronConfig[82].configuration, "[Xe]4f^14 5d^10 6s^2 6p^3"); // bismuth
}

int massNumber(float mass) {
    return static_cast<int>(mass + 0.5f);
}

TEST(IsotopeTable, MassNumbersOfHydrogenAndCarbon) {
    EXPECT_EQ(massNumber(g_isotopes[0].isotopeMass[1]), 2); // deuterium, the formula's "D"
    EXPECT_EQ(massNumber(g_isotopes[5].isotopeMass[0]), 12);
    EXPECT_EQ(massNumber(g_isotopes[5].isotopeMass[1]), 13);
}

TEST(IsotopeTable, CountsOrderAndEmptySlots) {
    std::set<int> none = {43, 61};
    for (int z = 84; z <= 89; ++z)
        none.insert(z);
    none.insert(91); // thorium (90) lists Th-232
    for (int z = 93; z <= 103; ++z)
        none.insert(z);
    for (int z = 1; z <= kElementCount; ++z) {
        SCOPED_TRACE(z);
        const IsotopeRecord& iso = g_isotopes[z - 1];
        if (none.count(z)) {
            EXPECT_EQ(iso.isotopeCount, 0);
        } else {
            EXPECT_GE(iso.isotopeCount, 1);
        }
        ASSERT_LE(iso.isotopeCount, kIsotopeSlots);
        for (int i = 0; i < kIsotopeSlots; ++i) {
            if (i < iso.isotopeCount) {
                EXPECT_GT(iso.abundance[i], 0.0f);
                EXPECT_GT(iso.isotopeMass[i], 0.0f);
                if (i > 0) {
                    EXPECT_LE(iso.abundance[i], iso.abundance[i - 1]);
                }
                EXPECT_NEAR(iso.isotopeMass[i], g_elements[z - 1].atomicMass, 12.0f);
            } else {
                EXPECT_EQ(iso.abundance[i], 0.0f);
                EXPECT_EQ(iso.isotopeMass[i], 0.0f);
            }
        }
    }
    EXPECT_EQ(g_isotopes[91].isotopeCount, 3);  // uranium
    EXPECT_EQ(g_isotopes[49].isotopeCount, 10); // tin
}

TEST(IsotopeTable, NuclearSpinsFollowTheIsotopeSlots) {
    const std::vector<std::pair<int, std::vector<int>>> rows = {
        {1, {1, 2}},
        {8, {0, 0, 5}},
    };
    for (const auto& [z, spins] : rows) {
        SCOPED_TRACE(z);
        const ElectronConfigRecord& c = g_electronConfig[z - 1];
        for (int i = 0; i < kIsotopeSlots; ++i) {
            const int want = i < static_cast<int>(spins.size()) ? spins[i] : -1;
            EXPECT_EQ(c.twiceSpin[i], want) << "slot " << i;
        }
    }
}

// Values that come straight from the Blue Obelisk Data Repository (bodr); melting and boiling
// points are the CRC Handbook's, in degrees C with its digits.
TEST(ElementTable, SampleValuesAgreeWithTheirSources) {
    struct Row {
        int z;
        float melting, boiling, ionisation, electronegativity, covalent;
        const char* configuration;
        std::vector<std::pair<float, float>> isotopes;
    };
    const Row rows[] = {
        {11, 97.794f, 882.94f, 5.1391f, 0.93f, 1.54f, "[Ne]3s^1", {{100.0f, 22.9897693f}}},
        {17,
         -101.5f,
         -34.04f,
         12.9676f,
         3.16f,
         0.99f,
         "[Ne]3s^2 3p^5",
         {{75.78f, 34.96885268f}, {24.22f, 36.96590259f}}},
        {79, 1064.18f, 2836.0f, 9.2255f, 2.54f, 1.44f, "[Xe]4f^14 5d^10 6s^1", {{100.0f, 196.966569f}}},
        {92,
         1135.0f,
         4131.0f,
         6.1941f,
         1.38f,
         NAN,
         "[Rn]5f^3 6d^1 7s^2",
         {{99.2745f, 238.0507882f}, {0.72f, 235.0439299f}, {0.0055f, 234.0409521f}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.z);
        const ElementRecord& e = g_elements[r.z - 1];
        EXPECT_EQ(e.meltingPoint, r.melting);
        EXPECT_EQ(e.boilingPoint, r.boiling);
        EXPECT_FLOAT_EQ(e.ionisationPotential, r.ionisation);
        EXPECT_FLOAT_EQ(e.electronegativity, r.electronegativity);
        if (!std::isnan(r.covalent)) {
            EXPECT_FLOAT_EQ(e.covalentRadius, r.covalent);
        }
        EXPECT_STREQ(g_electronConfig[r.z - 1].configuration, r.configuration);
        const IsotopeRecord& iso = g_isotopes[r.z - 1];
        ASSERT_EQ(iso.isotopeCount, r.isotopes.size());
        for (size_t i = 0; i < r.isotopes.size(); ++i) {
            EXPECT_FLOAT_EQ(iso.abundance[i], r.isotopes[i].first);
            EXPECT_FLOAT_EQ(iso.isotopeMass[i], r.isotopes[i].second);
        }
    }
}

// What a chemist checks first: melting below boiling, the order of the good conductors and the
// insulators, the oxides' acid-base trend, oxidation states of O, As and Sb, the lanthanides'
// electronegativities and the two natural actinides.
TEST(ElementTable, ValuesAChemistRecognises) {
    for (const ElementRecord& e : g_elements) {
        if (e.meltingPoint > -999.0f && e.boilingPoint > -999.0f) {
            EXPECT_LT(e.meltingPoint, e.boilingPoint) << e.symbol;
        }
    }
    EXPECT_EQ(g_elements[3].boilingPoint, 2468.0f); // beryllium
    EXPECT_EQ(g_elements[28].boilingPoint, 2560.0f); // copper

    const float silver = g_elements[46].electricalConductivity;
    const float copper = g_elements[28].electricalConductivity;
    const float gold = g_elements[78].electricalConductivity;
    const float aluminium = g_elements[12].electricalConductivity;
    const float iron = g_elements[25].electricalConductivity;
    EXPECT_GT(silver, copper);
    EXPECT_GT(copper, gold);
    EXPECT_GT(gold, aluminium);
    EXPECT_GT(aluminium, iron);
    for (const ElementRecord& e : g_elements) {
        EXPECT_LE(e.electricalConductivity, silver) << e.symbol;
    }
    // Insulators and semiconductors conduct, but far less than any metal.
    const auto conductivity = [](int z) { return g_elements[z - 1].electricalConductivity; };
    for (int insulator : {5, 15, 16, 35, 53}) { // B, P, S, Br, I
        EXPECT_GT(conductivity(insulator), 0.0f) << insulator;
        EXPECT_LT(conductivity(insulator), conductivity(14)) << insulator; // silicon
    }
    EXPECT_LT(conductivity(34), conductivity(83)); // selenium below bismuth

    // The oxides follow the periodic trend: basic on the left, amphoteric in the middle,
    // acidic on the right; oxygen has none.
    const auto acidBase = [](int z) { return g_elements[z - 1].acidBaseCode; };
    for (int z : {3, 11, 12, 19, 20, 37, 38, 55, 56, 57}) {
        EXPECT_GE(acidBase(z), 6) << z;
        EXPECT_LE(acidBase(z), 8) << z;
    }
    for (int z : {4, 13, 30, 82})
        EXPECT_EQ(acidBase(z), 5) << z;
    for (int z : {6, 7, 15, 16, 17, 34, 53}) {
        EXPECT_GE(acidBase(z), 3) << z;
        EXPECT_LE(acidBase(z), 4) << z;
    }
    EXPECT_EQ(acidBase(8), -1);
    EXPECT_EQ(acidBase(11), 8); // sodium: strongly basic
    EXPECT_EQ(acidBase(28), 6); // nickel: mildly basic

    // Oxidation states, the list closed by its first 0: oxygen without the peroxides' -1, and
    // arsenic and antimony with the -3 of arsine and stibine.
    const std::pair<int, std::vector<int8_t>> oxidation[] = {
        {8, {-2, 0}}, {33, {5, 3, -3, 0}}, {51, {5, 3, -3, 0}}};
    for (const auto& [z, states] : oxidation) {
        const int8_t* listed = g_elements[z - 1].oxidationStates;
        EXPECT_EQ(std::vector<int8_t>(listed, listed + states.size()), states) << z;
    }

    const std::pair<int, float> pauling[] = {{61, 1.13f}, {63, 1.2f}, {65, 1.1f}, {70, 1.1f}};
    for (const auto& [z, en] : pauling) {
        EXPECT_EQ(g_elements[z - 1].electronegativity, en) << z;
    }

    // Thorium and uranium both list their naturally occurring isotopes.
    EXPECT_EQ(g_isotopes[89].isotopeCount, 1);
    EXPECT_EQ(massNumber(g_isotopes[89].isotopeMass[0]), 232);
    EXPECT_EQ(g_isotopes[91].isotopeCount, 3);
}

TEST(ElementTable, MissingValuesUseTheSentinels) {
    const std::set<int> noElectronegativity = {2, 10, 18, 36, 54, 86, 103};
    for (const ElementRecord& e : g_elements) {
        SCOPED_TRACE(e.atomicNumber);
        if (noElectronegativity.count(e.atomicNumber)) {
            EXPECT_EQ(e.electronegativity, -1.0f);
        }
        EXPECT_TRUE(e.electronegativity > 0.0f || e.electronegativity == -1.0f);
        EXPECT_TRUE(e.meltingPoint > -999.0f || e.meltingPoint == -999.0f);
        EXPECT_TRUE(e.boilingPoint > -999.0f || e.boilingPoint == -999.0f);
        for (float v : {e.density, e.covalentRadius, e.atomicRadius, e.atomicVolume, e.ionisationPotential,
                        e.specificHeat, e.heatOfVaporisation, e.heatOfFusion, e.electricalConductivity,
                        e.thermalConductivity}) {
            EXPECT_TRUE(v > 0.0f || v == -1.0f) << v;
        }
        // The oxidation list ends at its first 0.
        bool ended = false;
        for (int i = 0; i < kOxidationSlots; ++i) {
            if (ended) {
                EXPECT_EQ(e.oxidationStates[i], 0);
            }
            if (e.oxidationStates[i] == 0) ended = true;
        }
        EXPECT_TRUE(e.crystalStructure == -1 || (e.crystalStructure >= 1 && e.crystalStructure <= 8));
        EXPECT_TRUE(e.acidBaseCode == -1 || (e.acidBaseCode >= 3 && e.acidBaseCode <= 8));
        EXPECT_NE(std::strlen(g_electronConfig[e.atomicNumber - 1].configuration), 0u);
    }
}

// ---------------------------------------------------------------- engname

TEST(Engname, EnglishNamesOnlyInEnglish) {
    testsupport::GlobalsScope globals;
    char out[13];
    {
        g_language = 44;
        // Which names are listed, and that they are bodr's, is checked against bodr above.
        for (int z = 1; z <= kElementCount; ++z) {
            std::strcpy(out, "junk");
            const int result = engname(out, z);
            EXPECT_TRUE(result == 0 || result == 1) << z;
            if (result == 0) {
                EXPECT_STREQ(out, "") << z;
            }
        }
    }
    for (int language : {47, 0, 45}) {
        g_language = language;
        for (int z = 1; z <= kElementCount; ++z) {
            std::strcpy(out, "junk");
            EXPECT_EQ(engname(out, z), 0) << z;
            EXPECT_STREQ(out, "");
        }
    }
}

// ---------------------------------------------------------------- elemhist

using Lines = char[kElemHistMaxLines][kElemHistLineSize];

std::vector<std::string> collect(const Lines& lines, int n) {
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i)
        out.emplace_back(lines[i]);
    return out;
}

// Element n's text on line 4n of a file of `elements` texts.
std::string elementFile(int elements, int n, const std::string& text) {
    std::string data;
    for (int z = 1; z <= elements; ++z) {
        data += "\\\r\n" + std::to_string(z) + "\r\nname\r\n";
        data += (z == n ? text : "Text of element " + std::to_string(z)) + "\r\n";
    }
    return data;
}

const char* kNorwegianFile = "dats/datfiles/atomdata/ngrstoff.dat";
const char* kEnglishFile = "dats/datfiles/atomdata/egrstoff.dat";

TEST(Elemhist, WrapsTheFixtureTextsAtWidth65) {
    testsupport::GlobalsScope globals;
    testsupport::TempWorkDir dir;
    dir.copyFixture("elemhist_ngrstoff.dat", kNorwegianFile);
    dir.copyFixture("elemhist_egrstoff.dat", kEnglishFile);
    Lines lines;
    {
        g_language = 44;
        const int n = elemhist(lines, 1, 65);
        EXPECT_EQ(collect(lines, n),
                  (std::vector<std::string>{"Hydrogen is the lightest element. It burns in air with a pale",
                                            "blue flame and forms water; most of the hydrogen made today",
                                            "comes from natural gas."}));
        // The last line of the file has no line end: nothing of it is lost.
        EXPECT_EQ(collect(lines, elemhist(lines, 2, 65)), std::vector<std::string>{"Helium is a noble gas."});
    }
    {
        g_language = 47;
        const int n = elemhist(lines, 1, 65);
        // The first line runs to exactly 64 characters; the next word moves on.
        EXPECT_EQ(collect(lines, n), (std::vector<std::string>{
                                         "Hydrogen er det letteste grunnstoffet. Det brenner i luft med en",
                                         "blek bl\xE5 flamme og danner vann."}));
        EXPECT_EQ(std::strlen(lines[0]), 64u);
        for (int i = n; i < kElemHistMaxLines; ++i)
            EXPECT_STREQ(lines[i], "") << i;
    }
}

TEST(Elemhist, OtherLanguagesReadTheNorwegianFile) {
    testsupport::GlobalsScope globals;
    testsupport::TempWorkDir dir;
    dir.copyFixture("elemhist_ngrstoff.dat", kNorwegianFile);
    dir.copyFixture("elemhist_egrstoff.dat", kEnglishFile);
    Lines lines;
    for (int language : {0, 45, 46}) {
        g_language = language;
        EXPECT_EQ(collect(lines, elemhist(lines, 2, 65)), std::vector<std::string>{"Helium er en edelgass."})
            << language;
    }
}

TEST(Elemhist, WidthBoundaries) {
    testsupport::GlobalsScope globals;
    const std::string a63(63, 'a');
    const struct {
        std::string text;
        std::vector<std::string> want;
    } cases[] = {
        // 64 characters fit on one line.
        {a63 + "b", {a63 + "b"}},
        {"x " + std::string(62, 'c'), {"x " + std::string(62, 'c')}},
        // A word that would reach the 65th character opens the next line.
        {a63 + " b", {a63, "b"}},
        {std::string(30, 'd') + " " + std::string(34, 'e'), {std::string(30, 'd'), std::string(34, 'e')}},
        // A word with no room at all is broken at the width.
        {std::string(200, 'w'),
         {std::string(64, 'w'), std::string(64, 'w'), std::string(64, 'w'), std::string(8, 'w')}},
        {"ab " + std::string(70, 'z') + " end", {"ab", std::string(64, 'z'), std::string(6, 'z') + " end"}},
        // An empty text gives no line.
        {"", {}},
    };
    testsupport::TempWorkDir dir;
    g_language = 47;
    Lines lines;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        dir.write(kNorwegianFile, elementFile(3, 2, c.text));
        const int n = elemhist(lines, 2, 65);
        EXPECT_EQ(collect(lines, n), c.want);
        for (int i = 0; i < n; ++i) {
            EXPECT_LE(std::strlen(lines[i]), 64u);
            const size_t len = std::strlen(lines[i]);
            if (len > 0) {
                EXPECT_NE(lines[i][len - 1], ' ');
            }
        }
    }
}

TEST(Elemhist, LastElementIsLine412) {
    testsupport::GlobalsScope globals;
    testsupport::TempWorkDir dir;
    dir.write(kNorwegianFile, elementFile(103, 103, "Lawrencium er et syntetisk grunnstoff."));
    g_language = 47;
    Lines lines;
    EXPECT_EQ(collect(lines, elemhist(lines, 103, 65)),
              std::vector<std::string>{"Lawrencium er et syntetisk grunnstoff."});
    EXPECT_EQ(collect(lines, elemhist(lines, 1, 65)), std::vector<std::string>{"Text of element 1"});
}

TEST(Elemhist, StopsAtOneHundredLines) {
    testsupport::GlobalsScope globals;
    // 150 words of 60 characters: one word a line, more than the line store holds.
    std::string text;
    for (int i = 0; i < 150; ++i) {
        if (i) text += ' ';
        text += std::string(60, static_cast<char>('a' + i % 26));
    }
    testsupport::TempWorkDir dir;
    dir.write(kNorwegianFile, elementFile(1, 1, text));
    g_language = 47;
    Lines lines;
    const int n = elemhist(lines, 1, 65);
    EXPECT_EQ(n, kElemHistMaxLines);
    EXPECT_EQ(std::string(lines[0]), std::string(60, 'a'));
    EXPECT_EQ(std::string(lines[99]), std::string(60, static_cast<char>('a' + 99 % 26)));
}

TEST(Elemhist, MissingOrShortFileGivesNoText) {
    testsupport::GlobalsScope globals;
    testsupport::TempWorkDir dir;
    g_language = 47;
    Lines lines;
    std::strcpy(lines[0], "old");
    EXPECT_EQ(elemhist(lines, 1, 65), 0); // no file
    EXPECT_STREQ(lines[0], "");

    dir.write(kNorwegianFile, elementFile(2, 1, "Hydrogen"));
    std::strcpy(lines[0], "old");
    EXPECT_EQ(elemhist(lines, 3, 65), 0); // the file ends before line 12
    EXPECT_STREQ(lines[0], "");
}

} // namespace
