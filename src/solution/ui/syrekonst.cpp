#include "solution/ui/syrekonst.h"

#include "base/settings.h"
#include "gui/fieldmap.h"
#include "gui/listedit.h"
#include "solution/acidbase.h"

#include <iterator>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using plat::ControlKind;
using plat::ControlTemplate;
using namespace plat; // style constants
using namespace acidbase::syrekonst;

using listbox::kRecordEditorIds;
constexpr int kConvert = 10255;
constexpr int kErase = 10176;

constexpr unsigned kInput = WsBorder | WsTabStop | EsAutoHScroll;
constexpr unsigned kLabel = SsLeftNoWordWrap | SsNoPrefix;
constexpr unsigned kPush = BsPushButton | WsTabStop;

// clang-format off
// "Formel", 99 blanks, "H3O+ / OH- ": the heads of the formula and of the H3O+/OH- field.
constexpr const char kHeadNorwegian[] =
    "Formel                                                                                                   H3O+ / OH- ";
constexpr const char kHeadEnglish[] =
    "Formula                                                                                                   H3O+ / OH- ";
// clang-format on

// Rows on the right of the list: K, pK and the buttons.
constexpr int kRightX = 124;

const ControlTemplate kControls[] = {
    {100, ControlKind::Static, kLabel, "Navn (Eng.)", 8, 9, 58, 8},
    {kNameEnglish, ControlKind::Edit, kInput, "", 68, 7, 258, 12},
    {101, ControlKind::Static, kLabel, "Navn (No.)", 8, 24, 58, 8},
    {kNameNorwegian, ControlKind::Edit, kInput, "", 68, 22, 258, 12},

    // formula + H2O = conjugate ion + H3O+ or OH-
    {104, ControlKind::Button, BsGroupBox, "Dissosiasjonligning", 6, 38, 320, 42},
    {102, ControlKind::Static, kLabel, kHeadNorwegian, 12, 49, 310, 8},
    {kFormula, ControlKind::Edit, kInput, "", 12, 60, 86, 12},
    {130, ControlKind::Static, kLabel, "+", 102, 62, 6, 8},
    {131, ControlKind::Static, kLabel, "H", 110, 62, 5, 8},
    {132, ControlKind::Static, kLabel, "2", 115, 65, 4, 8},
    {133, ControlKind::Static, kLabel, "O", 119, 62, 6, 8},
    {106, ControlKind::Static, kLabel, "=", 129, 62, 6, 8},
    {kIon2, ControlKind::Edit, kInput, "", 138, 60, 60, 12},
    {107, ControlKind::Static, kLabel, "+", 202, 62, 6, 8},
    {kIon1, ControlKind::Edit, kInput, "", 210, 60, 56, 12},

    {kRecordEditorIds.list, ControlKind::ListBox, WsBorder | WsTabStop | WsVScroll | LbsNotify, "", 6, 86,
     110, 138},

    {113, ControlKind::Static, kLabel, "K  =", kRightX, 90, 20, 8},
    {kK, ControlKind::Edit, kInput, "", kRightX + 22, 88, 70, 12},
    {108, ControlKind::Static, kLabel, "Temp.", 250, 90, 24, 8},
    {kTemperature, ControlKind::Edit, kInput, "", 276, 88, 36, 12},
    {111, ControlKind::Static, kLabel, "o", 314, 85, 5, 8},
    {112, ControlKind::Static, kLabel, "C", 319, 90, 7, 8},
    {117, ControlKind::Static, kLabel, "pK =", kRightX, 106, 20, 8},
    {kPk, ControlKind::Edit, kInput, "", kRightX + 22, 104, 70, 12},
    {kConvert, ControlKind::Button, kPush, "Konvertere K<->pK", 224, 103, 88, 14},
    {kErase, ControlKind::Button, kPush, "Fjerne tekstfeltinnhold", kRightX, 126, 102, 14},

    {103, ControlKind::Button, BsGroupBox, "Editere listeboks", kRightX, 148, 202, 52},
    {134, ControlKind::Button, BsGroupBox, "Legge til ny formel", kRightX + 6, 158, 98, 34},
    {kRecordEditorIds.before, ControlKind::Button, BsDefPushButton | WsTabStop, "F\xF8r", kRightX + 12, 171,
     42, 14},
    {kRecordEditorIds.after, ControlKind::Button, kPush, "Etter", kRightX + 56, 171, 42, 14},
    {kRecordEditorIds.replace, ControlKind::Button, kPush, "Erstatte", kRightX + 110, 171, 42, 14},
    {kRecordEditorIds.remove, ControlKind::Button, kPush, "Fjerne", kRightX + 154, 171, 42, 14},
    {2, ControlKind::Button, kPush, "Lukk", 272, 210, 54, 14},

    // Kept from the template's history: hidden, disabled, without effect.
    {kLine5, ControlKind::Edit, WsBorder | WsDisabled, "", 8, 228, 30, 12, true},
    {1, ControlKind::Button, BsPushButton | WsDisabled, "OK", 40, 228, 30, 14, true},
    {kRecordEditorIds.writer, ControlKind::Button, BsPushButton | WsDisabled, "filskr", 72, 228, 30, 14,
     true},
    {109, ControlKind::Static, kLabel | WsDisabled, "=  K", 104, 228, 16, 8, true},
    {114, ControlKind::Static, kLabel | WsDisabled, "a", 120, 228, 4, 8, true},
    {118, ControlKind::Static, kLabel | WsDisabled, "a", 124, 228, 4, 8, true},
    {119, ControlKind::Static, kLabel | WsDisabled, "H", 128, 228, 5, 8, true},
    {120, ControlKind::Static, kLabel | WsDisabled, "2", 133, 228, 4, 8, true},
    {121, ControlKind::Static, kLabel | WsDisabled, "O", 137, 228, 6, 8, true},
    {122, ControlKind::Static, kLabel | WsDisabled, "/ K", 143, 228, 12, 8, true},
    {123, ControlKind::Static, kLabel | WsDisabled, "b", 155, 228, 4, 8, true},
    {124, ControlKind::Static, kLabel | WsDisabled, "=  pK", 159, 228, 18, 8, true},
    {125, ControlKind::Static, kLabel | WsDisabled, "H", 177, 228, 5, 8, true},
    {126, ControlKind::Static, kLabel | WsDisabled, "2", 182, 228, 4, 8, true},
    {127, ControlKind::Static, kLabel | WsDisabled, "O", 186, 228, 6, 8, true},
    {128, ControlKind::Static, kLabel | WsDisabled, "-  pK", 192, 228, 18, 8, true},
    {129, ControlKind::Static, kLabel | WsDisabled, "b", 210, 228, 4, 8, true},
};

const int kFields[] = {kFormula, kNameEnglish, kNameNorwegian, kLine5, kIon1, kIon2, kK, kPk, kTemperature};
const int kLabels[] = {100, 101, 102, 106, 107, 108, 111, 112, 113, 117, 130, 131, 132, 133};
const int kGroups[] = {103, 104, 134};

} // namespace

// clang-format off
const plat::DialogTemplate Template_SYREKONST{"SYREKONST", "SVAK SYRE/BASE - SYRE/BASE DATA", 0, 0, 332, 232, "Helv", 8,
                                              WsCaption | WsSysMenu | DsModalFrame, kRecordEditorIds.before, kControls,
                                              static_cast<int>(std::size(kControls))};
// clang-format on

// ---------------------------------------------------------------------------------------------
// Base dialog: the look

void Cwm_SYREKONSTBaseDlg::InitLook() {
    static_assert(std::size(kLabels) <= std::extent_v<decltype(m_labels)>);
    static_assert(std::size(kGroups) == std::extent_v<decltype(m_groups)>);
    for (std::size_t i = 0; i < std::size(kLabels); ++i) {
        if (kLabels[i] == 102)
            Look(Attach(m_labels[i], kLabels[i]), kGrey, "Helv", 11);
        else
            Look(Attach(m_labels[i], kLabels[i]), kGrey);
    }
    for (std::size_t i = 0; i < std::size(kGroups); ++i)
        Look(Attach(m_groups[i], kGroups[i]), kGrey);
}

// ---------------------------------------------------------------------------------------------
// Dialog

PLAT_BEGIN_MESSAGE_MAP(Cwm_SYREKONSTDlg, Cwm_SYREKONSTBaseDlg)
    plat::onNotify(plat::LbnDblClk, kRecordEditorIds.list, &Cwm_SYREKONSTDlg::OnListDoubleClicked),
        LISTBOX_BUTTON_ENTRIES(Cwm_SYREKONSTDlg, kRecordEditorIds),
        plat::onCommand(kConvert, &Cwm_SYREKONSTDlg::ConvertKpK),
        plat::onNotify(plat::EnSetFocus, kK, &Cwm_SYREKONSTDlg::OnKFocus),
        plat::onNotify(plat::EnSetFocus, kPk, &Cwm_SYREKONSTDlg::OnPKFocus),
        plat::onCommand(kErase, &Cwm_SYREKONSTDlg::OnEraseText),
PLAT_END_MESSAGE_MAP()

Cwm_SYREKONSTDlg::Cwm_SYREKONSTDlg(const char* templateName, plat::Window* parent)
    : ListEditorDlg(templateName, parent, listDescription(), kRecordEditorIds) {}

int Cwm_SYREKONSTDlg::UserInitDialog() {
    LoadList();
    SetEnglishTexts("WEAK ACID/BASE - ACID/BASE DATA", {
                                                           {100, "Name:"},
                                                           {101, "Trivial name etc.:"},
                                                           {104, "Equation of dissociation"},
                                                           {102, kHeadEnglish},
                                                           {kConvert, "Convert K<->pK"},
                                                           {kErase, "Erase text"},
                                                           {103, "Edit list box"},
                                                           {134, "Add formula"},
                                                           {2, "Close"},
                                                       });
    SetListButtonEnglishTexts();
    return 1;
}

void Cwm_SYREKONSTDlg::OnListDoubleClicked() {
    const int sel = listBox(kRecordEditorIds.list)->curSel();
    std::vector<std::string> lines;
    const bool found = sel >= 0 && editor().show(sel, lines);
    runOnFields(*this, kFields, [&](FieldMap& f) { return showRecord(f, found ? &lines : nullptr); });
}

bool Cwm_SYREKONSTDlg::ReadEntry(listfile::EditOp, std::string& key, std::vector<std::string>&) {
    std::optional<std::string> read;
    runOnFields(*this, kFields, [&](FieldMap& f) {
        EntryCheck entry = readEntry(f, acidbase::dissociationCheck);
        read = std::move(entry.key);
        return entry.boxes;
    });
    if (!read) return false;
    key = m_key = *read;
    return true;
}

bool Cwm_SYREKONSTDlg::BeforeWrite(listfile::EditOp, std::vector<std::string>& fields) {
    bool complete = false;
    runOnFields(*this, kFields, [&](FieldMap& f) {
        const solution::BoxTexts boxes = recordLines(f, m_key, fields);
        complete = boxes.empty();
        return boxes;
    });
    return complete;
}

void Cwm_SYREKONSTDlg::EditWritten(listfile::EditOp op) {
    if (op == listfile::EditOp::Delete) return;
    runOnFields(*this, kFields, [](FieldMap& f) { showStored(f); });
}

std::string Cwm_SYREKONSTDlg::DuplicationText() const {
    return duplicationText();
}

void Cwm_SYREKONSTDlg::ConvertKpK() {
    runOnFields(*this, kFields, [](FieldMap& f) { return convert(f); });
}

void Cwm_SYREKONSTDlg::OnKFocus() {
    runOnFields(*this, kFields, [](FieldMap& f) { focusK(f); });
}

void Cwm_SYREKONSTDlg::OnPKFocus() {
    runOnFields(*this, kFields, [](FieldMap& f) { focusPk(f); });
}

void Cwm_SYREKONSTDlg::OnEraseText() {
    runOnFields(*this, kFields, [](FieldMap& f) { eraseText(f); });
}

int Run_SYREKONST(plat::Window* parent) {
    return RunModalDialog<Cwm_SYREKONSTDlg>(Template_SYREKONST, parent);
}
