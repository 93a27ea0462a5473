#include "engine/ui/molclc2.h"

#include "base/language.h"
#include "base/settings.h"
#include "engine/dcalk.h"
#include "gui/listedit.h"

#include <iterator>
#include <string>
#include <vector>

namespace {

using plat::ControlKind;
using plat::ControlTemplate;

constexpr int kName = 10167;
constexpr int kFormula = 10165;
constexpr int kErase = 10176;
using listbox::kRecordEditorIds;

// The name is read as the key with 251 characters at most; the formula with 251 for the check
// and 219 for the file.
constexpr int kEntryReadLimit = 252;
constexpr int kFormulaStoreLimit = 220;

constexpr unsigned kPush = plat::BsPushButton | plat::WsTabStop;
constexpr unsigned kField = plat::WsBorder | plat::WsTabStop | plat::EsAutoHScroll;

const ControlTemplate kControls[] = {
    {111, ControlKind::Static, plat::SsLeft, "Navn :", 8, 9, 36, 8},
    {kName, ControlKind::Edit, kField, "", 46, 7, 208, 12},
    {112, ControlKind::Static, plat::SsLeft, "Formel :", 8, 25, 36, 8},
    {kFormula, ControlKind::Edit, kField, "", 46, 23, 208, 12},
    {kErase, ControlKind::Button, kPush, "Fjerne tekstfeltinnhold", 46, 39, 100, 13},
    {kRecordEditorIds.list, ControlKind::ListBox,
     plat::WsBorder | plat::WsTabStop | plat::WsVScroll | plat::LbsNotify, "", 8, 58, 142, 106},
    {109, ControlKind::Button, plat::BsGroupBox, "Editere listeboks", 158, 54, 96, 72},
    {110, ControlKind::Button, plat::BsGroupBox, "Legge til nytt navn", 164, 64, 84, 30},
    {kRecordEditorIds.before, ControlKind::Button, kPush, "F\xF8r", 169, 76, 35, 13},
    {kRecordEditorIds.after, ControlKind::Button, kPush, "Etter", 208, 76, 35, 13},
    {kRecordEditorIds.replace, ControlKind::Button, kPush, "Erstatte", 164, 103, 40, 13},
    {kRecordEditorIds.remove, ControlKind::Button, kPush, "Slette", 208, 103, 40, 13},
    {2, ControlKind::Button, kPush, "Lukk", 208, 150, 46, 14},
    {1, ControlKind::Button, plat::BsDefPushButton | plat::WsDisabled, "OK", 158, 150, 40, 14, true},
    {10166, ControlKind::Edit, plat::WsBorder | plat::WsDisabled, "", 158, 134, 40, 12, true},
    {kRecordEditorIds.writer, ControlKind::Button, plat::BsPushButton | plat::WsDisabled, "filskr", 208, 134,
     40, 14, true},
};

} // namespace

// clang-format off
const plat::DialogTemplate Template_MOLCLC2{"MOLCLC2", "MOLEKYLKALKULATOR - NAVN OG FORMLER", 0, 0, 262, 172, "Helv", 8,
                                     plat::WsCaption | plat::WsSysMenu | plat::DsModalFrame, 1, kControls,
                                     static_cast<int>(std::size(kControls))};
// clang-format on

namespace {

listfile::ListDescription formulaListSpec() {
    listfile::ListDescription desc;
    desc.path = formulaListPath();
    desc.layout = listfile::Layout::RecordFile;
    desc.keyLine = kFormulaNameLine;
    desc.fieldCount = kFormulaRecordFields;
    desc.raisesListChanged = true;
    return desc;
}

} // namespace

const char* formulaListPath() {
    return lang::english() ? "dats\\datfiles\\atomdata\\enmolclc.dat"
                           : "dats\\datfiles\\atomdata\\nomolclc.dat";
}

void Cwm_MOLCLC2BaseDlg::InitLook() {
    Look(Attach(m_grpEdit, 109), kGrey);
    Look(Attach(m_grpAdd, 110), kGrey);
    Look(Attach(m_lblName, 111), kGrey);
    Look(Attach(m_lblFormula, 112), kGrey);
}

PLAT_BEGIN_MESSAGE_MAP(Cwm_MOLCLC2Dlg, Cwm_MOLCLC2BaseDlg)
    plat::onCommand(kErase, &Cwm_MOLCLC2Dlg::OnEraseText),
        plat::onNotify(plat::LbnDblClk, kRecordEditorIds.list, &Cwm_MOLCLC2Dlg::OnListDblClk),
        LISTBOX_BUTTON_ENTRIES(Cwm_MOLCLC2Dlg, kRecordEditorIds),
PLAT_END_MESSAGE_MAP()

Cwm_MOLCLC2Dlg::Cwm_MOLCLC2Dlg(const char* templateName, plat::Window* parent)
    : ListEditorDlg(templateName, parent, formulaListSpec(), kRecordEditorIds) {}

int Cwm_MOLCLC2Dlg::UserInitDialog() {
    LoadList();
    SetListButtonEnglishTexts();
    SetEnglishTexts("MOLECULAR CALCULATOR - NAME AND FORMULA", {
                                                                   {2, "Close"},
                                                                   {kErase, "Erase text"},
                                                                   {109, "Edit list box"},
                                                                   {110, "Add name"},
                                                                   {111, "Name :"},
                                                                   {112, "Formula :"},
                                                               });
    return 1;
}

bool Cwm_MOLCLC2Dlg::ReadEntry(listfile::EditOp, std::string& key, std::vector<std::string>& fields) {
    // A name typed with a leading "\" gets a blank in its place, in the field at once.
    listbox::mendKeyField(*this, kName);

    // Only a formula the parser accepts is stored; its numbered text is not shown here.
    char formula[kEntryReadLimit] = {};
    getItemText(kFormula, formula, kEntryReadLimit);
    FormulaCounts counts;
    IsotopeFlags isotopeFlags;
    AmountKind amountKind = 0;
    float charge = 0, aux = 0;
    if (!(dcalk(counts, 0, formula, isotopeFlags, 0, 3, amountKind, charge, aux) > -1)) {
        plat::messageBox(this, lang::english() ? "FORMULA ERROR\n\n" : "FORMELFEIL\n\n", "ATOLYN",
                         plat::MbOk);
        return false;
    }

    char name[kEntryReadLimit] = {};
    getItemText(kName, name, kEntryReadLimit);
    char stored[kFormulaStoreLimit] = {};
    getItemText(kFormula, stored, kFormulaStoreLimit);
    key = name;
    fields = {"", name, "", "", "", stored, "", "", ""};
    return true;
}

void Cwm_MOLCLC2Dlg::OnEraseText() {
    setItemText(kFormula, "");
    setItemText(kName, "");
}

void Cwm_MOLCLC2Dlg::OnListDblClk() {
    const int sel = listBox(kRecordEditorIds.list)->curSel();
    std::vector<std::string> fields;
    if (sel < 0 || !editor().show(sel, fields)) return;
    setItemText(kName, fields[kFormulaNameLine - 1].c_str());
    setItemText(kFormula, fields[kFormulaLine - 1].c_str());
}

int Run_MOLCLC2(plat::Window* parent) {
    return RunModalDialog<Cwm_MOLCLC2Dlg>(Template_MOLCLC2, parent);
}
