#include "tables/ui/persysgraf.h"

#include "base/language.h"
#include "base/settings.h"
#include "engine/elements.h"

#include <iterator>

namespace {

using plat::ControlKind;
using plat::ControlTemplate;
using namespace plat; // style constants
using namespace propertygraph;

constexpr int kBand = 100;
constexpr int kGroupModeBox = 10333;
constexpr int kHiddenRadio = 116;

struct RadioText {
    int id;
    const char* norwegian;
    const char* english;
};

// The property radios, five to a column; the blanks in their texts leave room for the unit
// marks.
constexpr RadioText kRadios[] = {
    {101, "Relativ atommasse  u", "Relative atomic mass  u"},
    {102, "Smeltepunkt    C", "Melting point   C"},
    {103, "Kokepunkt      C", "Boiling point    C"},
    {104, "Tetthet   g/cm", "Density   g/cm"},
    {105, "Kovalent radius   *10    m", "Covalent radius   *10    m"},
    {106, "Atomradius         *10      m", "Atomic radius      *10     m"},
    {107, "Atom (volum)    cm  /mol", "Atomic volume  cm   /mol"},
    {108, "F\xF8rste ionisasjonspotensial  V", "First ionization potential V"},
    {109, "Spesifikk varmekapasitet  Jg   K", "Specific heat capacity       Jg   K"},
    {110, "Elektrisk ledningsevne *10   Ohm   cm", "Electrical conductivity  *10   Ohm   cm"},
    {111, "Termisk konduktivitet  Wcm    K", "Thermal conductivity    Wcm   K"},
    {112, "Elektronegativitet   Pauling", "Electronegativity Pauling"},
    {113, "Smeltevarme kJ/mol", "Heat of fusion kJ/mol"},
    {114, "Fordampningsvarme kJ/mol", "Heat of vaporization kJ/mol"},
    {115, "Antall stabile isotoper", "Number of stable isotopes"},
};
constexpr int kColumnX[3] = {6, 110, 240};
constexpr int kColumnWidth[3] = {100, 126, 118};
constexpr int kRadioTop = 5;
constexpr int kRadioPitch = 10;
constexpr int kRadioHeight = 9;

constexpr int radioX(int radio) {
    return kColumnX[(radio - kFirstProperty) / 5];
}
constexpr int radioY(int radio) {
    return kRadioTop + kRadioPitch * ((radio - kFirstProperty) % 5);
}

// A radio's text starts right of its indicator, this many pixels from its left edge.
constexpr int kRadioTextPx = 18;

// The superscripts and degree signs of the unit texts, in the blanks of their radios' texts
// (measured in both languages with the dialog's font): where each stands in the text, in
// pixels.
struct UnitMark {
    int id;
    const char* text;
    int radio;
    int px;
};
constexpr UnitMark kUnitMarks[] = {
    {117, "o", 102, 68},    {118, "o", 103, 66},   {119, "3", 104, 72},   {120, "-10", 105, 104},
    {121, "-10", 106, 105}, {122, "3", 107, 96},   {123, "-1", 109, 141}, {124, "-1", 109, 157},
    {125, "6", 110, 133},   {126, "-1", 110, 166}, {127, "-1", 110, 191}, {128, "-1", 111, 141},
    {129, "-1", 111, 159},
};

constexpr int markX(const UnitMark& m) {
    return radioX(m.radio) + ((kRadioTextPx + m.px) * 4 + 3) / 7;
}

constexpr int kControlCount = 1 + 15 + 1 + 1 + 1 + static_cast<int>(std::size(kUnitMarks)) + 1;

// The grey band with the choices first, so that they stand on it.
constexpr std::array<ControlTemplate, kControlCount> makeControls() {
    std::array<ControlTemplate, kControlCount> c{};
    int n = 0;
    c[n++] = {kBand, ControlKind::Static, SsLeft, "", 0, 0, 363, 79};
    for (const RadioText& r : kRadios) {
        const int column = (r.id - kFirstProperty) / 5;
        c[n++] = {r.id,
                  ControlKind::Button,
                  BsAutoRadioButton | (r.id == kFirstProperty ? WsGroup | WsTabStop : 0u),
                  r.norwegian,
                  radioX(r.id),
                  radioY(r.id),
                  kColumnWidth[column],
                  kRadioHeight};
    }
    c[n++] = {kHiddenRadio, ControlKind::Button, BsAutoRadioButton | WsDisabled, "xx", 6, 62, 20, 9, true};
    c[n++] = {kGroupModeBox,
              ControlKind::Button,
              BsAutoCheckBox | WsGroup | WsTabStop,
              "Gruppe IA -  VIIIA",
              6,
              62,
              100,
              10};
    c[n++] = {2, ControlKind::Button, BsPushButton | WsTabStop | WsGroup, "Lukk", 318, 61, 40, 13};
    for (const UnitMark& m : kUnitMarks)
        c[n++] = {m.id,
                  ControlKind::Static,
                  SsLeftNoWordWrap | SsNoPrefix,
                  m.text,
                  markX(m),
                  radioY(m.radio) - 1,
                  8,
                  6};
    c[n++] = {1, ControlKind::Button, BsDefPushButton | WsDisabled, "OK", 274, 61, 40, 13, true};
    return c;
}

constexpr std::array<ControlTemplate, kControlCount> kControls = makeControls();

constexpr Rgb kRed = rgb(255, 0, 0);
constexpr int kCaptionX = 450, kCaptionY = 407, kCaptionMargin = 4;
constexpr int kValueLabelX = 4, kLabelGap = 4;
constexpr Rgb kBlue = rgb(0, 0, 255);

} // namespace

const plat::DialogTemplate Template_PERSYSGRAF{"PERSYSGRAF",
                                               "PERIODESYSTEMET - GRAFIKK",
                                               0,
                                               15,
                                               362,
                                               262,
                                               "Helv",
                                               8,
                                               WsCaption | WsSysMenu | DsModalFrame,
                                               1,
                                               kControls.data(),
                                               kControlCount};

// ---------------------------------------------------------------------------------------------
// Drawing

void DrawPropertyGraph(plat::Dc& dc, const Graph& graph, bool mainGroups) {
    const int top = kAxisY - graph.top;
    const int labelY = top - 20;
    dc.moveTo(kAxisLeft, kAxisY);
    dc.lineTo(kAxisRight, kAxisY);
    dc.moveTo(kAxisLeft, kAxisY);
    dc.lineTo(kAxisLeft, top);
    dc.setTextColor(kBlack);
    dc.textOut(kValueLabelX, kAxisY - 8, "0");
    dc.textOut(kValueLabelX, labelY, graph.maximumText.c_str());
    dc.moveTo(kAxisLeft, top);
    dc.lineTo(kAxisLeft + 4, top);

    if (mainGroups) {
        // The labels share the row of the maximum; where our default font makes the maximum
        // reach into the first label, that label moves right just enough to stay readable.
        const int free = kValueLabelX + dc.textExtent(graph.maximumText.c_str()).cx + kLabelGap;
        dc.setTextColor(kRed);
        for (const GroupColumn& c : kGroupColumns)
            dc.textOut(c.labelX < free ? free : c.labelX, labelY, c.label);
        dc.setTextColor(kBlack);
        for (const GroupColumn& c : kGroupColumns) {
            dc.moveTo(c.separatorX, kAxisY);
            dc.lineTo(c.separatorX, labelY);
        }
    } else {
        dc.textOut(kAxisRight, kAxisY - 8, ">");
        // The caption starts at x 450; where our default font makes it run past the window's
        // right edge, it moves left just enough to end inside.
        const char* caption = lang::norwegian() ? "\xD8kende atomnummer" : "Increasing atomic number";
        const int room = dc.deviceCaps(plat::CapHorzRes) - kCaptionMargin - dc.textExtent(caption).cx;
        dc.textOut(room < kCaptionX ? room : kCaptionX, kCaptionY, caption);
    }

    plat::Font symbolFont(12, 0, 0, 0, plat::FwNormal, 0, 0, 0, 0, 0, 0, 0, 0, "Times New Roman");
    plat::Font* previous = dc.select(&symbolFont);
    dc.setBkMode(plat::Transparent);
    dc.setTextColor(kBlue);
    for (const Symbol& s : graph.symbols)
        dc.textOut(s.x, s.y, g_elements[s.z - 1].symbol);
    dc.select(previous);
}

// ---------------------------------------------------------------------------------------------
// Base dialog: the look

void Cwm_PERSYSGRAFBaseDlg::InitLook() {
    for (int i = 0; i < 16; ++i)
        Look(Attach(m_radios[i], kFirstProperty + i), kGrey);
    Look(Attach(m_groupMode, kGroupModeBox), kGrey);
    Look(Attach(m_band, kBand), kGrey);
    for (int i = 0; i < 13; ++i)
        // Superscripts in a smaller face: at the dialog's size "-10" is wider than the blanks
        // its radio text leaves for it.
        Look(Attach(m_marks[i], 117 + i), kGrey, "Helv", 9);
}

// ---------------------------------------------------------------------------------------------
// Dialog

PLAT_BEGIN_MESSAGE_MAP(Cwm_PERSYSGRAFDlg, Cwm_PERSYSGRAFBaseDlg)
    plat::onPaint(&Cwm_PERSYSGRAFDlg::OnPaint),
        plat::onCommandRange(kFirstProperty, kLastProperty, &Cwm_PERSYSGRAFDlg::OnPropertyRadio),
        plat::onCommand(kGroupModeBox, &Cwm_PERSYSGRAFDlg::OnGroupMode),
PLAT_END_MESSAGE_MAP()

int Cwm_PERSYSGRAFDlg::UserInitDialog() {
    if (lang::english()) {
        setText("PERIODIC TABLE - GRAPHICS");
        setItemText(kGroupModeBox, "Group IA - VIIIA");
        for (const RadioText& r : kRadios)
            setItemText(r.id, r.english);
        setItemText(2, "Close");
    }
    g_graphProperty = shownProperty(g_graphProperty);
    if (plat::ButtonCtl* radio = button(g_graphProperty)) radio->setCheck(plat::BstChecked);
    if (g_graphGroupMode == 1) button(kGroupModeBox)->setCheck(plat::BstChecked);
    return 1;
}

void Cwm_PERSYSGRAFDlg::OnPaint(plat::Dc& dc) {
    // The checked radio is the choice (of several, the highest), whether it was chosen with
    // the mouse or the keyboard.
    for (int id = kFirstProperty; id <= kLastProperty; ++id)
        if (const plat::ButtonCtl* radio = button(id); radio && radio->check() != plat::BstUnchecked)
            g_graphProperty = id;
    const bool mainGroups = g_graphGroupMode == 1;
    DrawPropertyGraph(dc, layout(g_graphProperty, propertyValues(g_graphProperty), mainGroups), mainGroups);
    CSimDialogBase::OnPaint(dc);
}

void Cwm_PERSYSGRAFDlg::RedrawGraph() {
    invalidateRect(plat::Rect{kRepaintLeft, kRepaintTop, kRepaintRight, kRepaintBottom}, true);
}

void Cwm_PERSYSGRAFDlg::OnPropertyRadio(int) {
    RedrawGraph();
}

void Cwm_PERSYSGRAFDlg::OnGroupMode() {
    g_graphGroupMode = g_graphGroupMode == 1 ? 0 : 1;
    RedrawGraph();
}

int Run_PERSYSGRAF(plat::Window* parent) {
    return RunModalDialog<Cwm_PERSYSGRAFDlg>(Template_PERSYSGRAF, parent);
}
