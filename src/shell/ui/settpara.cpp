/*
 * Defines the setup dialog: its template, the look of its start-up tool buttons and the save
 * handler. UserInitDialog checks the button that matches g_startModule, and OnSaveSettings reads
 * the buttons back into g_startModule before savesettings writes every setting. When the write
 * fails, a message box says why the file was left as it was.
 */
#include "shell/ui/settpara.h"

#include "base/language.h"
#include "base/settings.h"
#include "gui/listedit.h"

#include <iterator>

namespace {

using plat::ControlKind;
using plat::ControlTemplate;
using namespace plat; // style constants

// kSave is the id of the save button "Spare alle valg", and kNone is the id of the "Ingen" button.
constexpr int kSave = 10101;
constexpr int kNone = 106;
// Every start-up radio button is disabled; WsGroup on "Ingen" starts their group.
constexpr unsigned kRadio = BsAutoRadioButton | WsDisabled;

const ControlTemplate kControls[] = {
    {1, ControlKind::Button, BsDefPushButton | WsDisabled, "OK", 4, 2, 15, 11, true},
    {2, ControlKind::Button, BsPushButton | WsTabStop, "Lukk", 112, 1, 36, 12},
    {100, ControlKind::Button, BsGroupBox | WsDisabled, "Autoaktiver ved oppstart:", 1, 13, 148, 72, true},
    {kNone, ControlKind::Button, kRadio | WsGroup, "Ingen", 3, 21, 67, 12, true},
    {101, ControlKind::Button, kRadio, "Periodesystemet", 3, 34, 67, 12, true},
    {104, ControlKind::Button, kRadio, "Molekylkalkulator", 3, 47, 67, 12, true},
    {103, ControlKind::Button, kRadio, "Balansere", 3, 60, 64, 12, true},
    {110, ControlKind::Button, kRadio, "Termodynamikk", 3, 73, 63, 12, true},
    {111, ControlKind::Button, kRadio, "L\xF8selighetsprodukt", 73, 21, 73, 12, true},
    {112, ControlKind::Button, kRadio, "Syre-base", 73, 34, 43, 12, true},
    {113, ControlKind::Button, kRadio, "Ordliste", 73, 47, 40, 12, true},
    {102, ControlKind::Button, kRadio, "Kjemikaliedatabase", 73, 60, 73, 12, true},
    {kSave, ControlKind::Button, BsPushButton | WsTabStop, "Spare alle valg", 47, 88, 58, 12},
};

// Each start-up tool button stands for the start-up tool of its id less 100; "Ingen" for 0.
constexpr int kToolButtons[] = {101, 102, 103, 104, 110, 111, 112, 113};

} // namespace

// The control count comes from the array, so a control added to kControls needs no change here.
const plat::DialogTemplate Template_SETTPARA{"SETTPARA", "OPPSETT", 22,
                                             0,          151,       105,
                                             "Helv",     8,         WsCaption | WsSysMenu | DsModalFrame,
                                             0,          kControls, static_cast<int>(std::size(kControls))};

// lang::english picks English; every other language value gets the Norwegian text.
std::string settingsUnreadText(int language) {
    if (lang::english(language))
        return "FILE ERROR\n\nThe settings file could not be read at start-up,\nand the settings in it would "
               "be "
               "lost.\nIt is unchanged.";
    return "FILFEIL\n\nInnstillingsfilen kunne ikke leses ved oppstart,\nog valgene i den ville g\xE5 tapt.\n"
           "Den er uendret.";
}

// ---------------------------------------------------------------------------------------------
// Base dialog

void Cwm_SETTPARABaseDlg::InitLook() {
    // The eight tool buttons, "Ingen" and their group box all get the grey background.
    const struct {
        CUserButton* member;
        int id;
    } members[] = {{&m_btn101, 101}, {&m_btn102, 102},   {&m_btn103, 103}, {&m_btn104, 104},
                   {&m_btn106, 106}, {&m_group100, 100}, {&m_btn110, 110}, {&m_btn111, 111},
                   {&m_btn112, 112}, {&m_btn113, 113}};
    for (const auto& m : members)
        Look(Attach(*m.member, m.id), kGrey);
}

// ---------------------------------------------------------------------------------------------
// Dialog

PLAT_BEGIN_MESSAGE_MAP(Cwm_SETTPARADlg, Cwm_SETTPARABaseDlg)
    plat::onCommand(kSave, &Cwm_SETTPARADlg::OnSaveSettings),
PLAT_END_MESSAGE_MAP()

int Cwm_SETTPARADlg::UserInitDialog() {
    // The start-up tool's button; none for a tool without one.
    int id = g_startModule <= 0 ? kNone : 0;
    // Example: g_startModule 4 checks 104, and 0 or a negative value checks "Ingen". For 5, no
    // button matches and none is checked; a save then gives 105, which keeps 5.
    for (int b : kToolButtons)
        if (b - 100 == g_startModule) id = b;
    if (id) button(id)->setCheck(plat::BstChecked);
    SetEnglishTexts("SETUP", {{2, "Close"}, {kSave, "Save settings"}});
    return 1;
}

void Cwm_SETTPARADlg::OnSaveSettings() {
    // A button counts only when it is fully checked.
    auto checked = [this](int id) { return button(id)->check() == plat::BstChecked; };
    // The first of 101 to 104 that is checked, else 105 (a tool that opens nothing); then
    // "Ingen" and 110 to 113, each overruling the earlier.
    int result = 105;
    // Example: with 102 and 111 checked, result is first 102 and then 111, so g_startModule
    // becomes 11. With nothing checked it stays 105 and becomes 5, and "Ingen" alone gives 100,
    // which becomes 0.
    for (int id : {101, 102, 103, 104})
        if (checked(id)) {
            result = id;
            break;
        }
    if (checked(kNone)) result = 100;
    for (int id : {110, 111, 112, 113})
        if (checked(id)) result = id;
    g_startModule = result - 100;

    // A successful save shows nothing.
    if (savesettings()) return;
    // The file is unchanged: say why.
    const std::string text =
        settingsFileUnread()
            ? settingsUnreadText(g_language)
            : listbox::rewriteFailedText(g_language, settingsWriteStatus(), settingsWriteRefusal(),
                                         "The settings file", "Innstillingsfilen");
    // The box is owned by the dialog, and the dialog stays open after it.
    plat::messageBox(this, text.c_str(), "ATOLYN", plat::MbOk);
}

int Run_SETTPARA(plat::Window* parent) {
    return RunModalDialog<Cwm_SETTPARADlg>(Template_SETTPARA, parent);
}
