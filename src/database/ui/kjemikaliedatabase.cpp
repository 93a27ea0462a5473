/*
 * Runs the chemical database dialog. The constant control table builds the window, and InitLook
 * gives its labels, read-only fields and check, radio and group buttons their grey look. The
 * message map sends each button to a handler. Handlers that write set g_dbPendingOp, steps and
 * searches pick a Walk, and both call Execute. Execute runs the store part when an operation is
 * pending, then searches or steps through m_browser. ShowRecord writes the record arrived at into
 * the form and snapshots it with RememberShown, so HasUnsavedChanges and MayLeaveRecord can ask
 * before any later run replaces it. Options, properties and modes live in g_db* globals, which
 * InitDatabase checks and resets before the first run.
 */
#include "database/ui/kjemikaliedatabase.h"

#include "base/language.h"
#include "base/settings.h"
#include "database/dbexec.h"
#include "database/dbexporthtml.h"
#include "database/dbrecord.h"
#include "database/dbshared.h"
#include "database/ui/datablad.h"
#include "engine/errtext.h"
#include "gui/fieldmap.h"
#include "gui/listedit.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>

namespace {

using plat::ControlKind;
using plat::ControlTemplate;
using namespace plat; // style constants
using namespace dbform;

// Control ids the code below refers to by name; the read-only check box shows whether the record
// shown has data-sheet text.
constexpr int kSheetCheck = 10057;
constexpr int kDataSheet = 10058;
constexpr int kFormulaInfo = 10081;
constexpr int kLogo = 10079;
constexpr int kPageName = 10118;
// Id of the first of three radio buttons; ids 115, 116 and 117 map to g_dbSearchMode 0, 1 and 2 by
// subtracting this value.
constexpr int kFirstMode = 115;
constexpr int kWholeName = 10039;
constexpr int kAutoMass = 10047;
// The checkbox at kDeleteWarning is inverted against its global: checked means g_dbDeleteWarning
// is 0, and then clearing and deleting ask first.
constexpr int kSaveAfter = 10048;
constexpr int kDeleteWarning = 10055;
// Unit labels of the two numeric search rows: degree mark, unit, superscript.
constexpr int kUnits1[3] = {162, 190, 191};
// The second numeric search row's labels, used by FillProperties in the same order as kUnits1.
constexpr int kUnits2[3] = {164, 165, 163};

constexpr unsigned kLabel = SsLeftNoWordWrap | SsNoPrefix;
constexpr unsigned kEdit = WsBorder | WsTabStop | EsAutoHScroll;
// Read-only fields; InitLook tests EsReadOnly on edits to give these the grey look.
constexpr unsigned kShown = WsBorder | EsAutoHScroll | EsReadOnly;
constexpr unsigned kPush = BsPushButton | WsTabStop;
constexpr unsigned kCheck = BsAutoCheckBox | WsTabStop;

// The record form: three columns of rows 13 units apart; a label left of its field, a unit
// right of it, a superscript two units above the unit's text.
#define ROW(r) (150 + 13 * (r))
// The text sits 2 units below the row top so 8-unit text centres beside a 12-unit edit; for
// example ROW(3) is 189, so the label lands at 191.
#define LABEL(id, text, x, y, cx)                                                                            \
    { id, ControlKind::Static, kLabel, text, x, (y) + 2, cx, 8 }
// Superscripts keep the row's top and a 7-unit height, so they sit higher than the LABEL text
// beside them.
#define SUPER(id, text, x, y, cx)                                                                            \
    { id, ControlKind::Static, kLabel, text, x, y, cx, 7 }
#define EDIT(id, x, y, cx)                                                                                   \
    { id, ControlKind::Edit, kEdit, "", x, y, cx, 12 }
#define SHOWN(id, x, y, cx)                                                                                  \
    { id, ControlKind::Edit, kShown, "", x, y, cx, 12 }
#define BUTTON(id, text, x, y, cx)                                                                           \
    { id, ControlKind::Button, kPush, text, x, y, cx, 14 }

// Columns of the form: labels at L, fields at F.
constexpr int L1 = 8, F1 = 82, W1 = 112;    // ends at 194
constexpr int L2 = 204, F2 = 282;           // qualifier 16 wide, value after it
constexpr int L3 = 392, F3 = 460, W3 = 110; // ends at 570

// Every control of the window in one table; InitLook walks it in order to attach look wrappers, so
// a new control gets its look by its kind and style here.
const ControlTemplate kControls[] = {
    // Search.
    {400, ControlKind::Button, BsGroupBox, "S\xF8k", 4, 2, 340, 114},
    LABEL(401, "Navn", 10, 14, 36),
    {kSearchName, ControlKind::ComboBox, CbsDropDown | CbsSort | CbsAutoHScroll | WsVScroll | WsTabStop, "",
     48, 14, 166, 120},
    LABEL(402, "CAS-nr.", 10, 30, 36),
    EDIT(kSearchCas, 48, 30, 70),
    LABEL(403, "Etikett", 126, 30, 30),
    EDIT(kSearchLabel, 158, 30, 56),
    LABEL(404, "Formel", 10, 46, 36),
    EDIT(kSearchFormula, 48, 46, 166),
    {kProperty1, ControlKind::ComboBox, CbsDropDownList | WsVScroll | WsTabStop, "", 10, 62, 76, 120},
    EDIT(kSearchValue1, 90, 62, 70),
    SUPER(kUnits1[0], "", 163, 61, 5),
    LABEL(kUnits1[1], "", 168, 62, 28),
    SUPER(kUnits1[2], "", 196, 61, 6),
    {kProperty2, ControlKind::ComboBox, CbsDropDownList | WsVScroll | WsTabStop, "", 10, 78, 76, 120},
    EDIT(kSearchValue2, 90, 78, 70),
    SUPER(kUnits2[0], "", 163, 77, 5),
    LABEL(kUnits2[1], "", 168, 78, 28),
    SUPER(kUnits2[2], "", 196, 77, 6),
    LABEL(405, "Toleranse +/- ", 10, 96, 50),
    EDIT(kTolerance, 62, 96, 60),
    {406, ControlKind::Button, BsGroupBox, "Formels\xF8k", 224, 10, 114, 52},
    {kFirstMode, ControlKind::Button, BsAutoRadioButton | WsGroup | WsTabStop, "Vanlig", 232, 21, 100, 10},
    {kFirstMode + 1, ControlKind::Button, BsAutoRadioButton, "Kval./kvant.", 232, 33, 100, 10},
    {kFirstMode + 2, ControlKind::Button, BsAutoRadioButton, "Kval.", 232, 45, 100, 10},
    {kWholeName, ControlKind::Button, kCheck | WsGroup, "S\xF8k p\xE5 hele navn/formler", 130, 97, 92, 10},
    BUTTON(221, "S\xF8ke", 224, 68, 55),
    {224, ControlKind::Button, BsDefPushButton | WsTabStop, "-->", 283, 68, 55, 14},
    BUTTON(10042, "Fjerne s\xF8ketekst", 224, 94, 114),

    // Steps through the records and the files.
    {407, ControlKind::Button, BsGroupBox, "Poster og filer", 350, 2, 136, 114},
    BUTTON(170, "<<", 358, 14, 28),
    BUTTON(10075, "<", 389, 14, 28),
    BUTTON(10076, ">", 420, 14, 28),
    BUTTON(10080, ">>", 451, 14, 28),
    LABEL(408, "Postpos.", 358, 36, 40),
    SHOWN(kPosition, 400, 36, 79),
    LABEL(409, "Filpos.", 358, 52, 40),
    SHOWN(kFilePosition, 400, 52, 79),
    LABEL(410, "Databasefil", 358, 72, 120),
    BUTTON(10128, "<", 358, 84, 22),
    SHOWN(kFileName, 383, 85, 70),
    BUTTON(10127, ">", 457, 84, 22),

    // The logo, the formula-information window and the close button.
    {kLogo, ControlKind::Button, BsOwnerDraw | WsDisabled, "", 496, 4, 70, 74},
    {kFormulaInfo, ControlKind::Button, kPush, "Formel", 496, 84, 70, 14},
    BUTTON(2, "Lukk", 496, 102, 70),

    // The formula error of the record shown, or the search's notice.
    {411, ControlKind::Button, BsGroupBox, "Formelfeilmeldinger", 4, 118, 570, 26},
    SHOWN(kError, 10, 128, 558),

    // The record form, first column.
    LABEL(420, "Navn", L1, ROW(0), 72),
    EDIT(10017, F1, ROW(0), W1),
    LABEL(421, "Alternative navn", L1, ROW(1), 72),
    EDIT(10035, F1, ROW(1), W1),
    LABEL(422, "Navn (eng.)", L1, ROW(2), 72),
    EDIT(10083, F1, ROW(2), W1),
    LABEL(423, "CAS-nr.", L1, ROW(3), 72),
    EDIT(10018, F1, ROW(3), W1),
    LABEL(424, "Formel", L1, ROW(4), 72),
    EDIT(kFormFormula, F1, ROW(4), W1),
    LABEL(425, "Formelmasse", L1, ROW(5), 72),
    EDIT(kFormMass, F1, ROW(5), 80),
    LABEL(426, "g/mol", F1 + 83, ROW(5), 28),
    LABEL(427, "Etikett", L1, ROW(6), 72),
    EDIT(10077, F1, ROW(6), W1),
    LABEL(428, "Datablad nr.", L1, ROW(7), 72),
    EDIT(10227, F1, ROW(7), W1),
    LABEL(429, "Revidert", L1, ROW(8), 72),
    EDIT(10187, F1, ROW(8), W1),
    LABEL(430, "Produsent/import\xF8r", L1, ROW(9), 72),
    EDIT(10155, F1, ROW(9), W1),
    LABEL(431, "Emballasje/mengde", L1, ROW(10), 72),
    EDIT(10086, F1, ROW(10), W1),
    LABEL(432, "Referanser", L1, ROW(11), 72),
    EDIT(10240, F1, ROW(11), W1),
    LABEL(433, "Annet", L1, ROW(12), 72),
    EDIT(10087, F1, ROW(12), W1),

    // Second column: qualifier and value pairs with their units.
    LABEL(440, "Farge", L2, ROW(0), 76),
    EDIT(10028, F2, ROW(0), 100),
    LABEL(441, "Utseende/konsistens", L2, ROW(1), 76),
    EDIT(10029, F2, ROW(1), 100),
    LABEL(442, "Lukt", L2, ROW(2), 76),
    EDIT(10053, F2, ROW(2), 100),
    LABEL(443, "Tetthet", L2, ROW(3), 76),
    EDIT(10110, F2, ROW(3), 16),
    EDIT(10109, F2 + 18, ROW(3), 54),
    LABEL(444, "kg/dm", F2 + 75, ROW(3), 21),
    SUPER(445, "3", F2 + 95, ROW(3), 5),
    LABEL(446, "Tetthet (luft=1)", L2, ROW(4), 76),
    EDIT(10131, F2, ROW(4), 16),
    EDIT(10130, F2 + 18, ROW(4), 54),
    LABEL(447, "Smeltepunkt", L2, ROW(5), 76),
    EDIT(10024, F2, ROW(5), 16),
    EDIT(10021, F2 + 18, ROW(5), 54),
    SUPER(448, "o", F2 + 75, ROW(5), 5),
    LABEL(449, "C", F2 + 80, ROW(5), 8),
    LABEL(450, "Kokepunkt", L2, ROW(6), 76),
    EDIT(10025, F2, ROW(6), 16),
    EDIT(10022, F2 + 18, ROW(6), 54),
    SUPER(451, "o", F2 + 75, ROW(6), 5),
    LABEL(452, "C", F2 + 80, ROW(6), 8),
    LABEL(453, "Damptrykk", L2, ROW(7), 76),
    EDIT(10116, F2, ROW(7), 16),
    EDIT(10107, F2 + 18, ROW(7), 54),
    LABEL(454, "kPa", F2 + 75, ROW(7), 20),
    LABEL(455, "Flammepunkt", L2, ROW(8), 76),
    EDIT(10026, F2, ROW(8), 16),
    EDIT(10023, F2 + 18, ROW(8), 54),
    SUPER(456, "o", F2 + 75, ROW(8), 5),
    LABEL(457, "C", F2 + 80, ROW(8), 8),
    LABEL(458, "Brennbar grense", L2, ROW(9), 76),
    EDIT(10134, F2, ROW(9), 72),
    LABEL(459, "vol.%", F2 + 75, ROW(9), 24),
    LABEL(460, "Rel. permittivitet", L2, ROW(10), 76),
    EDIT(10124, F2, ROW(10), 34),
    LABEL(461, "ved", F2 + 37, ROW(10), 15),
    EDIT(10123, F2 + 53, ROW(10), 30),
    SUPER(462, "o", F2 + 86, ROW(10), 5),
    LABEL(463, "C", F2 + 91, ROW(10), 8),

    // Third column.
    LABEL(470, "L\xF8selighet (vann)", L3, ROW(0), 66),
    EDIT(10030, F3, ROW(0), 52),
    LABEL(471, "ved", F3 + 55, ROW(0), 15),
    EDIT(10140, F3 + 71, ROW(0), 26),
    SUPER(472, "o", F3 + 100, ROW(0), 5),
    LABEL(473, "C", F3 + 105, ROW(0), 6),
    LABEL(474, "L\xF8sningsmidler", L3, ROW(1), 66),
    EDIT(10031, F3, ROW(1), W3),
    LABEL(475, "Giftighet", L3, ROW(2), 66),
    EDIT(10032, F3, ROW(2), W3),
    LABEL(476, "Giftighet-metode", L3, ROW(3), 66),
    EDIT(10033, F3, ROW(3), W3),
    LABEL(477, "Adm. norm", L3, ROW(4), 66),
    EDIT(10135, F3, ROW(4), 52),
    EDIT(10136, F3 + 56, ROW(4), 54),
    LABEL(478, "TLV", L3, ROW(5), 66),
    EDIT(10132, F3, ROW(5), 52),
    EDIT(10153, F3 + 56, ROW(5), 54),

    // Storing, options, the data sheet and the HTML page.
    BUTTON(10043, "Klargj\xF8re ny post", L3, ROW(7) - 4, 87),
    BUTTON(10046, "Lagre", L3 + 91, ROW(7) - 4, 87),
    BUTTON(10050, "Overskrive", L3, ROW(8) - 1, 87),
    BUTTON(10049, "Slette", L3 + 91, ROW(8) - 1, 87),
    {kAutoMass, ControlKind::Button, kCheck, "Aut.formelmasseberegning", L3, ROW(9) + 3, 100, 10},
    {kSaveAfter, ControlKind::Button, kCheck, "Lagre i etterkant av post", L3, ROW(10) + 1, 100, 10},
    {kDeleteWarning, ControlKind::Button, kCheck, "Advarsel ved sletting", L3 + 104, ROW(9) + 3, 78, 10},
    BUTTON(kDataSheet, "Vise risiko/sikkerhet", L3, ROW(11) + 1, 87),
    {kSheetCheck, ControlKind::Button, BsCheckBox | WsDisabled, "", L3 + 91, ROW(11) + 3, 10, 10},
    LABEL(413, "HTML-datablad", L3, ROW(12) + 3, 58),
    EDIT(kPageName, L3 + 60, ROW(12) + 3, 40),
    LABEL(412, ".htm", L3 + 102, ROW(12) + 3, 18),
    BUTTON(10117, "Lage", L3 + 124, ROW(12) + 2, 54),

    {134, ControlKind::Button, BsPushButton | WsDisabled, "-->", 496, 84, 20, 14, true},
};

#undef ROW
#undef LABEL
#undef SUPER
#undef EDIT
#undef SHOWN
#undef BUTTON

} // namespace

// clang-format off
const plat::DialogTemplate Template_KJEMIKALIEDATABASE{"KJEMIKALIEDATABASE", "KJEMIKALIEDATABASE", 0, 0, 578, 330,
                                                       "Helv", 8, WsCaption | WsSysMenu | DsModalFrame, 224,
                                                       kControls, static_cast<int>(std::size(kControls))};
// clang-format on

// ---------------------------------------------------------------------------------------------
// Base dialog: the look

void Cwm_KjemikaliedatabaseBaseDlg::InitLook() {
    // Only static labels, read-only edits and group, radio and check buttons get a wrapper;
    // editable fields, combo boxes and push buttons keep the default look.
    for (const ControlTemplate& t : kControls) {
        const bool readOnly = t.kind == ControlKind::Edit && (t.style & EsReadOnly) != 0;
        // The masked bits name the button type, since BsGroupBox and the check and radio styles
        // are values in that field, not single flags.
        const unsigned type = t.style & BsTypeMask;
        if (t.kind == ControlKind::Static) {
            // Each wrapper is kept in the dialog's vectors so it lives as long as the window it is
            // attached to.
            m_labels.push_back(std::make_unique<CUserStatic>());
            Look(Attach(*m_labels.back(), t.id), kGrey, "Helv", 11);
        } else if (readOnly) {
            m_shown.push_back(std::make_unique<CUserEdit>());
            Look(Attach(*m_shown.back(), t.id), kGrey);
        } else if (t.kind == ControlKind::Button && (type == BsGroupBox || type == BsAutoRadioButton ||
                                                     type == BsAutoCheckBox || type == BsCheckBox)) {
            m_buttons.push_back(std::make_unique<CUserButton>());
            Look(Attach(*m_buttons.back(), t.id), kGrey);
        }
    }
    // The formula button gets its own wrapper and font; its kPush style falls outside the loop's
    // button types.
    Attach(m_formulaInfo, kFormulaInfo).SetTextFont(-11, 0, 0, 0, kNormal, 0, 0, 0, 0, 0, 0, 0, 0, "Helv");
    Attach(m_logo, kLogo).SetPicture("DUVAVIDA", 1, DRAWBMP_STRETCH);
}

// Opens the formula-information window; ShowRecord re-presses this button for each new record
// while g_formulaInfoOpen is 1.
void Cwm_KjemikaliedatabaseBaseDlg::OnShowFormulaInfo() {
    Run_FORMELINFO(this);
}

// ---------------------------------------------------------------------------------------------
// Dialog

PLAT_BEGIN_MESSAGE_MAP(Cwm_KjemikaliedatabaseDlg, Cwm_KjemikaliedatabaseBaseDlg)
    plat::onCommand(221, &Cwm_KjemikaliedatabaseDlg::OnSearch),
        plat::onCommand(224, &Cwm_KjemikaliedatabaseDlg::OnSearchOn),
        plat::onCommand(170, &Cwm_KjemikaliedatabaseDlg::OnFirst),
        plat::onCommand(10075, &Cwm_KjemikaliedatabaseDlg::OnPrevious),
        plat::onCommand(10076, &Cwm_KjemikaliedatabaseDlg::OnNext),
        plat::onCommand(10080, &Cwm_KjemikaliedatabaseDlg::OnLast),
        plat::onCommand(10127, &Cwm_KjemikaliedatabaseDlg::OnNextFile),
        plat::onCommand(10128, &Cwm_KjemikaliedatabaseDlg::OnPreviousFile),
        plat::onCommandRange(kFirstMode, kFirstMode + 2, &Cwm_KjemikaliedatabaseDlg::OnSearchMode),
        plat::onCommandRange(kWholeName, kWholeName, &Cwm_KjemikaliedatabaseDlg::OnOption),
        plat::onCommandRange(kAutoMass, kSaveAfter, &Cwm_KjemikaliedatabaseDlg::OnOption),
        plat::onCommandRange(kDeleteWarning, kDeleteWarning, &Cwm_KjemikaliedatabaseDlg::OnOption),
        plat::onCommand(10042, &Cwm_KjemikaliedatabaseDlg::OnClearSearch),
        plat::onCommand(10043, &Cwm_KjemikaliedatabaseDlg::OnClearForm),
        plat::onCommand(10046, &Cwm_KjemikaliedatabaseDlg::OnStoreNew),
        plat::onCommand(10050, &Cwm_KjemikaliedatabaseDlg::OnOverwrite),
        plat::onCommand(10049, &Cwm_KjemikaliedatabaseDlg::OnDelete),
        plat::onCommand(10117, &Cwm_KjemikaliedatabaseDlg::OnExportHtml),
        plat::onCommand(kDataSheet, &Cwm_KjemikaliedatabaseDlg::OnDataSheet),
        plat::onCommand(kFormulaInfo, &Cwm_KjemikaliedatabaseDlg::OnShowFormulaInfo),
        plat::onCommand(134, &Cwm_KjemikaliedatabaseDlg::OnExecute),
        plat::onNotify(plat::CbnSetFocus, kProperty1, &Cwm_KjemikaliedatabaseDlg::OnPropertyChange),
        plat::onNotify(plat::CbnSelChange, kProperty1, &Cwm_KjemikaliedatabaseDlg::OnPropertyChange),
        plat::onNotify(plat::CbnSetFocus, kProperty2, &Cwm_KjemikaliedatabaseDlg::OnPropertyChange),
        plat::onNotify(plat::CbnSelChange, kProperty2, &Cwm_KjemikaliedatabaseDlg::OnPropertyChange),
        plat::onCommandRange(10000, 10299, &Cwm_KjemikaliedatabaseDlg::OnFieldKillFocus, plat::EnKillFocus),
PLAT_END_MESSAGE_MAP()

namespace {

// Maps the dbform button set to a message-box style; any value other than the two yes/no sets
// gives a plain OK box.
unsigned styleOf(Buttons buttons) {
    switch (buttons) {
    case Buttons::YesNo:
        return MbYesNo;
    case Buttons::YesNoCancel:
        return MbYesNoCancel;
    default:
        return MbOk;
    }
}

// Maps the box's result back; any result other than yes, no or cancel counts as Ok.
Answer answerOf(int result) {
    switch (result) {
    case IdYes:
        return Answer::Yes;
    case IdNo:
        return Answer::No;
    case IdCancel:
        return Answer::Cancel;
    default:
        return Answer::Ok;
    }
}

// The window's texts are Norwegian in both languages, and so are its boxes' buttons.
int box(plat::Window* owner, const char* text, Buttons buttons = Buttons::Ok) {
    // Every box of the dialog goes through here, with the program title and Norwegian button
    // texts.
    return plat::messageBox(owner, text, "ATOLYN", styleOf(buttons), plat::Language::Norwegian);
}

std::string recordName() {
    // strnlen stops at kDbSlotSize - 1, so a slot with no terminator still yields at most that
    // many characters.
    return {g_dbRecord.slot[kDbFieldName], strnlen(g_dbRecord.slot[kDbFieldName], kDbSlotSize - 1)};
}

// Linear scan of kNumberFields; used on every kill-focus in the 10000-10299 range.
bool isNumberField(int id) {
    for (const int n : kNumberFields)
        if (n == id) return true;
    return false;
}

} // namespace

int Cwm_KjemikaliedatabaseDlg::UserInitDialog() {
    InitDatabase();
    return 1;
}

// The order matters: the combos and options are set up and the globals reset before
// Execute(Walk::Open) reads the form and shows the first record.
void Cwm_KjemikaliedatabaseDlg::InitDatabase() {
    std::vector<std::string> names;
    dbnames(names);
    comboBox(kSearchName)->addStrings(names);
    // The long text starts empty, so no earlier record's data sheet is mistaken for this one's.
    g_dbLongText[0] = '\0';

    // A stored property number of 0 means none was chosen; the first run defaults to properties 1
    // and 2.
    int first = g_dbProperty1 == 0 ? 1 : g_dbProperty1;
    int second = g_dbProperty2 == 0 ? 2 : g_dbProperty2;
    // The pair is validated before FillProperties indexes kProperties with it.
    validProperties(first, second);
    FillProperties(first, second);

    setItemText(kTolerance, toleranceText().c_str());
    setItemText(kPageName, "compund");

    // The mode indexes the radio ids, so anything outside 0..2 is reset to 0 before kFirstMode +
    // mode is used.
    if (g_dbSearchMode < 0 || g_dbSearchMode > 2) g_dbSearchMode = 0;
    button(kFirstMode + g_dbSearchMode)->setCheck(BstChecked);
    if (g_dbWholeName != 0 && g_dbWholeName != 1) g_dbWholeName = 0;
    // Values above 1 are taken as on, so the checks below see exactly 1 for a set option.
    if (g_dbAutoMass > 1) g_dbAutoMass = 1;
    if (g_dbSaveAfter > 1) g_dbSaveAfter = 1;
    if (g_dbDeleteWarning != 0 && g_dbDeleteWarning != 1) g_dbDeleteWarning = 0;
    button(kWholeName)->setCheck(g_dbWholeName == 1 ? BstChecked : BstUnchecked);
    button(kAutoMass)->setCheck(g_dbAutoMass == 1 ? BstChecked : BstUnchecked);
    button(kSaveAfter)->setCheck(g_dbSaveAfter == 1 ? BstChecked : BstUnchecked);
    // Inverted: a stored 0 means the warning is on and the box is shown checked.
    button(kDeleteWarning)->setCheck(g_dbDeleteWarning == 0 ? BstChecked : BstUnchecked);

    // From here the shared state is reset to a clean opening, so the first Execute neither stores
    // nor steers to a leftover target.
    g_dataSheetMode = 0;
    g_formulaInfoOpen = 0;
    g_dbFormula[0] = '\0';
    g_skDef = 2;
    g_errText[0] = '\0';
    g_dbRecordBase = 0;
    g_dbShowOnly = 1;
    g_dbFileIndex = 0;
    // With no pending operation, the Open run below only walks.
    g_dbPendingOp = 0;
    g_dataSheetPackStatus = 0;
    g_dbCheckField = 0;
    g_dbTargetRecord = -1;
    g_dbFileStep = 0;
    g_phraseTransfer = 0;
    // Shows the first record through the browser's open step.
    Execute(Walk::Open);
}

// Each exit sets the cursor back to the arrow, since it was set to the wait shape on entry.
dbform::StoreOutcome Cwm_KjemikaliedatabaseDlg::Execute(Walk walk) {
    plat::setCursor(plat::CursorShape::Wait);
    // The notice of an earlier action does not stay beside the boxes of this one.
    setItemText(kError, "");
    // Adapts the dialog's message box to the Ask callback that store and search use for their
    // questions.
    const Ask ask = [this](const char* text, Buttons buttons) { return answerOf(box(this, text, buttons)); };
    StoreOutcome outcome = StoreOutcome::Stored;
    // A pending operation (1 new, 2 overwrite, 3 delete, 8 collect for HTML) makes this run a
    // store.
    const bool storing = g_dbPendingOp > 0;
    // Opening and showing a just-stored record replace no edited form, so they skip the
    // unsaved-changes question.
    if (!storing && walk != Walk::Open && walk != Walk::Stored) {
        // A run that refuses its search texts moves nowhere: nothing to ask about.
        const bool stepping = walk != Walk::Search && walk != Walk::SearchFromStart;
        // Only when the search texts pass is the user asked about unsaved edits; a refused run
        // shows its box later and moves nowhere.
        if (!searchRefusal(ReadForm(), stepping) && !MayLeaveRecord()) {
            plat::setCursor(plat::CursorShape::Arrow);
            return StoreOutcome::Cancelled;
        }
    }
    if (storing) {
        // The data sheet's text as the window shows it now, whatever activation came before.
        if (g_dbPendingOp != 3) PackDataSheetNow();
        // m_newRecord tells store whether the form is a fresh record rather than an edit of the
        // one shown.
        const StoreResult stored = store(ReadForm(), ask, m_newRecord);
        outcome = stored.outcome;
        if (outcome == StoreOutcome::Failed) {
            // A failed write gets both a box naming the database file and the detailed message in
            // the error field.
            box(this, listbox::rewriteFailedText(lang::kNorwegian, stored.write, stored.refusal,
                                                 "The database file", "Databasefilen")
                          .c_str());
            setItemText(kError, stored.message.c_str());
        }
        // For example, with g_dbRecordBase 200 and g_dbRecordIndex 15, the record position shows
        // "215" and the file position "15".
        if (outcome == StoreOutcome::Changed) {
            // Nothing was written: the form keeps what was typed, the positions show where the
            // record now stands, and the error field says why.
            setItemText(kPosition, std::to_string(g_dbRecordBase + g_dbRecordIndex).c_str());
            setItemText(kFilePosition, std::to_string(g_dbRecordIndex).c_str());
            setItemText(kError, stored.message.c_str());
        }
        // Cancelled, Failed, Changed and Collected all end the run here without walking;
        // OnExportHtml relies on Collected returning before any record is shown.
        if (outcome != StoreOutcome::Stored) {
            plat::setCursor(plat::CursorShape::Arrow);
            return outcome;
        }
    }

    // After a store the record at the cursor is the stored one.
    if (storing) walk = Walk::Stored;
    // Read after the store part, so the search or refusal check sees the form as it is now.
    const FieldTexts form = ReadForm();
    if (walk == Walk::Search || walk == Walk::SearchFromStart) {
        const SearchResult result = search(form, walk == Walk::SearchFromStart, ask, m_browser);
        // A refused search leaves the form as it was; search has already said why through the Ask
        // callback.
        if (!result.refused) ShowRecord(result);
    } else if (const char* refusal = searchRefusal(form, true)) {
        // A search text too long refuses the steps as well.
        box(this, refusal);
    } else {
        // Navigation shares the search refusal: an over-long search text blocks stepping too.
        ShowRecord(Step(walk));
    }
    plat::setCursor(plat::CursorShape::Arrow);
    return outcome;
}

// Execute handles both search walks before reaching here, so Next and any walk not listed fall to
// the default next step.
database::Arrival Cwm_KjemikaliedatabaseDlg::Step(Walk walk) {
    switch (walk) {
    case Walk::Open:
        return m_browser.open();
    case Walk::First:
        return m_browser.first();
    case Walk::Previous:
        return m_browser.previous();
    case Walk::Last:
        return m_browser.last();
    case Walk::PreviousFile:
        return m_browser.previousFile();
    case Walk::NextFile:
        return m_browser.nextFile();
    case Walk::Stored:
        return m_browser.stored();
    default:
        return m_browser.next();
    }
}

// m_newRecord is cleared first: a shown record is no longer a fresh form.
void Cwm_KjemikaliedatabaseDlg::ShowRecord(const database::Arrival& arrival) {
    m_newRecord = false;
    button(kSheetCheck)->setCheck(hasSheetText() ? BstChecked : BstUnchecked);
    FieldTexts shown;
    // The arrival is turned into field texts, then written to the controls in one pass.
    showRecord(shown, arrival);
    writeFields(*this, shown);
    // Taken from g_dbRecord after the walk, so it is the name as stored, which Overwrite and
    // OnDelete later remove from the list.
    m_shownName = recordName();
    // The shown formula is copied into g_dbFormula for the formula-information window.
    getItemText(kFormFormula, g_dbFormula, kDbFormulaSize);
    // Re-pressing the button makes an open formula window follow the new record.
    if (g_formulaInfoOpen == 1) button(kFormulaInfo)->simulatePress();
    if (g_dataSheetMode == 1) RefreshDataSheet();
    // The snapshot comes last so the data-sheet unpacking above counts as part of the unchanged
    // record.
    RememberShown();
}

// Builds a snapshot from the live controls and globals; const because it only reads them.
Cwm_KjemikaliedatabaseDlg::Unchanged Cwm_KjemikaliedatabaseDlg::Current() const {
    Unchanged now;
    for (const FormField& f : kFormFields)
        now.form[f.id] = itemText(f.id);
    // Sections, not the long text itself: packing what was unpacked need not give the same bytes.
    now.sheet = datasheet::unpack(g_dbLongText, sizeof g_dbLongText);
    for (int k = 0; k < 3; ++k)
        now.symbols[k].assign(g_hazardSymbols[k], strnlen(g_hazardSymbols[k], sizeof g_hazardSymbols[k]));
    return now;
}

void Cwm_KjemikaliedatabaseDlg::RememberShown() {
    m_unchanged = Current();
}

// Not const: packing first copies the data sheet's open edits into g_dbLongText so they count.
bool Cwm_KjemikaliedatabaseDlg::HasUnsavedChanges() {
    // The data sheet's edits as the window shows them now.
    PackDataSheetNow();
    const Unchanged now = Current();
    // The three hazard symbols compare element by element; the form and sections compare as
    // wholes.
    return now.form != m_unchanged.form || now.sheet != m_unchanged.sheet ||
           !std::equal(std::begin(now.symbols), std::end(now.symbols), std::begin(m_unchanged.symbols));
}

// Returns true when the caller may replace the form. Yes goes on only if the store succeeds; No
// drops the edits; Cancel or closing the box stays.
bool Cwm_KjemikaliedatabaseDlg::MayLeaveRecord() {
    if (!HasUnsavedChanges()) return true;
    switch (box(this, kUnsavedQuestion, Buttons::YesNoCancel)) {
    case IdYes:
        // A new record is stored where "Lagre i etterkant av post" says; a shown one in place.
        return m_newRecord ? StoreNew() : Overwrite();
    case IdNo:
        return true;
    default:
        return false;
    }
}

void Cwm_KjemikaliedatabaseDlg::onCancel() {
    // The dialog closes only when the form may be left, so "Lukk" cannot silently drop edits.
    if (MayLeaveRecord()) Cwm_KjemikaliedatabaseBaseDlg::onCancel();
}

// Reads the fields Execute needs, search and record fields alike, in one pass.
dbform::FieldTexts Cwm_KjemikaliedatabaseDlg::ReadForm() const {
    return readFields(*this, kRunFields);
}

void Cwm_KjemikaliedatabaseDlg::OnSearch() {
    // Blank search texts never reach Execute; the notice goes to the error field instead of a box.
    if (searchTextsBlank(ReadForm())) {
        setItemText(kError, kMissingSearchData);
        return;
    }
    // The "Søke" button restarts the search from the beginning; "-->" (OnSearchOn) goes on from
    // where the last one stopped.
    Execute(Walk::SearchFromStart);
}

void Cwm_KjemikaliedatabaseDlg::OnSearchOn() {
    if (searchTextsBlank(ReadForm())) {
        setItemText(kError, kMissingSearchData);
        return;
    }
    // The default walk, Walk::Search, continues after the current record.
    Execute();
}

void Cwm_KjemikaliedatabaseDlg::OnFirst() {
    Execute(Walk::First);
}

void Cwm_KjemikaliedatabaseDlg::OnPrevious() {
    Execute(Walk::Previous);
}

void Cwm_KjemikaliedatabaseDlg::OnNext() {
    Execute(Walk::Next);
}

void Cwm_KjemikaliedatabaseDlg::OnLast() {
    Execute(Walk::Last);
}

void Cwm_KjemikaliedatabaseDlg::OnNextFile() {
    Execute(Walk::NextFile);
}

void Cwm_KjemikaliedatabaseDlg::OnPreviousFile() {
    Execute(Walk::PreviousFile);
}

void Cwm_KjemikaliedatabaseDlg::OnSearchMode(int id) {
    // The three radio ids map straight to search modes 0, 1 and 2.
    g_dbSearchMode = id - kFirstMode;
}

void Cwm_KjemikaliedatabaseDlg::OnOption(int id) {
    // The auto check box has already toggled when this runs, so the state read is the new one.
    const bool checked = button(id)->check() == BstChecked;
    switch (id) {
    case kWholeName:
        g_dbWholeName = checked ? 1 : 0;
        break;
    case kAutoMass:
        g_dbAutoMass = checked ? 1 : 0;
        break;
    case kSaveAfter:
        g_dbSaveAfter = checked ? 1 : 0;
        break;
    case kDeleteWarning:
        // Inverted store: checked gives 0.
        g_dbDeleteWarning = checked ? 0 : 1; // checked: the warning is on
        break;
    default:
        break;
    }
}

void Cwm_KjemikaliedatabaseDlg::OnClearSearch() {
    // Only the search fields are emptied; the record form and the shown record stay.
    for (const int id : kSearchFields)
        setItemText(id, "");
}

void Cwm_KjemikaliedatabaseDlg::OnClearForm() {
    // The form is left as on every other way out of the record: its edits stored, dropped or kept.
    if (!MayLeaveRecord()) return;
    // With the warning off nothing is asked and the answer counts as Yes, so the data sheet and
    // symbols are cleared too.
    int answer = IdYes;
    if (g_dbDeleteWarning == 0) {
        answer = box(this, kClearQuestion, Buttons::YesNoCancel);
        // Cancel leaves the form untouched; No clears the fields but keeps the data sheet and
        // symbols for the new record.
        if (answer == IdCancel) return;
    }
    for (const FormField& f : kFormFields)
        setItemText(f.id, "");
    // Marks the form as new, so MayLeaveRecord and the store part treat it as a new record.
    m_newRecord = true;
    if (answer == IdYes) {
        // A new record starts without the data sheet and symbols of the one shown before.
        g_dbLongText[0] = '\0';
        // All three hazard symbols are zeroed together, as one block.
        std::memset(g_hazardSymbols, 0, sizeof g_hazardSymbols);
        button(kSheetCheck)->setCheck(BstUnchecked);
    }
    if (g_dataSheetMode == 1) RefreshDataSheet();
    // The empty form, with the data sheet as the answer left it, is what a new record starts from.
    RememberShown();
}

void Cwm_KjemikaliedatabaseDlg::OnStoreNew() {
    StoreNew();
}

void Cwm_KjemikaliedatabaseDlg::OnOverwrite() {
    Overwrite();
}

// Sets the pending operation to 1 before Execute; after a successful store the name in g_dbRecord
// joins the search list.
bool Cwm_KjemikaliedatabaseDlg::StoreNew() {
    g_dbPendingOp = 1;
    if (Execute() != StoreOutcome::Stored) return false;
    AddName(recordName());
    return true;
}

bool Cwm_KjemikaliedatabaseDlg::Overwrite() {
    // Copied before Execute, because the run's ShowRecord replaces m_shownName with the stored
    // name.
    const std::string shown = m_shownName;
    g_dbPendingOp = 2;
    if (Execute() != StoreOutcome::Stored) return false;
    // The old name leaves the list and the stored one joins it, so a renamed record is listed once
    // under its new name.
    RemoveName(shown);
    AddName(recordName());
    return true;
}

void Cwm_KjemikaliedatabaseDlg::OnDelete() {
    // With the warning on, only an explicit Yes deletes.
    if (g_dbDeleteWarning == 0 && box(this, kDeleteQuestion, Buttons::YesNo) != IdYes) return;
    // Kept before Execute replaces m_shownName, so the deleted record's name is the one removed.
    const std::string shown = m_shownName;
    g_dbPendingOp = 3;
    if (Execute() == StoreOutcome::Stored) RemoveName(shown);
}

void Cwm_KjemikaliedatabaseDlg::OnExportHtml() {
    // A 10-byte buffer: the field's text is cut to 9 characters before the length check.
    char name[10] = {};
    getItemText(kPageName, name, sizeof name);
    // Names longer than kHtmlNameMax are refused before any record is read.
    if (std::strlen(name) > std::size_t(kHtmlNameMax)) {
        box(this, kNameTooLong);
        return;
    }
    // dbhtmlname decides whether the name can be used for the page.
    if (!dbhtmlname(name)) {
        box(this, kBadPageName);
        return;
    }
    // Operation 8 only collects the form into g_dbRecord; Execute returns Collected and walks
    // nowhere.
    g_dbPendingOp = 8;
    // A refused or unanswered form writes no page: the box said why.
    if (Execute() != StoreOutcome::Collected) return;
    base::RewriteStatus written = base::RewriteStatus::Ok;
    base::LockRefusal refusal;
    // dbexporthtml writes the page from the collected record; any result but Ok shows a box.
    if (dbexporthtml(g_dbRecord, name, &written, &refusal) == HtmlExport::Ok) return;
    // Where the folder's lock refused the page, a line says why.
    const std::string why = base::lockRefusalText(lang::kNorwegian, written, refusal);
    // The lock's reason is added on its own line only when there is one.
    box(this, (kPageNotWritten + (why.empty() ? "" : "\n" + why)).c_str());
}

void Cwm_KjemikaliedatabaseDlg::OnDataSheet() {
    Run_DATABLAD(this);
}

void Cwm_KjemikaliedatabaseDlg::OnExecute() {
    Execute();
}

// The order matters: mode 2 while the window is brought forward, an explicit unpack for a window
// already active, then mode 1 so later records refresh it again.
void Cwm_KjemikaliedatabaseDlg::RefreshDataSheet() {
    // The data sheet unpacks the record's text when it is brought forward and activated; one
    // that was active already unpacks here.
    g_dataSheetMode = 2;
    OnDataSheet();
    UnpackDataSheetIfWaiting();
    g_dataSheetMode = 1;
}

void Cwm_KjemikaliedatabaseDlg::AddName(const std::string& name) {
    // Empty names are never listed, so there is nothing to add.
    if (name.empty()) return;
    // A negative result from addString means the list could not take the name; the user is told
    // and the record stays stored.
    if (comboBox(kSearchName)->addString(name.c_str()) < 0) box(this, kNameListFull);
}

void Cwm_KjemikaliedatabaseDlg::RemoveName(const std::string& name) {
    if (name.empty()) return;
    plat::ComboBoxCtl* list = comboBox(kSearchName);
    // Searches the whole list from the start; with duplicate names only the first match is
    // removed.
    const int index = list->findStringExact(-1, name.c_str());
    if (index >= 0) list->deleteString(index);
}

// Property numbers start at 1, so kProperties is indexed by number minus 1. For example, with
// first 1 and second 2, combo 1 lists every choice except 2 and selects 1, and its units come from
// kProperties[0].
void Cwm_KjemikaliedatabaseDlg::FillProperties(int first, int second) {
    const struct {
        int id, own, other;
        const int* units;
    } combos[] = {{kProperty1, first, second, kUnits1}, {kProperty2, second, first, kUnits2}};
    for (const auto& c : combos) {
        plat::ComboBoxCtl* combo = comboBox(c.id);
        combo->resetContent();
        const std::vector<int> choices = propertyChoices(c.other);
        for (std::size_t k = 0; k < choices.size(); ++k) {
            combo->addString(kProperties[choices[k] - 1].text);
            // The selection follows the combo's own number, wherever it falls in the filtered
            // choice list.
            if (choices[k] == c.own) combo->setCurSel(static_cast<int>(k));
        }
        const Property& p = kProperties[c.own - 1];
        setItemText(c.units[0], p.degree);
        setItemText(c.units[1], p.unit);
        setItemText(c.units[2], p.superscript);
    }
    // Written back only after both combos are filled, so the globals always match what they show.
    g_dbProperty1 = first;
    g_dbProperty2 = second;
}

// Runs on focus and on selection change, so the combos and units are rebuilt each time either
// combo is touched.
void Cwm_KjemikaliedatabaseDlg::OnPropertyChange() {
    int first = propertyNumber(itemText(kProperty1));
    int second = propertyNumber(itemText(kProperty2));
    // A text that maps to no property gives 0; the previous choice is then kept.
    if (first == 0) first = g_dbProperty1;
    if (second == 0) second = g_dbProperty2;
    validProperties(first, second);
    FillProperties(first, second);
}

// Every edit in the 10000-10299 range reports focus loss here; only the formula and the number
// fields are checked.
void Cwm_KjemikaliedatabaseDlg::OnFieldKillFocus(int id) {
    if (id == kFormFormula)
        CheckFormula();
    else if (isNumberField(id))
        CheckNumber(id);
}

void Cwm_KjemikaliedatabaseDlg::CheckNumber(int id) {
    // The box of a failed check takes the focus from the next field: that focus change must
    // not start another check while this one runs.
    if (g_dbCheckField != 0) return;
    g_dbCheckField = id;
    // The field is read into 38 bytes, so at most 37 characters are checked.
    char typed[38] = {};
    getItemText(id, typed, sizeof typed);
    std::string text = typed;
    double value = 0;
    // The check may rewrite the text; the field is set to what it returns, valid or not.
    const NumberCheck check = checkNumber(text, &value);
    setItemText(id, text.c_str());
    if (check == NumberCheck::Invalid) {
        box(this, kNumberError);
        // An invalid tolerance falls back to the current tolerance text; any other invalid number
        // field is emptied.
        setItemText(id, id == kTolerance ? toleranceText().c_str() : "");
    } else if (check == NumberCheck::Valid && id == kTolerance) {
        // Only a valid tolerance updates g_skDev; other outcomes keep the previous one.
        g_skDev = static_cast<float>(value);
    }
    // Cleared last, so the next field's check can run again.
    g_dbCheckField = 0;
}

void Cwm_KjemikaliedatabaseDlg::CheckFormula() {
    getItemText(kFormFormula, g_dbFormula, kDbFormulaSize);
    const FormulaCheck check = checkFormula(g_dbFormula);
    // Always written, so a formula that now checks clean empties an old error.
    setItemText(kError, check.error.c_str());
    // The mass field is overwritten only while automatic mass calculation is on.
    if (g_dbAutoMass == 1) setItemText(kFormMass, check.mass.c_str());
}

int Run_KJEMIKALIEDATABASE(plat::Window* parent) {
    return RunModalDialog<Cwm_KjemikaliedatabaseDlg>(Template_KJEMIKALIEDATABASE, parent);
}
