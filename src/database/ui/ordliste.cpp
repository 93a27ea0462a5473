/*
 * Glossary editor dialog: a template and a dialog class built on listbox::ListEditorDlg, with
 * Cwm_ORDLISTEBaseDlg supplying the grey look of the labels and group boxes. The constructor hands
 * the editor the list description of g_language and the shared record-editor control ids.
 * LISTBOX_BUTTON_ENTRIES routes the list buttons to that editor, which calls back into BeforeEdit,
 * ReadEntry and DuplicationText. Those hooks and OnShowEntry all read and write the same two
 * edits, kWord and kExplanation. MendFields runs before every delete (from BeforeEdit) and inside
 * ReadEntry, so each edit is checked against listfile::fieldLine before its text is used.
 */
#include "database/ui/ordliste.h"

#include "base/settings.h"
#include "database/glossary.h"

#include <iterator>

namespace {

using plat::ControlKind;
using namespace plat; // style constants

constexpr int kWord = 10165;
constexpr int kExplanation = 10166;
// Id of the button that empties both edits. It is routed to OnClearFields in the message map.
constexpr int kClear = 100;
using listbox::kRecordEditorIds;

// Style shared by every visible push button, so all of them take part in tab order.
constexpr unsigned kPush = BsPushButton | WsTabStop;
constexpr unsigned kLabel = SsLeftNoWordWrap | SsNoPrefix;

// The list on the left, the word and its explanation on the right, the list-edit buttons and
// the two other buttons below them. The default button OK is hidden and disabled, so that Enter
// does nothing but in the explanation, which takes it as a new line.
const ControlTemplate kControls[] = {
    {102, ControlKind::Static, kLabel, "Editere ord", 140, 7, 120, 8},
    {kWord, ControlKind::Edit, WsBorder | WsTabStop | EsAutoHScroll, "", 140, 17, 252, 12},
    {kExplanation, ControlKind::Edit,
     WsBorder | WsTabStop | WsVScroll | EsMultiLine | EsAutoVScroll | EsWantReturn, "", 140, 34, 252, 112},
    {kRecordEditorIds.list, ControlKind::ListBox, WsBorder | WsTabStop | WsVScroll | LbsNotify, "", 8, 7, 124,
     206},
    {101, ControlKind::Button, BsGroupBox, "Editere listeboks", 140, 152, 166, 61},
    {105, ControlKind::Button, BsGroupBox, "Legge til nytt ord", 145, 163, 80, 42},
    {kRecordEditorIds.before, ControlKind::Button, kPush, "F\xF8r", 150, 180, 34, 14},
    {kRecordEditorIds.after, ControlKind::Button, kPush, "Etter", 186, 180, 34, 14},
    {kRecordEditorIds.replace, ControlKind::Button, kPush, "Erstatte", 230, 180, 34, 14},
    {kRecordEditorIds.remove, ControlKind::Button, kPush, "Fjerne", 266, 180, 34, 14},
    {kClear, ControlKind::Button, kPush, "Fjerne tekstfeltinnhold", 312, 163, 80, 14},
    {2, ControlKind::Button, kPush, "Lukk", 312, 199, 80, 14},
    {104, ControlKind::Static, kLabel | WsDisabled, "Ordliste", 8, 7, 60, 8, true},
    {103, ControlKind::Static, kLabel | WsDisabled, "Innhold", 140, 26, 60, 8, true},
    {kRecordEditorIds.writer, ControlKind::Button, BsPushButton | WsDisabled, "filskr", 312, 181, 40, 14,
     true},
    {1, ControlKind::Button, BsDefPushButton | WsDisabled, "OK", 354, 181, 38, 14, true},
};

} // namespace

// clang-format off
const plat::DialogTemplate Template_ORDLISTE{"ORDLISTE", "ORDLISTE", 0, 0, 400, 221, "Helv", 8,
                                             WsCaption | WsSysMenu | DsModalFrame, IdOk, kControls,
                                             static_cast<int>(std::size(kControls))};
// clang-format on

// ---------------------------------------------------------------------------------------------
// Base dialog: the look

void Cwm_ORDLISTEBaseDlg::InitLook() {
    // Each member is first bound to the template control with the same id and then greyed. Labels
    // 103 and 104 are attached too, even though their template entries are disabled.
    Look(Attach(m_grpEdit, 101), kGrey);
    Look(Attach(m_lblWord, 102), kGrey);
    Look(Attach(m_lblText, 103), kGrey);
    Look(Attach(m_lblList, 104), kGrey);
    Look(Attach(m_grpAdd, 105), kGrey);
}

// ---------------------------------------------------------------------------------------------
// Dialog

PLAT_BEGIN_MESSAGE_MAP(Cwm_ORDLISTEDlg, Cwm_ORDLISTEBaseDlg)
    plat::onNotify(plat::LbnDblClk, kRecordEditorIds.list, &Cwm_ORDLISTEDlg::OnShowEntry),
        LISTBOX_BUTTON_ENTRIES(Cwm_ORDLISTEDlg, kRecordEditorIds),
        plat::onCommand(kClear, &Cwm_ORDLISTEDlg::OnClearFields),
PLAT_END_MESSAGE_MAP()

Cwm_ORDLISTEDlg::Cwm_ORDLISTEDlg(const char* templateName, plat::Window* parent)
    : ListEditorDlg(templateName, parent, glossary::listDescription(g_language), kRecordEditorIds) {}

int Cwm_ORDLISTEDlg::UserInitDialog() {
    // The list is filled first, before the field limit and the English texts are applied.
    LoadList();
    // Same limit as the word truncation in ReadEntry, so the edit cannot hold more than the stored
    // word can.
    edit(kWord)->limitText(int(glossary::kWordLimit));
    // Pairs of control id and English text. The list-edit buttons are not in this table;
    // SetListButtonEnglishTexts covers them.
    SetEnglishTexts("DICTIONARY", {
                                      {2, "Close"},
                                      {102, "Edit word"},
                                      {104, "Selection list"},
                                      {kClear, "Erase text"},
                                      {101, "Edit list box"},
                                      {105, "Add word"},
                                  });
    SetListButtonEnglishTexts();
    return 1;
}

// A double click with no selection gives curSel below 0 and leaves the edits untouched. So does a
// word that findEntry does not find in the editor's description.
void Cwm_ORDLISTEDlg::OnShowEntry() {
    const int sel = listBox(kRecordEditorIds.list)->curSel();
    if (sel < 0) return;
    std::string word;
    listBox(kRecordEditorIds.list)->getText(sel, word);
    glossary::Entry entry;
    if (!glossary::findEntry(editor().desc(), word, entry)) return;
    setItemText(kWord, entry.word.c_str());
    setItemText(kExplanation, entry.explanation.c_str());
}

// Only deletes are screened; every other operation proceeds. Returning false when the list box has
// no rows stops the delete before anything is read.
bool Cwm_ORDLISTEDlg::BeforeEdit(listfile::EditOp op) {
    if (op != listfile::EditOp::Delete) return true;
    if (listBox(kRecordEditorIds.list)->count() == 0) return false;
    MendFields();
    return true;
}

void Cwm_ORDLISTEDlg::OnClearFields() {
    setItemText(kWord, "");
    setItemText(kExplanation, "");
}

// Each edit's text is passed through listfile::fieldLine and written back only when the result
// differs. An unchanged edit is never reset.
void Cwm_ORDLISTEDlg::MendFields() {
    for (int id : {kWord, kExplanation}) {
        const std::string text = itemText(id);
        const std::string mended = listfile::fieldLine(text);
        if (mended != text) setItemText(id, mended.c_str());
    }
}

// The operation is ignored, and the method always returns true. Both fields are cut to their
// glossary limits, and recordLines builds the record lines. The key is the word line, which is
// 1-based in kWordLine, hence the minus one.
bool Cwm_ORDLISTEDlg::ReadEntry(listfile::EditOp, std::string& key, std::vector<std::string>& fields) {
    MendFields();
    const glossary::Entry typed{listbox::fieldText(*this, kWord, int(glossary::kWordLimit)),
                                listbox::fieldText(*this, kExplanation, int(glossary::kExplanationLimit))};
    fields = glossary::recordLines(typed);
    key = fields[glossary::kWordLine - 1];
    return true;
}

// The editor's duplicate message, built for the current language with the English and Norwegian
// nouns for the record.
std::string Cwm_ORDLISTEDlg::DuplicationText() const {
    return listfile::duplicationText(g_language, "word", "et ord");
}

int Run_ORDLISTE(plat::Window* parent) {
    // Runs the dialog modally from Template_ORDLISTE and passes its result back to the caller.
    return RunModalDialog<Cwm_ORDLISTEDlg>(Template_ORDLISTE, parent);
}
