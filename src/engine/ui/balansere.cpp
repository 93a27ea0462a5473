#include "engine/ui/balansere.h"

#include "base/settings.h"
#include "engine/balance.h"
#include "gui/calculation.h"

#include <iterator>

namespace {

using plat::ControlKind;
using namespace plat; // style constants

constexpr int kInput = 10006;
constexpr int kResult = 10003;
constexpr int kTable = 10112;
constexpr listbox::ButtonIds kListButtons = listbox::kEquationListIds;

constexpr const char* kExampleTexts[] = {
    "FeS2+O2>Fe3O4+SO2",   "2gC3H8+O2>CO2+H2O",         "C3H8+2mO2>CO2+H2O",
    "5gC3H8+3gO2>CO2+H2O", "2gH,C3H8+0.5mO,O2>CO2+H2O", "As2S3+NaNO3+Na2CO3>Na3AsO4+Na2SO4+NaNO2+10gC,CO2",
};
const ExampleButtons kExamples{104, kInput, kExampleTexts};
const ResultDisplay kDisplay{kResult, kTable};

constexpr const char* kListPath = "dats\\datfiles\\atomdata\\balequ.dat";

// The equation field is read with 253 characters at most for a calculation.
constexpr int kCalcReadLimit = 254;

// clang-format off
// "Forbindelse", 62 blanks, "Mol", 30 blanks, "Masse (g)"; "Compund", 66 blanks, "Mol", 30 blanks, "Mass (g)".
constexpr const char kHeadingNorwegian[] =
    "Forbindelse                                                              Mol                              Masse (g)";
constexpr const char kHeadingEnglish[] =
    "Compund                                                                  Mol                              Mass (g)";
// clang-format on

// The column heading places its words by runs of blanks over the table's columns
// (fixed-pitch table, tab stops every 8 characters); it starts a little right of the
// table's first column so that "Mol" and "Masse (g)" stand over theirs.
const ControlTemplate kControls[] = {
    {101, ControlKind::Static, SsLeft, "Ubalansert ligning", 8, 5, 150, 8},
    {kInput, ControlKind::Edit, WsBorder | WsTabStop | EsAutoHScroll, "", 8, 14, 266, 12},
    {100, ControlKind::Button, BsDefPushButton | WsTabStop, "Beregn", 282, 13, 47, 14},
    {102, ControlKind::Static, SsLeft, "Balansert ligning", 8, 31, 150, 8},
    {kResult, ControlKind::Edit, WsBorder | WsTabStop | EsAutoHScroll | EsReadOnly, "", 8, 40, 321, 12},
    {103, ControlKind::Static, SsLeftNoWordWrap | SsNoPrefix, kHeadingNorwegian, 40, 58, 289, 8},
    {kTable, ControlKind::Edit, WsBorder | WsTabStop | EsMultiLine | EsAutoVScroll | EsReadOnly, "", 8, 67,
     321, 86},
    {110, ControlKind::Static, SsLeft, "Eksempler:", 8, 162, 44, 8},
    {104, ControlKind::Button, BsPushButton | WsTabStop, "1", 54, 159, 16, 13},
    {105, ControlKind::Button, BsPushButton | WsTabStop, "2", 72, 159, 16, 13},
    {106, ControlKind::Button, BsPushButton | WsTabStop, "3", 90, 159, 16, 13},
    {107, ControlKind::Button, BsPushButton | WsTabStop, "4", 108, 159, 16, 13},
    {108, ControlKind::Button, BsPushButton | WsTabStop, "5", 126, 159, 16, 13},
    {109, ControlKind::Button, BsPushButton | WsTabStop, "6", 144, 159, 16, 13},
    {111, ControlKind::Static, SsLeft, "Ubalanserte kjemiske ligninger", 8, 180, 190, 8},
    {kListButtons.list, ControlKind::ListBox, WsBorder | WsTabStop | WsVScroll | LbsNotify, "", 8, 189, 190,
     68},
    {115, ControlKind::Button, BsGroupBox, "Editere listeboks (ny ligning)", 206, 178, 123, 60},
    {112, ControlKind::Button, BsGroupBox, "Legge til ny ligning", 212, 188, 111, 28},
    {kListButtons.before, ControlKind::Button, BsPushButton | WsTabStop, "F\xF8r", 218, 199, 48, 13},
    {kListButtons.after, ControlKind::Button, BsPushButton | WsTabStop, "Etter", 269, 199, 48, 13},
    {kListButtons.replace, ControlKind::Button, BsPushButton | WsTabStop, "Erstatte", 218, 220, 48, 13},
    {kListButtons.remove, ControlKind::Button, BsPushButton | WsTabStop, "Fjerne", 269, 220, 48, 13},
    {2, ControlKind::Button, BsPushButton | WsTabStop, "Lukk", 282, 243, 47, 14},
    {kListButtons.writer, ControlKind::Button, BsPushButton | WsDisabled, "filskriv", 206, 243, 40, 14, true},
    {10154, ControlKind::Edit, WsBorder | WsDisabled, "", 206, 243, 40, 12, true},
    {114, ControlKind::Static, SsLeft | WsDisabled, "Usynlig", 206, 243, 40, 8, true},
    {1, ControlKind::Button, BsPushButton | WsDisabled, "OK", 250, 243, 28, 14, true},
};

} // namespace

// clang-format off
const plat::DialogTemplate Template_BALANSERE{"BALANSERE", "BALANSERE", 0, 0, 337, 264, "Helv", 8,
                               WsCaption | WsSysMenu | DsModalFrame, 100, kControls,
                               static_cast<int>(std::size(kControls))};
// clang-format on

// ---------------------------------------------------------------------------------------------
// Base dialog: the look

void Cwm_BalansereBaseDlg::InitLook() {
    Look(Attach(m_result, kResult), kGrey);
    Look(Attach(m_input, kInput), ::kWhite);
    Look(Attach(m_lblInput, 101), kGrey);
    Look(Attach(m_lblResult, 102), kGrey);
    Look(Attach(m_heading, 103), kGrey);
    Look(Attach(m_lblExamples, 110), kGrey);
    Look(Attach(m_table, kTable), kGrey, "Fixedsys", 12, kNormal);
    Look(Attach(m_lblList, 111), kGrey);
    Look(Attach(m_grpAdd, 112), kGrey);
    Look(Attach(m_invisible, 114), kGrey);
    Look(Attach(m_grpEdit, 115), kGrey);
}

// ---------------------------------------------------------------------------------------------
// Dialog

PLAT_BEGIN_MESSAGE_MAP(Cwm_BalansereDlg, Cwm_BalansereBaseDlg)
    plat::onCommand(100, &Cwm_BalansereDlg::OnCalculate),
        plat::onCommandRange(kExamples.firstId, kExamples.lastId(), &Cwm_BalansereDlg::OnExample),
        EQUATIONLIST_ENTRIES(Cwm_BalansereDlg, kListButtons),
PLAT_END_MESSAGE_MAP()

Cwm_BalansereDlg::Cwm_BalansereDlg(const char* templateName, plat::Window* parent)
    : EquationListDlg(templateName, parent, kListPath, kListButtons, kInput) {}

int Cwm_BalansereDlg::UserInitDialog() {
    LoadList();
    SetListButtonEnglishTexts();
    SetEnglishTexts("BALANCE", {
                                   {100, "Calculate"},
                                   {101, "Unbalanced equation"},
                                   {102, "Balanced equation"},
                                   {103, kHeadingEnglish},
                                   {110, "Examples:"},
                                   {111, "Unbalanced chemical equations"},
                                   {112, "Add equation"},
                                   {115, "Edit list box (add/delete equation)"},
                                   {2, "Close"},
                               });
    return 1;
}

void Cwm_BalansereDlg::OnCalculate() {
    kDisplay.begin(*this);
    char typed[kCalcReadLimit] = {};
    getItemText(kInput, typed, kCalcReadLimit);
    TypedBalance balance;
    balancetyped(typed, 0, g_balMin, g_balMid, g_balMax, balance);
    kDisplay.end(*this, balance.status == kBalOk, balance.equation, balance.table, sizeof balance.table);
}

void Cwm_BalansereDlg::OnExample(int id) {
    kExamples.show(*this, id);
}

int Run_BALANSERE(plat::Window* parent) {
    return RunModalDialog<Cwm_BalansereDlg>(Template_BALANSERE, parent);
}
