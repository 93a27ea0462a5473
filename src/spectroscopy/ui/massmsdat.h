// The MS fragment editor "MASSMSDAT": the list of fragment ions that the spectral assignment
// looks measured masses up in, one record per isotope formula with its mass and an
// assignment. The mass is never typed: Before, After and Replace compute it from the formula
// with the formula parser and show it before the record is stored; a formula the parser
// refuses stores nothing. The file is "nomsfrag.dat" for Norwegian (language 47), otherwise
// "enmsfrag.dat".
#pragma once
#include "gui/dialogs.h"
#include "shell/ui/modules.h"
#include "spectroscopy/ui/refeditor.h"

#include <string>
#include <vector>

class Cwm_MASSMSDATBaseDlg : public CSimModalDlg {
  public:
    using CSimModalDlg::CSimModalDlg;

  protected:
    void InitLook() override;

    CUserStatic m_lblFormula;    // 107
    CUserStatic m_lblAssignment; // 108
    CUserStatic m_lblMass;       // 111
    CUserButton m_grpAdd;        // 109
    CUserButton m_grpEdit;       // 110
    CUserEdit m_mass;            // 10375: the computed mass, read-only
};

class Cwm_MASSMSDATDlg : public refeditor::RefEditorDlg<Cwm_MASSMSDATBaseDlg> {
    PLAT_DECLARE_MESSAGE_MAP()
  public:
    Cwm_MASSMSDATDlg(const char* templateName, plat::Window* parent);

  protected:
    void SetTexts() override;
    // The new record: the formula's mass (shown in the mass field, or "FORMELFEIL" and the
    // step stops), then formula, mass and assignment.
    bool ReadEntry(listfile::EditOp op, std::string& key, std::vector<std::string>& fields) override;
};
