// Painting: colour requests, owner-drawn buttons, and message boxes asked for in a paint.
#include "fixture.h"

using namespace plattest;

namespace {

// The control object of the GUI layer in miniature: answers the colour request (private
// code 2) with its brush and colours, and draws its owner-drawn button.
class ColourHook : public plat::ControlHook {
  public:
    ColourHook(plat::Rgb back, bool useText, plat::Rgb text) : brush_(back), useText_(useText), text_(text) {}
    std::intptr_t onPrivate(int code, std::intptr_t arg) override {
        if (code != 2) return 0;
        auto* dc = reinterpret_cast<plat::Dc*>(arg);
        if (useText_) dc->setTextColor(text_);
        dc->setBkColor(brush_.colour());
        dc->setBkMode(plat::Transparent);
        return reinterpret_cast<std::intptr_t>(&brush_);
    }
    void drawItem(plat::DrawItemInfo& item) override {
        states.push_back(item.state);
        actions.push_back(item.action);
        item.dc->fillRect(item.rcItem, &brush_);
        if (onDraw) onDraw();
    }
    std::vector<unsigned> states, actions;
    std::function<void()> onDraw;

  private:
    plat::Brush brush_;
    bool useText_;
    plat::Rgb text_;
};

// A dialog whose colour request asks the control (code 2), and answers white for itself.
class PaintDialog : public LogDialog {
  public:
    explicit PaintDialog(Log& log) : LogDialog(log, "D") {}
    std::function<void(plat::Dc&)> onPaintHook;
    int paints = 0;

  protected:
    bool onMessage(plat::Message& m) override {
        if (m.msg == plat::Msg::CtlColor) {
            if (m.code == plat::CtlColorDlg) {
                m.result = reinterpret_cast<std::intptr_t>(plat::stockBrush(plat::StockBrush::White));
            } else {
                m.result = m.other->sendPrivate(2, reinterpret_cast<std::intptr_t>(m.dc));
            }
            return true;
        }
        if (m.msg == plat::Msg::Paint) {
            ++paints;
            if (onPaintHook) onPaintHook(*m.dc);
        }
        return LogDialog::onMessage(m);
    }
};

plat::Rgb at(const plat::Bitmap& b, plat::Window* w, plat::Window* dlg, int dx = 2, int dy = 2) {
    plat::Point p = dlg->screenToClient(w->clientToScreen({dx, dy}));
    return b.pixel(p.x, p.y);
}

class PaintTest : public PlatTest {
  protected:
    void SetUp() override {
        PlatTest::SetUp();
        dlg = new PaintDialog(log);
        dlg->deleteOnPostDestroy = true;
        dlg->logFocus = false;
    }
    void TearDown() override {
        if (dlg->isWindow())
            dlg->destroy(); // the object deletes itself
        else
            delete dlg;
        PlatTest::TearDown();
    }
    Log log;
    PaintDialog* dlg;
};

} // namespace

TEST_F(PaintTest, ColourAnswersColourControlsAndTheDialog) {
    ColourHook grey(plat::kLightGrey, false, 0), blue(plat::kWhite, true, plat::rgb(0, 0, 255));
    // Attached in the initialisation, as the GUI layer does before the dialog shows.
    dlg->onInit = [&] {
        grey.attach(dlg->item(kLabel));
        blue.attach(dlg->item(kEdit));
        return 1;
    };
    ASSERT_TRUE(dlg->create("PLATTEST", nullptr));
    dlg->show();
    plat::testing::pump();
    plat::Bitmap shot = plat::testing::grab(dlg);
    EXPECT_EQ(shot.pixel(2, 2), plat::kWhite) << "the dialog's own answer: its background";
    EXPECT_EQ(at(shot, dlg->item(kLabel), dlg, 1, 1), plat::kLightGrey);
    EXPECT_EQ(at(shot, dlg->item(kEdit), dlg, 50, 10), plat::kWhite);
    // A control without a hook keeps the platform's colours (the grey button face).
    EXPECT_EQ(at(shot, dlg->item(kPush), dlg, 4, 4), plat::kLightGrey);
    // Answers asked at each paint change nothing when they stay the same: no endless repaints.
    // A late expose of a loaded machine may still bring one more paint, so let those settle
    // before counting; a paint that asks for the next one would go on counting.
    EXPECT_GT(dlg->paints, 0);
    for (int i = 0; i < 5; ++i)
        plat::testing::pump();
    int paints = dlg->paints;
    plat::testing::pump();
    plat::testing::pump();
    EXPECT_EQ(dlg->paints, paints);
    // The same control asks again after it is restyled.
    grey.detach();
    ColourHook red(plat::rgb(255, 0, 0), false, 0);
    red.attach(dlg->item(kLabel));
    dlg->item(kLabel)->refreshColours();
    shot = plat::testing::grab(dlg);
    EXPECT_EQ(at(shot, dlg->item(kLabel), dlg, 1, 1), plat::rgb(255, 0, 0));
    // A hook gone with its object leaves the control without an answer.
    {
        ColourHook temp(plat::rgb(0, 255, 0), false, 0);
        red.detach();
        temp.attach(dlg->item(kLabel));
    }
    EXPECT_EQ(dlg->item(kLabel)->hook(), nullptr);
    EXPECT_EQ(dlg->item(kLabel)->sendPrivate(2, 0), 0);
}

TEST_F(PaintTest, OwnerDrawnButtonsDrawThroughTheirHookAndDoubleClickApart) {
    ColourHook pic(plat::rgb(0, 128, 0), false, 0);
    ASSERT_TRUE(dlg->create("PLATTEST", nullptr));
    pic.attach(dlg->item(kOwnerDraw));
    dlg->show();
    plat::testing::pump();
    plat::Bitmap shot = plat::testing::grab(dlg);
    EXPECT_EQ(at(shot, dlg->item(kOwnerDraw), dlg, 3, 3), plat::rgb(0, 128, 0));
    ASSERT_FALSE(pic.actions.empty());
    EXPECT_EQ(pic.actions.back(), plat::OdaDrawEntire);
    EXPECT_EQ(pic.states.back() & plat::OdsFocus, 0u);

    dlg->button(kOwnerDraw)->simulatePress();
    pic.states.clear();
    dlg->item(kOwnerDraw)->invalidate();
    dlg->item(kOwnerDraw)->update();
    ASSERT_FALSE(pic.states.empty());
    EXPECT_EQ(pic.states.back() & plat::OdsFocus, plat::OdsFocus);
    dlg->button(kOwnerDraw)->enable(false);
    dlg->item(kOwnerDraw)->update();
    EXPECT_EQ(pic.states.back() & plat::OdsDisabled, plat::OdsDisabled);
    dlg->button(kOwnerDraw)->enable(true);

    size_t mark = log.lines.size();
    plat::testing::doubleClick(dlg->item(kOwnerDraw));
    std::vector<std::string> got(log.lines.begin() + static_cast<long>(mark), log.lines.end());
    EXPECT_EQ(got, (std::vector<std::string>{"D cmd 114 0", "D cmd 114 5"}))
        << "the second click of a double click is a double-click notification, not a click";
}

TEST_F(PaintTest, AMessageBoxAskedForInAPaintIsShownAfterThePaint) {
    ASSERT_TRUE(dlg->create("PLATTEST", nullptr));
    dlg->show();
    plat::testing::pump();
    bool inPaint = false;
    std::vector<bool> shownInPaint;
    plat::testing::setMessageBoxResponder([&](const plat::testing::MessageBoxCall& c) {
        shownInPaint.push_back(inPaint);
        EXPECT_EQ(c.text, "Cannot load bitmap  PIC");
        EXPECT_EQ(c.style, plat::MbIconInformation);
        return plat::IdOk;
    });
    int result = 0;
    plat::Rect clip;
    dlg->onPaintHook = [&](plat::Dc& dc) {
        clip = dc.clipBox();
        inPaint = true;
        result = plat::messageBox(nullptr, "Cannot load bitmap  PIC", "ATOLYN", plat::MbIconInformation);
        inPaint = false;
        dlg->onPaintHook = nullptr;
    };
    dlg->invalidateRect({10, 20, 30, 40});
    dlg->update();
    EXPECT_TRUE(clip.left <= 10 && clip.top <= 20 && clip.right >= 30 && clip.bottom >= 40)
        << "the paint's area holds the invalidated rectangle";
    EXPECT_EQ(result, plat::IdOk) << "the paint goes on at once";
    EXPECT_TRUE(shownInPaint.empty()) << "not nested in the paint";
    plat::testing::pump();
    EXPECT_EQ(shownInPaint, std::vector<bool>{false});
    EXPECT_EQ(plat::testing::messageBoxes().size(), 1u);
    EXPECT_EQ(plat::activeWindow(), dlg) << "the dialog is active again after the box";

    // The same from an owner-drawn button's drawing.
    ColourHook pic(plat::rgb(0, 128, 0), false, 0);
    pic.attach(dlg->item(kOwnerDraw));
    pic.onDraw = [&] {
        inPaint = true;
        plat::messageBox(nullptr, "Cannot load bitmap  PIC", "ATOLYN", plat::MbIconInformation);
        inPaint = false;
        pic.onDraw = nullptr;
    };
    dlg->item(kOwnerDraw)->invalidate();
    dlg->item(kOwnerDraw)->update();
    plat::testing::pump();
    EXPECT_EQ(shownInPaint, (std::vector<bool>{false, false}));
}

TEST_F(PaintTest, MessageBoxesAnswerWithTheirButtonsCodes) {
    struct Case {
        unsigned style;
        int answer; // what the user picks (0: the default button)
        int expected;
    };
    const Case cases[] = {
        {plat::MbOk, 0, plat::IdOk},
        {plat::MbYesNo | plat::MbIconHand, 0, plat::IdYes},
        {plat::MbYesNo, plat::IdNo, plat::IdNo},
        {plat::MbYesNoCancel | plat::MbIconInformation, plat::IdCancel, plat::IdCancel},
    };
    for (const Case& c : cases) {
        if (c.answer)
            plat::testing::setMessageBoxResponder(
                [&](const plat::testing::MessageBoxCall&) { return c.answer; });
        else
            plat::testing::setMessageBoxResponder(nullptr);
        EXPECT_EQ(plat::messageBox(nullptr, "HEADLINE\n\nExplanation", "ATOLYN", c.style), c.expected);
    }
    ASSERT_EQ(plat::testing::messageBoxes().size(), 4u);
    EXPECT_EQ(plat::testing::messageBoxes()[1].style, plat::MbYesNo | plat::MbIconHand);
    EXPECT_EQ(plat::testing::messageBoxes()[0].title, "ATOLYN");
}

// The keyboard focus on an owner-drawn button shows as a dotted rectangle over whatever the
// button draws, 4 pixels inside its edge; it goes when the focus goes.
TEST_F(PaintTest, OwnerDrawnButtonsShowTheKeyboardFocus) {
    ColourHook pic(plat::rgb(0, 128, 0), false, 0);
    ASSERT_TRUE(dlg->create("PLATTEST", nullptr));
    pic.attach(dlg->item(kOwnerDraw));
    dlg->show();
    plat::Window* button = dlg->item(kOwnerDraw);
    const plat::Rgb green = plat::rgb(0, 128, 0), marked = plat::rgb(255, 127, 255);
    struct Spot {
        int x, y;
        bool dotted;
    };
    const int w = button->clientRect().width(), h = button->clientRect().height();
    const Spot spots[] = {{4, 4, true},     {5, 4, false},     {6, 4, true},         {4, 6, true},
                          {3, 4, false},    {4, 3, false},     {w / 2, h / 2, false}, {w - 5, h - 5, (w + h) % 2 == 0},
                          {w - 4, h - 5, false}};
    auto shot = [&] {
        plat::testing::pump();
        return plat::testing::grab(dlg);
    };
    dlg->item(kEdit)->setFocus();
    plat::Bitmap before = shot();
    dlg->item(kOwnerDraw)->setFocus();
    plat::Bitmap focused = shot();
    for (const Spot& s : spots) {
        SCOPED_TRACE(std::to_string(s.x) + "," + std::to_string(s.y));
        EXPECT_EQ(at(before, button, dlg, s.x, s.y), green);
        EXPECT_EQ(at(focused, button, dlg, s.x, s.y), s.dotted ? marked : green);
    }
    // Tab on to the next control: the mark goes; Tab back onto the button: it comes again.
    plat::testing::key(dlg, plat::testing::Key::Tab);
    EXPECT_NE(plat::focusWindow(), button);
    EXPECT_EQ(at(shot(), button, dlg, 4, 4), green);
    plat::testing::key(dlg, plat::testing::Key::BackTab);
    EXPECT_EQ(plat::focusWindow(), button);
    EXPECT_EQ(at(shot(), button, dlg, 4, 4), marked);
}
