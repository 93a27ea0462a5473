/*
 * Builds the gas equations dialog and runs it modally. A control table lays out four relations as
 * printed formulas. The base dialog styles the labels, group boxes and black-rectangle pieces, and
 * the derived dialog routes the events. When an edit of a relation gets the focus, that relation
 * is recorded in g_gasLaw through gaslaw::lawOfField. Enter fires the default button kCalculate,
 * whose handler reads that relation's fields, lets gaslaw::solve choose an outcome, and then
 * either writes the texts back or shows a message.
 */
#include "tables/ui/gaseq1.h"

#include "base/settings.h"
#include "gui/fieldmap.h"
#include "tables/gaslaw.h"

#include <iterator>

// Starts at 0 and is set only in OnFieldFocus in this file; as a namespace-scope global it keeps
// its value when the dialog is closed and opened again.
int g_gasLaw = 0;

namespace {

using plat::ControlKind;
using plat::ControlTemplate;
using namespace plat; // style constants

// The template names this id as its default button, so pressing Enter in any field sends this
// command to OnCalculate through the message map.
constexpr int kCalculate = 10260;
// Every input field is bordered, reachable by Tab and scrolls horizontally, so numbers longer than
// the 32 or 40 unit width can still be typed.
constexpr unsigned kField = WsBorder | WsTabStop | EsAutoHScroll;
// Labels neither wrap nor treat '&' as a mnemonic prefix, so the runs of blanks in the letter
// lines stay on one line exactly as spaced.
constexpr unsigned kLabel = SsLeftNoWordWrap | SsNoPrefix;
// InitLook finds the fraction bars and brackets by this static type and paints them black on
// black.
constexpr unsigned kBlack = SsBlackRect;
// The spare edits are disabled, and their ids (105, 119 to 130) lie outside every focus range of
// the message map, so they never select a relation.
constexpr unsigned kSpare = WsBorder | WsDisabled | EsAutoHScroll;

// Each relation is printed as a formula: a line of letters over the fields names the
// quantities (with their indices two units lower), the units follow the fields, a "3" three
// units higher is the cube of dm, and black rectangles draw the fraction bars and brackets.
// The letter lines 142 and 192 place their letters by runs of blanks over the fields.
// clang-format off
const ControlTemplate kControls[] = {
    // The ideal gas law: P * V = n * R * T.
    {141, ControlKind::Button, BsGroupBox, "Ideell Gasslov     ", 4, 4, 292, 48},
    {142, ControlKind::Static, kLabel,
     "P                *             V                  =            n                *         R                                T",
     30, 14, 238, 8},
    {101, ControlKind::Edit, kField, "", 16, 26, 32, 12},
    {131, ControlKind::Static, kLabel, "atm  *", 49, 28, 18, 8},
    {102, ControlKind::Edit, kField, "", 74, 26, 32, 12},
    {132, ControlKind::Static, kLabel, "dm    =", 108, 28, 22, 8},
    {133, ControlKind::Static, kLabel, "3", 117, 25, 4, 8},
    {103, ControlKind::Edit, kField, "", 136, 26, 32, 12},
    {134, ControlKind::Static, kLabel, "mol * 0.082057", 170, 28, 45, 8},
    {136, ControlKind::Static, kLabel, "dm   * atm", 216, 20, 31, 8},
    {137, ControlKind::Static, kLabel, "3", 225, 17, 4, 8},
    {135, ControlKind::Static, kLabel, "________", 220, 23, 23, 8},
    {138, ControlKind::Static, kLabel, "mol * K", 221, 32, 21, 8},
    {139, ControlKind::Static, kLabel, "*", 248, 28, 3, 8},
    {104, ControlKind::Edit, kField, "", 252, 26, 32, 12},
    {140, ControlKind::Static, kLabel, "K", 286, 28, 4, 8},

    // The combined gas law: P1 * V1 / T1 = P2 * V2 / T2.
    {164, ControlKind::Button, BsGroupBox, "Kombinert Gasslov", 4, 56, 292, 60},
    {143, ControlKind::Static, kLabel, "P", 25, 65, 4, 8},
    {144, ControlKind::Static, kLabel, "1", 29, 67, 4, 8},
    {145, ControlKind::Static, kLabel, "V", 77, 65, 4, 8},
    {146, ControlKind::Static, kLabel, "1", 81, 67, 4, 8},
    {106, ControlKind::Edit, kField, "", 12, 74, 32, 12},
    {156, ControlKind::Static, kLabel, "atm *", 46, 76, 16, 8},
    {107, ControlKind::Edit, kField, "", 64, 74, 32, 12},
    {157, ControlKind::Static, kLabel, "dm", 98, 76, 10, 8},
    {158, ControlKind::Static, kLabel, "3", 107, 73, 4, 8},
    {204, ControlKind::Static, kBlack, "", 10, 88, 103, 1},
    {147, ControlKind::Static, kLabel, "T", 58, 91, 4, 8},
    {148, ControlKind::Static, kLabel, "1", 62, 93, 4, 8},
    {108, ControlKind::Edit, kField, "", 45, 100, 32, 12},
    {159, ControlKind::Static, kLabel, "K", 79, 102, 4, 8},
    {155, ControlKind::Static, kLabel, "=", 118, 85, 5, 8},
    {149, ControlKind::Static, kLabel, "P", 141, 65, 4, 8},
    {150, ControlKind::Static, kLabel, "2", 145, 67, 4, 8},
    {151, ControlKind::Static, kLabel, "V", 193, 65, 4, 8},
    {152, ControlKind::Static, kLabel, "2", 197, 67, 4, 8},
    {109, ControlKind::Edit, kField, "", 128, 74, 32, 12},
    {160, ControlKind::Static, kLabel, "atm *", 162, 76, 16, 8},
    {110, ControlKind::Edit, kField, "", 180, 74, 32, 12},
    {161, ControlKind::Static, kLabel, "dm", 214, 76, 10, 8},
    {162, ControlKind::Static, kLabel, "3", 223, 73, 4, 8},
    {206, ControlKind::Static, kBlack, "", 126, 88, 103, 1},
    {153, ControlKind::Static, kLabel, "T", 174, 91, 4, 8},
    {154, ControlKind::Static, kLabel, "2", 178, 93, 4, 8},
    {111, ControlKind::Edit, kField, "", 161, 100, 32, 12},
    {163, ControlKind::Static, kLabel, "K", 195, 102, 4, 8},

    // Graham's law of diffusion: v1 / v2 = (m2 / m1)^1/2, with densities in place of masses.
    {196, ControlKind::Button, BsGroupBox, "Diffusjon              ", 4, 120, 292, 60},
    {165, ControlKind::Static, kLabel, "v", 25, 129, 4, 8},
    {166, ControlKind::Static, kLabel, "1", 29, 131, 4, 8},
    {112, ControlKind::Edit, kField, "", 12, 138, 32, 12},
    {169, ControlKind::Static, kLabel, "m/s", 46, 140, 11, 8},
    {207, ControlKind::Static, kBlack, "", 10, 152, 49, 1},
    {167, ControlKind::Static, kLabel, "v", 25, 155, 4, 8},
    {168, ControlKind::Static, kLabel, "2", 29, 157, 4, 8},
    {113, ControlKind::Edit, kField, "", 12, 164, 32, 12},
    {171, ControlKind::Static, kLabel, "m/s", 46, 166, 11, 8},
    {197, ControlKind::Static, kLabel, "=", 68, 149, 5, 8},
    {198, ControlKind::Static, kBlack, "", 82, 133, 1, 44},
    {199, ControlKind::Static, kBlack, "", 82, 133, 4, 1},
    {200, ControlKind::Static, kBlack, "", 82, 176, 4, 1},
    {173, ControlKind::Static, kLabel, "m", 88, 140, 6, 8},
    {174, ControlKind::Static, kLabel, "2", 94, 142, 4, 8},
    {175, ControlKind::Static, kLabel, "(d  )", 99, 140, 12, 8},
    {176, ControlKind::Static, kLabel, "2", 105, 142, 4, 8},
    {114, ControlKind::Edit, kField, "", 120, 138, 40, 12},
    {205, ControlKind::Static, kBlack, "", 86, 152, 80, 1},
    {177, ControlKind::Static, kLabel, "m", 88, 166, 6, 8},
    {178, ControlKind::Static, kLabel, "1", 94, 168, 4, 8},
    {179, ControlKind::Static, kLabel, "(d  )", 99, 166, 12, 8},
    {180, ControlKind::Static, kLabel, "1", 105, 168, 4, 8},
    {115, ControlKind::Edit, kField, "", 120, 164, 40, 12},
    {201, ControlKind::Static, kBlack, "", 170, 133, 1, 44},
    {202, ControlKind::Static, kBlack, "", 167, 133, 4, 1},
    {203, ControlKind::Static, kBlack, "", 167, 176, 4, 1},
    {195, ControlKind::Static, kLabel, "1/2", 174, 127, 22, 15},

    // The kinetic energy: Ek = 1/2 * m * v^2.
    {208, ControlKind::Button, BsGroupBox, "Kinetisk Energi", 4, 184, 292, 40},
    {188, ControlKind::Static, kLabel, "E", 25, 193, 4, 8},
    {193, ControlKind::Static, kLabel, "k", 29, 195, 4, 8},
    {192, ControlKind::Static, kLabel, "=                    m               * ", 52, 193, 79, 8},
    {170, ControlKind::Static, kLabel, "v", 148, 193, 4, 8},
    {116, ControlKind::Edit, kField, "", 12, 202, 32, 12},
    {185, ControlKind::Static, kLabel, "J", 46, 204, 3, 8},
    {189, ControlKind::Static, kLabel, "=", 52, 204, 5, 8},
    {186, ControlKind::Static, kLabel, "1/2 *", 59, 204, 14, 8},
    {117, ControlKind::Edit, kField, "", 75, 202, 40, 12},
    {187, ControlKind::Static, kLabel, "kg *", 117, 204, 12, 8},
    {209, ControlKind::Static, kBlack, "", 131, 199, 1, 18},
    {210, ControlKind::Static, kBlack, "", 131, 199, 3, 1},
    {211, ControlKind::Static, kBlack, "", 131, 216, 3, 1},
    {118, ControlKind::Edit, kField, "", 134, 202, 32, 12},
    {190, ControlKind::Static, kLabel, "m/s", 168, 204, 11, 8},
    {212, ControlKind::Static, kBlack, "", 181, 199, 1, 18},
    {213, ControlKind::Static, kBlack, "", 179, 199, 3, 1},
    {214, ControlKind::Static, kBlack, "", 179, 216, 3, 1},
    {194, ControlKind::Static, kLabel, "2", 183, 193, 8, 15},

    {2, ControlKind::Button, BsPushButton | WsTabStop, "Lukk", 250, 228, 46, 14},
    {1, ControlKind::Button, BsDefPushButton | WsDisabled, "OK", 250, 228, 46, 14, true},
    {kCalculate, ControlKind::Button, BsDefPushButton, "Beregn", 250, 228, 46, 14, true},

    // Controls without a role.
    {105, ControlKind::Edit, kSpare, "", 0, 0, 32, 12, true},
    {119, ControlKind::Edit, kSpare, "", 0, 0, 32, 12, true},
    {120, ControlKind::Edit, kSpare, "", 0, 0, 32, 12, true},
    {121, ControlKind::Edit, kSpare, "", 0, 0, 32, 12, true},
    {122, ControlKind::Edit, kSpare, "", 0, 0, 32, 12, true},
    {123, ControlKind::Edit, kSpare, "", 0, 0, 32, 12, true},
    {124, ControlKind::Edit, kSpare, "", 0, 0, 32, 12, true},
    {125, ControlKind::Edit, kSpare, "", 0, 0, 32, 12, true},
    {126, ControlKind::Edit, kSpare, "", 0, 0, 32, 12, true},
    {127, ControlKind::Edit, kSpare, "", 0, 0, 32, 12, true},
    {128, ControlKind::Edit, kSpare, "", 0, 0, 32, 12, true},
    {129, ControlKind::Edit, kSpare, "", 0, 0, 32, 12, true},
    {130, ControlKind::Edit, kSpare, "", 0, 0, 32, 12, true},
    {172, ControlKind::Static, kLabel | WsDisabled, "", 0, 0, 4, 8, true},
    {181, ControlKind::Static, kLabel | WsDisabled, "kg (kg/dm  )", 0, 0, 36, 8, true},
    {182, ControlKind::Static, kLabel | WsDisabled, "3", 0, 0, 4, 8, true},
    {183, ControlKind::Static, kLabel | WsDisabled, "kg (kg/dm  )", 0, 0, 36, 8, true},
    {184, ControlKind::Static, kLabel | WsDisabled, "3", 0, 0, 4, 8, true},
    {191, ControlKind::Static, kLabel | WsDisabled, "", 0, 0, 4, 8, true},
};
// clang-format on

} // namespace

// The default id kCalculate is what makes Enter reach OnCalculate; the control count is taken from
// the array, so rows added to kControls need no other change here.
const plat::DialogTemplate Template_GASEQ1{"GASEQ1",
                                           "GASSLIKNINGER",
                                           0,
                                           0,
                                           300,
                                           246,
                                           "Helv",
                                           8,
                                           WsCaption | WsSysMenu | DsModalFrame,
                                           kCalculate,
                                           kControls,
                                           static_cast<int>(std::size(kControls))};

// ---------------------------------------------------------------------------------------------
// Base dialog: every label, group box and piece on light grey, the pieces black

void Cwm_GASEQ1BaseDlg::InitLook() {
    // Every group box in the template, found by kind and style, is attached to a new wrapper owned
    // by m_groups and drawn on grey.
    for (int id : TemplateIds(ControlKind::Button, BsGroupBox))
        Look(AttachNew(m_groups, id), kGrey);
    // Every static in the template is attached and kept in m_labels for the dialog's lifetime,
    // including the disabled spare labels.
    for (int id : TemplateIds(ControlKind::Static)) {
        CUserStatic& label = AttachNew(m_labels, id);
        // Masking with SsTypeMask compares only the static's type bits, so the kBlack pieces are
        // found whatever other flags they carry. Ids 194 and 195 are the exponents "2" and "1/2",
        // which have 15-unit-tall boxes and get a 24-size face.
        if ((label->style() & SsTypeMask) == SsBlackRect)
            Look(label, false, 0, plat::kBlack, plat::kBlack);
        else if (id == 194 || id == 195)
            Look(label, kGrey, "Helv", 24, kNormal);
        else
            Look(label, kGrey);
    }
}

// ---------------------------------------------------------------------------------------------
// Dialog

PLAT_BEGIN_MESSAGE_MAP(Cwm_GASEQ1Dlg, Cwm_GASEQ1BaseDlg)
    plat::onCommandRange(101, 104, &Cwm_GASEQ1Dlg::OnFieldFocus, plat::EnSetFocus),
        plat::onCommandRange(106, 111, &Cwm_GASEQ1Dlg::OnFieldFocus, plat::EnSetFocus),
        plat::onCommandRange(112, 115, &Cwm_GASEQ1Dlg::OnFieldFocus, plat::EnSetFocus),
        plat::onCommandRange(116, 118, &Cwm_GASEQ1Dlg::OnFieldFocus, plat::EnSetFocus),
        plat::onCommand(kCalculate, &Cwm_GASEQ1Dlg::OnCalculate),
PLAT_END_MESSAGE_MAP()

int Cwm_GASEQ1Dlg::UserInitDialog() {
    // Only the caption, Close and the four group box titles get English texts; the formula letters
    // and units read the same in both languages.
    SetEnglishTexts("GAS EQUATIONS", {
                                         {2, "Close"},
                                         {141, "The Ideal Gas Law"},
                                         {164, "Combined Gas Law"},
                                         {196, "Graham's Law Of Diffusion"},
                                         {208, "Kinetic Energy"},
                                     });
    return 1;
}

// The message map sends the EnSetFocus notice of four id ranges here, one range per relation: 101
// to 104, 106 to 111, 112 to 115 and 116 to 118. lawOfField turns the id into the relation number,
// so the field entered last decides what Enter solves.
void Cwm_GASEQ1Dlg::OnFieldFocus(int id) {
    g_gasLaw = gaslaw::lawOfField(id);
}

void Cwm_GASEQ1Dlg::OnCalculate() {
    // lawFields lists the ids of the selected relation's fields, and only those fields are read as
    // text, so fields of the other relations are ignored.
    FieldMap texts = readFields(*this, gaslaw::lawFields(g_gasLaw));
    // solve decides the outcome from the texts alone and may change the map, which is written back
    // only in the Solved case.
    switch (gaslaw::solve(g_gasLaw, texts)) {
    case gaslaw::Outcome::Solved: // the one field that was not given
        // Writes the whole map back to the dialog, which fills in the field that was empty.
        writeFields(*this, texts);
        break;
    case gaslaw::Outcome::Fields:
        // The message text follows g_language, while the caption is the same in both languages;
        // the fields are left as typed.
        plat::messageBox(this, gaslaw::fieldsErrorText(g_language), "ATOLYN", plat::MbOk);
        break;
    case gaslaw::Outcome::Denominator:
        // Has its own message text, chosen by g_language; the fields are left as typed, as in the
        // Fields case.
        plat::messageBox(this, gaslaw::denominatorErrorText(g_language), "ATOLYN", plat::MbOk);
        break;
    case gaslaw::Outcome::Nothing:
        // No message is shown and no field changes.
        break;
    }
}

int Run_GASEQ1(plat::Window* parent) {
    // Shows the dialog modally over parent and returns its result.
    return RunModalDialog<Cwm_GASEQ1Dlg>(Template_GASEQ1, parent);
}
