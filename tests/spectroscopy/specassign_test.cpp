/*
 * Tests specassign's report and the steps that build it: section headers for each kind, language
 * and mode, reading measured values, MS formula enumeration, MS fragment lookup, IR range and NMR
 * tolerance matching, and the limits on section and report size. Each test writes small lists into
 * a TempWorkDir through the fixtures, sets EngineSettings (language, iterate mode, isotope
 * display, minimum percent), then runs runReport or enumLine and compares exact text. specHeader
 * ends its headers in '\n', while the report ends each line in CR LF, so shown converts a header
 * to its report form.
 */
#include "spectroscopy/specassign.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

#include "engine/dcalk.h"
#include "spectroscopy/fixtures.h"
#include "spectroscopy/specsteps.h"
#include "support/workdir.h"

using spectest::EngineSettings;
using spectest::irRecord;
using spectest::msRecord;
using spectest::nmrRecord;
using spectest::writeList;
using testsupport::TempWorkDir;

namespace {

// The four measured texts in report order: MS, IR, H1, C13. They default to empty, so a short
// brace list fills only the leading kinds; for example {"", "1710"} sets only the IR text.
struct Texts {
    Texts(std::string ms = {}, std::string ir = {}, std::string h1 = {}, std::string c13 = {})
        : ms(std::move(ms)), ir(std::move(ir)), h1(std::move(h1)), c13(std::move(c13)) {}
    std::string ms, ir, h1, c13;
};

// The formula goes into a writable 256-byte buffer. The report buffer is prefilled with '#' rather
// than NUL, so the length check only passes if specassign wrote its own terminator inside the
// buffer. mins holds the minimum reference counts for IR, H1 and C13, in that order.
std::string runReport(const std::string& tolerance, const std::string& formula, const Texts& t,
                      std::vector<int> mins = {1, 1, 1}) {
    char formulaBuffer[256] = {};
    std::strncpy(formulaBuffer, formula.c_str(), sizeof formulaBuffer - 1);
    const char* texts[4] = {t.ms.c_str(), t.ir.c_str(), t.h1.c_str(), t.c13.c_str()};
    std::vector<char> report(kSpecReportSize, '#');
    EXPECT_EQ(0, specassign(tolerance.c_str(), formulaBuffer, report.data(), texts, mins.data()));
    const std::string out(report.data());
    EXPECT_LT(out.size(), static_cast<size_t>(kSpecReportSize));
    return out;
}

// A header as the report shows it: 76 characters, CR LF.
std::string shown(const std::string& header) {
    // Replaces the last '*' of a 78-character header with '\r', giving 76 characters followed by
    // CR LF.
    std::string s = header;
    s[s.size() - 2] = '\r';
    return s;
}

// English headers: the enumeration header used in mode 0, the lookup header used in mode 1, and
// the IR, H1 and C13 headers.
const std::string kMsEnumEn =
    "MASS******FORMULA************************************************************\n";
const std::string kMsLookEn =
    "MASS******MS-ASSIGNMENT******************************************************\n";
const std::string kIrEn = "CM-1******IR-ASSIGNMENT******************************************************\n";
const std::string kH1En = "PPM*******H[1]-ASSIGNMENT****************************************************\n";
const std::string kC13En = "PPM*******C[13]-ASSIGNMENT***************************************************\n";

// Calls msfragenum directly for one target mass and tolerance and returns its text, whose lines
// end in '\n'. The return code is dropped here.
std::string enumLine(const char* formula, float tolerance, float mass, int showIso = 0) {
    std::string text;
    msfragenum(spectro::MsEnumeration(formula, showIso != 0), text, tolerance, mass);
    return text;
}

// Turns a tolerance given in electron masses into mass units; for example electrons(4000) is 4000
// times kElectronMass.
float electrons(double count) {
    return static_cast<float>(count * kElectronMass);
}

} // namespace

TEST(SpecHeaders, EveryKindLanguageAndMode) {
    struct Case {
        int language, iterate, showIso;
        SpecKind kind;
        const char* header;
    } cases[] = {
        {44, 1, 0, kSpecMs,
         "MASS******MS-ASSIGNMENT******************************************************\n"},
        {44, 1, 1, kSpecMs,
         "MASS******FORMULA***************MS-ASSIGNMENT********************************\n"},
        {44, 0, 1, kSpecMs,
         "MASS******FORMULA************************************************************\n"},
        {44, 2, 0, kSpecMs,
         "MASS******FORMULA************************************************************\n"},
        {47, 1, 0, kSpecMs,
         "MASSE*****MS-TILORDNING******************************************************\n"},
        {47, 1, 1, kSpecMs,
         "MASSE*****FORMEL****************MS-TILORDNING********************************\n"},
        {47, 0, 0, kSpecMs,
         "MASSE*****FORMEL*************************************************************\n"},
        {44, 0, 0, kSpecIr,
         "CM-1******IR-ASSIGNMENT******************************************************\n"},
        {47, 0, 0, kSpecIr,
         "CM-1******IR-TILORDNING******************************************************\n"},
        {44, 0, 0, kSpecH1,
         "PPM*******H[1]-ASSIGNMENT****************************************************\n"},
        {47, 0, 0, kSpecH1,
         "PPM*******H[1]-TILORDNING****************************************************\n"},
        {44, 0, 0, kSpecC13,
         "PPM*******C[13]-ASSIGNMENT***************************************************\n"},
        {47, 0, 0, kSpecC13,
         "PPM*******C[13]-TILORDNING***************************************************\n"},
    };
    for (const auto& c : cases) {
        EngineSettings settings(c.language, c.iterate, c.showIso, 1);
        EXPECT_EQ(c.header, specHeader(c.kind)) << c.language << " " << c.iterate << " " << c.kind;
        // Every header has the same width: 77 characters plus '\n'.
        EXPECT_EQ(78u, std::strlen(c.header));
    }
}

TEST(SpecReport, HeadersOnlyForFilledTextsWithCrLf) {
    TempWorkDir dir;
    EngineSettings settings(44, 0, 0, 1);
    // When all texts are empty, nothing is written, not even headers.
    EXPECT_EQ("", runReport("200", "CO", {}));
    // Letters give no values, so each kind shows its header alone; MS and IR drop 0 and
    // negatives, NMR keeps them (no list here, so no lines either way).
    const std::string report = runReport("200", "CO", {"abc", "0 -5", "x", "y"});
    EXPECT_EQ(shown(kMsEnumEn) + shown(kIrEn) + shown(kH1En) + shown(kC13En), report);
    // The first '\r' sits at index 76, right after the stars that shown kept.
    EXPECT_EQ(std::string(76, '*').size(), report.find('\r'));
}

// Commas, tabs and spaces separate values, exponents are read, and trailing letters are ignored.
// positiveOnly drops 0 and negatives. A value directly followed by '\n' is lost, along with
// everything after it, while "3 4 \n" keeps 4. A 36-digit run ends the reading.
TEST(SpecValues, Reading) {
    struct Case {
        const char* text;
        bool positiveOnly;
        std::vector<float> values;
    } cases[] = {
        {"46 45 31", true, {46, 45, 31}},
        {"12,5", true, {12, 5}},
        {"1715,1240", true, {1715, 1240}},
        {"1\t2 ,3", true, {1, 2, 3}},
        {"1.2e3", true, {1200}},
        {"1.715e3", true, {1715}},
        {"1.715E+3 2e-1", true, {1715, 0.2f}},
        {"1715s 1240w", true, {1715, 1240}},
        {"1715e", true, {1715}},
        {"weak - . e", false, {}},
        {"e5", true, {5}},
        {"-0.5 0", false, {-0.5f, 0}},
        {"-0.5 0 7", true, {7}},
        {"3 4\n5 6", true, {3}},
        {"3 4 \n", true, {3, 4}},
        {"7 123456789012345678901234567890123456 8", true, {7}},
        {"", true, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.values, readMeasuredValues(c.text, c.positiveOnly)) << c.text;

    std::string many;
    // 120 one-digit values are given, but only 99 are kept.
    for (int i = 1; i <= 120; ++i)
        many += std::to_string(i % 9 + 1) + " ";
    EXPECT_EQ(99u, readMeasuredValues(many.c_str(), true).size());
    // Only the first 252 characters are read: the number they end in still counts.
    const std::string longText = std::string(248, ' ') + "1234567";
    EXPECT_EQ(std::vector<float>{1234}, readMeasuredValues(longText.c_str(), true));
}

TEST(SpecEnumeration, KnownLines) {
    EngineSettings settings(44, 0, 0, 1);
    // A line is the mass to four decimals padded to ten columns, then the formula, tabs, a space
    // and '\n'. A zero window or a distant mass gives nothing. A 4000-electron window around 31
    // admits the sub-formulas of C2H6O from 29.0183 to 33.0501.
    EXPECT_EQ("28.0104   CO\t\t\t \n", enumLine("CO", electrons(4000), 28));
    EXPECT_EQ("", enumLine("CO", 0.0f, 28));
    EXPECT_EQ("", enumLine("CO", electrons(4000), 40));
    EXPECT_EQ("45.0606   C2H5O\t\t\t \n", enumLine("C2H5O+", electrons(200), 45));
    EXPECT_EQ("29.0617   C2H5\t\t\t \n"
              "30.0696   C2H6\t\t\t \n"
              "29.0183   CHO\t\t\t \n"
              "30.0263   CH2O\t\t\t \n"
              "31.0342   CH3O\t\t\t \n"
              "32.0422   CH4O\t\t\t \n"
              "33.0501   CH5O\t\t\t \n",
              enumLine("C2H6O", electrons(4000), 31));
    // Isotope marks are shown only on request.
    EXPECT_EQ("16.0266   CH3\t\t\t \n", enumLine("C[13]H3+", electrons(200), 16));
    // With the marks shown, the longer formula "C[13]H3" gets two tabs instead of three.
    EXPECT_EQ("16.0266   C[13]H3\t\t \n", enumLine("C[13]H3+", electrons(200), 16, 1));
}

TEST(SpecEnumeration, CationLosesOneElectronMass) {
    // C2H5O sums to 45.0611; the cation C2H5O+ lies one electron mass lower.
    EXPECT_EQ("45.0611   C2H5O\t\t\t \n", enumLine("C2H5O", electrons(200), 45));
    // The trailing charge sign moves the mass: "+" takes away 0.0005 from 45.0611, and "-" adds
    // it.
    EXPECT_EQ("45.0606   C2H5O\t\t\t \n", enumLine("C2H5O+", electrons(200), 45));
    EXPECT_EQ("45.0616   C2H5O\t\t\t \n", enumLine("C2H5O-", electrons(200), 45));
}

TEST(SpecEnumeration, ErrorsGiveNoLines) {
    struct Case {
        const char* formula;
        int code;
    } cases[] = {
        {"Ca(OH)2", 1},
        {"Xx2", 5},
        {"", 5},
        {"C[000000000000013]O", 4},
        {"HHeLiBeBCNOFNeNaMgAlSiPSClArKCa", 6},
    };
    for (const auto& c : cases) {
        std::string text = "old";
        // Each malformed formula gives its own error code, and the output text is cleared to
        // empty, not left as "old".
        EXPECT_EQ(c.code, msfragenum(spectro::MsEnumeration(c.formula, false), text, electrons(4000), 40))
            << c.formula;
        EXPECT_EQ("", text) << c.formula;
    }
}

TEST(SpecEnumeration, LongFormulaGetsThreeTabsAndFullTextEnds) {
    // 31 characters of formula: three tabs.
    const char* formula = "C[13]2H[2]6O[18]N[15]2S[34]Cl[37]";
    FormulaCounts counts;
    IsotopeFlags flags;
    AmountKind kind;
    float charge = 0, aux = 0;
    char text[80];
    std::strcpy(text, formula);
    // dcalk computes the formula's own mass, so the enumeration below is aimed exactly at it with
    // a window of one electron mass.
    const float mass = dcalk(counts, 0, text, flags, 1, 2, kind, charge, aux);
    const std::string lines = enumLine(formula, electrons(1), mass, 1);
    EXPECT_NE(std::string::npos, lines.find(std::string(formula) + "\t\t\t \n")) << lines;

    // A wide window fills the value text: it ends with "....... " once past 944 characters.
    const std::string full = enumLine("C9H20", electrons(1e6), 60);
    ASSERT_GT(full.size(), 944u);
    EXPECT_EQ("....... \n", full.substr(full.size() - 9));
    EXPECT_LE(full.size() - 9, 944u + 40u);
}

TEST(SpecEnumeration, MoreThanHundredMillionCombinationsEndAtOnce) {
    // Counting 0 to 99 of each element, C99H99N99O99S9 gives 100^4 × 10 combinations, above the
    // limit, so only the marker is written. Without sulfur, 100^4 is exactly 10^8.
    EXPECT_EQ("....... \n", enumLine("C99H99N99O99S9", electrons(4000), 4000));
    // 10^8 combinations exactly are still enumerated.
    const std::string exact = enumLine("C99H99N99O99", electrons(1), 1000.5f);
    EXPECT_EQ(std::string::npos, exact.find("......."));
}

TEST(SpecReport, EnumerationThroughTheReport) {
    TempWorkDir dir;
    EngineSettings settings(44, 0, 0, 1);
    // In the report the enumeration line's " \n" becomes CR LF. "C O" with a space still
    // enumerates as CO.
    EXPECT_EQ(shown(kMsEnumEn) + "28.0104   CO\t\t\t\r\n", runReport("4000", "C O", {"28"}));
    EXPECT_EQ(shown(kMsEnumEn), runReport("0", "CO", {"28"}));
    // "2.5" is used as 2.5 electron masses: a text that is not a number is 0.
    EXPECT_EQ(shown(kMsEnumEn), runReport("abc", "CO", {"28"}));
    // A formula that fails to parse leaves only the header.
    EXPECT_EQ(shown(kMsEnumEn), runReport("4000", "Ca(OH)2", {"74 57"}));
}

TEST(SpecLookup, InclusiveWindowMarksAndIsotopeFormula) {
    TempWorkDir dir;
    writeList(dir, "enmsfrag.dat",
              {msRecord("CO", "28.000000", "carbon monoxide"),
               msRecord("C[13]H3+", "16.026627", "methyl 13C"), msRecord("N2+", "28.012930", "nitrogen")});
    {
        EngineSettings settings(44, 1, 0, 1);
        // Mode 1 looks fragments up in the list. A window of zero still matches 28 against
        // 28.000000, and the line shows the list mass with its trailing zeros dropped.
        EXPECT_EQ(shown(kMsLookEn) + "28        carbon monoxide\r\n", runReport("0", "", {"28"}));
        // Marks hold across the values of the kind: each fragment once.
        EXPECT_EQ(shown(kMsLookEn) + "28        carbon monoxide\r\n28.0129   nitrogen\r\n",
                  runReport("100", "", {"28 28.01 28"}));
    }
    {
        EngineSettings settings(44, 1, 1, 1);
        const std::string header =
            "MASS******FORMULA***************MS-ASSIGNMENT********************************\n";
        // With showIso 1, the formula column shows the list formula exactly, including the isotope
        // mark and the charge.
        EXPECT_EQ(shown(header) + "16.0266   C[13]H3+\t\tmethyl 13C\r\n", runReport("200", "", {"16"}));
    }
    {
        EngineSettings settings(47, 1, 0, 1);
        // Only the English list was written, so the other language shows its header alone.
        EXPECT_EQ(shown("MASSE*****MS-TILORDNING******************************************************\n"),
                  runReport("0", "", {"28"}));
    }
}

TEST(SpecIr, HitsRangesAndPercent) {
    TempWorkDir dir;
    // A third record that ends after its first range never prints.
    dir.write(
        "dats/datfiles/atomdata/enirdata.dat",
        spectest::recordFile({irRecord("Overlap", {{"1700", "1750"}, {"1705", "1720"}}),
                              irRecord("C=O", {{"1700", "1725"}, {"1000", "1300"}, {"2700", "2850"}})}) +
            "Short\r\n\r\ncomment\r\n1700\r\n1800\r\n\\\r\n");
    // Percent is the minimum share of a record's ranges that must be hit. C=O hit 2 of 3 times is
    // 67%, which passes 50 but fails 75. Overlap hit once of 2 is 50%.
    struct Case {
        int percent;
        const char* values;
        const char* lines;
    } cases[] = {
        {1, "1710", "1710 (1/2)Overlap\r\n1710 (1/3)C=O\r\n"},
        {50, "1710", "1710 (1/2)Overlap\r\n"},
        {50, "1715 1240", "1715 (1/2)Overlap\r\n1715 (2/3)C=O\r\n"},
        {75, "1715 1240", ""},
        {100, "1715 1720", ""},
        // The first value that counts for a record carries its line; 1240 alone does not.
        {1, "1240 1715", "1240 (2/3)C=O\r\n1715 (1/2)Overlap\r\n"},
        {1, "900", ""},
    };
    for (const auto& c : cases) {
        EngineSettings settings(44, 0, 0, c.percent);
        EXPECT_EQ(shown(kIrEn) + c.lines, runReport("0", "", {"", c.values})) << c.percent << " " << c.values;
    }
    EngineSettings settings(44, 0, 0, 1);
    // Minimum reference count: the C=O record has three ranges.
    EXPECT_EQ(shown(kIrEn) + "1715 (2/3)C=O\r\n", runReport("0", "", {"", "1715 1240"}, {3, 1, 1}));
    EXPECT_EQ(shown(kIrEn), runReport("0", "", {"", "1715 1240"}, {4, 1, 1}));
}

TEST(SpecNmr, HitsWithinToleranceCountOnce) {
    TempWorkDir dir;
    writeList(dir, "enhnmr.dat",
              {nmrRecord("Chloroform", "0.05", {"7.26"}), nmrRecord("Pair", "0.5", {"-0.5", "", "0"}),
               nmrRecord("Ethanol", "0.05", {"1.25", "3.72", "1.32"})});
    writeList(dir, "encnmr.dat", {nmrRecord("Acetone", "1", {"30.92", "207.07"})});
    struct Case {
        int percent;
        Texts texts;
        std::string lines;
    } cases[] = {
        {1, {"", "", "7.26 7.27"}, shown(kH1En) + "7.26 (1/1)Chloroform\r\n"},
        {50, {"", "", "-0.5 0"}, shown(kH1En) + "-0.5 (1/2)Pair\r\n"},
        {100, {"", "", "-0.5 0"}, shown(kH1En)},
        {100, {"", "", "1.25 3.72 1.32"}, shown(kH1En) + "1.25 (3/3)Ethanol\r\n"},
        {75, {"", "", "1.25 3.72"}, shown(kH1En)},
        {1, {"", "", "", "207.5"}, shown(kC13En) + "207.5(1/2)Acetone\r\n"},
        {50, {"", "", "", "31 207"}, shown(kC13En) + "31   (2/2)Acetone\r\n"},
    };
    for (const auto& c : cases) {
        EngineSettings settings(44, 0, 0, c.percent);
        EXPECT_EQ(c.lines, runReport("0", "", c.texts)) << c.percent << " " << c.texts.h1 << c.texts.c13;
    }
    EngineSettings settings(44, 0, 0, 1);
    // mins[1] applies to H1. A minimum of 4 exceeds Ethanol's three shifts.
    EXPECT_EQ(shown(kH1En), runReport("0", "", {"", "", "1.25"}, {1, 4, 1}));
}

TEST(SpecMends, RecordsPastNineHundredNinetySevenAreMarked) {
    TempWorkDir dir;
    std::vector<std::vector<std::string>> records;
    // Of 1200 records, only the last one covers 505, and it lies past record 997.
    for (int i = 1; i <= 1200; ++i)
        records.push_back(irRecord("Band " + std::to_string(i),
                                   {{i == 1200 ? "500" : "3000", i == 1200 ? "510" : "3001"}}));
    writeList(dir, "enirdata.dat", records);
    EngineSettings settings(44, 0, 0, 1);
    // 505 counts for record 1200; 505 again and 506 find it marked.
    EXPECT_EQ(shown(kIrEn) + "505  (1/1)Band 1200\r\n", runReport("0", "", {"", "505 505 506"}));
}

TEST(SpecReport, SectionAndReportLimits) {
    TempWorkDir dir;
    // Forty IR and NMR records with names of about 232 characters, each hit by its own value.
    // Together with a very wide MS window, they fill the report.
    const std::string longText(230, 'x');
    std::vector<std::vector<std::string>> ir, nmr;
    std::string values;
    for (int k = 1; k <= 40; ++k) {
        const std::string v = std::to_string(k);
        ir.push_back(irRecord(longText + v, {{v, v}}));
        nmr.push_back(nmrRecord(longText + v, "0.1", {v}));
        values += v + " ";
    }
    writeList(dir, "enirdata.dat", ir);
    writeList(dir, "enhnmr.dat", nmr);
    writeList(dir, "encnmr.dat", nmr);
    EngineSettings settings(44, 0, 0, 1);
    const std::string report = runReport("1000000", "C9H20", {"40 50 60 70 80 90", values, values, values});
    // MS and IR fill most of the report: the NMR sections no longer fit.
    ASSERT_GT(report.size(), 8u);
    // A full report ends in eight dots. It stays under 7990 characters plus the dots, and each
    // section shown stays under 3990 characters.
    EXPECT_EQ("........", report.substr(report.size() - 8));
    EXPECT_LT(report.size(), 7990u + 8u);
    const size_t ir0 = report.find("CM-1***");
    ASSERT_NE(std::string::npos, ir0);
    EXPECT_LT(ir0, 3990u);
    EXPECT_GT(ir0, 3488u - 1000u);
    EXPECT_LT(report.size() - 8 - ir0, 3990u);
    EXPECT_EQ(std::string::npos, report.find("PPM***"));
    // Every line ends in CR LF.
    for (size_t i = 0; i < report.size(); ++i)
        if (report[i] == '\n') {
            // specassign writes no bare '\n'; every line ends in CR LF.
            EXPECT_EQ('\r', report[i - 1]) << i;
        }
}
