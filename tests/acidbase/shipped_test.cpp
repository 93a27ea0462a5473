// The shipped acconst.dat: nine-line records of the weak acids and bases, each with H3O+ or
// OH-, a valid K as printed by the source and the temperature; every dissociation with water
// balances with all counts 1 under the shipped search limits, passes the program's dissociation
// check, and the weak acid/base dialog calculates it.
#include "base/settings.h"
#include "engine/balance.h"
#include "engine/errtext.h"
#include "engine/listfile.h"
#include "solution/acidbase.h"
#include "solution/fieldtexts.h"
#include "support/globals.h"
#include "support/shipped.h"
#include "support/workdir.h"

#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>
#include <vector>

using testsupport::TempWorkDir;

namespace {

class ShippedAcconst : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* f : {"settpar.dat", "datfiles/atomdata/acconst.dat"})
            dir.write(std::string("dats/") + f, testsupport::shippedFile(f));
        loadsettings();
        entries = listfile::readEntries(acidbase::kConstantsFile, listfile::Layout::RecordFile, 1);
    }
    testsupport::GlobalsScope globals_; // the settings, error text and list flag put back

    std::vector<std::string> lines(const std::string& key) {
        std::vector<std::string> fields;
        EXPECT_TRUE(listfile::findRecord(acidbase::kConstantsFile, 1, key, 9, fields)) << key;
        return fields;
    }

    TempWorkDir dir;
    std::vector<std::string> entries;
};

TEST_F(ShippedAcconst, ThirtyEightRecordsWithValidConstants) {
    const std::string bytes = testsupport::shippedFile("datfiles/atomdata/acconst.dat");
    ASSERT_EQ(bytes.substr(0, 3), "\\\r\n");
    ASSERT_EQ(bytes.substr(bytes.size() - 3), "\\\r\n");
    std::size_t lineCount = 0;
    for (std::size_t k = 0; k < bytes.size(); ++k)
        if (bytes[k] == '\n') {
            ++lineCount;
            EXPECT_TRUE(k > 0 && bytes[k - 1] == '\r');
        }
    ASSERT_EQ(entries.size(), 38u);
    EXPECT_EQ(lineCount, 1 + 10 * entries.size());

    int acids = 0, bases = 0;
    for (const std::string& key : entries) {
        const std::vector<std::string> f = lines(key);
        ASSERT_EQ(f.size(), 9u);
        EXPECT_LE(key.size(), 35u);
        EXPECT_FALSE(f[1].empty()) << key;
        EXPECT_FALSE(f[2].empty()) << key;
        EXPECT_EQ(f[3], "") << key;
        EXPECT_EQ(f[4], "") << key;
        EXPECT_TRUE(f[5] == "H3O+" || f[5] == "OH-") << key;
        (f[5] == "H3O+" ? acids : bases)++;
        double k = 0;
        EXPECT_TRUE(solution::isNumberText(f[7], &k)) << key << ": " << f[7];
        EXPECT_GT(k, 0.0) << key;
        EXPECT_LT(k, 1.0) << key;
        EXPECT_EQ(f[8], "25") << key;
    }
    EXPECT_EQ(acids, 33);
    EXPECT_EQ(bases, 5);
}

TEST_F(ShippedAcconst, SampleRowsAgreeWithTheSource) {
    const std::map<std::string, std::pair<std::string, std::string>> rows = {
        {"CH3CO2H", {"CH3CO2-", "1.8e-5"}},   {"HCO2H", {"HCO2-", "1.8e-4"}},
        {"H3PO4", {"H2PO4-", "7.5e-3"}},      {"H2PO4-", {"HPO4-2", "6.2e-8"}},
        {"HPO4-2", {"PO4-3", "4.2e-13"}},     {"HSO4-", {"SO4-2", "1.2e-2"}},
        {"HS-", {"S-2", "1.0e-19"}},          {"NH3", {"NH4+", "1.8e-5"}},
        {"(CH3)3N", {"(CH3)3NH+", "6.3e-5"}},
    };
    for (const auto& [key, row] : rows) {
        const std::vector<std::string> f = lines(key);
        ASSERT_EQ(f.size(), 9u);
        EXPECT_EQ(f[6], row.first) << key;
        EXPECT_EQ(f[7], row.second) << key;
    }
}

// Formula + H2O = conjugate ion + H3O+ (or OH-) with every count 1.
TEST_F(ShippedAcconst, EveryDissociationWithWaterBalances) {
    EXPECT_EQ(g_balMid, -200);
    for (const std::string& key : entries) {
        const std::vector<std::string> f = lines(key);
        ASSERT_EQ(f.size(), 9u);
        const std::string equation = key + "+H2O>" + f[6] + "+" + f[5];
        char eq[kBalEquationSize] = {};
        std::strncpy(eq, equation.c_str(), sizeof eq - 1);
        char table[kBalTableSize] = {};
        unsigned char noH = 0, noS = 0;
        float dH = 0, dS = 0;
        const int status = eqbalance(2, noH, noS, 0, g_balMin, g_balMid, g_balMax, dH, dS, eq, table);
        ASSERT_EQ(status, 0) << equation << ": " << g_errText;
        EXPECT_EQ(std::string(eq), key + " + H2O = " + f[6] + " + " + f[5]);
    }
}

// Chosen in the dialog, each record is checked as stored (the charged keys such as HSO4- and
// HCO3- with their charge) and gives the equilibrium of one mole per litre, water's ions
// included.
TEST_F(ShippedAcconst, EveryRecordPassesTheDissociationCheckAndCalculates) {
    using namespace acidbase::syrebase;
    EXPECT_EQ(g_balMid, -200);
    for (const std::string& key : entries) {
        SCOPED_TRACE(key);
        const std::vector<std::string> f = lines(key);
        ASSERT_EQ(f.size(), 9u);
        EXPECT_EQ(acidbase::dissociationCheck({key + "+H2O", f[5], f[6]}), 0);

        solution::FieldTexts fields;
        const Outcome o = chooseRecord(fields, &f, acidbase::dissociationCheck);
        EXPECT_EQ(o.dissociation, 0);
        EXPECT_EQ(o.state, State::None);
        EXPECT_TRUE(o.boxes.empty());
        EXPECT_EQ(fields[kExprCompound], key);
        EXPECT_EQ(fields[kResultK], f[7]);
        double ion = 0, ph = 0;
        EXPECT_TRUE(solution::isNumberText(fields[kResultIon1], &ion)) << fields[kResultIon1];
        EXPECT_GT(ion, 0.0);
        // The charges balance with the ions of water: ion 1 is ion 2 and what water gives
        // (which counts for the weakest acids and bases only).
        double ion2 = 0;
        EXPECT_TRUE(solution::isNumberText(fields[kResultIon2], &ion2)) << fields[kResultIon2];
        EXPECT_NEAR(ion, ion2 + 1E-14 / ion, 1e-5 * ion);
        EXPECT_TRUE(solution::isNumberText(fields[kResultPh], &ph)) << fields[kResultPh];
    }
}

} // namespace
