#include "engine/ui/termodata.h"
#include "engine/ui/thermosymbols.h"

#include "base/language.h"
#include "base/settings.h"
#include "engine/thermochem.h"
#include "engine/thermodata.h"
#include "platform/services.h"

#include <array>
#include <iterator>

namespace {

using plat::ControlKind;
using plat::ControlTemplate;
using namespace plat; // style constants
using namespace thermosymbols;

constexpr int kFormula = 10165;
constexpr int kEnglishName = 10166;
constexpr int kNorwegianName = 10167;
constexpr int kFirstValue = 10168; // to 10171: enthalpy, Gibbs energy, entropy, heat capacity
constexpr int kValueCount = 4;
constexpr int kErase = 10176;
constexpr int kCalToJoule = 10279;
using listbox::kRecordEditorIds;

// Field limits: the formula is first read with 35 characters (to replace a leading "\" in the
// field), then with 251 like the names; a value with 37 for the checks and the conversion and
// with 35 for the file.
constexpr int kTextLimit = 252;
constexpr int kValueLimit = 38;
constexpr int kValueStoreLimit = 36;

constexpr unsigned kPush = BsPushButton | WsTabStop;
constexpr unsigned kField = WsBorder | WsTabStop | EsAutoHScroll;

// Fields at x 66, their labels and symbols left of them, the units right of the value fields.
const ControlTemplate kControls[] = {
    letter(115, "Navn (Eng.) :", 8, 10, 56),
    {kEnglishName, ControlKind::Edit, kField, "", 66, 8, 148, 12},
    letter(116, "Navn (No.) :", 8, 26, 56),
    {kNorwegianName, ControlKind::Edit, kField, "", 66, 24, 148, 12},
    letter(121, "Formel :", 8, 42, 56),
    {kFormula, ControlKind::Edit, kField, "", 66, 40, 148, 12},

    delta(107, 8, 64),
    letter(110, "H", 15, 64),
    superscript(111, "o", 21, 64),
    subscript(109, "f", 21, 64),
    {kFirstValue, ControlKind::Edit, kField, "", 66, 62, 90, 12},
    letter(126, "kJ/mol", 160, 64, 50),

    delta(108, 8, 80),
    letter(113, "G", 15, 80),
    superscript(114, "o", 21, 80),
    subscript(112, "f", 21, 80),
    {kFirstValue + 1, ControlKind::Edit, kField, "", 66, 78, 90, 12},
    letter(127, "kJ/mol", 160, 80, 50),

    letter(117, "S", 15, 96),
    superscript(118, "o", 21, 96),
    {kFirstValue + 2, ControlKind::Edit, kField, "", 66, 94, 90, 12},
    letter(128, "J/(K mol)", 160, 96, 50),

    letter(119, "C", 15, 112),
    subscript(120, "p", 21, 112),
    {kFirstValue + 3, ControlKind::Edit, kField, "", 66, 110, 90, 12},
    letter(129, "J/(K mol)", 160, 112, 50),

    letter(130, "Temp.=25", 8, 134, 30),
    superscript(132, "o", 38, 134),
    letter(131, "C", 43, 134),

    {kCalToJoule, ControlKind::Button, kPush, "Cal --> J", 8, 172, 56, 14},
    {kErase, ControlKind::Button, kPush, "Fjerne teksfeltinnhold", 70, 172, 96, 14},

    {kRecordEditorIds.list, ControlKind::ListBox, WsBorder | WsTabStop | WsVScroll | LbsNotify, "", 222, 8,
     132, 98},
    {125, ControlKind::Button, BsGroupBox, "Editere listeboks", 222, 108, 132, 58},
    {133, ControlKind::Button, BsGroupBox, "Legge til ny formel", 228, 118, 120, 27},
    {kRecordEditorIds.before, ControlKind::Button, kPush, "F\xF8r", 234, 128, 52, 13},
    {kRecordEditorIds.after, ControlKind::Button, BsDefPushButton | WsTabStop, "Etter", 290, 128, 52, 13},
    {kRecordEditorIds.replace, ControlKind::Button, kPush, "Erstatte", 234, 148, 52, 13},
    {kRecordEditorIds.remove, ControlKind::Button, kPush, "Fjerne", 290, 148, 52, 13},
    {2, ControlKind::Button, kPush, "Lukk", 302, 172, 52, 14},
    {kRecordEditorIds.writer, ControlKind::Button, BsPushButton | WsDisabled, "filskriv", 222, 172, 40, 14,
     true},
    {1, ControlKind::Button, BsPushButton | WsDisabled, "OK", 266, 172, 30, 14, true},
};

} // namespace

// clang-format off
const plat::DialogTemplate Template_TERMODATA{"TERMODATA", "TERMOKJEMI - TERMODATA", 0, 0, 362, 192, "Helv", 8,
                               WsCaption | WsSysMenu | DsModalFrame, 0, kControls,
                               static_cast<int>(std::size(kControls))};
// clang-format on

// ---------------------------------------------------------------------------------------------
// Base dialog: the look

void Cwm_TERMODATABaseDlg::InitLook() {
    for (int i = 0; i < 7; ++i)
        Look(Attach(m_fields[i], kFormula + i), ::kWhite);
    Attach(m_deltaH, 107).SetPicture("DELTA", 1, DRAWBMP_STRETCH);
    Attach(m_deltaG, 108).SetPicture("DELTA", 1, DRAWBMP_STRETCH);
    int n = 0;
    for (int id : {109, 110, 111, 113, 114, 115, 116, 117, 118, 119, 120, 121})
        Look(Attach(m_symbols[n++], id), kGrey);
    Look(Attach(m_grpEdit, 125), kGrey);
    n = 0;
    for (int id : {112, 127, 129, 126, 128, 130, 131, 132})
        Look(Attach(m_units[n++], id), kGrey);
    Look(Attach(m_grpAdd, 133), kGrey);
}

// ---------------------------------------------------------------------------------------------
// Dialog

PLAT_BEGIN_MESSAGE_MAP(Cwm_TERMODATADlg, Cwm_TERMODATABaseDlg)
    plat::onNotify(plat::LbnDblClk, kRecordEditorIds.list, &Cwm_TERMODATADlg::OnListDblClk),
        plat::onCommand(kErase, &Cwm_TERMODATADlg::OnEraseText),
        plat::onCommand(kCalToJoule, &Cwm_TERMODATADlg::OnCalToJoule),
        LISTBOX_BUTTON_ENTRIES(Cwm_TERMODATADlg, kRecordEditorIds),
PLAT_END_MESSAGE_MAP()

Cwm_TERMODATADlg::Cwm_TERMODATADlg(const char* templateName, plat::Window* parent)
    : ListEditorDlg(templateName, parent, thermoListDescription(), kRecordEditorIds) {}

int Cwm_TERMODATADlg::UserInitDialog() {
    LoadList();
    SetListButtonEnglishTexts();
    SetEnglishTexts("THERMOCHEMISTRY - THERMOCHEMICAL DATA", {
                                                                 {115, "Name:"},
                                                                 {116, "Trivial name etc.:"},
                                                                 {121, "Formula:"},
                                                                 {kErase, "Erase text"},
                                                                 {125, "Edit list box"},
                                                                 {133, "Add formula"},
                                                                 {2, "Close"},
                                                             });
    return 1;
}

std::string Cwm_TERMODATADlg::DuplicationText() const {
    return listfile::duplicationText(g_language, "formula", "en formel");
}

bool Cwm_TERMODATADlg::ReadEntry(listfile::EditOp op, std::string& key, std::vector<std::string>& fields) {
    // A formula typed with a leading "\" gets a blank in its place, in the field at once (the
    // field then keeps the first 35 characters).
    listbox::mendKeyField(*this, kFormula);

    char formula[kTextLimit] = {};
    getItemText(kFormula, formula, kTextLimit);
    std::string values[kValueCount];
    for (int i = 0; i < kValueCount; ++i) {
        char value[kValueLimit] = {};
        getItemText(kFirstValue + i, value, kValueLimit);
        values[i] = value;
    }
    const ThermoEntryCheck check = checkthermoentry(formula, values);
    if (check.missingPhase)
        plat::messageBox(this, missingPhaseText(g_language).c_str(), "ATOLYN", plat::MbOk);
    if (check.badFormula) plat::messageBox(this, formulaErrorText(g_language).c_str(), "ATOLYN", plat::MbOk);
    if (check.badNumber) plat::messageBox(this, illegalNumberText(g_language).c_str(), "ATOLYN", plat::MbOk);
    if (!check.ok()) return false;

    // The fields show the key and the values as they are stored, once the list takes them.
    plat::ListBoxCtl* list = listBox(kRecordEditorIds.list);
    const int sel = list->curSel();
    const listfile::AddCheck protocol = listfile::checkAdd(editor().entries(), sel >= 0 ? 1 : 0, sel,
                                                           check.key, op, editor().desc().caseSensitiveKeys);
    if (protocol != listfile::AddCheck::MissingHighlight) setItemText(kFormula, check.key.c_str());
    if (protocol == listfile::AddCheck::Ok)
        for (int i = 0; i < kValueCount; ++i)
            setItemText(kFirstValue + i, withoutBlanks(values[i]).c_str());

    ThermoRecord record;
    char text[kTextLimit] = {};
    getItemText(kFormula, text, kTextLimit);
    record.key = text;
    getItemText(kEnglishName, text, kTextLimit);
    record.englishName = text;
    getItemText(kNorwegianName, text, kTextLimit);
    record.norwegianName = text;
    std::string* stored[kValueCount] = {&record.enthalpy, &record.gibbs, &record.entropy,
                                        &record.heatCapacity};
    for (int i = 0; i < kValueCount; ++i) {
        char value[kValueStoreLimit] = {};
        getItemText(kFirstValue + i, value, kValueStoreLimit);
        *stored[i] = value;
    }
    key = check.key;
    fields = thermoRecordLines(record);
    return true;
}

void Cwm_TERMODATADlg::OnListDblClk() {
    // The field of each record line (0: a line no field shows).
    static constexpr auto kFieldOfLine = [] {
        std::array<int, kThermoFieldCount> field{};
        field[kThermoKeyLine - 1] = kFormula;
        field[2] = kEnglishName;
        field[3] = kNorwegianName;
        field[kThermoLineDHf - 1] = kFirstValue;
        field[kThermoLineDGf - 1] = kFirstValue + 1;
        field[kThermoLineS - 1] = kFirstValue + 2;
        field[kThermoLineCp - 1] = kFirstValue + 3;
        return field;
    }();
    ShowSelectedRecord(kFieldOfLine);
}

void Cwm_TERMODATADlg::OnEraseText() {
    for (int id = kFormula; id <= kFirstValue + kValueCount - 1; ++id)
        setItemText(id, "");
}

void Cwm_TERMODATADlg::OnCalToJoule() {
    for (int i = 0; i < kValueCount; ++i) {
        char value[kValueLimit] = {};
        getItemText(kFirstValue + i, value, kValueLimit);
        const std::string typed = withoutBlanks(value);
        setItemText(kFirstValue + i, typed.c_str());
        if (!typed.empty()) setItemText(kFirstValue + i, caltojoule(typed).c_str());
    }
}

int Run_TERMODATA(plat::Window* parent) {
    return RunModalDialog<Cwm_TERMODATADlg>(Template_TERMODATA, parent);
}
