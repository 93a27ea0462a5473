/*
 * Keeps a platform list box matching a listfile::ListEditor's entries and turns the editor's write
 * statuses into message boxes. An edit runs through addEntry or deleteEntry: the box's selection
 * goes to editor.select, then the editor's add or remove, then followEdit, then tellEditStatus.
 * followEdit either repeats the file's index operations on the box (applyEdit) or refills it.
 * showEntries compares the box with the entries text by text and rebuilds only when they differ,
 * so a box already in step keeps its view. The other functions build the error texts in English or
 * Norwegian, read and mend dialog fields, and map button states to an edit.
 */
#include "gui/listedit.h"
#include "gui/equationlist.h"

#include "base/language.h"
#include "base/settings.h"
#include "platform/services.h"

#include <vector>

namespace listbox {

// resetContent empties the box, so showEntries always adds every entry; a negative editor
// selection leaves nothing selected.
void fill(plat::ListBoxCtl* list, const listfile::ListEditor& editor) {
    if (!list) return;
    list->resetContent();
    showEntries(list, editor.entries());
    if (editor.selection() >= 0) list->setCurSel(editor.selection());
}

void load(plat::Window* owner, plat::ListBoxCtl* list, listfile::ListEditor& editor, int language) {
    editor.load();
    fill(list, editor);
    // The box is filled before the message, so a file that exists but cannot be read shows as an
    // empty list behind the box.
    if (editor.unreadable())
        plat::messageBox(owner, readFailedText(language, editor.desc().path).c_str(), "ATOLYN", plat::MbOk);
}

void applyEdit(plat::ListBoxCtl* list, const listfile::ListEditor& editor, listfile::EditOp op, int sel,
               const std::string& key) {
    if (!list) return;
    const int count = list->count();
    switch (op) {
    case listfile::EditOp::Delete:
        // With one or no items the box is cleared rather than indexed, so an empty box never gets
        // deleteString(sel) with a sel of -1.
        if (count <= 1)
            list->resetContent();
        else
            list->deleteString(sel);
        break;
    case listfile::EditOp::Before:
    case listfile::EditOp::After:
    case listfile::EditOp::Replace:
        // An add into an empty box ignores sel, which may be -1, and appends.
        if (count == 0) {
            list->addString(key.c_str());
            break;
        }
        // Replace inserts after sel and then deletes sel; for example, sel 2 in [a,b,c,d] gives
        // [a,b,c,key,d] and then [a,b,key,d].
        list->insertString(op == listfile::EditOp::Before ? sel : sel + 1, key.c_str());
        if (op == listfile::EditOp::Replace) list->deleteString(sel);
        break;
    }
    // The editor's entries are the file's; should the box ever differ, it is filled again.
    showEntries(list, editor.entries());
    // The selection comes from the editor, not from sel, because the editor decides where the
    // edited entry now sits.
    list->setCurSel(editor.selection());
}

namespace {

// The count is checked first, and the loop stops at the first differing text; an empty box and
// empty entries count as the same.
bool showsEntries(plat::ListBoxCtl* list, const std::vector<std::string>& entries) {
    bool same = list->count() == static_cast<int>(entries.size());
    std::string text;
    for (int i = 0; same && i < list->count(); ++i) {
        list->getText(i, text);
        same = text == entries[i];
    }
    return same;
}

} // namespace

void showEntries(plat::ListBoxCtl* list, const std::vector<std::string>& entries) {
    // A box that already shows the entries is not reset, so its scroll position and view stay as
    // they were.
    if (!list || showsEntries(list, entries)) return;
    list->resetContent();
    for (const std::string& e : entries)
        list->addString(e.c_str());
}

void followEdit(plat::ListBoxCtl* list, const listfile::ListEditor& editor, listfile::EditOp op, int sel,
                const std::string& key, listfile::WriteStatus status) {
    // For a refused status, the box is refilled only for ListOutOfStep or when it no longer
    // matches the editor; otherwise it is left untouched.
    if (status == listfile::WriteStatus::Ok)
        applyEdit(list, editor, op, sel, key);
    else if (list &&
             (status == listfile::WriteStatus::ListOutOfStep || !showsEntries(list, editor.entries())))
        fill(list, editor);
}

std::string readFailedText(int language, std::string_view path) {
    if (lang::english(language))
        return "FILE ERROR\n\nThe list file could not be read:\n" + std::string(path);
    return "FILFEIL\n\nListefilen kunne ikke leses:\n" + std::string(path);
}

std::string rewriteFailedText(int language, const char* englishFile, const char* norwegianFile) {
    return rewriteFailedText(language, base::RewriteStatus::WriteFailed, {}, englishFile, norwegianFile);
}

std::string rewriteFailedText(int language, base::RewriteStatus status, const base::LockRefusal& refusal,
                              const char* englishFile, const char* norwegianFile) {
    std::string why = base::lockRefusalText(language, status, refusal);
    // A non-empty refusal reason gets its own line between "could not be written." and the closing
    // sentence.
    if (!why.empty()) why += "\n";
    if (lang::english(language))
        return std::string("FILE ERROR\n\n") + englishFile + " could not be written.\n" + why +
               "It is unchanged.";
    return std::string("FILFEIL\n\n") + norwegianFile + " kunne ikke skrives.\n" + why + "Den er uendret.";
}

void tellEditStatus(plat::Window* owner, const listfile::ListEditor& editor, listfile::WriteStatus status,
                    const std::string& missingHighlight, const std::string& duplication) {
    // text points into a parameter or into `failed`, both of which live until messageBox returns.
    const char* text = nullptr;
    std::string failed;
    switch (status) {
    case listfile::WriteStatus::MissingHighlight:
        text = missingHighlight.c_str();
        break;
    case listfile::WriteStatus::Duplicate:
        text = duplication.c_str();
        break;
    case listfile::WriteStatus::RewriteFailed:
    case listfile::WriteStatus::ListOutOfStep:
        failed = rewriteFailedText(g_language, editor.lastRewrite(), editor.lastRefusal());
        text = failed.c_str();
        break;
    case listfile::WriteStatus::Ok:
    case listfile::WriteStatus::NothingToWrite:
        break;
    }
    if (text) plat::messageBox(owner, text, "ATOLYN", plat::MbOk);
}

listfile::WriteStatus addEntry(plat::Window* owner, plat::ListBoxCtl* list, listfile::ListEditor& editor,
                               listfile::EditOp op, const std::string& key,
                               const std::vector<std::string>& fields, const std::string& duplication,
                               bool duringEnding, const BeforeWrite& beforeWrite) {
    // sel is read before the edit because applyEdit repeats the index operations relative to it.
    const int sel = list->curSel();
    editor.select(sel);
    const listfile::WriteStatus status = editor.add(op, key, fields, beforeWrite);
    followEdit(list, editor, op, sel, key, status);
    tellEditStatus(owner, editor, status, listfile::missingHighlightText(g_language, duringEnding),
                   duplication);
    return status;
}

listfile::WriteStatus deleteEntry(plat::Window* owner, plat::ListBoxCtl* list, listfile::ListEditor& editor) {
    const int sel = list->curSel();
    editor.select(sel);
    const listfile::WriteStatus status = editor.remove();
    followEdit(list, editor, listfile::EditOp::Delete, sel, {}, status);
    tellEditStatus(owner, editor, status, {}, {});
    return status;
}

std::string fieldText(const plat::TemplateWindow& dlg, int id, int limit) {
    // One extra character holds the terminator; a limit of 0 or less gives a one-character buffer
    // and so an empty string.
    std::vector<char> buffer(static_cast<size_t>(limit > 0 ? limit : 0) + 1, '\0');
    dlg.getItemText(id, buffer.data(), static_cast<int>(buffer.size()));
    return buffer.data();
}

void mendKeyField(plat::TemplateWindow& dlg, int id) {
    constexpr int kKeyFixLimit = 35;
    std::string key = fieldText(dlg, id, kKeyFixLimit);
    // Only a leading backslash is changed, to a blank, so the length stays the same; text beyond
    // 35 characters is dropped when the field is written back.
    if (key.empty() || key[0] != '\\') return;
    key[0] = ' ';
    dlg.setItemText(id, key.c_str());
}

listfile::ListDescription equationListDescription(const char* path) {
    listfile::ListDescription desc;
    desc.path = path;
    desc.layout = listfile::Layout::LineList;
    desc.raisesListChanged = true;
    return desc;
}

listfile::EditOp editFromButtons(bool deletePressed, bool replacePressed, bool beforePressed) {
    // The order gives priority when several buttons are pressed: delete, then replace, then
    // before, and After when none are.
    if (deletePressed) return listfile::EditOp::Delete;
    if (replacePressed) return listfile::EditOp::Replace;
    if (beforePressed) return listfile::EditOp::Before;
    return listfile::EditOp::After;
}

} // namespace listbox
