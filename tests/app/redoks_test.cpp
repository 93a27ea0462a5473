// The electrochemistry window: the half-cell lists and their reload after the editor wrote
// redox.dat, picks with and without the turn, the turn buttons, Calculate with its options
// and the cell potential, the two thermodynamic rows with their box, examples, the option
// boxes, and the texts in both languages.
#include "base/settings.h"
#include "engine/errtext.h"
#include "engine/listfile.h"
#include "platform/testing.h"
#include "redox_file.h"
#include "solution/ui/redoks.h"
#include "solution/ui/redoxdat.h"
#include "support/dialog_qt.h"
#include "support/shipped.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace {

using plat::testing::Key;
using testsupport::code99Text;
using testsupport::kRedoxFile;
using testsupport::listEntries;
using testsupport::redoxFile;
using testsupport::RedoxLine;

constexpr int kList1 = 10120, kList2 = 10283, kTurnOnPick1 = 10296, kTurnOnPick2 = 10297;
constexpr int kHalfCell1 = 10284, kPotential1 = 10288, kHalfCell2 = 10286, kPotential2 = 10289;
constexpr int kTurn1 = 10294, kTurn2 = 10295, kCalculate = 10260, kResult = 10291, kCellPotential = 10292;
constexpr int kDeltaG = 10301, kMinusN = 10298, kRowPotential = 10299, kFreeEnergy = 10300;
constexpr int kMinusDeltaG = 10304, kTemperature = 10302, kLnK = 10303, kK = 10306, kEquilibrium = 10305;
constexpr int kRemoveMultiple = 10308, kWater = 10309, kErase = 10310, kData = 10293;

const std::string kRowBoxEnglish = "CALCULATION ERROR\n\nTwo of the fields must contain numeric data. \nThe "
                                   "third field must be empty.\n";
const std::string kRowBoxNorwegian =
    "BEREGNINGSFEIL\n\nTo av feltene m\xE5 inneholde tall.\nDet tredje feltet skal v\xE6re tomt.\n";

const RedoxLine kIron{"Fe+3 + e- > Fe+2", "0.771"};
const RedoxLine kCopper{"Cu+2 + 2e- > Cu", "0.337"};
const RedoxLine kBromine{"Br2(aq) + 2e- > 2Br-", "1.0873"};

// The twelve fields the examples and "Fjerne tekstfeltinnhold" empty.
constexpr int kTwelve[] = {kDeltaG,    kMinusN,    kRowPotential, kMinusDeltaG, kLnK,           kK,
                           kHalfCell1, kHalfCell2, kPotential1,   kPotential2,  kCellPotential, kResult};

class RedoksTest : public ::testing::Test {
  protected:
    void SetUp() override {
        g_language = 44;
        g_listChanged = 0;
        // The shipped search limits.
        g_balMin = 1;
        g_balMid = -30;
        g_balMax = -1000000;
        g_redoxTurnFlags = 0;
        g_redoxBalanceFlags = 0;
        dir.write(kRedoxFile, redoxFile({kIron, kCopper, kBromine}));
    }

    // Opens the window, lets `drive` act on it and closes it. `editor` drives the electrode-
    // potential editor when the window opens it.
    void run(const std::function<void(Cwm_REDOKSDlg&)>& drive,
             const std::function<void(plat::Dialog&)>& editor = nullptr) {
        h.run<Cwm_REDOKSDlg>(Run_REDOKS, drive, editor);
    }

    testsupport::DialogHarness h;
    testsupport::TempWorkDir& dir = h.dir;
    std::vector<std::string>& boxes = h.boxes;
};

TEST_F(RedoksTest, OpensWithBothListsTheTemperatureAndTheOptions) {
    const struct {
        int turnFlags;
        int balanceFlags;
        bool ticked[4]; // 10296, 10297, 10308, 10309
    } cases[] = {
        {0, 0, {false, false, false, false}}, {1, 2, {true, false, false, true}},
        {2, 1, {false, true, true, false}},   {3, 3, {true, true, true, true}},
        {5, 7, {false, false, false, false}}, {-1, 4, {false, false, false, false}},
    };
    for (const auto& c : cases) {
        g_redoxTurnFlags = c.turnFlags;
        g_redoxBalanceFlags = c.balanceFlags;
        g_listChanged = 1;
        run([&](Cwm_REDOKSDlg& d) {
            for (int id : {kList1, kList2}) {
                EXPECT_EQ(listEntries(d.listBox(id)),
                          (std::vector<std::string>{kIron.equation, kCopper.equation, kBromine.equation}));
                EXPECT_EQ(d.listBox(id)->curSel(), 0);
            }
            EXPECT_EQ(g_listChanged, 0);
            EXPECT_EQ(d.itemText(kTemperature), "298.15");
            const int ids[] = {kTurnOnPick1, kTurnOnPick2, kRemoveMultiple, kWater};
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(d.button(ids[i])->check() == plat::BstChecked, c.ticked[i])
                    << ids[i] << " with " << c.turnFlags << "/" << c.balanceFlags;
            // Picks fill the fields only when the user makes them.
            EXPECT_EQ(d.itemText(kHalfCell1), "");
        });
    }

    // A file without records, or none, gives empty lists without a selection or a box.
    for (const char* file : {"\\\r\n", static_cast<const char*>(nullptr)}) {
        if (file)
            dir.write(kRedoxFile, file);
        else
            base::removeFile("dats\\datfiles\\atomdata\\redox.dat");
        run([](Cwm_REDOKSDlg& d) {
            EXPECT_EQ(d.listBox(kList1)->count(), 0);
            EXPECT_EQ(d.listBox(kList2)->curSel(), plat::LbErr);
        });
    }
    EXPECT_TRUE(boxes.empty());
}

TEST_F(RedoksTest, PicksFillTheHalfCellAndTurnWhenItsBoxIsTicked) {
    run([](Cwm_REDOKSDlg& d) {
        plat::testing::clickItem(d.listBox(kList1), 1);
        EXPECT_EQ(d.itemText(kHalfCell1), kCopper.equation);
        EXPECT_EQ(d.itemText(kPotential1), "0.337");
        EXPECT_EQ(d.itemText(kHalfCell2), "");

        // The box of list 2 ticked by the user: its picks are turned; list 1's are not.
        d.button(kTurnOnPick2)->simulatePress();
        EXPECT_EQ(g_redoxTurnFlags, 2);
        plat::testing::clickItem(d.listBox(kList2), 0);
        EXPECT_EQ(d.itemText(kHalfCell2), "Fe+2 > Fe+3 + e-");
        EXPECT_EQ(d.itemText(kPotential2), "-0.771");
        plat::testing::clickItem(d.listBox(kList1), 2);
        EXPECT_EQ(d.itemText(kHalfCell1), kBromine.equation);
        EXPECT_EQ(d.itemText(kPotential1), "1.0873");
        EXPECT_EQ(d.itemText(kResult), "") << "a pick does not calculate";

        // A double click calculates what the pick before it filled in.
        d.button(kTurnOnPick2)->simulatePress();
        EXPECT_EQ(g_redoxTurnFlags, 0);
        plat::testing::clickItem(d.listBox(kList2), 0);
        EXPECT_EQ(d.itemText(kHalfCell2), kIron.equation);
        d.button(kTurnOnPick1)->simulatePress();
        plat::testing::doubleClickItem(d.listBox(kList1), 1);
        EXPECT_EQ(d.itemText(kHalfCell1), "Cu > Cu+2 + 2e-");
        EXPECT_EQ(d.itemText(kResult), "Cu + 2Fe+3 = Cu+2 + 2Fe+2");
        EXPECT_EQ(d.itemText(kCellPotential), "0.434");
    });
    // The options live on after the window.
    EXPECT_EQ(g_redoxTurnFlags, 1);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(RedoksTest, TurnButtonsSwapTheSidesAndTheSign) {
    const struct {
        const char* equation;
        const char* potential;
        const char* turned;
        const char* negated;
    } cases[] = {
        {"Fe+2 > Fe+3 + e-", "-0.77", "Fe+3 + e- > Fe+2", "0.77"},
        {"Cu > Cu+2 + 2e- ", "1.23", "Cu+2 + 2e-  > Cu", "-1.23"},
        {"O2 + 4H+ + 4e- > 2H2O", "0.00", "2H2O > O2 + 4H+ + 4e-", "0"},
        {"Br2>2Br-", "+0.34", "2Br->Br2", "-0.34"},
        {"Ag+ + e- > Ag", "1.5e-3", "Ag > Ag+ + e-", "-0.0015"},
        {"Ag+ + e- > Ag", "1,5", "Ag > Ag+ + e-", "1,5"},
        {"Ag+ + e- > Ag", "", "Ag > Ag+ + e-", ""},
    };
    run([&](Cwm_REDOKSDlg& d) {
        for (const auto& c : cases) {
            for (const auto& [button, equation, potential] :
                 {std::tuple{kTurn1, kHalfCell1, kPotential1}, std::tuple{kTurn2, kHalfCell2, kPotential2}}) {
                d.setItemText(equation, c.equation);
                d.setItemText(potential, c.potential);
                d.button(button)->simulatePress();
                EXPECT_EQ(d.itemText(equation), c.turned) << c.equation;
                EXPECT_EQ(d.itemText(potential), c.negated) << c.potential;
                EXPECT_EQ(d.itemText(kResult), "");
            }
        }
        // Not exactly one '>': the result field says so and nothing else changes.
        d.setItemText(kHalfCell2, "A > B > C");
        d.setItemText(kPotential2, "1.23");
        d.button(kTurn2)->simulatePress();
        EXPECT_EQ(d.itemText(kResult), "..... > .....");
        EXPECT_EQ(d.itemText(kHalfCell2), "A > B > C");
        EXPECT_EQ(d.itemText(kPotential2), "1.23");
    });
    EXPECT_TRUE(boxes.empty());
}

TEST_F(RedoksTest, CalculateBalancesTheCellReaction) {
    // The sum of the two half-reactions, the first three times.
    const std::string example2Plain = "3H2C2O4 + Cr2O7-2 + 14H+ = 6CO2 + 6H+ + 2Cr+3 + 7H2O";
    const std::string example2Cancelled = "3H2C2O4 + Cr2O7-2 + 8H+ = 6CO2 + 2Cr+3 + 7H2O";
    const struct {
        const char* what;
        std::function<void(Cwm_REDOKSDlg&)> act;
        std::string reaction;
        const char* cellPotential;
    } cases[] = {
        {"example 3", [](Cwm_REDOKSDlg& d) { d.button(10249)->simulatePress(); }, "Br2 + Cu = 2Br- + Cu+2",
         "0.75"},
        {"example 4", [](Cwm_REDOKSDlg& d) { d.button(10250)->simulatePress(); },
         "4Fe+2 + O2 + 4H+ = 4Fe+3 + 2H2O", "0.46"},
        {"example 1: a whole reaction alone", [](Cwm_REDOKSDlg& d) { d.button(10247)->simulatePress(); },
         "5Fe+2 + MnO4- + 8H+ = 5Fe+3 + Mn+2 + 4H2O", ""},
        {"example 2: H+ on both sides", [](Cwm_REDOKSDlg& d) { d.button(10248)->simulatePress(); },
         example2Plain, ""},
        {"a half-cell alone keeps its electron",
         [](Cwm_REDOKSDlg& d) { d.setItemText(kHalfCell1, "Fe+2 > Fe+3 + e-"); }, "Fe+2 = Fe+3 + e-", ""},
        {"the second half-cell alone",
         [](Cwm_REDOKSDlg& d) {
             d.setItemText(kHalfCell2, "Fe+2 > Fe+3 + e-");
             d.setItemText(kPotential2, "-0.771");
         },
         "Fe+2 = Fe+3 + e-", "-0.771"},
        {"with a second half-cell it loses it",
         [](Cwm_REDOKSDlg& d) {
             d.setItemText(kHalfCell1, "Fe+2 > Fe+3 + e-");
             d.setItemText(kHalfCell2, "Br2 + 2e- > 2Br-");
             d.setItemText(kPotential1, "-0.77");
             d.setItemText(kPotential2, "1.09");
         },
         "2Fe+2 + Br2 = 2Fe+3 + 2Br-", "0.32"},
        {"an unknown element: the error text, no potential",
         [](Cwm_REDOKSDlg& d) {
             d.setItemText(kHalfCell1, "Xx > Xx+ + e-");
             d.setItemText(kPotential1, "1");
         },
         "Error 15 :", ""},
        {"nothing typed", [](Cwm_REDOKSDlg&) {}, "Error 11 :", ""},
    };
    for (const auto& c : cases) {
        run([&](Cwm_REDOKSDlg& d) {
            c.act(d);
            // Old results go.
            d.setItemText(kCellPotential, "9");
            d.setItemText(kRowPotential, "9");
            d.button(kCalculate)->simulatePress();
            const std::string result = d.itemText(kResult);
            if (c.reaction.rfind("Error ", 0) == 0)
                EXPECT_EQ(result.substr(0, c.reaction.size()), c.reaction) << c.what << ": " << result;
            else
                EXPECT_EQ(result, c.reaction) << c.what;
            EXPECT_EQ(d.itemText(kCellPotential), c.cellPotential) << c.what;
            EXPECT_EQ(d.itemText(kRowPotential), c.cellPotential) << c.what;
            EXPECT_EQ(plat::currentCursor(), plat::CursorShape::Arrow);
            EXPECT_EQ(std::string(g_errText), code99Text());
        });
    }

    // The option "remove multiple" calculates at once with H+ cancelled, and again without it;
    // Enter calculates too.
    run([&](Cwm_REDOKSDlg& d) {
        d.button(10248)->simulatePress();
        EXPECT_EQ(d.itemText(kResult), "") << "an example does not calculate";
        d.button(kRemoveMultiple)->simulatePress();
        EXPECT_EQ(g_redoxBalanceFlags, 1);
        EXPECT_EQ(d.itemText(kResult), example2Cancelled);
        d.button(kWater)->simulatePress();
        EXPECT_EQ(g_redoxBalanceFlags, 3);
        EXPECT_EQ(d.itemText(kResult), example2Cancelled);
        d.button(kRemoveMultiple)->simulatePress();
        d.button(kWater)->simulatePress();
        EXPECT_EQ(g_redoxBalanceFlags, 0);
        EXPECT_EQ(d.itemText(kResult), example2Plain);
        d.setItemText(kResult, "");
        g_redoxBalanceFlags = 1;
        plat::testing::key(d.edit(kHalfCell2), Key::Enter);
        EXPECT_EQ(d.itemText(kResult), example2Cancelled);
    });
    EXPECT_TRUE(boxes.empty());
}

// Values outside 0 to 3 leave the boxes clear, stay as they are when a box is clicked, and
// switch both simplifications off.
TEST_F(RedoksTest, OptionValuesOutsideTheirRangeStay) {
    g_redoxTurnFlags = 5;
    g_redoxBalanceFlags = 7;
    run([](Cwm_REDOKSDlg& d) {
        d.button(10248)->simulatePress();
        d.button(kTurnOnPick1)->simulatePress();
        EXPECT_EQ(g_redoxTurnFlags, 5);
        d.button(kRemoveMultiple)->simulatePress();
        EXPECT_EQ(g_redoxBalanceFlags, 7);
        EXPECT_EQ(d.itemText(kResult), "3H2C2O4 + Cr2O7-2 + 14H+ = 6CO2 + 6H+ + 2Cr+3 + 7H2O");
        // The pick follows the box the user ticked, whatever the option holds.
        plat::testing::clickItem(d.listBox(kList1), 0);
        EXPECT_EQ(d.itemText(kHalfCell1), "Fe+2 > Fe+3 + e-");
    });
}

TEST_F(RedoksTest, CellPotentialKeepsTheDecimalsTypedAndRefusesNoNumber) {
    const struct {
        const char* e1;
        const char* e2;
        const char* cell;
        const char* boxCell; // the half-cell the box names, or null for no box
    } cases[] = {
        {"1.09", "-0.34", "0.75", nullptr}, {"-0.77", "1.23", "0.46", nullptr},
        {"1", "2", "3", nullptr},           {"1.5", "2", "3.5", nullptr},
        {"12", "0.5", "12.5", nullptr},     {"100", "0.5", "100.50", nullptr},
        {"1.09", "", "1.09", nullptr},      {"", "", "", nullptr},
        {"1,09", "0.5", "", "1"},           {"1.09", "-0.34 V", "", "2"},
    };
    for (const auto& c : cases) {
        h.clearBoxes();
        run([&](Cwm_REDOKSDlg& d) {
            d.button(10249)->simulatePress();
            d.setItemText(kPotential1, c.e1);
            d.setItemText(kPotential2, c.e2);
            d.setItemText(kCellPotential, "9");
            d.button(kCalculate)->simulatePress();
            EXPECT_EQ(d.itemText(kResult), "Br2 + Cu = 2Br- + Cu+2");
            EXPECT_EQ(d.itemText(kCellPotential), c.cell) << c.e1 << " + " << c.e2;
            EXPECT_EQ(d.itemText(kRowPotential), c.cell) << c.e1 << " + " << c.e2;
        });
        // The box names the half-cell whose potential is no number.
        if (c.boxCell)
            EXPECT_EQ(boxes,
                      std::vector<std::string>{
                          std::string("CALCULATION ERROR\n\nThe potential of half cell ") + c.boxCell +
                          " is not a number.\nType it in volts with a decimal "
                          "point, e.g. -0.77\n"})
                << c.e1 << " + " << c.e2;
        else
            EXPECT_TRUE(boxes.empty()) << c.e1 << " + " << c.e2;
    }
}

TEST_F(RedoksTest, ThermodynamicRowsComputeTheEmptyField) {
    const struct {
        const char* what;
        int button;
        int ids[3];
        const char* typed[3];
        const char* after[4]; // the three fields and K
        bool box;
    } cases[] = {
        {"dG from E and -n",
         kFreeEnergy,
         {kRowPotential, kMinusN, kDeltaG},
         {"0.75", "-2", ""},
         {"0.75", "-2", "-144728", ""},
         false},
        {"-n from E and dG, 0 counting as empty",
         kFreeEnergy,
         {kRowPotential, kMinusN, kDeltaG},
         {"0.75", "0", "-144727.5"},
         {"0.75", "-2", "-144727.5", ""},
         false},
        {"dG row with all three",
         kFreeEnergy,
         {kRowPotential, kMinusN, kDeltaG},
         {"0.75", "-2", "-1"},
         {"0.75", "-2", "-1", ""},
         true},
        {"dG row with two empty",
         kFreeEnergy,
         {kRowPotential, kMinusN, kDeltaG},
         {"0.75", "", ""},
         {"0.75", "", "", ""},
         true},
        {"dG row with no number",
         kFreeEnergy,
         {kRowPotential, kMinusN, kDeltaG},
         {"0,75", "-2", ""},
         {"0,75", "-2", "", ""},
         true},
        {"ln K and K from T and -dG",
         kEquilibrium,
         {kTemperature, kMinusDeltaG, kLnK},
         {"298.15", "5000", ""},
         {"298.15", "5000", "2.01697", "7.51549"},
         false},
        {"K of a cell of more than a volt, beyond the single range",
         kEquilibrium,
         {kTemperature, kMinusDeltaG, kLnK},
         {"298.15", "300000", ""},
         {"298.15", "300000", "121.018", "3.60932E+52"},
         false},
        {"all three: K, then the box",
         kEquilibrium,
         {kTemperature, kMinusDeltaG, kLnK},
         {"298.15", "5000", "1"},
         {"298.15", "5000", "1", "2.71828"},
         true},
        {"K row with two empty",
         kEquilibrium,
         {kTemperature, kMinusDeltaG, kLnK},
         {"298.15", "", ""},
         {"298.15", "", "", ""},
         true},
    };
    for (const auto& c : cases) {
        for (int language : {44, 47}) {
            g_language = language;
            h.clearBoxes();
            run([&](Cwm_REDOKSDlg& d) {
                for (int i = 0; i < 3; ++i)
                    d.setItemText(c.ids[i], c.typed[i]);
                d.button(c.button)->simulatePress();
                for (int i = 0; i < 3; ++i)
                    EXPECT_EQ(d.itemText(c.ids[i]), c.after[i]) << c.what;
                EXPECT_EQ(d.itemText(kK), c.after[3]) << c.what;
            });
            const std::string box = language == 44 ? kRowBoxEnglish : kRowBoxNorwegian;
            EXPECT_EQ(boxes, c.box ? std::vector<std::string>{box} : std::vector<std::string>{}) << c.what;
        }
    }
}

TEST_F(RedoksTest, ExamplesAndEraseEmptyTwelveFieldsAndKeepTheTemperature) {
    const struct {
        int button;
        const char* halfCell1;
        const char* halfCell2;
        const char* e1;
        const char* e2;
        const char* minusN;
    } examples[] = {
        {10247, "Fe+2 + MnO4- + H+ > Fe+3 + Mn+2 + H2O", "", "", "", ""},
        {10248, "H2C2O4 > 2CO2 + 2H+ + 2e-", "Cr2O7-2 + 14H+ + 6e- > 2Cr+3 + 7H2O", "", "", ""},
        {10249, "Br2 + 2e- > 2Br-", "Cu > Cu+2 + 2e- ", "1.09", "-0.34", "-2"},
        {10250, "Fe+2 > Fe+3 + e-", "O2 + 4H+ + 4e- > 4H2O", "-0.77", "1.23", "-4"},
        {kErase, "", "", "", "", ""},
    };
    run([&](Cwm_REDOKSDlg& d) {
        for (const auto& e : examples) {
            for (int id : kTwelve)
                d.setItemText(id, "old");
            d.setItemText(kTemperature, "310");
            d.button(e.button)->simulatePress();
            EXPECT_EQ(d.itemText(kHalfCell1), e.halfCell1);
            EXPECT_EQ(d.itemText(kHalfCell2), e.halfCell2);
            EXPECT_EQ(d.itemText(kPotential1), e.e1);
            EXPECT_EQ(d.itemText(kPotential2), e.e2);
            EXPECT_EQ(d.itemText(kMinusN), e.minusN);
            for (int id : {kDeltaG, kRowPotential, kMinusDeltaG, kLnK, kK, kCellPotential, kResult})
                EXPECT_EQ(d.itemText(id), "") << e.button << " field " << id;
            EXPECT_EQ(d.itemText(kTemperature), "310");
        }
    });
}

// "Elektrokjemiske data" opens the editor over the same file; what the editor writes shows in
// both lists when it closes, their first entries selected, while the fields stay.
TEST_F(RedoksTest, ListsFollowTheEditorsWrites) {
    bool edited = false;
    plat::Window* window = nullptr;
    run(
        [&](Cwm_REDOKSDlg& d) {
            window = &d;
            plat::testing::clickItem(d.listBox(kList1), 2);
            plat::testing::clickItem(d.listBox(kList2), 1);
            d.button(kData)->simulatePress();
            EXPECT_TRUE(edited);
            for (int id : {kList1, kList2}) {
                EXPECT_EQ(listEntries(d.listBox(id)),
                          (std::vector<std::string>{kIron.equation, kCopper.equation, "Ag+ + e- > Ag",
                                                    kBromine.equation}));
                EXPECT_EQ(d.listBox(id)->curSel(), 0);
            }
            EXPECT_EQ(g_listChanged, 0);
            EXPECT_EQ(d.itemText(kHalfCell1), kBromine.equation);
            EXPECT_EQ(d.itemText(kHalfCell2), kCopper.equation);
            // The new entry picks its record.
            plat::testing::clickItem(d.listBox(kList2), 2);
            EXPECT_EQ(d.itemText(kHalfCell2), "Ag+ + e- > Ag");
            EXPECT_EQ(d.itemText(kPotential2), "0.7996");
        },
        [&](plat::Dialog& e) {
            auto* editor = dynamic_cast<Cwm_REDOXDATDlg*>(&e);
            ASSERT_NE(editor, nullptr);
            EXPECT_EQ(e.owner(), window);
            e.listBox(10120)->setCurSel(1);
            e.setItemText(10165, "Ag+ + e- > Ag");
            e.setItemText(10192, "0.7996");
            e.button(10174)->simulatePress();
            edited = g_listChanged == 1;
        });
    EXPECT_EQ(dir.read(kRedoxFile),
              redoxFile({kIron, kCopper, {"Ag+ + e- > Ag", "0.7996", "", "", ""}, kBromine}));
    EXPECT_TRUE(boxes.empty());
}

// Any activation change reloads the lists while the flag is raised: here the row's box takes
// the activation and gives it back.
TEST_F(RedoksTest, ListsReloadOnActivationWhileTheFlagIsRaised) {
    run([&](Cwm_REDOKSDlg& d) {
        dir.write(kRedoxFile, redoxFile({kCopper}));
        d.button(kFreeEnergy)->simulatePress(); // a box: the window loses and regains activation
        EXPECT_EQ(listEntries(d.listBox(kList1)).size(), 3u) << "no reload without the flag";
        g_listChanged = 1;
        d.button(kFreeEnergy)->simulatePress();
        EXPECT_EQ(listEntries(d.listBox(kList1)), std::vector<std::string>{kCopper.equation});
        EXPECT_EQ(listEntries(d.listBox(kList2)), std::vector<std::string>{kCopper.equation});
        EXPECT_EQ(g_listChanged, 0);
    });
    EXPECT_EQ(boxes.size(), 2u);
}

// On the shipped list: bromine against copper picked and turned, the cell reaction, its
// potential and the free energy.
TEST_F(RedoksTest, WorksOnTheShippedList) {
    dir.write(kRedoxFile,
              testsupport::readFileBytes(testsupport::shippedPath("datfiles/atomdata/redox.dat")));
    run([](Cwm_REDOKSDlg& d) {
        plat::ListBoxCtl* list1 = d.listBox(kList1);
        plat::ListBoxCtl* list2 = d.listBox(kList2);
        ASSERT_GT(list1->count(), 100);
        const int bromine = list1->findStringExact(-1, "Br2(aq) + 2e- > 2Br-");
        const int copper = list2->findStringExact(-1, "Cu+2 + 2e- > Cu");
        ASSERT_GE(bromine, 0);
        ASSERT_GE(copper, 0);
        plat::testing::clickItem(list1, bromine);
        d.button(kTurnOnPick2)->simulatePress();
        plat::testing::clickItem(list2, copper);
        EXPECT_EQ(d.itemText(kHalfCell2), "Cu > Cu+2 + 2e-");
        EXPECT_EQ(d.itemText(kPotential2), "-0.337");
        d.button(kCalculate)->simulatePress();
        EXPECT_EQ(d.itemText(kResult), "Br2 + Cu = 2Br- + Cu+2");
        EXPECT_EQ(d.itemText(kCellPotential), "0.7503");
        d.setItemText(kMinusN, "-2");
        d.button(kFreeEnergy)->simulatePress();
        EXPECT_EQ(d.itemText(kDeltaG), "-144785");
    });
    EXPECT_TRUE(boxes.empty());
}

TEST_F(RedoksTest, TextsInBothLanguagesAndTheDeltaAsALetter) {
    const testsupport::ControlTexts norwegian = {
        {kTurnOnPick1, "Snu ligning ved valg"},
        {kTurnOnPick2, "Snu ligning ved valg"},
        {10307, "Halvcellereaksjoner"},
        {kTurn1, "Snu"},
        {kTurn2, "Snu"},
        {kCalculate, "Beregn"},
        {115, "Eksempler:"},
        {kErase, "Fjerne tekstfeltinnhold"},
        {kData, "Elektrokjemiske data"},
        {139, "Balansere - Valg"},
        {kRemoveMultiple, "Fjern multiple forb."},
        {10311, "Vann"},
        {kWater, "   H  +  OH"},
        {kFreeEnergy, "Beregn-->"},
        {kEquilibrium, "Beregn-->"},
        {2, "Lukk"},
        {134, "G           =                -n               *       F           *"},
        {120, "G           =         R                 *         T           *"},
        {119, "mol * 96485 C/mol *"},
        {131, "8.31451 J/(mol K) *"},
        {130, "   H3O + OH "},
        {142, "=  H2O"},
    };
    const testsupport::ControlTexts english = {
        {kTurnOnPick1, "Turn eq. by selection"},
        {kTurnOnPick2, "Turn eq. by selection"},
        {10307, "Half cell reactions"},
        {kTurn1, "Turn"},
        {kTurn2, "Turn"},
        {kCalculate, "Calculate"},
        {115, "Examples:"},
        {kErase, "Erase text"},
        {kData, "Electrochemical data"},
        {139, "Balance-Options"},
        {kRemoveMultiple, "Remove mult.species"},
        {10311, "Water"},
        {kWater, "   H  +  OH"},
        {kFreeEnergy, "Calculate-->"},
        {kEquilibrium, "Calculate-->"},
        {2, "Close"},
        {134, "G           =                -n               *       F           *"},
        {128, "ln K"},
    };
    for (int language : {47, 44}) {
        g_language = language;
        run([&](Cwm_REDOKSDlg& d) {
            if (language == 47)
                testsupport::expectTexts(d, "ELEKTROKJEMI", norwegian);
            else
                testsupport::expectTexts(d, "ELECTROCHEMISTRY", english);
            for (int id : {116, 126}) {
                EXPECT_EQ(d.itemText(id), "D");
                EXPECT_EQ(plat::testing::shownText(d.staticText(id)), "\u0394");
            }
        });
    }
}

} // namespace
