// The shipped formula lists of the molecular calculator (nomolclc.dat, enmolclc.dat): record
// layout, encoding, the two languages in step, and every formula calculating as the
// calculator calculates it.
#include "engine/dcalk.h"
#include "engine/errtext.h"
#include "engine/listfile.h"
#include "support/shipped.h"
#include "support/workdir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using testsupport::readFileBytes;
using testsupport::shippedPath;
using testsupport::splitCrLf;
using testsupport::TempWorkDir;

constexpr int kRecordLines = 10; // the "\" line and nine field lines
constexpr int kNameLine = 2;
constexpr int kFormulaLine = 6;
constexpr int kFieldCount = 9;
constexpr size_t kMaxLine = listfile::kDefaultLineLimit - 1; // 253 characters
constexpr size_t kMinRecords = 150;

struct ListFile {
    const char* name;
    bool norwegian;
};

void PrintTo(const ListFile& f, std::ostream* os) {
    *os << f.name;
}

const ListFile kNorwegian{"nomolclc.dat", true};
const ListFile kEnglish{"enmolclc.dat", false};
const ListFile kFiles[] = {kNorwegian, kEnglish};

std::string relPath(const char* name) { return std::string("dats/datfiles/atomdata/") + name; }

// The program path the calculator and its list editor open.
std::string programPath(const char* name) {
    return std::string("dats\\datfiles\\atomdata\\") + name;
}

// One calculation as the calculator runs it: blanks and control characters dropped, then
// dcalk with option 0, mode 3, charge 0 and error texts on.
struct Calculation {
    float value = -1;
    AmountKind kind = -1;
    std::string error;
};

Calculation calculate(const std::string& formula) {
    char buffer[kNormalisedFormulaSize] = {};
    size_t n = 0;
    for (unsigned char c : formula)
        if (c > 32 && n + 1 < sizeof buffer) buffer[n++] = static_cast<char>(c);
    FormulaCounts counts{};
    IsotopeFlags flags{};
    Calculation r;
    float charge = 0;
    float aux = 0;
    g_errText[0] = '\0';
    r.value = dcalk(counts, 0, buffer, flags, 0, 3, r.kind, charge, aux);
    r.error = g_errText;
    return r;
}

class FormulaLists : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const ListFile& f : kFiles) {
            const std::string shipped = shippedPath(std::string("datfiles/atomdata/") + f.name);
            ASSERT_TRUE(fs::exists(shipped)) << f.name;
            dir_.write(relPath(f.name), readFileBytes(shipped));
        }
    }

    std::vector<std::string> entries(const ListFile& f, int line, int* recordLines = nullptr) const {
        bool existed = false;
        auto result = listfile::readEntries(programPath(f.name), listfile::Layout::RecordFile, line,
                                            listfile::kDefaultLineLimit, &existed, recordLines);
        EXPECT_TRUE(existed) << f.name;
        return result;
    }

    TempWorkDir dir_;
};

class FormulaListFile : public FormulaLists, public ::testing::WithParamInterface<ListFile> {};

TEST_P(FormulaListFile, RecordLayout) {
    const ListFile& f = GetParam();
    bool badLineEnd = false;
    const std::vector<std::string> lines = splitCrLf(dir_.read(relPath(f.name)), &badLineEnd);
    EXPECT_FALSE(badLineEnd) << "every line ends in CR LF";
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.size() % kRecordLines, 1u) << "records of ten lines and the closing line";
    EXPECT_EQ(lines.back(), "\\") << "closing line";

    const size_t records = lines.size() / kRecordLines;
    EXPECT_GE(records, kMinRecords);
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const size_t at = i % kRecordLines;
        EXPECT_LE(line.size(), kMaxLine) << "line " << i;
        if (at == 0) {
            EXPECT_EQ(line, "\\") << "line " << i << " starts record " << i / kRecordLines;
        } else if (at == kNameLine || at == kFormulaLine) {
            EXPECT_FALSE(line.empty()) << "line " << i;
            EXPECT_FALSE(listfile::isRecordLine(line)) << "line " << i;
            EXPECT_EQ(line, listfile::fieldLine(line)) << "line " << i;
        } else {
            EXPECT_TRUE(line.empty()) << "line " << i << ": " << line;
        }
    }

    // The list as the calculator fills it: one name per record, all record lines read.
    int recordLines = 0;
    const std::vector<std::string> names = entries(f, kNameLine, &recordLines);
    EXPECT_EQ(size_t(recordLines), records + 1);
    ASSERT_EQ(names.size(), records);
    for (size_t k = 0; k < records; ++k)
        EXPECT_EQ(names[k], lines[k * kRecordLines + kNameLine]);
}

TEST_P(FormulaListFile, EveryNameIsUniqueAndFindsItsOwnFormula) {
    const ListFile& f = GetParam();
    const std::vector<std::string> names = entries(f, kNameLine);
    const std::vector<std::string> formulas = entries(f, kFormulaLine);
    ASSERT_EQ(names.size(), formulas.size());
    for (size_t k = 0; k < names.size(); ++k) {
        // The editor refuses a name that differs from another only in letter case.
        for (size_t j = 0; j < k; ++j)
            EXPECT_FALSE(listfile::equalsIgnoreCase(names[j], names[k])) << names[k] << " twice";
        std::vector<std::string> fields;
        ASSERT_TRUE(listfile::findRecord(programPath(f.name), kNameLine, names[k], kFieldCount, fields))
            << names[k];
        ASSERT_EQ(fields.size(), size_t(kFieldCount));
        EXPECT_EQ(fields[kFormulaLine - 1], formulas[k]) << names[k];
    }
}

TEST_P(FormulaListFile, WindowsWesternText) {
    const ListFile& f = GetParam();
    const std::string bytes = dir_.read(relPath(f.name));
    const size_t bad = testsupport::firstNonWindows1252(bytes);
    EXPECT_EQ(bad, std::string::npos) << "byte " << bad;
    if (!f.norwegian) {
        EXPECT_TRUE(std::all_of(bytes.begin(), bytes.end(), [](char c) { return (unsigned char)c < 0x80; }))
            << "English list is ASCII";
    }
    // æ ø å Æ Ø Å as single Windows-1252 bytes, in the Norwegian list only.
    const bool norwegianLetter = bytes.find_first_of("\xE6\xF8\xE5\xC6\xD8\xC5") != std::string::npos;
    EXPECT_EQ(norwegianLetter, f.norwegian);
}

TEST_P(FormulaListFile, EveryFormulaCalculates) {
    const ListFile& f = GetParam();
    const std::vector<std::string> names = entries(f, kNameLine);
    const std::vector<std::string> formulas = entries(f, kFormulaLine);
    ASSERT_EQ(names.size(), formulas.size());
    for (size_t k = 0; k < formulas.size(); ++k) {
        const std::string& formula = formulas[k];
        // The calculator reads at most 78 characters from its formula field.
        EXPECT_LE(formula.size(), kFormulaMaxLength) << names[k];
        const Calculation r = calculate(formula);
        EXPECT_GT(r.value, 0.0f) << names[k] << ": " << formula << " " << r.error;
        EXPECT_EQ(r.kind, kAmountFormulaMass) << names[k] << ": " << formula;
        EXPECT_EQ(r.error, "") << names[k] << ": " << formula;
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, FormulaListFile, ::testing::ValuesIn(kFiles),
                         [](const ::testing::TestParamInfo<ListFile>& info) {
                             return std::string(info.param.norwegian ? "Norwegian" : "English");
                         });

TEST_F(FormulaLists, BothLanguagesHoldTheSameFormulasInTheSameOrder) {
    const std::vector<std::string> no = entries(kNorwegian, kFormulaLine);
    const std::vector<std::string> en = entries(kEnglish, kFormulaLine);
    EXPECT_GE(no.size(), kMinRecords);
    EXPECT_EQ(no, en);
    // The files differ only in their names.
    const std::vector<std::string> noNames = entries(kNorwegian, kNameLine);
    const std::vector<std::string> enNames = entries(kEnglish, kNameLine);
    EXPECT_EQ(noNames.size(), enNames.size());
    bool badLineEnd = false;
    EXPECT_EQ(splitCrLf(dir_.read(relPath(kNorwegian.name)), &badLineEnd).size(),
              splitCrLf(dir_.read(relPath(kEnglish.name)), &badLineEnd).size());
}

// Names looked up as the calculator looks them up, with the formula and its formula mass.
struct Sample {
    const char* norwegian;
    const char* english;
    const char* formula;
    double mass;
    double tolerance;
};

void PrintTo(const Sample& s, std::ostream* os) {
    *os << s.english;
}

const Sample kSamples[] = {
    {"Vann", "Water", "H2O", 18.015, 0.002},
    {"Tungtvann", "Heavy water", "D2O", 20.027, 0.002},
    {"Svovelsyre", "Sulfuric acid", "H2SO4", 98.0795, 0.002},
    {"Natriumklorid", "Sodium chloride", "NaCl", 58.443, 0.002},
    {"Kalsiumfosfat", "Calcium phosphate", "Ca3(PO4)2", 310.177, 0.005},
    {"Ammoniumsulfat", "Ammonium sulfate", "(NH4)2SO4", 132.141, 0.005},
    {"S\xF8"
     "lvnitrat",
     "Silver nitrate", "AgNO3", 169.873, 0.005},
    {"Kobber(II)sulfatpentahydrat (bl\xE5"
     "stein)",
     "Copper(II) sulfate pentahydrate (blue vitriol)", "CuSO4*5H2O", 249.68, 0.01},
    {"Kalsiumsulfathemihydrat", "Calcium sulfate hemihydrate", "CaSO4*0.5H2O", 145.148, 0.005},
    {"Aluminiumsulfatoktadekahydrat", "Aluminium sulfate octadecahydrate", "Al2(SO4)3*18H2O", 666.429, 0.01},
    {"Kaliumheksacyanoferrat(II)trihydrat", "Potassium hexacyanoferrate(II) trihydrate", "K4[Fe(CN)6]*3H2O",
     422.391, 0.01},
    {"Sulfation", "Sulfate ion", "SO4-2", 96.063, 0.005},
    {"Ammoniumion", "Ammonium ion", "NH4+", 18.038, 0.002},
    {"Elektron", "Electron", "e-", 0.000548572, 0.000000005},
    {"Glukose", "Glucose", "C6H12O6", 180.156, 0.005},
    {"Butansyre (sm\xF8"
     "rsyre)",
     "Butanoic acid (butyric acid)", "CH3(CH2)2COOH", 88.106, 0.005},
    {"Etylendiamintetraeddiksyre (EDTA)", "Ethylenediaminetetraacetic acid (EDTA)",
     "(HOOCCH2)2NCH2CH2N(CH2COOH)2", 292.244, 0.01},
};

class FormulaListSample : public FormulaLists, public ::testing::WithParamInterface<Sample> {};

TEST_P(FormulaListSample, NameGivesFormulaAndMass) {
    const Sample& s = GetParam();
    for (const auto& [file, name] : {std::pair{kNorwegian, s.norwegian}, std::pair{kEnglish, s.english}}) {
        std::vector<std::string> fields;
        ASSERT_TRUE(listfile::findRecord(programPath(file.name), kNameLine, name, kFieldCount, fields))
            << file.name << ": " << name;
        EXPECT_EQ(fields[kFormulaLine - 1], s.formula) << file.name << ": " << name;
    }
    const Calculation r = calculate(s.formula);
    EXPECT_NEAR(r.value, s.mass, s.tolerance) << s.formula << " " << r.error;
    EXPECT_EQ(r.kind, kAmountFormulaMass);
}

INSTANTIATE_TEST_SUITE_P(Shipped, FormulaListSample, ::testing::ValuesIn(kSamples));

} // namespace
