#include "engine/ui/termodynamikk.h"
#include "engine/ui/thermosymbols.h"

#include "base/chars.h"
#include "base/settings.h"
#include "engine/thermochem.h"
#include "gui/calculation.h"

#include <iterator>
#include <vector>

namespace {

using plat::ControlKind;
using plat::ControlTemplate;
using namespace plat; // style constants
using namespace thermosymbols;

constexpr int kInput = 10006;
constexpr int kResult = 10003;
constexpr int kTable = 10112;
constexpr int kColumn = 10178;
constexpr int kEnthalpy = 10164;
constexpr int kEntropy = 10182;
constexpr int kThermoData = 10172;
constexpr listbox::ButtonIds kListButtons = listbox::kEquationListIds;

const ResultDisplay kDisplay{kResult, kTable};

constexpr const char* kListPath = "dats\\datfiles\\atomdata\\thermequ.dat";

// The equation field is read with 253 characters at most for a calculation.
constexpr int kCalcReadLimit = 254;

constexpr unsigned kPush = BsPushButton | WsTabStop;

// The table's heading stands over its columns (fixed pitch, tab stops every 8 characters: the
// values at 40 and 56 characters).
const ControlTemplate kControls[] = {
    {101, ControlKind::Static, SsLeft, "Ubalansert termokjemisk ligning", 8, 5, 200, 8},
    {kInput, ControlKind::Edit, WsBorder | WsTabStop | EsAutoHScroll, "", 8, 14, 266, 12},
    {100, ControlKind::Button, BsDefPushButton | WsTabStop, "Beregn", 282, 13, 47, 14},
    {115, ControlKind::Static, SsLeft, "Balansert termokjemisk ligning", 8, 31, 200, 8},
    {kResult, ControlKind::Edit, WsBorder | WsTabStop | EsAutoHScroll | EsReadOnly, "", 8, 40, 321, 12},
    letter(102, "Forbindelse(fase)", 10, 58, 100),
    delta(105, 190, 58),
    letter(106, "H", 197, 58),
    superscript(108, "o", 203, 58),
    subscript(107, "f", 203, 58),
    letter(114, "(kJ)", 209, 58, 20),
    {kColumn, ControlKind::ComboBox, CbsDropDownList | WsVScroll | WsTabStop, "", 262, 55, 67, 70},
    {kTable, ControlKind::Edit, WsBorder | WsTabStop | EsMultiLine | EsAutoVScroll | EsReadOnly, "", 8, 70,
     321, 82},
    delta(112, 8, 160),
    letter(109, "H", 15, 160),
    superscript(110, "o", 21, 160),
    letter(111, "=", 28, 160),
    letter(kEnthalpy, "", 36, 160, 110),
    delta(118, 160, 160),
    letter(103, "S", 167, 160),
    superscript(116, "o", 173, 160),
    letter(120, "=", 180, 160),
    letter(kEntropy, "", 188, 160, 110),
    {104, ControlKind::Static, SsLeft, "Ubalanserte termokjemiske ligninger", 8, 180, 190, 8},
    {kListButtons.list, ControlKind::ListBox, WsBorder | WsTabStop | WsVScroll | LbsNotify, "", 8, 189, 190,
     68},
    {117, ControlKind::Button, BsGroupBox, "Editere listeboks (ny ligning)", 206, 178, 123, 60},
    {10163, ControlKind::Button, BsGroupBox, "Legge til ny ligning", 212, 188, 111, 28},
    {kListButtons.before, ControlKind::Button, kPush, "F\xF8r", 218, 199, 48, 13},
    {kListButtons.after, ControlKind::Button, kPush, "Etter", 269, 199, 48, 13},
    {kListButtons.replace, ControlKind::Button, kPush, "Erstatte", 218, 220, 48, 13},
    {kListButtons.remove, ControlKind::Button, kPush, "Fjerne", 269, 220, 48, 13},
    {kThermoData, ControlKind::Button, kPush, "Termokjemiske data", 206, 243, 72, 14},
    {2, ControlKind::Button, kPush, "Lukk", 282, 243, 47, 14},
    {kListButtons.writer, ControlKind::Button, BsPushButton | WsDisabled, "filskriv", 206, 243, 40, 14, true},
    {10154, ControlKind::Edit, WsBorder | WsDisabled, "", 206, 243, 40, 12, true},
    {1, ControlKind::Button, BsPushButton | WsDisabled, "OK", 250, 243, 28, 14, true},
};

} // namespace

// clang-format off
const plat::DialogTemplate Template_TERMODYNAMIKK{"TERMODYNAMIKK", "TERMOKJEMI", 0, 0, 338, 261, "Helv", 8,
                                   WsCaption | WsSysMenu | DsModalFrame, 0, kControls,
                                   static_cast<int>(std::size(kControls))};
// clang-format on

int g_thermoRecalc = 0;

// ---------------------------------------------------------------------------------------------
// Base dialog: the look and the data editor's button

PLAT_BEGIN_MESSAGE_MAP(Cwm_TERMODYNAMIKKBaseDlg, CSimModalDlg)
    plat::onCommand(kThermoData, &Cwm_TERMODYNAMIKKBaseDlg::OnThermoData),
PLAT_END_MESSAGE_MAP()

void Cwm_TERMODYNAMIKKBaseDlg::InitLook() {
    Look(Attach(m_list, kListButtons.list), ::kWhite, "Fixedsys", 12, kNormal);
    Look(Attach(m_table, kTable), kGrey, "Fixedsys", 12, kNormal);
    Look(Attach(m_result, kResult), kGrey);
    Look(Attach(m_input, kInput), ::kWhite);
    Look(Attach(m_unused, 10154), ::kWhite);
    Look(Attach(m_grpAdd, 10163), kGrey);
    Look(Attach(m_lblInput, 101), kGrey);
    Look(Attach(m_lblTable, 102), kGrey);
    Look(Attach(m_lblList, 104), kGrey);
    Look(Attach(m_s, 103), kGrey);
    Attach(m_deltaHf, 105).SetPicture("DELTA", 1, DRAWBMP_STRETCH);
    Look(Attach(m_hf, 106), kGrey);
    Look(Attach(m_f, 107), kGrey);
    Look(Attach(m_hfDegree, 108), kGrey);
    Attach(m_deltaH, 112).SetPicture("DELTA", 1, DRAWBMP_STRETCH);
    Look(Attach(m_h, 109), kGrey);
    Look(Attach(m_hDegree, 110), kGrey);
    Look(Attach(m_hEquals, 111), kGrey);
    Look(Attach(m_kJ, 114), kGrey);
    Look(Attach(m_enthalpy, kEnthalpy), kGrey);
    Look(Attach(m_lblResult, 115), kGrey);
    Look(Attach(m_sDegree, 116), kGrey);
    Look(Attach(m_grpEdit, 117), kGrey);
    Attach(m_deltaS, 118).SetPicture("DELTA", 1, DRAWBMP_STRETCH);
    Look(Attach(m_sEquals, 120), kGrey);
    Look(Attach(m_entropy, kEntropy), kGrey);
}

void Cwm_TERMODYNAMIKKBaseDlg::OnThermoData() {
    Run_TERMODATA(this);
}

// ---------------------------------------------------------------------------------------------
// Dialog

PLAT_BEGIN_MESSAGE_MAP(Cwm_TERMODYNAMIKKDlg, Cwm_TERMODYNAMIKKBaseDlg)
    plat::onCommand(100, &Cwm_TERMODYNAMIKKDlg::OnCalculate),
        plat::onNotify(plat::CbnSelChange, kColumn, &Cwm_TERMODYNAMIKKDlg::OnColumnChange),
        plat::onSetCursor(&Cwm_TERMODYNAMIKKDlg::OnSetCursor),
        EQUATIONLIST_ENTRIES(Cwm_TERMODYNAMIKKDlg, kListButtons),
PLAT_END_MESSAGE_MAP()

Cwm_TERMODYNAMIKKDlg::Cwm_TERMODYNAMIKKDlg(const char* templateName, plat::Window* parent)
    : EquationListDlg(templateName, parent, kListPath, kListButtons, kInput) {}

int Cwm_TERMODYNAMIKKDlg::UserInitDialog() {
    g_thermoRecalc = 0;
    LoadList();
    SetListButtonEnglishTexts();
    SetEnglishTexts("THERMOCHEMISTRY", {
                                           {100, "Calculate"},
                                           {101, "Unbalanced thermochemical equation"},
                                           {115, "Balanced thermochemical equation"},
                                           {102, "Compund(state)"},
                                           {104, "Unbalanced thermochemical equations"},
                                           {10163, "Add equation"},
                                           {117, "Edit list box (add/delete equation)"},
                                           {kThermoData, "Thermochemical data"},
                                           {2, "Close"},
                                       });
    plat::ComboBoxCtl* column = comboBox(kColumn);
    for (int i = 0; i < kThermoColumnCount; ++i)
        column->addString(thermoColumnText(i, g_language));
    column->setCurSel(g_thermoColumn);
    return 1;
}

void Cwm_TERMODYNAMIKKDlg::OnCalculate() {
    kDisplay.begin(*this);
    setItemText(kEnthalpy, "");
    setItemText(kEntropy, "");
    char typed[kCalcReadLimit] = {};
    getItemText(kInput, typed, kCalcReadLimit);
    const ThermoCalculation calc = thermocalculate(typed, g_balMin, g_balMid, g_balMax);
    if (calc.ok) {
        setItemText(kEnthalpy, calc.enthalpy.c_str());
        setItemText(kEntropy, calc.entropy.c_str());
    }
    std::vector<char> table(calc.table.begin(), calc.table.end());
    table.push_back('\0');
    kDisplay.end(*this, calc.ok, calc.equation.c_str(), table.data(), table.size());
}

void Cwm_TERMODYNAMIKKDlg::OnColumnChange() {
    const int column = comboBox(kColumn)->curSel();
    if (column < 0) return;
    g_thermoColumn = static_cast<unsigned char>(column);
    char typed[kCalcReadLimit] = {};
    getItemText(kInput, typed, kCalcReadLimit);
    chars::removeBlanks(typed);
    if (typed[0] != '\0') g_thermoRecalc = 1;
}

bool Cwm_TERMODYNAMIKKDlg::OnSetCursor(plat::Window* under, int hitTest, int mouseMsg) {
    if (g_thermoRecalc == 1) {
        OnCalculate();
        g_thermoRecalc = 0;
    }
    return Cwm_TERMODYNAMIKKBaseDlg::OnSetCursor(under, hitTest, mouseMsg);
}

int Run_TERMODYNAMIKK(plat::Window* parent) {
    return RunModalDialog<Cwm_TERMODYNAMIKKDlg>(Template_TERMODYNAMIKK, parent);
}
