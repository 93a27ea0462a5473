// Shared parts of the platform tests: a fresh working folder and clean hooks per test, a
// dialog template with one control of each kind, and a dialog class that logs what it gets.
#pragma once
#include "platform/plat.h"
#include "platform/testing.h"
#include "support/workdir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace plattest {

// Control ids of the test template.
enum : int {
    // Ids the tests pass to item(), button(), listBox() and the like; each must equal the id in
    // its row of kControls below.
    kLabel = 100,
    kEdit = 101,
    kMulti = 102,
    kWantReturn = 103,
    kList = 104,
    kMultiList = 105,
    kCombo = 106,
    kComboEdit = 107,
    kPush = 108,
    kCheck = 109,
    kRadioA = 110,
    kRadioB = 111,
    kRadioC = 112,
    kGroup = 113,
    kOwnerDraw = 114,
    kHiddenDefault = 115,
    kOpen = 116,
};

using plat::ControlKind;
using plat::ControlTemplate;

// One row per control: id, kind, style bits, text (null for lists and combos), then position and
// size in dialog units, as the row-height test's dluToPxY(61) reads a height. kRadioA's WsGroup
// opens the group of A, B and C, and kGroup's WsGroup starts another, so the arrow test wraps
// within those three. The kHiddenDefault row alone carries a trailing true and alone has
// BsDefPushButton, which is why defaultId() gives it.
inline const ControlTemplate kControls[] = {
    {kLabel, ControlKind::Static, plat::SsLeft, "  Label", 4, 4, 60, 8},
    {kEdit, ControlKind::Edit, plat::WsBorder | plat::WsTabStop | plat::EsAutoHScroll, "", 70, 4, 40, 12},
    {kMulti, ControlKind::Edit, plat::WsTabStop | plat::EsMultiLine | plat::WsVScroll, "", 4, 20, 100, 40},
    {kWantReturn, ControlKind::Edit, plat::WsTabStop | plat::EsMultiLine | plat::EsWantReturn, "", 110, 20,
     60, 40},
    {kList, ControlKind::ListBox, plat::WsTabStop | plat::LbsNotify | plat::WsVScroll, nullptr, 4, 64, 80,
     60},
    {kMultiList, ControlKind::ListBox, plat::WsTabStop | plat::LbsMultipleSel, nullptr, 90, 64, 80, 60},
    {kCombo, ControlKind::ComboBox, plat::WsTabStop | plat::CbsDropDownList, nullptr, 4, 128, 80, 60},
    {kComboEdit, ControlKind::ComboBox, plat::WsTabStop | plat::CbsDropDown | plat::CbsSort, nullptr, 90, 128,
     80, 60},
    {kPush, ControlKind::Button, plat::WsTabStop | plat::BsPushButton, "Push", 4, 146, 40, 14},
    {kCheck, ControlKind::Button, plat::WsTabStop | plat::BsAutoCheckBox, "Check", 50, 146, 40, 10},
    {kRadioA, ControlKind::Button, plat::WsTabStop | plat::WsGroup | plat::BsAutoRadioButton, "A", 4, 164, 30,
     10},
    {kRadioB, ControlKind::Button, plat::BsAutoRadioButton, "B", 40, 164, 30, 10},
    {kRadioC, ControlKind::Button, plat::BsAutoRadioButton, "C", 76, 164, 30, 10},
    {kGroup, ControlKind::Button, plat::WsGroup | plat::BsGroupBox, "Group", 2, 158, 110, 20},
    {kOwnerDraw, ControlKind::Button, plat::WsTabStop | plat::BsOwnerDraw, "WMPGRAPHIC", 120, 146, 40, 30},
    {kHiddenDefault, ControlKind::Button, plat::BsDefPushButton, "Calc", 0, 0, 10, 10, true},
    {plat::IdOk, ControlKind::Button, plat::BsPushButton, "OK", 120, 180, 40, 14},
    {kOpen, ControlKind::Button, plat::BsPushButton, "Open", 164, 180, 40, 14},
    {plat::IdCancel, ControlKind::Button, plat::BsPushButton, "Lukk", 208, 180, 40, 14},
};

// Both templates use the same control rows: kTemplate has window style 0, kVisibleTemplate
// WsVisible. The control count is taken from the array size, so a row added above needs no other
// change.
inline const plat::DialogTemplate kTemplate{
    "PLATTEST", "Test", 10, 10, 260,       200,
    "Helv",     8,      0,  0,  kControls, static_cast<int>(sizeof kControls / sizeof kControls[0])};
inline const plat::DialogTemplate kVisibleTemplate{"PLATVISIBLE",
                                                   "Visible",
                                                   20,
                                                   20,
                                                   260,
                                                   200,
                                                   "Helv",
                                                   8,
                                                   plat::WsVisible,
                                                   0,
                                                   kControls,
                                                   static_cast<int>(sizeof kControls / sizeof kControls[0])};

// A log shared by the windows of a test: one line per message, in order.
struct Log {
    // Lines in arrival order; tests take the size as a mark and compare only the lines added after
    // it.
    std::vector<std::string> lines;
    void add(const std::string& s) { lines.push_back(s); }
    bool has(const std::string& s) const {
        for (auto& l : lines)
            if (l == s) return true;
        return false;
    }
    // Index of the first equal line, or -1 when there is none, so a line logged twice is ordered
    // by its earliest place.
    int indexOf(const std::string& s) const {
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i] == s) return static_cast<int>(i);
        return -1;
    }
    int count(const std::string& s) const {
        int n = 0;
        for (auto& l : lines)
            n += l == s;
        return n;
    }
};

// A dialog that logs its activation, focus, commands and destruction under a name.
class LogDialog : public plat::Dialog {
  public:
    // For modal runs: the template name and parent go to the base constructor, ready for
    // doModal(). The log is held by reference and must outlive the dialog.
    LogDialog(const char* templ, plat::Window* parent, Log& log, std::string name)
        : plat::Dialog(templ, parent), log_(log), name_(std::move(name)) {}
    // For modeless use: the base is default-built, and the template is named later in create().
    LogDialog(Log& log, std::string name) : log_(log), name_(std::move(name)) {}

    // Called after the command's line is logged, so any line the hook adds comes after it.
    std::function<void(int id, int code)> onCmd;
    std::function<void(int state)> onAct;
    // Its result becomes onInitDialog's return value; when it is unset, the dialog returns 1.
    std::function<int()> onInit;
    // Only for objects made with new: onPostDestroy then deletes the object, so " postdestroy" is
    // logged before " deleted".
    bool deleteOnPostDestroy = false;
    bool logFocus = true; // focus notifications of the edits (EnSetFocus/EnKillFocus)
    // Set to true by the destructor, so a test can see the deletion without touching the freed
    // object; the flag must outlive the object.
    bool* deletedFlag = nullptr;

    ~LogDialog() override {
        log_.add(name_ + " deleted");
        if (deletedFlag) *deletedFlag = true;
    }

  protected:
    int onInitDialog() override {
        log_.add(name_ + " init");
        return onInit ? onInit() : 1;
    }
    // These handlers are declared without override. OnActivate and OnNcActivate log the state they
    // get, OnDestroy logs a plain line, and the rest pass the id to logCommand with a fixed
    // notification code.
    void OnActivate(int state, plat::Window*, bool) {
        log_.add(name_ + (state == plat::WaInactive ? " inactive" : " active"));
        if (onAct) onAct(state);
    }
    bool OnNcActivate(bool active) {
        log_.add(name_ + (active ? " ncactive" : " ncinactive"));
        return true;
    }
    void OnDestroy() { log_.add(name_ + " destroy"); }
    void OnAnyCommand(int id) { logCommand(id, plat::BnClicked); }
    void OnSelChange(int id) { logCommand(id, plat::LbnSelChange); }
    void OnDblClk(int id) { logCommand(id, plat::LbnDblClk); }
    void OnDoubleClicked(int id) { logCommand(id, plat::BnDoubleClicked); }
    // With logFocus false, the edit focus notifications leave no line and do not reach onCmd.
    void OnSetFocusN(int id) {
        if (logFocus) logCommand(id, plat::EnSetFocus);
    }
    void OnKillFocusN(int id) {
        if (logFocus) logCommand(id, plat::EnKillFocus);
    }
    void OnChangeN(int id) { logCommand(id, plat::EnChange); }
    void OnDropDown(int id) { logCommand(id, plat::CbnDropDown); }
    // delete this is the last step: nothing may use the object once deleteOnPostDestroy has fired.
    void onPostDestroy() override {
        log_.add(name_ + " postdestroy");
        if (deleteOnPostDestroy) delete this;
    }
    bool onMessage(plat::Message& m) override { return plat::Dialog::onMessage(m); }

  private:
    // Writes "<name> cmd <id> <code>", the form that the cmd() helpers of the test files rebuild
    // for comparison.
    void logCommand(int id, int code) {
        log_.add(name_ + " cmd " + std::to_string(id) + " " + std::to_string(code));
        if (onCmd) onCmd(id, code);
    }
    Log& log_;
    std::string name_;
    PLAT_DECLARE_MESSAGE_MAP()
};

// Each test: a fresh working folder, clean hooks, the test templates registered.
class PlatTest : public ::testing::Test {
  protected:
    // Initialize, clear the testing hooks, then register both templates so that create() and
    // doModal() can find them by name.
    void SetUp() override {
        plat::initialize();
        plat::testing::reset();
        plat::registerTemplate(&kTemplate);
        plat::registerTemplate(&kVisibleTemplate);
    }
    // Pending events are pumped first, so they run while this test's hooks are still in place;
    // only then are the hooks cleared.
    void TearDown() override {
        plat::testing::pump();
        plat::testing::reset();
    }
    // Built with the fixture object, so it exists before SetUp and goes only after TearDown.
    testsupport::TempWorkDir dir_;
};

// A platform test on the test dialog, created and shown: `dlg` logs into `log` all it gets
// but focus changes, and is destroyed at the end if the test left it open.
class DialogTest : public PlatTest {
  protected:
    // The dialog is made with new and deletes itself after destroy; focus lines are off, so tests
    // see only commands. A failing ASSERT_TRUE returns from SetUp, which is why subclasses check
    // HasFatalFailure().
    void SetUp() override {
        PlatTest::SetUp();
        dlg = new LogDialog(log, "D");
        dlg->deleteOnPostDestroy = true;
        dlg->logFocus = false;
        ASSERT_TRUE(dlg->create("PLATTEST", nullptr));
        dlg->show();
    }
    void TearDown() override {
        // destroy() ends in onPostDestroy, which deletes the object because deleteOnPostDestroy is
        // set.
        if (dlg && dlg->isWindow()) dlg->destroy();
        PlatTest::TearDown();
    }
    Log log;
    LogDialog* dlg = nullptr;
};

} // namespace plattest
