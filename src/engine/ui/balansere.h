// The equation balancer "BALANSERE": the user types an unbalanced equation (optionally with
// amounts of some species), "Beregn" balances it and shows the balanced equation and a table
// of moles and masses of every species. The list below holds the equations of
// "dats\datfiles\atomdata\balequ.dat"; choosing one puts it into the input field, and the
// list is edited in place with "Før", "Etter", "Erstatte" and "Fjerne".
#pragma once
#include "gui/dialogs.h"
#include "gui/equationlist.h"
#include "shell/ui/modules.h"

class Cwm_BalansereBaseDlg : public CSimModalDlg {
  public:
    using CSimModalDlg::CSimModalDlg;

  protected:
    void InitLook() override;

    CUserEdit m_result;        // 10003: the balanced equation or the error text
    CUserEdit m_input;         // 10006: the unbalanced equation
    CUserStatic m_lblInput;    // 101
    CUserStatic m_lblResult;   // 102
    CUserStatic m_heading;     // 103: column heading of the table
    CUserStatic m_lblExamples; // 110
    CUserEdit m_table;         // 10112: species, moles and masses
    CUserStatic m_lblList;     // 111
    CUserButton m_grpAdd;      // 112
    CUserStatic m_invisible;   // 114
    CUserButton m_grpEdit;     // 115
};

class Cwm_BalansereDlg : public listbox::EquationListDlg<Cwm_BalansereBaseDlg> {
    PLAT_DECLARE_MESSAGE_MAP()
  public:
    Cwm_BalansereDlg(const char* templateName, plat::Window* parent);

    void OnCalculate() override;
    void OnExample(int id);

  protected:
    int UserInitDialog() override;
};
