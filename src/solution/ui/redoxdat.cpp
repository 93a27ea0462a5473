#include "solution/ui/redoxdat.h"

#include "gui/fieldmap.h"

#include <iterator>

namespace {

using plat::ControlKind;
using namespace plat; // style constants
using namespace redox::redoxdat;

using listbox::kRecordEditorIds;
constexpr int kErase = 10176;

constexpr unsigned kPush = BsPushButton | WsTabStop;
constexpr unsigned kField = WsBorder | WsTabStop | EsAutoHScroll;
constexpr unsigned kLabel = SsLeftNoWordWrap | SsNoPrefix;

// "Før" is the default button: Enter in a field stores before the selected entry.
const ControlTemplate kControls[] = {
    {110, ControlKind::Static, kLabel, "Ligning:", 8, 9, 70, 8},
    {kEquation, ControlKind::Edit, kField, "", 66, 7, 258, 12},
    {108, ControlKind::Static, kLabel, "Kommentar (Eng.):", 8, 25, 70, 8},
    {kEnglish, ControlKind::Edit, kField, "", 66, 23, 258, 12},
    {109, ControlKind::Static, kLabel, "Kommentar (No.):", 8, 41, 70, 8},
    {kNorwegian, ControlKind::Edit, kField, "", 66, 39, 258, 12},
    {111, ControlKind::Static, kLabel, "E", 8, 57, 5, 8},
    {114, ControlKind::Static, kLabel, "o", 13, 54, 5, 8},
    {kPotential, ControlKind::Edit, kField, "", 66, 55, 50, 12},
    {115, ControlKind::Static, kLabel, "V", 119, 57, 6, 8},
    {116, ControlKind::Static, kLabel, "Temp. :", 136, 57, 28, 8},
    {kTemperature, ControlKind::Edit, kField, "", 166, 55, 40, 12},
    {118, ControlKind::Static, kLabel, "o", 209, 54, 5, 8},
    {117, ControlKind::Static, kLabel, "C", 213, 57, 6, 8},
    {kErase, ControlKind::Button, kPush, "Fjerne tekst", 264, 54, 60, 14},

    {kRecordEditorIds.list, ControlKind::ListBox, WsBorder | WsTabStop | WsVScroll | LbsNotify, "", 8, 76,
     204, 115},
    {119, ControlKind::Button, BsGroupBox, "Editere listeboks", 218, 72, 106, 80},
    {120, ControlKind::Button, BsGroupBox, "Legge til ny ligning", 223, 84, 96, 32},
    {kRecordEditorIds.before, ControlKind::Button, BsDefPushButton | WsTabStop, "F\xF8r", 228, 97, 42, 14},
    {kRecordEditorIds.after, ControlKind::Button, kPush, "Etter", 273, 97, 42, 14},
    {kRecordEditorIds.replace, ControlKind::Button, kPush, "Erstatte", 228, 128, 42, 14},
    {kRecordEditorIds.remove, ControlKind::Button, kPush, "Fjerne", 273, 128, 42, 14},
    {2, ControlKind::Button, kPush, "Lukk", 264, 176, 60, 14},
    {1, ControlKind::Button, BsPushButton | WsDisabled, "OK", 218, 176, 40, 14, true},
    {kRecordEditorIds.writer, ControlKind::Button, BsPushButton | WsDisabled, "filskr", 218, 158, 40, 14,
     true},
};

constexpr int kGreyLabels[] = {108, 109, 110, 111, 114, 115, 116, 117, 118};
// The raised o of E° and °C.
constexpr int kRaised[] = {114, 118};

} // namespace

// clang-format off
const plat::DialogTemplate Template_REDOXDAT{"REDOXDAT", "ELEKTROKJEMI - ELEKTROKJEMISKE DATA", 0, 0, 332, 198, "Helv", 8,
                                             WsCaption | WsSysMenu | DsModalFrame, kRecordEditorIds.before, kControls,
                                             static_cast<int>(std::size(kControls))};
// clang-format on

// ---------------------------------------------------------------------------------------------
// Base dialog: the look

void Cwm_REDOXDATBaseDlg::InitLook() {
    static_assert(std::size(kGreyLabels) == kLabelCount);
    for (int i = 0; i < kLabelCount; ++i) {
        Look(Attach(m_labels[i], kGreyLabels[i]), kGrey);
        for (int id : kRaised)
            if (id == kGreyLabels[i]) Look(m_labels[i], kGrey, "Helv", 9);
    }
    Look(Attach(m_grpEdit, 119), kGrey);
    Look(Attach(m_grpAdd, 120), kGrey);
}

// ---------------------------------------------------------------------------------------------
// Dialog

PLAT_BEGIN_MESSAGE_MAP(Cwm_REDOXDATDlg, Cwm_REDOXDATBaseDlg)
    plat::onNotify(plat::LbnDblClk, kRecordEditorIds.list, &Cwm_REDOXDATDlg::OnListDoubleClicked),
        plat::onCommand(kErase, &Cwm_REDOXDATDlg::OnEraseText),
        LISTBOX_BUTTON_ENTRIES(Cwm_REDOXDATDlg, kRecordEditorIds),
PLAT_END_MESSAGE_MAP()

Cwm_REDOXDATDlg::Cwm_REDOXDATDlg(const char* templateName, plat::Window* parent)
    : ListEditorDlg(templateName, parent, redox::redoxListDescription(), kRecordEditorIds) {}

int Cwm_REDOXDATDlg::UserInitDialog() {
    LoadList();
    SetEnglishTexts("ELECTROCHEMISTRY - ELECTROCHEMICAL DATA", {
                                                                   {110, "Equation:"},
                                                                   {108, "Comment:"},
                                                                   {109, "Comment, misc.:"},
                                                                   {kErase, "Erase text"},
                                                                   {119, "Edit list box"},
                                                                   {120, "Add formula"},
                                                                   {2, "Close"},
                                                               });
    SetListButtonEnglishTexts();
    return 1;
}

void Cwm_REDOXDATDlg::OnListDoubleClicked() {
    plat::ListBoxCtl* list = listBox(kRecordEditorIds.list);
    const int sel = list->curSel();
    if (sel < 0) return;
    std::string entry;
    list->getText(sel, entry);
    runOnFields(*this, kFields, [&entry](FieldMap& f) { showRecord(f, entry); });
}

void Cwm_REDOXDATDlg::OnEraseText() {
    runOnFields(*this, kFields, [](FieldMap& f) { eraseText(f); });
}

bool Cwm_REDOXDATDlg::ReadEntry(listfile::EditOp, std::string& key, std::vector<std::string>& fields) {
    return readEntryFields(*this, kFields, readEntry, key, fields);
}

void Cwm_REDOXDATDlg::EditWritten(listfile::EditOp op) {
    if (op != listfile::EditOp::Delete) showStoredFields(*this, kFields, showStored);
}

int Run_REDOXDAT(plat::Window* parent) {
    return RunModalDialog<Cwm_REDOXDATDlg>(Template_REDOXDAT, parent);
}
