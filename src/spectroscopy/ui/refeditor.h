// What the reference-list editors of the spectroscopy tool (IR bands, MS fragments, NMR
// shifts) have in common: the list box of the record keys with its edit buttons, under the
// same ids in each, the hidden, disabled writer button bound to the list writer, and the
// handling of their runs of number fields.
#pragma once
#include "gui/dialogs.h"
#include "gui/listedit.h"

#include <array>
#include <cstddef>
#include <string>

namespace refeditor {

constexpr listbox::ButtonIds kListButtons = listbox::kRecordEditorIds;
constexpr int kList = kListButtons.list;
constexpr int kBefore = kListButtons.before;
constexpr int kAfter = kListButtons.after;
constexpr int kReplace = kListButtons.replace;
constexpr int kDelete = kListButtons.remove;
constexpr int kWriter = kListButtons.writer;

// The English texts of "Lukk" and the four list-edit buttons (with g_language 44).
void setButtonTexts(CSimDialogBase& dlg);

// Shows a refused field check: a box titled "ATOLYN" with an OK button.
void tellRefused(plat::Window* owner, const std::string& text);

// Empties the fields firstId to firstId + count - 1.
void clearFields(plat::TemplateWindow& dlg, int firstId, int count);

// The texts of the fields firstId, firstId + 1, ..., each as read with `limit` characters.
template <std::size_t N>
std::array<std::string, N> readFields(const plat::TemplateWindow& dlg, int firstId, std::size_t limit) {
    std::array<std::string, N> texts;
    for (std::size_t i = 0; i < N; ++i)
        texts[i] = listbox::fieldText(dlg, firstId + static_cast<int>(i), static_cast<int>(limit));
    return texts;
}

// Puts the texts into those fields, where a field does not already hold its text.
template <std::size_t N>
void showFields(plat::TemplateWindow& dlg, int firstId, const std::array<std::string, N>& texts) {
    for (std::size_t i = 0; i < N; ++i) {
        const int id = firstId + static_cast<int>(i);
        if (dlg.itemText(id) != texts[i]) dlg.setItemText(id, texts[i].c_str());
    }
}

} // namespace refeditor
