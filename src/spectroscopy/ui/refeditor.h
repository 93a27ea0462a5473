// What the reference-list editors of the spectroscopy tool (IR bands, MS fragments, NMR
// shifts) have in common: their dialog (RefEditorDlg below: the list box of the record keys
// with its edit buttons, under the same ids in each, the hidden, disabled writer button bound
// to the list writer, the record load and the erase button) and the handling of their runs of
// number fields.
#pragma once
#include "base/settings.h"
#include "gui/dialogs.h"
#include "gui/listedit.h"

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <utility>

namespace refeditor {

using listbox::kRecordEditorIds;

// The English texts of "Lukk" and the four list-edit buttons (with g_language 44).
void setButtonTexts(CSimDialogBase& dlg);

// Shows a refused field check: a box titled "ATOLYN" with an OK button.
void tellRefused(plat::Window* owner, const std::string& text);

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

// The dialog of a reference-list editor, over its base dialog: the list of one reference file
// with the list-edit buttons, a double click in the list showing the entry's record in the
// fields, the erase button ("Fjerne tekstfeltinnhold") emptying those same fields, and the
// list's own duplicate-key text. An editor gives its list, the field of each record line (0
// for a line no field shows) and its duplicate-key text; it sets its caption and English texts
// in SetTexts, supplies each new record by ReadEntry, and puts REFEDITOR_ENTRIES(its class,
// its erase button) into its message map.
template <class Base> class RefEditorDlg : public listbox::ListEditorDlg<Base> {
  public:
    using DuplicateText = std::string (*)(int language);

    RefEditorDlg(const char* templateName, plat::Window* parent, listfile::ListDescription list,
                 std::span<const int> fieldOfLine, DuplicateText duplicateText)
        : listbox::ListEditorDlg<Base>(templateName, parent, std::move(list), kRecordEditorIds),
          m_fieldOfLine(fieldOfLine), m_duplicateText(duplicateText) {}

    // The erase button: empties every field that shows a record line.
    void OnEraseText() {
        for (int id : m_fieldOfLine)
            if (id != 0) this->setItemText(id, "");
    }
    // A double click in the list: the selected entry's record into the fields.
    void OnListDblClk() { this->ShowSelectedRecord(m_fieldOfLine); }

  protected:
    // The list into the list box, then the editor's texts and the buttons' English texts.
    int UserInitDialog() override {
        this->LoadList();
        SetTexts();
        setButtonTexts(*this);
        return 1;
    }
    // The editor's caption and the English texts of its own controls.
    virtual void SetTexts() = 0;
    std::string DuplicationText() const override { return m_duplicateText(g_language); }

  private:
    std::span<const int> m_fieldOfLine;
    DuplicateText m_duplicateText;
};

} // namespace refeditor

// The message-map entries of a RefEditorDlg: its erase button, the double click in the list and
// the list-edit buttons.
#define REFEDITOR_ENTRIES(Class, eraseId)                                                                    \
    plat::onCommand((eraseId), &Class::OnEraseText),                                                         \
        plat::onNotify(plat::LbnDblClk, ::listbox::kRecordEditorIds.list, &Class::OnListDblClk),             \
        LISTBOX_BUTTON_ENTRIES(Class, ::listbox::kRecordEditorIds)
