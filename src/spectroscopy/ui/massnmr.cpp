#include "spectroscopy/ui/massnmr.h"

#include "base/settings.h"
#include "spectroscopy/reflists.h"

#include <array>
#include <iterator>

namespace {

using plat::ControlKind;
using plat::ControlTemplate;
using namespace refeditor;

constexpr int kAssignment = 10167;
constexpr int kComment = 10321;
constexpr int kTolerance = 10344;
constexpr int kFirstShift = 118; // 118 to 162: three columns of fifteen
constexpr int kErase = 10176;

constexpr unsigned kPush = plat::BsPushButton | plat::WsTabStop;
constexpr unsigned kField = plat::WsBorder | plat::WsTabStop | plat::EsAutoHScroll;

// One row of the shift columns in the "Resonansområder" group.
constexpr int kRowTop = 71;
constexpr int kRowStep = 13;
constexpr int shiftY(int row) {
    return kRowTop + row * kRowStep;
}

// clang-format off
const ControlTemplate kControls[] = {
    {100, ControlKind::Static, plat::SsLeft, "Tilordning :", 8, 10, 46, 8},
    {kAssignment, ControlKind::Edit, kField, "", 56, 8, 264, 12},
    {105, ControlKind::Static, plat::SsLeft, "Kommentar :", 8, 26, 46, 8},
    {kComment, ControlKind::Edit, kField, "", 56, 24, 264, 12},
    {116, ControlKind::Static, plat::SsLeft, "+/-", 8, 42, 46, 8},
    {kTolerance, ControlKind::Edit, kField, "", 56, 40, 48, 12},
    {112, ControlKind::Button, plat::BsGroupBox, "Resonansomr\xE5" "der (ppm)", 8, 58, 148, 214},
    {118, ControlKind::Edit, kField, "", 16, shiftY(0), 40, 12},
    {119, ControlKind::Edit, kField, "", 16, shiftY(1), 40, 12},
    {120, ControlKind::Edit, kField, "", 16, shiftY(2), 40, 12},
    {121, ControlKind::Edit, kField, "", 16, shiftY(3), 40, 12},
    {122, ControlKind::Edit, kField, "", 16, shiftY(4), 40, 12},
    {123, ControlKind::Edit, kField, "", 16, shiftY(5), 40, 12},
    {124, ControlKind::Edit, kField, "", 16, shiftY(6), 40, 12},
    {125, ControlKind::Edit, kField, "", 16, shiftY(7), 40, 12},
    {126, ControlKind::Edit, kField, "", 16, shiftY(8), 40, 12},
    {127, ControlKind::Edit, kField, "", 16, shiftY(9), 40, 12},
    {128, ControlKind::Edit, kField, "", 16, shiftY(10), 40, 12},
    {129, ControlKind::Edit, kField, "", 16, shiftY(11), 40, 12},
    {130, ControlKind::Edit, kField, "", 16, shiftY(12), 40, 12},
    {131, ControlKind::Edit, kField, "", 16, shiftY(13), 40, 12},
    {132, ControlKind::Edit, kField, "", 16, shiftY(14), 40, 12},
    {133, ControlKind::Edit, kField, "", 60, shiftY(0), 40, 12},
    {134, ControlKind::Edit, kField, "", 60, shiftY(1), 40, 12},
    {135, ControlKind::Edit, kField, "", 60, shiftY(2), 40, 12},
    {136, ControlKind::Edit, kField, "", 60, shiftY(3), 40, 12},
    {137, ControlKind::Edit, kField, "", 60, shiftY(4), 40, 12},
    {138, ControlKind::Edit, kField, "", 60, shiftY(5), 40, 12},
    {139, ControlKind::Edit, kField, "", 60, shiftY(6), 40, 12},
    {140, ControlKind::Edit, kField, "", 60, shiftY(7), 40, 12},
    {141, ControlKind::Edit, kField, "", 60, shiftY(8), 40, 12},
    {142, ControlKind::Edit, kField, "", 60, shiftY(9), 40, 12},
    {143, ControlKind::Edit, kField, "", 60, shiftY(10), 40, 12},
    {144, ControlKind::Edit, kField, "", 60, shiftY(11), 40, 12},
    {145, ControlKind::Edit, kField, "", 60, shiftY(12), 40, 12},
    {146, ControlKind::Edit, kField, "", 60, shiftY(13), 40, 12},
    {147, ControlKind::Edit, kField, "", 60, shiftY(14), 40, 12},
    {148, ControlKind::Edit, kField, "", 104, shiftY(0), 40, 12},
    {149, ControlKind::Edit, kField, "", 104, shiftY(1), 40, 12},
    {150, ControlKind::Edit, kField, "", 104, shiftY(2), 40, 12},
    {151, ControlKind::Edit, kField, "", 104, shiftY(3), 40, 12},
    {152, ControlKind::Edit, kField, "", 104, shiftY(4), 40, 12},
    {153, ControlKind::Edit, kField, "", 104, shiftY(5), 40, 12},
    {154, ControlKind::Edit, kField, "", 104, shiftY(6), 40, 12},
    {155, ControlKind::Edit, kField, "", 104, shiftY(7), 40, 12},
    {156, ControlKind::Edit, kField, "", 104, shiftY(8), 40, 12},
    {157, ControlKind::Edit, kField, "", 104, shiftY(9), 40, 12},
    {158, ControlKind::Edit, kField, "", 104, shiftY(10), 40, 12},
    {159, ControlKind::Edit, kField, "", 104, shiftY(11), 40, 12},
    {160, ControlKind::Edit, kField, "", 104, shiftY(12), 40, 12},
    {161, ControlKind::Edit, kField, "", 104, shiftY(13), 40, 12},
    {162, ControlKind::Edit, kField, "", 104, shiftY(14), 40, 12},
    {kRecordEditorIds.list, ControlKind::ListBox, plat::WsBorder | plat::WsTabStop | plat::WsVScroll | plat::LbsNotify, "",
     164, 62, 156, 122},
    {113, ControlKind::Button, plat::BsGroupBox, "Editere listeboks", 164, 188, 156, 66},
    {114, ControlKind::Button, plat::BsGroupBox, "Legge til ny tilordning", 170, 198, 144, 30},
    {kRecordEditorIds.before, ControlKind::Button, kPush, "F\xF8r", 176, 210, 64, 13},
    {kRecordEditorIds.after, ControlKind::Button, kPush, "Etter", 244, 210, 64, 13},
    {kRecordEditorIds.replace, ControlKind::Button, kPush, "Erstatte", 176, 234, 64, 13},
    {kRecordEditorIds.remove, ControlKind::Button, kPush, "Fjerne", 244, 234, 64, 13},
    {kErase, ControlKind::Button, kPush, "Fjerne tekstfeltinnhold", 164, 258, 104, 14},
    {2, ControlKind::Button, kPush, "Lukk", 274, 258, 46, 14},
    {1, ControlKind::Button, plat::BsDefPushButton | plat::WsDisabled, "OK", 274, 238, 46, 14, true},
    {kRecordEditorIds.writer, ControlKind::Button, plat::BsPushButton | plat::WsDisabled, "filskr", 274, 218, 46, 14, true},
};
// clang-format on

// Record load: assignment, comment, tolerance, the 45 shifts; line 49 is shown nowhere.
constexpr std::array<int, speclists::kNmrRecordLines> fieldOfLine() {
    std::array<int, speclists::kNmrRecordLines> ids{};
    ids[0] = kAssignment;
    ids[1] = kComment;
    ids[2] = kTolerance;
    for (int i = 0; i < speclists::kNmrShiftFields; ++i)
        ids[3 + i] = kFirstShift + i;
    return ids;
}
constexpr std::array<int, speclists::kNmrRecordLines> kFieldOfLine = fieldOfLine();

} // namespace

// clang-format off
const plat::DialogTemplate Template_MASSNMR{"MASSNMR", "SPEKTROSKOPI - H[1] DATA", 0, 0, 328, 280, "Helv", 8,
                                     plat::WsCaption | plat::WsSysMenu | plat::DsModalFrame, 1, kControls,
                                     static_cast<int>(std::size(kControls))};
// clang-format on

void Cwm_MASSNMRBaseDlg::InitLook() {
    Look(Attach(m_lblAssignment, 100), kGrey);
    Look(Attach(m_lblComment, 105), kGrey);
    Look(Attach(m_lblTolerance, 116), kGrey);
    Look(Attach(m_grpShifts, 112), kGrey);
    Look(Attach(m_grpEdit, 113), kGrey);
    Look(Attach(m_grpAdd, 114), kGrey);
}

PLAT_BEGIN_MESSAGE_MAP(Cwm_MASSNMRDlg, Cwm_MASSNMRBaseDlg)
    REFEDITOR_ENTRIES(Cwm_MASSNMRDlg, kErase),
PLAT_END_MESSAGE_MAP()

// The kind is taken once, as the editor opens: it is modal, so the spectroscopy dialog cannot
// change it while the editor is open.
Cwm_MASSNMRDlg::Cwm_MASSNMRDlg(const char* templateName, plat::Window* parent)
    : RefEditorDlg(templateName, parent, speclists::nmrList(g_language, g_spectrumKind), kFieldOfLine,
                   speclists::nmrDuplicateText),
      m_kind(g_spectrumKind) {}

void Cwm_MASSNMRDlg::SetTexts() {
    setText(speclists::nmrCaption(g_language, m_kind).c_str());
    SetEnglishTexts(nullptr, {
                                 {100, "Assignment :"},
                                 {105, "Comment :"},
                                 {112, "Resonance area (ppm)"},
                                 {113, "Edit list box"},
                                 {114, "Add assignment"},
                                 {kErase, "Erase text"},
                             });
}

bool Cwm_MASSNMRDlg::ReadEntry(listfile::EditOp, std::string& key, std::vector<std::string>& fields) {
    listbox::mendKeyField(*this, kAssignment);

    std::string tolerance = listbox::fieldText(*this, kTolerance, speclists::kNumberFieldLimit);
    auto shifts = readFields<speclists::kNmrShiftFields>(*this, kFirstShift, speclists::kNumberFieldLimit);
    const speclists::NmrCheck check = speclists::checkNmrFields(tolerance, shifts);
    if (check != speclists::NmrCheck::Ok) {
        tellRefused(this, speclists::nmrCheckMessage(check, g_language));
        return false;
    }
    // The fields show what is stored: each filled number without its blanks.
    if (itemText(kTolerance) != tolerance) setItemText(kTolerance, tolerance.c_str());
    showFields(*this, kFirstShift, shifts);

    key = listbox::fieldText(*this, kAssignment, speclists::kTextFieldLimit);
    fields = speclists::nmrRecordLines(
        key, listbox::fieldText(*this, kComment, speclists::kTextFieldLimit),
        listbox::fieldText(*this, kTolerance, speclists::kTextFieldLimit),
        readFields<speclists::kNmrShiftFields>(*this, kFirstShift, speclists::kTextFieldLimit));
    return true;
}

int Run_MASSNMR(plat::Window* parent) {
    return RunModalDialog<Cwm_MASSNMRDlg>(Template_MASSNMR, parent);
}
