#include "spectroscopy/ui/massmsdat.h"

#include "base/settings.h"
#include "spectroscopy/reflists.h"

#include <iterator>

namespace {

using plat::ControlKind;
using plat::ControlTemplate;
using namespace refeditor;

constexpr int kFormula = 10165;
constexpr int kMass = 10375;
constexpr int kAssignment = 10167;
constexpr int kErase = 10337;

constexpr unsigned kPush = plat::BsPushButton | plat::WsTabStop;
constexpr unsigned kField = plat::WsBorder | plat::WsTabStop | plat::EsAutoHScroll;

// clang-format off
const ControlTemplate kControls[] = {
    {107, ControlKind::Static, plat::SsLeft, "Isotopformel :", 8, 10, 62, 8},
    {kFormula, ControlKind::Edit, kField, "", 72, 8, 200, 12},
    {111, ControlKind::Static, plat::SsLeft, "Beregnet masse :", 8, 26, 62, 8},
    {kMass, ControlKind::Edit, kField | plat::EsReadOnly, "", 72, 24, 80, 12},
    {108, ControlKind::Static, plat::SsLeft, "Tilordning :", 8, 42, 62, 8},
    {kAssignment, ControlKind::Edit, kField, "", 72, 40, 200, 12},
    {kErase, ControlKind::Button, kPush, "Fjerne tekstfeltinnhold", 72, 56, 104, 14},
    {kRecordEditorIds.list, ControlKind::ListBox, plat::WsBorder | plat::WsTabStop | plat::WsVScroll | plat::LbsNotify, "",
     8, 78, 144, 108},
    {110, ControlKind::Button, plat::BsGroupBox, "Editere listeboks", 160, 74, 112, 66},
    {109, ControlKind::Button, plat::BsGroupBox, "Legg til isotopformel", 166, 84, 100, 30},
    {kRecordEditorIds.before, ControlKind::Button, kPush, "F\xF8r", 172, 96, 44, 13},
    {kRecordEditorIds.after, ControlKind::Button, kPush, "Etter", 218, 96, 44, 13},
    {kRecordEditorIds.replace, ControlKind::Button, kPush, "Erstatte", 172, 120, 44, 13},
    {kRecordEditorIds.remove, ControlKind::Button, kPush, "Fjerne", 218, 120, 44, 13},
    {2, ControlKind::Button, kPush, "Lukk", 226, 172, 46, 14},
    {1, ControlKind::Button, plat::BsDefPushButton | plat::WsDisabled, "OK", 226, 152, 46, 14, true},
    {kRecordEditorIds.writer, ControlKind::Button, plat::BsPushButton | plat::WsDisabled, "filskr", 172, 152, 46, 14, true},
};
// clang-format on

// Record load: line 1 the formula, line 2 the mass, line 4 the assignment.
constexpr int kFieldOfLine[speclists::kMsFragRecordLines] = {kFormula, kMass, 0, kAssignment, 0, 0, 0, 0, 0};

} // namespace

// clang-format off
const plat::DialogTemplate Template_MASSMSDAT{"MASSMSDAT", "SPEKTROSKOPI - MS DATA", 0, 0, 280, 194, "Helv", 8,
                                     plat::WsCaption | plat::WsSysMenu | plat::DsModalFrame, 1, kControls,
                                     static_cast<int>(std::size(kControls))};
// clang-format on

void Cwm_MASSMSDATBaseDlg::InitLook() {
    Look(Attach(m_lblFormula, 107), kGrey);
    Look(Attach(m_lblAssignment, 108), kGrey);
    Look(Attach(m_lblMass, 111), kGrey);
    Look(Attach(m_grpAdd, 109), kGrey);
    Look(Attach(m_grpEdit, 110), kGrey);
    Look(Attach(m_mass, kMass), kGrey);
}

PLAT_BEGIN_MESSAGE_MAP(Cwm_MASSMSDATDlg, Cwm_MASSMSDATBaseDlg)
    REFEDITOR_ENTRIES(Cwm_MASSMSDATDlg, kErase),
PLAT_END_MESSAGE_MAP()

Cwm_MASSMSDATDlg::Cwm_MASSMSDATDlg(const char* templateName, plat::Window* parent)
    : RefEditorDlg(templateName, parent, speclists::msFragList(g_language), kFieldOfLine,
                   speclists::msFragDuplicateText) {}

void Cwm_MASSMSDATDlg::SetTexts() {
    SetEnglishTexts("SPECTROSCOPY - MS DATA", {
                                                  {107, "Iso.formula :"},
                                                  {108, "Assignment :"},
                                                  {111, "Calc. mass :"},
                                                  {109, "Add iso.formula"},
                                                  {110, "Edit list box"},
                                                  {kErase, "Erase text"},
                                              });
}

bool Cwm_MASSMSDATDlg::ReadEntry(listfile::EditOp, std::string& key, std::vector<std::string>& fields) {
    listbox::mendKeyField(*this, kFormula);

    // The mass is shown before the list's own checks, so it stands also when they refuse.
    const std::string formula = listbox::fieldText(*this, kFormula, speclists::kMsFormulaLimit);
    std::string mass;
    if (!speclists::msFragMass(formula, mass)) {
        tellRefused(this, speclists::msFormulaErrorText(g_language));
        return false;
    }
    setItemText(kMass, mass.c_str());

    key = listbox::fieldText(*this, kFormula, speclists::kTextFieldLimit);
    fields =
        speclists::msFragRecordLines(formula, listbox::fieldText(*this, kMass, speclists::kTextFieldLimit),
                                     listbox::fieldText(*this, kAssignment, speclists::kTextFieldLimit));
    return true;
}

int Run_MASSMSDAT(plat::Window* parent) {
    return RunModalDialog<Cwm_MASSMSDATDlg>(Template_MASSMSDAT, parent);
}
