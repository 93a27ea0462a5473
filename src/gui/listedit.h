// The list-box side of the list editors: a list box kept in step with a listfile::ListEditor
// (which owns the file side: the checks and the safe rewrite), and the message boxes of a
// refused or failed edit. Every dialog that edits a data-file list uses it.
#pragma once
#include "engine/listfile.h"
#include "platform/controls.h"
#include "platform/window.h"

#include <string>
#include <vector>

namespace listbox {

// Fills the list box with the editor's entries and selects the editor's selection.
void fill(plat::ListBoxCtl* list, const listfile::ListEditor& editor);

// Applies a successful edit to the list box by the same index operations the file went
// through (the view stays where it was), then selects the editor's selection. `sel` is the
// selection before the edit, `key` the new entry.
void applyEdit(plat::ListBoxCtl* list, const listfile::ListEditor& editor, listfile::EditOp op, int sel,
               const std::string& key);

// The text told when a list file could not be rewritten (the file is then unchanged).
std::string rewriteFailedText(int language);

// Shows the box of a refused or failed edit (title "ATOLYN", OK button): the missing
// selection, the duplicate key with `duplication` as its text, or the failed rewrite.
// Nothing for Ok and NothingToWrite.
void tellEditStatus(plat::Window* owner, listfile::WriteStatus status, const std::string& missingHighlight,
                    const std::string& duplication);

// One add edit of the list-edit buttons ("Før", "Etter", "Erstatte") at the list box's
// selection: the protocol checks, the rewrite, the list box kept in step, and the box of a
// refused or failed edit. `fields` are the new record's lines (record files only);
// `duplication` is the editor's duplicate-key text.
void addEntry(plat::Window* owner, plat::ListBoxCtl* list, listfile::ListEditor& editor, listfile::EditOp op,
              const std::string& key, const std::vector<std::string>& fields, const std::string& duplication);

// Deletes the list box's selected entry from the list and its file ("Fjerne").
void deleteEntry(plat::Window* owner, plat::ListBoxCtl* list, listfile::ListEditor& editor);

// The edit that the states of the list-edit buttons name, as the hidden writer buttons ask
// it: "Fjerne", else "Erstatte", else "Før", else "Etter".
enum class PressedEdit { Delete, Add };
struct ButtonEdit {
    PressedEdit kind;
    listfile::EditOp op;
};
ButtonEdit editFromButtons(bool deletePressed, bool replacePressed, bool beforePressed);

} // namespace listbox
