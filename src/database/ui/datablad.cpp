#include "database/ui/datablad.h"

#include "base/settings.h"
#include "database/dbrecord.h"
#include "database/dbshared.h"

#include <cstring>
#include <iterator>

namespace {

using plat::ControlKind;
using plat::ControlTemplate;
using namespace plat; // style constants
using namespace datasheet;

constexpr unsigned kLabel = SsLeftNoWordWrap | SsNoPrefix;
constexpr unsigned kSection = WsBorder | WsTabStop | WsVScroll | EsMultiLine | EsAutoVScroll;
constexpr unsigned kList = CbsDropDownList | WsVScroll | WsTabStop;
constexpr unsigned kPush = BsPushButton | WsTabStop;

// Two columns of five sections: a label of one or two lines left of each edit.
#define ROW(r) (6 + 42 * (r))
#define SECTION(k, id, col, r)                                                                               \
    { id, ControlKind::Edit, kSection, "", (col) == 0 ? 52 : 300, ROW(r), (col) == 0 ? 192 : 194, 38 }
#define LINE1(id, text, col, r)                                                                              \
    { id, ControlKind::Static, kLabel, text, (col) == 0 ? 6 : 254, ROW(r) + 2, 44, 8 }
#define LINE2(id, text, col, r)                                                                              \
    { id, ControlKind::Static, kLabel, text, (col) == 0 ? 6 : 254, ROW(r) + 11, 44, 8 }

const ControlTemplate kControls[] = {
    LINE1(200, "Instruk. til", 0, 0),
    LINE2(201, "helsepers.", 0, 0),
    SECTION(0, 10060, 0, 0),
    LINE1(202, "Risiko-", 0, 1),
    LINE2(203, "setninger", 0, 1),
    SECTION(1, 10061, 0, 1),
    LINE1(204, "Sikkerhets-", 0, 2),
    LINE2(205, "setninger", 0, 2),
    SECTION(2, 10062, 0, 2),
    LINE1(206, "Helsefare", 0, 3),
    SECTION(3, 10064, 0, 3),
    LINE1(208, "Brann/fare", 0, 4),
    SECTION(4, 10063, 0, 4),
    LINE1(210, "F\xF8rstehjelp", 1, 0),
    SECTION(5, 10065, 1, 0),
    LINE1(212, "Forebygg.", 1, 1),
    LINE2(213, "tiltak", 1, 1),
    SECTION(6, 10066, 1, 1),
    LINE1(214, "Lagring", 1, 2),
    SECTION(7, 10067, 1, 2),
    LINE1(216, "Destruering", 1, 3),
    SECTION(8, 10068, 1, 3),
    LINE1(218, "Annet", 1, 4),
    SECTION(9, 10074, 1, 4),

    // The hazard symbols.
    {100, ControlKind::Static, kLabel, "Faremerking", 6, 220, 90, 8},
    {220, ControlKind::Static, kLabel, "Helsefare", 6, 232, 96, 8},
    {10183, ControlKind::ComboBox, kList, "", 6, 242, 96, 80},
    {221, ControlKind::Static, kLabel, "Brannfare", 106, 232, 96, 8},
    {10184, ControlKind::ComboBox, kList, "", 106, 242, 96, 80},
    {222, ControlKind::Static, kLabel,
     "Milj\xF8"
     "fare",
     206, 232, 96, 8},
    {10253, ControlKind::ComboBox, kList, "", 206, 242, 96, 80},

    // The buttons.
    {10071, ControlKind::Button, kPush, "Fjern tekst og insett mal", 314, 224, 90, 14},
    {10072, ControlKind::Button, kPush, "Fjern tekst", 406, 224, 88, 14},
    {10088, ControlKind::Button, kPush, "Hurtigredigering", 314, 242, 90, 14},
    {2, ControlKind::Button, kPush, "Lukk", 406, 242, 88, 14},

    // Being disabled, the default button keeps Enter from doing anything.
    {1, ControlKind::Button, BsDefPushButton | WsDisabled, "OK", 406, 242, 40, 14, true},
};

#undef ROW
#undef SECTION
#undef LINE1
#undef LINE2

} // namespace

// clang-format off
const plat::DialogTemplate Template_DATABLAD{"DATABLAD", "RISIKO/SIKKERHET", 20, 20, 500, 264, "Helv", 8,
                                             WsCaption | WsSysMenu, 0, kControls,
                                             static_cast<int>(std::size(kControls))};
// clang-format on

Cwm_DatabladDlg* g_dataSheetWnd = nullptr;

plat::Window* Run_DATABLAD(plat::Window* parent) {
    return RunModelessDialog(g_dataSheetWnd, Template_DATABLAD, parent);
}

// ---------------------------------------------------------------------------------------------
// Base dialog: the look

void Cwm_DatabladBaseDlg::InitLook() {
    for (const ControlTemplate& t : kControls)
        if (t.kind == ControlKind::Static) {
            m_labels.push_back(std::make_unique<CUserStatic>());
            Look(Attach(*m_labels.back(), t.id), kGrey);
        }
    for (int k = 0; k < kSections; ++k)
        Attach(m_sections[k], kDataSheetEdits[k])
            .SetTextFont(-11, 0, 0, 0, kNormal, 0, 0, 0, 0, 0, 0, 0, 0, "Helv");
}

void Cwm_DatabladBaseDlg::OnQuickEdit() {
    Run_PLAKAT(this);
}

// ---------------------------------------------------------------------------------------------
// Dialog

PLAT_BEGIN_MESSAGE_MAP(Cwm_DatabladDlg, Cwm_DatabladBaseDlg)
    plat::onActivate(&Cwm_DatabladDlg::OnActivate), plat::onDestroy(&Cwm_DatabladDlg::OnDestroy),
        plat::onCommand(10071, &Cwm_DatabladDlg::OnInsertTemplate),
        plat::onCommand(10072, &Cwm_DatabladDlg::OnClearText), plat::onCommand(1, &Cwm_DatabladDlg::PackText),
        plat::onNotify(plat::CbnSelChange, 10183, &Cwm_DatabladDlg::OnHealthSymbol),
        plat::onNotify(plat::CbnSelChange, 10184, &Cwm_DatabladDlg::OnFireSymbol),
        plat::onNotify(plat::CbnSelChange, 10253, &Cwm_DatabladDlg::OnEnvironmentSymbol),
        plat::onCommand(10088, &Cwm_DatabladDlg::OnQuickEdit),
PLAT_END_MESSAGE_MAP()

int Cwm_DatabladDlg::UserInitDialog() {
    g_dataSheetMode = 2;
    PackText();
    for (int k = 0; k < kSymbolLists; ++k) {
        m_items[k] = readSymbolList(kSymbolListPaths[k]);
        for (const std::string& item : m_items[k])
            comboBox(kDataSheetSymbolLists[k])->addString(item.c_str());
    }
    g_dataSheetMode = 1;
    return 1;
}

void Cwm_DatabladDlg::PackText() {
    if (g_dataSheetMode == 3) {
        Sections sections;
        for (int k = 0; k < kSections; ++k)
            sections[k] = SectionText(k);
        const Packed packed = pack(sections);
        g_dataSheetPackStatus = packed.status;
        const std::size_t n =
            packed.text.size() < std::size_t(kDbLongTextSize - 1) ? packed.text.size() : kDbLongTextSize - 1;
        std::memcpy(g_dbLongText, packed.text.data(), n);
        g_dbLongText[n] = '\0';
    } else if (g_dataSheetMode == 2) {
        SetSections(unpack(g_dbLongText, kDbLongTextSize));
    }
}

void Cwm_DatabladDlg::OnActivate(int, plat::Window*, bool) {
    if (g_dataSheetMode != 2) g_dataSheetMode = 3;
    PackText();
    g_dataSheetMode = 1;
    if (g_phraseTransfer == 1) AppendPhrase();
    SelectSymbols();
}

void Cwm_DatabladDlg::OnDestroy() {
    g_dataSheetMode = 0;
}

void Cwm_DatabladDlg::OnInsertTemplate() {
    SetSections(templateTexts());
    g_dataSheetMode = 3;
    PackText();
    g_dataSheetMode = 1;
}

void Cwm_DatabladDlg::OnClearText() {
    SetSections(Sections{});
    g_dataSheetMode = 3;
    PackText();
    g_dataSheetMode = 1;
}

void Cwm_DatabladDlg::OnHealthSymbol() {
    StoreSymbol(0, true);
}

void Cwm_DatabladDlg::OnFireSymbol() {
    StoreSymbol(1, true);
}

void Cwm_DatabladDlg::OnEnvironmentSymbol() {
    StoreSymbol(2, false);
}

std::string Cwm_DatabladDlg::SectionText(int section) const {
    if (section < 0 || section >= kSections) return {};
    return itemText(kDataSheetEdits[section]);
}

void Cwm_DatabladDlg::SetSections(const Sections& sections) {
    for (int k = 0; k < kSections; ++k)
        setItemText(kDataSheetEdits[k], sections[k].c_str());
}

// The phrase lists handed over a text for the section of g_phraseCategory; it is appended when
// the section has room (the phrase lists have checked that before they handed it over).
void Cwm_DatabladDlg::AppendPhrase() {
    g_phraseTransfer = 0;
    const int section = g_phraseCategory;
    if (section < 0 || section >= kSections) return;
    const std::string text = SectionText(section).substr(0, kPhraseTextSize - 1);
    const std::size_t phrase = strnlen(g_phraseText, kPhraseTextSize);
    if (!phraseFits(text.size(), phrase)) return;
    setItemText(kDataSheetEdits[section], (text + std::string(g_phraseText, phrase)).c_str());
}

void Cwm_DatabladDlg::SelectSymbols() {
    for (int k = 0; k < kSymbolLists; ++k) {
        const std::string symbol(g_hazardSymbols[k], strnlen(g_hazardSymbols[k], sizeof g_hazardSymbols[k]));
        comboBox(kDataSheetSymbolLists[k])->setCurSel(findSymbolItem(m_items[k], symbol));
    }
}

void Cwm_DatabladDlg::StoreSymbol(int list, bool plusAsX) {
    const int sel = comboBox(kDataSheetSymbolLists[list])->curSel();
    if (sel < 0 || sel >= static_cast<int>(m_items[list].size())) return;
    std::string code = symbolCode(m_items[list][sel]);
    if (plusAsX) code = storedCode(code);
    std::memset(g_hazardSymbols[list], 0, sizeof g_hazardSymbols[list]);
    std::memcpy(g_hazardSymbols[list], code.data(),
                code.size() < sizeof g_hazardSymbols[list] ? code.size() : 4);
}

void PackDataSheetNow() {
    if (!g_dataSheetWnd || !g_dataSheetWnd->isWindow()) return;
    g_dataSheetMode = 3;
    g_dataSheetWnd->PackText();
    g_dataSheetMode = 1;
}

void UnpackDataSheetIfWaiting() {
    if (g_dataSheetMode != 2 || !g_dataSheetWnd || !g_dataSheetWnd->isWindow()) return;
    g_dataSheetWnd->PackText();
    g_dataSheetMode = 1;
}

// A data sheet for "atolyn --render DATABLAD": the sections and symbols of a flammable liquid
// that irritates the eyes.
void Sample_DATABLAD() {
    static const char kSample[] =
        "Vis dette databladet til legen.|"
        "H225 Meget brannfarlig v\xE6ske og damp. H319 Gir alvorlig \xF8yeirritasjon. |"
        "P210 Holdes vekk fra varme, varme overflater, gnister, \xE5pen flamme og andre "
        "antennelseskilder. R\xF8yking forbudt. P233 Hold beholderen tett lukket. |"
        "GENERELT> Damp kan gi hodepine og svimmelhet.\r\n\xD8YE> Irriterer \xF8ynene.|"
        "Damp kan danne eksplosive blandinger med luft.|"
        "\xD8YE> Skyll straks med mye vann i minst 15 minutter.\r\nINN\xC5NDING> Frisk luft og ro.|"
        "Bruk vernebriller. Arbeid i avtrekkskap.|"
        "Oppbevares i tett lukket beholder i brannskap.|"
        "AVFALLSGRUPPE> Organiske l\xF8semidler uten halogen.|"
        "|";
    std::strcpy(g_dbLongText, kSample);
    std::strcpy(g_hazardSymbols[0], "Xi");
    std::strcpy(g_hazardSymbols[1], "F");
    std::strcpy(g_hazardSymbols[2], "");
}
