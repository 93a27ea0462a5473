// The resource message box and the runners' box for a dialog that cannot be made.
#include "gui/dialogs.h"
#include "gui/resmsgbox.h"
#include "platform/testing.h"
#include "support/workdir.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class ResMsgBoxTest : public ::testing::Test {
  protected:
    void SetUp() override { plat::testing::reset(); }
    void TearDown() override { plat::testing::reset(); }
};

struct BoxCase {
    int stringId;
    std::string name;
    bool nullName;
    std::string expected;
};

TEST_F(ResMsgBoxTest, TextIsStringBlankAndName) {
    const std::string n180(180, 'N'), n190(190, 'N');
    const BoxCase cases[] = {
        {4001, "BALANSERE", false, "Cannot create dialog box  BALANSERE"}, // two blanks in all
        {0, "CLIENT", false, " CLIENT"},                                   // no string: a blank and the name
        {4004, n190, false, "Cannot load bitmap "},         // 19 + 1 + 190 > 200: name left out
        {4004, n180, false, "Cannot load bitmap  " + n180}, // 19 + 1 + 180 = 200 fits
        {4000, "", true, "Cannot run "},
        {4002, "NONAM3", false, "Cannot load menu  NONAM3"},
        {4003, "TAVO", false, "Cannot load icon  TAVO"},
        {4005, "Main", false, "Cannot create window  Main"},
    };
    for (const BoxCase& c : cases) {
        plat::testing::reset();
        int answer = 0;
        plat::testing::setMessageBoxResponder(
            [&](const plat::testing::MessageBoxCall&) { return ++answer, plat::IdOk; });
        const int result =
            resmsgbox(nullptr, c.stringId, c.nullName ? nullptr : c.name.c_str(), plat::MbIconInformation);
        ASSERT_EQ(plat::testing::messageBoxes().size(), 1u) << c.expected;
        const auto& box = plat::testing::messageBoxes()[0];
        EXPECT_EQ(box.text, c.expected);
        EXPECT_EQ(box.title, "ATOLYN");
        EXPECT_EQ(box.style, unsigned{plat::MbIconInformation});
        EXPECT_EQ(result, plat::IdOk);
    }
}

TEST_F(ResMsgBoxTest, MissingStringShowsSystemModalBoxAndReturnsZero) {
    EXPECT_EQ(resmsgbox(nullptr, 4999, "X", plat::MbIconInformation), 0);
    ASSERT_EQ(plat::testing::messageBoxes().size(), 1u);
    const auto& box = plat::testing::messageBoxes()[0];
    EXPECT_EQ(box.text, "Cannot load string.");
    EXPECT_EQ(box.title, "ATOLYN");
    EXPECT_EQ(box.style, unsigned{plat::MbSystemModal} | plat::MbIconHand);
}

TEST_F(ResMsgBoxTest, ModalRunnerOfMissingTemplateShowsBoxAndReturnsMinusOne) {
    testsupport::TempWorkDir dir;
    EXPECT_EQ(RunModalDialog<CSimModalDlg>("NOSUCHTOOL", nullptr), -1);
    ASSERT_EQ(plat::testing::messageBoxes().size(), 1u);
    const auto& box = plat::testing::messageBoxes()[0];
    EXPECT_EQ(box.text, "Cannot create dialog box  NOSUCHTOOL");
    EXPECT_EQ(box.title, "ATOLYN");
    EXPECT_EQ(box.style, unsigned{plat::MbIconHand});
}

} // namespace
