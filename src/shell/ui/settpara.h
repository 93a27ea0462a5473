// Setup "SETTPARA": the only way to store the settings. "Spare alle valg" writes every
// setting the tools hold in memory to the settings file. The template's start-up tool
// buttons are hidden and disabled: the dialog only carries the start-up tool read from the
// settings file through to the next save.
#pragma once
#include "gui/dialogs.h"
#include "shell/ui/modules.h"

#include <string>

class Cwm_SETTPARABaseDlg : public CSimModalDlg {
  public:
    using CSimModalDlg::CSimModalDlg;

  protected:
    void InitLook() override;

    // The start-up tool buttons and their group box, on light grey.
    CUserButton m_btn101, m_btn102, m_btn103, m_btn104, m_btn106, m_group100, m_btn110, m_btn111, m_btn112,
        m_btn113;
};

class Cwm_SETTPARADlg : public Cwm_SETTPARABaseDlg {
    PLAT_DECLARE_MESSAGE_MAP()
  public:
    using Cwm_SETTPARABaseDlg::Cwm_SETTPARABaseDlg;

    // "Spare alle valg": the start-up tool from the buttons, then every setting to the file.
    void OnSaveSettings();

  protected:
    int UserInitDialog() override;
};

// The box told when the settings file exists but could not be read at start-up, so that
// saving would replace the user's settings (the file is then left as it is).
std::string settingsUnreadText(int language);
