// The unit conversions "CONVERT": one field per unit, grouped by quantity (temperature,
// pressure, energy, power, force, length, mass). Entering a field empties the other fields of
// its group and makes it the source; Enter (the hidden default button "Beregne") fills the
// rest of the group with the same quantity in their units.
#pragma once
#include "gui/dialogs.h"
#include "shell/ui/modules.h"

// The unit field that last received the focus (0 at program start); kept for the whole run.
extern int g_convertField;

class Cwm_CONVERTBaseDlg : public CSimModalDlg {
  public:
    using CSimModalDlg::CSimModalDlg;

  protected:
    void InitLook() override;

    std::vector<std::unique_ptr<CUserButton>> m_groups; // the group boxes
    std::vector<std::unique_ptr<CUserStatic>> m_labels; // the unit labels, superscripts and subscripts
};

class Cwm_CONVERTDlg : public Cwm_CONVERTBaseDlg {
    PLAT_DECLARE_MESSAGE_MAP()
  public:
    using Cwm_CONVERTBaseDlg::Cwm_CONVERTBaseDlg;

    // A unit field received the focus: it becomes the source, the rest of its group is emptied.
    void OnFieldFocus(int id);
    // "Beregne" (Enter): converts from the source.
    void OnConvert();

  protected:
    int UserInitDialog() override;
};
