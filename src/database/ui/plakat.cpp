/*
 * Quick-edit phrase window: a radio button picks a category, LoadList reads that category into
 * m_phrases, and the list box shows its phrases. Changing the selection joins the chosen phrases
 * into g_phraseText and the read-only edit. OnTransfer checks that text against the data sheet's
 * limits, raises g_phraseTransfer and opens the data sheet. Inserts and removals go through
 * m_phrases, and every returned status passes through Edited, which reports failures and
 * redisplays a reloaded list. UserInitDialog must check a radio before LoadList runs, because
 * LoadList takes its category from the checked radio. It falls back to g_phraseCategory only when
 * no radio is checked.
 */
#include "database/ui/plakat.h"

#include "base/language.h"
#include "base/settings.h"
#include "database/dbrecord.h"
#include "database/dbshared.h"
#include "database/ui/datablad.h"
#include "gui/listedit.h"

#include <cstring>
#include <iterator>
#include <string>

namespace {

using plat::ControlKind;
using plat::ControlTemplate;
using namespace plat; // style constants
using namespace phraselist;

constexpr int kList = 10091;
constexpr int kJoined = 10090;
constexpr int kTransfer = 10098;
constexpr int kRemove = 10145;
constexpr int kNewPhrase = 10147;
// kBefore and kAfter both route to OnInsertPhrase, which tells them apart by the id it receives.
constexpr int kBefore = 10146;
constexpr int kAfter = 10149;
constexpr int kCallDb = 10097;
constexpr int kReload = 10089;
constexpr int kWriter = 10148;

// The order in which the checked radio is looked for.
constexpr int kRadioOrder[kCategories] = {10092, 10093, 10094, 10064, 10095, 10096, 10099, 10063, 10100};

constexpr unsigned kRadio = BsAutoRadioButton;
constexpr unsigned kPush = BsPushButton | WsTabStop;
// Style for the buttons that are hidden in the template. They are disabled as well.
constexpr unsigned kHiddenPush = BsPushButton | WsDisabled;

// Row r places a radio 13 units below the one before, starting at 6. Row 7 lands at 6 + 13·7 = 97,
// and the hidden 10094 sits at the eighth-row position, 110.
#define RADIO(id, text, r, style)                                                                            \
    { id, ControlKind::Button, kRadio | (style), text, 6, 6 + 13 * (r), 110, 10 }

// Template order of the radios differs from kRadioOrder. Only the first radio carries WsGroup and
// WsTabStop, so the eight visible radios form one group with a single tab stop.
const ControlTemplate kControls[] = {
    RADIO(10092, "Risikosetninger", 0, WsGroup | WsTabStop),
    RADIO(10093, "Sikkerhetssetninger", 1, 0),
    RADIO(10064, "Helsefare", 2, 0),
    RADIO(10063, "Brann/fare", 3, 0),
    RADIO(10099, "F\xF8rstehjelp", 4, 0),
    RADIO(10100, "Forebyggende tiltak", 5, 0),
    RADIO(10095, "Lagring", 6, 0),
    RADIO(10096, "Destruering", 7, 0),
    {10094, ControlKind::Button, kRadio | WsDisabled, "Faremerking", 6, 110, 110, 10, true},

    {kList, ControlKind::ListBox,
     LbsMultipleSel | LbsNoIntegralHeight | WsBorder | WsVScroll | WsTabStop | WsGroup, "", 122, 6, 292, 128},
    {kJoined, ControlKind::Edit, WsBorder | WsVScroll | EsMultiLine | EsAutoVScroll | EsReadOnly, "", 122,
     138, 292, 52},
    {kTransfer, ControlKind::Button, kPush | WsGroup, "Overf\xF8r til RISIKO/SIKKERHET", 6, 138, 110, 14},
    {kRemove, ControlKind::Button, kPush, "Fjerne listeelement(er)", 6, 156, 110, 14},
    {2, ControlKind::Button, kPush, "Lukk", 6, 176, 110, 14},

    {101, ControlKind::Static, SsLeftNoWordWrap | SsNoPrefix, "Nytt listeelement", 6, 198, 120, 8},
    {kNewPhrase, ControlKind::Edit, WsBorder | WsTabStop | EsAutoHScroll, "", 6, 209, 296, 12},
    {100, ControlKind::Button, BsGroupBox, "Legge til listeelement", 312, 194, 102, 32},
    {kBefore, ControlKind::Button, kPush, "F\xF8r", 318, 207, 44, 14},
    {kAfter, ControlKind::Button, kPush, "Etter", 364, 207, 44, 14},

    // Hidden buttons of the program, and the disabled default that keeps Enter from doing anything.
    {kCallDb, ControlKind::Button, kHiddenPush, "calldb", 6, 176, 40, 14, true},
    {kReload, ControlKind::Button, kHiddenPush, "Skjult", 6, 176, 40, 14, true},
    {kWriter, ControlKind::Button, kHiddenPush, "filskriv", 6, 176, 40, 14, true},
    {1, ControlKind::Button, BsDefPushButton | WsDisabled, "OK", 6, 176, 40, 14, true},
};

#undef RADIO

} // namespace

// clang-format off
const plat::DialogTemplate Template_PLAKAT{"PLAKAT", "HURTIGREDIGERING", 40, 40, 420, 232, "Helv", 8,
                                           WsCaption | WsSysMenu, 0, kControls,
                                           static_cast<int>(std::size(kControls))};
// clang-format on

const char* const kPhraseJoinOverflow = "TEKSTOVERSKRIDELSE\n\nOverskridelse av lovlig tekstmengde!";
const char* const kPhraseTooLong = "TEKSTFELTINNOLD FOR STORT\n\nReduser tekstmengden f\xF8r overf\xF8ring!";
// Shown by OnInsertPhrase when the insert reports NeedsOneSelected.
const char* const kPhraseNeedsSelection =
    "LISTETILF\xD8RINGSFEIL\n\nEtt listeelement m\xE5 v\xE6re merket\nved listetilf\xF8yning!";

Cwm_PLAKATDlg* g_phraseWnd = nullptr;

plat::Window* Run_PLAKAT(plat::Window* parent) {
    return RunModelessDialog(g_phraseWnd, Template_PLAKAT, parent);
}

// ---------------------------------------------------------------------------------------------
// Base dialog: the look

void Cwm_PLAKATBaseDlg::InitLook() {
    // One CUserButton per category table entry, then one more for group box 100. Holding them
    // through unique_ptr keeps each object at one address while the vector grows.
    for (const Category& c : kCategoryTable) {
        m_radios.push_back(std::make_unique<CUserButton>());
        Look(Attach(*m_radios.back(), c.radio), kGrey);
    }
    m_radios.push_back(std::make_unique<CUserButton>());
    Look(Attach(*m_radios.back(), 100), kGrey);
    Look(Attach(m_newLabel, 101), kGrey);
    Look(Attach(m_list, kList), ::kWhite, "Helv", 11);
    // The joined-text edit gets only a font set here, not the grey look given to the other
    // controls.
    Attach(m_joined, kJoined).SetTextFont(-11, 0, 0, 0, kNormal, 0, 0, 0, 0, 0, 0, 0, 0, "Helv");
}

void Cwm_PLAKATBaseDlg::OnCallDb() {
    // Also the handler of the hidden kCallDb button. In that case it opens the data sheet without
    // g_phraseTransfer being raised.
    Run_DATABLAD(this);
}

// ---------------------------------------------------------------------------------------------
// Dialog

PLAT_BEGIN_MESSAGE_MAP(Cwm_PLAKATDlg, Cwm_PLAKATBaseDlg)
    plat::onCommand(10092, &Cwm_PLAKATDlg::LoadList), plat::onCommand(10093, &Cwm_PLAKATDlg::LoadList),
        plat::onCommand(10094, &Cwm_PLAKATDlg::LoadList), plat::onCommand(10064, &Cwm_PLAKATDlg::LoadList),
        plat::onCommand(10063, &Cwm_PLAKATDlg::LoadList), plat::onCommand(10099, &Cwm_PLAKATDlg::LoadList),
        plat::onCommand(10100, &Cwm_PLAKATDlg::LoadList), plat::onCommand(10095, &Cwm_PLAKATDlg::LoadList),
        plat::onCommand(10096, &Cwm_PLAKATDlg::LoadList), plat::onCommand(kReload, &Cwm_PLAKATDlg::LoadList),
        plat::onNotify(plat::LbnSelChange, kList, &Cwm_PLAKATDlg::OnSelectPhrases),
        plat::onCommand(kTransfer, &Cwm_PLAKATDlg::OnTransfer),
        plat::onCommand(kRemove, &Cwm_PLAKATDlg::OnRemovePhrases),
        plat::onCommandRange(kBefore, kBefore, &Cwm_PLAKATDlg::OnInsertPhrase),
        plat::onCommandRange(kAfter, kAfter, &Cwm_PLAKATDlg::OnInsertPhrase),
        plat::onCommand(kWriter, &Cwm_PLAKATDlg::SaveList),
        plat::onCommand(kCallDb, &Cwm_PLAKATDlg::OnCallDb),
PLAT_END_MESSAGE_MAP()

namespace {

// The window's texts are Norwegian in both languages, and so are its boxes' buttons.
void box(plat::Window* owner, const char* text) {
    plat::messageBox(owner, text, "ATOLYN", plat::MbOk, plat::Language::Norwegian);
}

} // namespace

int Cwm_PLAKATDlg::UserInitDialog() {
    // The transfer flag starts cleared for each opening, so it is raised only by OnTransfer.
    g_phraseTransfer = 0;
    g_phraseCategory = openingCategory(g_phraseCategory);
    // The radio is checked before LoadList, since LoadList reads the category from the checked
    // radio.
    button(kCategoryTable[g_phraseCategory].radio)->setCheck(BstChecked);
    LoadList();
    return 1;
}

void Cwm_PLAKATDlg::LoadList() {
    // The joined text is cleared both in g_phraseText and in the edit, so nothing from the
    // previous category can be transferred.
    g_phraseText[0] = '\0';
    setItemText(kJoined, "");
    int category = g_phraseCategory;
    // The first checked radio in kRadioOrder wins and is mapped to its category through
    // kCategoryTable. If no radio is checked, the stored g_phraseCategory is kept.
    for (const int id : kRadioOrder)
        if (button(id)->check() == BstChecked) {
            for (const Category& c : kCategoryTable)
                if (c.radio == id) category = c.category;
            break;
        }
    g_phraseCategory = category;
    plat::ListBoxCtl* list = listBox(kList);
    list->resetContent();
    m_phrases.load(category);
    listbox::showEntries(list, m_phrases.phrases());
    // The list is shown first, and an unreadable file is reported afterwards, naming the
    // category's path.
    if (m_phrases.unreadable())
        box(this, listbox::readFailedText(lang::kNorwegian, pathOf(category)).c_str());
}

std::vector<bool> Cwm_PLAKATDlg::Selection() const {
    plat::ListBoxCtl* list = listBox(kList);
    // One flag per list row. getSel counts as selected only when it returns a positive value.
    std::vector<bool> selected(static_cast<std::size_t>(list->count()));
    for (std::size_t k = 0; k < selected.size(); ++k)
        selected[k] = list->getSel(static_cast<int>(k)) > 0;
    return selected;
}

void Cwm_PLAKATDlg::OnSelectPhrases() {
    const Joined joined = join(m_phrases.phrases(), Selection());
    // Copies the joined text including its terminator, so g_phraseText and the edit hold the same
    // text.
    std::memcpy(g_phraseText, joined.text.c_str(), joined.text.size() + 1);
    setItemText(kJoined, g_phraseText);
    // The text is shown before the overflow message appears.
    if (joined.overflow) box(this, kPhraseJoinOverflow);
}

void Cwm_PLAKATDlg::OnTransfer() {
    // The edit's text is cut to kTransferReadLimit before any check, and that cut text is what
    // lands in g_phraseText.
    const std::string text = itemText(kJoined).substr(0, kTransferReadLimit);
    std::memcpy(g_phraseText, text.c_str(), text.size() + 1);
    // The text must fit the data sheet as a whole and the section that receives it.
    const bool fits =
        transferFits(text.size(), strnlen(g_dbLongText, kDbLongTextSize)) &&
        (!g_dataSheetWnd ||
         datasheet::phraseFits(g_dataSheetWnd->SectionText(g_phraseCategory).size(), text.size()));
    if (!fits) {
        box(this, kPhraseTooLong);
        return;
    }
    // The flag is raised only after both checks pass, and before the data sheet is called.
    g_phraseTransfer = 1;
    OnCallDb();
}

void Cwm_PLAKATDlg::OnRemovePhrases() {
    const std::vector<bool> selected = Selection();
    // A failed remove leaves the list box as it was. Edited has already reported the failure and
    // refreshed the list if it was reloaded.
    if (!Edited(m_phrases.remove(selected))) return;
    g_phraseText[0] = '\0';
    plat::ListBoxCtl* list = listBox(kList);
    // Rows are deleted from the back so that earlier indexes stay valid. With rows 1 and 3
    // selected, deleting 3 first leaves row 1 still at 1.
    for (int k = static_cast<int>(selected.size()) - 1; k >= 0; --k)
        if (selected[static_cast<std::size_t>(k)]) list->deleteString(k);
    setItemText(kJoined, "");
    ShowPhrases();
}

void Cwm_PLAKATDlg::OnInsertPhrase(int id) {
    // Zero-filled buffer one larger than kTypedMax, and getItemText is bounded by its size.
    char text[kTypedMax + 1] = {};
    getItemText(kNewPhrase, text, sizeof text);
    int at = -1;
    const EditStatus status =
        m_phrases.insert(id == kBefore ? Where::Before : Where::After, Selection(), text, &at);
    if (status == EditStatus::NeedsOneSelected) {
        box(this, kPhraseNeedsSelection);
        // The phrases the file held when the insert read it, where another copy of the
        // program filled a list that was empty here.
        listbox::showEntries(listBox(kList), m_phrases.phrases());
        return;
    }
    if (!Edited(status)) return;
    // The list box gets the stored phrase at `at`, not the typed text. ShowPhrases then clears the
    // selection.
    listBox(kList)->insertString(at, m_phrases.phrases()[static_cast<std::size_t>(at)].c_str());
    ShowPhrases();
}

void Cwm_PLAKATDlg::SaveList() {
    // Handler of the hidden kWriter button. A failed rewrite is reported through Edited like any
    // edit.
    Edited(m_phrases.rewrite());
}

bool Cwm_PLAKATDlg::Edited(EditStatus status) {
    // Any status other than Ok produces the rewrite-failure message, built from the list's last
    // rewrite and last refusal. Only Reloaded also redraws the list.
    if (status == EditStatus::Ok) return true;
    box(this, listbox::rewriteFailedText(lang::kNorwegian, m_phrases.lastRewrite(), m_phrases.lastRefusal())
                  .c_str());
    if (status == EditStatus::Reloaded) ShowPhrases();
    return false;
}

void Cwm_PLAKATDlg::ShowPhrases() {
    plat::ListBoxCtl* list = listBox(kList);
    listbox::showEntries(list, m_phrases.phrases());
    // Index -1 applies the deselection to every row.
    list->setSel(false, -1);
}
