#include "engine/ui/molekylkalkulator.h"
#include "gui/calculation.h"

#include "base/chars.h"
#include "base/settings.h"
#include "engine/formulainfo.h"
#include "engine/listfile.h"
#include "engine/ui/molclc2.h"

#include <iterator>
#include <string>
#include <vector>

namespace {

using plat::ControlKind;
using plat::ControlTemplate;

constexpr int kFormula = 10000;
constexpr int kResult = 10001;
constexpr int kTable = 10114;
constexpr int kList = 10120;
constexpr int kNames = 10312;

constexpr const char* kExampleTexts[] = {"H2SO4", "H[2]2SO4", "2gH2SO4", "2mH2SO4", "2gS,H2SO4", "2mS,H2SO4"};
const ExampleButtons kExamples{104, kFormula, kExampleTexts};
const ResultDisplay kDisplay{kResult, kTable};

// The formula is read with 78 characters at most.
constexpr int kFormulaReadLimit = 79;

constexpr unsigned kPush = plat::BsPushButton | plat::WsTabStop;

// clang-format off
// "Atom", 9 blanks, "Mol", 26 blanks, "Masse (g)", 20 blanks, "Masseprosent";
// "Atom", 7 blanks, "Mol", 32 blanks, "Mass(g)", 20 blanks, "Mass(%)".
constexpr const char kHeadingNorwegian[] = "Atom         Mol                          Masse (g)                    Masseprosent";
constexpr const char kHeadingEnglish[] = "Atom       Mol                                Mass(g)                    Mass(%)";
// clang-format on

// The heading places its words by runs of blanks over the columns of the table (fixed-pitch,
// tab stops every 8 characters); heading and table start at the same x.
const ControlTemplate kControls[] = {
    {102, ControlKind::Static, plat::SsLeft, "Formel", 8, 5, 120, 9},
    {kFormula, ControlKind::Edit, plat::WsBorder | plat::WsTabStop | plat::EsAutoHScroll, "", 8, 15, 194, 12},
    {100, ControlKind::Button, plat::BsDefPushButton | plat::WsTabStop, "Beregn", 208, 14, 45, 14},
    {103, ControlKind::Static, plat::SsLeft, "Beregnede verdier", 8, 32, 120, 9},
    {kResult, ControlKind::Edit, plat::WsBorder | plat::WsTabStop | plat::EsAutoHScroll | plat::EsReadOnly,
     "", 8, 42, 245, 12},
    {101, ControlKind::Static, plat::SsLeftNoWordWrap | plat::SsNoPrefix, kHeadingNorwegian, 8, 60, 258, 9},
    {kTable, ControlKind::Edit,
     plat::WsBorder | plat::WsTabStop | plat::EsMultiLine | plat::EsAutoVScroll | plat::EsReadOnly, "", 8, 70,
     245, 106},
    {110, ControlKind::Static, plat::SsLeft, "Eksempler:", 8, 186, 46, 9},
    {104, ControlKind::Button, kPush, "1", 56, 183, 16, 13},
    {105, ControlKind::Button, kPush, "2", 74, 183, 16, 13},
    {106, ControlKind::Button, kPush, "3", 92, 183, 16, 13},
    {107, ControlKind::Button, kPush, "4", 110, 183, 16, 13},
    {108, ControlKind::Button, kPush, "5", 128, 183, 16, 13},
    {109, ControlKind::Button, kPush, "6", 146, 183, 16, 13},
    {kList, ControlKind::ListBox, plat::WsBorder | plat::WsTabStop | plat::WsVScroll | plat::LbsNotify, "",
     271, 15, 91, 146},
    {kNames, ControlKind::Button, kPush, "Navn og formler", 271, 165, 91, 14},
    {2, ControlKind::Button, kPush, "Lukk", 306, 183, 56, 14},
    {1, ControlKind::Button, plat::BsPushButton | plat::WsDisabled, "OK", 271, 183, 30, 14, true},
};

} // namespace

// clang-format off
const plat::DialogTemplate Template_MOLEKYLKALKULATOR{"MOLEKYLKALKULATOR", "MOLEKYLKALKULATOR", 0, 0, 370, 204, "Fixedsys", 9,
                                     plat::WsCaption | plat::WsSysMenu | plat::DsModalFrame, 100, kControls,
                                     static_cast<int>(std::size(kControls))};
// clang-format on

namespace {

// "Helv" bold at 11 pixels, for the controls whose colours stay the platform's.
void boldHelv(CSimColorCtl& ctl) {
    ctl.SetTextFont(-11, 0, 0, 0, kBold, 0, 0, 0, 0, 0, 0, 0, 0, "Helv");
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Base dialog: the look and the list editor button

PLAT_BEGIN_MESSAGE_MAP(Cwm_MolekylkalkulatorBaseDlg, CSimModalDlg)
    plat::onCommand(kNames, &Cwm_MolekylkalkulatorBaseDlg::OnNamesAndFormulas),
PLAT_END_MESSAGE_MAP()

void Cwm_MolekylkalkulatorBaseDlg::InitLook() {
    boldHelv(Attach(m_calculate, 100));
    Look(Attach(m_lblFormula, 102), kGrey, "Helv", 11, kBold);
    Look(Attach(m_heading, 101), kGrey, "Helv", 11, kBold);
    boldHelv(Attach(m_close, 2));
    boldHelv(Attach(m_ok, 1));
    Look(Attach(m_formula, kFormula), ::kWhite, "Helv", 11, kBold);
    Look(Attach(m_result, kResult), kGrey, "Helv", 11, kBold);
    Look(Attach(m_lblResult, 103), kGrey, "Helv", 11, kBold);
    boldHelv(Attach(m_example1, 104));
    boldHelv(Attach(m_example2, 105));
    boldHelv(Attach(m_example3, 106));
    boldHelv(Attach(m_example4, 107));
    boldHelv(Attach(m_example5, 108));
    boldHelv(Attach(m_example6, 109));
    Look(Attach(m_lblExamples, 110), kGrey, "Helv", 11, kBold);
    Look(Attach(m_table, kTable), kGrey, "Fixedsys", 12, kNormal);
    boldHelv(Attach(m_names, kNames));
    boldHelv(Attach(m_list, kList));
}

void Cwm_MolekylkalkulatorBaseDlg::OnNamesAndFormulas() {
    Run_MOLCLC2(this);
}

// ---------------------------------------------------------------------------------------------
// Dialog

PLAT_BEGIN_MESSAGE_MAP(Cwm_MolekylkalkulatorDlg, Cwm_MolekylkalkulatorBaseDlg)
    plat::onActivate(&Cwm_MolekylkalkulatorDlg::OnActivate),
        plat::onCommand(100, &Cwm_MolekylkalkulatorDlg::OnCalculate),
        plat::onCommandRange(kExamples.firstId, kExamples.lastId(), &Cwm_MolekylkalkulatorDlg::OnExample),
        plat::onNotify(plat::LbnSelChange, kList, &Cwm_MolekylkalkulatorDlg::OnListSelChange),
        plat::onNotify(plat::LbnDblClk, kList, &Cwm_MolekylkalkulatorDlg::OnListDblClk),
PLAT_END_MESSAGE_MAP()

int Cwm_MolekylkalkulatorDlg::UserInitDialog() {
    g_listChanged = 0;
    LoadList();
    SetEnglishTexts("MOLECULAR CALCULATOR", {
                                                {2, "Close"},
                                                {110, "Examples:"},
                                                {102, "Formula"},
                                                {100, "Calculate"},
                                                {103, "Calculated values"},
                                                {101, kHeadingEnglish},
                                                {kNames, "Name and formula"},
                                            });
    return 1;
}

void Cwm_MolekylkalkulatorDlg::LoadList() {
    plat::ListBoxCtl* list = listBox(kList);
    list->resetContent();
    int recordLines = 0;
    const std::vector<std::string> names =
        listfile::readEntries(formulaListPath(), listfile::Layout::RecordFile, kFormulaNameLine,
                              listfile::kDefaultLineLimit, nullptr, &recordLines);
    for (const std::string& name : names)
        list->addString(name.c_str());
    // A record and the closing line: the first name is selected.
    if (recordLines > 1 && list->count() > 0) list->setCurSel(0);
}

// Activation and deactivation alike: a list file rewritten meanwhile (by the list editor or
// any other list writer) is loaded again.
void Cwm_MolekylkalkulatorDlg::OnActivate(int, plat::Window*, bool) {
    if (!g_listChanged) return;
    LoadList();
    g_listChanged = 0;
}

void Cwm_MolekylkalkulatorDlg::OnCalculate() {
    kDisplay.begin(*this);
    char formula[kFormulaReadLimit] = {};
    getItemText(kFormula, formula, kFormulaReadLimit);
    chars::removeBlanksAndControls(formula);

    char line[kMassLineSize] = {};
    char table[kCompTableSize] = {};
    const bool ok = formularesult(formula, line, table);
    kDisplay.end(*this, ok, line, table, sizeof table);
}

void Cwm_MolekylkalkulatorDlg::OnExample(int id) {
    kExamples.show(*this, id);
}

void Cwm_MolekylkalkulatorDlg::OnListSelChange() {
    plat::ListBoxCtl* list = listBox(kList);
    const int sel = list->curSel();
    if (sel < 0) return;
    std::string name;
    list->getText(sel, name);
    std::vector<std::string> fields;
    if (!listfile::findRecord(formulaListPath(), kFormulaNameLine, name, kFormulaRecordFields, fields))
        return;
    setItemText(kFormula, fields[kFormulaLine - 1].c_str());
}

void Cwm_MolekylkalkulatorDlg::OnListDblClk() {
    OnCalculate();
}

int Run_MOLEKYLKALKULATOR(plat::Window* parent) {
    return RunModalDialog<Cwm_MolekylkalkulatorDlg>(Template_MOLEKYLKALKULATOR, parent);
}
