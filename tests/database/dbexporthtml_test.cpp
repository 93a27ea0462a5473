// The HTML data sheet of a record: the two pages piece by piece, the formula markup, the
// pictures, escaping, the page names accepted, and the files written.
#include "db_support.h"

#include "database/dbexporthtml.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using dbtest::DbTest;

const std::string kHead =
    "<HTML><HEAD><META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=windows-1252\">"
    "<!-- kommentar --><TITLE>ATOLYN DATABLAD</TITLE></HEAD>";

DbRecord recordOf(const dbtest::Fields& fields) {
    DbRecord r{};
    for (const auto& [k, text] : fields)
        std::strncpy(r.slot[k], text.c_str(), kDbSlotSize - 1);
    return r;
}

// Ethanol with a lone "T+", an empty melting point behind its qualifier "<", a vapour
// pressure with its temperature, and a long text whose first-aid section is empty and whose
// health section holds a line break.
DbRecord ethanol() {
    return recordOf({{3, "ETANOL"},
                     {4, "ETYLALKOHOL"},
                     {5, "64-17-5"},
                     {8, "C2H5OH"},
                     {10, "46.069040"},
                     {53, "<"},
                     {73, "78.3"},
                     {84, "20"},
                     {86, "5.8"},
                     {159, "12"},
                     {160, "2024 AB"},
                     {170, "T+"},
                     {180, "25"},
                     {184, "blandbar"},
                     {190, "20"},
                     {191, "24.3"}});
}
const char* kEthanolText = "Til lege|H225 |P210 |Helse\r\nlinje 2|Brann||Forebygg|Lagring|Destruer|Annet|";

const std::string kEthanolSheet =
    kHead +
    "<BODY><TABLE BORDER CELLSPACING=\"1\"><TR><TD><SMALL>Datablad nr.12</SMALL><TD><SMALL>Revidert:2024 AB"
    "</SMALL></TD></TR><TR><TD ROWSPAN=3><BIG>Navn</BIG><P><BIG>Formel</BIG>"
    "<P><P><BIG>Faresymbol</BIG><P></TD><TD><P ALIGN=Left><BIG><BIG>ETANOL"
    "</BIG></BIG></TD></TR><TR><TD><P ALIGN=Left><BIG><BIG>"
    "C</BIG><SUB>2</SUB><BIG>H</BIG><SUB>5</SUB><BIG>OH"
    "</BIG></BIG></TD></TR><TR><TD>"
    "<IMG WIDTH=\"64\" HEIGHT=\"75\" SRC=\"htmutil/Tx.GIF\">"
    "</TD></TR><TR><TD><BIG>R.-setninger</BIG></TD><TD>H225 "
    "</TD></TR><TR><TD><BIG>S.-setninger</BIG></TD><TD>P210 "
    "</TD></TR><TR><TD><BIG>Helsefare</BIG></TD><TD>Helse<BR>\r\nlinje 2"
    "</TD></TR><TR><TD><BIG>Brannfare</BIG></TD><TD>Brann"
    "</TD></TR><TR><TD><BIG>F&oslash;rstehjelp</BIG><P><BIG><IMG WIDTH=\"70\" HEIGHT=\"70\" ALIGN=\"Middle\" "
    "SRC=\"htmutil/redcross.GIF\"></BIG></TD><TD>"
    "</TD></TR><TR><TD><BIG>Forebyggende</BIG><P><BIG>tiltak</BIG></TD><TD>Forebygg"
    "</TD></TR><TR><TD><BIG>Lagring</BIG></TD><TD>Lagring"
    "</TD></TR><TR><TD><BIG>Destruering</BIG></TD><TD>Destruer"
    "</TD></TR><TR><TD><BIG>Instruksjon til</BIG><P><BIG>helsepersonell</BIG></TD><TD>Til lege"
    "</TD></TR><TR><TD><BIG>Annet</BIG></TD><TD>Annet"
    "</TD></TR></TABLE><P><A HREF=\"etanol1.htm\">Tekniske data</A><P><P><P><P></BODY></HTML>";

const std::string kEthanolTechnical =
    kHead + "<BODY><TABLE BORDER CELLSPACING=\"1\"><CAPTION><BIG><BIG>Tekniske data</BIG></BIG>"
            "</CAPTION><TR><TD><BIG>Chem. abstr. nr</BIG>.</TD><TD>64-17-5"
            "</TD></TR><TR><TD><BIG>Alternative navn</BIG></TD><TD>ETYLALKOHOL"
            "</TD></TR><TR><TD><BIG>Navn (Eng.)</BIG></TD><TD>"
            "</TD></TR><TR><TD><BIG>Formelmasse</BIG></TD><TD>46.069040 gram/mol"
            "</TD></TR><TR><TD><BIG>Smeltepunkt</BIG></TD><TD>"
            "</TD></TR><TR><TD><BIG>Kokepunkt</BIG></TD><TD> 78.3 <sup>o</sup>C"
            "</TD></TR><TR><TD><BIG>Damptrykk</BIG></TD><TD> 5.8 kPa ved 20 <sup>o</sup>C"
            "</TD></TR><TR><TD><BIG>Tetthet (Luft=1)</BIG></TD><TD>"
            "</TD></TR><TR><TD><BIG>Tetthet</BIG></TD><TD>"
            "</TD></TR><TR><TD><BIG>Flammepunkt</BIG></TD><TD>"
            "</TD></TR><TR><TD><BIG>Brennbar grense i luft</BIG></TD><TD>"
            "</TD></TR><TR><TD><BIG>Relativ permittivitet</BIG></TD><TD>24.3 ved 20 <sup>o</sup>C"
            "</TD></TR><TR><TD><BIG>L&oslash;selighet (vann)</BIG></TD><TD>blandbar ved 25 <sup>o</sup>C"
            "</TD></TR><TR><TD><BIG>L&oslash;sningsmidler</BIG></TD><TD>"
            "</TD></TR><TR><TD><BIG>Farge</BIG></TD><TD>"
            "</TD></TR><TR><TD><BIG>Utseende/konsistens</BIG></TD><TD>"
            "</TD></TR><TR><TD><BIG>Lukt</BIG></TD><TD>"
            "</TD></TR><TR><TD><BIG>Giftighet-metode</BIG></TD><TD>"
            "</TD></TR><TR><TD><BIG>Adm. norm</BIG></TD><TD>"
            "</TD></TR><TR><TD><BIG>Threshold limit value (TLV)</BIG></TD><TD>"
            "</TD></TR><TR><TD><BIG>Referanser</BIG></TD><TD>"
            "</TD></TR><TR><TD><BIG>Annet</BIG></TD><TD>"
            "</TD></TR></TABLE><P><A HREF=\"etanol.htm\">Tilbake</A></BODY></HTML>";

TEST(HtmlExport, PagesOfARecordPieceByPiece) {
    EXPECT_EQ(dbhtmlsheet(ethanol(), kEthanolText, "etanol"), kEthanolSheet);
    EXPECT_EQ(dbhtmltechnical(ethanol(), "etanol"), kEthanolTechnical);
}

TEST(HtmlExport, FormulaMarkup) {
    const struct {
        const char* formula;
        const char* html;
    } cases[] = {
        {"C2H5OH", "C</BIG><SUB>2</SUB><BIG>H</BIG><SUB>5</SUB><BIG>OH"},
        {"Ca(OH)2", "Ca(OH)</BIG><SUB>2</SUB><BIG>"},
        {"CuSO4*5H2O", "CuSO</BIG><SUB>4</SUB><BIG>*5H</BIG><SUB>2</SUB><BIG>O"},
        {"Fe0.95O", "Fe</BIG><SUB>0.95</SUB><BIG>O"},
        {"[Cu(NH3)4]2+", "[Cu(NH</BIG><SUB>3</SUB><BIG>)</BIG><SUB>4</SUB><BIG>]</BIG><SUB>2</SUB><BIG>+"},
        {"2H2O", "2H</BIG><SUB>2</SUB><BIG>O"}, // a count in front stays as it is
        {"", ""},
        {"H<2>", "H&lt;2&gt;"}, // escaped first: no digit follows a letter
    };
    for (const auto& c : cases)
        EXPECT_EQ(dbhtmlformula(c.formula), c.html) << c.formula;
}

TEST(HtmlExport, PicturesOfTheHazardSymbols) {
    const struct {
        const char* health;
        const char* fire;
        const char* environment;
        const char* pictures;
    } cases[] = {
        {"T+", "", "", "htmutil/Tx.GIF"},
        {"Xn", "F+", "N", "htmutil/Xn.GIF htmutil/Fx.GIF htmutil/N.GIF"},
        {"", "O", "", "htmutil/O.GIF"},
        {"C", "E", "", "htmutil/C.GIF htmutil/E.GIF"},
        {"xn", "-", " N", ""},            // only a code that begins with a capital letter has a picture
        {"", "", "N+", "htmutil/N+.GIF"}, // the environment code is taken as it stands
    };
    for (const auto& c : cases) {
        const std::string page =
            dbhtmlsheet(recordOf({{170, c.health}, {171, c.fire}, {169, c.environment}}), "", "x");
        std::string pictures;
        for (std::size_t at = page.find("HEIGHT=\"75\" SRC=\""); at != std::string::npos;
             at = page.find("HEIGHT=\"75\" SRC=\"", at + 1)) {
            const std::size_t begin = at + 17;
            if (!pictures.empty()) pictures += ' ';
            pictures += page.substr(begin, page.find('"', begin) - begin);
        }
        EXPECT_EQ(pictures, c.pictures) << c.health << "/" << c.fire << "/" << c.environment;
        EXPECT_NE(page.find("htmutil/redcross.GIF"), std::string::npos); // always there
    }
}

TEST(HtmlExport, EveryInsertedTextIsEscaped) {
    const DbRecord r = recordOf({{3, "A&B <C> \"D\""},
                                 {8, "Ca(OH)2&"},
                                 {5, "<script>"},
                                 {54, "\"1\""},
                                 {159, "a<b"},
                                 {170, "T\">"},
                                 {194, "x&y"}});
    const std::string sheet = dbhtmlsheet(r, "<b>fet</b>|&amp;|", "a_-1");
    const std::string technical = dbhtmltechnical(r, "a_-1");
    EXPECT_NE(sheet.find("<BIG><BIG>A&amp;B &lt;C&gt; &quot;D&quot;</BIG>"), std::string::npos);
    EXPECT_NE(sheet.find("Ca(OH)</BIG><SUB>2</SUB><BIG>&amp;</BIG>"), std::string::npos);
    EXPECT_NE(sheet.find("Datablad nr.a&lt;b</SMALL>"), std::string::npos);
    EXPECT_NE(sheet.find("SRC=\"htmutil/T&quot;&gt;.GIF\">"), std::string::npos);
    EXPECT_NE(sheet.find("helsepersonell</BIG></TD><TD>&lt;b&gt;fet&lt;/b&gt;</TD>"), std::string::npos);
    EXPECT_NE(sheet.find("R.-setninger</BIG></TD><TD>&amp;amp;</TD>"), std::string::npos);
    EXPECT_NE(technical.find("<TD>&lt;script&gt;</TD>"), std::string::npos);
    EXPECT_NE(technical.find("<TD> &quot;1&quot; <sup>o</sup>C</TD>"), std::string::npos);
    EXPECT_NE(technical.find("<TD>x&amp;y</TD>"), std::string::npos);
    EXPECT_EQ(sheet.find("<script>"), std::string::npos);
}

// The lines a browser shows in the cell after `head`: the cell is split at its "<BR>" marks;
// raw line breaks and blanks at a line's ends are white space a browser folds away, and a raw
// break inside a line would only run two lines together (so it is kept to be seen).
std::vector<std::string> shownLines(const std::string& page, const std::string& head) {
    const std::size_t at = page.find(head);
    if (at == std::string::npos) return {"(no " + head + ")"};
    const std::size_t begin = page.find("<TD>", at) + 4;
    const std::string cell = page.substr(begin, page.find("</TD>", begin) - begin);
    std::vector<std::string> lines;
    for (std::size_t from = 0;;) {
        const std::size_t br = cell.find("<BR>", from);
        std::string line = cell.substr(from, br == std::string::npos ? std::string::npos : br - from);
        const std::size_t first = line.find_first_not_of("\r\n ");
        line =
            first == std::string::npos ? "" : line.substr(first, line.find_last_not_of("\r\n ") - first + 1);
        lines.push_back(line);
        if (br == std::string::npos) break;
        from = br + 4;
    }
    return lines;
}

TEST(HtmlExport, EachLineOfASectionOnItsOwnLine) {
    const struct {
        const char* section;
        std::vector<std::string> lines;
    } cases[] = {
        {"\xD8YE> skyll\r\nSVELGING> drikk", {"\xD8YE&gt; skyll", "SVELGING&gt; drikk"}},
        {"a\nb\rc", {"a", "b", "c"}},   // a lone LF or CR is a break as well
        {"a\r\n\r\nb", {"a", "", "b"}}, // an empty line stays
        {"a\r\n", {"a", ""}},           // a break at the end
        {"one line", {"one line"}},
    };
    for (const auto& c : cases) {
        const std::string page =
            dbhtmlsheet(recordOf({}), (std::string("|||||") + c.section + "||||").c_str(), "x");
        EXPECT_EQ(shownLines(page, "redcross.GIF"), c.lines) << c.section;
    }
}

TEST(HtmlExport, PageNames) {
    for (const char* good : {"a", "compund", "etanol", "A_b-9", "1234567"})
        EXPECT_TRUE(dbhtmlname(good)) << good;
    for (const char* bad : {"", "abcdefgh", "../x", "a b", "a.htm", "a\\b", "a/b", "\xF8l", "a:b"})
        EXPECT_FALSE(dbhtmlname(bad)) << bad;
}

class HtmlExportFiles : public DbTest {};

TEST_F(HtmlExportFiles, WritesBothPagesMakingTheFolderAndReplacingEarlierPages) {
    std::strncpy(g_dbLongText, kEthanolText, kDbLongTextSize - 1);
    ASSERT_FALSE(dir.exists("dats/htmfiles"));
    EXPECT_EQ(dbexporthtml(ethanol(), "etanol"), HtmlExport::Ok);
    EXPECT_EQ(dir.read("dats/htmfiles/etanol.htm"), kEthanolSheet);
    EXPECT_EQ(dir.read("dats/htmfiles/etanol1.htm"), kEthanolTechnical);

    // A second export under the same name replaces both pages.
    DbRecord other = ethanol();
    std::strcpy(other.slot[3], "METANOL");
    std::strcpy(other.slot[5], "67-56-1");
    EXPECT_EQ(dbexporthtml(other, "etanol"), HtmlExport::Ok);
    EXPECT_NE(dir.read("dats/htmfiles/etanol.htm").find("<BIG><BIG>METANOL</BIG>"), std::string::npos);
    EXPECT_NE(dir.read("dats/htmfiles/etanol1.htm").find("<TD>67-56-1</TD>"), std::string::npos);
    EXPECT_EQ(dir.read("dats/htmfiles/etanol.htm").find(">ETANOL<"), std::string::npos);
}

TEST_F(HtmlExportFiles, RefusedNamesAndFailedWritesLeaveThePagesAsTheyWere) {
    dir.write("dats/htmfiles/old.htm", "old sheet");
    EXPECT_EQ(dbexporthtml(ethanol(), "../old"), HtmlExport::BadName);
    EXPECT_EQ(dbexporthtml(ethanol(), ""), HtmlExport::BadName);
    base::testing::injectFileFault(base::testing::FileFault::Write);
    EXPECT_EQ(dbexporthtml(ethanol(), "old"), HtmlExport::WriteFailed);
    EXPECT_EQ(dir.read("dats/htmfiles/old.htm"), "old sheet");
    EXPECT_FALSE(dir.exists("dats/htmfiles/old1.htm"));
    // A file where the folder belongs: nothing can be written.
    testsupport::TempWorkDir blocked;
    blocked.write("dats/htmfiles", "not a folder");
    EXPECT_EQ(dbexporthtml(ethanol(), "etanol"), HtmlExport::WriteFailed);
}

} // namespace
