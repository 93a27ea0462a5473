// The glossary "ORDLISTE": the chemical terms of the glossary file of the language
// (database/glossary.h) in a list; a double click shows a term and its explanation in the two
// edits. "Før", "Etter" and "Erstatte" store the edits as a new entry before or after the
// selected one or in its place, "Fjerne" deletes the selected entry; every edit rewrites the
// file at once. Enter does nothing in the word field and starts a new line in the explanation.
#pragma once
#include "engine/listfile.h"
#include "gui/dialogs.h"
#include "gui/listedit.h"
#include "shell/ui/modules.h"

#include <string>
#include <vector>

class Cwm_ORDLISTEBaseDlg : public CSimModalDlg {
  public:
    using CSimModalDlg::CSimModalDlg;

  protected:
    void InitLook() override;

    CUserButton m_grpEdit; // 101
    CUserStatic m_lblWord; // 102
    CUserStatic m_lblText; // 103 (hidden)
    CUserStatic m_lblList; // 104 (hidden)
    CUserButton m_grpAdd;  // 105
};

class Cwm_ORDLISTEDlg : public listbox::ListEditorDlg<Cwm_ORDLISTEBaseDlg> {
    PLAT_DECLARE_MESSAGE_MAP()
  public:
    Cwm_ORDLISTEDlg(const char* templateName, plat::Window* parent);

    // A double click on a word: the first entry with that word into the edits.
    void OnShowEntry();
    // "Fjerne tekstfeltinnhold": empties both edits.
    void OnClearFields();

  protected:
    int UserInitDialog() override;
    // The entry of the edits; a leading "\" of the word or the explanation becomes a blank,
    // in the edit as well.
    bool ReadEntry(listfile::EditOp op, std::string& key, std::vector<std::string>& fields) override;
    std::string DuplicationText() const override;
    bool HighlightDuringEnding() const override { return false; }
    // A delete from an empty list does nothing; before a delete, a leading "\" of the word
    // and the explanation becomes a blank (ReadEntry does it for an add).
    bool BeforeEdit(listfile::EditOp op) override;

  private:
    // A leading "\" in the word and the explanation edits becomes a blank, where they show it.
    void MendFields();
};
