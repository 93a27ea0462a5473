/*
 * Builds the indicator chart dialog from a control table and shows it modally. The dialog shows a
 * stretched picture of colour bands with a pH scale above it. For each of seven bands, a name
 * label and a range label stand at the height given by rowY. The label texts come from
 * indicators::kIndicators: the Norwegian ones sit in the template and the English ones are set in
 * UserInitDialog. The base dialog attaches the picture and then the statics 101 to 116 in id
 * order, so those ids must stay contiguous.
 */
#include "tables/ui/indikatorer.h"

#include "tables/indicators.h"

#include <iterator>

namespace {

using plat::ControlKind;
using plat::ControlTemplate;
using namespace plat; // style constants

constexpr int kChart = 100;
constexpr int kScale = 101;
// This id lies inside 101 to 116, so InitLook's loop attaches it too and gives it the large face.
constexpr int kTitle = 109;
constexpr unsigned kLabel = SsLeftNoWordWrap | SsNoPrefix;

// The chart is 240 x 92 units, 420 x 150 pixels at its own size, 30 pixels per pH unit. Each
// indicator's name and range stand left of its band, centred on the band's 20 pixel rows;
// the scale's numbers stand over the chart's ticks.
constexpr int kChartX = 98, kChartY = 32;
// The two label columns fit left of the chart at x 98: names run from 4 to 58 and ranges from 60
// to 92.
constexpr int kNameX = 4, kNameWidth = 54, kRangeX = 60, kRangeWidth = 32;
constexpr int rowY(int band) {
    // The band's middle in pixels, less half a label, back in dialog units.
    const int middle = kChartY * 13 / 8 + indicators::bandTop(band) + indicators::kBandRows / 2;
    // Turns pixels back into dialog units at 8 units per 13 pixels, where adding 6 rounds to the
    // nearest unit. Example: a middle of 72 pixels gives (66*8+6)/13 = 534/13 = 41 units.
    return ((middle - 6) * 8 + 6) / 13;
}

// Expands to two template entries per band, a name and a range at the same y, both read from
// kIndicators[band].
#define INDICATOR_ROW(band, nameId, rangeId)                                                                 \
    {nameId, ControlKind::Static, kLabel,     indicators::kIndicators[band].norwegian,                       \
     kNameX, rowY(band),          kNameWidth, 8},                                                            \
    {                                                                                                        \
        rangeId, ControlKind::Static, kLabel, indicators::kIndicators[band].range, kRangeX, rowY(band),      \
            kRangeWidth, 8                                                                                   \
    }

// The names 102 to 108 and the ranges 110 to 116 belong to bands 0 to 6, and together with kScale
// and kTitle they fill 101 to 116 without a gap.
const ControlTemplate kControls[] = {
    {kTitle, ControlKind::Static, SsCenter | SsNoPrefix, "Syre/base-indikatorer", kChartX, 6, 240, 14},
    {kScale, ControlKind::Static, kLabel,
     "pH    0      1      2     3      4      5      6     7      8      9     10    11    12    13    14",
     78, 21, 264, 10},
    {kChart, ControlKind::Button, BsOwnerDraw, "WMPGRAPHIC", kChartX, kChartY, 240, 92},
    INDICATOR_ROW(0, 102, 110),
    INDICATOR_ROW(1, 103, 111),
    INDICATOR_ROW(2, 104, 112),
    INDICATOR_ROW(3, 105, 113),
    INDICATOR_ROW(4, 106, 114),
    INDICATOR_ROW(5, 107, 115),
    INDICATOR_ROW(6, 108, 116),
    {2, ControlKind::Button, BsPushButton | WsTabStop, "Lukk", 298, 130, 44, 14},
    {1, ControlKind::Button, BsDefPushButton | WsDisabled, "OK", 298, 130, 44, 14, true},
};

#undef INDICATOR_ROW

} // namespace

const plat::DialogTemplate Template_INDIKATORER{"INDIKATORER",
                                                "INDIKATORER",
                                                0,
                                                0,
                                                346,
                                                148,
                                                "Helv",
                                                8,
                                                WsCaption | WsSysMenu | DsModalFrame,
                                                0,
                                                kControls,
                                                static_cast<int>(std::size(kControls))};

// ---------------------------------------------------------------------------------------------
// Base dialog

void Cwm_INDIKATORERBaseDlg::InitLook() {
    // The chart bitmap is drawn stretched over the 240 x 92 unit control.
    Attach(m_chart, kChart).SetPicture("INDIKAT1", 1, DRAWBMP_STRETCH);
    // m_labels[id - 101] pairs with each id, so every id from 101 to 116 must exist in kControls.
    for (int id = kScale; id <= 116; ++id) {
        CUserStatic& label = Attach(m_labels[id - kScale], id);
        if (id == kTitle)
            Look(label, kGrey, "Helv", 19, kNormal);
        else
            Look(label, kGrey);
    }
    // The scale's numbers are spread to the chart's 30 pixels per pH unit (14-pixel
    // characters of average width 5).
    m_labels[0].SetTextFont(-14, 5, 0, 0, kNormal, 0, 0, 0, 0, 0, 0, 0, 0, "Helv");
}

// ---------------------------------------------------------------------------------------------
// Dialog

int Cwm_INDIKATORERDlg::UserInitDialog() {
    using indicators::kIndicators;
    // Only the names, the title and Close change; the ranges and the pH scale read the same in
    // both languages.
    SetEnglishTexts("INDICATORS", {
                                      {102, kIndicators[0].english},
                                      {103, kIndicators[1].english},
                                      {104, kIndicators[2].english},
                                      {105, kIndicators[3].english},
                                      {106, kIndicators[4].english},
                                      {107, kIndicators[5].english},
                                      {108, kIndicators[6].english},
                                      {kTitle, "Acid-base indicators"},
                                      {2, "Close"},
                                  });
    return 1;
}

int Run_INDIKATORER(plat::Window* parent) {
    // Shows the chart modally over parent and returns its result.
    return RunModalDialog<Cwm_INDIKATORERDlg>(Template_INDIKATORER, parent);
}
