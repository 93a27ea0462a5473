// Focus, keys and button state: Enter, Escape, the default button, the focus bit of a
// button's state, and presses sent by the program.
#include "fixture.h"

using namespace plattest;
using plat::testing::key;
using plat::testing::Key;

namespace {

// Adds one check to DialogTest: the shown dialog must be the active window before any key is sent.
// The early return keeps this assertion from running on a dialog whose create failed.
class KeysTest : public DialogTest {
  protected:
    void SetUp() override {
        DialogTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_EQ(plat::activeWindow(), dlg);
    }
};

// Rebuilds dialog D's log line for a control; the code defaults to BnClicked, as buttons send.
std::string cmd(int id, int code = plat::BnClicked) {
    return "D cmd " + std::to_string(id) + " " + std::to_string(code);
}

} // namespace

TEST_F(KeysTest, EnterGoesToTheDefaultButtonAsTheTemplateSays) {
    // Each case fixes which control holds the focus and whether the hidden default is enabled,
    // then records the one line that Enter must produce.
    struct Case {
        const char* what;
        int focusId;          // the control with the focus when Enter is pressed
        bool disableDefault;  // the hidden default button disabled
        std::string expected; // the command Enter gives, "" for none
    };
    const Case cases[] = {
        {"hidden enabled default runs", kEdit, false, cmd(kHiddenDefault)},
        {"hidden disabled default: nothing", kEdit, true, ""},
        {"a focused push button takes Enter", kPush, false, cmd(kPush)},
        {"a focused push button even with a disabled default", kPush, true, cmd(kPush)},
        {"a list box passes Enter to the default", kList, false, cmd(kHiddenDefault)},
        {"a multi-line edit passes Enter to the default", kMulti, false, cmd(kHiddenDefault)},
        {"a want-return edit keeps Enter: a new line", kWantReturn, false, cmd(kWantReturn, plat::EnChange)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one dialog, so the default button's enabled state is set anew each time
        // rather than left over from the case before.
        dlg->button(kHiddenDefault)->enable(!c.disableDefault);
        dlg->item(c.focusId)->setFocus();
        ASSERT_EQ(plat::focusWindow(), dlg->item(c.focusId));
        size_t mark = log.lines.size();
        key(dlg, Key::Enter);
        // Only the lines written by this Enter are compared: a want-return edit answers with its
        // own EnChange, and the others with a click of kHiddenDefault or of the focused push
        // button.
        std::vector<std::string> got(log.lines.begin() + static_cast<long>(mark), log.lines.end());
        if (c.expected.empty())
            EXPECT_TRUE(got.empty()) << (got.empty() ? "" : got.front());
        else
            EXPECT_EQ(got, std::vector<std::string>{c.expected});
        // Enter neither moves the focus nor leaves a button pressed.
        EXPECT_EQ(plat::focusWindow(), dlg->item(c.focusId));
        // State 0 means not pushed, not checked and no focus bit, even after Enter ran the button.
        EXPECT_EQ(dlg->button(kHiddenDefault)->state(), 0);
    }
    EXPECT_EQ(dlg->defaultId(), kHiddenDefault) << "the last default push button of the table";
}

// In the want-return edit, Enter alone adds a line break; kMulti lacks EsWantReturn and needs
// Ctrl+Enter. Both read back with a CR LF pair.
TEST_F(KeysTest, MultiLineEditsTakeNewLinesFromWantReturnAndCtrlEnter) {
    dlg->item(kWantReturn)->setFocus();
    plat::testing::type(dlg->item(kWantReturn), "ab");
    key(dlg, Key::Enter);
    plat::testing::type(dlg->item(kWantReturn), "c");
    EXPECT_EQ(dlg->itemText(kWantReturn), "ab\r\nc");

    dlg->item(kMulti)->setFocus();
    plat::testing::type(dlg->item(kMulti), "x");
    key(dlg, Key::Enter, plat::testing::ModCtrl);
    plat::testing::type(dlg->item(kMulti), "y");
    EXPECT_EQ(dlg->itemText(kMulti), "x\r\ny");
}

TEST_F(KeysTest, EscapeAndTheCloseBoxMeanCancel) {
    LogDialog modal("PLATTEST", nullptr, log, "M");
    modal.logFocus = false;
    // The hook runs inside doModal() with the running dialog; each hook here closes it a different
    // way, and doModal()'s return shows which button the close counted as.
    plat::testing::setModalHook([&](plat::Dialog& d) { key(&d, Key::Escape); });
    EXPECT_EQ(modal.doModal(), plat::IdCancel);

    LogDialog modal2("PLATTEST", nullptr, log, "M2");
    plat::testing::setModalHook([&](plat::Dialog& d) { plat::testing::closeBox(&d); });
    EXPECT_EQ(modal2.doModal(), plat::IdCancel);

    LogDialog modal3("PLATTEST", nullptr, log, "M3");
    plat::testing::setModalHook([&](plat::Dialog& d) { plat::testing::click(d.button(plat::IdOk)); });
    EXPECT_EQ(modal3.doModal(), plat::IdOk);
    // No modal run is left recorded as unanswered.
    EXPECT_TRUE(plat::testing::unansweredModals().empty());
}

TEST_F(KeysTest, AClickedButtonHoldsTheFocusBitEvenWhenItsWindowIsInactive) {
    // A click gives the focus bit only to the clicked button; kOpen and kCheck keep state 0.
    plat::testing::click(dlg->button(kPush));
    EXPECT_TRUE(log.has(cmd(kPush)));
    EXPECT_EQ(dlg->button(kPush)->state() & plat::BstFocus, plat::BstFocus);
    EXPECT_EQ(dlg->button(kOpen)->state(), 0);
    EXPECT_EQ(dlg->button(kCheck)->state(), 0);

    // Another window becomes active: the button is still its window's focus control.
    auto* other = new LogDialog(log, "O");
    other->deleteOnPostDestroy = true;
    ASSERT_TRUE(other->create("PLATTEST", nullptr));
    other->show();
    EXPECT_NE(plat::activeWindow(), dlg);
    EXPECT_EQ(dlg->button(kPush)->state() & plat::BstFocus, plat::BstFocus);

    // A radio button clicked by the user: checked and focused, the others of its group not.
    dlg->setFocus();
    plat::testing::click(dlg->button(kRadioB));
    // kRadioB now holds both bits, and kPush has lost its focus bit to it.
    EXPECT_EQ(dlg->button(kRadioB)->state(), plat::BstChecked | plat::BstFocus);
    EXPECT_EQ(dlg->button(kPush)->state(), 0);
    other->destroy();
}

TEST_F(KeysTest, ASimulatedPressReachesHiddenAndDisabledButtons) {
    // The button is pressed in each of the four combinations; only whether it takes the focus
    // depends on being enabled.
    struct Case {
        const char* what;
        bool hidden, disabled;
        bool takesFocus;
    };
    const Case cases[] = {
        {"visible enabled", false, false, true},
        {"hidden enabled", true, false, true},
        {"hidden disabled", true, true, false},
        {"visible disabled", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The focus is moved to kEdit first, so each case starts with kPush unfocused.
        dlg->item(kEdit)->setFocus();
        plat::ButtonCtl* b = dlg->button(kPush);
        b->show(!c.hidden);
        b->enable(!c.disabled);
        size_t mark = log.lines.size();
        // simulatePress logs kPush's click even when hidden or disabled, and leaves BstPushed
        // clear.
        b->simulatePress();
        std::vector<std::string> got(log.lines.begin() + static_cast<long>(mark), log.lines.end());
        EXPECT_EQ(got, std::vector<std::string>{cmd(kPush)});
        EXPECT_EQ(plat::focusWindow() == b, c.takesFocus);
        EXPECT_EQ(b->state() & plat::BstPushed, 0);
        // The button's own click message does nothing on a disabled button.
        mark = log.lines.size();
        // click(), by contrast, adds a line only while enabled: 1 for the enabled cases, 0 for the
        // disabled ones.
        b->click();
        EXPECT_EQ(log.lines.size() - mark, c.disabled ? 0u : 1u);
    }
    // A simulated press toggles an auto check box before the click is told.
    dlg->onCmd = [&](int id, int code) {
        if (id == kCheck && code == plat::BnClicked)
            log.add("check=" + std::to_string(dlg->button(kCheck)->check()));
    };
    dlg->button(kCheck)->simulatePress();
    EXPECT_TRUE(log.has("check=1"));
}

TEST_F(KeysTest, TabFollowsTheTemplateOrderAndEditsNotifyFocus) {
    // Focus lines are turned on for this test only.
    dlg->logFocus = true;
    dlg->item(kEdit)->setFocus();
    size_t mark = log.lines.size();
    // kMulti is the next WsTabStop row after kEdit; the old edit's EnKillFocus is logged before
    // the new one's EnSetFocus.
    key(dlg, Key::Tab);
    EXPECT_EQ(plat::focusWindow(), dlg->item(kMulti));
    std::vector<std::string> got(log.lines.begin() + static_cast<long>(mark), log.lines.end());
    EXPECT_EQ(got, (std::vector<std::string>{cmd(kEdit, plat::EnKillFocus), cmd(kMulti, plat::EnSetFocus)}));
}

TEST_F(KeysTest, ArrowKeysMoveWithinARadioGroupAndCheckAsTheyGo) {
    plat::testing::click(dlg->button(kRadioA));
    size_t mark = log.lines.size();
    // Trace: Down moves A to B, Right moves B to C, Right moves C back to A, and Up moves A back
    // to C. Each move checks the new button and logs its click, giving B, C, A, C.
    key(dlg, Key::Down);
    EXPECT_EQ(plat::focusWindow(), dlg->button(kRadioB));
    EXPECT_EQ(dlg->button(kRadioB)->check(), plat::BstChecked);
    EXPECT_EQ(dlg->button(kRadioA)->check(), plat::BstUnchecked);
    key(dlg, Key::Right);
    key(dlg, Key::Right); // past the group's last button: back to its first
    EXPECT_EQ(plat::focusWindow(), dlg->button(kRadioA));
    key(dlg, Key::Up);
    EXPECT_EQ(plat::focusWindow(), dlg->button(kRadioC));
    std::vector<std::string> got(log.lines.begin() + static_cast<long>(mark), log.lines.end());
    EXPECT_EQ(got, (std::vector<std::string>{cmd(kRadioB), cmd(kRadioC), cmd(kRadioA), cmd(kRadioC)}));
}

namespace {
// A window whose first tab stop is a 0 x 0 edit: its focus notification is the refresh.
const plat::ControlTemplate kZeroControls[] = {
    {150, ControlKind::Edit, plat::WsTabStop | plat::WsBorder, "", 0, 0, 0, 0},
    {151, ControlKind::Edit, plat::WsTabStop | plat::WsBorder, "", 10, 10, 40, 12},
    {plat::IdCancel, ControlKind::Button, plat::WsTabStop | plat::BsPushButton, "Lukk", 10, 30, 40, 14},
};
// Control 150 is 0 x 0 and the first WsTabStop row, so activation hands it the focus.
const plat::DialogTemplate kZeroTemplate{"PLATZERO", "Zero", 0, 0, 100,           60,
                                         "Helv",     8,      0, 0, kZeroControls, 3};
} // namespace

TEST_F(PlatTest, TheFirstTabStopGetsTheFocusWhenTheWindowIsActivated) {
    plat::registerTemplate(&kZeroTemplate);
    Log log;
    auto* d = new LogDialog(log, "E");
    d->deleteOnPostDestroy = true;
    ASSERT_TRUE(d->create("PLATZERO", nullptr));
    // create() alone neither activates nor focuses, so there is no focus line yet.
    EXPECT_FALSE(log.has("E cmd 150 256")) << "nothing before the window is shown";
    d->show();
    EXPECT_EQ(log.count("E cmd 150 256"), 1) << "the 0 x 0 edit's focus notification on activation";
    // The activation line comes before the edit's focus line.
    EXPECT_LT(log.indexOf("E active"), log.indexOf("E cmd 150 256"));
    EXPECT_EQ(plat::focusWindow(), d->item(150));
    // Shown and focused again while open (a second opening): no new window, a new refresh.
    d->show();
    d->setFocus();
    EXPECT_EQ(log.count("E init"), 1);
    EXPECT_EQ(log.count("E cmd 150 256"), 2);
    d->destroy();
}
