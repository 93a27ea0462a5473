// The about box: the credits on a double click of the logo in the language, the links opened
// by a click on their texts (recorded through the link hook), the hidden link out of reach,
// and the texts and looks in both languages.
#include "base/settings.h"
#include "gui/controls.h"
#include "platform/testing.h"
#include "shell/ui/omatolyn.h"
#include "support/dialog_qt.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

class OmatolynTest : public ::testing::Test {
  protected:
    void SetUp() override { g_language = 47; }
    void run(const std::function<void(Cwm_OMATOLYNDlg&)>& drive) {
        h.run<Cwm_OMATOLYNDlg>(Run_OMATOLYN, drive);
    }
    testsupport::DialogHarness h;
};

TEST_F(OmatolynTest, DoubleClickOnTheLogoShowsTheCreditsInTheLanguage) {
    const struct {
        int language;
        const char* credits;
    } cases[] = {
        {44, "PROGRAM DEV.\n\nIdea and programming : the ATOLYN developers"},
        {47, "PROGRAMUTVIKLING\n\nIde og programmering : ATOLYN-utviklerne"},
        {45, "PROGRAMUTVIKLING\n\nIde og programmering : ATOLYN-utviklerne"},
    };
    for (const auto& c : cases) {
        g_language = c.language;
        h.clearBoxes();
        run([&](Cwm_OMATOLYNDlg& d) {
            plat::testing::click(d.item(118));
            plat::testing::pump();
            EXPECT_TRUE(h.boxes.empty()) << "a single click does nothing";
            plat::testing::doubleClick(d.item(118));
            plat::testing::pump();
            ASSERT_EQ(h.boxes.size(), 1u);
            EXPECT_EQ(plat::testing::messageBoxes().back().owner, &d);
            EXPECT_EQ(plat::testing::messageBoxes().back().style, unsigned{plat::MbOk});
        });
        EXPECT_EQ(h.boxes, std::vector<std::string>{c.credits});
        EXPECT_EQ(h.titles, std::vector<std::string>{"ATOLYN"});
        EXPECT_TRUE(plat::testing::links().empty());
    }
}

std::string firstLine(const std::string& fileLink) {
    std::ifstream in(fileLink.substr(std::string("file://").size()));
    std::string line;
    std::getline(in, line);
    return line;
}

TEST_F(OmatolynTest, ClickingALinkTextOpensItsLink) {
    const struct {
        int text;
        std::string link;
    } cases[] = {
        {130, aboutReadmeLink()},
        {131, kAboutMailLink},
        {132, aboutSourcesLink()},
    };
    for (const auto& c : cases) {
        std::vector<std::string> opened;
        run([&](Cwm_OMATOLYNDlg& d) {
            plat::testing::setLinkRecorder([&](const std::string& link) { opened.push_back(link); });
            plat::testing::click(d.item(c.text));
            plat::testing::pump();
        });
        EXPECT_EQ(opened, std::vector<std::string>{c.link}) << c.text;
        EXPECT_TRUE(h.boxes.empty());
    }
    // The file links name pages this installation has.
    EXPECT_EQ(firstLine(aboutReadmeLink()), "# ATOLYN");
    EXPECT_EQ(aboutReadmeLink().rfind("file:///", 0), 0u);
    EXPECT_NE(firstLine(aboutSourcesLink()), "");
    EXPECT_TRUE(aboutSourcesLink().ends_with("SOURCES.md"));
}

TEST_F(OmatolynTest, TheHiddenMailLinkCannotBeClicked) {
    run([&](Cwm_OMATOLYNDlg& d) {
        plat::testing::setLinkRecorder([](const std::string&) {});
        EXPECT_FALSE(d.item(129)->isVisible());
        EXPECT_FALSE(d.item(133)->isVisible());
        plat::testing::click(&d, plat::dluToPx(plat::Point{30, 244}));
        plat::testing::click(&d, plat::dluToPx(plat::Point{40, 215})); // between the link lines
        plat::testing::pump();
        EXPECT_TRUE(plat::testing::links().empty());
    });
}

TEST_F(OmatolynTest, TextsAndLooksInBothLanguages) {
    const std::vector<testsupport::LanguageTexts> cases = {
        {44,
         "ABOUT ATOLYN",
         {{2, "Close"},
          {101, "ATOLYN"},
          {10206, "for Linux"},
          {10180, "Chemistry reference and calculator"},
          {130, "ATOLYN: description of the program (README.md)"},
          {113, "E-mail:"},
          {131, "new message"},
          {124, "Mirror: "},
          {132, "Data sources"},
          {125, "Made by the ATOLYN developers"}}},
        {47,
         "OM ATOLYN",
         {{2, "Lukk"},
          {101, "ATOLYN"},
          {10206, "for Linux"},
          {10180, "Kjemisk oppslagsverk og kalkulator"},
          {130, "ATOLYN: beskrivelse av programmet (README.md)"},
          {113, "E-mail:"},
          {131, "ny melding"},
          {124, "Mirror: "},
          {132, "Datakilder"},
          {125, "Laget av ATOLYN-utviklerne"}}},
    };
    auto look = [](Cwm_OMATOLYNDlg& d, int id) { return dynamic_cast<CSimColorCtl*>(d.item(id)->hook()); };
    h.expectLanguageTexts<Cwm_OMATOLYNDlg>(Run_OMATOLYN, cases, [&](Cwm_OMATOLYNDlg& d) {
        for (int id : {105, 107, 109, 111, 117})
            EXPECT_NE(d.itemText(id), "") << id;
        for (int id : {130, 131, 132, 133}) {
            ASSERT_NE(look(d, id), nullptr) << id;
            const plat::Font* font = look(d, id)->textFont();
            ASSERT_NE(font, nullptr) << id;
            EXPECT_EQ(font->pixelSize(), 11) << id;
            EXPECT_EQ(font->weight(), plat::FwNormal) << id;
        }
        ASSERT_NE(look(d, 101), nullptr);
        EXPECT_EQ(look(d, 101)->textFont()->pixelSize(), 32);
        EXPECT_EQ(look(d, 101)->textFont()->weight(), plat::FwBold);
        EXPECT_FALSE(d.button(1)->isVisible());
        EXPECT_EQ(d.clientRect(), plat::dluToPx(plat::Rect{0, 0, 270, 255}));
    });
}

} // namespace
