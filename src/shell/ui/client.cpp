#include "shell/ui/client.h"

#include "base/language.h"
#include "base/settings.h"
#include "gui/dialogs.h"
#include "gui/resmsgbox.h"
#include "platform/services.h"
#include "shell/ui/mainframe.h"
#include "shell/ui/modules.h"

#include <iterator>

int g_autoStartPending = 1;
int g_menuPending = 0;

namespace {

using plat::ControlKind;
constexpr unsigned kPicture = unsigned{plat::BsOwnerDraw} | plat::WsTabStop;
constexpr unsigned kLabel = plat::SsLeft | plat::SsNoPrefix;

const plat::ControlTemplate kClientControls[] = {
    {103, ControlKind::Button, plat::BsOwnerDraw, "WMPGRAPHIC", 82, 19, 114, 123},
    {104, ControlKind::Static, plat::SsCenter | plat::SsNoPrefix, "ATOLYN", 102, 149, 76, 19},
    {105, ControlKind::Button, kPicture, "WMP3DBUTTON", 12, 7, 35, 23},
    {10157, ControlKind::Static, kLabel, "  Periodesystemet", 4, 31, 52, 8},
    {108, ControlKind::Button, kPicture, "WMP3DBUTTON", 12, 51, 35, 23},
    {10162, ControlKind::Static, kLabel, "  Molekylkalkulator", 2, 75, 58, 8},
    {107, ControlKind::Button, kPicture, "WMP3DBUTTON", 12, 99, 35, 23},
    {10161, ControlKind::Static, kLabel, "       Balansere", 4, 123, 51, 8},
    {109, ControlKind::Button, kPicture, "WMP3DBUTTON", 12, 147, 35, 23},
    {10160, ControlKind::Static, kLabel, "     Termokjemi", 4, 171, 49, 8},
    {10281, ControlKind::Button, kPicture, "WMP3DBUTTON", 12, 191, 35, 23},
    {10282, ControlKind::Static, kLabel, "   Elektrokjemi", 8, 215, 47, 8},
    {106, ControlKind::Button, kPicture, "WMP3DBUTTON", 66, 147, 35, 23, true},
    {10159, ControlKind::Static, kLabel, "Kjemikaliedatabase", 57, 171, 56, 8},
    {110, ControlKind::Button, kPicture, "WMP3DBUTTON", 66, 191, 35, 23},
    {10239, ControlKind::Static, kLabel, "L\xF8selighetsprodukt", 58, 215, 51, 8},
    {111, ControlKind::Button, kPicture, "WMP3DBUTTON", 121, 191, 35, 23},
    {112, ControlKind::Static, kLabel, "  Svak syre/base", 113, 215, 59, 8},
    {114, ControlKind::Button, kPicture, "WMP3DBUTTON", 177, 191, 35, 23},
    {115, ControlKind::Static, kLabel, "Spektroskopi", 176, 215, 45, 8},
    {116, ControlKind::Button, kPicture, "WMP3DBUTTON", 230, 191, 35, 23},
    {117, ControlKind::Static, kLabel, " Kurvetilspasning", 224, 215, 49, 8},
    {113, ControlKind::Button, kPicture, "WMP3DBUTTON", 230, 7, 35, 23},
    {10278, ControlKind::Static, kLabel, "      Ordliste", 227, 31, 41, 8},
    {120, ControlKind::Button, kPicture, "WMP3DBUTTON", 230, 51, 35, 23},
    {121, ControlKind::Static, kLabel, "Konverteringer", 228, 75, 45, 8},
    {122, ControlKind::Button, kPicture, "WMP3DBUTTON", 230, 99, 35, 23},
    {123, ControlKind::Static, kLabel, "Gassligninger", 229, 123, 42, 8},
    {118, ControlKind::Button, kPicture, "WMP3DBUTTON", 230, 147, 35, 23},
    {119, ControlKind::Static, kLabel, "3-D Molekylframviser", 220, 171, 58, 8},
    // Two buttons of the form that take part in nothing.
    {101, ControlKind::Button, unsigned{plat::BsPushButton} | plat::WsDisabled, "Button 1", 0, 0, 1, 1, true},
    {102, ControlKind::Button, unsigned{plat::BsPushButton} | plat::WsDisabled, "Button 2", 0, 0, 1, 1, true},
};

const plat::DialogTemplate kClientTemplate{"CLIENT",
                                           "",
                                           0,
                                           0,
                                           281,
                                           228,
                                           "Helv",
                                           8,
                                           plat::WsChild,
                                           0,
                                           kClientControls,
                                           static_cast<int>(std::size(kClientControls))};

const EnglishText kEnglishCaptions[] = {
    {10157, "   Periodic Table"},  {10162, "Molecular Calculator"}, {10161, "       Balance"},
    {10160, "  Thermochemistry"},  {10282, "Electrochemistry"},     {10239, "  Solubility Product"},
    {112, " Weak acid/base"},      {115, "Spectroscopy"},           {117, "      Curve Fit"},
    {10278, "    Dictionary"},     {121, "  Conversions"},          {123, "Gas Equations"},
    {119, "Molecular 3-D Viewer"},
};

struct StartTool {
    int module;
    int button;
};
const StartTool kStartTools[] = {{1, 105},  {2, 106},  {3, 107},  {4, 108},
                                 {10, 109}, {11, 110}, {12, 111}, {13, 113}};

} // namespace

int startModuleButton(int startModule) {
    for (const StartTool& t : kStartTools)
        if (t.module == startModule) return t.button;
    return 0;
}

// ---------------------------------------------------------------------------------------

PLAT_BEGIN_MESSAGE_MAP(Cwm_NONAMEClientBaseDlg, CSimClientDlg)
    plat::onCommand(105, &Cwm_NONAMEClientBaseDlg::OnPeriodicTable),
        plat::onCommand(106, &Cwm_NONAMEClientBaseDlg::OnDatabase),
        plat::onCommand(107, &Cwm_NONAMEClientBaseDlg::OnBalance),
        plat::onCommand(108, &Cwm_NONAMEClientBaseDlg::OnMolecularCalculator),
        plat::onCommand(109, &Cwm_NONAMEClientBaseDlg::OnThermochemistry),
        plat::onCommand(110, &Cwm_NONAMEClientBaseDlg::OnSolubilityProduct),
        plat::onCommand(111, &Cwm_NONAMEClientBaseDlg::OnWeakAcidBase),
        plat::onCommand(113, &Cwm_NONAMEClientBaseDlg::OnDictionary),
        plat::onCommand(114, &Cwm_NONAMEClientBaseDlg::OnSpectroscopy),
        plat::onCommand(116, &Cwm_NONAMEClientBaseDlg::OnCurveFit),
        plat::onCommand(118, &Cwm_NONAMEClientBaseDlg::OnMoleculeViewer),
        plat::onCommand(120, &Cwm_NONAMEClientBaseDlg::OnConversions),
        plat::onCommand(122, &Cwm_NONAMEClientBaseDlg::OnGasEquations),
        plat::onCommand(10281, &Cwm_NONAMEClientBaseDlg::OnElectrochemistry),
PLAT_END_MESSAGE_MAP()

int Cwm_NONAMEClientBaseDlg::InitControls() {
    SetBackgroundBrush(plat::stockBrush(plat::StockBrush::LightGrey));

    Attach(m_logo, 103);
    Attach(m_name, 104);
    Attach(m_btn105, 105);
    Attach(m_btn106, 106);
    Attach(m_btn107, 107);
    Attach(m_btn108, 108);
    Attach(m_btn109, 109);
    Attach(m_lbl10157, 10157);
    Attach(m_lbl10159, 10159);
    Attach(m_lbl10162, 10162);
    Attach(m_lbl10161, 10161);
    Attach(m_lbl10160, 10160);
    Attach(m_btn110, 110);
    Attach(m_lbl10239, 10239);
    Attach(m_btn111, 111);
    Attach(m_lbl112, 112);
    Attach(m_btn113, 113);
    Attach(m_lbl10278, 10278);
    Attach(m_btn10281, 10281);
    Attach(m_lbl10282, 10282);
    Attach(m_btn114, 114);
    Attach(m_lbl115, 115);
    Attach(m_btn116, 116);
    Attach(m_lbl117, 117);
    Attach(m_btn118, 118);
    Attach(m_lbl119, 119);
    Attach(m_btn120, 120);
    Attach(m_lbl121, 121);
    Attach(m_btn122, 122);
    Attach(m_lbl123, 123);

    m_logo.SetPicture("DUVAVIDA", 1, DRAWBMP_STRETCH);
    Look(m_name, kGrey, "Helv", 32, kBold);

    const struct {
        CUserGraphicButton* button;
        const char* picture;
    } buttons[] = {{&m_btn105, "PSYS"},     {&m_btn108, "KALKSYMB"},   {&m_btn107, "BALSYMB"},
                   {&m_btn109, "TERMSYMB"}, {&m_btn10281, "REOXSYMB"}, {&m_btn106, "DBSYMB"},
                   {&m_btn110, "SOLPROD"},  {&m_btn111, "PHSYMB"},     {&m_btn114, "MSSYMB"},
                   {&m_btn116, "PLOTSYMB"}, {&m_btn113, "ORDLISTE"},   {&m_btn120, "CONVSYMB"},
                   {&m_btn122, "GASEQ1"},   {&m_btn118, "MOLVIEW"}};
    for (const auto& b : buttons)
        b.button->SetPictures(b.picture, "", "", "", 1, DRAWBMP_STRETCH);

    for (CUserStatic* label :
         {&m_lbl10157, &m_lbl10162, &m_lbl10161, &m_lbl10160, &m_lbl10282, &m_lbl10159, &m_lbl10239,
          &m_lbl112, &m_lbl115, &m_lbl117, &m_lbl10278, &m_lbl121, &m_lbl123, &m_lbl119})
        Look(*label, kGrey, "Helv", 11);

    CSimClientDlg::InitControls();
    const int result = UserInitDialog();
    FitCaptions();
    return result;
}

// The fonts here run wider than those the form was laid out with: a caption whose text does
// not fit its box is widened about the box's centre, so that no caption is cut off. (No two
// captions of a row come to overlap: the widest overrun is a few pixels.)
void Cwm_NONAMEClientBaseDlg::FitCaptions() {
    for (const plat::ControlTemplate& t : kClientControls) {
        if (t.kind != ControlKind::Static) continue;
        plat::Control* label = item(t.id);
        if (!label) continue;
        plat::ImageDc dc(1, 1);
        plat::Font font = label->font() ? *label->font() : plat::Font("Helv", -11);
        dc.select(&font);
        const int need = dc.textExtent(label->text().c_str()).cx + 2;
        const plat::Rect box = plat::dluToPx(plat::Rect{t.x, t.y, t.x + t.cx, t.y + t.cy});
        if (need <= box.width()) continue;
        const int left = box.left - (need - box.width()) / 2;
        label->moveWindow({left, box.top, left + need, box.bottom});
    }
}

void Cwm_NONAMEClientBaseDlg::OnPeriodicTable() {
    Run_PERIODESYSTEMET(this);
}
void Cwm_NONAMEClientBaseDlg::OnDatabase() {
    Run_KJEMIKALIEDATABASE(this);
}
void Cwm_NONAMEClientBaseDlg::OnBalance() {
    Run_BALANSERE(this);
}
void Cwm_NONAMEClientBaseDlg::OnMolecularCalculator() {
    Run_MOLEKYLKALKULATOR(this);
}
void Cwm_NONAMEClientBaseDlg::OnThermochemistry() {
    Run_TERMODYNAMIKK(this);
}
void Cwm_NONAMEClientBaseDlg::OnSolubilityProduct() {
    Run_SOLUPROD(this);
}
void Cwm_NONAMEClientBaseDlg::OnWeakAcidBase() {
    Run_SYREBASE(this);
}
void Cwm_NONAMEClientBaseDlg::OnDictionary() {
    Run_ORDLISTE(this);
}
void Cwm_NONAMEClientBaseDlg::OnSpectroscopy() {
    Run_MASSSP(this);
}
void Cwm_NONAMEClientBaseDlg::OnCurveFit() {
    Run_FUNCPLOT(this);
}
void Cwm_NONAMEClientBaseDlg::OnMoleculeViewer() {
    Run_MOLVIEW(this);
}
void Cwm_NONAMEClientBaseDlg::OnConversions() {
    Run_CONVERT(this);
}
void Cwm_NONAMEClientBaseDlg::OnGasEquations() {
    Run_GASEQ1(this);
}
void Cwm_NONAMEClientBaseDlg::OnElectrochemistry() {
    Run_REDOKS(this);
}

// ---------------------------------------------------------------------------------------

PLAT_BEGIN_MESSAGE_MAP(Cwm_NONAMEClientDlg, Cwm_NONAMEClientBaseDlg)
    plat::onSetFocus(&Cwm_NONAMEClientDlg::OnSetFocus), plat::onSetCursor(&Cwm_NONAMEClientDlg::OnSetCursor),
PLAT_END_MESSAGE_MAP()

int Cwm_NONAMEClientDlg::UserInitDialog() {
    // The only read of the settings file in a run.
    g_startModule = 0;
    loadsettings();
    // Qt's own dialogs and the buttons of message boxes speak the language just read.
    plat::setProgramLanguage(lang::english() ? plat::Language::English : plat::Language::Norwegian);
    // With a start-up tool, the pointer goes over the form so that a cursor-set message comes.
    if (g_startModule != 0) plat::setCursorPos(200, 200);
    if (plat::Control* db = item(106)) db->show(true);
    g_menuPending = 1;
    if (lang::english())
        for (const EnglishText& t : kEnglishCaptions)
            setItemText(t.id, t.text);
    return 1;
}

void Cwm_NONAMEClientDlg::OnSetFocus(plat::Window*) {
    if (g_menuPending) {
        // The loader climbs from the form to its frame, also when no window lost the focus.
        if (lang::english())
            loadmainmenu(this, "NONAM3");
        else if (lang::norwegian())
            loadmainmenu(this, "NONAME");
        g_menuPending = 0;
    }
    // The focus goes on to the form's last focused control (at first its first one).
    plat::Control* c = focusControl();
    if (!c) c = firstTabStop();
    if (c) c->setFocus();
}

bool Cwm_NONAMEClientDlg::OnSetCursor(plat::Window*, int, int) {
    if (g_autoStartPending) {
        // Cleared before the press: the tool's dialog runs inside it, and further cursor
        // messages meanwhile must not open the tool again.
        g_autoStartPending = 0;
        if (const int id = startModuleButton(g_startModule))
            if (plat::ButtonCtl* b = button(id)) b->simulatePress();
    }
    return false;
}

Cwm_NONAMEClientDlg* Run_CLIENT(plat::Window* parent) {
    plat::registerTemplate(&kClientTemplate);
    auto* form = new Cwm_NONAMEClientDlg("CLIENT");
    if (!form->Create(parent)) {
        resmsgbox(plat::activeWindow(), IDS_CANNOT_CREATE_DIALOG, "CLIENT", plat::MbIconHand);
        delete form;
        return nullptr;
    }
    return form;
}
