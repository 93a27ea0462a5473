// The solubility data editor "SOLUDATA", opened from the solubility-product tool: the formulas
// of "dats\datfiles\atomdata\solprod.dat" in a list; a double click loads a record into the
// fields, and "Før", "Etter", "Erstatte" and "Fjerne" insert the record of the fields before or
// after the selected entry, replace the entry or delete it, rewriting the file at once (Enter
// in a field adds after it). A record is stored only when its dissociation balances with the
// counts typed and its numbers are valid (solution/soludatamodel.h).
#pragma once
#include "engine/listfile.h"
#include "gui/dialogs.h"
#include "gui/listedit.h"
#include "shell/ui/modules.h"

#include <string>
#include <vector>

class Cwm_SOLUPROClicked100BaseDlg : public CSimModalDlg {
  public:
    using CSimModalDlg::CSimModalDlg;

  protected:
    void InitLook() override;

    CUserEdit m_fields[8];    // the record's fields
    CUserListBox m_list;      // 10120
    CUserStatic m_labels[12]; // labels and operators
    CUserButton m_groups[3];  // 109, 112, 120
};

class Cwm_SOLUPROClicked100Dlg : public listbox::ListEditorDlg<Cwm_SOLUPROClicked100BaseDlg> {
    PLAT_DECLARE_MESSAGE_MAP()
  public:
    Cwm_SOLUPROClicked100Dlg(const char* templateName, plat::Window* parent);

    void OnListDblClk();
    void OnEraseText();

  protected:
    int UserInitDialog() override;
    // The record of the fields, once its dissociation and numbers pass (else their boxes).
    bool ReadEntry(listfile::EditOp op, std::string& key, std::vector<std::string>& fields) override;
    // Ksp and temperature show what was stored, without blanks.
    void EditWritten(listfile::EditOp op) override;
    std::string DuplicationText() const override;
    // Enter in a field presses the default "Før" and adds after the selection.
    bool EnterAddsAfter() const override { return true; }
};
