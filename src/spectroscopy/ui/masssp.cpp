#include "spectroscopy/ui/masssp.h"

#include "base/settings.h"
#include "platform/services.h"
#include "spectroscopy/experiment.h"
#include "spectroscopy/reflists.h"
#include "spectroscopy/ui/massirdat.h"
#include "spectroscopy/ui/massmsdat.h"
#include "spectroscopy/ui/massnmr.h"
#include "spectroscopy/ui/refeditor.h"

#include <array>
#include <iterator>
#include <string>

namespace {

using plat::ControlKind;
using plat::ControlTemplate;
using namespace refeditor; // the list box and its edit buttons share the editors' ids

constexpr int kReport = 10313;
constexpr int kCalculate = 10260;
constexpr int kMs = 10314;
constexpr int kFormula = 10315;
constexpr int kTolerance = 10316;
constexpr int kIr = 10319;
constexpr int kH1 = 10324;
constexpr int kC13 = 10325;
constexpr int kMsEditor = 10317;
constexpr int kIrEditor = 10318;
constexpr int kH1Editor = 10326;
constexpr int kC13Editor = 10327;
constexpr int kUv = 10322;
constexpr int kUvEditor = 10323;
constexpr int kName = 10167;
constexpr int kIterate = 10328;
constexpr int kShowIso = 10334;
constexpr int kRemoveData = 10336;
constexpr int kMinIr = 10377;
constexpr int kMinH = 10378;
constexpr int kMinC = 10379;

// The hit-% buttons, in the order of experiment::kHitPercents.
constexpr std::array<int, 5> kHitButtons = {10348, 10349, 10350, 10351, 10370};
// The measured-value fields in report order: MS, IR, 1H, 13C.
constexpr std::array<int, 4> kValueFields = {kMs, kIr, kH1, kC13};

constexpr unsigned kPush = plat::BsPushButton | plat::WsTabStop;
constexpr unsigned kField = plat::WsBorder | plat::WsTabStop | plat::EsAutoHScroll;
constexpr unsigned kCheck = plat::BsAutoCheckBox | plat::WsTabStop;
constexpr unsigned kRadio = plat::BsAutoRadioButton;
constexpr unsigned kLabel = plat::SsLeft;

// clang-format off
const ControlTemplate kControls[] = {
    // Measured data, left column.
    {110, ControlKind::Button, plat::BsGroupBox, "MS (fragmentmasser)", 8, 4, 228, 60},
    {kMs, ControlKind::Edit, kField, "", 14, 15, 216, 12},
    {kIterate, ControlKind::Button, kCheck, "Iterere ->", 14, 32, 44, 10},
    {kFormula, ControlKind::Edit, kField, "", 60, 31, 96, 12},
    {105, ControlKind::Static, kLabel, "+/-", 161, 33, 12, 8},
    {kTolerance, ControlKind::Edit, kField, "", 174, 31, 36, 12},
    {107, ControlKind::Static, kLabel, "m", 212, 33, 6, 8},
    {108, ControlKind::Static, kLabel, "e", 218, 36, 4, 8},
    {113, ControlKind::Static, kLabel, "-", 222, 29, 4, 8},
    {kShowIso, ControlKind::Button, kCheck, "Vis isotopformel", 14, 48, 90, 10},
    {112, ControlKind::Button, plat::BsGroupBox, "IR (cm-1)", 8, 66, 228, 28},
    {kIr, ControlKind::Edit, kField, "", 14, 77, 216, 12},
    {117, ControlKind::Button, plat::BsGroupBox, "NMR H[1] (ppm)", 8, 96, 228, 28},
    {kH1, ControlKind::Edit, kField, "", 14, 107, 216, 12},
    {123, ControlKind::Button, plat::BsGroupBox, "NMR C[13] (ppm)", 8, 126, 228, 28},
    {kC13, ControlKind::Edit, kField, "", 14, 137, 216, 12},
    {kRemoveData, ControlKind::Button, kPush, "Fjerne spektraldata", 8, 158, 80, 14},
    // The experiment list, right column.
    {121, ControlKind::Button, plat::BsGroupBox, "Navn (eksperiment)", 244, 4, 136, 28},
    {kName, ControlKind::Edit, kField, "", 250, 15, 124, 12},
    {kRecordEditorIds.list, ControlKind::ListBox, plat::WsBorder | plat::WsTabStop | plat::WsVScroll | plat::LbsNotify, "",
     244, 36, 136, 67},
    {120, ControlKind::Button, plat::BsGroupBox, "Editere listeboks", 244, 107, 136, 62},
    {119, ControlKind::Button, plat::BsGroupBox, "Lagre", 250, 116, 124, 28},
    {kRecordEditorIds.before, ControlKind::Button, kPush, "F\xF8r", 256, 127, 54, 13},
    {kRecordEditorIds.after, ControlKind::Button, kPush, "Etter", 314, 127, 54, 13},
    {kRecordEditorIds.replace, ControlKind::Button, kPush, "Erstatte", 256, 150, 54, 13},
    {kRecordEditorIds.remove, ControlKind::Button, kPush, "Fjerne", 314, 150, 54, 13},
    // Options and the editors of the reference lists.
    {125, ControlKind::Button, plat::BsGroupBox, "Treff%", 8, 176, 148, 26},
    {kHitButtons[0], ControlKind::Button, kRadio | plat::WsGroup | plat::WsTabStop, "100", 14, 188, 26, 10},
    {kHitButtons[1], ControlKind::Button, kRadio, "75", 42, 188, 24, 10},
    {kHitButtons[2], ControlKind::Button, kRadio, "50", 68, 188, 24, 10},
    {kHitButtons[3], ControlKind::Button, kRadio, "25", 94, 188, 24, 10},
    {kHitButtons[4], ControlKind::Button, kRadio, ">0", 120, 188, 26, 10},
    {131, ControlKind::Button, plat::BsGroupBox | plat::WsGroup, "LPTV", 162, 176, 118, 26},
    {126, ControlKind::Static, kLabel, "IR", 168, 189, 9, 8},
    {kMinIr, ControlKind::Edit, kField, "", 178, 187, 20, 12},
    {127, ControlKind::Static, kLabel, "H1", 202, 189, 10, 8},
    {kMinH, ControlKind::Edit, kField, "", 213, 187, 20, 12},
    {128, ControlKind::Static, kLabel, "C13", 237, 189, 14, 8},
    {kMinC, ControlKind::Edit, kField, "", 252, 187, 20, 12},
    {122, ControlKind::Button, plat::BsGroupBox, "Data", 286, 176, 94, 26},
    {kMsEditor, ControlKind::Button, kPush, "MS", 291, 186, 20, 13},
    {kIrEditor, ControlKind::Button, kPush, "IR", 313, 186, 20, 13},
    {kH1Editor, ControlKind::Button, kPush, "H1", 335, 186, 20, 13},
    {kC13Editor, ControlKind::Button, kPush, "C13", 357, 186, 20, 13},
    // The report.
    {kReport, ControlKind::Edit,
     plat::WsBorder | plat::WsTabStop | plat::WsVScroll | plat::EsMultiLine | plat::EsAutoVScroll | plat::EsReadOnly,
     "", 8, 206, 372, 118},
    {kCalculate, ControlKind::Button, plat::BsDefPushButton | plat::WsTabStop, "Beregne", 282, 328, 46, 14},
    {2, ControlKind::Button, kPush, "Lukk", 334, 328, 46, 14},
    // Hidden and disabled: the UV spectrum and the writer bound to the list edit.
    {kUv, ControlKind::Edit, kField | plat::WsDisabled, "", 100, 158, 60, 12, true},
    {kUvEditor, ControlKind::Button, plat::BsPushButton | plat::WsDisabled, "UV", 164, 158, 20, 13, true},
    {kRecordEditorIds.writer, ControlKind::Button, plat::BsPushButton | plat::WsDisabled, "filskr", 188, 158, 40, 14, true},
};
// clang-format on

} // namespace

// clang-format off
const plat::DialogTemplate Template_MASSSP{"MASSSP", "SPEKTROSKOPI", 0, 0, 388, 348, "Helv", 8,
                                    plat::WsCaption | plat::WsSysMenu | plat::DsModalFrame, kCalculate, kControls,
                                    static_cast<int>(std::size(kControls))};
// clang-format on

// ---------------------------------------------------------------------------------------------
// Base dialog: the look and the editor buttons

void Cwm_MASSSPBaseDlg::InitLook() {
    Look(Attach(m_report, kReport), ::kWhite, "Fixedsys", 12);
    Look(Attach(m_lblPlusMinus, 105), kGrey);
    Look(Attach(m_lblM, 107), kGrey);
    Look(Attach(m_lblE, 108), kGrey);
    Look(Attach(m_lblMinus, 113), kGrey);
    Look(Attach(m_lblMinIr, 126), kGrey);
    Look(Attach(m_lblMinH, 127), kGrey);
    Look(Attach(m_lblMinC, 128), kGrey);
    Look(Attach(m_grpMs, 110), kGrey);
    Look(Attach(m_grpIr, 112), kGrey);
    Look(Attach(m_grpH1, 117), kGrey);
    Look(Attach(m_grpSave, 119), kGrey);
    Look(Attach(m_grpEdit, 120), kGrey);
    Look(Attach(m_grpName, 121), kGrey);
    Look(Attach(m_grpData, 122), kGrey);
    Look(Attach(m_grpC13, 123), kGrey);
    Look(Attach(m_grpHits, 125), kGrey);
    Look(Attach(m_grpMinimum, 131), kGrey);
    Look(Attach(m_iterate, kIterate), kGrey);
    Look(Attach(m_showIso, kShowIso), kGrey);
    for (size_t i = 0; i < kHitButtons.size(); ++i)
        Look(Attach(m_hits[i], kHitButtons[i]), kGrey);
}

PLAT_BEGIN_MESSAGE_MAP(Cwm_MASSSPBaseDlg, CSimModalDlg)
    plat::onCommand(kMsEditor, &Cwm_MASSSPBaseDlg::OnMsEditor),
        plat::onCommand(kIrEditor, &Cwm_MASSSPBaseDlg::OnIrEditor),
        plat::onCommand(kUvEditor, &Cwm_MASSSPBaseDlg::OnUvEditor),
        plat::onCommand(kH1Editor, &Cwm_MASSSPBaseDlg::OnH1Editor),
        plat::onCommand(kC13Editor, &Cwm_MASSSPBaseDlg::OnC13Editor),
PLAT_END_MESSAGE_MAP()

// The MS button leaves the spectrum kind as it is.
void Cwm_MASSSPBaseDlg::OnMsEditor() {
    Run_MASSMSDAT(this);
}

void Cwm_MASSSPBaseDlg::OnIrEditor() {
    g_spectrumKind = speclists::kSpectrumIr;
    Run_MASSIRDAT(this);
}

void Cwm_MASSSPBaseDlg::OnUvEditor() {
    g_spectrumKind = speclists::kSpectrumUv;
    Run_MASSIRDAT(this);
}

void Cwm_MASSSPBaseDlg::OnH1Editor() {
    g_spectrumKind = speclists::kSpectrumH1;
    Run_MASSNMR(this);
}

void Cwm_MASSSPBaseDlg::OnC13Editor() {
    g_spectrumKind = speclists::kSpectrumC13;
    Run_MASSNMR(this);
}

// ---------------------------------------------------------------------------------------------
// Dialog

PLAT_BEGIN_MESSAGE_MAP(Cwm_MASSSPDlg, Cwm_MASSSPBaseDlg)
    plat::onCommand(kCalculate, &Cwm_MASSSPDlg::OnCalculate),
        plat::onNotify(plat::LbnDblClk, kRecordEditorIds.list, &Cwm_MASSSPDlg::OnListDblClk),
        LISTBOX_BUTTON_ENTRIES(Cwm_MASSSPDlg, kRecordEditorIds),
        plat::onCommand(kIterate, &Cwm_MASSSPDlg::OnIterate),
        plat::onCommand(kShowIso, &Cwm_MASSSPDlg::OnShowIso),
        plat::onCommandRange(kHitButtons[0], kHitButtons[3], &Cwm_MASSSPDlg::OnHitPercent),
        plat::onCommandRange(kHitButtons[4], kHitButtons[4], &Cwm_MASSSPDlg::OnHitPercent),
        plat::onCommand(kRemoveData, &Cwm_MASSSPDlg::OnRemoveData),
        plat::onCommandRange(kMinIr, kMinC, &Cwm_MASSSPDlg::OnMinimumLeft, plat::EnKillFocus),
        plat::onNotify(plat::EnKillFocus, kTolerance, &Cwm_MASSSPDlg::OnToleranceLeft),
        plat::onNotify(plat::EnKillFocus, kFormula, &Cwm_MASSSPDlg::OnFormulaLeft),
PLAT_END_MESSAGE_MAP()

Cwm_MASSSPDlg::Cwm_MASSSPDlg(const char* templateName, plat::Window* parent)
    : ListEditorDlg(templateName, parent, speclists::experimentList(), kRecordEditorIds) {}

int Cwm_MASSSPDlg::UserInitDialog() {
    LoadList();
    SetEnglishTexts("SPECTROSCOPY", {
                                        {kCalculate, "Calculate"},
                                        {110, "MS (fragment mass)"},
                                        {kIterate, "Iterate ->"},
                                        {kShowIso, "Show iso.formula"},
                                        {kRemoveData, "Remove spect.data"},
                                        {121, "Name (experiment)"},
                                        {120, "Edit list box"},
                                        {119, "Add experiment"},
                                        {125, "Hit%"},
                                        {131, "LPHV"},
                                    });
    setButtonTexts(*this);

    setItemText(kFormula, g_specFormula);
    setItemText(kTolerance, std::to_string(g_specElectrons).c_str());
    button(kIterate)->setCheck(g_specIterate == 0 ? plat::BstChecked : plat::BstUnchecked);
    button(kShowIso)->setCheck(g_specShowIso == 1 ? plat::BstChecked : plat::BstUnchecked);
    const int shown = experiment::hitPercentButton(g_specHitPercent);
    for (size_t i = 0; i < kHitButtons.size(); ++i)
        button(kHitButtons[i])
            ->setCheck(static_cast<int>(i) == shown ? plat::BstChecked : plat::BstUnchecked);
    setItemText(kMinIr, std::to_string(g_specMinLinesIr).c_str());
    setItemText(kMinH, std::to_string(g_specMinLinesH).c_str());
    setItemText(kMinC, std::to_string(g_specMinLinesC).c_str());
    return 1;
}

void Cwm_MASSSPDlg::OnCalculate() {
    plat::setCursor(plat::CursorShape::Wait);
    experiment::Fields fields;
    fields.tolerance = itemText(kTolerance);
    fields.formula = itemText(kFormula);
    for (size_t k = 0; k < kValueFields.size(); ++k)
        fields.values[k] = itemText(kValueFields[k]);
    setItemText(kReport, "");
    setItemText(kReport, experiment::report(fields).c_str());
    plat::setCursor(plat::CursorShape::Arrow);
}

void Cwm_MASSSPDlg::OnListDblClk() {
    plat::ListBoxCtl* list = listBox(kRecordEditorIds.list);
    std::string name;
    experiment::Fields loaded;
    const int sel = list->curSel();
    if (sel >= 0 && list->getText(sel, name) >= 0 && experiment::load(name, loaded)) {
        setItemText(kName, loaded.name.c_str());
        setItemText(kFormula, loaded.formula.c_str());
        setItemText(kTolerance, loaded.tolerance.c_str());
        for (size_t k = 0; k < kValueFields.size(); ++k)
            setItemText(kValueFields[k], loaded.values[k].c_str());
        experiment::takeSettings(loaded);
    }
    OnCalculate();
}

void Cwm_MASSSPDlg::OnIterate() {
    g_specIterate = g_specIterate == 0 ? 1 : 0;
    OnCalculate();
}

void Cwm_MASSSPDlg::OnShowIso() {
    g_specShowIso = g_specShowIso == 0 ? 1 : 0;
    OnCalculate();
}

void Cwm_MASSSPDlg::OnHitPercent(int id) {
    for (size_t i = 0; i < kHitButtons.size(); ++i)
        if (kHitButtons[i] == id) g_specHitPercent = experiment::kHitPercents[i];
    OnCalculate();
}

// Clears the measured values only: name, formula and tolerance stay, and no report is made.
void Cwm_MASSSPDlg::OnRemoveData() {
    for (int id : kValueFields)
        setItemText(id, "");
}

void Cwm_MASSSPDlg::OnMinimumLeft(int id) {
    int& setting = id == kMinIr ? g_specMinLinesIr : id == kMinH ? g_specMinLinesH : g_specMinLinesC;
    setItemText(id, experiment::minimumCountLeft(itemText(id), setting).c_str());
}

void Cwm_MASSSPDlg::OnToleranceLeft() {
    setItemText(kTolerance, experiment::toleranceCountLeft(itemText(kTolerance)).c_str());
}

void Cwm_MASSSPDlg::OnFormulaLeft() {
    experiment::formulaLeft(itemText(kFormula));
}

bool Cwm_MASSSPDlg::ReadEntry(listfile::EditOp, std::string& key, std::vector<std::string>& fields) {
    listbox::mendKeyField(*this, kName);
    auto field = [this](int id) { return listbox::fieldText(*this, id, speclists::kTextFieldLimit); };
    key = field(kName);
    fields = speclists::experimentRecordLines(key, field(kFormula), field(kTolerance), field(kMs), field(kIr),
                                              field(kH1), field(kC13));
    return true;
}

std::string Cwm_MASSSPDlg::DuplicationText() const {
    return speclists::experimentDuplicateText(g_language);
}

int Run_MASSSP(plat::Window* parent) {
    return RunModalDialog<Cwm_MASSSPDlg>(Template_MASSSP, parent);
}
