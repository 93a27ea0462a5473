/*
 * Builds the periodic table dialog at compile time with makeControls, placing each element's
 * button and read-only value field from periodictable::cellOf, and runs it modally. The property
 * radios choose which property ShowProperty writes into every value field through valueText, and
 * g_tableProperty keeps that choice between openings. Pressing an element stores its atomic number
 * in m_pressedElement and opens the properties window. OnNcActivate then copies that number to
 * g_selectedElement.
 */
#include "tables/ui/periodesystemet.h"

#include "base/language.h"
#include "base/settings.h"
#include "engine/elements.h"
#include "tables/periodictable.h"
#include "tables/selection.h"
#include "tables/ui/egenskaper.h"

#include <array>
#include <iterator>

namespace {

using plat::ControlKind;
using plat::ControlTemplate;
using namespace plat; // style constants
using namespace periodictable;

constexpr int kGraphics = 697;
constexpr int kFirstElement = kFirstElementButton;
// The element buttons form one contiguous id range in which atomic number z has id
// kFirstElementButton + z - 1, so one command range in the message map routes them all.
constexpr int kLastElement = kFirstElementButton + kElementCount - 1;

// Pairs a radio id with its two captions: the Norwegian one goes into the template and the English
// one is set in UserInitDialog.
struct RadioText {
    int id;
    const char* norwegian;
    const char* english;
};

// The property radios in three columns, top to bottom; the blanks in their texts leave room
// for the unit marks.
constexpr RadioText kRadioColumns[3][9] = {
    {{kAtomicNumber, "Atomnummer", "Atomic number"},
     {kName, "Navn", "Name"},
     {kAtomicMass, "Relativ atommasse   u", "Relative atomic mass  u"},
     {kMeltingPoint, "Smeltepunkt    C", "Melting point   C"},
     {kBoilingPoint, "Kokepunkt      C", "Boiling point    C"},
     {kDensity, "Tetthet   g/cm", "Density   g/cm"},
     {kCovalentRadius, "Kovalent  radius *10     m", "Covalent radius   *10     m"},
     {kAtomicRadius, "Atomradius        *10      m", "Atomic radius      *10     m"},
     {kAtomicVolume, "Atom (volum)    cm  /mol", "Atomic volume  cm   /mol"}},
    {{kIonisationPotential, "F\xF8rste ionisasjonspotensial  V", "First ionization potential V"},
     {kSpecificHeat, "Spesifikk varmekapasitet  Jg    K", "Specific heat capacity       Jg   K"},
     {kElectricalConductivity, "Elektrisk ledningsevne *10   Ohm   cm",
      "Electrical conductivity  *10   Ohm   cm"},
     {kThermalConductivity, "Termisk konduktivitet  Wcm    K", "Thermal conductivity    Wcm   K"},
     {kElectronegativity, "Elektronegativitet  Pauling", "Electronegativity Pauling"},
     {kHeatOfFusion, "Smeltevarme kJ/mol", "Heat of fusion kJ/mol"},
     {kHeatOfVaporisation, "Fordampningsvarme kJ/mol", "Heat of vaporization kJ/mol"},
     {kAcidBase, "Syre-base egenskaper", "Acid-base properties"},
     {kStableIsotopes, "Antall stabile isotoper", "Number of stable isotopes"}},
    {{kElectronConfiguration, "Elektronkonfigurasjon", "Electron configuration"},
     {kOxidationStates, "Oksidasjonstilstander", "Oxidation states"},
     {kPhase, "Fasetilstand  20    C", "Phase           20   C"},
     {kCrystalStructure, "Struktur", "Crystal structure"},
     {0, nullptr, nullptr},
     {0, nullptr, nullptr},
     {0, nullptr, nullptr},
     {0, nullptr, nullptr},
     {0, nullptr, nullptr}},
};
// Left edges of the three radio columns, in dialog units.
constexpr int kRadioColumnX[3] = {42, 137, 277};
// The columns are as wide as their longest texts allow: the second is narrower from its fifth
// row on, where the group labels and the fields of groups 13 to 18 begin.
constexpr int kRadioColumnWidth[3] = {94, 138, 84};
// Width of column 1's radios from row 4 on, in place of 138.
constexpr int kNarrowRadioWidth = 100;
// Row r of any column stands at 16 + 10r, so row 8 is at 96, and radios 9 units tall leave one
// unit between rows.
constexpr int kRadioTop = 16;
constexpr int kRadioPitch = 10;
constexpr int kRadioHeight = 9;

constexpr int radioY(int row) {
    return kRadioTop + kRadioPitch * row;
}

// A radio's text starts right of its indicator, this many pixels from its left edge.
constexpr int kRadioTextPx = 18;

struct UnitMark {
    int id;
    const char* text;
    int column, row; // the radio it belongs to
    int px;          // where it stands in the radio's text, in pixels of the radio font
};

// The superscripts and degree signs of the unit texts, placed in the blanks of their radios'
// texts (measured in both languages with the dialog's font).
constexpr UnitMark kUnitMarks[] = {
    {690, "o", 0, 3, 68},    {626, "o", 0, 4, 66},   {627, "3", 0, 5, 72},   {628, "-10", 0, 6, 104},
    {630, "-10", 0, 7, 105}, {641, "3", 0, 8, 96},   {632, "-1", 1, 1, 141}, {634, "-1", 1, 1, 158},
    {635, "6", 1, 2, 133},   {637, "-1", 1, 2, 166}, {639, "-1", 1, 2, 191}, {640, "-1", 1, 3, 141},
    {642, "-1", 1, 3, 159},  {691, "o", 2, 2, 81},
};

// Converts the pixel offset from the radio's left edge into dialog units at 4 units per 7 pixels,
// rounded. Example: the mark at column 0, row 3 with px 68 gives ((18+68)*4+3)/7 = 347/7 = 49, so
// x = 42+49 = 91.
constexpr int markX(const UnitMark& m) {
    return kRadioColumnX[m.column] + ((kRadioTextPx + m.px) * 4 + 3) / 7;
}

// A fixed label placed directly in dialog units.
struct Label {
    int id;
    const char* text;
    int x, y, cx;
};

// The group headings use runs of blanks so that their numbers line up over the element columns.
constexpr Label kLabels[] = {
    {633, "Gruppe", 2, 35, 36},
    {629, "  1/IA", 2, 46, 19},
    {695, "18/VIIIA", 339, 46, 24},
    {692, " 2/IIA", 23, 70, 18},
    {693, "13/IIIA 14/IVA 15/VA 16/VIA17/VIIA", 239, 70, 100},
    {631, " 3/IIIB  4/IVB   5/VB   6/VIB  7/VIIB  8/VIII  9/VIII 10/VIII  11/IB  12/IIB", 42, 118, 196},
    {643, "Lantanoidene ->", 21, 227, 52},
    {644, "Actinoidene   ->", 22, 250, 52},
};

// The count is Grafikk, the 22 non-empty radio slots, a button per element, Lukk, a value field
// per element, the unit marks, the labels and OK. makeControls writes exactly this many entries,
// and in constant evaluation a write past the end fails to compile.
constexpr int kControlCount = 1 + 22 + kElementCount + 1 + kElementCount +
                              static_cast<int>(std::size(kUnitMarks)) + static_cast<int>(std::size(kLabels)) +
                              1;

// The template in tab order: "Grafikk" first (no element holds the focus when the table
// opens), the property radios, the elements in order of atomic number (one group, so the
// arrow keys move from one to the next), "Lukk"; then the value fields and labels.
constexpr std::array<ControlTemplate, kControlCount> makeControls() {
    // Value-initialised, so every entry is defined during constant evaluation.
    std::array<ControlTemplate, kControlCount> c{};
    int n = 0;
    c[n++] = {kGraphics, ControlKind::Button, BsPushButton | WsTabStop, "Grafikk", 159, 1, 49, 12};
    // Only the first radio carries WsGroup and WsTabStop, so all radios form one group with a
    // single tab stop that the arrow keys move through.
    bool first = true;
    for (int col = 0; col < 3; ++col) {
        for (int row = 0; row < 9; ++row) {
            const RadioText& r = kRadioColumns[col][row];
            // Skips the empty slots of column 2, whose id is 0.
            if (!r.id) continue;
            // Example: kHeatOfFusion, at column 1 row 5, gets width 100 at y 66.
            const int width = col == 1 && row >= 4 ? kNarrowRadioWidth : kRadioColumnWidth[col];
            const unsigned style = BsAutoRadioButton | (first ? WsGroup | WsTabStop : 0u);
            c[n++] = {r.id,  ControlKind::Button, style, r.norwegian, kRadioColumnX[col], radioY(row),
                      width, kRadioHeight};
            first = false;
        }
    }
    for (int z = 1; z <= kElementCount; ++z) {
        const Cell cell = cellOf(z);
        // WsGroup on z = 1 ends the radio group and starts the element group.
        c[n++] = {kFirstElementButton + z - 1,
                  ControlKind::Button,
                  BsPushButton | WsTabStop | (z == 1 ? unsigned{WsGroup} : 0u),
                  "",
                  columnX(cell.column),
                  cell.y,
                  19,
                  12};
    }
    // WsGroup on Lukk ends the element group, so the arrow keys stay among the elements.
    c[n++] = {2, ControlKind::Button, BsPushButton | WsTabStop | WsGroup, "Lukk", 323, 1, 36, 12};
    for (int z = 1; z <= kElementCount; ++z) {
        const Cell cell = cellOf(z);
        // Each value field has its element's x and width and stands 10 units above the button; it
        // is read-only, so only ShowProperty changes its text.
        c[n++] = {kFirstValueField + z - 1,
                  ControlKind::Edit,
                  WsBorder | EsReadOnly | EsAutoHScroll,
                  "",
                  columnX(cell.column),
                  cell.y - 10,
                  19,
                  9};
    }
    // Each unit mark stands one unit above its radio's top, at the x given by markX.
    for (const UnitMark& m : kUnitMarks)
        c[n++] = {
            m.id, ControlKind::Static, SsLeftNoWordWrap | SsNoPrefix, m.text, markX(m), radioY(m.row) - 1, 8,
            6};
    for (const Label& l : kLabels)
        c[n++] = {l.id, ControlKind::Static, SsLeftNoWordWrap | SsNoPrefix, l.text, l.x, l.y, l.cx, 8};
    // Template_PERIODESYSTEMET names id 1 as its default, which is this disabled button.
    c[n++] = {1, ControlKind::Button, BsDefPushButton | WsDisabled, "OK", 280, 1, 36, 12, true};
    return c;
}

constexpr std::array<ControlTemplate, kControlCount> kControls = makeControls();

// The labels with a look of their own, in the order of the member objects.
constexpr int kLabelIds[22] = {626, 627, 628, 629, 630, 631, 632, 633, 634, 635, 637,
                               639, 640, 641, 642, 643, 644, 690, 691, 692, 693, 695};
// These labels get a size 11 face in InitLook.
constexpr int kGroupLabelIds[] = {629, 631, 633, 692, 693, 695};

// Scans the short table; an id found in neither this table nor kUnitMarks gets the plain grey
// look.
bool isGroupLabel(int id) {
    for (int g : kGroupLabelIds)
        if (g == id) return true;
    return false;
}

bool isUnitMark(int id) {
    for (const UnitMark& m : kUnitMarks)
        if (m.id == id) return true;
    return false;
}

} // namespace

// Placed at 55,55, with default id 1, the disabled OK.
const plat::DialogTemplate Template_PERIODESYSTEMET{"PERIODESYSTEMET",
                                                    "PERIODESYSTEMET",
                                                    55,
                                                    55,
                                                    363,
                                                    263,
                                                    "Helv",
                                                    8,
                                                    WsCaption | WsSysMenu | DsModalFrame,
                                                    1,
                                                    kControls.data(),
                                                    kControlCount};

// ---------------------------------------------------------------------------------------------
// Base dialog: the look and the buttons

PLAT_BEGIN_MESSAGE_MAP(Cwm_PeriodesystemetBaseDlg, CSimModalDlg)
    plat::onCommandRange(kFirstElement, kLastElement, &Cwm_PeriodesystemetBaseDlg::OnElementButton),
        plat::onCommand(kGraphics, &Cwm_PeriodesystemetBaseDlg::OnGraphics),
PLAT_END_MESSAGE_MAP()

void Cwm_PeriodesystemetBaseDlg::InitLook() {
    // The value fields are white with a size 11 face and are attached to m_values in order of
    // atomic number.
    for (int z = 1; z <= kElementCount; ++z)
        Look(Attach(m_values[z - 1], kFirstValueField + z - 1), ::kWhite, "Helv", 11);
    // n counts only the non-empty slots, so m_radios is filled in template order.
    int n = 0;
    for (const auto& column : kRadioColumns)
        for (const RadioText& r : column)
            if (r.id) Look(Attach(m_radios[n++], r.id), kGrey);
    // m_labels[i] belongs to kLabelIds[i].
    for (int i = 0; i < 22; ++i) {
        const int id = kLabelIds[i];
        if (isGroupLabel(id))
            Look(Attach(m_labels[i], id), kGrey, "Helv", 11);
        else if (isUnitMark(id))
            // Superscripts in a smaller face: at the dialog's size "-10" is wider than the
            // blanks its radio text leaves for it.
            Look(Attach(m_labels[i], id), kGrey, "Helv", 9);
        else
            Look(Attach(m_labels[i], id), kGrey);
    }
}

void Cwm_PeriodesystemetBaseDlg::OnElementButton(int id) {
    // The element is handed over when the properties window takes the activation.
    m_pressedElement = id - kFirstElementButton + 1;
    Run_EGENSKAPER(this);
}

void Cwm_PeriodesystemetBaseDlg::OnGraphics() {
    // Opens the graphics window over this dialog.
    Run_PERSYSGRAF(this);
}

// ---------------------------------------------------------------------------------------------
// Dialog

PLAT_BEGIN_MESSAGE_MAP(Cwm_PeriodesystemetDlg, Cwm_PeriodesystemetBaseDlg)
    plat::onNcActivate(&Cwm_PeriodesystemetDlg::OnNcActivate),
        plat::onCommandRange(kAtomicNumber, kPhase, &Cwm_PeriodesystemetDlg::OnPropertyRadio),
        plat::onCommandRange(kAtomicVolume, kAtomicVolume, &Cwm_PeriodesystemetDlg::OnPropertyRadio),
PLAT_END_MESSAGE_MAP()

int Cwm_PeriodesystemetDlg::UserInitDialog() {
    // English replaces the caption, every radio, the two row labels, the group heading and two
    // buttons; the unit marks and the group numbers stay.
    if (lang::english()) {
        setText("PERIODIC TABLE");
        for (const auto& column : kRadioColumns)
            for (const RadioText& r : column)
                if (r.id) setItemText(r.id, r.english);
        setItemText(643, "Lanthanides ->");
        setItemText(644, "Actinides    ->");
        setItemText(633, "Group");
        setItemText(kGraphics, "Graphics");
        setItemText(2, "Close");
    }
    // If no button has the resulting id, no radio is checked, but the fields are still filled.
    g_tableProperty = shownProperty(g_tableProperty);
    if (plat::ButtonCtl* radio = button(g_tableProperty)) radio->setCheck(plat::BstChecked);
    // The element buttons are created without text and get their symbols here from g_elements,
    // indexed by z - 1.
    for (int z = 1; z <= kElementCount; ++z)
        setItemText(kFirstElementButton + z - 1, g_elements[z - 1].symbol);
    ShowProperty(g_tableProperty);
    return 1;
}

bool Cwm_PeriodesystemetDlg::OnNcActivate(bool) {
    // A value outside 1 to kElementCount is ignored; true is returned whatever the flag.
    if (m_pressedElement >= 1 && m_pressedElement <= kElementCount) g_selectedElement = m_pressedElement;
    return true;
}

void Cwm_PeriodesystemetDlg::OnPropertyRadio(int id) {
    // The message map ranges are kAtomicNumber to kPhase and kAtomicVolume; an id equal to
    // kNoProperty changes nothing.
    if (id == kNoProperty) return;
    ShowProperty(id);
}

void Cwm_PeriodesystemetDlg::ShowProperty(int property) {
    // Updates g_tableProperty first, so the shown property survives closing the dialog. It then
    // restores every unit mark's template text and refills every value field from valueText.
    g_tableProperty = shownProperty(property);
    for (const UnitMark& m : kUnitMarks)
        setItemText(m.id, m.text);
    for (int z = 1; z <= kElementCount; ++z)
        setItemText(kFirstValueField + z - 1, valueText(g_tableProperty, z).c_str());
}

int Run_PERIODESYSTEMET(plat::Window* parent) {
    // Shows the table modally over parent and returns its result.
    return RunModalDialog<Cwm_PeriodesystemetDlg>(Template_PERIODESYSTEMET, parent);
}
