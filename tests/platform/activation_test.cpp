// Activation: the window losing activation hears it first, then the one gaining it, at once.
#include "fixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

using namespace plattest;
using plat::testing::pump;

namespace {

class LogFrame : public plat::Frame {
  public:
    LogFrame(Log& log, std::string name) : log_(log), name_(std::move(name)) {}

  protected:
    bool onMessage(plat::Message& m) override {
        if (m.msg == plat::Msg::Activate)
            log_.add(name_ + (m.code == plat::WaInactive ? " inactive" : " active"));
        if (m.msg == plat::Msg::NcActivate) log_.add(name_ + (m.flag ? " ncactive" : " ncinactive"));
        return plat::Frame::onMessage(m);
    }

  private:
    Log& log_;
    std::string name_;
};

// The lines logged from `from` on.
std::vector<std::string> since(const Log& log, size_t from) {
    return std::vector<std::string>(log.lines.begin() + static_cast<long>(from), log.lines.end());
}

using Lines = std::vector<std::string>;

class ActivationTest : public PlatTest {
  protected:
    void SetUp() override {
        PlatTest::SetUp();
        ASSERT_TRUE(frame.create("Frame", nullptr, nullptr));
        frame.show();
    }
    void TearDown() override {
        frame.destroy();
        PlatTest::TearDown();
    }
    LogDialog* modeless(const std::string& name, plat::Window* parent) {
        auto* d = new LogDialog(log, name);
        d->deleteOnPostDestroy = true;
        d->logFocus = false;
        EXPECT_TRUE(d->create("PLATTEST", parent));
        return d;
    }
    Log log;
    LogFrame frame{log, "F"};
};

} // namespace

TEST_F(ActivationTest, ShowAndFocusDeliverOldThenNewAtOnce) {
    EXPECT_EQ(plat::activeWindow(), &frame);
    LogDialog* m = modeless("M", &frame);
    EXPECT_EQ(plat::activeWindow(), &frame) << "a hidden modeless dialog is not active";
    size_t mark = log.lines.size();
    m->show();
    EXPECT_EQ(since(log, mark), (Lines{"F ncinactive", "F inactive", "M ncactive", "M active"}));
    EXPECT_EQ(plat::activeWindow(), m);

    mark = log.lines.size();
    frame.setFocus();
    EXPECT_EQ(since(log, mark), (Lines{"M ncinactive", "M inactive", "F ncactive", "F active"}));

    mark = log.lines.size();
    m->show(); // a second show of the existing window activates it again
    m->setFocus();
    EXPECT_EQ(since(log, mark), (Lines{"F ncinactive", "F inactive", "M ncactive", "M active"}));
    m->destroy();
}

TEST_F(ActivationTest, SimulatedPressActivatesBeforeItsHandlerGoesOn) {
    LogDialog* a = modeless("A", &frame);
    LogDialog* b = modeless("B", &frame);
    a->show();
    b->show();
    // A's button shows B from its handler; the activation happens inside the press.
    int modeSeen = 0;
    int mode = 1;
    b->onAct = [&](int state) {
        if (state != plat::WaInactive) modeSeen = mode;
    };
    a->onCmd = [&](int id, int code) {
        if (id == kOpen && code == plat::BnClicked) {
            b->show();
            b->setFocus();
            log.add("handler done");
        }
    };
    a->setFocus();
    size_t mark = log.lines.size();
    mode = 2;
    a->button(kOpen)->simulatePress();
    mode = 1;
    EXPECT_EQ(modeSeen, 2) << "B was activated while the press ran";
    EXPECT_EQ(since(log, mark),
              (Lines{"A cmd 116 0", "A ncinactive", "A inactive", "B ncactive", "B active", "handler done"}));

    // A press on a button of an inactive window activates that window before the click.
    mark = log.lines.size();
    a->button(kPush)->simulatePress();
    EXPECT_EQ(since(log, mark),
              (Lines{"B ncinactive", "B inactive", "A ncactive", "A active", "A cmd 108 0"}));
    a->destroy();
    b->destroy();
}

TEST_F(ActivationTest, UserClickInInactiveWindowActivatesItFirst) {
    LogDialog* a = modeless("A", &frame);
    LogDialog* b = modeless("B", &frame);
    a->show();
    b->show();
    size_t mark = log.lines.size();
    plat::testing::click(a->button(kPush));
    EXPECT_EQ(since(log, mark),
              (Lines{"B ncinactive", "B inactive", "A ncactive", "A active", "A cmd 108 0"}));
    a->destroy();
    b->destroy();
}

TEST_F(ActivationTest, OwnerIsReactivatedWhenAModalChildEnds) {
    Log& l = log;
    LogDialog outer("PLATTEST", &frame, log, "P");
    LogDialog inner("PLATTEST", &outer, log, "C");
    outer.logFocus = inner.logFocus = false;
    size_t markInner = 0, markOuterEnd = 0;
    plat::testing::setModalHook([&](plat::Dialog& d) {
        if (&d == &outer) {
            EXPECT_EQ(plat::activeWindow(), &outer);
            EXPECT_FALSE(frame.isEnabled()) << "the owner takes no input during the run";
            EXPECT_EQ(inner.doModal(), 7);
            // Back from the child: P was re-activated, after C heard its deactivation.
            auto after = since(l, markInner);
            int ci = l.indexOf("C inactive"), pa = -1;
            for (size_t i = static_cast<size_t>(ci) + 1; i < l.lines.size(); ++i)
                if (l.lines[i] == "P active") pa = static_cast<int>(i);
            EXPECT_GE(ci, 0);
            EXPECT_GT(pa, ci);
            EXPECT_LT(l.indexOf("C inactive"), l.indexOf("C destroy"));
            EXPECT_EQ(plat::activeWindow(), &outer);
            markOuterEnd = l.lines.size();
            outer.endDialog(plat::IdOk);
        } else {
            markInner = l.lines.size();
            EXPECT_EQ(plat::activeWindow(), &inner);
            d.endDialog(7);
        }
    });
    EXPECT_EQ(outer.doModal(), plat::IdOk);
    EXPECT_EQ(since(log, markOuterEnd),
              (Lines{"P ncinactive", "P inactive", "F ncactive", "F active", "P destroy", "P postdestroy"}));
    EXPECT_EQ(plat::activeWindow(), &frame);
    EXPECT_TRUE(frame.isEnabled());
}

TEST_F(ActivationTest, OwnerIsReactivatedWhenAModelessChildIsDestroyed) {
    LogDialog* m = modeless("M", &frame);
    m->show();
    size_t mark = log.lines.size();
    m->destroy();
    EXPECT_EQ(since(log, mark), (Lines{"M ncinactive", "M inactive", "F ncactive", "F active", "M destroy",
                                       "M postdestroy", "M deleted"}));
    EXPECT_EQ(plat::activeWindow(), &frame);
}

TEST_F(ActivationTest, MessageBoxDeactivatesItsOwnerAndGivesActivationBack) {
    LogDialog* m = modeless("M", &frame);
    m->show();
    size_t mark = log.lines.size();
    std::vector<std::string> atAnswer;
    plat::testing::setMessageBoxResponder([&](const plat::testing::MessageBoxCall& c) {
        atAnswer = since(log, mark);
        EXPECT_EQ(plat::activeWindow(), nullptr) << "the box is the active window";
        EXPECT_EQ(c.title, "ATOLYN");
        return plat::IdNo;
    });
    EXPECT_EQ(plat::messageBox(m, "Sure?", "ATOLYN", plat::MbYesNo), plat::IdNo);
    EXPECT_EQ(atAnswer, (Lines{"M ncinactive", "M inactive"}));
    EXPECT_EQ(since(log, mark), (Lines{"M ncinactive", "M inactive", "M ncactive", "M active"}));
    EXPECT_EQ(plat::activeWindow(), m);
    m->destroy();
}

namespace {

// What the desktop does on a click: its window manager activates the window clicked, which
// the layer hears of only through Qt.
void desktopActivates(plat::Window* w) {
    QApplication::setActiveWindow(w->widget());
}

// Keys typed as the keyboard types them: into the widget that has Qt's keyboard focus.
void keyboard(const std::string& text) {
    for (char ch : text) {
        QWidget* target = QApplication::focusWidget();
        if (!target) return;
        const QString s(QChar::fromLatin1(ch));
        QKeyEvent press(QEvent::KeyPress, s.toUpper().at(0).unicode(), Qt::NoModifier, s);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, s.toUpper().at(0).unicode(), Qt::NoModifier, s);
        QApplication::sendEvent(target, &release);
    }
}

} // namespace

// While a modal tool runs, a click on its (blocked) owner brings the tool back, active and with
// the focus where it was, so that what the user types next reaches the tool.
TEST_F(ActivationTest, AClickOnABlockedOwnerBringsTheModalToolBack) {
    LogDialog tool("PLATTEST", &frame, log, "T");
    tool.logFocus = false;
    LogDialog inner("PLATTEST", &tool, log, "I");
    inner.logFocus = false;
    plat::testing::setModalHook([&](plat::Dialog& d) {
        if (&d == &tool) {
            tool.item(kMulti)->setFocus();
            desktopActivates(&frame);
            keyboard("lost");
            EXPECT_EQ(tool.itemText(kMulti), "") << "typed into the blocked owner: nothing arrives";
            plat::testing::click(&frame);
            EXPECT_EQ(plat::activeWindow(), &tool);
            EXPECT_EQ(QApplication::activeWindow(), tool.widget());
            EXPECT_EQ(plat::focusWindow(), tool.item(kMulti));
            keyboard("SO4");
            EXPECT_EQ(tool.itemText(kMulti), "SO4");
            EXPECT_EQ(inner.doModal(), plat::IdOk);
            tool.endDialog(plat::IdOk);
        } else {
            // Two levels: a click on the frame or on the tool brings the innermost dialog back.
            inner.item(kEdit)->setFocus();
            for (plat::Window* clicked : {static_cast<plat::Window*>(&frame), static_cast<plat::Window*>(&tool)}) {
                desktopActivates(clicked);
                plat::testing::click(clicked);
                EXPECT_EQ(plat::activeWindow(), &inner);
                EXPECT_EQ(QApplication::activeWindow(), inner.widget());
                EXPECT_EQ(plat::focusWindow(), inner.item(kEdit));
            }
            keyboard("7.2");
            EXPECT_EQ(inner.itemText(kEdit), "7.2");
            d.endDialog(plat::IdOk);
        }
    });
    EXPECT_EQ(tool.doModal(), plat::IdOk);
    EXPECT_EQ(plat::activeWindow(), &frame);
}
