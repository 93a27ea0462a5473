// The chemical database window over three small database files: opening, searching by
// every search field, the steps through records and files, storing, overwriting and
// deleting with the name list and the files, the questions and refusals, the number and
// formula checks, the property combos and the HTML data sheet.
#include "database/db_support.h"

#include "base/files.h"
#include "base/settings.h"
#include "database/dbexec.h"
#include "database/dbrecord.h"
#include "database/dbshared.h"
#include "database/ui/datablad.h"
#include "database/ui/kjemikaliedatabase.h"
#include "engine/ui/formelinfo.h"
#include "platform/testing.h"
#include "support/dialog_qt.h"
#include "support/locks.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using dbtest::Fields;
using testsupport::comboEntries;
using Dlg = Cwm_KjemikaliedatabaseDlg;

// The record a store would write for a name and a formula, with the fields it derives.
Fields withFormula(Fields fields) {
    std::memset(&g_dbRecord, 0, sizeof g_dbRecord);
    std::strcpy(g_dbRecord.slot[8], fields[8].c_str());
    dbprepare();
    for (const int k : {10, 11, 39})
        fields[k] = g_dbRecord.slot[k];
    return fields;
}

// The typed fields of the fixture's ethanol record, the first of its first database file.
Fields ethanolFields() {
    return {{2, "in-etanol"}, {3, "ETANOL"}, {4, "ETYLALKOHOL"}, {5, "64-17-5"},
            {7, "ETHANOL"},   {8, "C2H5OH"}, {9, "SPRIT"},       {35, "3"},
            {36, "4"},        {37, "5"},     {54, "-114"},       {73, "78"},
            {84, "20"},       {170, "Xn"},   {171, "F"},         {181, "A1"}};
}

// What the window shows of the record: name, "Postpos.", "Filpos." and the file.
struct Shown {
    std::string name, position, filePosition, file;
    bool operator==(const Shown&) const = default;
};
void PrintTo(const Shown& s, std::ostream* os) {
    *os << "{" << s.name << ", " << s.position << ", " << s.filePosition << ", " << s.file << "}";
}
Shown shown(const Dlg& d) {
    return {d.itemText(10017), d.itemText(10056), d.itemText(10129), d.itemText(10126)};
}

const Shown kRecord[] = {
    {},
    {"ETANOL", "1", "1", "kjema047"},
    {"METANOL", "2", "2", "kjema047"},
    {"BENZEN", "3", "3", "kjema047"},
    {"VANN", "4", "1", "kjemb047"},
    {"ETANAL", "5", "1", "kjemc047"},
    {"PROPANOL", "6", "2", "kjemc047"},
};

const char* kEthanolText = "Til lege|||Helse|||||||";
const std::vector<std::string> kNames = {"BENZEN", "ETANAL", "ETANOL", "METANOL", "PROPANOL", "VANN"};

class KjemikaliedatabaseTest : public ::testing::Test {
  protected:
    void SetUp() override {
        g_language = 47;
        g_dbSearchMode = 0;
        g_dbDeleteWarning = 0;
        g_dbSaveAfter = 1;
        g_dbWholeName = 0;
        g_dbAutoMass = 1;
        g_dbProperty1 = 0;
        g_dbProperty2 = 0;
        g_skDev = 1.1f;
        dbforgetfiles();
        writeDatabase();
    }
    void TearDown() override { dbforgetfiles(); }

    // Files of 3, 1 and 2 records: records 1-6 of the database. Ethanol carries fields the
    // form does not show (2, 9, 35-37, 84) and a data sheet.
    void writeDatabase() {
        std::string list = "* Databasefilene\r\n";
        for (const char* p : {"kjema???.dat", "kjemb???.dat", "kjemc???.dat", "avslutt.dat"})
            list += std::string("dats\\datfiles\\kjemdb\\") + p + "\r\n";
        dir.write("dats/opendats.dat", list + "* slutt\r\n");
        dir.write(folder + "avslutt.dat", "");
        ethanol = dbtest::recordBytes(withFormula(ethanolFields()), kEthanolText);
        kjema = dbtest::fileBytes(
            {ethanol,
             dbtest::recordBytes(
                 withFormula({{3, "METANOL"}, {5, "67-56-1"}, {8, "CH3OH"}, {54, "-98"}, {73, "65"}})),
             dbtest::recordBytes(withFormula({{3, "BENZEN"}, {8, "C6H6"}, {54, "5.5"}, {73, "80"}}))});
        dir.write(folder + "kjema047.dat", kjema);
        dir.write(folder + "kjemb047.dat",
                  dbtest::fileBytes({dbtest::recordBytes(
                      withFormula({{3, "VANN"}, {8, "H2O"}, {54, "0"}, {73, "100"}, {181, "B2"}}))}));
        dir.write(
            folder + "kjemc047.dat",
            dbtest::fileBytes(
                {dbtest::recordBytes(withFormula({{3, "ETANAL"}, {8, "CH3CHO"}, {54, "-123"}, {73, "20"}})),
                 dbtest::recordBytes(
                     withFormula({{3, "PROPANOL"}, {8, "C3H7OH"}, {54, "-126"}, {73, "97"}}))}));
        dbforgetfiles();
    }

    void run(const std::function<void(Dlg&)>& drive) { h.run<Dlg>(Run_KJEMIKALIEDATABASE, drive); }

    // Boxes are recorded and answered in turn from `answers` (then OK).
    void answer(std::vector<int> answers) {
        plat::testing::setMessageBoxResponder(
            // The count is shared: the responder may be called through copies of itself.
            [this, answers, n = std::make_shared<std::size_t>(0)](const plat::testing::MessageBoxCall& box) {
                h.boxes.push_back(box.text);
                h.titles.push_back(box.title);
                h.buttons.push_back(box.buttons);
                return *n < answers.size() ? answers[(*n)++] : plat::IdOk;
            });
    }

    std::string readDb(const std::string& name) const { return dir.read(folder + name); }

    // Leaves a field after typing into it, so that its check runs.
    static void typeAndLeave(Dlg& d, int id, const char* text) {
        d.item(id)->setFocus();
        d.setItemText(id, text);
        d.item(10017)->setFocus();
        plat::testing::pump();
    }

    testsupport::DialogHarness h;
    testsupport::TempWorkDir& dir = h.dir;
    std::vector<std::string>& boxes = h.boxes;
    const std::string folder = dbtest::kFolder;
    std::string ethanol, kjema;
};

TEST_F(KjemikaliedatabaseTest, OpensOnTheFirstRecordWithTheSortedNameList) {
    g_dbSearchMode = 7; // out of range: the first mode
    g_dbDeleteWarning = 0;
    g_skDef = 8;
    run([&](Dlg& d) {
        EXPECT_EQ(d.text(), "KJEMIKALIEDATABASE");
        EXPECT_EQ(shown(d), kRecord[1]);
        EXPECT_EQ(d.itemText(10034), "C2H5OH");
        EXPECT_EQ(d.itemText(10083), "ETHANOL");
        EXPECT_EQ(d.itemText(10054), "");
        EXPECT_EQ(comboEntries(d.comboBox(10143)), kNames);
        EXPECT_EQ(d.itemText(10012), "1.100000");
        EXPECT_EQ(d.itemText(10118), "compund");
        EXPECT_EQ(d.button(115)->check(), plat::BstChecked);
        EXPECT_EQ(d.button(10055)->check(), plat::BstChecked); // the warning is on
        EXPECT_EQ(d.button(10047)->check(), plat::BstChecked);
        EXPECT_EQ(d.button(10048)->check(), plat::BstChecked);
        EXPECT_EQ(d.button(10039)->check(), plat::BstUnchecked);
        EXPECT_EQ(d.button(10057)->check(), plat::BstChecked); // ethanol has a data sheet
        EXPECT_EQ(d.itemText(10150), "Formelmasse");
        EXPECT_EQ(d.itemText(10151), "Smeltepunkt");
        EXPECT_EQ(std::string(g_dbFormula), "C2H5OH");
        EXPECT_EQ(std::string(g_hazardSymbols[0]), "Xn");
        EXPECT_EQ(std::string(g_hazardSymbols[1]), "F");
        EXPECT_EQ(std::string(g_dbLongText), kEthanolText);
        EXPECT_EQ(plat::currentCursor(), plat::CursorShape::Arrow);
    });
    EXPECT_EQ(g_dbSearchMode, 0);
    EXPECT_EQ(g_skDef, 2);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(KjemikaliedatabaseTest, SearchesByEveryFieldFromBeforeTheFirstRecord) {
    const struct {
        const char* what;
        int id;
        const char* text;
        int mode;              // formula search mode
        int property;          // chosen in the first combo (0: as opened)
        bool wholeName;        // "Søk på hele navn/formler"
        std::vector<int> hits; // "Søke", then "-->" while hits remain; 0 = no more
    } cases[] = {
        {"name", 10143, "ETANOL", 0, 0, false, {1, 2, 0}},
        {"name in lower case, further name", 10143, "sprit", 0, 0, false, {1, 0}},
        {"alternative name", 10143, "ETYL", 0, 0, false, {1, 0}},
        {"whole name", 10143, "ETANOL", 0, 0, true, {1, 0}},
        {"CAS number", 10019, "67-56", 0, 0, false, {2, 0}},
        {"label", 10078, "B2", 0, 0, false, {4, 0}},
        {"formula as typed", 10011, "CH3", 0, 0, false, {2, 5, 0}},
        {"compact formula", 10011, "CH3CH2OH", 1, 0, false, {1, 0}},
        {"qualitative formula", 10011, "C3H8O", 2, 0, false, {1, 2, 5, 6, 0}},
        {"formula mass", 10013, "18", 0, 0, false, {4, 0}},
        {"melting point", 10014, "-123", 0, 0, false, {5, 0}},
        {"boiling point chosen in the combo", 10013, "97.5", 0, 3, false, {6, 0}},
        {"nothing matches", 10019, "99-99-9", 0, 0, false, {0}},
    };
    for (const auto& c : cases) {
        run([&](Dlg& d) {
            // Start from another record: "Søke" still finds the first.
            d.button(10076)->simulatePress();
            d.button(10076)->simulatePress();
            ASSERT_EQ(shown(d), kRecord[3]);
            d.button(115 + c.mode)->simulatePress();
            if (c.wholeName) d.button(10039)->simulatePress();
            if (c.property) plat::testing::chooseItem(d.comboBox(10150), 1); // "Kokepunkt"
            d.setItemText(c.id, c.text);
            for (std::size_t k = 0; k < c.hits.size(); ++k) {
                d.button(k == 0 ? 221 : 224)->simulatePress();
                const int hit = c.hits[k];
                EXPECT_EQ(shown(d), kRecord[hit == 0 ? 1 : hit]) << c.what << " step " << k;
                EXPECT_EQ(d.itemText(10054), hit == 0 ? "Ingen (flere) treff" : "")
                    << c.what << " step " << k;
            }
            EXPECT_EQ(d.itemText(c.id), c.text) << c.what;
        });
        EXPECT_TRUE(boxes.empty()) << c.what;
        EXPECT_EQ(g_dbSearchMode, c.mode);
        g_dbSearchMode = 0;
        g_dbWholeName = 0;
        g_dbProperty1 = 0;
    }
}

TEST_F(KjemikaliedatabaseTest, RefusedSearchesChangeNothingButTheirMessage) {
    const char* tooLong = "1234567890123456789012345678901234567890123456789"; // 49 characters
    const struct {
        const char* what;
        int id;
        const char* text;
        int mode;
        int button;
        std::string box;   // or empty
        std::string error; // 10054 afterwards
    } cases[] = {
        {"all blank", 10143, "   ", 0, 221, "", "Manglende s\xF8kedata"},
        {"all blank, on", 10011, "", 0, 224, "", "Manglende s\xF8kedata"},
        {"bar", 10143, "ETANOL|X", 0, 221, dbform::kReservedCharacters, ""},
        {"backslash", 10019, "64\\17", 0, 224, dbform::kReservedCharacters, ""},
        {"too long", 10078, tooLong, 0, 221, dbform::kSearchTextTooLong, ""},
        {"bad formula, compact", 10011, "Xx", 1, 221, dbform::kBadSearchFormula, ""},
        {"bad formula, qualitative", 10011, "C2H(", 2, 224, dbform::kBadSearchFormula, ""},
    };
    for (const auto& c : cases) {
        run([&](Dlg& d) {
            d.button(10076)->simulatePress();
            ASSERT_EQ(shown(d), kRecord[2]);
            d.button(115 + c.mode)->simulatePress();
            d.setItemText(c.id, c.text);
            d.button(c.button)->simulatePress();
            EXPECT_EQ(shown(d), kRecord[2]) << c.what;
            EXPECT_EQ(d.itemText(10054), c.error) << c.what;
            EXPECT_EQ(d.itemText(10034), "CH3OH") << c.what;
            // The cursor did not move either.
            d.setItemText(c.id, "");
            d.button(10076)->simulatePress();
            EXPECT_EQ(shown(d), kRecord[3]) << c.what;
        });
        EXPECT_EQ(boxes, c.box.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.box})
            << c.what;
        h.clearBoxes();
        g_dbSearchMode = 0;
    }
    // A search text too long is refused by the steps as well.
    run([&](Dlg& d) {
        d.setItemText(10019, tooLong);
        d.button(10076)->simulatePress();
        EXPECT_EQ(shown(d), kRecord[1]);
    });
    EXPECT_EQ(boxes, std::vector<std::string>{dbform::kSearchTextTooLong});
}

TEST_F(KjemikaliedatabaseTest, StepsThroughRecordsAndFiles) {
    const struct {
        int button;
        int record;
    } steps[] = {
        {10076, 2}, {10076, 3}, {10076, 4}, {10076, 5}, {10076, 6}, {10076, 1}, // ">" wraps round
        {10080, 6}, {10075, 5}, {10075, 4}, {10075, 3}, {10075, 2}, {10075, 1}, // ">>", then "<"
        {10075, 1},                                                             // before the first
        {10127, 4}, {10127, 5}, {10127, 1},                                     // file ">"
        {10080, 6}, {10128, 4}, {10128, 1}, {10128, 1},                         // file "<"
        {10076, 2}, {10127, 4}, {10075, 3}, {170, 1},                           // "<<"
    };
    run([&](Dlg& d) {
        d.setItemText(10143, "METANOL"); // the steps ignore the search fields
        for (const auto& s : steps) {
            d.button(s.button)->simulatePress();
            EXPECT_EQ(shown(d), kRecord[s.record]) << s.button;
            EXPECT_EQ(d.itemText(10054), "") << s.button;
            EXPECT_EQ(plat::currentCursor(), plat::CursorShape::Arrow);
        }
    });
    EXPECT_TRUE(boxes.empty());
}

// Files around the database: an empty file first (no record before the first one of the
// next file) and a listed file that cannot be read (skipped, and named in the error field).
TEST_F(KjemikaliedatabaseTest, StepsPastEmptyAndUnreadableFiles) {
    std::string list = "dats\\datfiles\\kjemdb\\kjemz???.dat\r\n";
    for (const char* p : {"kjema???.dat", "kjemx???.dat", "kjemb???.dat", "avslutt.dat"})
        list += std::string("dats\\datfiles\\kjemdb\\") + p + "\r\n";
    dir.write("dats/opendats.dat", list + "* slutt\r\n");
    dir.write(folder + "kjemz047.dat", "\\\r\n");
    run([&](Dlg& d) {
        EXPECT_EQ(shown(d), kRecord[1]);
        d.button(10075)->simulatePress(); // nothing before the first record
        EXPECT_EQ(shown(d), kRecord[1]);
        d.button(10076)->simulatePress();
        d.button(10076)->simulatePress();
        d.button(10076)->simulatePress();
        EXPECT_EQ(shown(d), kRecord[4]);
        EXPECT_NE(d.itemText(10054).find("kjemx047.dat"), std::string::npos) << d.itemText(10054);
        d.button(10075)->simulatePress();
        EXPECT_EQ(shown(d), kRecord[3]);
        EXPECT_EQ(d.itemText(10054), "");
    });
    EXPECT_TRUE(boxes.empty());
}

// Opening on a data folder whose list or only database file cannot be read (a FIFO stands
// there, or a folder) names that file in the error field, not the empty record's formula; a
// path longer than an error text holds is named whole.
TEST_F(KjemikaliedatabaseTest, OpeningNamesTheFileThatCouldNotBeRead) {
    const std::string longFolder = std::string(200, 'm');
    const struct {
        const char* name;
        std::string folder; // of the database file, below dats/datfiles/kjemdb/
        std::string path;   // host path of the file that cannot be read
        bool fifo;
        std::string message;
    } cases[] = {
        {"database file is a FIFO", "", "dats/datfiles/kjemdb/kjema047.dat", true,
         "Feil : Kan ikke lese databasefilen dats\\datfiles\\kjemdb\\kjema047.dat !"},
        {"database file is a folder", "", "dats/datfiles/kjemdb/kjema047.dat", false,
         "Feil : Kan ikke lese databasefilen dats\\datfiles\\kjemdb\\kjema047.dat !"},
        {"list file is a FIFO", "", "dats/opendats.dat", true,
         "Feil : Kan ikke lese listen over databasefiler dats\\opendats.dat !"},
        {"database file in a long-named folder is a FIFO", longFolder,
         "dats/datfiles/kjemdb/" + longFolder + "/kjema047.dat", true,
         "Feil : Kan ikke lese databasefilen dats\\datfiles\\kjemdb\\" + longFolder + "\\kjema047.dat !"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string listed =
            "dats\\datfiles\\kjemdb\\" + (c.folder.empty() ? "" : c.folder + "\\") + "kjema???.dat";
        dir.write("dats/opendats.dat",
                  testsupport::crlf({listed, "dats\\datfiles\\kjemdb\\avslutt.dat", "* slutt"}));
        std::filesystem::create_directories(std::filesystem::path(c.path).parent_path());
        std::filesystem::remove(c.path);
        if (c.fifo)
            ASSERT_EQ(::mkfifo(c.path.c_str(), 0644), 0);
        else
            std::filesystem::create_directory(c.path);
        dbforgetfiles();
        ::alarm(20); // an open that waits on the FIFO ends the test here
        run([&](Dlg& d) {
            EXPECT_EQ(d.itemText(10054), c.message);
            EXPECT_TRUE(comboEntries(d.comboBox(10143)).empty());
        });
        ::alarm(0);
        EXPECT_TRUE(boxes.empty());
        std::filesystem::remove(c.path);
        writeDatabase();
    }
}

TEST_F(KjemikaliedatabaseTest, StoringNewRecordsBeforeOrAfterTheCurrentOne) {
    const std::string benzeneMass = withFormula({{8, "C6H6"}})[10];
    const struct {
        bool after;
        int from; // record shown when storing
        Shown stored;
        Shown next; // ">" from the stored record
    } cases[] = {
        {true, 3, {"BENZOL", "4", "4", "kjema047"}, {"VANN", "5", "1", "kjemb047"}},
        {false, 1, {"BENZOL", "1", "1", "kjema047"}, kRecord[1] /* now record 2 */},
        {true, 6, {"BENZOL", "7", "3", "kjemc047"}, kRecord[1]},
    };
    for (const auto& c : cases) {
        writeDatabase();
        run([&](Dlg& d) {
            if (!c.after) d.button(10048)->simulatePress();
            for (int k = 1; k < c.from; ++k)
                d.button(10076)->simulatePress();
            d.setItemText(10017, "benzol");
            d.setItemText(10034, "C6H6");
            d.setItemText(10020, "");
            d.button(10046)->simulatePress();
            EXPECT_EQ(shown(d), c.stored);
            EXPECT_EQ(d.itemText(10020), benzeneMass);
            std::vector<std::string> names = kNames;
            names.insert(names.begin() + 1, "BENZOL");
            EXPECT_EQ(comboEntries(d.comboBox(10143)), names);
            d.button(10076)->simulatePress();
            Shown next = c.next;
            if (!c.after) next.position = "2", next.filePosition = "2";
            EXPECT_EQ(shown(d), next);
        });
        EXPECT_TRUE(boxes.empty());
        g_dbSaveAfter = 1;
    }
    // The last file grew by one record of 200 lines.
    std::size_t lines = 0;
    for (const char ch : readDb("kjemc047.dat"))
        lines += ch == '\n';
    EXPECT_EQ(lines, 601u);
}

TEST_F(KjemikaliedatabaseTest, OverwriteAndDeleteWithTheNameListInStep) {
    // Overwrite: the record in the file and its name in the list.
    run([&](Dlg& d) {
        d.button(10076)->simulatePress();
        d.setItemText(10017, "METYLALKOHOL");
        d.button(10050)->simulatePress();
        EXPECT_EQ(shown(d), (Shown{"METYLALKOHOL", "2", "2", "kjema047"}));
        EXPECT_EQ(
            comboEntries(d.comboBox(10143)),
            (std::vector<std::string>{"BENZEN", "ETANAL", "ETANOL", "METYLALKOHOL", "PROPANOL", "VANN"}));
    });
    EXPECT_NE(readDb("kjema047.dat").find("\r\nMETYLALKOHOL\r\n"), std::string::npos);
    EXPECT_EQ(readDb("kjema047.dat").find("\r\nMETANOL\r\n"), std::string::npos);
    EXPECT_TRUE(boxes.empty());

    // Delete: with the warning on, No keeps the record; Yes deletes it and shows the next.
    for (const int reply : {plat::IdNo, plat::IdYes}) {
        writeDatabase();
        answer({reply});
        run([&](Dlg& d) {
            d.button(10076)->simulatePress();
            d.button(10049)->simulatePress();
            const bool deleted = reply == plat::IdYes;
            EXPECT_EQ(shown(d), deleted ? (Shown{"BENZEN", "2", "2", "kjema047"}) : kRecord[2]);
            std::vector<std::string> names = kNames;
            if (deleted) names.erase(names.begin() + 3);
            EXPECT_EQ(comboEntries(d.comboBox(10143)), names);
        });
        EXPECT_EQ(boxes, std::vector<std::string>{dbform::kDeleteQuestion});
        EXPECT_EQ(readDb("kjema047.dat") == kjema, reply == plat::IdNo);
        h.clearBoxes();
    }
    // With the warning off nothing is asked.
    writeDatabase();
    run([&](Dlg& d) {
        d.button(10055)->simulatePress();
        EXPECT_EQ(g_dbDeleteWarning, 1);
        d.button(10049)->simulatePress();
        EXPECT_EQ(shown(d), (Shown{"METANOL", "1", "1", "kjema047"}));
    });
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(readDb("kjema047.dat"), kjema.substr(ethanol.size()));
}

// Another writer changes the file while the record shown is edited. "Overskrive" and "Slette"
// then write nothing and say so in the error field, and the form keeps what was typed, the data
// sheet's text too. Where the file now holds the record elsewhere, the same button reaches it
// there, with the name list in step, and "Lagre" stores after it; where it holds it no more,
// "Overskrive" is refused again, the first "Lagre" too, and the next "Lagre" stores the form as a
// new record where the record stood.
TEST_F(KjemikaliedatabaseTest, TypedEditsAreKeptWhenTheFileChangedBehindTheWindow) {
    const std::string other = dbtest::recordBytes(withFormula({{3, "HYDROGEN"}, {8, "H2"}}));
    const std::string inFront = other + kjema;
    const std::string removed = kjema.substr(ethanol.size());
    // METANOL, the first record left, is 200 lines.
    std::size_t metanol = 0;
    for (int line = 0; line < 200; ++line)
        metanol = removed.find('\n', metanol) + 1;
    Fields edited = ethanolFields();
    edited[3] = "ETANOL 96";
    edited[194] = "endret";
    const std::string stored = dbtest::recordBytes(withFormula(edited), kEthanolText);
    const std::string sheetEdit = "SVELGING> drikk vann";
    const std::string storedWithSheet =
        dbtest::recordBytes(withFormula(edited), "Til lege|||Helse||" + sheetEdit + "|||||");
    const char* message = "Feil : Databasefilen er endret siden posten ble lest og ble ikke skrevet: "
                          "dats\\datfiles\\kjemdb\\kjema047.dat !";
    using Names = std::vector<std::string>;
    const Names renamed = {"BENZEN", "ETANAL", "ETANOL 96", "METANOL", "PROPANOL", "VANN"};
    const Names added = {"BENZEN", "ETANAL", "ETANOL", "ETANOL 96", "METANOL", "PROPANOL", "VANN"};
    const Shown storedShown{"ETANOL 96", "2", "2", "kjema047"};
    const struct {
        const char* what;
        bool sheet;                 // the data sheet is edited too
        const std::string& written; // by the other writer
        std::vector<int> buttons;   // pressed in turn: each but the last writes nothing
        const char* place;          // "Postpos." and "Filpos." once nothing was written
        std::string file;           // afterwards
        Names names;
        Shown shownAfter;
    } cases[] = {
        // clang-format off
        {"overwrite, one put in front", false, inFront, {10050, 10050}, "2",
         other + stored + removed, renamed, storedShown},
        {"overwrite with the data sheet, one put in front", true, inFront, {10050, 10050}, "2",
         other + storedWithSheet + removed, renamed, storedShown},
        {"delete, one put in front", false, inFront, {10049, 10049}, "2",
         other + removed, {"BENZEN", "ETANAL", "METANOL", "PROPANOL", "VANN"}, {"METANOL", "2", "2", "kjema047"}},
        {"store after, one put in front", false, inFront, {10046}, "",
         other + ethanol + stored + removed, added, {"ETANOL 96", "3", "3", "kjema047"}},
        {"overwrite, record removed", false, removed, {10050, 10050, 10046}, "1",
         removed.substr(0, metanol) + stored + removed.substr(metanol), added, storedShown},
        {"store after, record removed", false, removed, {10046, 10046}, "1",
         removed.substr(0, metanol) + stored + removed.substr(metanol), added, storedShown},
        // clang-format on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeDatabase();
        g_dbDeleteWarning = 1; // no question before deleting
        run([&](Dlg& d) {
            ASSERT_EQ(shown(d), kRecord[1]);
            d.setItemText(10017, "ETANOL 96");
            d.setItemText(10087, "endret");
            if (c.sheet) {
                d.button(10058)->simulatePress();
                ASSERT_NE(g_dataSheetWnd, nullptr);
                g_dataSheetWnd->setItemText(10065, (g_dataSheetWnd->SectionText(5) + sheetEdit).c_str());
            }
            dir.write(folder + "kjema047.dat", c.written);
            for (std::size_t k = 0; k + 1 < c.buttons.size(); ++k) {
                d.button(c.buttons[k])->simulatePress();
                EXPECT_TRUE(readDb("kjema047.dat") == c.written) << "the file was written";
                EXPECT_EQ(d.itemText(10054), message);
                EXPECT_EQ(d.itemText(10017), "ETANOL 96");
                EXPECT_EQ(d.itemText(10087), "endret");
                if (c.sheet) {
                    EXPECT_NE(g_dataSheetWnd->SectionText(5).find(sheetEdit), std::string::npos);
                }
                EXPECT_EQ(d.itemText(10056), c.place);
                EXPECT_EQ(d.itemText(10129), c.place);
                EXPECT_EQ(comboEntries(d.comboBox(10143)), kNames);
            }
            d.button(c.buttons.back())->simulatePress();
            EXPECT_EQ(d.itemText(10054), "");
            EXPECT_EQ(shown(d), c.shownAfter);
            EXPECT_EQ(comboEntries(d.comboBox(10143)), c.names);
        });
        EXPECT_TRUE(boxes.empty());
        EXPECT_EQ(readDb("kjema047.dat"), c.file);
    }
}

TEST_F(KjemikaliedatabaseTest, ARefusedSearchThenOverwriteKeepsTheFieldsTheFormDoesNotShow) {
    run([&](Dlg& d) {
        d.setItemText(10143, "ETANOL|X");
        d.button(221)->simulatePress();
        d.setItemText(10018, "64-17-5 ");
        d.button(10050)->simulatePress();
        EXPECT_EQ(shown(d), kRecord[1]);
    });
    EXPECT_EQ(boxes, std::vector<std::string>{dbform::kReservedCharacters});
    // Only the CAS number changed: fields 2, 9, 35-37 and 84, the symbols and the data sheet
    // are in the file as they were.
    std::string expected = kjema;
    expected.replace(expected.find("64-17-5"), 7, "64-17-5 ");
    EXPECT_EQ(readDb("kjema047.dat"), expected);
}

TEST_F(KjemikaliedatabaseTest, DataSheetPackStatusIsAskedBeforeStoring) {
    for (const int status : {1, 2, 3}) {
        for (const int reply : {plat::IdNo, plat::IdYes}) {
            writeDatabase();
            answer({reply});
            run([&](Dlg& d) {
                g_dataSheetPackStatus = status;
                d.setItemText(10017, "ETANOL 2");
                d.button(10046)->simulatePress();
                EXPECT_EQ(d.itemText(10017), "ETANOL 2");
                EXPECT_EQ(d.itemText(10056), reply == plat::IdYes ? "2" : "1");
                EXPECT_EQ(g_dataSheetPackStatus, reply == plat::IdYes ? 0 : status);
                EXPECT_EQ(comboEntries(d.comboBox(10143)).size(),
                          kNames.size() + (reply == plat::IdYes ? 1 : 0));
            });
            EXPECT_EQ(boxes, std::vector<std::string>{dbform::kPackQuestions[status - 1]}) << status;
            EXPECT_EQ(readDb("kjema047.dat") == kjema, reply == plat::IdNo) << status;
            h.clearBoxes();
        }
    }
    // A form field over 48 characters stores nothing and asks nothing more.
    writeDatabase();
    run([&](Dlg& d) {
        g_dataSheetPackStatus = 1;
        d.setItemText(10087, "1234567890123456789012345678901234567890123456789");
        d.button(10046)->simulatePress();
        EXPECT_EQ(d.itemText(10056), "1");
    });
    EXPECT_EQ(boxes, std::vector<std::string>{dbform::kFormTextTooLong});
    EXPECT_EQ(readDb("kjema047.dat"), kjema);
}

TEST_F(KjemikaliedatabaseTest, AFailedRewriteKeepsTheFileTheListAndTheForm) {
    for (const int button : {10046, 10050, 10049}) {
        writeDatabase();
        g_dbDeleteWarning = 0;
        answer({plat::IdOk, plat::IdNo});
        run([&](Dlg& d) {
            d.button(10055)->simulatePress(); // no question before deleting
            d.setItemText(10017, "ETANOL NY");
            base::testing::injectFileFault(base::testing::FileFault::Rename);
            d.button(button)->simulatePress();
            EXPECT_EQ(d.itemText(10017), "ETANOL NY") << button;
            EXPECT_NE(d.itemText(10054).find("kjema047.dat"), std::string::npos) << d.itemText(10054);
            EXPECT_EQ(comboEntries(d.comboBox(10143)), kNames) << button;
            // The next search is a search again, not a step; the edit it would replace is
            // still unsaved, and dropped (No).
            d.setItemText(10143, "VANN");
            d.button(224)->simulatePress();
            EXPECT_EQ(shown(d), kRecord[4]) << button;
        });
        EXPECT_EQ(boxes,
                  (std::vector<std::string>{"FILFEIL\n\nDatabasefilen kunne ikke skrives.\nDen er uendret.",
                                            dbform::kUnsavedQuestion}));
        EXPECT_EQ(readDb("kjema047.dat"), kjema) << button;
        h.clearBoxes();
    }
}

// Another copy of the program keeps the folder of the database file, or of the HTML pages,
// locked past the writer's wait: nothing is written, and the box says that another copy is
// writing the file (the error field too, for the database file).
TEST_F(KjemikaliedatabaseTest, AStoreOrAPageThatAnotherCopysLockRefusesSaysSo) {
    const testsupport::LockWaitFor wait(100);
    const std::string busy = "En annen kopi av programmet skriver den; pr\xF8v igjen om litt.";
    dir.write("dats/htmfiles/compund.htm", "old");
    const struct {
        int button; // "Lagre" or "Lage"
        const char* held;
        std::string box;
        std::string error;
    } cases[] = {
        {10046, "dats\\datfiles\\kjemdb\\kjema047.dat",
         "FILFEIL\n\nDatabasefilen kunne ikke skrives.\n" + busy + "\nDen er uendret.",
         "Feil : Databasefilen er uendret, den kunne ikke skrives: dats\\datfiles\\kjemdb\\kjema047.dat ! " +
             busy},
        {10117, "dats\\htmfiles\\compund.htm", std::string(dbform::kPageNotWritten) + "\n" + busy, ""},
    };
    for (const auto& c : cases) {
        writeDatabase();
        answer({});
        run([&](Dlg& d) {
            d.setItemText(10017, "ETANOL NY");
            const testsupport::OtherProcessHolding other = testsupport::otherCopyHolding(c.held);
            ASSERT_TRUE(other.took());
            d.button(c.button)->simulatePress();
            EXPECT_EQ(d.itemText(10054), c.error) << c.button;
        });
        EXPECT_EQ(boxes, std::vector<std::string>{c.box}) << c.button;
        EXPECT_EQ(readDb("kjema047.dat"), kjema) << c.button;
        EXPECT_EQ(dir.read("dats/htmfiles/compund.htm"), "old") << c.button;
        EXPECT_FALSE(dir.exists("dats/htmfiles/compund1.htm")) << c.button;
        h.clearBoxes();
    }
}

// Another user's lock file, open to its owner alone, in the sticky folder of a database file
// whose folder name is long: the store writes nothing, and both the box and the error field
// tell the whole reason, naming the lock file by its whole path and its owner, though the
// message is longer than an error text holds. (The window runs as the writer in a child
// process, which tells whether it showed these texts.)
TEST_F(KjemikaliedatabaseTest, AStoreTheLockFileRefusesTellsTheWholeReasonForALongPath) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs users of its own";
    constexpr unsigned kWriter = 4242, kLockOwner = 4243;
    const std::string longFolder = std::string(200, 'm');
    const std::string hostFolder = folder + longFolder;
    const std::string lockFile = hostFolder + "/" + std::string(base::kLockFileName);
    dir.write("dats/opendats.dat",
              testsupport::crlf({"dats\\datfiles\\kjemdb\\" + longFolder + "\\kjema???.dat",
                                 "dats\\datfiles\\kjemdb\\avslutt.dat", "* slutt"}));
    dir.write(hostFolder + "/kjema047.dat", kjema);
    dir.write(lockFile, "");
    ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
    ASSERT_EQ(::chown((hostFolder + "/kjema047.dat").c_str(), kWriter, kWriter), 0);
    ASSERT_EQ(::chown(lockFile.c_str(), kLockOwner, kLockOwner), 0);
    ASSERT_EQ(::chmod(lockFile.c_str(), 0600), 0);
    ASSERT_EQ(::chmod(hostFolder.c_str(), 01777), 0);
    dbforgetfiles();
    const std::string reason = "L\xE5sefilen i mappen, " + dir.path() + "/" + lockFile +
                               ", tilh\xF8rer 4243 og kan verken brukes eller erstattes; fjern den, eller be "
                               "eieren fjerne den, og pr\xF8v igjen.";
    const std::vector<std::string> box = {"FILFEIL\n\nDatabasefilen kunne ikke skrives.\n" + reason +
                                          "\nDen er uendret."};
    const std::string error =
        "Feil : Databasefilen er uendret, den kunne ikke skrives: dats\\datfiles\\kjemdb\\" + longFolder +
        "\\kjema047.dat ! " + reason;
    answer({});
    EXPECT_TRUE(testsupport::runAsUser(kWriter, kWriter, [&] {
        std::string shownError;
        run([&](Dlg& d) {
            d.setItemText(10017, "ETANOL NY");
            d.button(10046)->simulatePress(); // "Lagre"
            shownError = d.itemText(10054);
        });
        // The child cannot fail the test itself: it shows what it was told.
        const bool told = boxes == box && shownError == error;
        if (!told) {
            for (const std::string& b : boxes)
                std::fprintf(stderr, "box:\n%s\n", b.c_str());
            std::fprintf(stderr, "error field:\n%s\n", shownError.c_str());
        }
        return told;
    }));
    EXPECT_EQ(dir.read(hostFolder + "/kjema047.dat"), kjema);
    EXPECT_EQ(dir.read(lockFile), "");
}

TEST_F(KjemikaliedatabaseTest, PropertyCombosNeverOfferTheSameProperty) {
    const std::vector<std::string> all = {"Formelmasse",     "Smeltepunkt", "Kokepunkt", "Tetthet",
                                          "Tetthet(Luft=1)", "Flammepunkt", "Damptrykk", "Permittivitet"};
    auto without = [&](const std::string& p) {
        std::vector<std::string> v = all;
        std::erase(v, p);
        return v;
    };
    g_dbProperty1 = 4;
    g_dbProperty2 = 4; // the same twice: the second gives way
    run([&](Dlg& d) {
        EXPECT_EQ(d.itemText(10150), "Tetthet");
        EXPECT_EQ(d.itemText(10151), "Formelmasse");
        EXPECT_EQ(d.itemText(190), "kg/dm");
        EXPECT_EQ(d.itemText(191), "3");
        EXPECT_EQ(comboEntries(d.comboBox(10150)), without("Formelmasse"));
        // "Kokepunkt" in the first combo leaves the second's list.
        plat::testing::chooseItem(d.comboBox(10150), 1);
        EXPECT_EQ(d.itemText(10150), "Kokepunkt");
        EXPECT_EQ(comboEntries(d.comboBox(10151)), without("Kokepunkt"));
        EXPECT_EQ(comboEntries(d.comboBox(10150)), without("Formelmasse"));
        EXPECT_EQ(d.itemText(162), "o");
        EXPECT_EQ(d.itemText(190), "C");
        EXPECT_EQ(d.itemText(191), "");
        plat::testing::chooseItem(d.comboBox(10151), 5); // "Damptrykk"
        EXPECT_EQ(d.itemText(10151), "Damptrykk");
        EXPECT_EQ(d.itemText(165), "kPa");
        EXPECT_EQ(comboEntries(d.comboBox(10150)), without("Damptrykk"));
    });
    EXPECT_EQ(g_dbProperty1, 3);
    EXPECT_EQ(g_dbProperty2, 7);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(KjemikaliedatabaseTest, NumberFieldsAreCheckedWhenLeft) {
    const struct {
        int id;
        const char* typed;
        const char* after;
        bool box;
    } cases[] = {
        {10021, "abc", "", true},     {10012, "abc", "1.100000", true}, {10012, " 2.5 ", "2.5", false},
        {10013, "1e3", "1e3", false}, {10227, "1 2", "12", false},      {10020, "", "", false},
        {10140, "1.2.3", "", true},   {10123, "   ", "", false},
    };
    for (const auto& c : cases) {
        g_skDev = 1.1f;
        run([&](Dlg& d) {
            typeAndLeave(d, c.id, c.typed);
            EXPECT_EQ(d.itemText(c.id), c.after) << c.id << " " << c.typed;
        });
        EXPECT_EQ(boxes, c.box ? std::vector<std::string>{dbform::kNumberError} : std::vector<std::string>{})
            << c.id << " " << c.typed;
        EXPECT_EQ(g_dbCheckField, 0);
        // A valid tolerance is taken; a refused one leaves the tolerance as it was.
        EXPECT_FLOAT_EQ(g_skDev, c.id == 10012 && !c.box ? 2.5f : 1.1f) << c.id << " " << c.typed;
        h.clearBoxes();
    }
}

TEST_F(KjemikaliedatabaseTest, FormulaFieldIsCheckedWhenLeft) {
    const std::string ethanolMass = withFormula({{8, "C2H5OH"}})[10];
    const std::string waterMass = withFormula({{8, "H2O"}})[10];
    const struct {
        const char* formula;
        bool autoMass;
        std::string mass;
        bool error;
    } cases[] = {
        {"H2O", true, waterMass, false},
        {"Xx", true, "", true},
        {"Xx", false, ethanolMass, true},
        {"H2O", false, ethanolMass, false},
    };
    for (const auto& c : cases) {
        g_dbAutoMass = c.autoMass ? 1 : 0;
        run([&](Dlg& d) {
            d.setItemText(10054, "Ingen (flere) treff");
            typeAndLeave(d, 10034, c.formula);
            EXPECT_EQ(d.itemText(10020), c.mass) << c.formula;
            EXPECT_EQ(d.itemText(10054).empty(), !c.error) << c.formula << ": " << d.itemText(10054);
            EXPECT_EQ(std::string(g_dbFormula), c.formula);
        });
        EXPECT_TRUE(boxes.empty());
    }
}

TEST_F(KjemikaliedatabaseTest, ClearingTheFormAsksAboutTheDataSheet) {
    const struct {
        bool warning;
        int reply;
        bool cleared, sheetCleared;
    } cases[] = {
        {true, plat::IdCancel, false, false},
        {true, plat::IdNo, true, false},
        {true, plat::IdYes, true, true},
        {false, 0, true, true},
    };
    for (const auto& c : cases) {
        answer({c.reply});
        g_dbDeleteWarning = c.warning ? 0 : 1;
        run([&](Dlg& d) {
            d.button(10043)->simulatePress();
            EXPECT_EQ(d.itemText(10017), c.cleared ? "" : "ETANOL");
            EXPECT_EQ(d.itemText(10034), c.cleared ? "" : "C2H5OH");
            EXPECT_EQ(std::string(g_dbLongText), c.sheetCleared ? "" : kEthanolText);
            EXPECT_EQ(std::string(g_hazardSymbols[0]), c.sheetCleared ? "" : "Xn");
            EXPECT_EQ(d.button(10057)->check(), c.sheetCleared ? plat::BstUnchecked : plat::BstChecked);
        });
        EXPECT_EQ(boxes,
                  c.warning ? std::vector<std::string>{dbform::kClearQuestion} : std::vector<std::string>{});
        h.clearBoxes();
    }
}

// An edit of the record shown is not dropped by "Klargjøre ny post" without the question every
// other way out of the record asks, and it comes first: Yes stores the edit, No drops it, and
// then the form is cleared (with the data-sheet question when the warning is on); Cancel
// keeps the record and the edit.
TEST_F(KjemikaliedatabaseTest, ClearingTheFormAsksAboutUnsavedChangesFirst) {
    const std::string typed(48, 'a');
    const struct {
        int reply;
        bool warning;
        std::vector<std::string> boxes;
    } cases[] = {
        {plat::IdYes, true, {dbform::kUnsavedQuestion, dbform::kClearQuestion}},
        {plat::IdNo, true, {dbform::kUnsavedQuestion, dbform::kClearQuestion}},
        {plat::IdCancel, true, {dbform::kUnsavedQuestion}},
        {plat::IdYes, false, {dbform::kUnsavedQuestion}},
        {plat::IdNo, false, {dbform::kUnsavedQuestion}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "reply " << c.reply << " warning " << c.warning);
        writeDatabase();
        g_dbDeleteWarning = c.warning ? 0 : 1;
        answer({c.reply, plat::IdYes});
        const bool cleared = c.reply != plat::IdCancel;
        run([&](Dlg& d) {
            d.setItemText(10087, typed.c_str());
            d.button(10043)->simulatePress();
            EXPECT_EQ(d.itemText(10017), cleared ? "" : "ETANOL");
            EXPECT_EQ(d.itemText(10087), cleared ? "" : typed);
        });
        EXPECT_EQ(boxes, c.boxes);
        EXPECT_EQ(readDb("kjema047.dat").find("\r\n" + typed + "\r\n") != std::string::npos,
                  c.reply == plat::IdYes);
        EXPECT_EQ(readDb("kjema047.dat") == kjema, c.reply != plat::IdYes);
        h.clearBoxes();
    }
}

TEST_F(KjemikaliedatabaseTest, HtmlDataSheetOfTheForm) {
    const struct {
        const char* name;
        std::string box;
    } cases[] = {
        {"abcdefgh", dbform::kNameTooLong},
        {"", dbform::kBadPageName},
        {"../a", dbform::kBadPageName},
        {"a b", dbform::kBadPageName},
        {"abc", ""},
    };
    for (const auto& c : cases) {
        run([&](Dlg& d) {
            d.setItemText(10118, c.name);
            d.setItemText(10018, "64-17-5 typed");
            d.button(10117)->simulatePress();
        });
        EXPECT_EQ(boxes, c.box.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.box})
            << c.name;
        h.clearBoxes();
    }
    // Written from the form as shown and typed; nothing is stored.
    EXPECT_EQ(readDb("kjema047.dat"), kjema);
    const std::string sheet = dir.read("dats/htmfiles/abc.htm");
    EXPECT_NE(sheet.find("<BIG><BIG>ETANOL</BIG></BIG>"), std::string::npos);
    EXPECT_NE(sheet.find("SRC=\"htmutil/Xn.GIF\"><IMG WIDTH=\"64\" HEIGHT=\"75\" SRC=\"htmutil/F.GIF\">"),
              std::string::npos);
    EXPECT_NE(sheet.find("helsepersonell</BIG></TD><TD>Til lege</TD>"), std::string::npos);
    EXPECT_NE(sheet.find("<A HREF=\"abc1.htm\">"), std::string::npos);
    const std::string technical = dir.read("dats/htmfiles/abc1.htm");
    EXPECT_NE(technical.find("<TD>64-17-5 typed</TD>"), std::string::npos);
    EXPECT_NE(technical.find("<A HREF=\"abc.htm\">"), std::string::npos);
    EXPECT_FALSE(dir.exists("dats/htmfiles/abcdefgh.htm"));
}

// "Klargjøre ny post" starts a new record: none of the fields the form does not show (2, 9,
// 35-37, 84) comes along from the record shown before, whatever the answer about the data
// sheet; "Lagre" straight from a shown record still carries them.
TEST_F(KjemikaliedatabaseTest, ANewRecordCarriesNoFieldOfTheRecordShownBefore) {
    const Fields salt = withFormula({{3, "TESTSALT"}, {8, "NaCl"}});
    Fields saltWithSheet = salt;
    saltWithSheet[170] = "Xn";
    saltWithSheet[171] = "F";
    // Ethanol's fields under the new name and formula: what the new record must not carry.
    Fields ethanolCopy = ethanolFields();
    ethanolCopy[3] = "TESTSALT";
    ethanolCopy[8] = "NaCl";
    ethanolCopy = withFormula(ethanolCopy);
    const struct {
        const char* what;
        bool clear;
        int warning; // g_dbDeleteWarning: 0 asks about the data sheet
        int reply;
        std::string stored; // the record stored after ethanol
    } cases[] = {
        {"cleared, data sheet cleared too", true, 0, plat::IdYes, dbtest::recordBytes(salt)},
        {"cleared, data sheet kept", true, 0, plat::IdNo, dbtest::recordBytes(saltWithSheet, kEthanolText)},
        {"cleared without the question", true, 1, 0, dbtest::recordBytes(salt)},
        {"the shown record stored anew", false, 0, 0, dbtest::recordBytes(ethanolCopy, kEthanolText)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeDatabase();
        g_dbDeleteWarning = c.warning;
        answer({c.reply});
        run([&](Dlg& d) {
            if (c.clear) d.button(10043)->simulatePress();
            d.setItemText(10017, "testsalt");
            d.setItemText(10034, "NaCl");
            d.setItemText(10020, "");
            d.button(10046)->simulatePress();
            EXPECT_EQ(shown(d), (Shown{"TESTSALT", "2", "2", "kjema047"}));
        });
        EXPECT_EQ(readDb("kjema047.dat"),
                  kjema.substr(0, ethanol.size()) + c.stored + kjema.substr(ethanol.size()));
        h.clearBoxes();
    }
    // The HTML page of a cleared form names no temperature of the record shown before.
    writeDatabase();
    g_dbDeleteWarning = 1;
    run([&](Dlg& d) {
        d.button(10043)->simulatePress();
        d.setItemText(10107, "5.8");
        d.button(10117)->simulatePress();
    });
    EXPECT_NE(dir.read("dats/htmfiles/compund1.htm").find("<TD> 5.8 kPa</TD>"), std::string::npos);
}

// A field is stored or exported whole, or refused with the field-length box and nothing
// written: a leading "\\" takes a blank in front in the file, so 48 characters that begin
// with it do not fit; the page takes the text as it stands.
TEST_F(KjemikaliedatabaseTest, AFieldIsWrittenWholeOrRefused) {
    const std::string slash47 = "\\" + std::string(46, 'x') + "E";
    const std::string slash46 = "\\" + std::string(45, 'x') + "E";
    const struct {
        const char* what;
        std::string text; // typed into "Annet" (field 194)
        int button;       // "Lagre" or "Lage"
        bool refused;
        std::string written; // the text as the file or the page holds it
    } cases[] = {
        {"48 characters stored", std::string(48, 'a'), 10046, false, std::string(48, 'a')},
        {"49 characters stored", std::string(49, 'a'), 10046, true, ""},
        {"backslash and 47 stored", slash47, 10046, true, ""},
        {"backslash and 46 stored", slash46, 10046, false, " " + slash46},
        {"48 characters exported", std::string(48, 'a'), 10117, false, std::string(48, 'a')},
        {"49 characters exported", std::string(49, 'a'), 10117, true, ""},
        {"backslash and 47 exported", slash47, 10117, false, slash47},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeDatabase();
        std::filesystem::remove_all(std::filesystem::path(dir.path()) / "dats/htmfiles");
        run([&](Dlg& d) {
            d.setItemText(10087, c.text.c_str());
            d.button(c.button)->simulatePress();
        });
        EXPECT_EQ(boxes, c.refused ? std::vector<std::string>{dbform::kFormTextTooLong}
                                   : std::vector<std::string>{});
        if (c.button == 10046) {
            EXPECT_EQ(readDb("kjema047.dat") == kjema, c.refused);
            if (!c.refused) {
                EXPECT_NE(readDb("kjema047.dat").find("\r\n" + c.written + "\r\n"), std::string::npos);
            }
        } else {
            EXPECT_EQ(dir.exists("dats/htmfiles/compund.htm"), !c.refused);
            EXPECT_EQ(dir.exists("dats/htmfiles/compund1.htm"), !c.refused);
            if (!c.refused) {
                EXPECT_NE(dir.read("dats/htmfiles/compund1.htm").find("<TD>" + c.written + "</TD>"),
                          std::string::npos);
            }
        }
        h.clearBoxes();
    }
}

// The notice of one action ("Manglende søkedata") is gone when the next one is refused by
// a box.
TEST_F(KjemikaliedatabaseTest, ANewActionClearsTheNoticeOfTheLastOne) {
    const std::string tooLong(49, 'a');
    const struct {
        const char* what;
        int id;
        std::string text;
        int button;
        const char* box;
    } cases[] = {
        {"reserved characters", 10143, "ETANOL|X", 221, dbform::kReservedCharacters},
        {"search text too long, step", 10019, tooLong, 10076, dbform::kSearchTextTooLong},
        {"form field too long, store", 10087, tooLong, 10046, dbform::kFormTextTooLong},
        {"form field too long, export", 10087, tooLong, 10117, dbform::kFormTextTooLong},
    };
    for (const auto& c : cases) {
        run([&](Dlg& d) {
            d.button(221)->simulatePress();
            ASSERT_EQ(d.itemText(10054), "Manglende s\xF8kedata");
            d.setItemText(c.id, c.text.c_str());
            d.button(c.button)->simulatePress();
            EXPECT_EQ(d.itemText(10054), "") << c.what;
        });
        EXPECT_EQ(boxes, std::vector<std::string>{c.box}) << c.what;
        h.clearBoxes();
    }
}

// The data sheet's lines reach the page each on a line of its own.
TEST_F(KjemikaliedatabaseTest, HtmlDataSheetKeepsTheLinesOfASection) {
    run([&](Dlg& d) {
        d.button(10058)->simulatePress();
        ASSERT_NE(g_dataSheetWnd, nullptr);
        g_dataSheetWnd->setItemText(10065, "\xD8YE> skyll\r\nSVELGING> drikk");
        d.setItemText(10118, "lines");
        d.button(10117)->simulatePress();
    });
    EXPECT_TRUE(boxes.empty());
    const std::string page = dir.read("dats/htmfiles/lines.htm");
    const std::string cell = "redcross.GIF\"></BIG></TD><TD>";
    const std::size_t begin = page.find(cell) + cell.size();
    ASSERT_NE(page.find(cell), std::string::npos);
    EXPECT_EQ(page.substr(begin, page.find("</TD>", begin) - begin),
              "\xD8YE&gt; skyll<BR>\r\nSVELGING&gt; drikk");
}

TEST_F(KjemikaliedatabaseTest, FormulaAndDataSheetButtonsOpenTheirWindows) {
    run([&](Dlg& d) {
        d.button(10081)->simulatePress();
        ASSERT_NE(g_formulaInfoWnd, nullptr);
        EXPECT_EQ(std::string(g_dbFormula), d.itemText(dbform::kFormFormula));
        d.button(10058)->simulatePress();
        ASSERT_NE(g_dataSheetWnd, nullptr);
        EXPECT_EQ(g_dataSheetWnd->owner(), &d);
    });
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(g_formulaInfoWnd, nullptr) << "the formula window closes with the database window";
    EXPECT_EQ(g_dataSheetWnd, nullptr) << "the data sheet closes with the database window";
}

// The shipped database: a search for ethanol and its data sheet, which finds its pictures.
TEST(KjemikaliedatabaseShipped, SearchAndDataSheetOnTheShippedDatabase) {
    testsupport::DialogHarness h;
    std::filesystem::copy(ATOLYN_DATA_DIR, std::filesystem::path(h.dir.path()) / "dats",
                          std::filesystem::copy_options::recursive);
    dbforgetfiles();
    g_language = 47;
    g_dbSearchMode = 1;
    g_dbWholeName = 0;
    h.run<Dlg>(Run_KJEMIKALIEDATABASE, [](Dlg& d) {
        EXPECT_EQ(d.itemText(10017), "HYDROGEN");
        EXPECT_EQ(d.itemText(10056), "1");
        EXPECT_GE(d.comboBox(10143)->count(), 600);
        d.setItemText(10011, "C2H5OH");
        d.button(221)->simulatePress();
        EXPECT_EQ(d.itemText(10017), "ETANOL");
        EXPECT_EQ(d.itemText(10054), "");
        d.setItemText(10118, "etanol");
        d.button(10117)->simulatePress();
    });
    dbforgetfiles();
    EXPECT_TRUE(h.boxes.empty());
    const std::string sheet = h.dir.read("dats/htmfiles/etanol.htm");
    EXPECT_NE(sheet.find("<BIG><BIG>ETANOL</BIG></BIG>"), std::string::npos);
    EXPECT_NE(sheet.find("C</BIG><SUB>2</SUB><BIG>H</BIG><SUB>5</SUB><BIG>OH"), std::string::npos);
    EXPECT_TRUE(h.dir.exists("dats/htmfiles/etanol1.htm"));
    EXPECT_TRUE(h.dir.exists("dats/htmfiles/htmutil/redcross.GIF"));
}

} // namespace

// A record whose form or data sheet was edited is not replaced (by a step, a search or
// closing) without the question: Yes stores the edits first ("Overskrive" for a shown record,
// "Lagre" for a new one, before or after the current record as the option says), No drops
// them, Cancel stays on the record with the edits as they are.
TEST_F(KjemikaliedatabaseTest, UnsavedChangesAreStoredDroppedOrKeptBeforeTheRecordIsLeft) {
    enum Edit { Form, Sheet, NewRecord };
    const struct {
        int button;
        const char* goesTo; // from METANOL; null: the window closes
        Edit edit;
        int reply;
        int saveAfter = 1;
    } cases[] = {
        {10076, "BENZEN", Form, plat::IdYes},
        {10076, "BENZEN", Form, plat::IdNo},
        {10076, "BENZEN", Form, plat::IdCancel},
        {10075, "ETANOL", Sheet, plat::IdYes},
        {10075, "ETANOL", Sheet, plat::IdNo},
        {10075, "ETANOL", Sheet, plat::IdCancel},
        {170, "ETANOL", Form, plat::IdNo},
        {170, "ETANOL", Sheet, plat::IdCancel},
        {10080, "PROPANOL", Sheet, plat::IdYes},
        {10080, "PROPANOL", NewRecord, plat::IdYes},
        {10080, "PROPANOL", NewRecord, plat::IdNo},
        {10080, "PROPANOL", NewRecord, plat::IdCancel},
        {10127, "VANN", Form, plat::IdYes},
        {10127, "VANN", Sheet, plat::IdNo},
        {10128, "ETANOL", Form, plat::IdCancel},
        {10128, "ETANOL", Sheet, plat::IdYes},
        {221, "VANN", Form, plat::IdYes},
        {221, "VANN", Sheet, plat::IdCancel},
        {221, "VANN", NewRecord, plat::IdYes, 0},
        {224, "VANN", Sheet, plat::IdYes},
        {224, "VANN", Form, plat::IdNo},
        {224, "VANN", NewRecord, plat::IdCancel},
        {2, nullptr, Form, plat::IdYes},
        {2, nullptr, Sheet, plat::IdNo},
        {2, nullptr, NewRecord, plat::IdCancel},
        {2, nullptr, Sheet, plat::IdCancel},
    };
    const char* kEdits[] = {"endret", "SVELGING> drikk vann", "TESTSALT"};
    for (const auto& c : cases) {
        const std::string edit = kEdits[c.edit];
        SCOPED_TRACE(::testing::Message() << c.button << " edit " << edit << " reply " << c.reply);
        writeDatabase();
        g_dbSaveAfter = c.saveAfter;
        g_dbDeleteWarning = 1; // "Klargjøre ny post" asks nothing
        answer({c.reply});
        run([&](Dlg& d) {
            d.setItemText(10143, "VANN");
            d.button(10076)->simulatePress(); // METANOL
            if (c.edit == Form) d.setItemText(10087, edit.c_str());
            if (c.edit == Sheet) {
                d.button(10058)->simulatePress();
                ASSERT_NE(g_dataSheetWnd, nullptr);
                g_dataSheetWnd->button(10071)->simulatePress(); // the template
                // A phrase handed over, appended to the text of the section.
                g_dataSheetWnd->setItemText(10065, (g_dataSheetWnd->SectionText(5) + edit).c_str());
            }
            if (c.edit == NewRecord) {
                d.button(10043)->simulatePress();
                d.setItemText(10017, edit.c_str());
            }
            d.button(c.button)->simulatePress();
            if (c.reply == plat::IdCancel) {
                EXPECT_EQ(d.itemText(10017), c.edit == NewRecord ? "TESTSALT" : "METANOL");
                if (c.edit == Form) {
                    EXPECT_EQ(d.itemText(10087), edit);
                }
                if (c.edit == Sheet) {
                    EXPECT_NE(g_dataSheetWnd->SectionText(5).find(edit), std::string::npos);
                }
            } else if (c.goesTo) {
                EXPECT_EQ(d.itemText(10017), c.goesTo);
            }
            EXPECT_EQ(comboEntries(d.comboBox(10143)).size(),
                      kNames.size() + (c.edit == NewRecord && c.reply == plat::IdYes ? 1 : 0));
        });
        EXPECT_EQ(boxes, std::vector<std::string>{dbform::kUnsavedQuestion});
        const std::string file = readDb("kjema047.dat");
        EXPECT_EQ(file.find(edit) != std::string::npos, c.reply == plat::IdYes);
        EXPECT_EQ(file == kjema, c.reply != plat::IdYes);
        if (c.edit == NewRecord && c.reply == plat::IdYes) {
            EXPECT_EQ(file.find("TESTSALT") > file.find("METANOL"), c.saveAfter == 1);
        }
        h.clearBoxes();
    }
}

// The window's texts are Norwegian in both languages, and so are the buttons of its questions,
// also while the program (Qt's own texts, the other boxes) speaks English.
TEST_F(KjemikaliedatabaseTest, QuestionsHaveNorwegianButtonsInBothLanguages) {
    const std::pair<int, plat::Language> languages[] = {{44, plat::Language::English},
                                                        {47, plat::Language::Norwegian}};
    for (const auto& [language, program] : languages) {
        SCOPED_TRACE(language);
        g_language = language;
        plat::setProgramLanguage(program);
        if (language == 44) // the English files: the fixture's under their names
            for (const std::string file : {"kjema", "kjemb", "kjemc"})
                dir.write(folder + file + "044.dat", readDb(file + "047.dat"));
        answer({plat::IdNo, plat::IdCancel});
        run([&](Dlg& d) {
            d.button(10076)->simulatePress(); // METANOL
            d.button(10049)->simulatePress(); // "Slette": asked, and kept
            d.setItemText(10087, "endret");
            d.button(10076)->simulatePress(); // asked about the edit, and stays
            EXPECT_EQ(d.itemText(10017), "METANOL");
        });
        EXPECT_EQ(boxes, (std::vector<std::string>{dbform::kDeleteQuestion, dbform::kUnsavedQuestion}));
        EXPECT_EQ(h.buttons, (std::vector<std::vector<std::string>>{{"Ja", "Nei"}, {"Ja", "Nei", "Avbryt"}}));
        h.clearBoxes();
    }
}

// Nothing edited, nothing asked: every step and search, with the data sheet open, after a
// store and after clearing the form for a new record that was left empty.
TEST_F(KjemikaliedatabaseTest, AnUnchangedRecordIsLeftWithoutAQuestion) {
    g_dbDeleteWarning = 1;
    run([&](Dlg& d) {
        d.setItemText(10143, "VANN");
        d.button(10058)->simulatePress();
        for (const int button : {10076, 10075, 170, 10080, 10127, 10128, 221, 224, 10076})
            d.button(button)->simulatePress();
        d.setItemText(10087, "endret");
        d.button(10050)->simulatePress(); // "Overskrive"
        d.button(10076)->simulatePress();
        d.button(10043)->simulatePress();
        d.button(10080)->simulatePress();
        EXPECT_EQ(d.itemText(10017), "PROPANOL");
        d.button(2)->simulatePress();
    });
    EXPECT_TRUE(boxes.empty());
}
