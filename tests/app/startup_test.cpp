// The application shell: main frame, menus, client form, start-up tool and the runners.
#include "base/settings.h"
#include "gui/bldmessage.h"
#include "gui/dialogs.h"
#include "platform/testing.h"
#include "shell/ui/client.h"
#include "shell/ui/mainframe.h"
#include "shell/ui/modules.h"
#include "support/globals.h"
#include "support/workdir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

const char* const kPrefix = "Cannot create dialog box  ";

// A settings file of 100 lines with the language on line 3 and the start-up tool on line 30.
std::string settingsFile(int language, int startModule) {
    std::string s;
    for (int line = 1; line <= 100; ++line) {
        std::string v = "0";
        if (line == 1) v = "XXXXXXXXXX";
        if (line == 2) v = "iLANGATOLYN=";
        if (line == 3) v = std::to_string(language);
        if (line == 30) v = std::to_string(startModule);
        s += v + "\r\n";
    }
    return s;
}

class ShellTest : public ::testing::Test {
  protected:
    void SetUp() override {
        plat::testing::reset();
        savedLanguage = g_language;
        savedProgramLanguage = plat::programLanguage();
        savedStart = g_startModule;
        // The tools a test opens: modal runs are ended at once, boxes of missing templates noted.
        plat::testing::setModalHook([this](plat::Dialog& d) {
            if (onModal && onModal(d)) return;
            opened.push_back(d.templateName());
            d.endDialog(plat::IdCancel);
        });
        plat::testing::setMessageBoxResponder([this](const plat::testing::MessageBoxCall& box) {
            if (box.text.rfind(kPrefix, 0) == 0) {
                opened.push_back(box.text.substr(std::strlen(kPrefix)));
                if (onToolBox) onToolBox();
            }
            return plat::IdOk;
        });
    }
    void TearDown() override {
        closeFrame();
        plat::testing::reset();
        g_language = savedLanguage;
        plat::setProgramLanguage(savedProgramLanguage);
        g_startModule = savedStart;
        g_autoStartPending = 1;
        g_menuPending = 0;
    }

    // Starts the shell in a fresh working folder with the given settings.
    void start(int language, int startModule) {
        dir.write("dats/settpar.dat", settingsFile(language, startModule));
        g_language = 47;
        g_startModule = 0;
        g_autoStartPending = 1;
        g_menuPending = 0;
        frame = newmainwnd(nullptr);
        ASSERT_TRUE(frame->isWindow());
        form = dynamic_cast<Cwm_NONAMEClientDlg*>(frame->clientSlot());
        ASSERT_NE(form, nullptr);
    }
    void closeFrame() {
        if (frame) {
            if (frame->isWindow()) frame->destroy();
            plat::testing::pump();
            delete frame;
            frame = nullptr;
            form = nullptr;
        }
    }
    void sendSetCursor() {
        plat::Message m;
        m.msg = plat::Msg::SetCursor;
        m.other = form;
        m.code = plat::HtClient;
        form->send(m);
    }

    testsupport::GlobalsScope globals; // the settings the shell reads are put back afterwards
    testsupport::TempWorkDir dir;
    Cwm_MainWnd* frame = nullptr;
    Cwm_NONAMEClientDlg* form = nullptr;
    std::vector<std::string> opened;
    std::function<bool(plat::Dialog&)> onModal;
    std::function<void()> onToolBox;
    int savedLanguage = 47, savedStart = 0;
    plat::Language savedProgramLanguage = plat::Language::English;
};

using Tools = std::vector<std::string>;

TEST_F(ShellTest, FrameHostsTheClientFormAtTheTemplatesSize) {
    start(47, 0);
    EXPECT_EQ(frame->text(), "ATOLYN");
    EXPECT_EQ(frame->menu(), findMenu(IDR_MENU_NORWEGIAN));
    EXPECT_EQ(frame->clientView(), form);
    const plat::Rect expected = plat::dluToPx(plat::Rect{0, 0, 281, 228});
    EXPECT_EQ(form->clientRect().width(), expected.width());
    EXPECT_EQ(form->clientRect().height(), expected.height());
    EXPECT_EQ(frame->clientRect().width(), expected.width());
    const plat::Rect f = frame->clientRect();
    EXPECT_GT(f.height(), expected.height()); // the menu bar above the form
    EXPECT_EQ(frame->sendPrivate(BLDPM_GETBAR, 0), reinterpret_cast<std::intptr_t>(form));
    EXPECT_EQ(frame->sendPrivate(BLDPM_GETBAR, 1), 0);
}

TEST_F(ShellTest, StartUpToolOpensOnceOnTheFirstCursorMessage) {
    struct Case {
        int module;
        Tools expected;
    } cases[] = {
        {0, {}},
        {5, {}},
        {14, {}},
        {-1, {}},
        {1, {"PERIODESYSTEMET"}},
        {2, {"KJEMIKALIEDATABASE"}},
        {3, {"BALANSERE"}},
        {4, {"MOLEKYLKALKULATOR"}},
        {10, {"TERMODYNAMIKK"}},
        {11, {"SOLUPROD"}},
        {12, {"SYREBASE"}},
        {13, {"ORDLISTE"}},
    };
    for (const Case& c : cases) {
        start(47, c.module);
        plat::testing::pump();
        // Further cursor messages while the tool is open do not open it again.
        onModal = [this](plat::Dialog&) {
            sendSetCursor();
            return false;
        };
        onToolBox = [this] { sendSetCursor(); };
        sendSetCursor();
        sendSetCursor();
        plat::testing::pump();
        EXPECT_EQ(opened, c.expected) << c.module;
        EXPECT_EQ(g_autoStartPending, 0) << c.module;
        EXPECT_EQ(g_startModule, c.module);
        onModal = nullptr;
        onToolBox = nullptr;
        opened.clear();
        closeFrame();
    }
}

TEST_F(ShellTest, StartUpToolOpensWhenThePointerFirstMovesOverTheForm) {
    start(47, 0);
    plat::testing::pump();
    EXPECT_EQ(g_autoStartPending, 1); // nothing has reached the form yet
    g_startModule = 13;
    plat::testing::movePointer(form, {300, 100}); // over the empty part of the form
    plat::testing::pump();
    plat::testing::movePointer(form->item(105), {5, 5}); // then over a button of it
    plat::testing::pump();
    EXPECT_EQ(opened, Tools{"ORDLISTE"});
    EXPECT_EQ(g_autoStartPending, 0);
}

TEST_F(ShellTest, CaptionsMenuAndQtsTextsFollowTheLanguage) {
    const std::vector<std::pair<int, std::string>> english = {
        {10157, "   Periodic Table"},  {10162, "Molecular Calculator"}, {10161, "       Balance"},
        {10160, "  Thermochemistry"},  {10282, "Electrochemistry"},     {10239, "  Solubility Product"},
        {112, " Weak acid/base"},      {115, "Spectroscopy"},           {117, "      Curve Fit"},
        {10278, "    Dictionary"},     {121, "  Conversions"},          {123, "Gas Equations"},
        {119, "Molecular 3-D Viewer"}, {10159, "Kjemikaliedatabase"},   {104, "ATOLYN"},
    };
    const std::vector<std::pair<int, std::string>> norwegian = {
        {10157, "  Periodesystemet"},  {10162, "  Molekylkalkulator"}, {10161, "       Balansere"},
        {10160, "     Termokjemi"},    {10282, "   Elektrokjemi"},     {10239, "L\xF8selighetsprodukt"},
        {112, "  Svak syre/base"},     {115, "Spektroskopi"},          {117, " Kurvetilspasning"},
        {10278, "      Ordliste"},     {121, "Konverteringer"},        {123, "Gassligninger"},
        {119, "3-D Molekylframviser"}, {10159, "Kjemikaliedatabase"},  {104, "ATOLYN"},
    };
    struct Case {
        int language;
        const std::vector<std::pair<int, std::string>>* captions;
        int menu;
        plat::Language program; // the language of Qt's own texts and of the boxes' buttons
        const char* lookIn;     // a text of Qt's open-file dialog in it
    } cases[] = {{47, &norwegian, IDR_MENU_NORWEGIAN, plat::Language::Norwegian, "Leit i:"},
                 {44, &english, IDR_MENU_ENGLISH, plat::Language::English, "Look in:"},
                 {45, &norwegian, IDR_MENU_NORWEGIAN, plat::Language::Norwegian, "Leit i:"}};
    for (const Case& c : cases) {
        start(c.language, 0);
        EXPECT_EQ(g_language, c.language);
        EXPECT_TRUE(plat::programLanguage() == c.program) << c.language;
        const std::vector<std::string> qtTexts = plat::testing::fileDialogTexts();
        EXPECT_TRUE(std::find(qtTexts.begin(), qtTexts.end(), c.lookIn) != qtTexts.end())
            << c.language << " " << c.lookIn;
        for (const auto& [id, text] : *c.captions)
            EXPECT_EQ(form->itemText(id), text) << c.language << " " << id;
        EXPECT_TRUE(form->item(106)->isVisible()) << c.language;
        // The first focus of the form installs the menu of the language.
        frame->setFocus();
        form->setFocus();
        plat::testing::pump();
        EXPECT_EQ(g_menuPending, 0);
        EXPECT_EQ(frame->menu(), findMenu(c.menu)) << c.language;
        closeFrame();
    }
}

TEST_F(ShellTest, MenusHoldTheirCommands) {
    struct Case {
        int resource;
        const char* name;
        int first, last;
        const char* file[3];
    } cases[] = {{IDR_MENU_NORWEGIAN, "NONAME", 4000, 4017, {"Fil", "Oppsett", "Avslutt"}},
                 {IDR_MENU_ENGLISH, "NONAM3", 4035, 4051, {"File", "Setup", "Exit"}}};
    for (const Case& c : cases) {
        const plat::MenuBar* m = findMenu(c.resource);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(findMenu(c.name), m);
        EXPECT_STREQ(m->name, c.name);
        ASSERT_EQ(m->count, 7);
        std::vector<int> ids;
        for (int p = 0; p < m->count; ++p)
            for (int i = 0; i < m->popups[p].count; ++i)
                if (m->popups[p].items[i].text) ids.push_back(m->popups[p].items[i].id);
        std::vector<int> expected;
        for (int id = c.first; id <= c.last; ++id)
            expected.push_back(id);
        EXPECT_EQ(ids, expected);
        EXPECT_STREQ(m->popups[0].text, c.file[0]);
        ASSERT_EQ(m->popups[0].count, 3);
        EXPECT_STREQ(m->popups[0].items[0].text, c.file[1]);
        EXPECT_EQ(m->popups[0].items[1].text, nullptr); // the separator
        EXPECT_STREQ(m->popups[0].items[2].text, c.file[2]);
    }
    EXPECT_STREQ(findMenu(IDR_MENU_NORWEGIAN)->popups[4].text, "S\xF8ke");
}

TEST_F(ShellTest, EveryMenuCommandOpensItsTool) {
    start(47, 0);
    const struct {
        int id;
        const char* tool;
    } commands[] = {
        {4000, "SETTPARA"},
        {4002, "MOLEKYLKALKULATOR"},
        {4003, "BALANSERE"},
        {4004, "TERMODYNAMIKK"},
        {4005, "REDOKS"},
        {4006, "SOLUPROD"},
        {4007, "SYREBASE"},
        {4008, "MASSSP"},
        {4009, "FUNCPLOT"},
        {4010, "MOLVIEW"},
        {4011, "KJEMIKALIEDATABASE"},
        {4012, "ORDLISTE"},
        {4013, "PERIODESYSTEMET"},
        {4014, "INDIKATORER"},
        {4015, "CONVERT"},
        {4016, "GASEQ1"},
        {4017, "OMATOLYN"},
        {4035, "SETTPARA"},
        {4037, "MOLEKYLKALKULATOR"},
        {4038, "BALANSERE"},
        {4039, "TERMODYNAMIKK"},
        {4040, "REDOKS"},
        {4041, "SOLUPROD"},
        {4042, "SYREBASE"},
        {4043, "MASSSP"},
        {4044, "FUNCPLOT"},
        {4045, "MOLVIEW"},
        {4046, "ORDLISTE"},
        {4047, "PERIODESYSTEMET"},
        {4048, "INDIKATORER"},
        {4049, "CONVERT"},
        {4050, "GASEQ1"},
        {4051, "OMATOLYN"},
    };
    for (const auto& c : commands) {
        opened.clear();
        frame->chooseMenuCommand(c.id);
        plat::testing::pump();
        EXPECT_EQ(opened, Tools{c.tool}) << c.id;
        EXPECT_NE(findModule(c.tool), nullptr) << c.tool; // listed in the module registry
    }
    EXPECT_FALSE(g_app.onCommand(4018));
    EXPECT_FALSE(g_app.onCommand(4034));
}

TEST_F(ShellTest, EveryClientButtonOpensItsTool) {
    start(47, 0);
    const struct {
        int id;
        const char* tool;
    } buttons[] = {
        {105, "PERIODESYSTEMET"}, {106, "KJEMIKALIEDATABASE"}, {107, "BALANSERE"}, {108, "MOLEKYLKALKULATOR"},
        {109, "TERMODYNAMIKK"},   {110, "SOLUPROD"},           {111, "SYREBASE"},  {113, "ORDLISTE"},
        {114, "MASSSP"},          {116, "FUNCPLOT"},           {118, "MOLVIEW"},   {120, "CONVERT"},
        {122, "GASEQ1"},          {10281, "REDOKS"},
    };
    for (const auto& b : buttons) {
        opened.clear();
        ASSERT_NE(form->button(b.id), nullptr) << b.id;
        form->button(b.id)->simulatePress();
        plat::testing::pump();
        EXPECT_EQ(opened, Tools{b.tool}) << b.id;
        EXPECT_NE(findModule(b.tool), nullptr) << b.tool;
    }
}

// A tool whose template cannot be found, run as a menu command runs it (the frame as parent):
// the box with the template's name, and -1 (a modeless tool: no window).
TEST_F(ShellTest, ToolWithoutItsTemplateShowsTheMissingTemplateBox) {
    start(47, 0);
    struct Case {
        const char* name;
        bool modeless;
    } cases[] = {{"NOSUCHTOOL", false}, {"NOSUCHWINDOW", true}};
    for (const Case& c : cases) {
        plat::testing::reset();
        int boxes = 0;
        std::string text;
        unsigned style = 0;
        plat::testing::setMessageBoxResponder([&](const plat::testing::MessageBoxCall& box) {
            ++boxes;
            text = box.text;
            style = box.style;
            return plat::IdOk;
        });
        if (c.modeless) {
            CSimModelessDlg* none = nullptr;
            EXPECT_EQ(RunModelessDialog(none, c.name, frame), nullptr);
        } else {
            EXPECT_EQ(RunModalDialog<CSimModalDlg>(c.name, frame), -1);
        }
        EXPECT_EQ(boxes, 1) << c.name;
        EXPECT_EQ(text, std::string(kPrefix) + c.name);
        EXPECT_EQ(style, unsigned{plat::MbIconHand});
    }
}

TEST_F(ShellTest, UnhandledControlNumberedLikeAMenuCommandRunsThatCommand) {
    static const plat::ControlTemplate controls[] = {
        {4013, plat::ControlKind::Button, plat::BsPushButton, "Tabell", 5, 5, 50, 14},
        {2, plat::ControlKind::Button, plat::BsPushButton, "Lukk", 60, 5, 36, 14},
    };
    static const plat::DialogTemplate templ{
        "SHELLROUTE", "Ruting", 0, 0, 100, 30, "Helv", 8, plat::WsCaption | plat::WsSysMenu, 0, controls, 2};
    plat::registerTemplate(&templ);
    start(47, 0);
    onModal = [](plat::Dialog& d) {
        if (std::strcmp(d.templateName(), "SHELLROUTE") != 0) return false;
        d.button(4013)->simulatePress();
        d.endDialog(plat::IdCancel);
        return true;
    };
    EXPECT_EQ(RunModalDialog<CSimModalDlg>("SHELLROUTE", frame), plat::IdCancel);
    EXPECT_EQ(opened, Tools{"PERIODESYSTEMET"});
}

TEST_F(ShellTest, LoadMainMenuClimbsToTheCaptionedFrame) {
    start(47, 0);
    // A child climbs to its frame; the name is matched without regard to case.
    EXPECT_EQ(loadmainmenu(form, "nonam3"), 1);
    EXPECT_EQ(frame->menu(), findMenu(IDR_MENU_ENGLISH));
    EXPECT_EQ(loadmainmenu(frame, "NoName"), 1);
    EXPECT_EQ(frame->menu(), findMenu(IDR_MENU_NORWEGIAN));
    // A child whose parent is a child changes nothing.
    EXPECT_EQ(loadmainmenu(form->item(105), "NONAM3"), 0);
    EXPECT_EQ(frame->menu(), findMenu(IDR_MENU_NORWEGIAN));
    EXPECT_TRUE(plat::testing::messageBoxes().empty());
    // An unknown menu: the box, and the menu stays.
    EXPECT_EQ(loadmainmenu(form, "NOMENU"), 0);
    ASSERT_EQ(plat::testing::messageBoxes().size(), 1u);
    EXPECT_EQ(plat::testing::messageBoxes()[0].text, "Cannot load menu  NOMENU");
    EXPECT_EQ(plat::testing::messageBoxes()[0].title, "ATOLYN");
    EXPECT_EQ(plat::testing::messageBoxes()[0].style, unsigned{plat::MbIconInformation});
    EXPECT_EQ(plat::testing::messageBoxes()[0].owner, frame);
    EXPECT_EQ(frame->menu(), findMenu(IDR_MENU_NORWEGIAN));
    EXPECT_EQ(loadmainmenu(nullptr, "NONAME"), 0);
}

TEST_F(ShellTest, LoadMainMenuNeedsACaption) {
    static const plat::ControlTemplate controls[] = {
        {2, plat::ControlKind::Button, plat::BsPushButton, "Lukk", 5, 5, 36, 14}};
    static const plat::DialogTemplate bare{"SHELLBARE",   "", 0,        0, 60, 30, "Helv", 8,
                                           plat::WsPopup, 0,  controls, 1};
    plat::registerTemplate(&bare);
    start(47, 0);
    int result = -1;
    onModal = [&](plat::Dialog& d) {
        result = loadmainmenu(&d, "NONAM3");
        d.endDialog(plat::IdCancel);
        return true;
    };
    RunModalDialog<CSimModalDlg>("SHELLBARE", frame);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(frame->menu(), findMenu(IDR_MENU_NORWEGIAN));
}

TEST_F(ShellTest, MenuById) {
    start(47, 0);
    const plat::MenuBar* out = findMenu(2);
    EXPECT_EQ(menubyid(frame, 4, &out, 1), findMenu(IDR_MENU_ENGLISH));
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(menubyid(frame, 0, &out, 0), frame->menu());
    EXPECT_EQ(menubyid(nullptr, 0, &out, 0), nullptr);
    EXPECT_EQ(menubyid(nullptr, 3, &out, 1), nullptr);
}

TEST_F(ShellTest, SecondClientFormReplacesTheFirst) {
    start(47, 0);
    Cwm_NONAMEClientDlg* second = Run_CLIENT(frame);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, form);
    EXPECT_EQ(frame->clientSlot(), second);
    EXPECT_EQ(frame->clientView(), second);
    EXPECT_EQ(frame->sendPrivate(BLDPM_GETBAR, 0), reinterpret_cast<std::intptr_t>(second));
    form = second;
    // Destroying the form leaves nothing under key 0.
    second->destroy();
    plat::testing::pump();
    EXPECT_EQ(frame->clientSlot(), nullptr);
    EXPECT_EQ(frame->sendPrivate(BLDPM_GETBAR, 0), 0);
    form = nullptr;
}

TEST_F(ShellTest, ClientFormNeedsAFrame) {
    EXPECT_EQ(Run_CLIENT(nullptr), nullptr);
    EXPECT_EQ(opened, Tools{"CLIENT"});
    const auto& boxes = plat::testing::messageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].style, unsigned{plat::MbIconHand});
}

TEST_F(ShellTest, ExitAndCloseDestroyTheFrameWithoutSaving) {
    for (int how : {4001, 4036, 0}) {
        start(47, 0);
        const std::string before = dir.read("dats/settpar.dat");
        frame->setFocus();
        ASSERT_EQ(plat::activeWindow(), frame);
        if (how)
            EXPECT_EQ(g_app.OnMenuCommand(how), 0);
        else
            plat::testing::closeBox(frame); // the system menu's Close
        plat::testing::pump();
        EXPECT_FALSE(frame->isWindow()) << how;
        EXPECT_EQ(frame->clientSlot(), nullptr) << how; // the form went with it
        EXPECT_EQ(dir.read("dats/settpar.dat"), before);
        closeFrame();
    }
}

TEST_F(ShellTest, ApplicationStartUp) {
    dir.write("dats/settpar.dat", settingsFile(44, 0));
    g_autoStartPending = 1;
    ASSERT_EQ(g_app.InitInstance(), 1);
    frame = dynamic_cast<Cwm_MainWnd*>(g_app.mainWindow());
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_STREQ(g_app.helpFilePath(), "ATOLYN.HLP");
    EXPECT_FALSE(g_app.ctl3dLoaded());
    EXPECT_EQ(g_app.SubclassCtl3d(frame), 0);
    EXPECT_EQ(g_app.HelpForCommand(4013), 0);
    EXPECT_NE(g_bldPrivateMessage, 0u);
    EXPECT_EQ(g_bldPrivateMessage, plat::registerMessage("BLDPrivateMessage"));
    EXPECT_STRNE(g_frameClassName, "");
    EXPECT_EQ(g_language, 44);
    g_app.setMainWindow(nullptr);
}

} // namespace

namespace {

// A frame whose creation fails (its Create handler refuses).
class FailingFrame : public Cwm_MainWnd {
    PLAT_DECLARE_MESSAGE_MAP()
  public:
    int Refuse() { return -1; }
};
PLAT_BEGIN_MESSAGE_MAP(FailingFrame, Cwm_MainWnd)
    plat::onCreate(&FailingFrame::Refuse),
PLAT_END_MESSAGE_MAP()

TEST(FrameCreation, FailureShowsCannotCreateWindowMain) {
    plat::testing::reset();
    FailingFrame frame;
    EXPECT_EQ(frame.CreateFrame(nullptr), 0);
    EXPECT_FALSE(frame.isWindow());
    ASSERT_EQ(plat::testing::messageBoxes().size(), 1u);
    EXPECT_EQ(plat::testing::messageBoxes()[0].text, "Cannot create window  Main");
    EXPECT_EQ(plat::testing::messageBoxes()[0].title, "ATOLYN");
    EXPECT_EQ(plat::testing::messageBoxes()[0].style, unsigned{plat::MbIconInformation});
    plat::testing::reset();
}

} // namespace
