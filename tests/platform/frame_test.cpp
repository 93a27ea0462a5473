// The frame with its menu bar and the form view filling it.
#include "fixture.h"

#include <QWidget>

using namespace plattest;

namespace {

const plat::ControlTemplate kFormControls[] = {
    {201, ControlKind::Button, plat::WsTabStop | plat::BsPushButton, "Tool", 10, 10, 50, 14},
    {4013, ControlKind::Button, plat::WsTabStop | plat::BsPushButton, "Menu command", 70, 10, 60, 14},
};
const plat::DialogTemplate kFormTemplate{"PLATFORM", "", 0, 0, 281, 228, "Helv", 8, 0, 0, kFormControls, 2};

const plat::MenuItem kFile[] = {{"&Oppsett", 4000}, {nullptr, 0}, {"&Avslutt", 4001}};
const plat::MenuItem kTable[] = {{"Periodesystemet", 4013}, {"L\xF8selighet", 4006}};
const plat::MenuPopup kPopups[] = {{"&Fil", kFile, 3}, {"&Tabell", kTable, 2}};
const plat::MenuBar kMenu{2, "NONAME", kPopups, 2};

class App : public plat::Application {
  public:
    std::vector<int> commands;
    bool onCommand(int id) override {
        commands.push_back(id);
        return true;
    }
};

class Form : public plat::FormView {
  public:
    explicit Form(std::vector<std::string>& log) : plat::FormView("PLATFORM"), log_(log) {}

  protected:
    bool onMessage(plat::Message& m) override {
        if (m.msg == plat::Msg::SetFocus) log_.push_back("form setfocus");
        if (m.msg == plat::Msg::Command && m.id == 201) {
            log_.push_back("tool"); // handled here: it does not reach the application
            return true;
        }
        return plat::FormView::onMessage(m);
    }

  private:
    std::vector<std::string>& log_;
};

} // namespace

TEST_F(PlatTest, FrameFitsItsFormExactlyAndRoutesMenuCommands) {
    plat::registerTemplate(&kFormTemplate);
    App app;
    std::vector<std::string> log;
    plat::Frame frame;
    ASSERT_TRUE(frame.create("ATOLYN", "TAVO", &kMenu));
    Form form(log);
    ASSERT_TRUE(form.createView(&frame));
    frame.fitClient(&form);
    EXPECT_EQ(form.clientRect(), (plat::Rect{0, 0, 492, 371})) << "281 x 228 dialog units";
    frame.show();
    plat::testing::pump();
    EXPECT_EQ(form.clientRect(), (plat::Rect{0, 0, 492, 371})) << "the form never shrinks or scrolls";
    EXPECT_GT(frame.clientRect().height(), 371) << "the menu bar comes on top of the form";
    EXPECT_EQ(frame.clientRect().width(), 492);
    EXPECT_EQ(frame.clientView(), &form);
    // The frame can be minimised, but neither resized nor maximised: no maximise button.
    const Qt::WindowFlags flags = frame.widget()->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(frame.widget()->minimumSize(), frame.widget()->maximumSize());

    // Menu texts from the table (Windows-1252), and a chosen item reaches the application.
    EXPECT_EQ(frame.menuTexts(), (std::vector<std::string>{"&Fil", "&Oppsett", "-", "&Avslutt", "&Tabell",
                                                           "Periodesystemet", "L\xF8selighet"}));
    frame.chooseMenuCommand(4006);
    // A form control whose id is a menu command and which the form does not handle runs it.
    plat::testing::click(form.button(4013));
    plat::testing::click(form.button(201));
    EXPECT_EQ(app.commands, (std::vector<int>{4006, 4013}));
    EXPECT_EQ(log.back(), "tool");

    // Focus: setting the focus on the form gives the form the message, then its control.
    form.setFocus();
    EXPECT_EQ(std::count(log.begin(), log.end(), "form setfocus"), 1);
    EXPECT_EQ(plat::focusWindow(), form.button(201));

    // Replacing the menu keeps the form's size.
    frame.setMenu(nullptr);
    frame.fitClient(&form);
    EXPECT_EQ(frame.clientRect().height(), 371);
    frame.destroy();
    EXPECT_FALSE(form.isWindow()) << "the form goes with its frame";
}

namespace {
class FocusFrame : public plat::Frame {
  public:
    std::vector<plat::Window*> setFocusFrom;

  protected:
    bool onMessage(plat::Message& m) override {
        if (m.msg == plat::Msg::SetFocus) setFocusFrom.push_back(m.other);
        return plat::Frame::onMessage(m);
    }
};
} // namespace

TEST_F(PlatTest, AFramesFirstActivationGivesItTheFocusWithNoWindowLosingIt) {
    FocusFrame frame;
    ASSERT_TRUE(frame.create("ATOLYN", nullptr, &kMenu));
    EXPECT_EQ(plat::activeWindow(), nullptr) << "no window is active before the frame is shown";
    frame.show();
    EXPECT_EQ(plat::activeWindow(), &frame);
    EXPECT_EQ(frame.setFocusFrom, std::vector<plat::Window*>{nullptr});
    EXPECT_EQ(plat::focusWindow(), &frame);
    frame.destroy();
    EXPECT_EQ(plat::activeWindow(), nullptr);
}
