// The record engine over three small database files: what the window shows after each
// search and navigation step, and what each store does to the files, faults included.
#include "db_support.h"
#include "support/locks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using dbtest::at;
using dbtest::DbTest;
using dbtest::Fields;
using dbtest::Shown;

// Files of 3, 1 and 2 records: records 1-6 of the database.
class ThreeFiles : public DbTest {
  protected:
    void SetUp() override {
        DbTest::SetUp();
        writeList({"kjema???.dat", "kjemb???.dat", "kjemc???.dat"});
        writeDb("kjema047.dat", dbtest::fileBytes({dbtest::named("ETANOL", "C2H5OH", "46.069038"),
                                                   dbtest::named("METANOL", "CH3OH", "32.04"),
                                                   dbtest::named("BENZEN", "C6H6", "78.11")}));
        writeDb("kjemb047.dat", dbtest::fileBytes({dbtest::named("VANN", "H2O", "18.02")}));
        writeDb("kjemc047.dat", dbtest::fileBytes({dbtest::named("ETANAL", "CH3CHO", "44.05"),
                                                   dbtest::named("PROPANOL", "C3H7OH", "60.1")}));
    }
    database::Browser browser;
};

const Shown kRecord[] = {
    {},
    {"ETANOL", 1, 1, "kjema047"},
    {"METANOL", 2, 2, "kjema047"},
    {"BENZEN", 3, 3, "kjema047"},
    {"VANN", 4, 1, "kjemb047"},
    {"ETANAL", 5, 1, "kjemc047"},
    {"PROPANOL", 6, 2, "kjemc047"},
};

// Shows record k by stepping from the first.
Shown goTo(database::Browser& b, int k) {
    Shown s = at(b.first());
    for (int n = 1; n < k; ++n)
        s = at(b.next());
    return s;
}

TEST_F(ThreeFiles, StepsShowEveryRecordNumberedWithoutGaps) {
    EXPECT_EQ(at(browser.open()), kRecord[1]);
    for (int k = 2; k <= 6; ++k)
        EXPECT_EQ(at(browser.next()), kRecord[k]);
    EXPECT_EQ(at(browser.next()), kRecord[1]); // past the last: the first again
    EXPECT_EQ(at(browser.last()), kRecord[6]);
    for (int k = 5; k >= 1; --k)
        EXPECT_EQ(at(browser.previous()), kRecord[k]);
    EXPECT_EQ(at(browser.previous()), kRecord[1]); // before the first: stays
    EXPECT_EQ(at(browser.last()), kRecord[6]);
    EXPECT_EQ(at(browser.first()), kRecord[1]);
}

TEST_F(ThreeFiles, FileSteps) {
    struct Case {
        int from;
        bool forward;
        int to;
    };
    const Case cases[] = {
        {1, true, 4},  {2, true, 4},  {3, true, 4},  {4, true, 5},  {5, true, 1},  {6, true, 1},
        {1, false, 1}, {3, false, 1}, {4, false, 1}, {5, false, 4}, {6, false, 4},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(goTo(browser, c.from), kRecord[c.from]);
        EXPECT_EQ(at(c.forward ? browser.nextFile() : browser.previousFile()), kRecord[c.to])
            << c.from << (c.forward ? " >" : " <");
        // The cursor goes on from there.
        EXPECT_EQ(at(browser.next()), kRecord[c.to % 6 + 1]);
    }
}

// "<" and the file step back from the first record of the second file, when the files before
// it hold one record or none (an empty file, a file of its closing line alone, a file that
// cannot be read): there is no record before the previous one to go through.
TEST_F(ThreeFiles, PreviousFromTheFirstRecordOfAFileAfterAFileOfOneRecordOrNone) {
    writeDb("tom047.dat", "");
    writeDb("slutt047.dat", "\\\r\n");
    const Shown vann{"VANN", 1, 1, "kjemb047"};
    const Shown etanal{"ETANAL", 1, 1, "kjemc047"};
    const struct {
        const char* first; // the file before kjemc
        int before;        // records in it
        Shown back;        // "<" and the file step back arrive here
    } cases[] = {
        {"kjemb???.dat", 1, vann},
        {"tom???.dat", 0, etanal},
        {"slutt???.dat", 0, etanal},
        {"mangler???.dat", 0, etanal},
    };
    for (const auto& c : cases) {
        writeList({c.first, "kjemc???.dat"});
        const Shown second{"ETANAL", c.before + 1, 1, "kjemc047"};
        EXPECT_EQ(goTo(browser, c.before + 1), second) << c.first;
        EXPECT_EQ(at(browser.previous()), c.back) << c.first;
        EXPECT_EQ(goTo(browser, c.before + 1), second) << c.first;
        EXPECT_EQ(at(browser.previousFile()), c.back) << c.first;
        EXPECT_EQ(at(browser.next()), c.before == 1 ? second : (Shown{"PROPANOL", 2, 2, "kjemc047"}))
            << c.first;
    }
}

TEST_F(ThreeFiles, SearchesGoOnFromTheCursorAndStartAgainAtTheEnd) {
    DbQuery q;
    dbclearquery(q, false);
    ASSERT_EQ(dbaddterm(q, "na", "etan"), 0);
    database::Arrival found = browser.search(q, true);
    EXPECT_EQ(at(found), kRecord[1]); // ETANOL
    EXPECT_FALSE(found.noHit);
    EXPECT_EQ(at(browser.search(q, false)), kRecord[2]); // METANOL
    found = browser.search(q, false);
    EXPECT_EQ(at(found), kRecord[5]); // ETANAL, two files on
    EXPECT_FALSE(found.noHit);
    found = browser.search(q, false);
    EXPECT_EQ(at(found), kRecord[1]); // none after: the first record again
    EXPECT_TRUE(found.noHit);

    // "Søke" finds the first record itself.
    goTo(browser, 4);
    EXPECT_EQ(at(browser.search(q, true)), kRecord[1]);

    dbclearquery(q, true);
    ASSERT_EQ(dbaddterm(q, "na", "etanal"), 0);
    EXPECT_EQ(at(browser.search(q, true)), kRecord[5]);

    dbclearquery(q, false);
    ASSERT_EQ(dbaddterm(q, "fm", "60"), 0);
    EXPECT_EQ(at(browser.search(q, true)), kRecord[6]);
    dbclearquery(q, false);
    ASSERT_EQ(dbaddterm(q, "sf", "C2H5OH"), 0);
    found = browser.search(q, true);
    EXPECT_EQ(at(found), kRecord[1]); // field 11 empty in the fixture: no hit
    EXPECT_TRUE(found.noHit);
}

TEST_F(ThreeFiles, CommentsBetweenFilesAndUnreadableFilesDoNotEndTheWalk) {
    dir.write(
        "dats/opendats.dat",
        testsupport::crlf({"* Databasefiler", "dats\\datfiles\\kjemdb\\kjema???.dat", "* a comment", "",
                           "dats\\datfiles\\kjemdb\\missing???.dat", "dats\\datfiles\\kjemdb\\kjemb???.dat",
                           "dats\\datfiles\\kjemdb\\kjemc???.dat", "dats\\datfiles\\kjemdb\\avslutt.dat"}));
    std::vector<std::string> names;
    ASSERT_TRUE(dbnames(names));
    EXPECT_EQ(names, (std::vector<std::string>{"ETANOL", "METANOL", "BENZEN", "VANN", "ETANAL", "PROPANOL"}));
    EXPECT_EQ(g_dbUnreadableFile, "dats\\datfiles\\kjemdb\\missing047.dat");

    goTo(browser, 3);
    g_errText[0] = '\0';
    DbQuery all;
    dbclearquery(all, false);
    g_dbShowOnly = 1;
    dbexec(all, kDbSearch);
    EXPECT_STREQ(g_dbRecord.slot[3], "VANN");
    EXPECT_EQ(g_dbRecordBase + g_dbRecordIndex, 4);
    EXPECT_EQ(g_dbUnreadableFile, "dats\\datfiles\\kjemdb\\missing047.dat");
    EXPECT_STREQ(g_errText, "Feil : Kan ikke lese databasefilen dats\\datfiles\\kjemdb\\missing047.dat !");
    EXPECT_EQ(at(browser.last()), kRecord[6]);
}

TEST_F(ThreeFiles, RecordAndLongTextLoaded) {
    Fields f{{3, "ETANOL"}, {5, "64-17-5"}, {198, "last field"}, {60, std::string(49, 'x')}};
    writeDb("kjemb047.dat", dbtest::fileBytes({dbtest::recordBytes(f, "Section 0\x07line 2|R11|")}));
    goTo(browser, 4);
    EXPECT_STREQ(g_dbRecord.slot[5], "64-17-5");
    EXPECT_STREQ(g_dbRecord.slot[198], "last field");
    EXPECT_STREQ(g_dbRecord.slot[60], "");
    EXPECT_STREQ(g_dbRecord.slot[199], "");
    EXPECT_STREQ(g_dbLongText, "Section 0\r\nline 2|R11|");
}

// --- Storage ---------------------------------------------------------------------------

// The records of a file, split at their "\" lines (the closing line last).
std::vector<std::string> records(const std::string& bytes) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t next = bytes.find("\n\\", start);
        next = next == std::string::npos ? bytes.size() : next + 1;
        out.push_back(bytes.substr(start, next - start));
        start = next;
    }
    return out;
}

int lineCount(const std::string& bytes) {
    int n = 0;
    for (char c : bytes)
        n += c == '\n';
    return n;
}

void fillForm(const char* name, const char* formula) {
    std::memset(&g_dbRecord, 0, sizeof g_dbRecord);
    std::strcpy(g_dbRecord.slot[3], name);
    std::strcpy(g_dbRecord.slot[8], formula);
    g_dbLongText[0] = '\0';
}

TEST_F(ThreeFiles, InsertOverwriteDeleteKeepEveryOtherRecordByteForByte) {
    // A field of 49 characters in another record, and lines ending in LF only: copied as
    // they stand.
    Fields odd{{3, "ODD"}, {60, std::string(49, 'x')}};
    std::string oddRecord = dbtest::recordBytes(odd, "text\x07more");
    const std::string lfRecord = "\\\nLF\nLF ONLY\n";
    const std::string before =
        dbtest::fileBytes({dbtest::named("ETANOL"), oddRecord, lfRecord + std::string(197, '\n')});
    writeDb("kjema047.dat", before);
    const std::vector<std::string> old = records(before);

    Shown shown;
    goTo(browser, 1);
    fillForm("etanol", "C2H5OH");
    EXPECT_EQ(dbtest::store(browser, kDbOverwrite, &shown), 0);
    EXPECT_EQ(shown, (Shown{"ETANOL", 1, 1, "kjema047"}));
    std::vector<std::string> now = records(readDb("kjema047.dat"));
    ASSERT_EQ(now.size(), 4u);
    EXPECT_EQ(now[1], old[1]);
    EXPECT_EQ(now[2], old[2]);
    EXPECT_EQ(now[3], old[3]);
    EXPECT_EQ(lineCount(now[0]), 200);
    EXPECT_STREQ(g_dbRecord.slot[10], "46.069038");
    EXPECT_STREQ(g_dbRecord.slot[11], "H6C2O");
    EXPECT_STREQ(g_dbRecord.slot[39], "HCO");

    // Inserted after record 1 ("Lagre" with "after" on), then before it.
    fillForm("ny", "H2O");
    EXPECT_EQ(dbtest::store(browser, kDbInsertAfter, &shown), 0);
    EXPECT_EQ(shown, (Shown{"NY", 2, 2, "kjema047"}));
    fillForm("foran", "");
    EXPECT_EQ(dbtest::store(browser, kDbInsertBefore, &shown), 0);
    EXPECT_EQ(shown, (Shown{"FORAN", 2, 2, "kjema047"}));
    now = records(readDb("kjema047.dat"));
    ASSERT_EQ(now.size(), 6u);
    EXPECT_EQ(now[3], old[1]);
    EXPECT_EQ(now[4], old[2]);
    EXPECT_EQ(now[5], old[3]);
    EXPECT_EQ(at(browser.next()), (Shown{"NY", 3, 3, "kjema047"}));

    // Deleted: the record that followed is shown.
    EXPECT_EQ(dbtest::store(browser, kDbDelete, &shown), 0);
    EXPECT_EQ(shown, (Shown{"ODD", 3, 3, "kjema047"}));
    now = records(readDb("kjema047.dat"));
    ASSERT_EQ(now.size(), 5u);
    EXPECT_EQ(now[2], old[1]);
    EXPECT_EQ(now[3], old[2]);
}

TEST_F(ThreeFiles, InsertAfterTheLastRecordGoesInFrontOfTheClosingLine) {
    const std::string before = readDb("kjemc047.dat");
    goTo(browser, 6);
    fillForm("butanol", "C4H9OH");
    Shown shown;
    EXPECT_EQ(dbtest::store(browser, kDbInsertAfter, &shown), 0);
    EXPECT_EQ(shown, (Shown{"BUTANOL", 7, 3, "kjemc047"}));
    const std::string after = readDb("kjemc047.dat");
    EXPECT_EQ(lineCount(after), lineCount(before) + 200);
    EXPECT_EQ(after.substr(0, before.size() - 3), before.substr(0, before.size() - 3));
    EXPECT_EQ(after.substr(after.size() - 3), "\\\r\n");
    EXPECT_EQ(at(browser.last()), shown);
}

TEST_F(ThreeFiles, DeletingTheOnlyRecordLeavesOneBlankRecord) {
    goTo(browser, 4);
    Shown shown;
    EXPECT_EQ(dbtest::store(browser, kDbDelete, &shown), 0);
    const std::string after = readDb("kjemb047.dat");
    EXPECT_EQ(lineCount(after), 201);
    std::string blank = "\\\r\n";
    for (int k = 0; k < 199; ++k)
        blank += "\r\n";
    EXPECT_EQ(after, blank + "\\\r\n");
    EXPECT_EQ(shown, (Shown{"", 4, 1, "kjemb047"}));
}

TEST_F(ThreeFiles, StoredFieldsReadBack) {
    goTo(browser, 2);
    fillForm("metanol", "CH3OH");
    std::strcpy(g_dbRecord.slot[5], "\\CAS");
    std::strcpy(g_dbRecord.slot[14], std::string(48, 'c').c_str());
    std::strcpy(g_dbRecord.slot[22], " ");
    std::strcpy(g_dbLongText, "\\F\xF8rste\r\nlinje\tTAB|R11|\r\n|");
    Shown shown;
    EXPECT_EQ(dbtest::store(browser, kDbOverwrite, &shown), 0);
    EXPECT_STREQ(g_dbRecord.slot[5], " \\CAS");
    EXPECT_EQ(std::string(g_dbRecord.slot[14]), std::string(48, 'c'));
    EXPECT_STREQ(g_dbRecord.slot[22], "");
    EXPECT_STREQ(g_dbLongText, " \\F\xF8rste\r\nlinje\tTAB|R11|\r\n|");
    const std::vector<std::string> now = records(readDb("kjema047.dat"));
    EXPECT_NE(now[1].find("\r\n \\F\xF8rste\x07linje\tTAB|R11|\x07|\r\n\r\n"), std::string::npos);
    EXPECT_EQ(lineCount(now[1]), 200);
}

TEST_F(ThreeFiles, EachFileFaultLeavesTheDatabaseFileAsItWas) {
    const base::testing::FileFault faults[] = {
        base::testing::FileFault::Open, base::testing::FileFault::Write, base::testing::FileFault::Close,
        base::testing::FileFault::Rename};
    const char edits[] = {kDbInsertAfter, kDbInsertBefore, kDbOverwrite, kDbDelete};
    const std::string before = readDb("kjema047.dat");
    for (auto fault : faults) {
        for (char edit : edits) {
            goTo(browser, 2);
            fillForm("nytt navn", "NaCl");
            base::testing::injectFileFault(fault);
            g_errText[0] = '\0';
            EXPECT_EQ(dbtest::store(browser, edit), kDbStoreFailed) << edit;
            EXPECT_EQ(readDb("kjema047.dat"), before) << edit;
            EXPECT_TRUE(testsupport::noTempFileLeft(dir));
            base::testing::injectFileFault(base::testing::FileFault::None);
        }
    }
    // The message names the file; the window then shows the record again.
    goTo(browser, 2);
    base::testing::injectFileFault(base::testing::FileFault::Rename);
    EXPECT_EQ(dbexec("s  ", kDbOverwrite), kDbStoreFailed);
    EXPECT_STREQ(g_errText, "Feil : Databasefilen er uendret, den kunne ikke skrives: "
                            "dats\\datfiles\\kjemdb\\kjema047.dat !");
}

// Another copy of the program keeps the database folder locked past the writer's wait: the
// store fails, the file stays as it was, and the message says, in the language of the error
// texts, that another copy is writing it.
TEST_F(ThreeFiles, AStoreThatAnotherCopysLockRefusesSaysSo) {
    const testsupport::LockWaitFor wait(100);
    const struct {
        int language;
        std::string message;
    } cases[] = {
        {47,
         "Feil : Databasefilen er uendret, den kunne ikke skrives: dats\\datfiles\\kjemdb\\kjema047.dat ! "
         "En annen kopi av programmet skriver den; pr\xF8v igjen om litt."},
        {44,
         "Error : The database file is unchanged, it could not be written: "
         "dats\\datfiles\\kjemdb\\kjema044.dat ! Another copy of the program is writing it; try again in a "
         "moment."},
    };
    for (const auto& c : cases) {
        g_language = c.language;
        const std::string name = c.language == 44 ? "kjema044.dat" : "kjema047.dat";
        writeDb(name, readDb("kjema047.dat"));
        const std::string before = readDb(name);
        for (char edit : {kDbInsertAfter, kDbOverwrite, kDbDelete}) {
            goTo(browser, 2);
            fillForm("nytt navn", "NaCl");
            const testsupport::OtherProcessHolding other =
                testsupport::otherCopyHolding(("dats\\datfiles\\kjemdb\\" + name).c_str());
            ASSERT_TRUE(other.took());
            g_errText[0] = '\0';
            EXPECT_EQ(dbtest::store(browser, edit), kDbStoreFailed) << edit;
            EXPECT_EQ(g_errText, c.message) << edit;
            EXPECT_EQ(readDb(name), before) << edit;
        }
    }
}

// The name (third line) of every record of a file, in order; the closing line is no record.
std::vector<std::string> namesIn(const std::string& bytes) {
    std::vector<std::string> names;
    for (const std::string& record : records(bytes)) {
        if (lineCount(record) < 3) continue;
        std::size_t at = 0;
        for (int line = 1; line < 3; ++line)
            at = record.find('\n', at) + 1;
        names.push_back(record.substr(at, record.find('\r', at) - at));
    }
    return names;
}

// Another writer changes the file after the record shown (METANOL, the second record) was read.
// Every edit finds that record by its bytes as read, wherever the file now holds it (of two
// copies, the one nearer its old place; of two as near, the one in front): a new record goes
// beside it; an overwrite or a delete writes nothing, says so (naming the file) and moves the
// cursor to the record, so that the same edit then reaches it. When no record has those bytes
// any more, nothing is written and the record is forgotten: an overwrite or a delete is refused
// again, while a new record goes in at the cursor.
TEST_F(ThreeFiles, EditsFindTheShownRecordWhereTheFileNowHoldsIt) {
    std::map<std::string, std::string> record = {
        {"ETANOL", dbtest::named("ETANOL", "C2H5OH", "46.069038")},
        {"METANOL", dbtest::named("METANOL", "CH3OH", "32.04")},
        {"BENZEN", dbtest::named("BENZEN", "C6H6", "78.11")},
        {"HYDROGEN", dbtest::named("HYDROGEN", "H2", "2.016")},
        {"METYLAL", dbtest::named("METYLAL", "CH3OH", "32.04")},
    };
    const auto file = [&](const std::vector<std::string>& names) {
        std::vector<std::string> bytes;
        for (const std::string& name : names)
            bytes.push_back(record[name]);
        return dbtest::fileBytes(bytes);
    };
    using Names = std::vector<std::string>;
    const std::string before = file({"ETANOL", "METANOL", "BENZEN"});
    ASSERT_EQ(readDb("kjema047.dat"), before);
    const std::string inFront = file({"HYDROGEN", "ETANOL", "METANOL", "BENZEN"});
    const std::string behind = file({"ETANOL", "METANOL", "BENZEN", "HYDROGEN"});
    const std::string removed = file({"ETANOL", "BENZEN"});
    const std::string changed = file({"ETANOL", "METYLAL", "BENZEN"});
    const std::string twoCopies = file({"METANOL", "HYDROGEN", "ETANOL", "METANOL", "BENZEN"});
    const std::string asNear = file({"METANOL", "ETANOL", "METANOL", "BENZEN"});
    // The English files, for the English message.
    for (const char* name : {"kjemb", "kjemc"})
        writeDb(std::string(name) + "044.dat", readDb(std::string(name) + "047.dat"));

    constexpr int kChanged = kDbStoreChanged;
    struct Step {
        char edit;
        int state;  // of dbexec
        int cursor; // g_dbRecordIndex afterwards
    };
    const struct {
        const char* what;
        const std::string& written; // by the other writer
        std::vector<Step> steps;
        Names after;
        int language = 47;
    } cases[] = {
        {"insert after, one put in front",
         inFront,
         {{'i', 0, 4}},
         {"HYDROGEN", "ETANOL", "METANOL", "NY", "BENZEN"}},
        {"insert after, one put behind",
         behind,
         {{'i', 0, 3}},
         {"ETANOL", "METANOL", "NY", "BENZEN", "HYDROGEN"}},
        {"insert after, two copies",
         twoCopies,
         {{'i', 0, 2}},
         {"METANOL", "NY", "HYDROGEN", "ETANOL", "METANOL", "BENZEN"}},
        {"insert after, record removed",
         removed,
         {{'i', kChanged, 2}, {'i', 0, 3}},
         {"ETANOL", "BENZEN", "NY"},
         44},
        {"insert before, one put in front",
         inFront,
         {{'b', 0, 3}},
         {"HYDROGEN", "ETANOL", "NY", "METANOL", "BENZEN"}},
        {"insert before, two copies as near",
         asNear,
         {{'b', 0, 1}},
         {"NY", "METANOL", "ETANOL", "METANOL", "BENZEN"}},
        {"insert before, record changed",
         changed,
         {{'b', kChanged, 2}, {'b', 0, 2}},
         {"ETANOL", "NY", "METYLAL", "BENZEN"}},
        {"overwrite, one put in front",
         inFront,
         {{'c', kChanged, 3}, {'c', 0, 3}},
         {"HYDROGEN", "ETANOL", "NY", "BENZEN"}},
        {"overwrite, one put behind", behind, {{'c', 0, 2}}, {"ETANOL", "NY", "BENZEN", "HYDROGEN"}},
        {"overwrite, record removed",
         removed,
         {{'c', kChanged, 2}, {'c', kChanged, 2}, {'i', 0, 3}},
         {"ETANOL", "BENZEN", "NY"}},
        {"overwrite, record changed",
         changed,
         {{'c', kChanged, 2}, {'c', kChanged, 2}},
         {"ETANOL", "METYLAL", "BENZEN"},
         44},
        {"delete, one put in front",
         inFront,
         {{'d', kChanged, 3}, {'d', 0, 3}},
         {"HYDROGEN", "ETANOL", "BENZEN"}},
        {"delete, record removed", removed, {{'d', kChanged, 2}, {'d', kChanged, 2}}, {"ETANOL", "BENZEN"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        g_language = c.language;
        const std::string name = c.language == 44 ? "kjema044.dat" : "kjema047.dat";
        const std::string message =
            c.language == 44 ? "Error : The database file has changed since the record was read and was not "
                               "written: dats\\datfiles\\kjemdb\\" +
                                   name + " !"
                             : "Feil : Databasefilen er endret siden posten ble lest og ble ikke skrevet: "
                               "dats\\datfiles\\kjemdb\\" +
                                   name + " !";
        writeDb(name, before);
        ASSERT_EQ(goTo(browser, 2), (Shown{"METANOL", 2, 2, name.substr(0, 8)}));
        dir.write(std::string(dbtest::kFolder) + name, c.written);
        std::string now = c.written;
        for (const Step& step : c.steps) {
            SCOPED_TRACE(step.edit);
            fillForm("ny", "");
            g_errText[0] = '\0';
            EXPECT_EQ(dbexec("s  ", step.edit), step.state);
            EXPECT_EQ(g_dbRecordIndex, step.cursor);
            if (step.state == kChanged) {
                EXPECT_TRUE(readDb(name) == now) << "the file was written";
                EXPECT_EQ(g_errText, message);
            }
            now = readDb(name);
        }
        EXPECT_EQ(namesIn(now), c.after);
    }
}

// Two copies of the program store new records in one file at once. Every record a copy was
// told is stored must be in the file afterwards, and the records that were there stay.
TEST_F(ThreeFiles, TwoCopiesStoringAtOnceLoseNoStoredRecord) {
    constexpr int kStores = 40;
    const char* prefixes[2] = {"A", "B"};
    std::vector<std::string> stored;
    EXPECT_TRUE(testsupport::runCopiesAtOnce(
        2,
        [&](int copy) {
            std::vector<std::string> told;
            for (int k = 0; k < kStores; ++k) {
                const std::string name = prefixes[copy] + std::to_string(k);
                goTo(browser, 1);
                fillForm(name.c_str(), "");
                if (dbtest::store(browser, kDbInsertAfter, nullptr) == 0) told.push_back(name);
            }
            return told;
        },
        stored));
    std::vector<std::string> expected = {"BENZEN", "ETANOL", "METANOL"};
    expected.insert(expected.end(), stored.begin(), stored.end());
    EXPECT_GT(expected.size(), std::size_t(kStores)) << "hardly any record was stored";
    std::vector<std::string> names;
    for (const std::string& name : namesIn(readDb("kjema047.dat")))
        if (!name.empty()) names.push_back(name);
    std::sort(expected.begin(), expected.end());
    std::sort(names.begin(), names.end());
    std::vector<std::string> missing, extra;
    std::set_difference(expected.begin(), expected.end(), names.begin(), names.end(),
                        std::back_inserter(missing));
    std::set_difference(names.begin(), names.end(), expected.begin(), expected.end(),
                        std::back_inserter(extra));
    EXPECT_EQ(missing, std::vector<std::string>{}) << "stored, but not in the file";
    EXPECT_EQ(extra, std::vector<std::string>{}) << "in the file, but not told stored";
}

TEST_F(ThreeFiles, NothingToOverwriteOrDeleteInAnEmptyFile) {
    writeList({"tom???.dat"});
    writeDb("tom047.dat", "");
    dbreset();
    EXPECT_EQ(dbexec("s  ", kDbDelete), kDbStoreFailed);
    EXPECT_EQ(dbexec("s  ", kDbOverwrite), kDbStoreFailed);
    EXPECT_EQ(readDb("tom047.dat"), "");
    // A first record goes in with its closing line.
    fillForm("f\xF8rste", "");
    dbreset();
    EXPECT_EQ(dbexec("s  ", kDbInsertAfter), 0);
    const std::string after = readDb("tom047.dat");
    EXPECT_EQ(lineCount(after), 201);
    EXPECT_EQ(after.substr(0, 8), "\\\r\n\r\nF\xD8R");
}

TEST_F(ThreeFiles, UnreadableFileAtTheCursorStoresNothing) {
    goTo(browser, 4);
    std::remove("dats/datfiles/kjemdb/kjemb047.dat");
    fillForm("x", "");
    EXPECT_EQ(dbexec("s  ", kDbOverwrite), kDbStoreFailed);
    EXPECT_FALSE(dir.exists("dats/datfiles/kjemdb/kjemb047.dat"));
    EXPECT_STREQ(g_errText, "Feil : Kan ikke lese databasefilen dats\\datfiles\\kjemdb\\kjemb047.dat !");
}

// A FIFO or a folder at a database file's name is a file that cannot be read: the walk skips it
// at once (it never waits on the FIFO), names it, and a store there writes nothing.
TEST_F(ThreeFiles, SpecialFilesAreSkippedAsUnreadable) {
    for (const bool fifo : {true, false}) {
        SCOPED_TRACE(fifo ? "FIFO" : "folder");
        std::remove("dats/datfiles/kjemdb/kjemb047.dat");
        std::filesystem::remove_all("dats/datfiles/kjemdb/kjemb047.dat");
        if (fifo)
            ASSERT_EQ(::mkfifo("dats/datfiles/kjemdb/kjemb047.dat", 0644), 0);
        else
            std::filesystem::create_directory("dats/datfiles/kjemdb/kjemb047.dat");
        dbforgetfiles();
        ::alarm(20);
        std::vector<std::string> names;
        ASSERT_TRUE(dbnames(names));
        EXPECT_EQ(names, (std::vector<std::string>{"ETANOL", "METANOL", "BENZEN", "ETANAL", "PROPANOL"}));
        EXPECT_EQ(at(browser.open()), kRecord[1]);
        goTo(browser, 3);
        g_errText[0] = '\0';
        EXPECT_EQ(at(browser.next()), (Shown{"ETANAL", 4, 1, "kjemc047"}));
        EXPECT_STREQ(g_errText, "Feil : Kan ikke lese databasefilen dats\\datfiles\\kjemdb\\kjemb047.dat !");
        ::alarm(0);
    }
}

// The list may name only files inside the working folder. A line with an absolute path or one
// that climbs out with ".." is skipped with a message, and no store ever reaches that file,
// though it is a readable database file.
TEST_F(ThreeFiles, ListLinesOutsideTheWorkingFolderAreNeverReadOrWritten) {
    const std::string outsideFolder = dir.path() + "-outside";
    std::filesystem::create_directories(outsideFolder);
    const std::string victim = dbtest::fileBytes({dbtest::named("SECRET", "H2O", "18.02")});
    {
        std::FILE* f = std::fopen((outsideFolder + "/kjemo047.dat").c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(victim.data(), 1, victim.size(), f);
        std::fclose(f);
    }
    const std::string climbing =
        "..\\" + std::filesystem::path(outsideFolder).filename().string() + "\\kjemo???.dat";
    const std::string absolute = outsideFolder + "/kjemo???.dat";
    for (const std::string& line :
         {climbing, absolute,
          std::string("dats\\..\\..\\") + std::filesystem::path(outsideFolder).filename().string() +
              "\\kjemo???.dat"}) {
        SCOPED_TRACE(line);
        dir.write("dats/opendats.dat", testsupport::crlf({line, "dats\\datfiles\\kjemdb\\kjemb???.dat",
                                                          "dats\\datfiles\\kjemdb\\avslutt.dat", "* end"}));
        dbforgetfiles();
        std::string named = line;
        named.replace(named.find("???"), 3, "047");
        std::vector<std::string> names;
        ASSERT_TRUE(dbnames(names));
        EXPECT_EQ(names, std::vector<std::string>{"VANN"});
        EXPECT_EQ(at(browser.open()), (Shown{"VANN", 1, 1, "kjemb047"}));
        EXPECT_EQ(g_dbUnreadableFile, named);
        EXPECT_STREQ(g_errText, ("Feil : Databasefilen ligger utenfor datamappen: " + named + " !").c_str());
        // Every store from the start of the list: the cursor's file is the outside one.
        for (const char edit : {kDbInsertBefore, kDbInsertAfter, kDbOverwrite, kDbDelete}) {
            dbreset();
            fillForm("nytt navn", "NaCl");
            EXPECT_EQ(dbexec("s  ", edit), kDbStoreFailed) << edit;
        }
        std::FILE* f = std::fopen((outsideFolder + "/kjemo047.dat").c_str(), "rb");
        ASSERT_NE(f, nullptr);
        std::string after(victim.size() + 16, '\0');
        after.resize(std::fread(after.data(), 1, after.size(), f));
        std::fclose(f);
        EXPECT_EQ(after, victim);
    }
    std::filesystem::remove_all(outsideFolder);
}

} // namespace
