// The NMR reference editor "MASSNMR": the 1H or the 13C list of assignments that the spectral
// assignment matches measured shifts against, one record per assignment with a comment, a
// tolerance (+/- ppm) and up to 45 shifts. Which list it edits follows the spectrum kind of
// the spectroscopy dialog when the editor opens: kind 4 the 13C list, any other the 1H list.
// Every number field is checked before a record is stored; the last fault found is told.
#pragma once
#include "gui/dialogs.h"
#include "shell/ui/modules.h"
#include "spectroscopy/ui/refeditor.h"

#include <string>
#include <vector>

class Cwm_MASSNMRBaseDlg : public CSimModalDlg {
  public:
    using CSimModalDlg::CSimModalDlg;

  protected:
    void InitLook() override;

    CUserStatic m_lblAssignment; // 100
    CUserStatic m_lblComment;    // 105
    CUserStatic m_lblTolerance;  // 116
    CUserButton m_grpShifts;     // 112
    CUserButton m_grpEdit;       // 113
    CUserButton m_grpAdd;        // 114
};

class Cwm_MASSNMRDlg : public refeditor::RefEditorDlg<Cwm_MASSNMRBaseDlg> {
    PLAT_DECLARE_MESSAGE_MAP()
  public:
    Cwm_MASSNMRDlg(const char* templateName, plat::Window* parent);

    // The spectrum kind the editor opened with (its list and caption).
    int spectrumKind() const { return m_kind; }

  protected:
    void SetTexts() override;
    // The new record: every number field checked (the last fault is told and stops the
    // step), then assignment, comment, tolerance and the 45 shifts in field order.
    bool ReadEntry(listfile::EditOp op, std::string& key, std::vector<std::string>& fields) override;

  private:
    int m_kind;
};
