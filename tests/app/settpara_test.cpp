// Setup: the start-up tool carried through the hidden buttons, "Spare alle valg" writing
// exactly the settings file that the store writes from the settings in memory, and a save
// that cannot be made telling the user while the file stays as it was.
#include "base/settings.h"
#include "gui/listedit.h"
#include "platform/testing.h"
#include "shell/ui/settpara.h"
#include "support/dialog_qt.h"
#include "support/locks.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using plat::testing::Key;
using testsupport::crlf;

constexpr const char* kFile = "dats/settpar.dat";
constexpr int kToolButtons[] = {106, 101, 102, 103, 104, 110, 111, 112, 113};

class SettparaTest : public ::testing::Test {
  protected:
    void SetUp() override {
        settings_testing::restoreInitialValues();
        h.dir.write("dats/keep.dat", "");
    }

    void run(const std::function<void(Cwm_SETTPARADlg&)>& drive) {
        h.run<Cwm_SETTPARADlg>(Run_SETTPARA, drive);
    }

    // The file savesettings writes from the settings in memory now (the saved file put back).
    std::string storeWrites() {
        const std::string saved = h.dir.read(kFile);
        base::removeFile("dats\\settpar.dat");
        EXPECT_TRUE(savesettings());
        std::string written = h.dir.read(kFile);
        h.dir.write(kFile, saved);
        return written;
    }

    std::string line(int number) {
        const std::string bytes = h.dir.read(kFile);
        size_t start = 0;
        for (int i = 1; i < number; ++i)
            start = bytes.find("\r\n", start) + 2;
        return bytes.substr(start, bytes.find("\r\n", start) - start);
    }

    testsupport::DialogHarness h;
};

TEST_F(SettparaTest, SavingWritesTheStartUpToolOfItsButtonAndEverySetting) {
    const struct {
        int startModule;
        int checked; // 0: none
        const char* saved;
    } cases[] = {
        {3, 103, "3"},   {0, 106, "0"},   {-4, 106, "0"}, {7, 0, "5"},          {14, 0, "5"},
        {1, 101, "1"},   {2, 102, "2"},   {4, 104, "4"},  {10, 110, "10"},      {11, 111, "11"},
        {12, 112, "12"}, {13, 113, "13"}, {5, 0, "5"},    {2147483647, 0, "5"},
    };
    for (const auto& c : cases) {
        settings_testing::restoreInitialValues();
        g_startModule = c.startModule;
        g_balMax = 33; // changed by a tool in this run
        g_language = 44;
        std::string first;
        run([&](Cwm_SETTPARADlg& d) {
            for (int id : kToolButtons) {
                EXPECT_EQ(d.button(id)->check(), id == c.checked ? plat::BstChecked : plat::BstUnchecked)
                    << c.startModule << ": " << id;
                EXPECT_FALSE(d.button(id)->isVisible());
                EXPECT_FALSE(d.button(id)->isEnabled());
            }
            d.button(10101)->simulatePress();
            first = h.dir.read(kFile);
            // The dialog stays open; saving again writes the same file.
            d.button(10101)->simulatePress();
            EXPECT_TRUE(d.isWindow());
        });
        EXPECT_EQ(line(30), c.saved) << c.startModule;
        EXPECT_EQ(line(3), "44");
        EXPECT_EQ(line(17), "33");
        EXPECT_EQ(h.dir.read(kFile), first);
        EXPECT_EQ(h.dir.read(kFile), storeWrites()) << c.startModule;
        EXPECT_TRUE(h.boxes.empty()) << c.startModule;
    }
}

TEST_F(SettparaTest, SaveButtonWorksFromTheKeyboardAndClosingSavesNothing) {
    for (Key k : {Key::Space, Key::Enter}) {
        base::removeFile("dats\\settpar.dat");
        g_startModule = 11;
        run([&](Cwm_SETTPARADlg& d) {
            d.button(10101)->setFocus();
            plat::testing::key(&d, k);
            EXPECT_TRUE(d.isWindow());
        });
        EXPECT_EQ(line(30), "11");
    }
    // The only default button is the hidden, disabled "OK"; "Lukk" has the focus when the
    // dialog opens, and closing it saves nothing.
    base::removeFile("dats\\settpar.dat");
    run([&](Cwm_SETTPARADlg& d) {
        EXPECT_EQ(d.defaultId(), 1);
        EXPECT_EQ(d.focusControl(), d.item(2));
    });
    EXPECT_FALSE(h.dir.exists(kFile));
}

// A settings file that could not be read at start-up is not replaced; nor is one whose
// rewrite fails, or whose folder another copy of the program keeps locked past the wait. The
// user is told, in the language, and the file stays as it was.
TEST_F(SettparaTest, ASaveThatCannotBeMadeKeepsTheFileAndTellsTheUser) {
    const std::string users = crlf({"XXXXXXXXXX", "iLANGATOLYN=", "44", "x"});
    const testsupport::LockWaitFor wait(100);
    const struct {
        int language;
        base::testing::FileFault loadFault;
        base::testing::FileFault saveFault;
        std::string box;
        bool otherCopyWriting = false;
    } cases[] = {
        {47, base::testing::FileFault::Read, base::testing::FileFault::None, settingsUnreadText(47)},
        {44, base::testing::FileFault::Read, base::testing::FileFault::None, settingsUnreadText(44)},
        {47, base::testing::FileFault::None, base::testing::FileFault::Write,
         "FILFEIL\n\nInnstillingsfilen kunne ikke skrives.\nDen er uendret."},
        {44, base::testing::FileFault::None, base::testing::FileFault::Rename,
         "FILE ERROR\n\nThe settings file could not be written.\nIt is unchanged."},
        {47, base::testing::FileFault::None, base::testing::FileFault::None,
         "FILFEIL\n\nInnstillingsfilen kunne ikke skrives.\nEn annen kopi av programmet skriver den; pr\xF8v "
         "igjen om litt.\nDen er uendret.",
         true},
        {44, base::testing::FileFault::None, base::testing::FileFault::None,
         "FILE ERROR\n\nThe settings file could not be written.\nAnother copy of the program is writing it; "
         "try again in a moment.\nIt is unchanged.",
         true},
    };
    for (const auto& c : cases) {
        settings_testing::restoreInitialValues();
        h.dir.write(kFile, users);
        base::testing::injectFileFault(c.loadFault);
        loadsettings();
        g_language = c.language;
        h.clearBoxes();
        run([&](Cwm_SETTPARADlg& d) {
            base::testing::injectFileFault(c.saveFault);
            std::optional<testsupport::OtherProcessHolding> other;
            if (c.otherCopyWriting) {
                other.emplace(testsupport::otherCopyHolding("dats\\settpar.dat"));
                ASSERT_TRUE(other->took());
            }
            d.button(10101)->simulatePress();
            EXPECT_TRUE(d.isWindow());
        });
        EXPECT_EQ(h.dir.read(kFile), users);
        EXPECT_EQ(h.boxes, std::vector<std::string>{c.box});
        EXPECT_EQ(h.titles, std::vector<std::string>{"ATOLYN"});
    }
    EXPECT_EQ(settingsUnreadText(47),
              "FILFEIL\n\nInnstillingsfilen kunne ikke leses ved oppstart,\nog valgene i "
              "den ville g\xE5 tapt.\nDen er uendret.");
}

TEST_F(SettparaTest, TextsFollowTheLanguageButTheToolButtonsStayNorwegian) {
    const testsupport::ControlTexts tools = {{106, "Ingen"},
                                             {101, "Periodesystemet"},
                                             {104, "Molekylkalkulator"},
                                             {103, "Balansere"},
                                             {110, "Termodynamikk"},
                                             {111, "L\xF8selighetsprodukt"},
                                             {112, "Syre-base"},
                                             {113, "Ordliste"},
                                             {102, "Kjemikaliedatabase"},
                                             {100, "Autoaktiver ved oppstart:"}};
    const std::vector<testsupport::LanguageTexts> cases = {
        {44, "SETUP", {{2, "Close"}, {10101, "Save settings"}}},
        {47, "OPPSETT", {{2, "Lukk"}, {10101, "Spare alle valg"}}},
        {45, "OPPSETT", {{2, "Lukk"}, {10101, "Spare alle valg"}}},
    };
    h.expectLanguageTexts<Cwm_SETTPARADlg>(Run_SETTPARA, cases, [&](Cwm_SETTPARADlg& d) {
        testsupport::expectTexts(d, tools);
        EXPECT_EQ(d.clientRect(), plat::dluToPx(plat::Rect{0, 0, 151, 105}));
        EXPECT_FALSE(d.button(1)->isVisible());
    });
}

} // namespace
