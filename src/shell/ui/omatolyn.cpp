/*
 * Defines the about box: its control template, the colours and fonts of its texts, its English
 * captions and the handlers behind the logo and the click areas. InitLook binds the styled members
 * to the template's controls by id, and UserInitDialog gives the English text for each id that has
 * one. Each click area opens one link with the desktop's handler, and a double click on the logo
 * shows the credits. Run_OMATOLYN shows the dialog modally on Template_OMATOLYN.
 */
#include "shell/ui/omatolyn.h"

#include "base/language.h"
#include "base/programfiles.h"
#include "base/settings.h"

#include <filesystem>
#include <iterator>

namespace {

using plat::ControlKind;
using plat::ControlTemplate;
using namespace plat; // style constants

// Two static styles: centred for the title and description lines, left-aligned without word wrap
// for the captions and link texts.
constexpr unsigned kCentred = SsCenter | SsNoPrefix;
constexpr unsigned kLabel = SsLeftNoWordWrap | SsNoPrefix;
// The click areas: owner-drawn buttons without text, which draw nothing.
constexpr unsigned kArea = BsOwnerDraw;

// Each line gives id, kind, style, text, then position and size; the trailing true appears only on
// the disabled controls. Each click area lies just over its link text: 126 at 11,205 covers text
// 130 at 11,204, and 127, 128 and 129 cover 131, 132 and 133 in the same way.
const ControlTemplate kControls[] = {
    {2, ControlKind::Button, BsPushButton | WsTabStop, "Lukk", 232, 2, 36, 12},
    {1, ControlKind::Button, BsDefPushButton | WsDisabled, "OK", 3, 4, 36, 12, true},
    {118, ControlKind::Button, BsOwnerDraw, "WMPGRAPHIC", 110, 4, 44, 44},
    {101, ControlKind::Static, kCentred, "ATOLYN", 92, 52, 76, 23},
    {10206, ControlKind::Static, kCentred, "for Linux", 60, 76, 150, 16},
    {10180, ControlKind::Static, kCentred, "Kjemisk oppslagsverk og kalkulator", 10, 98, 250, 13},
    {105, ControlKind::Static, kCentred, "Periodesystem, molekylkalkulator og balansering av ligninger", 10,
     121, 250, 9},
    {107, ControlKind::Static, kCentred,
     "Termokjemi, elektrokjemi, l\xF8selighetsprodukt, svake syrer og baser", 10, 132, 250, 9},
    {109, ControlKind::Static, kCentred, "Gasslover, enhetsomregninger og syre/base-indikatorer", 10, 143,
     250, 9},
    {111, ControlKind::Static, kCentred, "Kjemikaliedatabase med datablad, ordliste og spektroskopi", 10, 154,
     250, 9},
    {117, ControlKind::Static, kCentred, "Kurvetilpasning og 3-D molekylframviser", 10, 165, 250, 9},
    {108, ControlKind::Static, kLabel | WsDisabled, "", 10, 176, 250, 9, true},
    {110, ControlKind::Static, kLabel | WsDisabled, "", 10, 176, 250, 9, true},
    {112, ControlKind::Static, kLabel | WsDisabled, "", 10, 176, 250, 9, true},
    {134, ControlKind::Button, BsGroupBox, "Mer om ATOLYN", 7, 194, 257, 37},
    {130, ControlKind::Static, kLabel, "ATOLYN: beskrivelse av programmet (README.md)", 11, 204, 249, 9},
    {126, ControlKind::Button, kArea, "", 11, 205, 246, 7},
    {113, ControlKind::Static, kLabel, "E-mail:", 11, 219, 21, 8},
    {131, ControlKind::Static, kLabel, "ny melding", 34, 219, 53, 9},
    {127, ControlKind::Button, kArea, "", 35, 220, 51, 7},
    {124, ControlKind::Static, kLabel, "Mirror: ", 114, 219, 21, 8},
    {132, ControlKind::Static, kLabel, "Datakilder", 138, 219, 86, 9},
    {128, ControlKind::Button, kArea, "", 140, 220, 81, 6},
    {133, ControlKind::Static, kLabel | WsDisabled, "ny melding", 5, 240, 52, 10, true},
    {129, ControlKind::Button, kArea | WsDisabled, "", 19, 242, 48, 6, true},
    {125, ControlKind::Static, kCentred, "Laget av ATOLYN-utviklerne", 77, 239, 103, 8},
};

// A file link to one of the program's documents: the installed copy beside an installed
// program, the source tree's beside a program run from its build folder.
std::string pageLink(const std::filesystem::path& page) {
    return "file://" + page.lexically_normal().string();
}

} // namespace

// The control count comes from the array, so a line added to kControls needs no change here.
const plat::DialogTemplate Template_OMATOLYN{"OMATOLYN", "OM ATOLYN", 8,
                                             0,          270,         255,
                                             "Helv",     8,           WsCaption | WsSysMenu | DsModalFrame,
                                             0,          kControls,   static_cast<int>(std::size(kControls))};

// The link is built again on each click, so it follows whatever programFiles() reports at that
// moment.
std::string aboutReadmeLink() {
    return pageLink(programFiles().readme);
}

std::string aboutSourcesLink() {
    return pageLink(programFiles().sources);
}

// Only lang::english picks the English text; every other language value gets the Norwegian one.
std::string aboutCreditsText(int language) {
    if (lang::english(language)) return "PROGRAM DEV.\n\nIdea and programming : the ATOLYN developers";
    return "PROGRAMUTVIKLING\n\nIde og programmering : ATOLYN-utviklerne";
}

// ---------------------------------------------------------------------------------------------
// Base dialog

void Cwm_OMATOLYNBaseDlg::InitLook() {
    // Each Attach binds a member to the template control with that id; Look then sets its
    // background and, where given, the font face, size and weight.
    Attach(m_logo, 118).SetPicture("DUVAVIDA", 1, DRAWBMP_CENTER);
    Look(Attach(m_name, 101), kGrey, "Helv", 32, kBold);
    Look(Attach(m_heading, 10180), kGrey, "Helv", 19, kBold);
    Look(Attach(m_subtitle, 10206), kGrey, "Helv", 24, kBold);
    // The five description lines keep the dialog's font and only take the grey background.
    const int info[] = {105, 107, 109, 111, 117};
    for (size_t i = 0; i < std::size(info); ++i)
        Look(Attach(m_info[i], info[i]), kGrey);
    // These statics are empty and disabled in the template; styling them only keeps them on the
    // same background as the rest.
    const int hidden[] = {108, 110, 112};
    for (size_t i = 0; i < std::size(hidden); ++i)
        Look(Attach(m_hidden[i], hidden[i]), kGrey);
    Look(Attach(m_mailCaption, 113), kGrey);
    Look(Attach(m_mirrorCaption, 124), kGrey);
    Look(Attach(m_author, 125), kGrey);
    Look(Attach(m_linkFrame, 134), kGrey);
    // m_links[0] to m_links[3] take ids 130 to 133 in order, all drawn as blue link text.
    for (int i = 0; i < 4; ++i)
        Look(Attach(m_links[i], 130 + i), kBlueText, "Helv", 11, kNormal, true);
}

// ---------------------------------------------------------------------------------------------
// Dialog

PLAT_BEGIN_MESSAGE_MAP(Cwm_OMATOLYNDlg, Cwm_OMATOLYNBaseDlg)
    plat::onNotify(plat::BnDoubleClicked, 118, &Cwm_OMATOLYNDlg::OnLogoDoubleClicked),
        plat::onCommand(126, &Cwm_OMATOLYNDlg::OnLink126), plat::onCommand(127, &Cwm_OMATOLYNDlg::OnLink127),
        plat::onCommand(128, &Cwm_OMATOLYNDlg::OnLink128), plat::onCommand(129, &Cwm_OMATOLYNDlg::OnLink129),
PLAT_END_MESSAGE_MAP()

int Cwm_OMATOLYNDlg::UserInitDialog() {
    // The caption and these texts are keyed by control id; ids not listed here, such as 101
    // "ATOLYN", 10206, 113 and 124, have no English text of their own and keep the template's.
    SetEnglishTexts("ABOUT ATOLYN",
                    {
                        {2, "Close"},
                        {10180, "Chemistry reference and calculator"},
                        {105, "Periodic table, molecular calculator and equation balancing"},
                        {107, "Thermochemistry, electrochemistry, solubility products, weak acids and bases"},
                        {109, "Gas laws, unit conversions and acid-base indicators"},
                        {111, "Chemical database with data sheets, glossary and spectroscopy"},
                        {117, "Curve fitting and 3-D molecule viewer"},
                        {134, "More about ATOLYN"},
                        {130, "ATOLYN: description of the program (README.md)"},
                        {131, "new message"},
                        {132, "Data sources"},
                        {133, "new message"},
                        {125, "Made by the ATOLYN developers"},
                    });
    return 1;
}

void Cwm_OMATOLYNDlg::OnLogoDoubleClicked() {
    // The credits are built from g_language on each double click, so they follow a language change
    // made while the box is open.
    plat::messageBox(this, aboutCreditsText(g_language).c_str(), "ATOLYN", plat::MbOk);
}

// Each link opens with the desktop's handler; a link that cannot be opened shows nothing.
void Cwm_OMATOLYNDlg::OnLink126() {
    plat::openLink(aboutReadmeLink().c_str());
}
void Cwm_OMATOLYNDlg::OnLink127() {
    // 127 and 129 both open a new mail message; 129 lies over the second "ny melding" text 133,
    // which the template disables along with 129 itself.
    plat::openLink(kAboutMailLink);
}
void Cwm_OMATOLYNDlg::OnLink128() {
    plat::openLink(aboutSourcesLink().c_str());
}
void Cwm_OMATOLYNDlg::OnLink129() {
    plat::openLink(kAboutMailLink);
}

int Run_OMATOLYN(plat::Window* parent) {
    // The dialog's end code is the runner's result.
    return RunModalDialog<Cwm_OMATOLYNDlg>(Template_OMATOLYN, parent);
}
