// The spectroscopy dialog's rules over its field texts: the option fields as they lose the
// focus, the record load of the experiment list with the settings it sets, and the report
// of the fields (read limits and the minimum counts of the settings).
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/settings.h"
#include "spectroscopy/experiment.h"
#include "spectroscopy/fixtures.h"
#include "support/workdir.h"

using namespace spectest;
using testsupport::TempWorkDir;

namespace {

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

} // namespace

TEST(ExperimentFields, MinimumCountsAreWholeNumbersAboveZero) {
    const struct {
        const char* typed;
        const char* shown;
        int setting;
    } cases[] = {
        {"3", "3", 3},   {"12", "12", 12},
        {" 7x", "7", 7}, {"2.9", "2", 2},
        {"0", "1", 1},   {"abc", "1", 1},
        {"-2", "1", 1},  {"", "1", 1},
        {"+4", "4", 4},  {"99999999999", "2147483647", 2147483647},
    };
    for (const auto& c : cases) {
        int setting = -5;
        EXPECT_EQ(experiment::minimumCountLeft(c.typed, setting), c.shown) << c.typed;
        EXPECT_EQ(setting, c.setting) << c.typed;
    }
}

TEST(ExperimentFields, ToleranceCountIsAWholeNumberNotBelowZero) {
    testsupport::GlobalsScope globals;
    const struct {
        const char* typed;
        const char* shown;
        int electrons;
    } cases[] = {
        {"200", "200", 200}, {"-3", "0", 0}, {"abc", "0", 0}, {"2.5", "2", 2},
        {"  15", "15", 15},  {"0", "0", 0},  {"", "0", 0},
    };
    for (const auto& c : cases) {
        g_specElectrons = 77;
        EXPECT_EQ(experiment::toleranceCountLeft(c.typed), c.shown) << c.typed;
        EXPECT_EQ(g_specElectrons, c.electrons) << c.typed;
    }
}

TEST(ExperimentFields, FormulaSettingTakes69TypedOr70LoadedCharacters) {
    testsupport::GlobalsScope globals;
    const std::string longFormula = std::string(75, 'C') + "H4";
    experiment::formulaLeft(longFormula);
    EXPECT_EQ(std::string(g_specFormula), longFormula.substr(0, 69));
    experiment::formulaLeft("C2H6O");
    EXPECT_STREQ(g_specFormula, "C2H6O");

    experiment::Fields loaded;
    loaded.formula = longFormula;
    loaded.tolerance = "2.5";
    experiment::takeSettings(loaded);
    EXPECT_EQ(std::string(g_specFormula), longFormula.substr(0, 70));
    EXPECT_EQ(g_specElectrons, 2);
}

TEST(ExperimentFields, HitPercentButtons) {
    const struct {
        int percent, button;
    } cases[] = {{100, 0}, {75, 1}, {50, 2}, {25, 3}, {1, 4}, {0, 4}, {85, 4}, {-1, 4}};
    for (const auto& c : cases)
        EXPECT_EQ(experiment::hitPercentButton(c.percent), c.button) << c.percent;
}

TEST(ExperimentList, RecordLoadByExactName) {
    TempWorkDir dir;
    experiment::Fields fields;
    fields.name = "kept";
    EXPECT_FALSE(experiment::load("Ethanol", fields)) << "no list file";
    EXPECT_EQ(fields.name, "kept");

    std::vector<std::string> ethanol =
        experimentRecord("Ethanol", "C2H6O", "200", "46 45 31", "3350 1050", "1.25 3.72", "18.41 58.28");
    ethanol[3] = "line 4";
    ethanol[6] = "line 7";
    ethanol[9] = "line 10";
    writeList(dir, "spectral.dat",
              {experimentRecord("ethanol", "C2H5OH", "100", "46", "", "", ""), ethanol,
               experimentRecord("Ethanol", "second", "1", "", "", "", "")});
    ASSERT_TRUE(experiment::load("Ethanol", fields));
    EXPECT_EQ(fields.name, "Ethanol");
    EXPECT_EQ(fields.formula, "C2H6O");
    EXPECT_EQ(fields.tolerance, "200");
    EXPECT_EQ(fields.values,
              (std::array<std::string, 4>{"46 45 31", "3350 1050", "1.25 3.72", "18.41 58.28"}));

    fields.name = "kept";
    EXPECT_FALSE(experiment::load("ETHANOL", fields));
    EXPECT_FALSE(experiment::load("Ethanol ", fields));
    EXPECT_EQ(fields.name, "kept");
}

TEST(ExperimentReport, FieldsAreReadToTheirLimitsWithTheMinimumCountsOfTheSettings) {
    testsupport::GlobalsScope globals;
    EngineSettings engine(44, 1, 0, 1);
    TempWorkDir dir;
    writeList(dir, "enmsfrag.dat", {msRecord("CO", "28.001200", "carbon monoxide")});
    writeList(dir, "enirdata.dat", {irRecord("Ketone", {{"1700", "1750"}})});
    writeList(dir, "enhnmr.dat", {nmrRecord("Chloroform", "0.05", {"7.26"})});
    writeList(dir, "encnmr.dat", {nmrRecord("Chloroform", "1", {"77.16"})});
    const std::string coLine = "28.0012   carbon monoxide\r\n";
    const std::string irLine = "1710 (1/1)Ketone\r\n";
    const std::string hLine = "7.26 (1/1)Chloroform\r\n";
    const std::string cLine = "77   (1/1)Chloroform\r\n";

    const struct {
        const char* what;
        std::string tolerance, h1;
        int minIr, minH, minC;
        bool co, ir, h, c;
    } cases[] = {
        {"all lines", "2.5", "7.26", 1, 1, 1, true, true, true, true},
        {"2.5 electron masses, not 2", "2", "7.26", 1, 1, 1, false, true, true, true},
        {"the tolerance as its first 35 characters", std::string(33, '0') + "2.5", "7.26", 1, 1, 1, false,
         true, true, true},
        {"a 1H field of 251 characters", "2.5", std::string(247, ' ') + "7.26", 1, 1, 1, true, true, true,
         true},
        {"a 1H field cut after 251 characters", "2.5", std::string(248, ' ') + "7.26", 1, 1, 1, true, true,
         false, true},
        {"IR needs two reference values", "2.5", "7.26", 2, 1, 1, true, false, true, true},
        {"1H needs two", "2.5", "7.26", 1, 2, 1, true, true, false, true},
        {"13C needs two", "2.5", "7.26", 1, 1, 2, true, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        g_specMinLinesIr = c.minIr;
        g_specMinLinesH = c.minH;
        g_specMinLinesC = c.minC;
        experiment::Fields fields;
        fields.formula = "C O";
        fields.tolerance = c.tolerance;
        fields.values = {"28", "1710", c.h1, "77"};
        const std::string report = experiment::report(fields);
        EXPECT_TRUE(contains(report, "MASS******MS-ASSIGNMENT*****")) << report;
        EXPECT_TRUE(contains(report, "PPM*******C[13]-ASSIGNMENT***")) << report;
        EXPECT_EQ(contains(report, coLine), c.co) << report;
        EXPECT_EQ(contains(report, irLine), c.ir) << report;
        EXPECT_EQ(contains(report, hLine), c.h) << report;
        EXPECT_EQ(contains(report, cLine), c.c) << report;
    }
}
