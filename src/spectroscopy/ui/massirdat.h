// The IR reference editor "MASSIRDAT": the list of IR assignments that the spectral
// assignment matches measured bands against, one record per assignment with a comment and up
// to eight absorption ranges in wave numbers. The ranges are checked pair by pair before a
// record is stored; a pair typed upper limit first is stored (and shown) the other way round.
// The file is "noirdata.dat" for Norwegian (language 47), otherwise "enirdata.dat".
#pragma once
#include "gui/dialogs.h"
#include "shell/ui/modules.h"
#include "spectroscopy/ui/refeditor.h"

#include <string>
#include <vector>

class Cwm_MASSIRDATBaseDlg : public CSimModalDlg {
  public:
    using CSimModalDlg::CSimModalDlg;

  protected:
    void InitLook() override;

    CUserStatic m_lblAssignment; // 100
    CUserStatic m_lblComment;    // 105
    CUserStatic m_dashes[8];     // 101, 103, 108, 111, 10371 to 10374: "_" between the limits
    CUserButton m_grpRanges;     // 112
    CUserButton m_grpEdit;       // 113
    CUserButton m_grpAdd;        // 114
};

class Cwm_MASSIRDATDlg : public refeditor::RefEditorDlg<Cwm_MASSIRDATBaseDlg> {
    PLAT_DECLARE_MESSAGE_MAP()
  public:
    Cwm_MASSIRDATDlg(const char* templateName, plat::Window* parent);

  protected:
    void SetTexts() override;
    // The new record: the ranges checked pair by pair (the first faulty pair is told and
    // stops the step), then the assignment, the comment and the sixteen limits.
    bool ReadEntry(listfile::EditOp op, std::string& key, std::vector<std::string>& fields) override;
};
