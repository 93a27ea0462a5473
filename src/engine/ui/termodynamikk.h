// The thermochemistry tool "TERMODYNAMIKK": the user types a thermochemical equation in which
// every species carries its phase (as "CH4(g)+O2(g)>CO2(g)+H2O(l)"), and "Beregn" shows the
// balanced equation with its heat term, a table of every species with its enthalpy and a
// chosen quantity (moles, grams, Gibbs energy of formation, entropy or heat capacity), and the
// reaction enthalpy and entropy, all from "dats\datfiles\atomdata\thermody.dat". The list below
// holds the equations of "dats\datfiles\atomdata\thermequ.dat", edited in place like the
// balancer's; "Termokjemiske data" opens the editor of the data file.
#pragma once
#include "gui/dialogs.h"
#include "gui/equationlist.h"
#include "shell/ui/modules.h"

// 1 when the table's column was changed while an equation stood in the field: the result is
// calculated again at the next cursor message (the pointer moving over the dialog).
extern int g_thermoRecalc;

class Cwm_TERMODYNAMIKKBaseDlg : public CSimModalDlg {
    PLAT_DECLARE_MESSAGE_MAP()
  public:
    using CSimModalDlg::CSimModalDlg;

    // "Termokjemiske data": the data editor, with this dialog as parent.
    void OnThermoData();

  protected:
    void InitLook() override;

    CUserListBox m_list;                                // 10120
    CUserEdit m_table, m_result, m_input, m_unused;     // 10112, 10003, 10006, 10154
    CUserButton m_grpAdd;                               // 10163
    CUserStatic m_lblInput, m_lblTable, m_lblList, m_s; // 101, 102, 104, 103
    CUserGraphicButton m_deltaHf;                       // 105
    CUserStatic m_hf, m_f, m_hfDegree;                  // 106, 107, 108
    CUserGraphicButton m_deltaH;                        // 112
    CUserStatic m_h, m_hDegree, m_hEquals, m_kJ;        // 109, 110, 111, 114
    CUserStatic m_enthalpy, m_lblResult, m_sDegree;     // 10164, 115, 116
    CUserButton m_grpEdit;                              // 117
    CUserGraphicButton m_deltaS;                        // 118
    CUserStatic m_sEquals, m_entropy;                   // 120, 10182
};

class Cwm_TERMODYNAMIKKDlg : public listbox::EquationListDlg<Cwm_TERMODYNAMIKKBaseDlg> {
    PLAT_DECLARE_MESSAGE_MAP()
  public:
    Cwm_TERMODYNAMIKKDlg(const char* templateName, plat::Window* parent);

    void OnCalculate() override;
    // The column choice: kept in g_thermoColumn; with an equation in the field the result is
    // calculated again when the pointer next moves over the dialog.
    void OnColumnChange();
    bool OnSetCursor(plat::Window* under, int hitTest, int mouseMsg);

  protected:
    int UserInitDialog() override;
};
