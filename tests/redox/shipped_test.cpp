// The shipped redox.dat: it reads as nine-line records, every E° is a number, the keys are
// unique without regard to letter case, the hydrogen ion is always H+, and every half-reaction
// balances alone (electrons kept) with the shipped search limits to exactly the coefficients
// written.
#include "engine/listfile.h"
#include "base/settings.h"
#include "solution/fieldtexts.h"
#include "solution/redox.h"
#include "solution/redoxrecord.h"
#include "support/globals.h"
#include "support/workdir.h"
#include "support/shipped.h"

#include <cctype>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <string>

using testsupport::TempWorkDir;

namespace {

class ShippedRedox : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* f : {"settpar.dat", "datfiles/atomdata/redox.dat"})
            dir.write(std::string("dats/") + f, testsupport::shippedFile(f));
        loadsettings();
    }
    testsupport::GlobalsScope globals_; // the settings, error text and list flag put back
    TempWorkDir dir;
};

TEST_F(ShippedRedox, RecordsAreWholeAndTheirNumbersValid) {
    const std::string bytes = testsupport::shippedFile("datfiles/atomdata/redox.dat");
    ASSERT_EQ(bytes.substr(0, 3), "\\\r\n");
    ASSERT_EQ(bytes.substr(bytes.size() - 3), "\\\r\n");
    std::size_t lines = 0;
    for (std::size_t k = 0; k < bytes.size(); ++k) {
        if (bytes[k] == '\n') {
            ++lines;
            EXPECT_TRUE(k > 0 && bytes[k - 1] == '\r') << "line " << lines;
        }
    }

    const redox::HalfCellLists lists = redox::loadHalfCellLists();
    ASSERT_EQ(lists.entries.size(), 132u);
    EXPECT_TRUE(lists.selectFirst);
    EXPECT_EQ(lines, 1 + 10 * lists.entries.size());

    std::set<std::string> keys;
    for (const std::string& entry : lists.entries) {
        std::string folded;
        for (char c : entry)
            folded += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_TRUE(keys.insert(folded).second) << entry;
        redox::RedoxRecord record;
        ASSERT_TRUE(redox::findRedoxRecord(entry, record)) << entry;
        EXPECT_TRUE(solution::isNumberText(record.potential)) << entry << ": " << record.potential;
        EXPECT_EQ(record.temperature, "25") << entry;
        EXPECT_FALSE(record.english.empty()) << entry;
        EXPECT_FALSE(record.norwegian.empty()) << entry;
        EXPECT_LE(entry.size(), 219u);
        // One hydrogen-ion notation, so that a cell reaction can net it.
        EXPECT_EQ(entry.find("H3O+"), std::string::npos) << entry;
    }
}

TEST_F(ShippedRedox, EveryHalfReactionBalancesAsWritten) {
    EXPECT_EQ(g_balMid, -200);
    for (const std::string& entry : redox::loadHalfCellLists().entries) {
        std::string balanced;
        ASSERT_EQ(redox::cellReaction(entry, "", 0, balanced), 0) << entry << ": " << balanced;
        // The balanced text is the written one: the same coefficients, phases taken out.
        std::string written = entry;
        for (const char* phase : {"(aq)", "(s)", "(l)", "(g)"})
            for (auto at = written.find(phase); at != std::string::npos; at = written.find(phase))
                written.erase(at, std::string(phase).size());
        written.replace(written.find(" > "), 3, " = ");
        EXPECT_EQ(balanced, written);
    }
}

TEST_F(ShippedRedox, SampleRowsAgreeWithTheSource) {
    const std::pair<const char*, const char*> rows[] = {
        {"Cu+2 + 2e- > Cu", "0.337"},
        {"Br2(aq) + 2e- > 2Br-", "1.0873"},
        // Printed with H3O+ and written with H+: H3O+ is H+ + H2O, the water netted.
        {"2H+ + 2e- > H2", "0.00"},
        {"Cr2O7-2 + 14H+ + 6e- > 2Cr+3 + 7H2O", "1.232"},
        // Written doubled from "1/2 H2 + e- -> H-" and "... -> 1/2 Cl2 + 2 H2O".
        {"H2 + 2e- > 2H-", "-2.23"},
        {"2HClO + 2H+ + 2e- > Cl2 + 2H2O", "1.611"},
        {"H2O2 + 2H+ + 2e- > 2H2O", "1.776"},
        // Charges the source printed without their sign.
        {"[Ag(S2O3)2]-3 + e- > Ag + 2S2O3-2", "0.017"},
        {"Zr+4 + 4e- > Zr", "-1.539"},
    };
    for (const auto& [equation, potential] : rows) {
        redox::RedoxRecord record;
        ASSERT_TRUE(redox::findRedoxRecord(equation, record)) << equation;
        EXPECT_EQ(record.potential, potential) << equation;
    }
    redox::RedoxRecord cobalt;
    ASSERT_TRUE(redox::findRedoxRecord("Co+3 + e- > Co+2", cobalt));
    EXPECT_NE(cobalt.english.find("2 mol/L H2SO4"), std::string::npos);
    EXPECT_NE(cobalt.norwegian.find("2 mol/L H2SO4"), std::string::npos);
    // The two source-suspect values stay out.
    redox::RedoxRecord none;
    EXPECT_FALSE(redox::findRedoxRecord("NiS + 2e- > Ni + S-2", none));
    EXPECT_FALSE(redox::findRedoxRecord("MnO4- + 2H2O + 3e- > MnO2 + 4OH-", none));
}

} // namespace
