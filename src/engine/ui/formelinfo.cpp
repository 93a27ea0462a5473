#include "engine/ui/formelinfo.h"

#include "engine/formulainfo.h"
#include "gui/calculation.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace {

using plat::ControlKind;
using plat::ControlTemplate;
using namespace plat; // style constants

constexpr int kResult = 10001;
constexpr int kTable = 10156;
const ResultDisplay kDisplay{kResult, kTable};

// clang-format off
// "Atom", 8 blanks, "Mol", 30 blanks, "Masse(g)", 19 blanks, "Masseprosent".
constexpr const char kHeading[] = "Atom        Mol                              Masse(g)                   Masseprosent";
// clang-format on

// The heading places its words by runs of blanks over the columns of the table (fixed-pitch,
// tab stops every 8 characters).
const ControlTemplate kControls[] = {
    {10082, ControlKind::Static, SsLeft, "Beregnede verdier/feilmeldinger", 8, 6, 200, 8},
    {kResult, ControlKind::Edit, WsBorder | WsTabStop | EsAutoHScroll | EsReadOnly, "", 8, 16, 246, 12},
    {101, ControlKind::Static, SsLeftNoWordWrap | SsNoPrefix, kHeading, 9, 34, 245, 8},
    {kTable, ControlKind::Edit, WsBorder | WsTabStop | EsMultiLine | EsAutoVScroll | EsReadOnly, "", 8, 44,
     246, 100},
    {2, ControlKind::Button, BsPushButton | WsTabStop, "Lukk", 206, 151, 48, 14},
    {1, ControlKind::Button, BsDefPushButton | WsDisabled, "OK", 154, 151, 48, 14, true},
};

} // namespace

// clang-format off
const plat::DialogTemplate Template_FORMELINFO{"FORMELINFO", "FORMELINFORMASJON", 40, 40, 262, 172, "Helv", 8,
                                WsCaption | WsSysMenu | WsVisible, 0, kControls,
                                static_cast<int>(std::size(kControls))};
// clang-format on

// ---------------------------------------------------------------------------------------------
// Runner

Cwm_FORMELINFODlg* g_formulaInfoWnd = nullptr;

plat::Window* Run_FORMELINFO(plat::Window* parent) {
    return RunModelessDialog(g_formulaInfoWnd, Template_FORMELINFO, parent);
}

// ---------------------------------------------------------------------------------------------
// Base dialog: the look

void Cwm_FORMELINFOBaseDlg::InitLook() {
    Look(Attach(m_lblResult, 10082), kGrey);
    Look(Attach(m_result, kResult), ::kWhite);
    Look(Attach(m_heading, 101), kGrey);
    Attach(m_table, kTable).SetTextFont(-12, 0, 0, 0, kNormal, 0, 0, 0, 0, 0, 0, 0, 0, "Fixedsys");
}

// ---------------------------------------------------------------------------------------------
// Dialog

PLAT_BEGIN_MESSAGE_MAP(Cwm_FORMELINFODlg, Cwm_FORMELINFOBaseDlg)
    plat::onActivate(&Cwm_FORMELINFODlg::OnCalculate), plat::onDestroy(&Cwm_FORMELINFODlg::OnDestroy),
PLAT_END_MESSAGE_MAP()

void Cwm_FORMELINFODlg::OnCalculate(int, plat::Window*, bool) {
    kDisplay.begin(*this);
    g_formulaInfoOpen = 1;
    // The formula goes to the parser as the database holds it, blanks included.
    char formula[kDbFormulaSize] = {};
    std::copy(g_dbFormula, g_dbFormula + kDbFormulaSize - 1, formula);
    setItemText(kResult, "");
    char line[kMassLineSize] = {};
    char table[kCompTableSize] = {};
    const bool ok = formularesult(formula, line, table);
    kDisplay.end(*this, ok, line, table, sizeof table);
}

void Cwm_FORMELINFODlg::OnDestroy() {
    g_formulaInfoOpen = 0;
}

// A hydrate, for a picture of the window without the database.
void Sample_FORMELINFO() {
    std::snprintf(g_dbFormula, sizeof g_dbFormula, "%s", "CuSO4*5H2O");
}
