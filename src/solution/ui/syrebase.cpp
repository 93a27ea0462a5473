#include "solution/ui/syrebase.h"

#include "gui/fieldmap.h"
#include "solution/acidbase.h"
#include "solution/solutionrecord.h"

#include <iterator>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using plat::ControlKind;
using plat::ControlTemplate;
using namespace plat; // style constants
using namespace acidbase::syrebase;

constexpr int kCalculate = 10260;
constexpr int kFirstExample = 160;
constexpr int kLastExample = 165;
constexpr int kErase = 167;
constexpr int kConstants = 100;

constexpr unsigned kInput = WsBorder | WsTabStop | EsAutoHScroll;
constexpr unsigned kShow = WsBorder | EsReadOnly | EsAutoHScroll;
constexpr unsigned kLabel = SsLeftNoWordWrap | SsNoPrefix;
constexpr unsigned kPush = BsPushButton | WsTabStop;

// The fraction rows K = [ion 2][ion 1] over [compound] share their columns: the K column, the
// "=", the two bracketed fields of the numerator, the line under them and the bracketed field
// of the denominator centred below it. A bracket is a label in the large bracket font that
// reaches from just above its field to just below it.
constexpr int kKX = 14, kKW = 58;
constexpr int kEqualsX = 76;
constexpr int kFieldW = 70;
constexpr int kIon2X = 90, kIon1X = kIon2X + kFieldW + 14;
constexpr int kLineX = kIon2X - 6, kLineW = kIon1X + kFieldW + 6 - kLineX;
constexpr int kCompoundX = kLineX + (kLineW - kFieldW) / 2;
// Right-hand column: pH, pK and the buttons beside the rows.
constexpr int kRightLabelX = 266, kRightFieldX = 290, kRightFieldW = 52;

#define BRACKETED(open, id, style, x, y)                                                                     \
    {open, ControlKind::Static, kLabel, "[", (x)-6, (y)-2, 6, 17},                                           \
        {id, ControlKind::Edit, style, "", x, y, kFieldW, 12}, {                                             \
        (open) + 1, ControlKind::Static, kLabel, "]", (x) + kFieldW, (y)-2, 6, 17                            \
    }
// Numerator fields at y; the line at y + 15; the denominator at y + 19.
#define FRACTION(firstBracket, ion2, ion1, compound, line, style, y)                                         \
    BRACKETED(firstBracket, ion2, style, kIon2X, y), BRACKETED((firstBracket) + 2, ion1, style, kIon1X, y),  \
        {line, ControlKind::Static, SsBlackRect, "", kLineX, (y) + 15, kLineW, 1},                           \
        BRACKETED((firstBracket) + 4, compound, style, kCompoundX, (y) + 19)

// The rows of the three fractions and of the common ions.
constexpr int kExprY = 88, kInputY = 126, kCommonY = 174, kResultY = 207;

// clang-format off
// "Formel", 113 blanks, "H3O+ / OH-": the heads of the formula and of the H3O+/OH- field.
constexpr const char kHeadNorwegian[] =
    "Formel                                                                                                                 H3O+ / OH-";
constexpr const char kHeadEnglish[] =
    "Formula                                                                                                                 H3O+ / OH-";
// clang-format on

const ControlTemplate kControls[] = {
    // The record's names and temperature.
    {101, ControlKind::Static, kLabel, "Navn (Eng.)", 8, 9, 58, 8},
    {kNameEnglish, ControlKind::Edit, kShow, "", 68, 7, 180, 12},
    {102, ControlKind::Static, kLabel, "Navn (No.)", 8, 24, 58, 8},
    {kNameNorwegian, ControlKind::Edit, kShow, "", 68, 22, 180, 12},
    {103, ControlKind::Static, kLabel, "Temp.", kRightLabelX, 9, 22, 8},
    {kTemperature, ControlKind::Edit, kShow, "", kRightFieldX, 7, 36, 12},
    {104, ControlKind::Static, kLabel, "o", kRightFieldX + 38, 5, 5, 8},
    {105, ControlKind::Static, kLabel, "C", kRightFieldX + 43, 9, 8, 8},

    // formula + H2O = ion 2 + ion 1
    {169, ControlKind::Button, BsGroupBox, "Dissosiasjonsligning", 6, 38, 340, 42},
    {117, ControlKind::Static, kLabel, kHeadNorwegian, 14, 49, 320, 8},
    {kFormula, ControlKind::ComboBox, WsTabStop | WsVScroll | CbsDropDown | CbsAutoHScroll, "", 14, 60, 98,
     96},
    {106, ControlKind::Static, kLabel, "+", 116, 62, 6, 8},
    {107, ControlKind::Static, kLabel, "H", 124, 62, 5, 8},
    {108, ControlKind::Static, kLabel, "2", 129, 65, 4, 8},
    {109, ControlKind::Static, kLabel, "O", 133, 62, 6, 8},
    {110, ControlKind::Static, kLabel, "=", 143, 62, 6, 8},
    {kIon2, ControlKind::Edit, kInput, "", 152, 60, 64, 12},
    {111, ControlKind::Static, kLabel, "+", 225, 62, 6, 8},
    {kIon1, ControlKind::Edit, kInput, "", 236, 60, 56, 12},

    // The K expression of the last checked equation.
    {112, ControlKind::Static, SsRight | SsNoPrefix, "K", kKX, kExprY + 11, kKW, 8},
    {113, ControlKind::Static, kLabel, "=", kEqualsX, kExprY + 11, 6, 8},
    FRACTION(129, kExprIon2, kExprIon1, kExprCompound, 126, kShow, kExprY),

    // What is known: K, the equilibrium concentrations and the one before dissociation.
    {kK, ControlKind::Edit, kInput, "", kKX, kInputY + 9, kKW, 12},
    {114, ControlKind::Static, kLabel, "=", kEqualsX, kInputY + 11, 6, 8},
    FRACTION(119, kIon2Conc, kIon1Conc, kBeforeConc, 127, kInput, kInputY),
    {166, ControlKind::Static, kLabel, "->F\xF8r diss.", kCompoundX + kFieldW + 10, kInputY + 21, 60, 8},
    {137, ControlKind::Static, kLabel, "pH =", kRightLabelX, kInputY + 11, 22, 8},
    {kPh, ControlKind::Edit, kInput, "", kRightFieldX, kInputY + 9, kRightFieldW, 12},

    // Ions from another source, under the columns of their ions.
    {144, ControlKind::Button, BsGroupBox, "Fellesioneffekt (buffer)", kLineX - 6, kCommonY - 12, kLineW + 12,
     30},
    BRACKETED(140, kCommon2, kInput, kIon2X, kCommonY),
    BRACKETED(142, kCommon1, kInput, kIon1X, kCommonY),

    {kCalculate, ControlKind::Button, BsDefPushButton | WsTabStop, "Beregn", kRightLabelX, kCommonY - 10, 76,
     14},
    {kErase, ControlKind::Button, kPush, "Fjerne feltinnhold", kRightLabelX, kCommonY + 7, 76, 14},

    // The results.
    {156, ControlKind::Button, BsGroupBox, "Beregnede verdier", 6, kResultY - 12, 340, 48},
    {kResultK, ControlKind::Edit, kShow, "", kKX, kResultY + 9, kKW, 12},
    {125, ControlKind::Static, kLabel, "=", kEqualsX, kResultY + 11, 6, 8},
    FRACTION(150, kResultIon2, kResultIon1, kResultCompound, 128, kShow, kResultY),
    {158, ControlKind::Static, kLabel, "pK =", kRightLabelX, kResultY + 2, 22, 8},
    {kResultPk, ControlKind::Edit, kShow, "", kRightFieldX, kResultY, kRightFieldW, 12},
    {135, ControlKind::Static, kLabel, "pH =", kRightLabelX, kResultY + 21, 22, 8},
    {kResultPh, ControlKind::Edit, kShow, "", kRightFieldX, kResultY + 19, kRightFieldW, 12},

    // Examples and the other buttons.
    {159, ControlKind::Static, kLabel, "Eksempler:", 8, 259, 44, 8},
    {160, ControlKind::Button, kPush, "1", 54, 256, 16, 14},
    {161, ControlKind::Button, kPush, "2", 72, 256, 16, 14},
    {162, ControlKind::Button, kPush, "3", 90, 256, 16, 14},
    {163, ControlKind::Button, kPush, "4", 108, 256, 16, 14},
    {164, ControlKind::Button, kPush, "5", 126, 256, 16, 14},
    {165, ControlKind::Button, kPush, "6", 144, 256, 16, 14},
    {kConstants, ControlKind::Button, kPush, "Syre/base data", 200, 256, 70, 14},
    {2, ControlKind::Button, kPush, "Lukk", 276, 256, 66, 14},

    {1, ControlKind::Button, BsPushButton | WsDisabled, "OK", 8, 256, 30, 14, true},
    {168, ControlKind::Edit, WsBorder, "", 8, 240, 30, 12, true},
    {kLine5, ControlKind::Edit, WsBorder, "", 40, 240, 30, 12, true},
};

#undef FRACTION
#undef BRACKETED

// Every field the handlers read or write.
const int kFields[] = {
    kFormula,  kNameEnglish, kNameNorwegian, kTemperature, kLine5,      kIon1,           kIon2,
    kK,        kIon1Conc,    kIon2Conc,      kBeforeConc,  kPh,         kCommon1,        kCommon2,
    kExprIon1, kExprIon2,    kExprCompound,  kResultIon1,  kResultIon2, kResultCompound, kResultK,
    kResultPk, kResultPh};

const int kDisplays[] = {kNameEnglish, kNameNorwegian, kTemperature,    kExprIon1, kExprIon2, kExprCompound,
                         kResultIon1,  kResultIon2,    kResultCompound, kResultK,  kResultPk, kResultPh};
const int kLabels[] = {101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111,
                       112, 113, 114, 117, 125, 135, 137, 158, 159, 166};
const int kBrackets[] = {119, 120, 121, 122, 123, 124, 129, 130, 131, 132, 133,
                         134, 140, 141, 142, 143, 150, 151, 152, 153, 154, 155};
const int kGroups[] = {144, 156, 169};

} // namespace

// clang-format off
const plat::DialogTemplate Template_SYREBASE{"SYREBASE", "SVAK SYRE/BASE", 0, 0, 352, 278, "Helv", 8,
                                             WsCaption | WsSysMenu | DsModalFrame, kCalculate, kControls,
                                             static_cast<int>(std::size(kControls))};
// clang-format on

// ---------------------------------------------------------------------------------------------
// Base dialog: the look

void Cwm_SYREBASEBaseDlg::InitLook() {
    static_assert(std::size(kDisplays) <= std::extent_v<decltype(m_display)>);
    static_assert(std::size(kLabels) <= std::extent_v<decltype(m_labels)>);
    static_assert(std::size(kBrackets) == std::extent_v<decltype(m_brackets)>);
    static_assert(std::size(kGroups) == std::extent_v<decltype(m_groups)>);
    for (std::size_t i = 0; i < std::size(kDisplays); ++i)
        Look(Attach(m_display[i], kDisplays[i]), kGrey);
    for (std::size_t i = 0; i < std::size(kLabels); ++i) {
        const int id = kLabels[i];
        if (id == 117 || id == 166)
            Look(Attach(m_labels[i], id), kGrey, "Helv", 11);
        else
            Look(Attach(m_labels[i], id), kGrey);
    }
    for (std::size_t i = 0; i < std::size(kBrackets); ++i)
        Look(Attach(m_brackets[i], kBrackets[i]), kGrey, "Helv", 24);
    for (std::size_t i = 0; i < std::size(kGroups); ++i)
        Look(Attach(m_groups[i], kGroups[i]), kGrey);
}

// ---------------------------------------------------------------------------------------------
// Dialog

PLAT_BEGIN_MESSAGE_MAP(Cwm_SYREBASEDlg, Cwm_SYREBASEBaseDlg)
    plat::onCommand(kCalculate, &Cwm_SYREBASEDlg::OnCalculate),
        plat::onCommandRange(kFirstExample, kLastExample, &Cwm_SYREBASEDlg::OnExample),
        plat::onCommand(kErase, &Cwm_SYREBASEDlg::OnEraseInput),
        plat::onCommand(kConstants, &Cwm_SYREBASEDlg::OnConstants),
        plat::onNotify(plat::CbnDropDown, kFormula, &Cwm_SYREBASEDlg::OnListDropDown),
        plat::onNotify(plat::CbnSelChange, kFormula, &Cwm_SYREBASEDlg::OnListSelChange),
PLAT_END_MESSAGE_MAP()

int Cwm_SYREBASEDlg::UserInitDialog() {
    SetEnglishTexts("WEAK ACID/BASE", {
                                          {2, "Close"},
                                          {159, "Examples:"},
                                          {102, "Trivial name etc.:"},
                                          {101, "Name:"},
                                          {169, "Equation of dissociation"},
                                          {kCalculate, "Calculate"},
                                          {144, "Common ion effect (buffer)"},
                                          {kErase, "Erase text"},
                                          {166, "->Before dissoc."},
                                          {156, "Calculated values"},
                                          {117, kHeadEnglish},
                                          {kConstants, "Acid/base data"},
                                      });
    return 1;
}

void Cwm_SYREBASEDlg::OnCalculate() {
    runOnFields(*this, kFields, [](FieldMap& f) { return calculate(f, acidbase::dissociationCheck).boxes; });
}

void Cwm_SYREBASEDlg::OnExample(int id) {
    runOnFields(*this, kFields, [id](FieldMap& f) { example(f, id - kFirstExample + 1); });
}

void Cwm_SYREBASEDlg::OnEraseInput() {
    runOnFields(*this, kFields, [](FieldMap& f) { eraseInput(f); });
}

void Cwm_SYREBASEDlg::OnConstants() {
    Run_SYREKONST(this);
}

// The list is read anew at every drop-down, so that it shows what the constants editor
// stored; the text in the edit field stays.
void Cwm_SYREBASEDlg::OnListDropDown() {
    plat::ComboBoxCtl* combo = comboBox(kFormula);
    const std::string typed = combo->text();
    combo->resetContent();
    for (const std::string& formula : solution::solutionList(acidbase::kConstantsFile))
        combo->addString(formula.c_str());
    combo->setText(typed.c_str());
}

void Cwm_SYREBASEDlg::OnListSelChange() {
    plat::ComboBoxCtl* combo = comboBox(kFormula);
    std::string chosen;
    if (combo->getLBText(combo->curSel(), chosen) < 0) return;
    solution::SolutionRecord record;
    std::vector<std::string> lines;
    if (solution::findSolutionRecord(acidbase::kConstantsFile, chosen, record))
        lines.assign(std::begin(record.lines), std::end(record.lines));
    runOnFields(*this, kFields, [&lines](FieldMap& f) {
        return chooseRecord(f, lines.empty() ? nullptr : &lines, acidbase::dissociationCheck).boxes;
    });
}

int Run_SYREBASE(plat::Window* parent) {
    return RunModalDialog<Cwm_SYREBASEDlg>(Template_SYREBASE, parent);
}
