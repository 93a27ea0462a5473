// The acid/base constants editor "SYREKONST", opened from the weak acid/base dialog: the list
// of "dats\datfiles\atomdata\acconst.dat" with the fields of one record (formula, names, the
// dissociation with water, K and the temperature). A double click brings a record into the
// fields; "Konvertere K<->pK" converts between K and pK; "Før", "Etter" and "Erstatte" store
// the fields as a record before or after the selected one or in its place once the
// dissociation balances and the numbers are valid, and "Fjerne" deletes the selected record.
// Every edit rewrites the file at once.
#pragma once
#include "engine/listfile.h"
#include "gui/dialogs.h"
#include "gui/listedit.h"
#include "shell/ui/modules.h"

#include <string>
#include <vector>

class Cwm_SYREKONSTBaseDlg : public CSimModalDlg {
  public:
    using CSimModalDlg::CSimModalDlg;

  protected:
    void InitLook() override;

    CUserStatic m_labels[16];
    CUserButton m_groups[3];
};

class Cwm_SYREKONSTDlg : public listbox::ListEditorDlg<Cwm_SYREKONSTBaseDlg> {
    PLAT_DECLARE_MESSAGE_MAP()
  public:
    Cwm_SYREKONSTDlg(const char* templateName, plat::Window* parent);

    void OnListDoubleClicked();
    void ConvertKpK();
    void OnKFocus();
    void OnPKFocus();
    void OnEraseText();

  protected:
    int UserInitDialog() override;
    // The editor's own checks; the key of an accepted entry (its lines follow in BeforeWrite).
    bool ReadEntry(listfile::EditOp op, std::string& key, std::vector<std::string>& fields) override;
    // After the list's checks: the conversion, then the record's lines (a K not above 0 stops
    // the store after its box).
    bool BeforeWrite(listfile::EditOp op, std::vector<std::string>& fields) override;
    // The numbers as stored.
    void EditWritten(listfile::EditOp op) override;
    std::string DuplicationText() const override;
    bool HighlightDuringEnding() const override { return false; }

  private:
    std::string m_key; // the key ReadEntry read, for BeforeWrite
};
