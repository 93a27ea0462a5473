// The shipped chemical database (opendats.dat, kjem047.dat, kjem044.dat): the record layout,
// both languages in step, every formula calculating, the derived fields exactly as a store
// writes them, sample values from the sources, and the database loading with the engine.
#include "db_support.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/dcalk.h"

namespace {

using dbtest::crlfLines;
using dbtest::DbTest;
using dbtest::shipped;

using Record = std::vector<std::string>; // lines 1-200, index 0 = line 1

std::vector<Record> records(const std::string& file) {
    bool bad = false;
    const std::vector<std::string> lines = crlfLines(shipped("datfiles/kjemdb/" + file), &bad);
    EXPECT_FALSE(bad) << file;
    EXPECT_EQ(lines.size() % 200, 1u) << file;
    EXPECT_EQ(lines.back(), "\\") << file;
    std::vector<Record> out;
    for (std::size_t k = 0; k + 200 < lines.size(); k += 200)
        out.emplace_back(lines.begin() + static_cast<long>(k), lines.begin() + static_cast<long>(k + 200));
    return out;
}

TEST(ShippedDatabase, RecordsOfTwoHundredLinesInBothLanguages) {
    const std::vector<Record> norwegian = records("kjem047.dat");
    const std::vector<Record> english = records("kjem044.dat");
    ASSERT_GE(norwegian.size(), 600u);
    ASSERT_EQ(norwegian.size(), english.size());
    EXPECT_EQ(shipped("datfiles/kjemdb/avslutt.dat"), "");

    std::set<std::string> names;
    for (std::size_t r = 0; r < norwegian.size(); ++r) {
        const Record& no = norwegian[r];
        const Record& en = english[r];
        ASSERT_EQ(no[0], "\\") << r;
        ASSERT_EQ(en[0], "\\") << r;
        for (int line = 2; line <= 200; ++line) {
            const std::string& text = no[line - 1];
            if (text.size() > 48 || (!text.empty() && text[0] == '\\'))
                ADD_FAILURE() << "record " << r << " line " << line << ": " << text;
        }
        Record swapped = en;
        std::swap(swapped[2], swapped[3]);
        EXPECT_EQ(no, swapped) << r;
        // Field 3 the file's language, field 4 the other, field 7 English; upper case.
        EXPECT_EQ(no[2], en[3]) << r;
        EXPECT_EQ(no[3], en[2]) << r;
        EXPECT_EQ(en[2], en[6]) << r;
        EXPECT_FALSE(no[2].empty()) << r;
        EXPECT_TRUE(names.insert(no[2]).second) << "name twice: " << no[2];
        const std::string allNames = no[2] + no[3] + no[6];
        EXPECT_EQ(allNames.find_first_of("abcdefghijklmnopqrstuvwxyz\xE6\xF8\xE5"), std::string::npos)
            << no[2];
        // Nothing the sources do not give: no CAS number, safety text or hazard symbols.
        for (int line : {5, 169, 170, 171, 199, 200})
            EXPECT_EQ(no[line - 1], "") << r << " line " << line;
    }
}

TEST(ShippedDatabase, SampleValuesFromTheSources) {
    struct Sample {
        const char* name;
        std::vector<std::pair<int, const char*>> fields;
    };
    const Sample samples[] = {
        // Elements: CRC Handbook melting and boiling points, periodictable densities.
        {"JERN", {{7, "IRON"}, {8, "Fe"}, {41, "7.874"}, {54, "1538"}, {73, "2861"}}},
        {"KVIKKS\xD8LV", {{7, "MERCURY"}, {41, "13.546"}, {54, "-38.829"}, {73, "356.619"}}},
        {"BERYLLIUM", {{54, "1287"}, {73, "2468"}}},
        {"SILISIUM", {{54, "1414"}, {73, "3265"}}},
        {"HELIUM", {{54, ""}, {73, "-268.928"}}}, // no melting point at 1 atm
        {"BERKELIUM", {{54, "986"}, {73, ""}}},
        // Diatomic elements under the molecule whose points they hold.
        {"NITROGEN", {{8, "N2"}, {10, "28.013479"}, {41, ""}, {54, "-210"}, {73, "-195.795"}}},
        {"HYDROGEN", {{8, "H2"}, {10, "2.015880"}, {54, "-259.16"}, {73, "-252.879"}}},
        {"OKSYGEN", {{8, "O2"}, {54, "-218.79"}, {73, "-182.962"}}},
        {"JOD", {{8, "I2"}, {54, "113.7"}, {73, "184.4"}}},
        // Source points mended: ethane, and malic acid's enantiomers (131 is the racemate's).
        {"ETAN", {{8, "C2H6"}, {54, "-182.79"}}},
        {"(R)-2-HYDROKSYBUTANDISYRE", {{8, "C4H6O5"}, {54, "101"}}},
        // The calculator's compounds with chemical-structures-data points.
        {"ETANOL", {{7, "ETHANOL"}, {8, "C2H5OH"}, {54, "-114"}, {73, "78"}}},
        {"VANN", {{8, "H2O"}, {9, "OXIDANE"}, {54, "0"}, {73, "100"}}},
        {"NATRIUMKLORID", {{8, "NaCl"}, {54, ""}}},
        // chemical-structures-data alone, "> 300" as qualifier and value.
        {"1,4-XYLEN", {{7, "1,4-XYLENE"}, {8, "C8H10"}, {54, "12"}, {73, "138"}}},
        {"PORFYRIN", {{8, "C20H14N4"}}},
    };
    const std::vector<Record> all = records("kjem047.dat");
    for (const Sample& s : samples) {
        const Record* found = nullptr;
        for (const Record& r : all)
            if (r[2] == s.name) found = &r;
        ASSERT_NE(found, nullptr) << s.name;
        for (const auto& [line, text] : s.fields)
            EXPECT_EQ((*found)[line - 1], text) << s.name << " line " << line;
    }
    int qualified = 0;
    for (const Record& r : all)
        if (r[52] == ">") {
            ++qualified;
            EXPECT_FALSE(r[53].empty()) << r[2];
        }
    EXPECT_GT(qualified, 0);
}

// Every substance melts below its boiling point (a boiling point under the melting point is a
// sublimation point or a typing error), and every element record's formula is the substance
// its values describe: a symbol, or the molecule of a diatomic element.
TEST(ShippedDatabase, MeltingBelowBoilingAndElementFormulas) {
    const std::vector<Record> all = records("kjem044.dat");
    for (const Record& r : all) {
        if (r[53].empty() || r[72].empty() || r[52] == ">" || r[71] == ">") continue;
        EXPECT_LT(std::stod(r[53]), std::stod(r[72])) << r[2];
    }
    const std::map<std::size_t, std::string> diatomic = {{1, "H2"},  {7, "N2"},  {8, "O2"}, {9, "F2"},
                                                         {17, "Cl2"}, {35, "Br2"}, {53, "I2"}};
    for (std::size_t z = 1; z <= 103; ++z) {
        const Record& r = all[z - 1];
        const std::string& formula = r[7];
        if (diatomic.count(z)) {
            EXPECT_EQ(formula, diatomic.at(z)) << r[2];
            continue;
        }
        EXPECT_TRUE(formula.size() <= 2 && std::isupper(static_cast<unsigned char>(formula[0])) &&
                    (formula.size() == 1 || std::islower(static_cast<unsigned char>(formula[1]))))
            << r[2] << " " << formula;
    }
}

// Loads each shipped record with the engine, prepares it as a store would and expects no
// change: names, formula and derived fields are what storage writes.
class ShippedWithEngine : public DbTest {
  protected:
    void SetUp() override {
        DbTest::SetUp();
        dir.write("dats/opendats.dat", shipped("opendats.dat"));
        for (const char* f : {"kjem047.dat", "kjem044.dat", "avslutt.dat"})
            dir.write(std::string(dbtest::kFolder) + f, shipped(std::string("datfiles/kjemdb/") + f));
    }
};

TEST_F(ShippedWithEngine, EveryRecordLoadsCalculatesAndStoresUnchanged) {
    for (int language : {47, 44}) {
        g_language = language;
        std::vector<std::string> names;
        ASSERT_TRUE(dbnames(names));
        ASSERT_GE(names.size(), 600u);

        dbreset();
        DbQuery all;
        dbclearquery(all, false);
        int count = 0;
        for (;;) {
            dbexec(all, kDbSearch);
            if (g_dbFileIndex == 0) break;
            ++count;
            ASSERT_EQ(g_dbRecordBase + g_dbRecordIndex, count);
            ASSERT_STREQ(g_dbFileName, language == 47 ? "kjem047" : "kjem044");
            ASSERT_EQ(names[static_cast<std::size_t>(count - 1)], g_dbRecord.slot[3]);

            char formula[kNormalisedFormulaSize];
            std::strcpy(formula, g_dbRecord.slot[8]);
            FormulaCounts counts;
            IsotopeFlags flags;
            AmountKind kind = 0;
            float charge = 0.0f, aux = 0.0f;
            EXPECT_GT(dcalk(counts, 0, formula, flags, 1, 3, kind, charge, aux), 0.0f) << g_dbRecord.slot[8];

            const DbRecord loaded = g_dbRecord;
            dbprepare();
            for (int field = 2; field <= 198; ++field)
                EXPECT_STREQ(g_dbRecord.slot[field], loaded.slot[field])
                    << loaded.slot[3] << " field " << field;
            EXPECT_NE(g_dbRecord.slot[10][0], '\0') << loaded.slot[3];
            EXPECT_NE(g_dbRecord.slot[11][0], '\0') << loaded.slot[3];
        }
        EXPECT_EQ(count, static_cast<int>(names.size()));
    }
}

TEST_F(ShippedWithEngine, SearchesFindShippedRecords) {
    database::Browser browser;
    EXPECT_EQ(dbtest::at(browser.open()).name, "HYDROGEN");
    DbQuery q;
    dbclearquery(q, true);
    ASSERT_EQ(dbaddterm(q, "na", "etanol"), 0);
    EXPECT_EQ(dbtest::at(browser.search(q, true)).name, "ETANOL");
    dbclearquery(q, false);
    ASSERT_EQ(dbaddterm(q, "sf", "CH3CH2OH"), 0);
    EXPECT_EQ(dbtest::at(browser.search(q, true)).name, "ETANOL");
    const dbtest::Shown last = dbtest::at(browser.last());
    EXPECT_EQ(last.position, last.filePosition);
    EXPECT_GE(last.position, 600);

    // The diatomic elements are found under their molecule's formula.
    const std::pair<const char*, const char*> molecules[] = {
        {"H2", "HYDROGEN"}, {"O2", "OKSYGEN"}, {"N2", "NITROGEN"}, {"Cl2", "KLOR"}, {"I2", "JOD"}};
    for (const auto& [formula, name] : molecules) {
        dbclearquery(q, false);
        ASSERT_EQ(dbaddterm(q, "sf", formula), 0) << formula;
        EXPECT_EQ(dbtest::at(browser.search(q, true)).name, name) << formula;
    }
}

} // namespace
