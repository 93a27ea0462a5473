// The gas equations "GASEQ1": four relations laid out as printed formulas with one field per
// quantity (the ideal gas law, the combined gas law, Graham's law of diffusion and the
// kinetic energy). The user fills every field of one relation but one and presses Enter (the
// hidden default button "Beregn"); the relation whose field had the focus last is solved for
// the empty field.
#pragma once
#include "gui/dialogs.h"
#include "shell/ui/modules.h"

#include <memory>
#include <vector>

// The relation to solve, 1 to 4, from the field that received the focus last; 0 before any
// gas field had the focus. Kept for the whole run.
extern int g_gasLaw;

class Cwm_GASEQ1BaseDlg : public CSimModalDlg {
  public:
    using CSimModalDlg::CSimModalDlg;

  protected:
    void InitLook() override;

    std::vector<std::unique_ptr<CUserButton>> m_groups; // the four group boxes
    std::vector<std::unique_ptr<CUserStatic>> m_labels; // labels, fraction bars and brackets
};

class Cwm_GASEQ1Dlg : public Cwm_GASEQ1BaseDlg {
    PLAT_DECLARE_MESSAGE_MAP()
  public:
    using Cwm_GASEQ1BaseDlg::Cwm_GASEQ1BaseDlg;

    // A field of a relation received the focus: that relation is the one to solve.
    void OnFieldFocus(int id);
    // "Beregn" (Enter): solves the relation for its empty field.
    void OnCalculate();

  protected:
    int UserInitDialog() override;
};
