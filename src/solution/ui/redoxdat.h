// The electrode-potential editor "REDOXDAT": the half-cell reactions of
// "dats\datfiles\atomdata\redox.dat" with their comments, E° and temperature. A double click
// brings a record into the fields; "Før", "Etter" and "Erstatte" store the fields as a new
// record before or after the selected one or in its place, "Fjerne" removes the selected
// record. Every edit rewrites the file at once and raises g_listChanged, so that the
// electrochemistry window loads its lists again.
#pragma once
#include "engine/listfile.h"
#include "gui/dialogs.h"
#include "gui/listedit.h"
#include "shell/ui/modules.h"
#include "solution/redoxrecord.h"

#include <string>
#include <vector>

class Cwm_REDOXDATBaseDlg : public CSimModalDlg {
  public:
    using CSimModalDlg::CSimModalDlg;

  protected:
    void InitLook() override;

    static constexpr int kLabelCount = 9;
    CUserStatic m_labels[kLabelCount]; // 108-111, 114-118
    CUserButton m_grpEdit;             // 119
    CUserButton m_grpAdd;              // 120
};

class Cwm_REDOXDATDlg : public listbox::ListEditorDlg<Cwm_REDOXDATBaseDlg> {
    PLAT_DECLARE_MESSAGE_MAP()
  public:
    Cwm_REDOXDATDlg(const char* templateName, plat::Window* parent);

    void OnListDoubleClicked();
    void OnEraseText();

  protected:
    int UserInitDialog() override;
    // The record of the fields (redox::redoxdat::readEntry).
    bool ReadEntry(listfile::EditOp op, std::string& key, std::vector<std::string>& fields) override;
    // E° and the temperature as stored, without their blanks.
    void EditWritten(listfile::EditOp op) override;
};
