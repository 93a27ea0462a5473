// The shipped solubility products: the file reads with the program's own readers, every record's
// dissociation balances with the shipped balancing limits, and the dialog calculates every
// compound; sample values agree with the source.
#include "base/numscan.h"
#include "base/settings.h"
#include "engine/listfile.h"
#include "solution/dissociation.h"
#include "solution/fieldtexts.h"
#include "solution/soluprodmodel.h"
#include "solution/solutionrecord.h"
#include "support/globals.h"
#include "support/shipped.h"
#include "support/workdir.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

using testsupport::TempWorkDir;

namespace {

class ShippedSolprod : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* f : {"settpar.dat", "datfiles/atomdata/solprod.dat"})
            dir_.write(std::string("dats/") + f, testsupport::shippedFile(f));
        loadsettings();
        g_language = 44;
        keys_ = solution::solutionList(solution::kSolprodFile);
    }
    testsupport::GlobalsScope globals_; // the settings, error text and list flag put back

    solution::SolutionRecord record(const std::string& key) {
        solution::SolutionRecord r;
        EXPECT_TRUE(solution::findSolutionRecord(solution::kSolprodFile, key, r)) << key;
        return r;
    }

    TempWorkDir dir_;
    std::vector<std::string> keys_;
};

} // namespace

TEST_F(ShippedSolprod, EveryRecordDissociatesAsWritten) {
    ASSERT_EQ(g_balMid, -200);
    ASSERT_EQ(keys_.size(), 90u); // four left out where the two Ksp tables disagree by orders of magnitude
    for (const std::string& key : keys_) {
        SCOPED_TRACE(key);
        const solution::SolutionRecord r = record(key);
        SolText species[4], names[2], counts[2];
        soltext(species[0], r.line(1));
        soltext(species[1], r.line(6));
        soltext(species[2], r.line(7));
        soltext(species[3], r.line(5));
        splitcoef(species, names, counts);
        EXPECT_EQ(dissoccheck(species, counts), 0);

        solution::FieldTexts m{{soluprod::kSolvent, soluprod::kStartSolvent}};
        EXPECT_EQ(soluprod::selectCompound(m, key), soluprod::Box::None);
        EXPECT_EQ(m[soluprod::kResultKsp], r.line(8));
        EXPECT_NE(m[soluprod::kResultCation], "");
        EXPECT_NE(m[soluprod::kMass], "");
    }
}

TEST_F(ShippedSolprod, RecordsFollowTheLayout) {
    const std::string bytes = testsupport::shippedFile("datfiles/atomdata/solprod.dat");
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(bytes.substr(0, 3), "\\\r\n");
    EXPECT_EQ(bytes.substr(bytes.size() - 3), "\\\r\n");
    for (std::size_t i = 0; i < bytes.size(); ++i)
        if (bytes[i] == '\n') {
            ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "line feed without CR at " << i;
        }
    EXPECT_NE(bytes.find("s\xF8lvklorid"), std::string::npos);

    for (std::size_t i = 0; i < keys_.size(); ++i) {
        SCOPED_TRACE(keys_[i]);
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(listfile::equalsIgnoreCase(keys_[i], keys_[j]));
        const solution::SolutionRecord r = record(keys_[i]);
        EXPECT_LE(r.line(1).size(), solution::kFormulaChars);
        EXPECT_NE(r.line(2), "");
        EXPECT_NE(r.line(3), "");
        EXPECT_EQ(r.line(4), "");
        EXPECT_TRUE(solution::isNumberText(r.line(8)));
        EXPECT_GT(textToDouble(r.line(8).c_str()), 0);
        EXPECT_EQ(r.line(9), "25");
    }
}

// The CRC Handbook's figure for every compound it lists; else the first table's value where a
// second table agrees within an order of magnitude, or the second table's; left out where the
// two lie orders of magnitude apart.
TEST_F(ShippedSolprod, ValuesAsTheSourcePrintsThem) {
    struct {
        const char *formula, *cation, *anion, *extra, *ksp;
    } samples[] = {
        // The Handbook's figures; for most the first table printed older ones.
        {"MgF2", "Mg+2", "2F-", "", "5.16e-11"},
        {"Fe(OH)2", "Fe+2", "2OH-", "", "4.87e-17"},
        {"Co(OH)2", "Co+2", "2OH-", "", "5.92e-15"},
        {"Ag2CrO4", "2Ag+", "CrO4-2", "", "1.12e-12"},
        {"CuCl", "Cu+", "Cl-", "", "1.72e-7"},
        {"Ca(OH)2", "Ca+2", "2OH-", "", "5.02e-6"},
        {"CaCO3", "Ca+2", "CO3-2", "", "3.36e-9"},
        {"AgI", "Ag+", "I-", "", "8.52e-17"},
        {"AgCl", "Ag+", "Cl-", "", "1.77e-10"},
        {"Mg(OH)2", "Mg+2", "2OH-", "", "5.61e-12"},
        {"CaF2", "Ca+2", "2F-", "", "3.45e-11"},
        {"PbI2", "Pb+2", "2I-", "", "9.8e-9"},
        {"Hg2Cl2", "Hg2+2", "2Cl-", "", "1.43e-18"},
        {"BaSO4", "Ba+2", "SO4-2", "", "1.08e-10"},
        {"BaF2", "Ba+2", "2F-", "", "1.84e-7"},
        {"KClO4", "K+", "ClO4-", "", "1.05e-2"},
        {"Ca3(PO4)2", "3Ca+2", "2PO4-3", "", "2.07e-33"},
        // Not in the Handbook's table: the first table's value, or the second's where they differ.
        {"BaC2O4*2H2O", "Ba+2", "C2O4-2", "2H2O", "1.1e-7"},
        {"Hg2O*H2O", "Hg2+2", "2OH-", "", "2e-24"},
        {"CoS", "Co+2", "S-2", "", "5e-22"},
    };
    for (const auto& s : samples) {
        SCOPED_TRACE(s.formula);
        const solution::SolutionRecord r = record(s.formula);
        EXPECT_EQ(r.line(5), s.extra);
        EXPECT_EQ(r.line(6), s.cation);
        EXPECT_EQ(r.line(7), s.anion);
        EXPECT_EQ(r.line(8), s.ksp);
    }
    for (const char* absent : {"Ag2O", "MgNH4PO4", "CuS", "Pb3(PO4)2", "Hg2S"}) {
        solution::SolutionRecord r;
        EXPECT_FALSE(solution::findSolutionRecord(solution::kSolprodFile, absent, r)) << absent;
    }
}
