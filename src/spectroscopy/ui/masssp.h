// The spectroscopy dialog "MASSSP": the user enters the measured data of an experiment (MS
// fragment masses with the molecular formula and a mass tolerance, IR bands, 1H and 13C
// shifts), keeps named experiments in "dats\datfiles\atomdata\spectral.dat", sets the
// assignment options, and "Beregne" shows the assignment report against the reference lists.
// Four buttons open the editors of the MS, IR, 1H and 13C reference lists; the IR, H1 and C13
// buttons set the spectrum kind first, which tells the NMR editor which list it edits.
#pragma once
#include "gui/dialogs.h"
#include "gui/listedit.h"
#include "shell/ui/modules.h"

#include <string>
#include <vector>

class Cwm_MASSSPBaseDlg : public CSimModalDlg {
    PLAT_DECLARE_MESSAGE_MAP()
  public:
    using CSimModalDlg::CSimModalDlg;

    // The editor buttons: MS, IR (and the hidden UV), H1 and C13 open their reference-list
    // editor with this dialog as parent, the IR, UV, H1 and C13 buttons after setting the
    // spectrum kind.
    void OnMsEditor();
    void OnIrEditor();
    void OnUvEditor();
    void OnH1Editor();
    void OnC13Editor();

  protected:
    void InitLook() override;

    CUserEdit m_report;         // 10313: the assignment report
    CUserStatic m_lblPlusMinus; // 105
    CUserStatic m_lblM;         // 107
    CUserStatic m_lblE;         // 108
    CUserStatic m_lblMinus;     // 113
    CUserStatic m_lblMinIr;     // 126
    CUserStatic m_lblMinH;      // 127
    CUserStatic m_lblMinC;      // 128
    CUserButton m_grpMs;        // 110
    CUserButton m_grpIr;        // 112
    CUserButton m_grpH1;        // 117
    CUserButton m_grpSave;      // 119
    CUserButton m_grpEdit;      // 120
    CUserButton m_grpName;      // 121
    CUserButton m_grpData;      // 122
    CUserButton m_grpC13;       // 123
    CUserButton m_grpHits;      // 125
    CUserButton m_grpMinimum;   // 131
    CUserButton m_iterate;      // 10328
    CUserButton m_showIso;      // 10334
    CUserButton m_hits[5];      // 10348, 10349, 10350, 10351, 10370
};

class Cwm_MASSSPDlg : public listbox::ListEditorDlg<Cwm_MASSSPBaseDlg> {
    PLAT_DECLARE_MESSAGE_MAP()
  public:
    Cwm_MASSSPDlg(const char* templateName, plat::Window* parent);

    // The report of the fields, with the wait cursor meanwhile.
    void OnCalculate();
    // The record of the chosen name into the fields, then the report.
    void OnListDblClk();
    void OnIterate();
    void OnShowIso();
    void OnHitPercent(int id);
    void OnRemoveData();
    void OnMinimumLeft(int id);
    void OnToleranceLeft();
    void OnFormulaLeft();

  protected:
    int UserInitDialog() override;
    // A new experiment: name, formula, tolerance count and the four measured-value fields.
    bool ReadEntry(listfile::EditOp op, std::string& key, std::vector<std::string>& fields) override;
    std::string DuplicationText() const override;
};
