// The solubility-product tool "SOLUPROD": the user picks a compound of
// "dats\datfiles\atomdata\solprod.dat" (or types its dissociation: compound, cation, anion and
// an undissociated component), gives one known value (Ksp, an ion concentration, the dissolved
// amount or mass, or Ksp with a common ion) and "Beregn" shows the solubility, the ion
// concentrations, Ksp and the moles and grams of every species. Six examples fill in ready
// cases; "Løselighetsdata" opens the editor of the same file. What each handler does to the
// field texts is in solution/soluprodmodel.h.
#pragma once
#include "gui/dialogs.h"
#include "shell/ui/modules.h"
#include "solution/soluprodmodel.h"

#include <functional>

class Cwm_SOLUPRODBaseDlg : public CSimModalDlg {
    PLAT_DECLARE_MESSAGE_MAP()
  public:
    using CSimModalDlg::CSimModalDlg;

    // "Løselighetsdata": the data editor of the compound list, on top of this dialog.
    void OnSolubilityData();

  protected:
    void InitLook() override;

    CUserEdit m_inputs[11];     // the fields the user types into
    CUserEdit m_displays[14];   // the results and the record's names and temperature
    CUserComboBox m_formula;    // 10193
    CUserStatic m_labels[33];   // labels, operators and exponents
    CUserStatic m_brackets[12]; // the tall "[" and "]" of the bracket rows (180-191)
    CUserButton m_groups[3];    // 119, 131, 149
};

class Cwm_SOLUPRODDlg : public Cwm_SOLUPRODBaseDlg {
    PLAT_DECLARE_MESSAGE_MAP()
  public:
    using Cwm_SOLUPRODBaseDlg::Cwm_SOLUPRODBaseDlg;

    void OnCalculate();
    void OnExample(int id);
    void OnInputFocus(int id);
    void OnCompoundChosen();
    void OnCompoundDropDown();

  protected:
    int UserInitDialog() override;

  private:
    // Runs a handler of the model on the fields' texts: the texts go into the model, come back
    // where they changed, and the box the handler asks for is shown.
    void RunModel(const std::function<soluprod::Box(solution::FieldTexts&)>& handler);
};
