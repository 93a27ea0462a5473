// The formula-information window "FORMELINFO": for the formula of the chemical database's
// current record (g_dbFormula) it shows what the molecular calculator shows, the result line
// and the composition table by element and isotope, or the numbered error text. It has no
// input of its own and recalculates at every change of its activation, so that the database,
// which brings it forward after showing a record, always finds it up to date. A modeless window
// that exists at most once (g_formulaInfoWnd); g_formulaInfoOpen tells the database that it is
// open. Its labels are Norwegian in both languages; the computed texts follow the language.
#pragma once
#include "gui/dialogs.h"
#include "shell/ui/modules.h"

class Cwm_FORMELINFODlg;

// The single window object while the window exists, else null.
extern Cwm_FORMELINFODlg* g_formulaInfoWnd;

class Cwm_FORMELINFOBaseDlg : public CSimModelessDlg {
  public:
    // The window's own initialisation runs before the platform's.
    Cwm_FORMELINFOBaseDlg() { SetUserInitFirst(); }

  protected:
    void InitLook() override;

    CUserStatic m_lblResult; // 10082
    CUserEdit m_result;      // 10001: result line or error text
    CUserStatic m_heading;   // 101: column heading of the composition table
    CUserEdit m_table;       // 10156: composition table
};

class Cwm_FORMELINFODlg : public Cwm_FORMELINFOBaseDlg {
    PLAT_DECLARE_MESSAGE_MAP()
  public:
    Cwm_FORMELINFODlg() = default;

    // Activation and deactivation alike: raises g_formulaInfoOpen and shows the results of
    // g_dbFormula.
    void OnCalculate(int state, plat::Window* other, bool minimised);
    // Lowers g_formulaInfoOpen.
    void OnDestroy();

  protected:
    int UserInitDialog() override { return 1; }
};
