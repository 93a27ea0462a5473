// Queries: the parser's states and what a query finds, as one table run against a database
// file of one record, and the terms a caller adds one by one.
#include "db_support.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using dbtest::DbTest;
using dbtest::Fields;

// A query string of `count` text terms on fields 100, 101, ... and an optional tail.
std::string manyTerms(int count, const std::string& tail = "") {
    std::string q = "s ";
    for (int k = 0; k < count; ++k)
        q += (k ? "|" : "") + std::to_string(100 + k) + "\\a";
    return q + tail + "  ";
}

struct QueryCase {
    std::string query;
    Fields record;
    DbState state;
    bool hit;
};

class DbQueryTable : public DbTest {
  protected:
    // Runs the query from the start over a file holding only `record`.
    void run(const QueryCase& c) {
        writeList({"q???.dat"});
        writeDb("q047.dat", dbtest::fileBytes({dbtest::recordBytes(c.record)}));
        dbreset();
        const int state = dbexec(c.query.c_str(), kDbSearch);
        EXPECT_EQ(state, c.state) << c.query;
        if (state == kDbOk) {
            EXPECT_EQ(g_dbFileIndex != 0, c.hit) << c.query;
        }
    }
};

TEST_F(DbQueryTable, StatesAndMatches) {
    const std::string long49 = "ETANOL" + std::string(43, 'X');
    const QueryCase cases[] = {
        // Names: the group of fields 7, 9, 3, 4, the value upper-cased, found inside a field.
        {"s na\\ETANOL  ", {{3, "ETANOL"}}, kDbOk, true},
        {"s na\\etanol  ", {{7, "ETANOL"}}, kDbOk, true},
        {"s na\\ETANOL  ", {{9, "METANOL"}}, kDbOk, true},
        {"s na\\sprit  ", {{3, "ETANOL"}, {4, "ETYLALKOHOL, SPRIT"}}, kDbOk, true},
        {"s na\\bl\xE5syre  ", {{3, "BL\xC5SYRE"}}, kDbOk, true},
        {"s na\\ETANOL  ", {{5, "ETANOL"}}, kDbOk, false},
        // "sk": the whole field.
        {"sk na\\ETANOL  ", {{3, "METANOL"}}, kDbOk, false},
        {"sk na\\ETANOL  ", {{3, "METANOL"}, {4, "ETANOL"}}, kDbOk, true},
        // A value keeps its inner blank, and the later term still applies.
        {"s na\\SALT SYRE|cas\\7647-01-0  ", {{3, "SALT SYRE"}, {5, "7647-01-0"}}, kDbOk, true},
        {"s na\\SALT SYRE|cas\\7647-01-0  ", {{3, "SALT SYRE"}, {5, "64-17-5"}}, kDbOk, false},
        {"s na\\SALT SYRE  ", {{3, "SALT"}}, kDbOk, false},
        {"s  na\\ ETANOL |cas\\64-17-5   ", {{3, "ETANOL"}, {5, "64-17-5"}}, kDbOk, true},
        // Text tags.
        {"s mf\\H5  ", {{8, "C2H5OH"}}, kDbOk, true},
        {"s co\\fargel\xF8s  ", {{14, "fargel\xF8s"}}, kDbOk, true},
        {"s co\\FARGEL\xD8S  ", {{14, "fargel\xF8s"}}, kDbOk, false},
        {"s in\\abc  ", {{2, "xabcx"}}, kDbOk, true},
        {"s 181\\GIFT  ", {{181, "MEGET GIFTIG"}}, kDbOk, true},
        {"s ?\\GIFT  ", {{120, "GIFTIG"}}, kDbOk, true},
        {"s ?\\GIFT  ", {{3, "ETANOL"}}, kDbOk, false},
        // Numbers: both texts numbers, the difference inside the window of 1.1.
        {"s fm\\46  ", {{10, "46.069038"}}, kDbOk, true},
        {"s fm\\46  ", {{10, "45.2"}}, kDbOk, true},
        {"s fm\\46  ", {{10, "44.5"}}, kDbOk, false},
        {"s fm\\46  ", {{10, "47.5"}}, kDbOk, false},
        {"s fm\\abc  ", {{10, "46"}}, kDbOk, false},
        {"s fm\\46  ", {{10, "abc"}}, kDbOk, false},
        {"s mp\\-114  ", {{54, "-114.1"}}, kDbOk, true},
        {"s bp\\78  ", {{73, "78.2"}}, kDbOk, true},
        {"s de\\0.79  ", {{41, "0.789"}}, kDbOk, true},
        {"s ip\\13  ", {{88, "13"}}, kDbOk, true},
        {"s 45\\1.6  ", {{45, "1.59"}}, kDbOk, true},
        {"s 86\\5.8  ", {{86, "5.95"}}, kDbOk, true},
        {"s 191\\25  ", {{191, "24.5"}}, kDbOk, true},
        {"s ir\\1700  ", {{36, "1701"}}, kDbOk, true},
        {"s ir\\1700  ", {{38, "1700"}}, kDbOk, false},
        {"s 12\\46.00  ", {{12, "46.0"}}, kDbOk, false}, // field 12 compares as text
        // Formulas: normalised to the compact formula (sf) or its element symbols (qu),
        // compared with the whole field.
        {"s sf\\C2H5OH  ", {{11, "H6C2O"}}, kDbOk, true},
        {"s sf\\CH3CH2OH  ", {{11, "H6C2O"}}, kDbOk, true},
        {"s sf\\C2H6O  ", {{11, "H6C2O1"}}, kDbOk, false},
        {"s sf\\NaCl  ", {{11, "NaCl"}}, kDbOk, true},
        {"s qu\\C2H6O  ", {{39, "HCO"}}, kDbOk, true},
        {"s qu\\C2H6O  ", {{39, "HCON"}}, kDbOk, false},
        {"s qu\\H[2]2O  ", {{39, "H[2]O"}}, kDbOk, true},
        {"s sf\\Xx  ", {{11, "Xx"}}, kDbBadFormula, false},
        {"s qu\\((  ", {}, kDbBadFormula, false},
        // A field line of 49 characters reads as empty; 48 are read whole.
        {"s na\\ETANOL  ", {{3, long49}}, kDbOk, false},
        {"s na\\ETANOL  ", {{3, long49.substr(0, 48)}}, kDbOk, true},
        // Free text: line 2 (the line the dialog sets); the empty query finds every record.
        {"s benzen  ", {{2, "benzenring"}}, kDbOk, true},
        {"sk benzen  ", {{2, "benzenring"}}, kDbOk, false},
        {"s  ", {}, kDbOk, true},
        {"s", {}, kDbOk, true},
        // Parser states.
        {"s na\\ETANOL|na\\METANOL  ", {}, kDbFieldTwice, false},
        {"s na\\ETANOL|3\\METANOL  ", {}, kDbFieldTwice, false},
        {"s na|ETANOL  ", {}, kDbMisplacedBar, false},
        {"s na\\\\ETANOL  ", {}, kDbEmptyBetween, false},
        {"s na\\ETANOL||cas\\1  ", {}, kDbEmptyBetween, false},
        {"s xy\\1  ", {}, kDbUnknownTag, false},
        {"s \\1  ", {}, kDbUnknownTag, false},
        {"s 200\\1  ", {}, kDbBadFieldNumber, false},
        {"s 0\\1  ", {}, kDbBadFieldNumber, false},
        {"s na\\  ", {}, kDbMissingValue, false},
        {"s na\\ETANOL|cas  ", {}, kDbMissingValue, false},
        {"s na\\" + std::string(51, 'A') + "  ", {}, kDbValueTooLong, false},
        {"s na\\" + std::string(50, 'A') + "  ", {{3, std::string(48, 'A')}}, kDbOk, false},
        {"s " + std::string(51, 'a') + "  ", {}, kDbValueTooLong, false},
        {manyTerms(17), {}, kDbOk, false},
        {manyTerms(18, "|x\\1"), {}, kDbTooManySeparators, false},
        {manyTerms(16, "|na\\X"), {}, kDbTooManyTerms, false},
        {manyTerms(14, "|na\\X|116\\a"), {}, kDbTooManyTerms, false},
        {"x na\\ETANOL  ", {}, kDbUnknownTag, false},
    };
    for (const QueryCase& c : cases)
        run(c);
}

TEST_F(DbQueryTable, StatesWriteTheirErrorTexts) {
    writeList({"q???.dat"});
    writeDb("q047.dat", dbtest::fileBytes({dbtest::named("ETANOL")}));
    const std::pair<const char*, const char*> cases[] = {
        {"s na\\ETANOL|na\\METANOL  ", "Feil 45 :Emnepeker er benyttet mer enn en gang i samme soek !"},
        {"s na|ETANOL  ", "Feil 43 :Feilaktig argument-innskrivning !"},
        {"s na\\\\ETANOL  ", "Feil 42 :Manglende argument mellom argument-separatorer !"},
        {"s xy\\1  ", "Feil 46 :Ukjent emnepeker !"},
        {"s na\\  ", "Feil 20 :Manglende argument! Skriv 'help comm' for mer informasjon !"},
    };
    for (const auto& [query, text] : cases) {
        g_errText[0] = '\0';
        dbreset();
        EXPECT_NE(dbexec(query, kDbSearch), 0);
        EXPECT_STREQ(g_errText, text);
        // A refused query leaves the cursor where it was.
        EXPECT_EQ(g_dbFileIndex, 1);
        EXPECT_EQ(g_dbRecordIndex, 0);
    }
    // The formula state has no text: the window shows its own box.
    g_errText[0] = '\0';
    EXPECT_EQ(dbexec("s sf\\Xx  ", kDbSearch), 9);
    EXPECT_STREQ(g_errText, "");
}

TEST(DbAddTerm, TermsKeepTheirValuesWhole) {
    DbQuery q;
    dbclearquery(q, false);
    EXPECT_EQ(dbaddterm(q, "na", "eddik syre"), kDbOk);
    EXPECT_EQ(dbaddterm(q, "cas", " 64-19-7 "), kDbOk);
    ASSERT_EQ(q.termCount, 5);
    for (int k = 0; k < 4; ++k) {
        EXPECT_STREQ(q.terms[k].value, "EDDIK SYRE");
        EXPECT_EQ(q.terms[k].groupStart, 0);
        EXPECT_EQ(q.terms[k].groupEnd, 4);
    }
    EXPECT_EQ(q.terms[0].field, 7);
    EXPECT_EQ(q.terms[3].field, 4);
    EXPECT_STREQ(q.terms[4].value, "64-19-7");
    EXPECT_EQ(q.terms[4].field, 5);

    // A refused term leaves the query as it was.
    EXPECT_EQ(dbaddterm(q, "3", "X"), kDbFieldTwice);
    EXPECT_EQ(q.termCount, 5);
    EXPECT_EQ(dbaddterm(q, "fm", "46"), kDbOk);
    EXPECT_TRUE(q.terms[5].numeric);
    EXPECT_TRUE(q.terms[5].valueIsNumber);
    EXPECT_EQ(q.terms[5].number, 46.0);
}

TEST(DbFieldKey, TagsAndFieldNumbers) {
    struct Case {
        const char* tag;
        DbState state;
        std::vector<int> fields;
        bool exact;
    };
    const Case cases[] = {
        {"in", kDbOk, {2}, false},
        {"cas", kDbOk, {5}, false},
        {"mf", kDbOk, {8}, false},
        {"sf", kDbOk, {11}, true},
        {"fm", kDbOk, {10}, false},
        {"co", kDbOk, {14}, false},
        {"ir", kDbOk, {35, 36, 37}, false},
        {"qu", kDbOk, {39}, true},
        {"de", kDbOk, {41}, false},
        {"mp", kDbOk, {54}, false},
        {"bp", kDbOk, {73}, false},
        {"ip", kDbOk, {88}, false},
        {"na", kDbOk, {7, 9, 3, 4}, false},
        {"?", kDbOk, {0}, false},
        {"181", kDbOk, {181}, false},
        {"199", kDbOk, {199}, false},
        {"007", kDbOk, {7}, false},
        {"200", kDbBadFieldNumber, {}, false},
        {"99999999999", kDbBadFieldNumber, {}, false},
        {"NA", kDbUnknownTag, {}, false},
        {"", kDbUnknownTag, {}, false},
        {"-5", kDbUnknownTag, {}, false},
    };
    for (const Case& c : cases) {
        int fields[4];
        int count = 0;
        bool exact = false;
        EXPECT_EQ(dbfieldkey(c.tag, fields, count, exact), c.state) << c.tag;
        if (c.state != kDbOk) continue;
        EXPECT_EQ(std::vector<int>(fields, fields + count), c.fields) << c.tag;
        EXPECT_EQ(exact, c.exact) << c.tag;
    }
    for (int field : {10, 35, 36, 37, 41, 45, 54, 73, 86, 88, 191})
        EXPECT_TRUE(dbnumericfield(field)) << field;
    for (int field : {2, 3, 5, 8, 11, 39, 181, 0})
        EXPECT_FALSE(dbnumericfield(field)) << field;
}

} // namespace
