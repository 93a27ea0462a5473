/*
 * Builds the electrochemistry dialog REDOKS from a control template and routes its list picks,
 * buttons and check boxes to the redox computations. Most handlers go through runOnFields: the
 * texts of kFields are read into a field map, a redox function changes them, and the texts are
 * written back. OnCalculate does the same steps by hand so it can show the boxes calculate
 * returns. Both list boxes show the same half-cell list, filled at start and refilled after the
 * data editor or on activation when reloading reports a change. The turn and balance options live
 * in the global words g_redoxTurnFlags and g_redoxBalanceFlags, which set the check boxes at start
 * and are toggled by them.
 */
#include "solution/ui/redoks.h"

#include "base/settings.h"
#include "engine/listfile.h"
#include "gui/fieldmap.h"
#include "platform/services.h"
#include "solution/redox.h"

#include <iterator>
#include <string>

namespace {

using plat::ControlKind;
using namespace plat; // style constants
using namespace redox;

constexpr int kList1 = 10120;
constexpr int kList2 = 10283;
constexpr int kTurnOnPick1 = 10296;
constexpr int kTurnOnPick2 = 10297;
constexpr int kTurn1 = 10294;
constexpr int kTurn2 = 10295;
constexpr int kCalculate = 10260;
// The example buttons 10247 to 10250 form one command range, so OnExample gets the button id and
// turns it into an example number.
constexpr int kFirstExample = 10247;
constexpr int kLastExample = 10250;
constexpr int kErase = 10310;
constexpr int kElectrochemicalData = 10293;
constexpr int kRemoveMultiple = 10308;
constexpr int kWater = 10309;
// The two "Beregn-->" buttons each run one formula row, apart from the main Beregn button.
constexpr int kFreeEnergyRow = 10300;
constexpr int kEquilibriumRow = 10305;

// The edit fields the computations work on.
constexpr int kFields[] = {kHalfCell1,     kPotential1, kHalfCell2, kPotential2,   kResult,
                           kCellPotential, kDeltaG,     kMinusN,    kRowPotential, kMinusDeltaG,
                           kTemperature,   kLnK,        kK};

// kField is an editable input and kShown the same border without editing, used for results such as
// kResult, kCellPotential and kK.
constexpr unsigned kPush = BsPushButton | WsTabStop;
constexpr unsigned kField = WsBorder | WsTabStop | EsAutoHScroll;
constexpr unsigned kShown = WsBorder | WsTabStop | EsAutoHScroll | EsReadOnly;
constexpr unsigned kCheck = BsAutoCheckBox | WsTabStop;
constexpr unsigned kLabel = SsLeftNoWordWrap | SsNoPrefix;

// The two formula rows: dG = -n * F * E° and -dG = R * T * ln K. Each heading stands above
// its row with its symbols over the fields and labels they name (the places follow the
// heading's runs of blanks in the dialog's font): the delta and G over dG, "=" over "J  =",
// "-n" over -n, "*", F and "*" over "mol * 96485 C/mol *", E° over E; R over the gas
// constant, T over T, "*" over "K *", ln K over ln K.
const ControlTemplate kControls[] = {
    {kTurnOnPick1, ControlKind::Button, kCheck, "Snu ligning ved valg", 8, 4, 150, 10},
    {kList1, ControlKind::ListBox, WsBorder | WsTabStop | WsVScroll | LbsNotify, "", 8, 16, 153, 67},
    {kTurnOnPick2, ControlKind::Button, kCheck, "Snu ligning ved valg", 167, 4, 150, 10},
    {kList2, ControlKind::ListBox, WsBorder | WsTabStop | WsVScroll | LbsNotify, "", 167, 16, 153, 67},

    {10307, ControlKind::Button, BsGroupBox, "Halvcellereaksjoner", 4, 86, 320, 46},
    {kHalfCell1, ControlKind::Edit, kField, "", 10, 98, 200, 12},
    {kPotential1, ControlKind::Edit, kField, "", 214, 98, 40, 12},
    {106, ControlKind::Static, SsLeft, "V", 257, 100, 8, 8},
    {kTurn1, ControlKind::Button, kPush, "Snu", 268, 97, 50, 13},
    {kHalfCell2, ControlKind::Edit, kField, "", 10, 114, 200, 12},
    {kPotential2, ControlKind::Edit, kField, "", 214, 114, 40, 12},
    {107, ControlKind::Static, SsLeft, "V", 257, 116, 8, 8},
    {kTurn2, ControlKind::Button, kPush, "Snu", 268, 113, 50, 13},

    {kResult, ControlKind::Edit, kShown, "", 10, 138, 200, 12},
    {kCellPotential, ControlKind::Edit, kShown, "", 214, 138, 40, 12},
    {112, ControlKind::Static, SsLeft, "V", 257, 140, 8, 8},
    {kCalculate, ControlKind::Button, BsDefPushButton | WsTabStop, "Beregn", 268, 137, 50, 14},

    {115, ControlKind::Static, SsLeft, "Eksempler:", 10, 161, 42, 8},
    {10247, ControlKind::Button, kPush, "1", 54, 158, 16, 13},
    {10248, ControlKind::Button, kPush, "2", 72, 158, 16, 13},
    {10249, ControlKind::Button, kPush, "3", 90, 158, 16, 13},
    {10250, ControlKind::Button, kPush, "4", 108, 158, 16, 13},
    {kErase, ControlKind::Button, kPush, "Fjerne tekstfeltinnhold", 10, 176, 114, 14},
    {kElectrochemicalData, ControlKind::Button, kPush, "Elektrokjemiske data", 10, 193, 114, 14},

    {139, ControlKind::Button, BsGroupBox, "Balansere - Valg", 132, 152, 192, 58},
    {kRemoveMultiple, ControlKind::Button, kCheck, "Fjern multiple forb.", 138, 174, 86, 10},
    {10311, ControlKind::Button, BsGroupBox, "Vann", 228, 160, 90, 44},
    {kWater, ControlKind::Button, kCheck, "   H  +  OH", 233, 173, 46, 10},
    {109, ControlKind::Static, kLabel, "+", 253, 170, 5, 8},
    {108, ControlKind::Static, kLabel, "-", 275, 170, 5, 8},
    {130, ControlKind::Static, kLabel, "   H3O + OH ", 239, 189, 38, 8},
    {140, ControlKind::Static, kLabel, "+", 256, 186, 5, 8},
    {141, ControlKind::Static, kLabel, "-", 275, 186, 5, 8},
    {142, ControlKind::Static, kLabel, "=  H2O", 283, 189, 30, 8},

    {116, ControlKind::Static, kLabel, "D", 23, 218, 5, 9},
    {134, ControlKind::Static, kLabel, "G           =                -n               *       F           *",
     27, 218, 134, 8},
    {117, ControlKind::Static, kLabel, "E", 180, 218, 5, 8},
    {118, ControlKind::Static, kLabel, "o", 184, 215, 5, 8},
    {kDeltaG, ControlKind::Edit, kField, "", 10, 228, 35, 12},
    {124, ControlKind::Static, kLabel, "J  =", 46, 230, 12, 8},
    {kMinusN, ControlKind::Edit, kField, "", 60, 228, 41, 12},
    {119, ControlKind::Static, kLabel, "mol * 96485 C/mol *", 105, 230, 60, 8},
    {kRowPotential, ControlKind::Edit, kField, "", 166, 228, 32, 12},
    {121, ControlKind::Static, kLabel, "V", 200, 230, 6, 8},
    {kFreeEnergyRow, ControlKind::Button, kPush, "Beregn-->", 210, 227, 48, 13},

    {127, ControlKind::Static, kLabel, "-", 19, 248, 4, 8},
    {126, ControlKind::Static, kLabel, "D", 23, 248, 5, 9},
    {120, ControlKind::Static, kLabel, "G           =         R                 *         T           *", 27,
     248, 126, 8},
    {128, ControlKind::Static, kLabel, "ln K", 177, 248, 16, 8},
    {kMinusDeltaG, ControlKind::Edit, kField, "", 10, 258, 35, 12},
    {136, ControlKind::Static, kLabel, "J  =", 46, 260, 12, 8},
    {131, ControlKind::Static, kLabel, "8.31451 J/(mol K) *", 59, 260, 55, 8},
    {kTemperature, ControlKind::Edit, kField, "", 115, 258, 30, 12},
    {129, ControlKind::Static, kLabel, "K *", 146, 260, 12, 8},
    {kLnK, ControlKind::Edit, kField, "", 166, 258, 32, 12},
    {kEquilibriumRow, ControlKind::Button, kPush, "Beregn-->", 210, 257, 48, 13},
    {125, ControlKind::Static, kLabel, "K =", 262, 260, 12, 8},
    {kK, ControlKind::Edit, kShown, "", 276, 258, 44, 12},

    {2, ControlKind::Button, kPush, "Lukk", 268, 280, 50, 14},
    {1, ControlKind::Button, BsPushButton | WsDisabled, "OK", 210, 280, 40, 14, true},
    {10285, ControlKind::Edit, WsBorder | WsDisabled, "", 10, 280, 30, 12, true},
    {10287, ControlKind::Edit, WsBorder | WsDisabled, "", 44, 280, 30, 12, true},
    {113, ControlKind::Edit, WsBorder | WsDisabled, "", 78, 280, 30, 12, true},
    {114, ControlKind::Edit, WsBorder | WsDisabled, "", 112, 280, 30, 12, true},
};

// The labels and the check and group boxes on the dialog's grey.
constexpr int kGreyLabels[] = {106, 107, 112, 115, 109, 108, 130, 140, 141, 142, 134, 117,
                               118, 124, 119, 121, 127, 120, 128, 136, 131, 129, 125};
// Kept in the order of m_boxes, because InitLook attaches box i to entry i.
constexpr int kGreyBoxes[] = {kTurnOnPick1, kTurnOnPick2, 10307, 139, kRemoveMultiple, 10311, kWater};
// The raised letters and signs of E°, H+, OH- and H3O+.
constexpr int kRaised[] = {118, 109, 108, 140, 141};

// Turns a flag test into the state a check button takes.
int checkOf(bool ticked) {
    return ticked ? plat::BstChecked : plat::BstUnchecked;
}

} // namespace

// clang-format off
const plat::DialogTemplate Template_REDOKS{"REDOKS", "ELEKTROKJEMI", 0, 0, 328, 302, "Helv", 8,
                                           WsCaption | WsSysMenu | DsModalFrame, kCalculate, kControls,
                                           static_cast<int>(std::size(kControls))};
// clang-format on

// ---------------------------------------------------------------------------------------------
// Base dialog: the look and the editor button

PLAT_BEGIN_MESSAGE_MAP(Cwm_REDOKSBaseDlg, CSimModalDlg)
    plat::onCommand(kElectrochemicalData, &Cwm_REDOKSBaseDlg::OnElectrochemicalData),
PLAT_END_MESSAGE_MAP()

void Cwm_REDOKSBaseDlg::InitLook() {
    // Ties the id tables to the member arrays' sizes, so an id added to a table without growing
    // its array fails to compile.
    static_assert(std::size(kGreyLabels) == kLabelCount && std::size(kGreyBoxes) == kBoxCount);
    for (int i = 0; i < kLabelCount; ++i)
        Look(Attach(m_labels[i], kGreyLabels[i]), kGrey);
    // Each raised id is looked up in kGreyLabels and restyled with the larger size 9. An id that
    // is not in that table gets no restyling.
    for (int id : kRaised)
        for (int i = 0; i < kLabelCount; ++i)
            if (kGreyLabels[i] == id) Look(m_labels[i], kGrey, "Helv", 9);
    for (int i = 0; i < kBoxCount; ++i)
        Look(Attach(m_boxes[i], kGreyBoxes[i]), kGrey);
    // The read-only result fields get the same grey look as the labels.
    Look(Attach(m_result, kResult), kGrey);
    Look(Attach(m_cellPotential, kCellPotential), kGrey);
    Look(Attach(m_k, kK), kGrey);
    // The capital delta is the letter D of the Symbol face.
    Look(Attach(m_delta1, 116), kGrey, "Symbol", 11);
    // The second delta heads the -dG row, with the minus sign 127 before it.
    Look(Attach(m_delta2, 126), kGrey, "Symbol", 11);
}

void Cwm_REDOKSBaseDlg::OnElectrochemicalData() {
    // The editor can rewrite the half-cell file, so the lists are refilled after it returns, but
    // only when reloading reports a change.
    Run_REDOXDAT(this);
    ReloadLists();
}

// ---------------------------------------------------------------------------------------------
// Dialog

PLAT_BEGIN_MESSAGE_MAP(Cwm_REDOKSDlg, Cwm_REDOKSBaseDlg)
    plat::onActivate(&Cwm_REDOKSDlg::OnActivate),
        plat::onNotify(plat::LbnSelChange, kList1, &Cwm_REDOKSDlg::OnHalfCell1Picked),
        plat::onNotify(plat::LbnSelChange, kList2, &Cwm_REDOKSDlg::OnHalfCell2Picked),
        plat::onNotify(plat::LbnDblClk, kList1, &Cwm_REDOKSDlg::OnHalfCellDoubleClicked),
        plat::onNotify(plat::LbnDblClk, kList2, &Cwm_REDOKSDlg::OnHalfCellDoubleClicked),
        plat::onCommand(kCalculate, &Cwm_REDOKSDlg::OnCalculate),
        plat::onCommand(kTurn1, &Cwm_REDOKSDlg::TurnHalfCell1),
        plat::onCommand(kTurn2, &Cwm_REDOKSDlg::TurnHalfCell2),
        plat::onCommand(kTurnOnPick1, &Cwm_REDOKSDlg::OnTurnOnPick1),
        plat::onCommand(kTurnOnPick2, &Cwm_REDOKSDlg::OnTurnOnPick2),
        plat::onCommand(kRemoveMultiple, &Cwm_REDOKSDlg::OnRemoveMultiple),
        plat::onCommand(kWater, &Cwm_REDOKSDlg::OnWater),
        plat::onCommand(kFreeEnergyRow, &Cwm_REDOKSDlg::OnFreeEnergy),
        plat::onCommand(kEquilibriumRow, &Cwm_REDOKSDlg::OnEquilibriumConstant),
        plat::onCommandRange(kFirstExample, kLastExample, &Cwm_REDOKSDlg::OnExample),
        plat::onCommand(kErase, &Cwm_REDOKSDlg::OnEraseText),
PLAT_END_MESSAGE_MAP()

int Cwm_REDOKSDlg::UserInitDialog() {
    ShowLists(loadHalfCellLists()); // lowers g_listChanged
    // The title and the listed controls get English texts. The formula labels, units and example
    // buttons are not in the list.
    SetEnglishTexts("ELECTROCHEMISTRY", {
                                            {kTurnOnPick1, "Turn eq. by selection"},
                                            {kTurnOnPick2, "Turn eq. by selection"},
                                            {10307, "Half cell reactions"},
                                            {kTurn1, "Turn"},
                                            {kTurn2, "Turn"},
                                            {kCalculate, "Calculate"},
                                            {115, "Examples:"},
                                            {kErase, "Erase text"},
                                            {kElectrochemicalData, "Electrochemical data"},
                                            {139, "Balance-Options"},
                                            {kRemoveMultiple, "Remove mult.species"},
                                            {10311, "Water"},
                                            {kFreeEnergyRow, "Calculate-->"},
                                            {kEquilibriumRow, "Calculate-->"},
                                            {2, "Close"},
                                        });
    // The turn boxes start from flags 1 and 2 of g_redoxTurnFlags, one for each list.
    button(kTurnOnPick1)->setCheck(checkOf(flagTicked(g_redoxTurnFlags, 1)));
    button(kTurnOnPick2)->setCheck(checkOf(flagTicked(g_redoxTurnFlags, 2)));
    // The temperature field starts filled, so the -dG row has a T before one is typed.
    setItemText(kTemperature, kStartTemperature);
    // Flag 1 of g_redoxBalanceFlags drives "remove multiple", and flag 2 the water option.
    button(kRemoveMultiple)->setCheck(checkOf(flagTicked(g_redoxBalanceFlags, 1)));
    button(kWater)->setCheck(checkOf(flagTicked(g_redoxBalanceFlags, 2)));
    return 1;
}

// Both list boxes show the half-cell lists; the first entries selected when the file held a
// record.
void Cwm_REDOKSDlg::ShowLists(const HalfCellLists& lists) {
    for (int id : {kList1, kList2}) {
        plat::ListBoxCtl* list = listBox(id);
        // Emptied first so that a reload does not add the entries a second time.
        list->resetContent();
        for (const std::string& entry : lists.entries)
            list->addString(entry.c_str());
        if (lists.selectFirst) list->setCurSel(0);
    }
}

// The lists again while the editor's write has raised g_listChanged.
void Cwm_REDOKSDlg::ReloadLists() {
    HalfCellLists lists;
    // When reloading reports no change, the lists keep their entries and selections.
    if (reloadHalfCellLists(lists)) ShowLists(lists);
}

// Activation and deactivation alike: the lists again after the editor wrote the file. The
// fields and the check boxes keep what they hold.
void Cwm_REDOKSDlg::OnActivate(int, plat::Window*, bool) {
    // The activation arguments are ignored; both directions only reload.
    ReloadLists();
}

void Cwm_REDOKSDlg::Pick(int cell, int listId, int turnBoxId) {
    plat::ListBoxCtl* list = listBox(listId);
    const int sel = list->curSel();
    // With nothing selected (-1) there is nothing to pick, and the fields stay unchanged.
    if (sel < 0) return;
    std::string entry;
    list->getText(sel, entry);
    // The pick reads the live box state, not g_redoxTurnFlags, and passes it with the cell number
    // 1 or 2.
    const bool turn = button(turnBoxId)->check() == plat::BstChecked;
    // The selected entry's text goes to pickHalfCell on the field map, and runOnFields writes the
    // changed texts back.
    runOnFields(*this, kFields, [&](FieldMap& f) { pickHalfCell(f, cell, entry, turn); });
}

void Cwm_REDOKSDlg::OnHalfCell1Picked() {
    Pick(1, kList1, kTurnOnPick1);
}

void Cwm_REDOKSDlg::OnHalfCell2Picked() {
    Pick(2, kList2, kTurnOnPick2);
}

// The pick that comes before the double click has filled the fields.
void Cwm_REDOKSDlg::OnHalfCellDoubleClicked() {
    OnCalculate();
}

void Cwm_REDOKSDlg::OnCalculate() {
    // The wait cursor covers reading, solving and writing. It is set back to the arrow before
    // showBoxes, so the boxes appear with the normal cursor.
    plat::setCursor(plat::CursorShape::Wait);
    FieldMap f = readFields(*this, kFields);
    // Unlike the other handlers, calculate returns box texts, which may hold several boxes.
    const solution::BoxTexts boxes = calculate(f);
    // The results are written before any box opens, so the fields already show them while a box is
    // up.
    writeFields(*this, f);
    plat::setCursor(plat::CursorShape::Arrow);
    showBoxes(this, boxes);
}

void Cwm_REDOKSDlg::Turn(int cell) {
    // turnHalfCell gets only the cell number; it reads and writes that row through the field map.
    runOnFields(*this, kFields, [&](FieldMap& f) { turnHalfCell(f, cell); });
}

void Cwm_REDOKSDlg::TurnHalfCell1() {
    Turn(1);
}

void Cwm_REDOKSDlg::TurnHalfCell2() {
    Turn(2);
}

// The turn boxes only change the option; the next pick reads the box itself.
void Cwm_REDOKSDlg::OnTurnOnPick1() {
    // Only flag 1 is flipped, and the check box has already changed its own state.
    g_redoxTurnFlags = toggleFlag(g_redoxTurnFlags, 1);
}

void Cwm_REDOKSDlg::OnTurnOnPick2() {
    g_redoxTurnFlags = toggleFlag(g_redoxTurnFlags, 2);
}

// The balancing options change the option the calculation reads, then calculate.
void Cwm_REDOKSDlg::OnRemoveMultiple() {
    // The flag changes before OnCalculate, so the new calculation reads the new option.
    g_redoxBalanceFlags = toggleFlag(g_redoxBalanceFlags, 1);
    OnCalculate();
}

void Cwm_REDOKSDlg::OnWater() {
    g_redoxBalanceFlags = toggleFlag(g_redoxBalanceFlags, 2);
    // Flag 2 of the balance word is the water option; the calculation runs again at once with it.
    OnCalculate();
}

void Cwm_REDOKSDlg::OnFreeEnergy() {
    // This lambda passes freeEnergy's return value on to runOnFields, while the pick and turn
    // lambdas return nothing.
    runOnFields(*this, kFields, [](FieldMap& f) { return freeEnergy(f); });
}

void Cwm_REDOKSDlg::OnEquilibriumConstant() {
    // Works like the free-energy row but on the -dG = R * T * ln K row, with kK as its read-only
    // result.
    runOnFields(*this, kFields, [](FieldMap& f) { return equilibriumConstant(f); });
}

void Cwm_REDOKSDlg::OnExample(int id) {
    // The id is turned into a 1-based number: 10247 gives example 1 and 10250 gives example 4.
    runOnFields(*this, kFields, [id](FieldMap& f) { example(f, id - kFirstExample + 1); });
}

void Cwm_REDOKSDlg::OnEraseText() {
    // eraseText works on the field map alone, so the list selections and check boxes keep their
    // state.
    runOnFields(*this, kFields, [](FieldMap& f) { eraseText(f); });
}

int Run_REDOKS(plat::Window* parent) {
    // Runs the dialog modally from Template_REDOKS and returns what RunModalDialog returns.
    return RunModalDialog<Cwm_REDOKSDlg>(Template_REDOKS, parent);
}
