// The about box "OMATOLYN": the program's logo, name and a few lines on what it does, and
// links to the program's description (its README), a new e-mail message and the sources of
// its data. A double click on the logo shows the credits.
#pragma once
#include "gui/dialogs.h"
#include "shell/ui/modules.h"

#include <string>

class Cwm_OMATOLYNBaseDlg : public CSimModalDlg {
  public:
    using CSimModalDlg::CSimModalDlg;

  protected:
    void InitLook() override;

    CUserGraphicButton m_logo;                            // 118
    CUserStatic m_name, m_subtitle, m_heading;            // 101, 10206, 10180
    CUserStatic m_info[5];                                // 105, 107, 109, 111, 117
    CUserStatic m_hidden[3];                              // 108, 110, 112
    CUserStatic m_mailCaption, m_mirrorCaption, m_author; // 113, 124, 125
    CUserStatic m_links[4];                               // 130 to 133
    CUserButton m_linkFrame;                              // 134
};

class Cwm_OMATOLYNDlg : public Cwm_OMATOLYNBaseDlg {
    PLAT_DECLARE_MESSAGE_MAP()
  public:
    using Cwm_OMATOLYNBaseDlg::Cwm_OMATOLYNBaseDlg;

    void OnLogoDoubleClicked();
    // The click areas over the link texts 130 to 133.
    void OnLink126();
    void OnLink127();
    void OnLink128();
    void OnLink129();

  protected:
    int UserInitDialog() override;
};

// What the links open: the program's README and the sources of its data as file links
// (the installed documents beside an installed program, the source tree's beside a program
// run from its build folder), and a new e-mail message.
std::string aboutReadmeLink();
std::string aboutSourcesLink();
inline constexpr const char* kAboutMailLink = "mailto:";

// The credits the logo's double click shows: heading, empty line, credit line.
std::string aboutCreditsText(int language);
