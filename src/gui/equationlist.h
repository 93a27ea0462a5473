// A calculating dialog with a list of equations beside its equation field (the balancer and
// the thermochemistry tool): the list is a line list edited with the list-edit buttons, and a
// new entry is the equation field as typed; choosing an entry puts it into the field, a double
// click on it also calculates. The dialog derives from EquationListDlg<its base dialog>,
// defines OnCalculate, and puts EQUATIONLIST_ENTRIES(its class, its ids) into its message map.
#pragma once
#include "gui/listedit.h"

#include <string>
#include <vector>

namespace listbox {

// The ids of an equation list's controls: the list 10120, "Før" 10146, "Etter" 10149,
// "Erstatte" 10179, "Fjerne" 10145 and the writer 10148.
inline constexpr ButtonIds kEquationListIds{10120, 10146, 10149, 10179, 10145, 10148};

// A line list of equations: every writer of such a list raises g_listChanged.
listfile::ListDescription equationListDescription(const char* path);

template <class Base> class EquationListDlg : public ListEditorDlg<Base> {
  public:
    EquationListDlg(const char* templateName, plat::Window* parent, const char* listPath, ButtonIds ids,
                    int equationId)
        : ListEditorDlg<Base>(templateName, parent, equationListDescription(listPath), ids),
          m_equationId(equationId) {}

    virtual void OnCalculate() = 0;

    // The chosen entry goes into the equation field.
    void OnListSelChange() {
        plat::ListBoxCtl* list = this->listBox(this->ids().list);
        const int sel = list->curSel();
        if (sel < 0) return;
        std::string text;
        list->getText(sel, text);
        this->setItemText(m_equationId, text.c_str());
    }
    void OnListDblClk() { OnCalculate(); }

  protected:
    // A new entry is the equation field as typed, blanks included (251 characters at most).
    bool ReadEntry(listfile::EditOp, std::string& key, std::vector<std::string>&) override {
        key = fieldText(*this, m_equationId, kEntryCharLimit);
        return true;
    }

  private:
    static constexpr int kEntryCharLimit = 251;
    int m_equationId;
};

} // namespace listbox

// The message-map entries of an EquationListDlg: the list's choice and double click, and the
// list-edit buttons.
#define EQUATIONLIST_ENTRIES(Class, ids)                                                                     \
    plat::onNotify(plat::LbnSelChange, (ids).list, &Class::OnListSelChange),                                 \
        plat::onNotify(plat::LbnDblClk, (ids).list, &Class::OnListDblClk),                                   \
        LISTBOX_BUTTON_ENTRIES(Class, ids)
