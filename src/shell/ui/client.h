// The client form "CLIENT": the program's logo and name and the 14 picture buttons that open
// the tools. Its initialisation is the program's start-up work: it reads the settings, sets
// the English captions, and prepares the menu of the language (installed on the form's first
// focus) and the start-up tool (opened on the first cursor-set message).
#pragma once
#include "gui/clientdlg.h"
#include "gui/controls.h"

// Raised until the first cursor-set message reaches the form.
extern int g_autoStartPending;
// Raised by the form's initialisation until its first focus.
extern int g_menuPending;

// The button that opens tool `startModule` at start-up, or 0 for none.
int startModuleButton(int startModule);

class Cwm_NONAMEClientBaseDlg : public CSimClientDlg {
    PLAT_DECLARE_MESSAGE_MAP()
  public:
    explicit Cwm_NONAMEClientBaseDlg(const char* templateName) : CSimClientDlg(templateName) {}
    int InitControls() override;
    virtual int UserInitDialog() { return 1; }
    // Widens captions whose text is wider than their box.
    void FitCaptions();

    void OnPeriodicTable();
    void OnDatabase();
    void OnBalance();
    void OnMolecularCalculator();
    void OnThermochemistry();
    void OnSolubilityProduct();
    void OnWeakAcidBase();
    void OnDictionary();
    void OnSpectroscopy();
    void OnCurveFit();
    void OnMoleculeViewer();
    void OnConversions();
    void OnGasEquations();
    void OnElectrochemistry();

  protected:
    CUserGraphicButton m_logo; // 103
    CUserStatic m_name;        // 104
    CUserGraphicButton m_btn105, m_btn106, m_btn107, m_btn108, m_btn109;
    CUserStatic m_lbl10157, m_lbl10159, m_lbl10162, m_lbl10161, m_lbl10160;
    CUserGraphicButton m_btn110;
    CUserStatic m_lbl10239;
    CUserGraphicButton m_btn111;
    CUserStatic m_lbl112;
    CUserGraphicButton m_btn113;
    CUserStatic m_lbl10278;
    CUserGraphicButton m_btn10281;
    CUserStatic m_lbl10282;
    CUserGraphicButton m_btn114;
    CUserStatic m_lbl115;
    CUserGraphicButton m_btn116;
    CUserStatic m_lbl117;
    CUserGraphicButton m_btn118;
    CUserStatic m_lbl119;
    CUserGraphicButton m_btn120;
    CUserStatic m_lbl121;
    CUserGraphicButton m_btn122;
    CUserStatic m_lbl123;
};

class Cwm_NONAMEClientDlg : public Cwm_NONAMEClientBaseDlg {
    PLAT_DECLARE_MESSAGE_MAP()
  public:
    explicit Cwm_NONAMEClientDlg(const char* templateName) : Cwm_NONAMEClientBaseDlg(templateName) {}
    int InitControls() override { return Cwm_NONAMEClientBaseDlg::InitControls(); }
    int UserInitDialog() override;

    void OnSetFocus(plat::Window* old);
    bool OnSetCursor(plat::Window* under, int hitTest, int mouseMsg);
};

// Makes the client form in the frame; null (after "Cannot create dialog box  CLIENT") on failure.
Cwm_NONAMEClientDlg* Run_CLIENT(plat::Window* parent);
