// The indicator chart "INDIKATORER": the colour ranges of seven acid-base indicators over the
// pH scale 0 to 14, a picture of colour bands under a pH scale with each indicator's name and
// transition range to the left of its band. It has no input; "Lukk" closes it.
#pragma once
#include "gui/dialogs.h"
#include "shell/ui/modules.h"

class Cwm_INDIKATORERBaseDlg : public CSimModalDlg {
  public:
    using CSimModalDlg::CSimModalDlg;

  protected:
    void InitLook() override;

    CUserGraphicButton m_chart; // 100: the chart picture, stretched over the control
    CUserStatic m_labels[16];   // 101 to 116: the pH scale, the names, the title, the ranges
};

class Cwm_INDIKATORERDlg : public Cwm_INDIKATORERBaseDlg {
  public:
    using Cwm_INDIKATORERBaseDlg::Cwm_INDIKATORERBaseDlg;

  protected:
    int UserInitDialog() override;
};
