// The list-box side of the list editors: a list box kept in step with a listfile::ListEditor
// (which owns the file side: the checks and the safe rewrite), the message boxes of a refused
// or failed edit, and the list-edit buttons of a dialog (ListEditorDlg below). Every dialog
// that edits a data-file list uses it.
#pragma once
#include "base/settings.h"
#include "engine/listfile.h"
#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/window.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace listbox {

// Fills the list box with the editor's entries and selects the editor's selection.
void fill(plat::ListBoxCtl* list, const listfile::ListEditor& editor);

// Fills the list box anew when it shows other entries than `entries` (its view stays where it
// was when it already shows them).
void showEntries(plat::ListBoxCtl* list, const std::vector<std::string>& entries);

// Reads the editor's file into the list box. A file that exists but cannot be read leaves the
// list empty and is named in a box (in `language`, the dialog's).
void load(plat::Window* owner, plat::ListBoxCtl* list, listfile::ListEditor& editor, int language);

// Applies a successful edit to the list box by the same index operations the file went
// through (the view stays where it was), then selects the editor's selection. `sel` is the
// selection before the edit, `key` the new entry.
void applyEdit(plat::ListBoxCtl* list, const listfile::ListEditor& editor, listfile::EditOp op, int sel,
               const std::string& key);

// Brings the list box in line with the editor after an edit: a written edit by the same index
// operations (applyEdit), a list the editor read again (ListOutOfStep, or an add refused by
// the checks on the file as it is now) by filling it anew with the editor's selection.
void followEdit(plat::ListBoxCtl* list, const listfile::ListEditor& editor, listfile::EditOp op, int sel,
                const std::string& key, listfile::WriteStatus status);

// The "FILE ERROR" text told when a list file exists but could not be read (its program path).
std::string readFailedText(int language, std::string_view path);

// The "FILE ERROR" text told when a data file could not be rewritten (the file is then
// unchanged): the list file, or the file the two names give ("The settings file",
// "Innstillingsfilen").
std::string rewriteFailedText(int language, const char* englishFile = "The list file",
                              const char* norwegianFile = "Listefilen");
// The same for a rewrite that ended with `status`: where the lock refused it (another copy of
// the program was writing, or the lock file named in `refusal` may be neither used nor
// replaced), a line after "could not be written." says so (base::lockRefusalText).
std::string rewriteFailedText(int language, base::RewriteStatus status, const base::LockRefusal& refusal,
                              const char* englishFile = "The list file",
                              const char* norwegianFile = "Listefilen");

// Shows the box of a refused or failed edit of `editor` (title "ATOLYN", OK button): the
// missing selection, the duplicate key with `duplication` as its text, or the failed rewrite
// (also when the chosen record no longer carried its key), with the lock's refusal of the
// editor's last write. Nothing for Ok and NothingToWrite.
void tellEditStatus(plat::Window* owner, const listfile::ListEditor& editor, listfile::WriteStatus status,
                    const std::string& missingHighlight, const std::string& duplication);

// One add edit of the list-edit buttons ("Før", "Etter", "Erstatte") at the list box's
// selection: the protocol checks, the rewrite, the list box kept in step, and the box of a
// refused or failed edit. `fields` are the new record's lines (record files only);
// `duplication` is the editor's duplicate-key text; `duringEnding` picks the ending of the
// missing-highlight text (listfile::missingHighlightText). `beforeWrite`, when given, runs
// once the list's checks have passed, just before the rewrite: it may change the record's
// lines, and false from it stops the edit (the dialog said why; nothing is written). Returns
// the edit's status.
using BeforeWrite = listfile::ListEditor::BeforeWrite;
listfile::WriteStatus addEntry(plat::Window* owner, plat::ListBoxCtl* list, listfile::ListEditor& editor,
                               listfile::EditOp op, const std::string& key,
                               const std::vector<std::string>& fields, const std::string& duplication,
                               bool duringEnding = true, const BeforeWrite& beforeWrite = {});

// Deletes the list box's selected entry from the list and its file ("Fjerne").
listfile::WriteStatus deleteEntry(plat::Window* owner, plat::ListBoxCtl* list, listfile::ListEditor& editor);

// A field's text as the dialog reads it into a buffer of `limit` characters (the rest is cut).
std::string fieldText(const plat::TemplateWindow& dlg, int id, int limit);

// The first read of a record's key field in the add step, with 35 characters at most: a
// leading "\" becomes a blank, and the field then shows the mended text (those 35 characters).
void mendKeyField(plat::TemplateWindow& dlg, int id);

// The edit that the states of the list-edit buttons name, as the hidden writer buttons ask
// it: "Fjerne", else "Erstatte", else "Før", else "Etter".
listfile::EditOp editFromButtons(bool deletePressed, bool replacePressed, bool beforePressed);

// Runs one edit of the list-edit buttons: a delete, or an add whose key and record fields
// `readEntry` supplies (false from it stops the edit: the dialog's own checks refused and said
// so, and nothing is written). `duplication` is the editor's duplicate-key text, `duringEnding`
// and `beforeWrite` as for addEntry. Returns the edit's status.
template <class ReadEntry>
listfile::WriteStatus runEdit(plat::Window* owner, plat::ListBoxCtl* list, listfile::ListEditor& editor,
                              listfile::EditOp op, ReadEntry&& readEntry, const std::string& duplication,
                              bool duringEnding = true, const BeforeWrite& beforeWrite = {}) {
    if (op == listfile::EditOp::Delete) return deleteEntry(owner, list, editor);
    std::string key;
    std::vector<std::string> fields;
    if (!readEntry(op, key, fields)) return listfile::WriteStatus::NothingToWrite;
    return addEntry(owner, list, editor, op, key, fields, duplication, duringEnding, beforeWrite);
}

// The controls of a list editor: the list box, the four edit buttons and the hidden writer
// button, which runs the edit the buttons' states name.
struct ButtonIds {
    int list;
    int before;
    int after;
    int replace;
    int remove;
    int writer;
};

// The ids the record-file editors share: the list 10120, "Før" 10173, "Etter" 10174,
// "Erstatte" 10179, the delete button 10144 and the writer 10175.
inline constexpr ButtonIds kRecordEditorIds{10120, 10173, 10174, 10179, 10144, 10175};

// With g_language 44: the list-edit buttons' English texts "Before", "After", "Replace" and
// "Delete" (`dlg` is a dialog of gui/dialogs.h).
template <class Dialog> void setButtonEnglishTexts(Dialog& dlg, const ButtonIds& ids) {
    dlg.SetEnglishTexts(nullptr, {{ids.before, "Before"},
                                  {ids.after, "After"},
                                  {ids.replace, "Replace"},
                                  {ids.remove, "Delete"}});
}

// A dialog that edits a data-file list with the list-edit buttons. The dialog derives from
// ListEditorDlg<its base dialog>, gives the file's description and the button ids, loads the
// list in its UserInitDialog with LoadList(), supplies each new entry by ReadEntry, and puts
// LISTBOX_BUTTON_ENTRIES(its class, its ids) into its message map. Each button passes its own
// edit, so the edit is the same for a click, Space and Enter on the button; Enter elsewhere
// presses the default button (see EnterAddsAfter).
template <class Base> class ListEditorDlg : public Base {
  public:
    ListEditorDlg(const char* templateName, plat::Window* parent, listfile::ListDescription desc,
                  ButtonIds ids)
        : Base(templateName, parent), m_list(std::move(desc)), m_ids(ids) {}

    const listfile::ListEditor& editor() const { return m_list; }

    // The buttons' handlers.
    void OnListBefore() {
        if (EnterAddsAfter())
            OnListWriter();
        else
            Edit(listfile::EditOp::Before);
    }
    void OnListAfter() { Edit(listfile::EditOp::After); }
    void OnListReplace() { Edit(listfile::EditOp::Replace); }
    void OnListDelete() { Edit(listfile::EditOp::Delete); }
    void OnListWriter() {
        Edit(editFromButtons(this->button(m_ids.remove)->state(), this->button(m_ids.replace)->state(),
                             this->button(m_ids.before)->state()));
    }

    // One edit at the list box's selection (when the dialog's BeforeEdit lets it run).
    void Edit(listfile::EditOp op) {
        if (!BeforeEdit(op)) return;
        const listfile::WriteStatus status = runEdit(
            this, this->listBox(m_ids.list), m_list, op,
            [this](listfile::EditOp o, std::string& key, std::vector<std::string>& fields) {
                return ReadEntry(o, key, fields);
            },
            DuplicationText(), HighlightDuringEnding(),
            [this, op](std::vector<std::string>& fields) { return BeforeWrite(op, fields); });
        if (status == listfile::WriteStatus::Ok) EditWritten(op);
    }

  protected:
    // With g_language 44: the list-edit buttons' English texts (setButtonEnglishTexts).
    void SetListButtonEnglishTexts() { setButtonEnglishTexts(*this, m_ids); }
    // Reads the file into the list box; an unreadable file is named in a box.
    void LoadList() { load(this, this->listBox(m_ids.list), m_list, g_language); }
    // The new entry of an add: the key (the line of a line list) and, for a record file, the
    // record's field lines. Runs the dialog's own checks first; false (after the dialog's own
    // message) stops the edit.
    virtual bool ReadEntry(listfile::EditOp op, std::string& key, std::vector<std::string>& fields) = 0;
    // A record file's record load (a double click in the list): the record of the selected
    // entry into the fields, `fieldOfLine[i]` naming the control of field line i + 1 (0 for a
    // line that no field shows). Nothing when no record has the entry's key.
    void ShowSelectedRecord(std::span<const int> fieldOfLine) {
        const int sel = this->listBox(m_ids.list)->curSel();
        std::vector<std::string> fields;
        if (sel < 0 || !m_list.show(sel, fields)) return;
        for (size_t i = 0; i < fieldOfLine.size() && i < fields.size(); ++i)
            if (fieldOfLine[i] != 0) this->setItemText(fieldOfLine[i], fields[i].c_str());
    }
    // Before any edit, from a button or the writer: false stops it without a word (the
    // dialog's own rule, such as a delete from an empty list).
    virtual bool BeforeEdit(listfile::EditOp op) {
        (void)op;
        return true;
    }
    // An add's last step, once the list's checks have passed and just before the rewrite: the
    // dialog may complete the record's lines (`fields`, as ReadEntry gave them); false (after
    // its own message) stops the edit.
    virtual bool BeforeWrite(listfile::EditOp op, std::vector<std::string>& fields) {
        (void)op;
        (void)fields;
        return true;
    }
    // After an edit that rewrote the file (the list box is in step again): the dialog shows
    // in its fields what it stored, where that differs from what was typed.
    virtual void EditWritten(listfile::EditOp op) { (void)op; }
    // The duplicate-key warning; the equation lists' text unless the editor has its own noun.
    virtual std::string DuplicationText() const {
        return listfile::duplicationText(g_language, "equation", "en ligning");
    }
    // Enter in a field or the list presses the default button "Før" without giving it the
    // focus. True: "Før" then asks the buttons' states as the hidden writer does, so that Enter
    // there adds after the selection, while a click, Space or Enter on "Før" itself adds before.
    // False: "Før" always adds before.
    virtual bool EnterAddsAfter() const { return false; }
    // The missing-highlight text ends "highlighted during add/delete!" unless the editor says
    // "highlighted before using add/delete options!" (false).
    virtual bool HighlightDuringEnding() const { return true; }
    const ButtonIds& ids() const { return m_ids; }

  private:
    listfile::ListEditor m_list;
    ButtonIds m_ids;
};

} // namespace listbox

// The message-map entries of a ListEditorDlg's buttons.
#define LISTBOX_BUTTON_ENTRIES(Class, ids)                                                                   \
    plat::onCommand((ids).before, &Class::OnListBefore), plat::onCommand((ids).after, &Class::OnListAfter),  \
        plat::onCommand((ids).replace, &Class::OnListReplace),                                               \
        plat::onCommand((ids).remove, &Class::OnListDelete),                                                 \
        plat::onCommand((ids).writer, &Class::OnListWriter)
