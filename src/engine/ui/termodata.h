// The thermochemical data editor "TERMODATA", opened from the thermochemistry tool: the
// records of "dats\datfiles\atomdata\thermody.dat" (formula with phase, English and Norwegian
// name, enthalpy and Gibbs energy of formation, entropy, heat capacity) are listed by their
// key; a double click shows a record in the fields, and a record typed there is inserted before
// or after the selected one, replaces it, or the selected one is deleted. A record is stored
// only when its formula carries a phase tag and evaluates, and every value is a number.
// "Cal --> J" turns values typed in calories into joules.
#pragma once
#include "gui/dialogs.h"
#include "gui/listedit.h"
#include "shell/ui/modules.h"

#include <string>
#include <vector>

class Cwm_TERMODATABaseDlg : public CSimModalDlg {
  public:
    using CSimModalDlg::CSimModalDlg;

  protected:
    void InitLook() override;

    CUserEdit m_fields[7];       // 10165 to 10171
    CUserGraphicButton m_deltaH; // 107
    CUserGraphicButton m_deltaG; // 108
    CUserStatic m_symbols[12];   // 109, 110, 111 and 113 to 121
    CUserButton m_grpEdit;       // 125
    CUserStatic m_units[8];      // 112, 127, 129, 126, 128, 130, 131, 132
    CUserButton m_grpAdd;        // 133
};

class Cwm_TERMODATADlg : public listbox::ListEditorDlg<Cwm_TERMODATABaseDlg> {
    PLAT_DECLARE_MESSAGE_MAP()
  public:
    Cwm_TERMODATADlg(const char* templateName, plat::Window* parent);

    // Shows the record of the selected entry in the fields.
    void OnListDblClk();
    // Empties the seven fields.
    void OnEraseText();
    // Each value field from calories to joules.
    void OnCalToJoule();

  protected:
    int UserInitDialog() override;
    // A new record: the phase, formula and number checks with their boxes, then the record's
    // nine lines with the key "<formula without blanks><phase>".
    bool ReadEntry(listfile::EditOp op, std::string& key, std::vector<std::string>& fields) override;
    std::string DuplicationText() const override;
    bool HighlightDuringEnding() const override { return false; }
};
