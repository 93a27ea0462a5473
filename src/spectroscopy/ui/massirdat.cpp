#include "spectroscopy/ui/massirdat.h"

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
constexpr int kFirstLimit = 115; // 115 to 130: lower, upper of each of the eight ranges
constexpr int kErase = 10335;
constexpr int kDashes[8] = {101, 103, 108, 111, 10371, 10372, 10373, 10374};

constexpr unsigned kPush = plat::BsPushButton | plat::WsTabStop;
constexpr unsigned kField = plat::WsBorder | plat::WsTabStop | plat::EsAutoHScroll;

// One range row of the "Absorbsjonsområde" group: lower limit, "_", upper limit.
constexpr int kRowTop = 55;
constexpr int kRowStep = 15;
constexpr int rowY(int row) {
    return kRowTop + row * kRowStep;
}

// clang-format off
const ControlTemplate kControls[] = {
    {100, ControlKind::Static, plat::SsLeft, "Tilordning :", 8, 10, 46, 8},
    {kAssignment, ControlKind::Edit, kField, "", 56, 8, 276, 12},
    {105, ControlKind::Static, plat::SsLeft, "Kommentar :", 8, 26, 46, 8},
    {kComment, ControlKind::Edit, kField, "", 56, 24, 276, 12},
    {112, ControlKind::Button, plat::BsGroupBox, "Absorbsjonsomr\xE5" "de  (cm-1)", 8, 42, 124, 138},
    {115, ControlKind::Edit, kField, "", 16, rowY(0), 48, 12},
    {101, ControlKind::Static, plat::SsCenter, "_", 64, rowY(0) + 1, 12, 8},
    {116, ControlKind::Edit, kField, "", 76, rowY(0), 48, 12},
    {117, ControlKind::Edit, kField, "", 16, rowY(1), 48, 12},
    {103, ControlKind::Static, plat::SsCenter, "_", 64, rowY(1) + 1, 12, 8},
    {118, ControlKind::Edit, kField, "", 76, rowY(1), 48, 12},
    {119, ControlKind::Edit, kField, "", 16, rowY(2), 48, 12},
    {108, ControlKind::Static, plat::SsCenter, "_", 64, rowY(2) + 1, 12, 8},
    {120, ControlKind::Edit, kField, "", 76, rowY(2), 48, 12},
    {121, ControlKind::Edit, kField, "", 16, rowY(3), 48, 12},
    {111, ControlKind::Static, plat::SsCenter, "_", 64, rowY(3) + 1, 12, 8},
    {122, ControlKind::Edit, kField, "", 76, rowY(3), 48, 12},
    {123, ControlKind::Edit, kField, "", 16, rowY(4), 48, 12},
    {10371, ControlKind::Static, plat::SsCenter, "_", 64, rowY(4) + 1, 12, 8},
    {124, ControlKind::Edit, kField, "", 76, rowY(4), 48, 12},
    {125, ControlKind::Edit, kField, "", 16, rowY(5), 48, 12},
    {10372, ControlKind::Static, plat::SsCenter, "_", 64, rowY(5) + 1, 12, 8},
    {126, ControlKind::Edit, kField, "", 76, rowY(5), 48, 12},
    {127, ControlKind::Edit, kField, "", 16, rowY(6), 48, 12},
    {10373, ControlKind::Static, plat::SsCenter, "_", 64, rowY(6) + 1, 12, 8},
    {128, ControlKind::Edit, kField, "", 76, rowY(6), 48, 12},
    {129, ControlKind::Edit, kField, "", 16, rowY(7), 48, 12},
    {10374, ControlKind::Static, plat::SsCenter, "_", 64, rowY(7) + 1, 12, 8},
    {130, ControlKind::Edit, kField, "", 76, rowY(7), 48, 12},
    {kErase, ControlKind::Button, kPush, "Fjerne tekstfeltinnhold", 8, 186, 124, 14},
    {kRecordEditorIds.list, ControlKind::ListBox, plat::WsBorder | plat::WsTabStop | plat::WsVScroll | plat::LbsNotify, "",
     140, 44, 192, 88},
    {113, ControlKind::Button, plat::BsGroupBox, "Editere listeboks", 140, 134, 132, 66},
    {114, ControlKind::Button, plat::BsGroupBox, "Legge til ny tilordning", 146, 144, 120, 30},
    {kRecordEditorIds.before, ControlKind::Button, kPush, "F\xF8r", 152, 156, 52, 13},
    {kRecordEditorIds.after, ControlKind::Button, kPush, "Etter", 208, 156, 52, 13},
    {kRecordEditorIds.replace, ControlKind::Button, kPush, "Erstatte", 152, 180, 52, 13},
    {kRecordEditorIds.remove, ControlKind::Button, kPush, "Fjerne", 208, 180, 52, 13},
    {2, ControlKind::Button, kPush, "Lukk", 286, 186, 46, 14},
    {1, ControlKind::Button, plat::BsDefPushButton | plat::WsDisabled, "OK", 286, 166, 46, 14, true},
    {kRecordEditorIds.writer, ControlKind::Button, plat::BsPushButton | plat::WsDisabled, "filskr", 286, 146, 46, 14, true},
};
// clang-format on

} // namespace

// clang-format off
const plat::DialogTemplate Template_MASSIRDAT{"MASSIRDAT", "SPEKTROSKOPI - IR DATA", 0, 0, 340, 208, "Helv", 8,
                                     plat::WsCaption | plat::WsSysMenu | plat::DsModalFrame, 1, kControls,
                                     static_cast<int>(std::size(kControls))};
// clang-format on

namespace {

// Record load: line 1 the assignment, line 3 the comment, lines 4 to 19 the limits.
constexpr int kFieldOfLine[speclists::kIrRecordLines] = {
    kAssignment, 0, kComment, 115, 116, 117, 118, 119, 120, 121, 122, 123, 124, 125, 126, 127, 128, 129, 130};

} // namespace

void Cwm_MASSIRDATBaseDlg::InitLook() {
    Look(Attach(m_lblAssignment, 100), kGrey);
    Look(Attach(m_lblComment, 105), kGrey);
    for (int i = 0; i < 8; ++i)
        Look(Attach(m_dashes[i], kDashes[i]), kGrey);
    Look(Attach(m_grpRanges, 112), kGrey);
    Look(Attach(m_grpEdit, 113), kGrey);
    Look(Attach(m_grpAdd, 114), kGrey);
}

PLAT_BEGIN_MESSAGE_MAP(Cwm_MASSIRDATDlg, Cwm_MASSIRDATBaseDlg)
    REFEDITOR_ENTRIES(Cwm_MASSIRDATDlg, kErase),
PLAT_END_MESSAGE_MAP()

Cwm_MASSIRDATDlg::Cwm_MASSIRDATDlg(const char* templateName, plat::Window* parent)
    : RefEditorDlg(templateName, parent, speclists::irList(g_language), kFieldOfLine,
                   speclists::irDuplicateText) {}

void Cwm_MASSIRDATDlg::SetTexts() {
    SetEnglishTexts("SPECTROSCOPY - IR DATA", {
                                                  {100, "Assignment :"},
                                                  {105, "Comment :"},
                                                  {112, "Absorb.area (wave numbers)"},
                                                  {113, "Edit list box"},
                                                  {114, "Add assignment"},
                                                  {kErase, "Erase text"},
                                              });
}

bool Cwm_MASSIRDATDlg::ReadEntry(listfile::EditOp, std::string& key, std::vector<std::string>& fields) {
    listbox::mendKeyField(*this, kAssignment);

    auto limits = readFields<speclists::kIrRangeFields>(*this, kFirstLimit, speclists::kNumberFieldLimit);
    const speclists::IrCheck check = speclists::checkIrRanges(limits);
    if (check != speclists::IrCheck::Ok) {
        tellRefused(this, speclists::irCheckMessage(check, g_language));
        return false;
    }
    // The fields show what is stored: each filled limit without its blanks, each pair in order.
    showFields(*this, kFirstLimit, limits);

    key = listbox::fieldText(*this, kAssignment, speclists::kTextFieldLimit);
    fields = speclists::irRecordLines(key, listbox::fieldText(*this, kComment, speclists::kTextFieldLimit),
                                      limits);
    return true;
}

int Run_MASSIRDAT(plat::Window* parent) {
    return RunModalDialog<Cwm_MASSIRDATDlg>(Template_MASSIRDAT, parent);
}
