// The formula-information window: the molecular calculator's results for the database's
// formula, the recalculation at every activation change, the single window that the
// database's formula button brings forward, and the open flag.
#include "base/settings.h"
#include "engine/errtext.h"
#include "engine/formulainfo.h"
#include "engine/ui/formelinfo.h"
#include "engine/ui/molekylkalkulator.h"
#include "platform/testing.h"
#include "support/dialog_qt.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using testsupport::code99Text;

// A stand-in for the chemical database: its formula button 10081 opens the window with the
// database as parent.
class Database : public CSimModalDlg {
    PLAT_DECLARE_MESSAGE_MAP()
  public:
    using CSimModalDlg::CSimModalDlg;
    void OnFormula() { Run_FORMELINFO(this); }
};
PLAT_BEGIN_MESSAGE_MAP(Database, CSimModalDlg)
    plat::onCommand(10081, &Database::OnFormula),
PLAT_END_MESSAGE_MAP()

class FormelinfoTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testsupport::registerStandIn("FIDATABASESTANDIN", "KJEMIKALIEDATABASE",
                                     {{10081, "Formel"}, {2, "Lukk"}});
        g_language = 47;
        setFormula("");
        g_formulaInfoOpen = 0;
    }
    void TearDown() override {
        if (g_formulaInfoWnd && g_formulaInfoWnd->isWindow()) g_formulaInfoWnd->destroy();
        plat::testing::pump();
        setFormula("");
        g_formulaInfoOpen = 0;
    }

    static void setFormula(const char* formula) {
        std::snprintf(g_dbFormula, sizeof g_dbFormula, "%s", formula);
    }

    // Opens the window without a parent for `formula`.
    Cwm_FORMELINFODlg& open(const char* formula) {
        setFormula(formula);
        plat::Window* w = Run_FORMELINFO(nullptr);
        EXPECT_NE(w, nullptr);
        EXPECT_EQ(w, g_formulaInfoWnd);
        return *g_formulaInfoWnd;
    }

    // The calculator's result line and table for the same formula.
    std::pair<std::string, std::string> calculator(const char* formula) {
        std::pair<std::string, std::string> shown;
        h.run<Cwm_MolekylkalkulatorDlg>(Run_MOLEKYLKALKULATOR, [&](Cwm_MolekylkalkulatorDlg& d) {
            d.setItemText(10000, formula);
            d.button(100)->simulatePress();
            shown = {d.itemText(10001), d.itemText(10114)};
        });
        return shown;
    }

    testsupport::DialogHarness h;
};

TEST_F(FormelinfoTest, ShowsWhatTheMolecularCalculatorShows) {
    const char* formulas[] = {"H2SO4", "CuSO4*5H2O", "D2O", "2gS,H2SO4", "2mH2SO4", "Fe+3", "h2o", "Xy2", ""};
    for (int language : {47, 44}) {
        g_language = language;
        for (const char* formula : formulas) {
            const auto [line, table] = calculator(formula);
            ASSERT_FALSE(line.empty()) << formula;
            Cwm_FORMELINFODlg& d = open(formula);
            EXPECT_EQ(d.itemText(10001), line) << formula;
            EXPECT_EQ(d.itemText(10156), table) << formula;
            EXPECT_EQ(std::string(g_errText), code99Text()) << formula;
            EXPECT_EQ(plat::currentCursor(), plat::CursorShape::Arrow);
            d.destroy();
            plat::testing::pump();
        }
    }
    EXPECT_TRUE(h.boxes.empty());
}

TEST_F(FormelinfoTest, TheFormulaGoesToTheParserAsTheDatabaseHoldsIt) {
    // Blanks inside the formula are the parser's to skip; a leading amount keeps its meaning.
    Cwm_FORMELINFODlg& d = open("H2 SO4");
    EXPECT_EQ(d.itemText(10001), "Formelmasse = 98.0795g/mol");
    setFormula(" 2 mH2SO4");
    d.destroy();
    plat::testing::pump();
    Cwm_FORMELINFODlg& e = open(" 2 mH2SO4");
    EXPECT_EQ(e.itemText(10001), "Feil 1 :Feilplasserte eller ulovlige symboler/tegn i formel  !");
    EXPECT_EQ(e.itemText(10156), "");
}

TEST_F(FormelinfoTest, LabelsStayNorwegianInEnglish) {
    g_language = 44;
    Cwm_FORMELINFODlg& d = open("H2O");
    testsupport::expectTexts(d, "FORMELINFORMASJON",
                             {{10082, "Beregnede verdier/feilmeldinger"},
                              {101, "Atom" + std::string(8, ' ') + "Mol" + std::string(30, ' ') + "Masse(g)" +
                                        std::string(19, ' ') + "Masseprosent"},
                              {2, "Lukk"},
                              {10001, "Formula mass = 18.0153g/mol"}});
    EXPECT_FALSE(d.button(1)->isVisible());
    EXPECT_FALSE(d.button(1)->isEnabled());
    // Enter runs nothing: the only default button is the hidden, disabled "OK".
    plat::testing::key(&d, plat::testing::Key::Enter);
    EXPECT_TRUE(d.isWindow());
}

TEST_F(FormelinfoTest, OneWindowThatTheDatabaseBringsForwardAndRecalculates) {
    bool ran = false;
    plat::testing::setModalHook([&](plat::Dialog& db) {
        ran = true;
        // The first press makes the window, owned by the database, active and computed.
        setFormula("H2O");
        db.button(10081)->simulatePress();
        Cwm_FORMELINFODlg* wnd = g_formulaInfoWnd;
        ASSERT_NE(wnd, nullptr);
        EXPECT_EQ(wnd->owner(), &db);
        EXPECT_EQ(plat::activeWindow(), wnd);
        EXPECT_EQ(g_formulaInfoOpen, 1);
        EXPECT_EQ(wnd->itemText(10001), "Formelmasse = 18.0153g/mol");

        // A new record in the database: the window shows it once it is active again.
        db.setFocus();
        EXPECT_EQ(plat::activeWindow(), &db);
        setFormula("NaCl");
        EXPECT_EQ(wnd->itemText(10001), "Formelmasse = 18.0153g/mol");
        db.button(10081)->simulatePress();
        EXPECT_EQ(g_formulaInfoWnd, wnd);
        EXPECT_EQ(db.ownedWindows().size(), 1u);
        EXPECT_EQ(plat::activeWindow(), wnd);
        EXPECT_EQ(wnd->itemText(10001), "Formelmasse = 58.4425g/mol");

        // Losing the activation recalculates too (here to an empty formula).
        setFormula("");
        db.setFocus();
        EXPECT_EQ(wnd->itemText(10001), "Feil 7 :Manglende formel/grunnstoff !");
        EXPECT_EQ(wnd->itemText(10156), "");

        // "Lukk" closes it and lowers the flag; another record does not reopen it.
        wnd->button(2)->simulatePress();
        plat::testing::pump();
        EXPECT_EQ(g_formulaInfoWnd, nullptr);
        EXPECT_EQ(g_formulaInfoOpen, 0);
        EXPECT_TRUE(db.ownedWindows().empty());

        // Opened again it is a new window; the database's closing takes it along.
        setFormula("CO2");
        db.button(10081)->simulatePress();
        ASSERT_NE(g_formulaInfoWnd, nullptr);
        EXPECT_EQ(g_formulaInfoWnd->itemText(10001), "Formelmasse = 44.0098g/mol");
        EXPECT_EQ(g_formulaInfoOpen, 1);
        db.endDialog(plat::IdCancel);
    });
    EXPECT_EQ(RunModalDialog<Database>("FIDATABASESTANDIN", nullptr), plat::IdCancel);
    plat::testing::pump();
    EXPECT_TRUE(ran);
    EXPECT_EQ(g_formulaInfoWnd, nullptr);
    EXPECT_EQ(g_formulaInfoOpen, 0);
}

TEST_F(FormelinfoTest, EscapeAndTheCloseBoxLowerTheFlag) {
    for (int way = 0; way < 2; ++way) {
        Cwm_FORMELINFODlg& d = open("H2O");
        EXPECT_EQ(g_formulaInfoOpen, 1);
        if (way == 0)
            plat::testing::key(&d, plat::testing::Key::Escape);
        else
            plat::testing::closeBox(&d);
        plat::testing::pump();
        EXPECT_EQ(g_formulaInfoWnd, nullptr) << way;
        EXPECT_EQ(g_formulaInfoOpen, 0) << way;
    }
}

} // namespace
