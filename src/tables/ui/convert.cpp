#include "tables/ui/convert.h"

#include "base/settings.h"
#include "gui/fieldmap.h"
#include "tables/unitconv.h"

#include <iterator>

int g_convertField = 0;

namespace {

using plat::ControlKind;
using plat::ControlTemplate;
using namespace plat; // style constants

constexpr int kConvert = 10380;
constexpr unsigned kField = WsBorder | WsTabStop | EsAutoHScroll;
constexpr unsigned kLabel = SsLeftNoWordWrap | SsNoPrefix;
constexpr unsigned kSpare = WsBorder | WsDisabled | EsAutoHScroll;

// The groups are stacked from the top, their fields in rows of up to four, each field
// followed by its unit label; a "2" or "o" stands three units higher as a superscript, or
// three units lower as a subscript, in the blanks the label leaves for it. The labels are as
// wide as their texts in the dialog's font.
// clang-format off
const ControlTemplate kControls[] = {
    {100, ControlKind::Button, BsGroupBox, "Temperatur", 4, 2, 296, 25},
    {101, ControlKind::Edit, kField, "", 7, 11, 50, 12},
    {106, ControlKind::Static, kLabel, "Kelvin (K)", 59, 13, 28, 8},
    {102, ControlKind::Edit, kField, "", 102, 11, 50, 12},
    {107, ControlKind::Static, kLabel, "Celsius (   C)", 154, 13, 36, 8},
    {109, ControlKind::Static, kLabel, "o", 179, 10, 4, 8},
    {103, ControlKind::Edit, kField, "", 197, 11, 50, 12},
    {108, ControlKind::Static, kLabel, "Fahrenheit (   F)", 249, 13, 46, 8},
    {110, ControlKind::Static, kLabel, "o", 284, 10, 4, 8},
    {146, ControlKind::Button, BsGroupBox, "Trykk - Stress - Kraft/areal", 4, 28, 355, 55},
    {111, ControlKind::Edit, kField, "", 7, 37, 50, 12},
    {126, ControlKind::Static, kLabel, "N/m", 59, 39, 12, 8},
    {127, ControlKind::Static, kLabel, "2", 71, 36, 4, 8},
    {10382, ControlKind::Static, kLabel, "(Pa)", 76, 39, 12, 8},
    {112, ControlKind::Edit, kField, "", 94, 37, 50, 12},
    {128, ControlKind::Static, kLabel, "pdl/ft", 146, 39, 15, 8},
    {129, ControlKind::Static, kLabel, "2", 161, 36, 4, 8},
    {113, ControlKind::Edit, kField, "", 181, 37, 50, 12},
    {130, ControlKind::Static, kLabel, "lbf/ft", 233, 39, 14, 8},
    {131, ControlKind::Static, kLabel, "2", 247, 36, 4, 8},
    {114, ControlKind::Edit, kField, "", 268, 37, 50, 12},
    {132, ControlKind::Static, kLabel, "mmHg(torr)", 320, 39, 34, 8},
    {115, ControlKind::Edit, kField, "", 7, 52, 50, 12},
    {133, ControlKind::Static, kLabel, "in. H   O", 59, 54, 23, 8},
    {134, ControlKind::Static, kLabel, "2", 73, 57, 4, 8},
    {116, ControlKind::Edit, kField, "", 94, 52, 50, 12},
    {135, ControlKind::Static, kLabel, "ft H   O", 146, 54, 20, 8},
    {136, ControlKind::Static, kLabel, "2", 157, 57, 4, 8},
    {117, ControlKind::Edit, kField, "", 181, 52, 50, 12},
    {137, ControlKind::Static, kLabel, "in. Hg", 233, 54, 17, 8},
    {118, ControlKind::Edit, kField, "", 268, 52, 50, 12},
    {138, ControlKind::Static, kLabel, "lbf/in.", 320, 54, 16, 8},
    {220, ControlKind::Static, kLabel, "2", 336, 51, 4, 8},
    {139, ControlKind::Static, kLabel, "(psi)", 341, 54, 13, 8},
    {119, ControlKind::Edit, kField, "", 7, 67, 50, 12},
    {140, ControlKind::Static, kLabel, "bar", 59, 69, 10, 8},
    {120, ControlKind::Edit, kField, "", 94, 67, 50, 12},
    {141, ControlKind::Static, kLabel, "std.atmos.", 146, 69, 30, 8},
    {121, ControlKind::Edit, kField, "", 181, 67, 50, 12},
    {142, ControlKind::Static, kLabel, "tonf./ft", 233, 69, 19, 8},
    {143, ControlKind::Static, kLabel, "2", 252, 66, 4, 8},
    {122, ControlKind::Edit, kField, "", 268, 67, 50, 12},
    {144, ControlKind::Static, kLabel, "tonf./in.", 320, 69, 22, 8},
    {145, ControlKind::Static, kLabel, "2", 342, 66, 4, 8},
    {166, ControlKind::Button, BsGroupBox, "Energi - Varme - Arbeid", 4, 84, 355, 40},
    {147, ControlKind::Edit, kField, "", 7, 93, 50, 12},
    {165, ControlKind::Static, kLabel, "Joule (J)", 59, 95, 22, 8},
    {148, ControlKind::Edit, kField, "", 94, 93, 50, 12},
    {158, ControlKind::Static, kLabel, "erg", 146, 95, 10, 8},
    {149, ControlKind::Edit, kField, "", 181, 93, 50, 12},
    {159, ControlKind::Static, kLabel, "hk t", 233, 95, 13, 8},
    {150, ControlKind::Edit, kField, "", 268, 93, 50, 12},
    {160, ControlKind::Static, kLabel, "thermie", 320, 95, 23, 8},
    {151, ControlKind::Edit, kField, "", 7, 108, 50, 12},
    {161, ControlKind::Static, kLabel, "therm", 59, 110, 18, 8},
    {152, ControlKind::Edit, kField, "", 94, 108, 50, 12},
    {162, ControlKind::Static, kLabel, "cal", 146, 110, 8, 8},
    {153, ControlKind::Edit, kField, "", 181, 108, 50, 12},
    {163, ControlKind::Static, kLabel, "Btu", 233, 110, 10, 8},
    {154, ControlKind::Edit, kField, "", 268, 108, 50, 12},
    {164, ControlKind::Static, kLabel, "kWt", 320, 110, 13, 8},
    {186, ControlKind::Button, BsGroupBox, "Effekt", 4, 125, 355, 25},
    {167, ControlKind::Edit, kField, "", 7, 134, 50, 12},
    {178, ControlKind::Static, kLabel, "Watt (W)", 59, 136, 26, 8},
    {168, ControlKind::Edit, kField, "", 94, 134, 50, 12},
    {179, ControlKind::Static, kLabel, "hk", 146, 136, 7, 8},
    {169, ControlKind::Edit, kField, "", 181, 134, 50, 12},
    {180, ControlKind::Static, kLabel, "mtr.hk", 233, 136, 39, 8},
    {188, ControlKind::Button, BsGroupBox, "Kraft - Vekt", 4, 151, 355, 40},
    {190, ControlKind::Edit, kField, "", 7, 160, 50, 12},
    {181, ControlKind::Static, kLabel, "Newton(N)", 59, 162, 31, 8},
    {191, ControlKind::Edit, kField, "", 94, 160, 50, 12},
    {182, ControlKind::Static, kLabel, "dyne", 146, 162, 14, 8},
    {192, ControlKind::Edit, kField, "", 181, 160, 50, 12},
    {183, ControlKind::Static, kLabel, "pdl", 233, 162, 9, 8},
    {193, ControlKind::Edit, kField, "", 268, 160, 50, 12},
    {184, ControlKind::Static, kLabel, "ozf", 320, 162, 9, 8},
    {194, ControlKind::Edit, kField, "", 7, 175, 50, 12},
    {185, ControlKind::Static, kLabel, "lbf", 59, 177, 8, 8},
    {195, ControlKind::Edit, kField, "", 94, 175, 50, 12},
    {187, ControlKind::Static, kLabel, "kgf", 146, 177, 9, 8},
    {196, ControlKind::Edit, kField, "", 181, 175, 50, 12},
    {189, ControlKind::Static, kLabel, "tonf", 233, 177, 12, 8},
    {207, ControlKind::Button, BsGroupBox, "Lengde", 4, 192, 355, 40},
    {171, ControlKind::Edit, kField, "", 7, 201, 50, 12},
    {206, ControlKind::Static, kLabel, "m", 59, 203, 6, 8},
    {172, ControlKind::Edit, kField, "", 94, 201, 50, 12},
    {202, ControlKind::Static, kLabel, "in.", 146, 203, 7, 8},
    {173, ControlKind::Edit, kField, "", 181, 201, 50, 12},
    {203, ControlKind::Static, kLabel, "ft", 233, 203, 4, 8},
    {174, ControlKind::Edit, kField, "", 268, 201, 50, 12},
    {204, ControlKind::Static, kLabel, "yd", 320, 203, 7, 8},
    {175, ControlKind::Edit, kField, "", 7, 216, 50, 12},
    {205, ControlKind::Static, kLabel, "mile", 59, 218, 12, 8},
    {219, ControlKind::Button, BsGroupBox, "Masse", 4, 233, 355, 25},
    {208, ControlKind::Edit, kField, "", 7, 242, 50, 12},
    {215, ControlKind::Static, kLabel, "kg", 59, 244, 7, 8},
    {209, ControlKind::Edit, kField, "", 94, 242, 50, 12},
    {216, ControlKind::Static, kLabel, "grain", 146, 244, 15, 8},
    {210, ControlKind::Edit, kField, "", 181, 242, 50, 12},
    {217, ControlKind::Static, kLabel, "ounce", 233, 244, 18, 8},
    {211, ControlKind::Edit, kField, "", 268, 242, 50, 12},
    {218, ControlKind::Static, kLabel, "lb", 320, 244, 6, 8},
    {2, ControlKind::Button, BsPushButton | WsTabStop, "Lukk", 307, 8, 50, 14},
    {kConvert, ControlKind::Button, BsDefPushButton, "Beregne", 307, 8, 50, 14, true},
    {1, ControlKind::Button, BsPushButton | WsDisabled, "OK", 307, 8, 50, 14, true},
    // Spare fields that nothing reads or writes.
    {104, ControlKind::Edit, kSpare, "", 0, 0, 50, 12, true},
    {105, ControlKind::Edit, kSpare, "", 0, 0, 50, 12, true},
    {123, ControlKind::Edit, kSpare, "", 0, 0, 50, 12, true},
    {124, ControlKind::Edit, kSpare, "", 0, 0, 50, 12, true},
    {125, ControlKind::Edit, kSpare, "", 0, 0, 50, 12, true},
    {155, ControlKind::Edit, kSpare, "", 0, 0, 50, 12, true},
    {156, ControlKind::Edit, kSpare, "", 0, 0, 50, 12, true},
    {157, ControlKind::Edit, kSpare, "", 0, 0, 50, 12, true},
    {170, ControlKind::Edit, kSpare, "", 0, 0, 50, 12, true},
    {176, ControlKind::Edit, kSpare, "", 0, 0, 50, 12, true},
    {177, ControlKind::Edit, kSpare, "", 0, 0, 50, 12, true},
    {197, ControlKind::Edit, kSpare, "", 0, 0, 50, 12, true},
    {198, ControlKind::Edit, kSpare, "", 0, 0, 50, 12, true},
    {199, ControlKind::Edit, kSpare, "", 0, 0, 50, 12, true},
    {200, ControlKind::Edit, kSpare, "", 0, 0, 50, 12, true},
    {201, ControlKind::Edit, kSpare, "", 0, 0, 50, 12, true},
    {212, ControlKind::Edit, kSpare, "", 0, 0, 50, 12, true},
    {213, ControlKind::Edit, kSpare, "", 0, 0, 50, 12, true},
    {214, ControlKind::Edit, kSpare, "", 0, 0, 50, 12, true},
};
// clang-format on

} // namespace

const plat::DialogTemplate Template_CONVERT{"CONVERT",
                                            "KONVERTERINGER",
                                            0,
                                            10,
                                            363,
                                            262,
                                            "Helv",
                                            8,
                                            WsCaption | WsSysMenu | DsModalFrame,
                                            kConvert,
                                            kControls,
                                            static_cast<int>(std::size(kControls))};

// ---------------------------------------------------------------------------------------------
// Base dialog: the group boxes and every label on light grey

void Cwm_CONVERTBaseDlg::InitLook() {
    for (int id : TemplateIds(ControlKind::Button, BsGroupBox))
        Look(AttachNew(m_groups, id), kGrey);
    for (int id : TemplateIds(ControlKind::Static))
        Look(AttachNew(m_labels, id), kGrey);
}

// ---------------------------------------------------------------------------------------------
// Dialog

PLAT_BEGIN_MESSAGE_MAP(Cwm_CONVERTDlg, Cwm_CONVERTBaseDlg)
    plat::onCommandRange(101, 103, &Cwm_CONVERTDlg::OnFieldFocus, plat::EnSetFocus),
        plat::onCommandRange(111, 122, &Cwm_CONVERTDlg::OnFieldFocus, plat::EnSetFocus),
        plat::onCommandRange(147, 154, &Cwm_CONVERTDlg::OnFieldFocus, plat::EnSetFocus),
        plat::onCommandRange(167, 169, &Cwm_CONVERTDlg::OnFieldFocus, plat::EnSetFocus),
        plat::onCommandRange(171, 175, &Cwm_CONVERTDlg::OnFieldFocus, plat::EnSetFocus),
        plat::onCommandRange(190, 196, &Cwm_CONVERTDlg::OnFieldFocus, plat::EnSetFocus),
        plat::onCommandRange(208, 211, &Cwm_CONVERTDlg::OnFieldFocus, plat::EnSetFocus),
        plat::onCommand(kConvert, &Cwm_CONVERTDlg::OnConvert),
PLAT_END_MESSAGE_MAP()

int Cwm_CONVERTDlg::UserInitDialog() {
    SetEnglishTexts("CONVERSIONS", {
                                       {2, "Close"},
                                       {100, "Temperature"},
                                       {146, "Pressure - Stress - Force/area"},
                                       {166, "Energy - Heat - Work"},
                                       {186, "Power"},
                                       {188, "Force - Weight"},
                                       {207, "Lenght"},
                                       {219, "Mass"},
                                       {159, "hp h"},
                                       {164, "kWh"},
                                       {179, "hp"},
                                       {180, "mtr.hp(ch,PS)"},
                                   });
    return 1;
}

void Cwm_CONVERTDlg::OnFieldFocus(int id) {
    if (const unitconv::UnitGroup* group = unitconv::groupOf(id)) {
        for (int field : group->fields)
            if (field != id) setItemText(field, "");
    }
    g_convertField = id;
}

void Cwm_CONVERTDlg::OnConvert() {
    const unitconv::UnitGroup* group = unitconv::groupOf(g_convertField);
    if (!group) return;
    FieldMap texts = readFields(*this, group->fields);
    switch (unitconv::convert(g_convertField, texts)) {
    case unitconv::Outcome::NumberError:
        plat::messageBox(this, unitconv::numberErrorText(g_language), "ATOLYN", plat::MbOk);
        break;
    case unitconv::Outcome::Converted:
        for (int field : group->fields)
            if (field != g_convertField) setItemText(field, texts[field].c_str());
        break;
    case unitconv::Outcome::Nothing:
        break;
    }
}

int Run_CONVERT(plat::Window* parent) {
    return RunModalDialog<Cwm_CONVERTDlg>(Template_CONVERT, parent);
}
