// The electrochemistry window "REDOKS": two half-cell reactions, typed or picked from the
// lists of "dats\datfiles\atomdata\redox.dat" (a pick brings its E° along and can turn the
// reaction), are joined and balanced into the cell reaction, and their potentials added to
// E°cell. Two rows below compute dG = -n * F * E° and -dG = R * T * ln K, each from two of
// three values. "Elektrokjemiske data" opens the editor of the list file; both lists are
// loaded again when the editor has rewritten it.
#pragma once
#include "gui/dialogs.h"
#include "shell/ui/modules.h"
#include "solution/redox.h"

class Cwm_REDOKSBaseDlg : public CSimModalDlg {
    PLAT_DECLARE_MESSAGE_MAP()
  public:
    using CSimModalDlg::CSimModalDlg;

    void OnElectrochemicalData();

  protected:
    void InitLook() override;
    // Loads the half-cell lists again when a list file was rewritten meanwhile.
    virtual void ReloadLists() {}

    static constexpr int kLabelCount = 23;
    static constexpr int kBoxCount = 7; // check boxes and group boxes
    CUserStatic m_labels[kLabelCount];
    CUserButton m_boxes[kBoxCount];
    CUserEdit m_result, m_cellPotential, m_k; // 10291, 10292, 10306: read-only
    CUserStatic m_delta1, m_delta2;           // 116, 126: the capital delta of dG
};

class Cwm_REDOKSDlg : public Cwm_REDOKSBaseDlg {
    PLAT_DECLARE_MESSAGE_MAP()
  public:
    using Cwm_REDOKSBaseDlg::Cwm_REDOKSBaseDlg;

    void OnActivate(int state, plat::Window* other, bool minimised);
    void OnHalfCell1Picked();
    void OnHalfCell2Picked();
    void OnHalfCellDoubleClicked();
    void OnCalculate();
    void TurnHalfCell1();
    void TurnHalfCell2();
    void OnTurnOnPick1();
    void OnTurnOnPick2();
    void OnRemoveMultiple();
    void OnWater();
    void OnFreeEnergy();
    void OnEquilibriumConstant();
    void OnExample(int id);
    void OnEraseText();

  protected:
    int UserInitDialog() override;
    void ReloadLists() override;

  private:
    void ShowLists(const redox::HalfCellLists& lists);
    void Pick(int cell, int listId, int turnBoxId);
    void Turn(int cell);
};
