// The periodic table "PERIODESYSTEMET": the 103 elements as buttons in their places, a small
// value field above each, and radio buttons choosing the property whose value every field
// shows (g_tableProperty). Pressing an element opens the element-properties window for it, or
// brings the open one forward; "Grafikk" opens the property graph.
//
// The element reaches the properties window through g_selectedElement, which the table writes
// whenever its activation changes: the properties window takes the activation when an element
// is pressed, and refreshes itself from g_selectedElement as it takes the focus.
#pragma once
#include "gui/dialogs.h"
#include "shell/ui/modules.h"

class Cwm_PeriodesystemetBaseDlg : public CSimModalDlg {
    PLAT_DECLARE_MESSAGE_MAP()
  public:
    using CSimModalDlg::CSimModalDlg;

    // Element buttons 101 to 203: the properties window (with the table as parent).
    void OnElementButton(int id);
    // Button 697: the property graph.
    void OnGraphics();

  protected:
    void InitLook() override;

    // The atomic number of the element button pressed last, 0 before the first press.
    int m_pressedElement = 0;

    CUserEdit m_values[103];  // 501 to 603
    CUserButton m_radios[22]; // 604 to 623, 625, 696
    CUserStatic m_labels[22]; // 626 to 635, 637, 639 to 644, 690 to 693, 695
};

class Cwm_PeriodesystemetDlg : public Cwm_PeriodesystemetBaseDlg {
    PLAT_DECLARE_MESSAGE_MAP()
  public:
    using Cwm_PeriodesystemetBaseDlg::Cwm_PeriodesystemetBaseDlg;

    // On every activation change, either way: the element pressed last becomes
    // g_selectedElement; without one it keeps its value.
    bool OnNcActivate(bool active);
    // The property radios: the values of the radio's property in all 103 fields.
    void OnPropertyRadio(int id);
    // Writes the values of `property` into the value fields and keeps it in g_tableProperty.
    void ShowProperty(int property);

  protected:
    int UserInitDialog() override;
};
