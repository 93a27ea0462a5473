// The print options "PRINTOPT", opened from the curve-fit tool: the number of print points in
// the X direction (settings line 70), or "Automatisk". A number is taken when the field loses
// the focus, also when the user then clicks "Avslutt". Norwegian only.
#pragma once
#include "gui/dialogs.h"
#include "shell/ui/modules.h"

class Cwm_PRINTOPTBaseDlg : public CSimModalDlg {
  public:
    using CSimModalDlg::CSimModalDlg;

  protected:
    void InitLook() override;

    CUserButton m_caption; // 101
};

class Cwm_PRINTOPTDlg : public Cwm_PRINTOPTBaseDlg {
    PLAT_DECLARE_MESSAGE_MAP()
  public:
    using Cwm_PRINTOPTBaseDlg::Cwm_PRINTOPTBaseDlg;

    void OnPointsKillFocus();

  protected:
    int UserInitDialog() override;
};
