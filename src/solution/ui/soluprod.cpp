#include "solution/ui/soluprod.h"

#include "base/settings.h"
#include "gui/fieldmap.h"
#include "platform/services.h"

#include <iterator>
#include <string>
#include <type_traits>

using namespace soluprod;

namespace {

using plat::ControlKind;
using plat::ControlTemplate;
using namespace plat; // style constants

constexpr int kCalculate = 143;
constexpr int kSolubilityData = 100;

// Labels whose text the English language changes, and the other labels of the template.
constexpr int kNameLabelEnglish = 113, kNameLabelNorwegian = 114, kTemperatureLabel = 115;
constexpr int kExtraLabel = 110, kColumnHeads = 118, kMolesLabel = 141, kMassLabel = 144;
constexpr int kSolventLabel = 134, kKgLabel = 135, kExamplesLabel = 150;
constexpr int kExpressionGroup = 119, kCommonIonGroup = 131, kResultGroup = 149;
constexpr int kKspK = 10221, kKspSp = 10222;

constexpr unsigned kInput = WsBorder | WsTabStop | EsAutoHScroll;
constexpr unsigned kDisplay = WsBorder | WsDisabled | EsAutoHScroll;
constexpr unsigned kLabel = SsLeftNoWordWrap | SsNoPrefix;
constexpr unsigned kPush = BsPushButton | WsTabStop;

// The columns of the dissociation: the compound, "=", the cation, "+", the anion, "+", the
// undissociated component, each under its word of the column heads (the heads place their
// words by runs of blanks); the labels of the rows stand left of the compound's column.
constexpr int kHeadX = 5, kHeadW = 50;
constexpr int kCol0 = 56, kCol1 = 153, kCol2 = 239, kCol3 = 306;
constexpr int kCol0W = 84, kCol1W = 72, kCol2W = 56, kCol3W = 90;
constexpr int kSign0 = 141, kSign1 = 226, kSign2 = 295; // operators between the columns, 11 wide
constexpr int kFieldH = 12;

// The bracket rows, Ksp = [cation]^n * [anion]^m: the value in a narrower compound column,
// each ion's bracket around a field that starts under its ion's column.
constexpr int kValueW = 78, kEquals = 135, kCationBracket = kCol1 - 6, kAnionBracket = kCol2 - 6;
constexpr int kCationW = 60, kAnionW = kCol2W;

// The buttons, right of the bracket rows.
constexpr int kButtonX = 316, kButtonW = 80;

// Rows (the top of their fields).
constexpr int kNameRow1 = 5, kNameRow2 = 19;
constexpr int kExpressionRow = 64, kMolesRow = 88, kMassRow = 103, kSolventRow = 119;
constexpr int kInputRow = 140, kCommonRow = 167, kKspRow = 194, kResultRow = 224;

#define FIELD(id, x, y, cx)                                                                                  \
    { id, ControlKind::Edit, kInput, "", x, y, cx, kFieldH }
#define SHOW(id, x, y, cx)                                                                                   \
    { id, ControlKind::Edit, kDisplay, "", x, y, cx, kFieldH }
#define LABEL(id, text, x, y, cx)                                                                            \
    { id, ControlKind::Static, kLabel, text, x, (y) + 2, cx, 9 }
#define SIGN(id, text, x, y)                                                                                 \
    { id, ControlKind::Static, SsCenter | SsNoPrefix, text, x, (y) + 2, 11, 9 }
// The "*" between the two bracket pairs.
#define TIMES(id, y)                                                                                         \
    { id, ControlKind::Static, SsCenter | SsNoPrefix, "*", kSign1, (y) + 2, kAnionBracket - kSign1, 9 }
#define SUPER(id, text, x, y, cx)                                                                            \
    { id, ControlKind::Static, kLabel, text, x, (y)-3, cx, 8 }
// A bracket pair around a field of a bracket row, with the ion count as its exponent.
#define BRACKETED(open, field, close, exponent, kind, x, y, cx)                                              \
    {open, ControlKind::Static, SsCenter | SsNoPrefix, "[", x, (y)-3, 6, 17}, kind(field, (x) + 6, y, cx),   \
        {close, ControlKind::Static, SsCenter | SsNoPrefix, "]", (x) + 6 + (cx), (y)-3, 6, 17},              \
        SUPER(exponent, "", (x) + 12 + (cx), y, 7)
// "K" with the subscript "sp".
#define KSP(k, sp, x, y) LABEL(k, "K", x, y, 6), LABEL(sp, "sp", (x) + 5, (y) + 3, 10)

const ControlTemplate kControls[] = {
    // The record's names and temperature.
    LABEL(kNameLabelEnglish, "Navn (Eng.)", kHeadX, kNameRow1, kHeadW),
    SHOW(kEnglishName, kCol0, kNameRow1, kCol2 + kCol2W - kCol0),
    LABEL(kNameLabelNorwegian, "Navn (No.)", kHeadX, kNameRow2, kHeadW),
    SHOW(kNorwegianName, kCol0, kNameRow2, kCol2 + kCol2W - kCol0),
    LABEL(kTemperatureLabel, "Temp.", kCol3, kNameRow1, 24),
    SHOW(kTemperature, kCol3 + 26, kNameRow1, 30),
    SUPER(160, "o", kCol3 + 58, kNameRow1, 5),
    LABEL(161, "C", kCol3 + 63, kNameRow1, 8),

    // The dissociation: compound = cation + anion + undissociated component.
    {kExpressionGroup, ControlKind::Button, BsGroupBox, "Dissosiasjonsligning", 4, 34, 396, 48},
    LABEL(kExtraLabel, "Ikke-dissosiert komponent", kCol3 + 1, 43, kCol3W - 1),
    LABEL(kColumnHeads,
          "Formel                                           Kation (+?)                              Anion "
          "(-?)  "
          "                    krystallvann etc.",
          kCol0 + 2, 52, kCol3 + kCol3W - kCol0 - 2),
    {kFormula, ControlKind::ComboBox, CbsDropDown | CbsAutoHScroll | WsVScroll | WsTabStop, "", kCol0,
     kExpressionRow, kCol0W, 96},
    SIGN(162, "=", kSign0, kExpressionRow),
    FIELD(kCation, kCol1, kExpressionRow, kCol1W),
    SIGN(163, "+", kSign1, kExpressionRow),
    FIELD(kAnion, kCol2, kExpressionRow, kCol2W),
    SIGN(164, "+", kSign2, kExpressionRow),
    FIELD(kExtra, kCol3, kExpressionRow, kCol3W),

    // Amounts and masses of the four species, and the solvent.
    LABEL(kMolesLabel, "Mol", kHeadX, kMolesRow, kHeadW),
    FIELD(kMoles, kCol0, kMolesRow, kCol0W),
    SHOW(kCationMoles, kCol1, kMolesRow, kCol1W),
    SHOW(kAnionMoles, kCol2, kMolesRow, kCol2W),
    SHOW(kExtraMoles, kCol3, kMolesRow, kCol3W),
    LABEL(kMassLabel, "Masse(g)", kHeadX, kMassRow, kHeadW),
    FIELD(kMass, kCol0, kMassRow, kCol0W),
    SHOW(kCationMass, kCol1, kMassRow, kCol1W),
    SHOW(kAnionMass, kCol2, kMassRow, kCol2W),
    SHOW(kExtraMass, kCol3, kMassRow, kCol3W),
    LABEL(kSolventLabel, "Masse (l\xF8sn.middel)", kHeadX, kSolventRow, 80),
    FIELD(kSolvent, kCol0 + kCol0W - 40, kSolventRow, 40),
    LABEL(kKgLabel, "kg", kSign0 + 1, kSolventRow, 12),

    // Ksp = [cation]^n * [anion]^m, the values given.
    KSP(165, 166, kHeadX, kInputRow),
    FIELD(kKsp, kCol0, kInputRow, kValueW),
    SIGN(167, "=", kEquals, kInputRow),
    BRACKETED(180, kCationConc, 181, kCationCount, FIELD, kCationBracket, kInputRow, kCationW),
    TIMES(168, kInputRow),
    BRACKETED(182, kAnionConc, 183, kAnionCount, FIELD, kAnionBracket, kInputRow, kAnionW),

    // The common ion, under the ion it adds to.
    {kCommonIonGroup, ControlKind::Button, BsGroupBox, "Eksternt ionebidrag (fellesioneffekt)",
     kCationBracket - 2, 156, kButtonX - kCationBracket - 4, 30},
    FIELD(kCommonCation, kCol1, kCommonRow, kCationW),
    FIELD(kCommonAnion, kCol2, kCommonRow, kAnionW),

    // The compound's Ksp expression.
    KSP(kKspK, kKspSp, kEquals - 16, kKspRow),
    SIGN(169, "=", kEquals, kKspRow),
    BRACKETED(184, kKspCation, 185, kKspCationCount, SHOW, kCationBracket, kKspRow, kCationW),
    TIMES(170, kKspRow),
    BRACKETED(186, kKspAnion, 187, kKspAnionCount, SHOW, kAnionBracket, kKspRow, kAnionW),

    // The calculated Ksp and the total ion concentrations.
    {kResultGroup, ControlKind::Button, BsGroupBox, "Beregnede verdier", 4, 211, kButtonX - 8, 32},
    KSP(171, 172, kHeadX, kResultRow),
    SHOW(kResultKsp, kCol0, kResultRow, kValueW),
    SIGN(173, "=", kEquals, kResultRow),
    BRACKETED(188, kResultCation, 189, kResultCationCount, SHOW, kCationBracket, kResultRow, kCationW),
    TIMES(174, kResultRow),
    BRACKETED(190, kResultAnion, 191, kResultAnionCount, SHOW, kAnionBracket, kResultRow, kAnionW),

    // Buttons.
    {kCalculate, ControlKind::Button, BsDefPushButton | WsTabStop, "Beregn", kButtonX, kInputRow - 1,
     kButtonW, 14},
    {kSolubilityData, ControlKind::Button, kPush, "L\xF8selighetsdata", kButtonX, 160, kButtonW, 14},
    LABEL(kExamplesLabel, "Eksempler:", kButtonX, 178, kButtonW),
    {kExample1, ControlKind::Button, kPush, "1", kButtonX, 190, 12, 13},
    {kExample2, ControlKind::Button, kPush, "2", kButtonX + 14, 190, 12, 13},
    {kExample3, ControlKind::Button, kPush, "3", kButtonX + 28, 190, 12, 13},
    {kExample4, ControlKind::Button, kPush, "4", kButtonX + 42, 190, 12, 13},
    {kExample5, ControlKind::Button, kPush, "5", kButtonX + 56, 190, 12, 13},
    {kExample6, ControlKind::Button, kPush, "6", kButtonX + 70, 190, 10, 13},
    {2, ControlKind::Button, kPush, "Lukk", kButtonX, kResultRow - 1, kButtonW, 14},
    {1, ControlKind::Button, BsPushButton | WsDisabled, "OK", kButtonX, kResultRow - 1, 30, 14, true},
};

#undef FIELD
#undef SHOW
#undef LABEL
#undef SIGN
#undef SUPER
#undef TIMES
#undef BRACKETED
#undef KSP

constexpr int kInputIds[] = {kCation, kAnion,      kExtra,     kMoles,        kMass,       kSolvent,
                             kKsp,    kCationConc, kAnionConc, kCommonCation, kCommonAnion};
constexpr int kDisplayIds[] = {kEnglishName, kNorwegianName, kTemperature,  kCationMoles, kAnionMoles,
                               kExtraMoles,  kCationMass,    kAnionMass,    kExtraMass,   kKspCation,
                               kKspAnion,    kResultKsp,     kResultCation, kResultAnion};
constexpr int kLabelIds[] = {kNameLabelEnglish,
                             kNameLabelNorwegian,
                             kTemperatureLabel,
                             kExtraLabel,
                             kColumnHeads,
                             kMolesLabel,
                             kMassLabel,
                             kSolventLabel,
                             kKgLabel,
                             kExamplesLabel,
                             kKspK,
                             kKspSp,
                             160,
                             161,
                             162,
                             163,
                             164,
                             165,
                             166,
                             167,
                             168,
                             169,
                             170,
                             171,
                             172,
                             173,
                             174};
constexpr int kExponentIds[] = {kCationCount,   kAnionCount,        kKspCationCount,
                                kKspAnionCount, kResultCationCount, kResultAnionCount};
constexpr int kGroupIds[] = {kExpressionGroup, kCommonIonGroup, kResultGroup};

} // namespace

// clang-format off
const plat::DialogTemplate Template_SOLUPROD{"SOLUPROD", "L\xD8SELIGHETSPRODUKT", 0, 0, 404, 250, "Helv", 8,
                                             WsCaption | WsSysMenu | DsModalFrame, kCalculate, kControls,
                                             static_cast<int>(std::size(kControls))};
// clang-format on

// ---------------------------------------------------------------------------------------------
// Base dialog: the look, and the button that opens the data editor

PLAT_BEGIN_MESSAGE_MAP(Cwm_SOLUPRODBaseDlg, CSimModalDlg)
    plat::onCommand(kSolubilityData, &Cwm_SOLUPRODBaseDlg::OnSolubilityData),
PLAT_END_MESSAGE_MAP()

void Cwm_SOLUPRODBaseDlg::InitLook() {
    static_assert(std::size(kInputIds) == std::extent_v<decltype(m_inputs)>);
    static_assert(std::size(kDisplayIds) == std::extent_v<decltype(m_displays)>);
    static_assert(std::size(kLabelIds) + std::size(kExponentIds) == std::extent_v<decltype(m_labels)>);
    for (size_t i = 0; i < std::size(kInputIds); ++i)
        Look(Attach(m_inputs[i], kInputIds[i]), ::kWhite);
    for (size_t i = 0; i < std::size(kDisplayIds); ++i)
        Look(Attach(m_displays[i], kDisplayIds[i]), kGrey);
    Look(Attach(m_formula, kFormula), ::kWhite);
    size_t n = 0;
    for (int id : kLabelIds)
        Look(Attach(m_labels[n++], id), kGrey, "Helv", 11);
    for (int id : kExponentIds)
        Look(Attach(m_labels[n++], id), kGrey);
    for (size_t i = 0; i < std::size(m_brackets); ++i)
        Look(Attach(m_brackets[i], 180 + static_cast<int>(i)), kGrey, "Helv", 24);
    for (size_t i = 0; i < std::size(kGroupIds); ++i)
        Look(Attach(m_groups[i], kGroupIds[i]), kGrey);
}

void Cwm_SOLUPRODBaseDlg::OnSolubilityData() {
    Run_SOLUDATA(this);
}

// ---------------------------------------------------------------------------------------------
// Dialog

PLAT_BEGIN_MESSAGE_MAP(Cwm_SOLUPRODDlg, Cwm_SOLUPRODBaseDlg)
    plat::onCommand(kCalculate, &Cwm_SOLUPRODDlg::OnCalculate),
        plat::onCommandRange(kExample1, kExample6, &Cwm_SOLUPRODDlg::OnExample),
        plat::onCommandRange(kKsp, kMass, &Cwm_SOLUPRODDlg::OnInputFocus, plat::EnSetFocus),
        plat::onNotify(plat::CbnSelChange, kFormula, &Cwm_SOLUPRODDlg::OnCompoundChosen),
        plat::onNotify(plat::CbnDropDown, kFormula, &Cwm_SOLUPRODDlg::OnCompoundDropDown),
PLAT_END_MESSAGE_MAP()

int Cwm_SOLUPRODDlg::UserInitDialog() {
    setItemText(kSolvent, kStartSolvent);
    SetEnglishTexts(
        "SOLUBILITY PRODUCT",
        {
            {kNameLabelEnglish, "Name:"},
            {kNameLabelNorwegian, "Trivial name etc:"},
            {kColumnHeads, "Formula                                           Cation (+?)            "
                           "               Anion (-?)                        crystal water etc."},
            {kExtraLabel, "Undissociated component"},
            {kMassLabel, "Mass(g)"},
            {kSolventLabel, "Mass (solvent)"},
            {kCommonIonGroup, "Additional ion supply (Common Ion Effect)"},
            {kResultGroup, "Calculated values"},
            {kExpressionGroup, "Equation of dissociation"},
            {kCalculate, "Calculate"},
            {kExamplesLabel, "Examples:"},
            {kSolubilityData, "Solubility data"},
            {2, "Close"},
        });
    return 1;
}

void Cwm_SOLUPRODDlg::RunModel(const std::function<Box(FieldMap&)>& handler) {
    FieldMap fields = readFields(*this, kFields);
    const Box box = handler(fields);
    writeFields(*this, fields);
    if (box != Box::None) plat::messageBox(this, boxText(box, g_language).c_str(), "ATOLYN", plat::MbOk);
}

void Cwm_SOLUPRODDlg::OnCalculate() {
    RunModel([](FieldMap& f) { return calculate(f); });
}

void Cwm_SOLUPRODDlg::OnExample(int id) {
    RunModel([id](FieldMap& f) {
        example(f, id);
        return Box::None;
    });
}

void Cwm_SOLUPRODDlg::OnInputFocus(int id) {
    RunModel([id](FieldMap& f) {
        focusGained(f, id);
        return Box::None;
    });
}

void Cwm_SOLUPRODDlg::OnCompoundChosen() {
    plat::ComboBoxCtl* combo = comboBox(kFormula);
    const int sel = combo->curSel();
    if (sel < 0) return;
    std::string key;
    combo->getLBText(sel, key);
    RunModel([&key](FieldMap& f) { return selectCompound(f, key); });
}

void Cwm_SOLUPRODDlg::OnCompoundDropDown() {
    // The list is read anew at every drop-down, so that the editor's changes show at once;
    // what the user typed stays in the edit field.
    plat::ComboBoxCtl* combo = comboBox(kFormula);
    const std::string typed = itemText(kFormula);
    combo->resetContent();
    for (const std::string& formula : compoundList())
        combo->addString(formula.c_str());
    setItemText(kFormula, typed.c_str());
}

int Run_SOLUPROD(plat::Window* parent) {
    return RunModalDialog<Cwm_SOLUPRODDlg>(Template_SOLUPROD, parent);
}
