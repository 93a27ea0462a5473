#include "solution/ui/soludata.h"

#include "base/settings.h"
#include "gui/fieldmap.h"
#include "solution/soludatamodel.h"
#include "solution/solutionrecord.h"

#include <iterator>
#include <type_traits>

using namespace soludata;

namespace {

using plat::ControlKind;
using plat::ControlTemplate;
using namespace plat; // style constants

using listbox::kRecordEditorIds;
static_assert(kRecordEditorIds.list == kList);
constexpr int kErase = 10176;

// Hidden fields that "Fjerne tekstfeltinnhold" also empties.
constexpr int kHidden1 = 10168, kHidden2 = 10169;

constexpr int kEnglishLabel = 100, kNorwegianLabel = 101, kColumnHeads = 102, kExtraLabel = 115;
constexpr int kKspLabel = 105, kKspSubscript = 110, kTemperatureLabel = 106;
constexpr int kExpressionGroup = 109, kEditGroup = 112, kAddGroup = 120;

constexpr unsigned kField = WsBorder | WsTabStop | EsAutoHScroll;
constexpr unsigned kLabel = SsLeftNoWordWrap | SsNoPrefix;
constexpr unsigned kPush = BsPushButton | WsTabStop;

// The columns of the dissociation, each under its word of the column heads (which place their
// words by runs of blanks): formula, "=", cation, "+", anion, "+", undissociated component.
constexpr int kHeadX = 5, kHeadW = 50;
constexpr int kCol0 = 56, kCol1 = 153, kCol2 = 224, kCol3 = 288;
constexpr int kCol0W = 85, kCol1W = 60, kCol2W = 53, kCol3W = 100;
constexpr int kSign0 = 141, kSign1 = 213, kSign2 = 277; // operators between the columns, 11 wide
constexpr int kRight = kCol3 + kCol3W;

// The list and, right of it, the edit buttons in two columns.
constexpr int kListTop = 114, kListW = 200, kListH = 112;
constexpr int kButtonW = 70, kButton1 = 228, kButton2 = kButton1 + kButtonW + 8;

#define FIELD(id, x, y, cx)                                                                                  \
    { id, ControlKind::Edit, kField, "", x, y, cx, 12 }
#define LABEL(id, text, x, y, cx)                                                                            \
    { id, ControlKind::Static, kLabel, text, x, (y) + 2, cx, 9 }
#define SIGN(id, text, x, y)                                                                                 \
    { id, ControlKind::Static, SsCenter | SsNoPrefix, text, x, (y) + 2, 11, 9 }

const ControlTemplate kControls[] = {
    LABEL(kEnglishLabel, "Navn (Eng.) :", kHeadX, 6, kHeadW),
    FIELD(kEnglishName, kCol0, 6, kRight - kCol0),
    LABEL(kNorwegianLabel, "Navn (No.) :", kHeadX, 20, kHeadW),
    FIELD(kNorwegianName, kCol0, 20, kRight - kCol0),

    // formula = cation + anion + undissociated component
    {kExpressionGroup, ControlKind::Button, BsGroupBox, "Balansert dissosiasjonsligning", 4, 36, kRight, 48},
    LABEL(kExtraLabel, "Ikke-dissosiert komponent", kCol3 + 1, 45, kCol3W - 1),
    LABEL(
        kColumnHeads,
        "  Formel                                           Kation (+?)                      Anion (-?)      "
        "              krystallvann etc.",
        kCol0 - 2, 54, kRight - kCol0 + 2),
    FIELD(kFormula, kCol0, 66, kCol0W),
    SIGN(162, "=", kSign0, 66),
    FIELD(kCation, kCol1, 66, kCol1W),
    SIGN(163, "+", kSign1, 66),
    FIELD(kAnion, kCol2, 66, kCol2W),
    SIGN(164, "+", kSign2, 66),
    FIELD(kExtra, kCol3, 66, kCol3W),

    // Ksp and temperature, and the button that empties the fields.
    {kKspLabel, ControlKind::Static, SsRight | SsNoPrefix, "L\xF8selighetsprodukt K", kHeadX, 94, 62, 9},
    LABEL(kKspSubscript, "sp", kHeadX + 62, 95, 10),
    FIELD(kKsp, kHeadX + 74, 92, 80),
    LABEL(kTemperatureLabel, "Temp.", 190, 92, 24),
    FIELD(kTemperature, 216, 92, 30),
    {160, ControlKind::Static, kLabel, "o", 248, 89, 5, 8},
    LABEL(161, "C", 253, 92, 8),
    {kErase, ControlKind::Button, kPush, "Fjerne tekstfeltinnhold", kCol3, 91, kCol3W, 14},

    // The list and its edit buttons.
    {kList, ControlKind::ListBox, WsBorder | WsTabStop | WsVScroll | LbsNotify, "", kHeadX, kListTop, kListW,
     kListH},
    {kEditGroup, ControlKind::Button, BsGroupBox, "Editere listeboks", kButton1 - 10, kListTop - 4,
     kRight - kButton1 + 14, 72},
    {kAddGroup, ControlKind::Button, BsGroupBox, "Legge til ny formel", kButton1 - 4, kListTop + 6,
     kRight - kButton1 + 2, 32},
    {kRecordEditorIds.before, ControlKind::Button, BsDefPushButton | WsTabStop, "F\xF8r", kButton1,
     kListTop + 18, kButtonW, 14},
    {kRecordEditorIds.after, ControlKind::Button, kPush, "Etter", kButton2, kListTop + 18, kButtonW, 14},
    {kRecordEditorIds.replace, ControlKind::Button, kPush, "Erstatte", kButton1, kListTop + 48, kButtonW, 14},
    {kRecordEditorIds.remove, ControlKind::Button, kPush, "Fjerne", kButton2, kListTop + 48, kButtonW, 14},
    {2, ControlKind::Button, kPush, "Lukk", kButton2, kListTop + kListH - 14, kButtonW, 14},

    // Hidden and without behaviour: the writer button that the edit buttons' states steer, a
    // button left unused, two fields and OK.
    {kRecordEditorIds.writer, ControlKind::Button, BsPushButton | WsDisabled, "filskr", kButton1,
     kListTop + kListH - 14, 40, 14, true},
    {10245, ControlKind::Button, BsPushButton | WsDisabled, "ubrukt sjekk balanse", kButton1, kListTop + 70,
     70, 14, true},
    {kHidden1, ControlKind::Edit, WsBorder | WsDisabled, "", kButton1, kListTop + 70, 40, 12, true},
    {kHidden2, ControlKind::Edit, WsBorder | WsDisabled, "", kButton1, kListTop + 84, 40, 12, true},
    {1, ControlKind::Button, BsPushButton | WsDisabled, "OK", kButton1, kListTop + kListH - 14, 30, 14, true},
};

#undef FIELD
#undef LABEL
#undef SIGN

constexpr int kLabelIds[] = {kEnglishLabel,
                             kNorwegianLabel,
                             kColumnHeads,
                             kExtraLabel,
                             kKspLabel,
                             kKspSubscript,
                             kTemperatureLabel,
                             160,
                             161,
                             162,
                             163,
                             164};
constexpr int kGroupIds[] = {kExpressionGroup, kEditGroup, kAddGroup};

} // namespace

// clang-format off
const plat::DialogTemplate Template_SOLUDATA{"SOLUDATA", "L\xD8SELIGHETSPRODUKT - L\xD8SELIGHETSDATA", 0, 0,
                                             kRight + 8, kListTop + kListH + 8, "Helv", 8,
                                             WsCaption | WsSysMenu | DsModalFrame, kRecordEditorIds.before,
                                             kControls, static_cast<int>(std::size(kControls))};
// clang-format on

// ---------------------------------------------------------------------------------------------
// Base dialog: the look

void Cwm_SOLUPROClicked100BaseDlg::InitLook() {
    static_assert(std::size(kFields) == std::extent_v<decltype(m_fields)>);
    static_assert(std::size(kLabelIds) == std::extent_v<decltype(m_labels)>);
    for (size_t i = 0; i < std::size(kFields); ++i)
        Look(Attach(m_fields[i], kFields[i]), ::kWhite);
    Look(Attach(m_list, kList), ::kWhite);
    for (size_t i = 0; i < std::size(kLabelIds); ++i)
        Look(Attach(m_labels[i], kLabelIds[i]), kGrey, "Helv", 11);
    for (size_t i = 0; i < std::size(kGroupIds); ++i)
        Look(Attach(m_groups[i], kGroupIds[i]), kGrey);
}

// ---------------------------------------------------------------------------------------------
// Dialog

PLAT_BEGIN_MESSAGE_MAP(Cwm_SOLUPROClicked100Dlg, Cwm_SOLUPROClicked100BaseDlg)
    plat::onNotify(plat::LbnDblClk, kList, &Cwm_SOLUPROClicked100Dlg::OnListDblClk),
        plat::onCommand(kErase, &Cwm_SOLUPROClicked100Dlg::OnEraseText),
        LISTBOX_BUTTON_ENTRIES(Cwm_SOLUPROClicked100Dlg, kRecordEditorIds),
PLAT_END_MESSAGE_MAP()

Cwm_SOLUPROClicked100Dlg::Cwm_SOLUPROClicked100Dlg(const char* templateName, plat::Window* parent)
    : ListEditorDlg(templateName, parent, solution::solutionListDescription(solution::kSolprodFile),
                    kRecordEditorIds) {}

int Cwm_SOLUPROClicked100Dlg::UserInitDialog() {
    LoadList();
    SetEnglishTexts(
        "SOLUBILITY PRODUCT - SOLUBILITY DATA",
        {
            {kEnglishLabel, "Name:"},
            {kNorwegianLabel, "Trivial name etc.:"},
            {kColumnHeads, " Formula                                          Cation (+?)            "
                           "          Anion (-?)                     crystal water etc."},
            {kExtraLabel, "Undissociated component"},
            {kKspLabel, "Solubility product   K"},
            {kErase, "Erase text"},
            {2, "Close"},
            {kExpressionGroup, "Equation of dissociation"},
            {kEditGroup, "Edit list box"},
            {kAddGroup, "Add formula"},
        });
    SetListButtonEnglishTexts();
    return 1;
}

void Cwm_SOLUPROClicked100Dlg::OnListDblClk() {
    plat::ListBoxCtl* list = listBox(kList);
    const int sel = list->curSel();
    if (sel < 0) return;
    std::string key;
    list->getText(sel, key);
    FieldMap f = readFields(*this, kFields);
    if (showRecord(f, key)) writeFields(*this, f);
}

void Cwm_SOLUPROClicked100Dlg::OnEraseText() {
    FieldMap f = readFields(*this, kFields);
    eraseText(f);
    writeFields(*this, f);
    setItemText(kHidden1, "");
    setItemText(kHidden2, "");
}

bool Cwm_SOLUPROClicked100Dlg::ReadEntry(listfile::EditOp, std::string& key,
                                         std::vector<std::string>& fields) {
    return readEntryFields(*this, kFields, readEntry, key, fields);
}

void Cwm_SOLUPROClicked100Dlg::EditWritten(listfile::EditOp op) {
    if (op != listfile::EditOp::Delete) showStoredFields(*this, kFields, showStored);
}

std::string Cwm_SOLUPROClicked100Dlg::DuplicationText() const {
    return duplicationText(g_language);
}

int Run_SOLUDATA(plat::Window* parent) {
    return RunModalDialog<Cwm_SOLUPROClicked100Dlg>(Template_SOLUDATA, parent);
}
