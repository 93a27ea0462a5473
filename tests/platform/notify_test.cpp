// Notifications come from the user: program calls that set selections, indexes, checks or
// list contents notify nobody; user clicks do. Lists keep their selection across inserts
// and lose it when the selected entry goes; exact search ignores letter case.
#include "fixture.h"
#include "support/dialog_qt.h"

#include <QListWidget>

using namespace plattest;

namespace {

// Every test here works on D's kList; if the list box is null, SetUp fails.
class NotifyTest : public DialogTest {
  protected:
    void SetUp() override {
        DialogTest::SetUp();
        if (HasFatalFailure()) return;
        list = dlg->listBox(kList);
        ASSERT_NE(list, nullptr);
    }
    // The log lines added after a mark, in order.
    std::vector<std::string> since(size_t mark) const {
        return std::vector<std::string>(log.lines.begin() + static_cast<long>(mark), log.lines.end());
    }
    std::string text(int i) {
        std::string s;
        list->getText(i, s);
        return s;
    }
    plat::ListBoxCtl* list = nullptr;
};

// Same line format that LogDialog::logCommand writes for D, with the code always given.
std::string cmd(int id, int code) {
    return "D cmd " + std::to_string(id) + " " + std::to_string(code);
}

} // namespace

TEST_F(NotifyTest, ListSelectionFollowsItsEntry) {
    // Entries alfa, bravo, charlie, delta, with index 2 selected.
    for (const char* s : {"alfa", "bravo", "charlie", "delta"})
        list->addString(s);
    list->setCurSel(2);
    ASSERT_EQ(text(list->curSel()), "charlie");

    struct Case {
        const char* what;
        std::function<void()> change;
        int sel;             // the selection after the change
        std::string selText; // its entry
    };
    // Trace: "null" at 0 pushes charlie to 3; "echo" at -1 goes to the end and the selection stays
    // 3; deleting index 1 (alfa) brings charlie to 2; deleting index 2 removes charlie, so curSel
    // gives LbErr. Four entries remain: 4 + 2 - 2.
    const Case cases[] = {
        {"insert before the selection", [&] { list->insertString(0, "null"); }, 3, "charlie"},
        {"insert after the selection", [&] { list->insertString(-1, "echo"); }, 3, "charlie"},
        {"delete before the selection", [&] { list->deleteString(1); }, 2, "charlie"},
        {"delete the selected entry", [&] { list->deleteString(2); }, plat::LbErr, ""},
    };
    size_t mark = log.lines.size();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        EXPECT_EQ(list->curSel(), c.sel);
        if (c.sel >= 0) {
            EXPECT_EQ(text(c.sel), c.selText);
        }
        // Exactly one entry reports itself selected, or none after the last case.
        for (int i = 0; i < list->count(); ++i)
            EXPECT_EQ(list->getSel(i), i == c.sel ? 1 : 0);
    }
    EXPECT_TRUE(since(mark).empty()) << "program changes notify nobody";
    EXPECT_EQ(list->count(), 4);
}

TEST_F(NotifyTest, ProgramSetSelectionIndexAndCheckSendNothing) {
    for (const char* s : {"one", "two", "three"})
        list->addString(s);
    plat::ComboBoxCtl* combo = dlg->comboBox(kCombo);
    for (const char* s : {"x", "y"})
        combo->addString(s);
    plat::ListBoxCtl* multi = dlg->listBox(kMultiList);
    for (const char* s : {"m1", "m2", "m3"})
        multi->addString(s);
    size_t mark = log.lines.size();
    // Each program call here, including the clears with -1 and the content resets, must add no
    // line.
    list->setCurSel(1);
    list->setCurSel(-1);
    combo->setCurSel(1);
    combo->setCurSel(-1);
    multi->setSel(true, 0);
    multi->setSel(true, 2);
    dlg->button(kCheck)->setCheck(plat::BstChecked);
    dlg->button(kRadioA)->setCheck(plat::BstChecked);
    dlg->button(kRadioB)->setCheck(plat::BstChecked);
    list->resetContent();
    combo->resetContent();
    // gtest streams the message only when the check fails, so front() is reached only with a
    // non-empty vector.
    EXPECT_TRUE(since(mark).empty()) << since(mark).front();
    // A check set by the program touches that button only: both radios stay checked.
    EXPECT_EQ(dlg->button(kRadioA)->check(), plat::BstChecked);
    EXPECT_EQ(dlg->button(kRadioB)->check(), plat::BstChecked);
    // Entries 0 and 2 of the multi list stay selected; the resets touched only kList and kCombo.
    EXPECT_EQ(multi->selCount(), 2);
    EXPECT_EQ(multi->getSel(1), 0);
}

TEST_F(NotifyTest, ProgramSetTextSendsChangeAsTheUsersTypingDoes) {
    size_t mark = log.lines.size();
    // Unlike the setters above, setting an edit's text gives exactly one EnChange, for single-line
    // and multi-line edits alike.
    dlg->setItemText(kEdit, "12.5");
    EXPECT_EQ(since(mark), (std::vector<std::string>{cmd(kEdit, plat::EnChange)}));
    mark = log.lines.size();
    dlg->setItemText(kMulti, "a\r\nb");
    EXPECT_EQ(since(mark), (std::vector<std::string>{cmd(kMulti, plat::EnChange)}));
    EXPECT_EQ(dlg->itemText(kMulti), "a\r\nb");
}

TEST_F(NotifyTest, ExactFindIgnoresLetterCase) {
    // Windows-1252 texts: the Norwegian letters fold too.
    for (const char* s : {"Natrium", "natriumklorid", "\xC6TER", "s\xF8lv", "Kalium"})
        list->addString(s);
    struct Case {
        const char* find;
        int start;
        int found;
    };
    // Each case gives the text sought, the start index and the expected index. "natriumk" is only
    // a prefix, so exact search fails where findString finds entry 1; from start 0, "natrium"
    // still finds entry 0; the empty text finds nothing.
    const Case cases[] = {
        {"NATRIUM", -1, 0}, {"natrium", 0, 0},  {"Natriumklorid", -1, 1}, {"natriumk", -1, plat::LbErr},
        {"\xE6ter", -1, 2}, {"S\xD8LV", -1, 3}, {"kalium", 2, 4},         {"", -1, plat::LbErr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.find);
        EXPECT_EQ(list->findStringExact(c.start, c.find), c.found);
    }
    EXPECT_EQ(list->findString(-1, "natriumk"), 1) << "prefix search";
    plat::ComboBoxCtl* combo = dlg->comboBox(kCombo);
    combo->addString("Oksygen");
    // The combo's exact search folds case in the same way.
    EXPECT_EQ(combo->findStringExact(-1, "OKSYGEN"), 0);
}

TEST_F(NotifyTest, UserClicksSendSelectionChangeAndDoubleClickAfterIt) {
    for (const char* s : {"one", "two", "three"})
        list->addString(s);
    size_t mark = log.lines.size();
    plat::testing::clickItem(list, 1);
    EXPECT_EQ(since(mark), (std::vector<std::string>{cmd(kList, plat::LbnSelChange)}));
    EXPECT_EQ(list->curSel(), 1);

    mark = log.lines.size();
    plat::testing::clickItem(list, 1); // the selected entry again: still told
    EXPECT_EQ(since(mark), (std::vector<std::string>{cmd(kList, plat::LbnSelChange)}));

    mark = log.lines.size();
    plat::testing::doubleClickItem(list, 2);
    EXPECT_EQ(since(mark),
              (std::vector<std::string>{cmd(kList, plat::LbnSelChange), cmd(kList, plat::LbnDblClk)}));
    EXPECT_EQ(list->curSel(), 2);

    mark = log.lines.size();
    // The Up key, sent to the list itself, moves the selection from 2 to 1 and notifies as a click
    // does.
    plat::testing::key(list, plat::testing::Key::Up);
    EXPECT_EQ(since(mark), (std::vector<std::string>{cmd(kList, plat::LbnSelChange)}));
    EXPECT_EQ(list->curSel(), 1);
}

TEST_F(NotifyTest, MultipleSelectionListsToggleOnClick) {
    plat::ListBoxCtl* multi = dlg->listBox(kMultiList);
    for (const char* s : {"m1", "m2", "m3"})
        multi->addString(s);
    // Clicks on 0 and 2 select both; a second click on 0 unselects it, so three clicks give three
    // LbnSelChange lines.
    plat::testing::clickItem(multi, 0);
    plat::testing::clickItem(multi, 2);
    EXPECT_EQ(multi->selCount(), 2);
    plat::testing::clickItem(multi, 0);
    EXPECT_EQ(multi->getSel(0), 0);
    EXPECT_EQ(multi->getSel(2), 1);
    EXPECT_EQ(log.count(cmd(kMultiList, plat::LbnSelChange)), 3);
}

TEST_F(NotifyTest, CombosNotifyTheDropDownFirstAndTheUsersChoice) {
    plat::ComboBoxCtl* combo = dlg->comboBox(kCombo);
    for (const char* s : {"x", "y", "z"})
        combo->addString(s);
    // kCombo has no CbsSort, so the "w" added by the hook goes last and index 2 is still "z" when
    // the choice lands. The hook's addString adds no line of its own.
    dlg->onCmd = [&](int id, int code) {
        if (id == kCombo && code == plat::CbnDropDown) combo->addString("w"); // a refill as the list opens
    };
    size_t mark = log.lines.size();
    plat::testing::chooseItem(combo, 2);
    EXPECT_EQ(since(mark),
              (std::vector<std::string>{cmd(kCombo, plat::CbnDropDown), cmd(kCombo, plat::CbnSelChange)}));
    EXPECT_EQ(combo->curSel(), 2);
    EXPECT_EQ(combo->count(), 4);
    EXPECT_EQ(dlg->itemText(kCombo), "z");
}

TEST_F(NotifyTest, SortedComboInsertsInOrderAndKeepsItsEditText) {
    plat::ComboBoxCtl* combo = dlg->comboBox(kComboEdit);
    // The edit text is set before filling, to show that sorted inserts leave it alone and select
    // nothing.
    dlg->setItemText(kComboEdit, "typed");
    size_t mark = log.lines.size();
    for (const char* s : {"\xE5s", "Beta", "alfa", "\xF8y", "\xE6re", "zulu", "Alfa"})
        combo->addString(s);
    EXPECT_TRUE(since(mark).empty());
    // Entries equal under case folding stay in adding order here: alfa, added before Alfa, stays
    // before it.
    std::vector<std::string> got;
    for (int i = 0; i < combo->count(); ++i) {
        std::string s;
        combo->getLBText(i, s);
        got.push_back(s);
    }
    // Letter case ignored; æ, ø, å after z.
    EXPECT_EQ(got, (std::vector<std::string>{"alfa", "Alfa", "Beta", "zulu", "\xE6re", "\xF8y", "\xE5s"}));
    EXPECT_EQ(dlg->itemText(kComboEdit), "typed");
    EXPECT_EQ(combo->curSel(), plat::CbErr);
}

// Typed text in an editable combo stays as typed, whatever entry it matches, until the user
// picks an entry from the list: ending the edit (Enter, Tab) or opening the list and closing it
// with Escape is no choice. A pick in the open list (arrow keys and Enter, or the mouse) is.
TEST_F(NotifyTest, EditableCombosKeepTypedTextUntilAnEntryIsPicked) {
    plat::ComboBoxCtl* combo = dlg->comboBox(kComboEdit);
    plat::EditCtl* next = dlg->edit(kEdit);
    using plat::testing::Key;
    struct Case {
        const char* what;
        const char* typed;
        std::function<void()> then;
    };
    // Each case types text that matches an entry exactly, in other case, or as a prefix, then ends
    // the edit without a pick. The text must stay as typed, and no CbnSelChange may appear.
    const Case cases[] = {
        {"Enter", "hf", [&] { plat::testing::key(combo, Key::Enter); }},
        {"Tab away", "HF", [&] { plat::testing::key(combo, Key::Tab); }},
        {"focus elsewhere", "agcl", [&] { next->setFocus(); }},
        {"list opened, then Escape", "AgCl",
         [&] {
             plat::testing::dropDown(combo);
             EXPECT_TRUE(combo->droppedState());
             plat::testing::key(combo, Key::Escape);
             EXPECT_FALSE(combo->droppedState());
         }},
        {"a prefix of an entry", "Ag", [&] { plat::testing::key(combo, Key::Tab); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The entries are rebuilt in each case, so nothing one case selects carries over to the
        // next.
        combo->resetContent();
        for (const char* s : {"AgCl", "HF", "H3O+", "NH3"})
            combo->addString(s);
        size_t mark = log.lines.size();
        plat::testing::type(combo, c.typed);
        c.then();
        EXPECT_EQ(dlg->itemText(kComboEdit), c.typed);
        EXPECT_EQ(combo->curSel(), plat::CbErr);
        for (const std::string& line : since(mark))
            EXPECT_NE(line, cmd(kComboEdit, plat::CbnSelChange));
    }

    // A pick in the open list: Down then Enter, and a click on an entry.
    combo->resetContent();
    for (const char* s : {"AgCl", "HF", "H3O+", "NH3"})
        combo->addString(s);
    plat::testing::type(combo, "typed");
    size_t mark = log.lines.size();
    // Dropping the list, pressing Down, then Enter picks index 1; the edit then shows that entry
    // and the list closes.
    plat::testing::dropDown(combo);
    plat::testing::key(combo, Key::Down);
    plat::testing::key(combo, Key::Enter);
    EXPECT_FALSE(combo->droppedState());
    EXPECT_EQ(since(mark),
              (std::vector<std::string>{cmd(kComboEdit, plat::CbnDropDown), cmd(kComboEdit, plat::CbnSelChange)}));
    EXPECT_EQ(combo->curSel(), 1);
    EXPECT_EQ(dlg->itemText(kComboEdit), "H3O+") << "the list is sorted: AgCl, H3O+, HF, NH3";
    mark = log.lines.size();
    // chooseItem also opens the list first, so CbnDropDown comes before CbnSelChange.
    plat::testing::chooseItem(combo, 2);
    EXPECT_EQ(since(mark),
              (std::vector<std::string>{cmd(kComboEdit, plat::CbnDropDown), cmd(kComboEdit, plat::CbnSelChange)}));
    EXPECT_EQ(dlg->itemText(kComboEdit), "HF");
}

// A check box or radio button reacts over its whole rectangle, also beyond its text.
TEST_F(NotifyTest, ChecksAndRadiosAnswerOverTheirWholeRectangle) {
    for (int id : {kCheck, kRadioB}) {
        SCOPED_TRACE(id);
        plat::ButtonCtl* b = dlg->button(id);
        const plat::Rect r = b->clientRect();
        size_t mark = log.lines.size();
        // The click lands 2 pixels inside the right edge at mid height, away from the text.
        plat::testing::click(b, {r.width() - 2, r.height() / 2});
        EXPECT_EQ(b->check(), plat::BstChecked);
        EXPECT_EQ(since(mark), (std::vector<std::string>{cmd(id, plat::BnClicked)}));
    }
}

// Entries added in one step go where adding them one by one puts them (sorted or not), the
// selected entry and the edit field stay, and the capacity holds.
TEST_F(NotifyTest, ComboEntriesAddedAtOnceGoWhereOneByOneWould) {
    // first seeds three entries; more holds duplicates, case variants and escaped bytes, so the
    // sorted and unsorted orders differ.
    const std::vector<std::string> first = {"Beta", "alfa", "NH3"};
    const std::vector<std::string> more = {"\xE5s", "Alfa", "beta", "zulu", "Beta", "\xE6re", "Alfa", "nh3", "a"};
    for (int id : {kComboEdit, kCombo}) {
        SCOPED_TRACE(id);
        plat::ComboBoxCtl* combo = dlg->comboBox(id);
        // fill returns the entry list plus the selected entry and the shown text, so both ways of
        // adding are compared on all three.
        auto fill = [&](bool atOnce) {
            combo->resetContent();
            for (const std::string& s : first)
                combo->addString(s.c_str());
            // findStringExact ignores case, so "beta" finds Beta: index 1 in the sorted kComboEdit
            // (alfa, Beta, NH3), and index 0 in kCombo.
            combo->setCurSel(combo->findStringExact(-1, "beta"));
            if (id == kComboEdit) dlg->setItemText(kComboEdit, "typed");
            size_t mark = log.lines.size();
            if (atOnce) {
                EXPECT_EQ(combo->addStrings(more), static_cast<int>(more.size()));
            } else {
                for (const std::string& s : more)
                    combo->addString(s.c_str());
            }
            EXPECT_TRUE(since(mark).empty()) << "program changes notify nobody";
            std::vector<std::string> got = testsupport::comboEntries(combo);
            std::string selected;
            combo->getLBText(combo->curSel(), selected);
            got.push_back("selected " + selected);
            got.push_back("shown " + dlg->itemText(id));
            return got;
        };
        const std::vector<std::string> oneByOne = fill(false);
        EXPECT_EQ(fill(true), oneByOne);
        // The selected entry still reads Beta after all the adds.
        EXPECT_EQ(oneByOne[oneByOne.size() - 2], "selected Beta");
    }
    // Beyond the capacity entries are refused, at once as one by one.
    plat::ComboBoxCtl* combo = dlg->comboBox(kComboEdit);
    combo->resetContent();
    combo->addString("first");
    std::vector<std::string> many;
    for (int i = 0; i < plat::ComboBoxCtl::kMaxEntries + 5; ++i)
        many.push_back("name " + std::to_string(i));
    // With "first" already there, only kMaxEntries - 1 of the names fit, and the combo is then
    // full.
    EXPECT_EQ(combo->addStrings(many), plat::ComboBoxCtl::kMaxEntries - 1);
    EXPECT_EQ(combo->count(), plat::ComboBoxCtl::kMaxEntries);
    // A full combo refuses a single entry with CbErrSpace, and addStrings reports 0 added.
    EXPECT_EQ(combo->addString("one more"), plat::CbErrSpace);
    EXPECT_EQ(combo->addStrings({"and more"}), 0);
    // Accepted names run from 0 to kMaxEntries - 2; the two literal names probe the last accepted
    // one and the first refused one.
    EXPECT_GE(combo->findStringExact(-1, "name 32765"), 0);
    EXPECT_EQ(combo->findStringExact(-1, "name 32766"), plat::CbErr) << "the last ones offered are refused";
    combo->resetContent();
}

TEST_F(NotifyTest, UserClicksOnCheckAndRadioButtons) {
    size_t mark = log.lines.size();
    plat::testing::click(dlg->button(kCheck));
    EXPECT_EQ(dlg->button(kCheck)->check(), plat::BstChecked);
    plat::testing::click(dlg->button(kRadioA));
    plat::testing::click(dlg->button(kRadioC));
    EXPECT_EQ(dlg->button(kRadioA)->check(), plat::BstUnchecked)
        << "a user click unchecks the group's others";
    EXPECT_EQ(dlg->button(kRadioC)->check(), plat::BstChecked);
    plat::testing::click(dlg->button(kRadioC));
    EXPECT_EQ(dlg->button(kRadioC)->check(), plat::BstChecked) << "a checked radio stays checked";
    // Four clicks give four lines, the repeated click on C included, each with code 0.
    EXPECT_EQ(since(mark),
              (std::vector<std::string>{cmd(kCheck, 0), cmd(kRadioA, 0), cmd(kRadioC, 0), cmd(kRadioC, 0)}));
}

namespace {
// A link text over an invisible owner-drawn button, and a label over the bare surface.
const plat::ControlTemplate kLinkControls[] = {
    {10, ControlKind::Static, plat::SsLeft, "www.example.org", 10, 10, 80, 10},
    {11, ControlKind::Button, plat::BsOwnerDraw, "", 10, 10, 80, 10},
    {12, ControlKind::Static, plat::SsLeft, "  Surface", 10, 40, 80, 10},
};
// Static 10 and owner-draw button 11 share one rectangle; static 12 lies over the bare dialog
// surface.
const plat::DialogTemplate kLinkTemplate{"PLATLINK", "Links", 0, 0, 120,           80,
                                         "Helv",     8,       0, 0, kLinkControls, 3};

// Logs left-button-down messages reaching the dialog itself, with their y, and commands from
// button 11.
class SurfaceDialog : public plat::Dialog {
  public:
    std::vector<std::string> got;

  protected:
    bool onMessage(plat::Message& m) override {
        if (m.msg == plat::Msg::LButtonDown) got.push_back("down " + std::to_string(m.point.y));
        if (m.msg == plat::Msg::Command && m.id == 11) got.push_back("link");
        return plat::Dialog::onMessage(m);
    }
};
} // namespace

TEST_F(NotifyTest, StaticsLetClicksThroughAndKeepLeadingBlanks) {
    EXPECT_EQ(dlg->itemText(kLabel), "  Label");
    dlg->setItemText(kLabel, "   Periodesystemet");
    EXPECT_EQ(dlg->itemText(kLabel), "   Periodesystemet");

    plat::registerTemplate(&kLinkTemplate);
    auto* d = new SurfaceDialog;
    ASSERT_TRUE(d->create("platlink", nullptr)) << "templates are found without regard to case";
    d->show();
    plat::testing::click(d->item(10));
    plat::testing::click(d->item(12));
    ASSERT_EQ(d->got.size(), 2u);
    EXPECT_EQ(d->got[0], "link") << "the click went through the text to the button beneath";
    EXPECT_EQ(d->got[1].substr(0, 5), "down ") << "and through the label to the surface";
    // SurfaceDialog never deletes itself, so the test deletes it after destroy().
    d->destroy();
    delete d;
}

// The face "Symbol" shows a static's letters as Greek letters while the text stays its bytes;
// another font shows the letters again. TextOut in that face draws the Greek letter too.
TEST_F(NotifyTest, SymbolFaceShowsLettersAsGreek) {
    auto* label = dlg->staticText(kLabel);
    ASSERT_NE(label, nullptr);
    plat::Font symbol("Symbol", -12);
    plat::Font helv("Helv", -11);
    EXPECT_TRUE(symbol.isSymbol());
    EXPECT_FALSE(helv.isSymbol());

    dlg->setItemText(kLabel, "D");
    EXPECT_EQ(plat::testing::shownText(label), "D");
    label->setFont(&symbol); // set after the text: the text shows anew
    EXPECT_EQ(plat::testing::shownText(label), "\u0394");
    EXPECT_EQ(dlg->itemText(kLabel), "D");
    // Letters show as the Greek letters in the second column; the digits, plus sign and blanks of
    // "1 + 2" show unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"DG", "\u0394\u0393"}, {"-D", "-\u0394"}, {"abmw", "\u03B1\u03B2\u03BC\u03C9"}, {"1 + 2", "1 + 2"}};
    for (const auto& [bytes, shown] : cases) {
        dlg->setItemText(kLabel, bytes);
        EXPECT_EQ(plat::testing::shownText(label), shown) << bytes;
        EXPECT_EQ(dlg->itemText(kLabel), bytes);
    }
    // Switching to helv shows the bytes plainly again at once, before any new text is set.
    label->setFont(&helv);
    EXPECT_EQ(plat::testing::shownText(label), "1 + 2");
    dlg->setItemText(kLabel, "D");
    EXPECT_EQ(plat::testing::shownText(label), "D");
    label->setFont(nullptr);

    // TextOut: "D" draws another glyph than in the same family without the face; a digit
    // draws alike.
    auto draw = [](plat::Font& f, const char* text) {
        plat::ImageDc dc(30, 30);
        dc.select(&f);
        dc.textOut(4, 4, text);
        std::string ink;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 30; ++x)
                ink += dc.pixel(x, y) == plat::kBlack ? '#' : '.';
        return ink;
    };
    plat::Font system("System", -12);
    // In the System face, D gives different ink than in the Symbol face, while 1 gives the same.
    EXPECT_NE(draw(symbol, "D"), draw(system, "D"));
    EXPECT_EQ(draw(symbol, "1"), draw(system, "1"));
}

namespace {
// List 1 notifies, list 2 has LbsNoIntegralHeight, and list 3 is 5 dialog units high, less than a
// row.
const plat::ControlTemplate kRowControls[] = {
    {1, ControlKind::ListBox, plat::WsBorder | plat::WsVScroll | plat::LbsNotify, nullptr, 4, 4, 80, 61},
    {2, ControlKind::ListBox, plat::WsBorder | plat::WsVScroll | plat::LbsNoIntegralHeight, nullptr, 90, 4, 80, 61},
    {3, ControlKind::ListBox, plat::WsVScroll, nullptr, 4, 70, 80, 5},
};
const plat::DialogTemplate kRowTemplate{"PLATROWS", "Rows", 0, 0, 180, 90, "Helv", 8, 0, 0, kRowControls, 3};
} // namespace

// A list box shows whole rows: it shrinks within its rectangle to a whole number of rows (one
// at least), again when its font or its rectangle changes; the no-integral-height style keeps
// the rectangle as given.
TEST_F(NotifyTest, ListBoxesShowWholeRows) {
    plat::registerTemplate(&kRowTemplate);
    auto* d = new LogDialog(log, "R");
    d->deleteOnPostDestroy = true;
    ASSERT_TRUE(d->create("PLATROWS", nullptr));
    d->show();
    plat::Font big("Helv", -19);
    struct Case {
        const char* what;
        int id;
        std::function<int()> change; // returns the height in pixels the list was given
        bool integral;
    };
    const Case cases[] = {
        {"as made", 1, [] { return plat::dluToPxY(61); }, true},
        {"no integral height", 2, [] { return plat::dluToPxY(61); }, false},
        {"less than a row", 3, [] { return plat::dluToPxY(5); }, true},
        {"a larger font", 1,
         [&] {
             d->item(1)->setFont(&big);
             return plat::dluToPxY(61);
         },
         true},
        {"moved and resized", 1,
         [&] {
             // moveWindow takes left, top, right and bottom here: from 4 to 81 is 77 pixels high,
             // the height this case returns.
             d->item(1)->moveWindow({4, 4, 150, 4 + 77});
             return 77;
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        plat::ListBoxCtl* list = d->listBox(c.id);
        list->resetContent();
        for (int i = 0; i < 40; ++i)
            list->addString(("entry " + std::to_string(i)).c_str());
        const int given = c.change();
        // The pump lets the widget take its new size before it is measured.
        plat::testing::pump();
        auto* l = qobject_cast<QListWidget*>(list->widget());
        ASSERT_NE(l, nullptr);
        // The row height is that of entry 0 in the underlying QListWidget; shown is the height of
        // its viewport.
        const int row = l->visualItemRect(l->item(0)).height();
        const int shown = l->viewport()->height();
        ASSERT_GT(row, 0);
        if (c.integral) {
            EXPECT_EQ(shown % row, 0) << shown << " px of rows " << row << " px high";
            EXPECT_GE(shown, row);
            // Example: with 16-pixel rows and 77 pixels given, the client height must be above 61
            // and at most 77, unless the list shows a single row, which may exceed a too-small
            // height, as in the "less than a row" case.
            EXPECT_TRUE(list->clientRect().height() <= given || shown == row) << list->clientRect().height();
            EXPECT_GT(list->clientRect().height(), given - row);
        } else {
            // Without integral height, the list keeps exactly the height it was given.
            EXPECT_EQ(list->clientRect().height(), given);
        }
    }
    d->item(1)->setFont(nullptr);
    d->destroy();
}
