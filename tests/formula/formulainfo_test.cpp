// The result of one formula as the molecular calculator and the formula-information window
// show it: the result line and the composition table, or the error text with both empty.
#include "engine/formulainfo.h"
#include "formula_support.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using formulatest::Language;

TEST(FormulaResult, LineAndTableOrTheErrorText) {
    const struct {
        int language;
        const char* formula;
        bool ok;
        const char* line;       // or the error text
        const char* tableStart; // the first line of the table
    } cases[] = {
        {44, "H2SO4", true, "Formula mass = 98.0795g/mol", "H\t2\t\t2.01588\t\t2.055354 \n"},
        {47, "H2 SO4", true, "Formelmasse = 98.0795g/mol", "H\t2\t\t2.01588\t\t2.055354 \n"},
        {44, "2mH2SO4", true, "Mass = 196.159g", "H\t4\t\t4.03176\t\t2.055354 \n"},
        {44, "2gS,H2SO4", true, "Mass = 6.11735g  Amount(n) = 0.0623714mol", "H\t"},
        {44, "h2o", false, "Error 1 :Misplaced or illegal symbol(s)/token(s) in formula  !", ""},
        {47, "", false, "Feil 7 :Manglende formel/grunnstoff !", ""},
    };
    for (const auto& c : cases) {
        Language language(c.language);
        char line[kMassLineSize] = "old";
        char table[kCompTableSize] = "old";
        g_errText[0] = '\0';
        const std::string typed = c.formula;
        EXPECT_EQ(formularesult(typed.c_str(), line, table), c.ok) << c.formula;
        if (c.ok) {
            EXPECT_EQ(std::string(line), c.line) << c.formula;
            EXPECT_EQ(std::string(table).rfind(c.tableStart, 0), 0u) << c.formula << ": " << table;
        } else {
            EXPECT_EQ(std::string(g_errText), c.line) << c.formula;
            EXPECT_EQ(std::string(line), "") << c.formula;
            EXPECT_EQ(std::string(table), "") << c.formula;
        }
        EXPECT_EQ(typed, c.formula);
    }
}

} // namespace
