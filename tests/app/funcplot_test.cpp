// The curve-fit tool: the axis-limit state and the results of a paint, the stored data sets
// and their list, the limit boxes, the drawing of the tables into a picture, printing, the
// print options, and the texts of both languages.
#include "base/settings.h"
#include "gui/listedit.h"
#include "platform/testing.h"
#include "plotting/plotstate.h"
#include "plotting/ui/funcplot.h"
#include "plotting/ui/printopt.h"
#include "support/dialog_qt.h"
#include "support/list_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using testsupport::crlf;
using testsupport::listEntries;

constexpr const char* kNoFile = "dats/datfiles/atomdata/noplot.dat";
constexpr const char* kEnFile = "dats/datfiles/atomdata/enplot.dat";
constexpr int kData = 101, kEquation = 102, kR2 = 112, kSse = 133;
constexpr int kTitle = 139, kXText = 140, kYText = 141;
constexpr int kLimits[4] = {120, 121, 122, 123};
constexpr int kHidePoints = 114, kGrid = 134, kFrame = 135, kPrint = 130, kCalculate = 10381;
constexpr int kFitList = 143, kName = 10167, kList = 10120;
constexpr int kBefore = 10173, kAfter = 10174, kReplace = 10179, kDelete = 10144;

// One stored data set with its "\" line, CR LF.
struct Set {
    std::string name;
    std::string title = "Title";
    std::array<std::string, 4> limits{"0", "4", "0", "10"};
    std::string options = "01100";
    std::string code = "4";
    std::string data = "1 5\x07"
                       "2 7\x07"
                       "3 9";
    std::string bytes() const {
        return crlf({"\\",    name, "",   title, "X", "Y", limits[0], limits[1], limits[2], limits[3],
                     options, "",   code, data,  "",  "",  "",        "",        "",        ""});
    }
};
const std::string kEnd = crlf({"\\"});

Set named(const char* name) {
    Set s;
    s.name = name;
    return s;
}

const std::string kDuplicateNorwegian =
    "DUPLIKASJONSADVARSEL\n\nFors\xF8k p\xE5 \xE5 tilf\xF8re listen et navn\nsom "
    "fra f\xF8r befinner seg i listen!\n\n";
const std::string kDuplicateEnglish =
    "DUPLICATION WARNING\n\nIllegal attempt to duplicate existing\nlist box element!\n\n";

class FuncplotTest : public ::testing::Test {
  protected:
    void SetUp() override {
        g_language = 47;
        g_fitType = 1;
        g_plotGrid = 1;
        g_plotFrame = 1;
        g_plotHidePoints = 0;
        // The plot's own state as at the program's start.
        std::fill(g_plotRanges, g_plotRanges + 4, 0.0f);
        std::fill(g_plotShownRanges, g_plotShownRanges + 4, 0.0f);
        g_plotAxisState = 0;
        dir.write(kNoFile, named("Linje").bytes() + named("Parabel").bytes() + kEnd);
        h.clearBoxes();
    }

    void run(const std::function<void(Cwm_FUNCPLOTDlg&)>& drive) {
        h.run<Cwm_FUNCPLOTDlg>(Run_FUNCPLOT, drive);
    }

    // Lets the dialog paint what is marked for painting.
    static void paint(Cwm_FUNCPLOTDlg& d) {
        d.update();
        plat::testing::pump();
    }

    static void setLimits(Cwm_FUNCPLOTDlg& d, const std::array<const char*, 4>& limits) {
        for (int i = 0; i < 4; ++i)
            d.setItemText(kLimits[i], limits[i]);
    }
    static std::array<std::string, 4> limits(Cwm_FUNCPLOTDlg& d) {
        std::array<std::string, 4> out;
        for (int i = 0; i < 4; ++i)
            out[i] = d.itemText(kLimits[i]);
        return out;
    }

    testsupport::DialogHarness h;
    testsupport::TempWorkDir& dir = h.dir;
    std::vector<std::string>& boxes = h.boxes;
};

// ---------------------------------------------------------------------------------------------
// Axis limits and the results of a paint

TEST_F(FuncplotTest, AxisStateFollowsTheLimitFields) {
    const struct {
        const char* what;
        std::function<void(Cwm_FUNCPLOTDlg&)> act;
        int state;                        // right after the action, before the paint
        std::array<std::string, 4> shown; // the limit fields after the paint
    } cases[] = {
        {"opening, Beregn untouched",
         [](Cwm_FUNCPLOTDlg& d) { d.button(kCalculate)->simulatePress(); },
         0,
         {"0", "10.125", "1", "11.125"}},
        {"a field edited, then Beregn",
         [](Cwm_FUNCPLOTDlg& d) {
             setLimits(d, {"0", "20", "0", "30"});
             d.button(kCalculate)->simulatePress();
         },
         1,
         {"0", "20", "0", "30"}},
        {"an option after an edit",
         [](Cwm_FUNCPLOTDlg& d) {
             setLimits(d, {"0", "20", "0", "30"});
             d.button(kGrid)->simulatePress();
         },
         1,
         {"0", "20", "0", "30"}},
        {"the model list after an edit",
         [](Cwm_FUNCPLOTDlg& d) {
             setLimits(d, {"0", "20", "0", "30"});
             plat::testing::clickItem(d.listBox(kFitList), 2);
         },
         1,
         {"0", "20", "0", "30"}},
        {"an option without an edit",
         [](Cwm_FUNCPLOTDlg& d) { d.button(kFrame)->simulatePress(); },
         0,
         {"0", "10.125", "1", "11.125"}},
        {"X min above X max: exchanged in the fields",
         [](Cwm_FUNCPLOTDlg& d) {
             setLimits(d, {"20", "0", "30", "0"});
             d.button(kCalculate)->simulatePress();
         },
         1,
         {"0", "20", "0", "30"}},
        {"all four limits 0: chosen from the data",
         [](Cwm_FUNCPLOTDlg& d) {
             setLimits(d, {"0", "0", "0", "0"});
             g_plotShownRanges[1] = 5; // as if 5 had been shown: the fields changed
             d.button(kCalculate)->simulatePress();
         },
         0,
         {"0", "10.125", "1", "11.125"}},
    };
    for (const auto& c : cases) {
        SetUp();
        run([&](Cwm_FUNCPLOTDlg& d) {
            paint(d);
            d.setItemText(kData, "1 2\r\n9 10\r\n5 6\r\n");
            c.act(d);
            EXPECT_EQ(g_plotAxisState, c.state) << c.what;
            paint(d);
            EXPECT_EQ(limits(d), c.shown) << c.what;
            EXPECT_EQ(g_plotAxisState, 1) << c.what << ": after the paint";
        });
        EXPECT_TRUE(boxes.empty()) << c.what;
    }
}

TEST_F(FuncplotTest, ALoadUsesTheStoredLimits) {
    Set s = named("Kalibrering");
    s.limits = {"-1", "5", "2", "12"};
    Set automatic = named("Automatisk");
    automatic.limits = {"", "", "", ""};
    dir.write(kNoFile, s.bytes() + automatic.bytes() + kEnd);
    run([&](Cwm_FUNCPLOTDlg& d) {
        plat::testing::doubleClickItem(d.listBox(kList), 0);
        EXPECT_EQ(g_plotAxisState, 1);
        paint(d);
        EXPECT_EQ(limits(d), (std::array<std::string, 4>{"-1", "5", "2", "12"}));
        EXPECT_EQ(d.itemText(kEquation), "Y = 3 + 2 * X");

        // Empty limits read as 0: the paint chooses them from the data.
        plat::testing::doubleClickItem(d.listBox(kList), 1);
        paint(d);
        EXPECT_EQ(limits(d), (std::array<std::string, 4>{"0.75", "3.28125", "4.5", "9.5625"}));
    });
    EXPECT_TRUE(boxes.empty());
}

TEST_F(FuncplotTest, ResultFieldsShowTheFitAndClearWithoutPoints) {
    g_fitType = 4;
    run([&](Cwm_FUNCPLOTDlg& d) {
        d.setItemText(kData, "1 5\r\n2 7\r\n3 9");
        d.button(kCalculate)->simulatePress();
        paint(d);
        EXPECT_EQ(d.itemText(kEquation), "Y = 3 + 2 * X");
        EXPECT_EQ(d.itemText(kR2), "1");
        EXPECT_EQ(d.itemText(kSse), "0");
        for (const char* data : {"", "Temp 1 2 3 4", "7"}) {
            d.setItemText(kData, data);
            d.button(kCalculate)->simulatePress();
            paint(d);
            EXPECT_EQ(d.itemText(kEquation), "") << data;
            EXPECT_EQ(d.itemText(kR2), "") << data;
            EXPECT_EQ(d.itemText(kSse), "") << data;
        }
    });
}

// Typing in the title or an axis text repaints that text only: the plot keeps the last fit
// even when the data changed meanwhile; "Beregn" fits the new data.
TEST_F(FuncplotTest, TextEditsKeepTheLastFit) {
    g_fitType = 4;
    run([&](Cwm_FUNCPLOTDlg& d) {
        d.setItemText(kData, "1 5\r\n2 7\r\n3 9");
        d.button(kCalculate)->simulatePress();
        paint(d);
        d.setItemText(kData, "1 5\r\n2 7\r\n3 9\r\n4 12");
        for (int id : {kTitle, kXText, kYText}) {
            plat::testing::type(d.edit(id), "Nytt");
            paint(d);
            EXPECT_EQ(d.itemText(kEquation), "Y = 3 + 2 * X") << id;
            EXPECT_EQ(g_plotDataPoints[1], 4) << id;
        }
        EXPECT_STREQ(g_plotTitle, "Nytt");
        EXPECT_STREQ(g_plotYText, "Nytt");
        d.button(kCalculate)->simulatePress();
        paint(d);
        EXPECT_EQ(g_plotDataPoints[1], 5);
        EXPECT_EQ(d.itemText(kEquation), "Y = 2.5 + 2.3 * X");
    });
}

// ---------------------------------------------------------------------------------------------
// Data sets

TEST_F(FuncplotTest, ListShowsTheRecordsOfTheLanguage) {
    const struct {
        const char* what;
        int language;
        std::string file; // written to the language's file
        std::vector<std::string> entries;
        int selection;
    } cases[] = {
        {"one record", 47, named("Linje").bytes() + kEnd, {"Linje"}, 0},
        {"only the record line", 47, kEnd, {}, -1},
        {"no file", 47, "", {}, -1},
        {"English file", 44, named("Line").bytes() + named("Curve").bytes() + kEnd, {"Line", "Curve"}, 0},
    };
    for (const auto& c : cases) {
        SetUp();
        g_language = c.language;
        if (c.file.empty())
            base::removeFile("dats\\datfiles\\atomdata\\noplot.dat");
        else
            dir.write(c.language == 47 ? kNoFile : kEnFile, c.file);
        run([&](Cwm_FUNCPLOTDlg& d) {
            EXPECT_EQ(listEntries(d.listBox(kList)), c.entries) << c.what;
            EXPECT_EQ(d.listBox(kList)->curSel(), c.selection) << c.what;
        });
    }
}

// The fields of a data set the tests store: name, title, axis texts, limits, data.
void typeSet(Cwm_FUNCPLOTDlg& d, const char* name) {
    d.setItemText(kName, name);
    d.setItemText(kTitle, "Title");
    d.setItemText(kXText, "X");
    d.setItemText(kYText, "Y");
    const char* limits[4] = {"0", "4", "0", "10"};
    for (int i = 0; i < 4; ++i)
        d.setItemText(kLimits[i], limits[i]);
    d.setItemText(kData, "1 5\r\n2 7\r\n3 9");
}

TEST_F(FuncplotTest, EditsRewriteTheFileAndKeepTheListInStep) {
    g_fitType = 4;
    const struct {
        const char* what;
        std::string file;
        int selection; // before the edit
        const char* name;
        int button;
        std::string written;
        std::vector<std::string> entries;
        int selectionAfter;
    } cases[] = {
        {"first record into a file of one record line",
         kEnd,
         -1,
         "Ny",
         kAfter,
         named("Ny").bytes() + kEnd,
         {"Ny"},
         0},
        {"first record with Before", kEnd, -1, "Ny", kBefore, named("Ny").bytes() + kEnd, {"Ny"}, 0},
        {"Before the second",
         named("A").bytes() + named("B").bytes() + kEnd,
         1,
         "Ny",
         kBefore,
         named("A").bytes() + named("Ny").bytes() + named("B").bytes() + kEnd,
         {"A", "Ny", "B"},
         1},
        {"After the last",
         named("A").bytes() + named("B").bytes() + kEnd,
         1,
         "Ny",
         kAfter,
         named("A").bytes() + named("B").bytes() + named("Ny").bytes() + kEnd,
         {"A", "B", "Ny"},
         2},
        {"Replace with the same name",
         named("A").bytes() + named("B").bytes() + kEnd,
         0,
         "A",
         kReplace,
         named("A").bytes() + named("B").bytes() + kEnd,
         {"A", "B"},
         0},
        {"Replace with a new name",
         named("A").bytes() + named("B").bytes() + kEnd,
         1,
         "C",
         kReplace,
         named("A").bytes() + named("C").bytes() + kEnd,
         {"A", "C"},
         1},
        {"Delete the only one", named("A").bytes() + kEnd, 0, "", kDelete, kEnd, {}, -1},
        {"Delete the last",
         named("A").bytes() + named("B").bytes() + kEnd,
         1,
         "",
         kDelete,
         named("A").bytes() + kEnd,
         {"A"},
         0},
        {"a backslash leading the name", kEnd, -1, "\\Ny", kAfter, named(" Ny").bytes() + kEnd, {" Ny"}, 0},
    };
    for (const auto& c : cases) {
        SetUp();
        g_fitType = 4;
        dir.write(kNoFile, c.file);
        run([&](Cwm_FUNCPLOTDlg& d) {
            d.listBox(kList)->setCurSel(c.selection);
            typeSet(d, c.name);
            d.button(c.button)->simulatePress();
            EXPECT_EQ(listEntries(d.listBox(kList)), c.entries) << c.what;
            EXPECT_EQ(d.listBox(kList)->curSel(), c.selectionAfter) << c.what;
            if (c.name[0] == '\\') {
                EXPECT_EQ(d.itemText(kName), " Ny") << c.what << ": the field shows what is stored";
            }
        });
        EXPECT_EQ(dir.read(kNoFile), c.written) << c.what;
        EXPECT_TRUE(testsupport::noTempFileLeft(dir)) << c.what;
        EXPECT_TRUE(boxes.empty()) << c.what;
    }
}

TEST_F(FuncplotTest, RecordHoldsTheFieldsOptionsAndModel) {
    dir.write(kNoFile, kEnd);
    g_fitType = 9;
    g_plotHidePoints = 1;
    g_plotGrid = 0;
    g_plotFrame = 1;
    run([&](Cwm_FUNCPLOTDlg& d) {
        d.setItemText(kName, "M\xE5ling");
        d.setItemText(kTitle, "\\Tittel");
        d.setItemText(kXText, "t (s)");
        d.setItemText(kYText, "c (mol/l)");
        d.setItemText(kLimits[1], "1e3");
        d.setItemText(kData, "0 1\\2\r\n1 2\r\n2 3");
        d.button(kAfter)->simulatePress();
    });
    EXPECT_EQ(dir.read(kNoFile), crlf({"\\",
                                       "M\xE5ling",
                                       "",
                                       " Tittel",
                                       "t (s)",
                                       "c (mol/l)",
                                       "",
                                       "1e3",
                                       "",
                                       "",
                                       "10100",
                                       "",
                                       "9",
                                       "0 1 2\x07"
                                       "1 2\x07"
                                       "2 3",
                                       "",
                                       "",
                                       "",
                                       "",
                                       "",
                                       "",
                                       "\\"}));
}

TEST_F(FuncplotTest, RefusedEditsShowTheirBoxesAndChangeNothing) {
    const std::string file = named("Linje").bytes() + named("Parabel").bytes() + kEnd;
    const struct {
        const char* what;
        int language;
        int selection;
        const char* name;
        int button;
        std::string box;
    } cases[] = {
        {"no selection", 47, -1, "Ny", kBefore, testsupport::kHighlightNorwegian},
        {"no selection", 44, -1, "Ny", kReplace, testsupport::kHighlightEnglish},
        {"a name in the list, other case", 47, 0, "PARABEL", kAfter, kDuplicateNorwegian},
        {"Replace with another entry's name", 44, 0, "parabel", kReplace, kDuplicateEnglish},
    };
    for (const auto& c : cases) {
        SetUp();
        g_language = c.language;
        dir.write(c.language == 47 ? kNoFile : kEnFile, file);
        run([&](Cwm_FUNCPLOTDlg& d) {
            d.listBox(kList)->setCurSel(c.selection);
            typeSet(d, c.name);
            d.button(c.button)->simulatePress();
            EXPECT_EQ(listEntries(d.listBox(kList)), (std::vector<std::string>{"Linje", "Parabel"}))
                << c.what;
        });
        EXPECT_EQ(boxes, std::vector<std::string>{c.box}) << c.what;
        EXPECT_EQ(dir.read(c.language == 47 ? kNoFile : kEnFile), file) << c.what;
    }
}

TEST_F(FuncplotTest, AFailedRewriteKeepsTheFileAndTheList) {
    const std::string file = named("Linje").bytes() + named("Parabel").bytes() + kEnd;
    for (auto fault : {base::testing::FileFault::Read, base::testing::FileFault::Open,
                       base::testing::FileFault::Write, base::testing::FileFault::Rename}) {
        for (int button : {kAfter, kDelete}) {
            SetUp();
            dir.write(kNoFile, file);
            run([&](Cwm_FUNCPLOTDlg& d) {
                d.listBox(kList)->setCurSel(1);
                typeSet(d, "Ny");
                base::testing::injectFileFault(fault);
                d.button(button)->simulatePress();
                base::testing::injectFileFault(base::testing::FileFault::None);
                EXPECT_EQ(listEntries(d.listBox(kList)), (std::vector<std::string>{"Linje", "Parabel"}));
                EXPECT_EQ(d.listBox(kList)->curSel(), 1);
            });
            EXPECT_EQ(dir.read(kNoFile), file);
            EXPECT_TRUE(testsupport::noTempFileLeft(dir));
            EXPECT_EQ(boxes, std::vector<std::string>{listbox::rewriteFailedText(47)});
        }
    }
}

TEST_F(FuncplotTest, LoadFillsTheFieldsOptionsAndModel) {
    Set a = named("Hel");
    a.title = "  Tittel";
    a.options = "10000";
    a.code = "9";
    a.data = "0 1\x07"
             "1 3\x07"
             "2 4\x07";
    Set shortOptions = named("Kort");
    shortOptions.options = "1111";
    shortOptions.code = "3";
    Set codeZero = named("Null");
    codeZero.code = "0";
    codeZero.options = "10000";
    Set codeEleven = named("Elleve");
    codeEleven.code = "11";
    codeEleven.options = "10000";
    dir.write(kNoFile, a.bytes() + shortOptions.bytes() + codeZero.bytes() + codeEleven.bytes() + kEnd);
    const struct {
        int entry;
        std::array<int, 3> options; // hide points, grid, frame (from 0, 1, 1)
        int fitType;
        int fitEntry;
    } cases[] = {
        {0, {1, 0, 0}, 9, 7},
        {1, {1, 0, 0}, 3, 1}, // a short option line leaves the options as the first load set them
        {2, {1, 0, 0}, 0, -1},
        {3, {1, 0, 0}, 11, -1},
    };
    g_plotHidePoints = 0;
    run([&](Cwm_FUNCPLOTDlg& d) {
        for (const auto& c : cases) {
            plat::testing::doubleClickItem(d.listBox(kList), c.entry);
            EXPECT_EQ((std::array<int, 3>{g_plotHidePoints, g_plotGrid, g_plotFrame}), c.options) << c.entry;
            EXPECT_EQ((std::array<int, 3>{d.button(kHidePoints)->check(), d.button(kGrid)->check(),
                                          d.button(kFrame)->check()}),
                      c.options)
                << c.entry;
            EXPECT_EQ(g_fitType, c.fitType) << c.entry;
            EXPECT_EQ(d.listBox(kFitList)->curSel(), c.fitEntry) << c.entry;
            if (c.entry == 0) {
                EXPECT_EQ(d.itemText(kName), "Hel");
                EXPECT_EQ(d.itemText(kTitle), "  Tittel");
                EXPECT_EQ(d.itemText(kData), "0 1\r\n1 3\r\n2 4\r\n");
                EXPECT_EQ(limits(d), (std::array<std::string, 4>{"0", "4", "0", "10"}));
            }
        }
        // The loader matches the name exactly: an entry whose case differs loads nothing.
        d.listBox(kList)->insertString(0, "hel");
        d.setItemText(kName, "unchanged");
        plat::testing::doubleClickItem(d.listBox(kList), 0);
        EXPECT_EQ(d.itemText(kName), "unchanged");
    });
    EXPECT_TRUE(boxes.empty());
}

// ---------------------------------------------------------------------------------------------
// The limit boxes: once for each change of the data, an option or the model, never from a paint

TEST_F(FuncplotTest, LimitBoxesAreShownOncePerChange) {
    std::string pairs;
    for (int i = 0; i < 250; ++i)
        pairs += std::to_string(i) + " " + std::to_string(i % 7) + "\r\n";
    const std::string tooMany = "FOR MANGE TALLPAR\n\nMax 200 X,Y-punkter!";
    const std::string tooLong = "FOR MANGE TEGN I EDITERINGSFELTET DATA: (X Y)";
    run([&](Cwm_FUNCPLOTDlg& d) {
        d.setItemText(kData, pairs.c_str());
        d.button(kCalculate)->simulatePress();
        EXPECT_EQ(boxes, std::vector<std::string>{tooMany});
        // Paints, whatever their cause, and "Beregn" without a change show nothing more.
        for (int i = 0; i < 3; ++i) {
            d.invalidate(true);
            paint(d);
        }
        d.button(kCalculate)->simulatePress();
        paint(d);
        EXPECT_EQ(boxes.size(), 1u);
        EXPECT_EQ(g_plotDataPoints[1], 202) << "the plot is drawn from what was read";

        d.button(kGrid)->simulatePress();
        plat::testing::clickItem(d.listBox(kFitList), 3);
        paint(d);
        EXPECT_EQ(boxes, (std::vector<std::string>{tooMany, tooMany, tooMany}));

        const std::string padded = "1 2 3 4" + std::string(7668, ' ');
        d.setItemText(kData, padded.c_str());
        d.button(kCalculate)->simulatePress();
        paint(d);
        EXPECT_EQ(boxes.back(), tooLong);
        EXPECT_EQ(boxes.size(), 4u);
    });
    for (const auto& box : plat::testing::messageBoxes())
        EXPECT_FALSE(box.deferred) << "no box from within a paint";
}

// ---------------------------------------------------------------------------------------------
// Drawing the tables into a picture

class PlotDrawing : public ::testing::Test {
  protected:
    void SetUp() override {
        g_plotGrid = 0;
        g_plotFrame = 0;
        g_plotHidePoints = 0;
        plotstate::setPaintLayout(true);
        g_plotTitle[0] = g_plotXText[0] = g_plotYText[0] = '\0';
    }
    static void setPoints(const std::vector<std::array<int, 2>>& points) {
        for (std::size_t i = 0; i < points.size(); ++i) {
            g_plotDataPoints[2 + i] = points[i][0];
            g_plotDataPoints[kPlotPointCapacity + 2 + i] = points[i][1];
        }
        g_plotDataPoints[1] = static_cast<int>(points.size()) + 1;
    }
    // Dark pixels in the square of half-width r around (x, y).
    static int dark(const plat::ImageDc& dc, int x, int y, int r) {
        int n = 0;
        for (int py = y - r; py <= y + r; ++py)
            for (int px = x - r; px <= x + r; ++px)
                if (px >= 0 && py >= 0 && px < 497 && py < 426 && dc.pixel(px, py) != plat::kWhite) ++n;
        return n;
    }
    // The leftmost dark column in rows top to bottom, or -1.
    static int leftmost(const plat::ImageDc& dc, int top, int bottom) {
        for (int x = 0; x < 497; ++x)
            for (int y = top; y < bottom; ++y)
                if (dc.pixel(x, y) != plat::kWhite) return x;
        return -1;
    }
    testsupport::GlobalsScope globals;
};

TEST_F(PlotDrawing, PointsOnTheFrameAreDrawnAndThoseOutsideNot) {
    const struct {
        std::array<int, 2> point;
        bool drawn;
    } cases[] = {
        {{80, 300}, true},  {{79, 250}, false},  {{420, 200}, true}, {{421, 340}, false},
        {{200, 180}, true}, {{250, 179}, false}, {{300, 380}, true}, {{350, 381}, false},
    };
    std::vector<std::array<int, 2>> points;
    for (const auto& c : cases)
        points.push_back(c.point);
    setPoints(points);
    for (int hide : {0, 1}) {
        g_plotHidePoints = hide;
        plat::ImageDc dc(497, 426);
        DrawPlot(dc);
        for (const auto& c : cases)
            EXPECT_EQ(dark(dc, c.point[0], c.point[1], 6) > 0, c.drawn && hide == 0)
                << c.point[0] << "," << c.point[1] << " hidden " << hide;
    }
}

TEST_F(PlotDrawing, TheCurveBreaksAtABreakEntry) {
    setPoints({{0, 0}});
    const float entries[][2] = {{100, 300}, {150, 300}, {kPlotBreak, kPlotBreak}, {kPlotBreak, kPlotBreak},
                                {200, 250}, {250, 250}};
    for (int k = 0; k < 6; ++k) {
        g_plotCurve[2 + k] = entries[k][0];
        g_plotCurve[kPlotCurveCapacity + 2 + k] = entries[k][1];
    }
    g_plotCurve[1] = 7;
    plat::ImageDc dc(497, 426);
    DrawPlot(dc);
    EXPECT_GT(dark(dc, 125, 300, 1), 0) << "the segment before the break";
    EXPECT_GT(dark(dc, 225, 250, 1), 0) << "the segment after it";
    EXPECT_EQ(dark(dc, 175, 275, 20), 0) << "nothing across the break";
    EXPECT_EQ(dark(dc, 40, 100, 39), 0) << "nothing towards the break's coordinates";
}

// The text is drawn whole, its blanks included, 10 pixels further right per leading blank.
TEST_F(PlotDrawing, TitleMovesTenPixelsPerLeadingBlank) {
    const struct {
        int height, left, top;
        char* text;
    } texts[] = {{34, 1, 135, g_plotTitle}, {20, 80, 404, g_plotXText}};
    for (const auto& t : texts) {
        for (int blanks = 0; blanks < 3; ++blanks) {
            g_plotTitle[0] = g_plotXText[0] = '\0';
            const std::string text = std::string(blanks, ' ') + "Tittel";
            std::strcpy(t.text, text.c_str());
            plat::ImageDc dc(497, 426);
            DrawPlot(dc);
            plat::ImageDc reference(497, 426);
            plat::Font font("Times New Roman", t.height);
            reference.select(&font);
            reference.textOut(t.left + 10 * blanks, t.top, text.c_str());
            EXPECT_EQ(leftmost(dc, t.top, t.top + t.height), leftmost(reference, t.top, t.top + t.height))
                << t.height << ", " << blanks << " blanks";
            EXPECT_GE(leftmost(dc, t.top, t.top + t.height), t.left + 10 * blanks + 2 * blanks)
                << "the blanks are drawn too";
        }
    }
}

TEST_F(PlotDrawing, ALongYLabelSendsTheYTextToTheEdge) {
    std::strcpy(g_plotYText, "Yaxis");
    const struct {
        const char* label;
        int labelLeft;
        int textLeft;
    } cases[] = {
        {"0", 67, 39},
        {"-1.23457E+12", -15, 1},
    };
    for (const auto& c : cases) {
        plotstate::setPaintLayout(true);
        setPoints({{0, 0}});
        g_plotTicks[kPlotYTickLast] = 2;
        g_plotTicks[2 * kPlotTickCapacity + 2] = 80;
        g_plotTicks[3 * kPlotTickCapacity + 2] = 200;
        std::strcpy(g_plotTickLabels[1][2], c.label);
        plat::ImageDc dc(497, 426);
        DrawPlot(dc);
        EXPECT_EQ(g_plotLayout.yLabelLeft, c.labelLeft) << c.label;
        EXPECT_EQ(plotstate::yTextLeft(), c.textLeft) << c.label;
        // The upward text lies in the 20 pixels right of its x, ending at y 380.
        EXPECT_GT(dark(dc, c.textLeft + 10, 360, 10), 0) << c.label;
        EXPECT_EQ(dark(dc, c.textLeft + 10, 395, 10), 0) << c.label;
    }
}

// A Y-axis text longer than the room up to the title is cut below the title's bottom (on
// screen and on paper); without a title it may run up to the top of the plot's area.
TEST_F(PlotDrawing, ALongYTextStopsBelowTheTitle) {
    const char* longText = "Konsentrasjon av kaliumnitrat i vann (mol/l)";
    setPoints({{200, 300}});
    auto screen = [](const char* title, const char* yText) {
        std::strcpy(g_plotTitle, title);
        std::strcpy(g_plotYText, yText);
        plotstate::setPaintLayout(true);
        auto dc = std::make_unique<plat::ImageDc>(497, 426);
        DrawPlot(*dc);
        return dc;
    };
    auto paper = [](const char* title, const char* yText) {
        std::strcpy(g_plotTitle, title);
        std::strcpy(g_plotYText, yText);
        auto dc = std::make_unique<plat::ImageDc>(2000, 2000, plat::kWhite, 2000); // s = 4
        DrawPlotPage(*dc);
        return dc;
    };
    const auto both = screen("Tittel", longText);
    const auto titleOnly = screen("Tittel", "");
    const int x = plotstate::yTextLeft();
    for (int y = 0; y < 169; ++y)
        for (int px = 0; px < 497; ++px)
            ASSERT_EQ(both->pixel(px, y), titleOnly->pixel(px, y)) << px << "," << y;
    EXPECT_GT(dark(*both, x + 10, 300, 10), 0) << "the Y-axis text is still there";
    EXPECT_GT(dark(*both, x + 10, 180, 10), 0) << "and reaches up to the title";

    const auto noTitle = screen("", longText);
    EXPECT_EQ(dark(*noTitle, x + 10, 131 - 10, 10), 0) << "nothing above the plot's area";
    EXPECT_GT(dark(*noTitle, x + 10, 150, 10), 0);

    const auto printed = paper("Tittel", longText);
    const auto printedTitle = paper("Tittel", "");
    for (int y = 0; y < 34 * 4; ++y)
        for (int px = 0; px < 2000; ++px)
            ASSERT_EQ(printed->pixel(px, y), printedTitle->pixel(px, y)) << px << "," << y;
    int ink = 0; // the printed Y-axis text, left of the plot below the title
    for (int y = 34 * 4; y < 380 * 4; ++y)
        for (int px = 0; px < 80 * 4; ++px)
            ink += printed->pixel(px, y) != printedTitle->pixel(px, y) ? 1 : 0;
    EXPECT_GT(ink, 0);
}

// ---------------------------------------------------------------------------------------------
// Printing

struct Page {
    plat::Bitmap bitmap;
    int width() const { return bitmap.width(); }
    bool dark(int x, int y) const { return bitmap.pixel(x, y) != plat::kWhite; }
    // Dark rows in column x from top to bottom.
    int darkRun(int x, int top, int bottom) const {
        int n = 0;
        for (int y = top; y < bottom; ++y)
            n += dark(x, y) ? 1 : 0;
        return n;
    }
    int darkInRow(int y, int left, int right) const {
        int n = 0;
        for (int x = left; x < right; ++x)
            n += dark(x, y) ? 1 : 0;
        return n;
    }
    bool blank() const {
        for (int y = 0; y < bitmap.height(); y += 1)
            for (int x = 0; x < bitmap.width(); ++x)
                if (dark(x, y)) return false;
        return true;
    }
};

// The box of the dark pixels of a picture: left, top, right, bottom (right and bottom outside).
std::array<int, 4> inkBox(const plat::Bitmap& b, int top, int bottom) {
    std::array<int, 4> box{b.width(), bottom, -1, -1};
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < b.width(); ++x)
            if (b.pixel(x, y) != plat::kWhite) {
                box[0] = std::min(box[0], x);
                box[1] = std::min(box[1], y);
                box[2] = std::max(box[2], x + 1);
                box[3] = std::max(box[3], y + 1);
            }
    return box;
}

TEST_F(FuncplotTest, PrintsOnePageScaledToThePrinter) {
    g_fitType = 4;
    g_plotGrid = 0;
    const struct {
        int width;
        int s;
    } printers[] = {{2400, 4}, {4999, 9}, {400, 1}};
    for (const auto& p : printers) {
        std::vector<plat::Bitmap> pages;
        // The limits typed below count as typed in every round, not only in the first.
        std::fill(std::begin(g_plotShownRanges), std::end(g_plotShownRanges), -1.0f);
        run([&](Cwm_FUNCPLOTDlg& d) {
            d.setItemText(kTitle, "  Plott ");
            d.setItemText(kData, "1 5\r\n2 7\r\n3 9");
            setLimits(d, {"0", "4", "0", "10"});
            d.button(kCalculate)->simulatePress();
            paint(d);
            plat::testing::setPrintResponder(
                [&] { return std::make_unique<plat::testing::ImagePrintJob>(p.width, p.width * 3 / 2); });
            EXPECT_EQ(d.PrintPlot(), 1);
            pages = plat::testing::ImagePrintJob::pages();
            EXPECT_EQ(plat::testing::ImagePrintJob::docName(), "Plott"); // the plot's title
            EXPECT_TRUE(plat::testing::ImagePrintJob::ended());
        });
        ASSERT_EQ(pages.size(), 1u) << p.width;
        const Page page{pages[0]};
        EXPECT_FALSE(page.blank()) << p.width;
        const int s = p.s;
        // The frame's top edge, 3 s device lines at |180 - 135| s, in a column of no curve.
        const int column = 250 * s;
        EXPECT_EQ(page.darkRun(column, 45 * s - 10, 45 * s + 3 * s + 10), 3 * s) << p.width;
        EXPECT_TRUE(page.dark(column, 45 * s) && page.dark(column, 45 * s + 3 * s - 1)) << p.width;
        // The X tick at X = 2 (screen x 250): s device pixels wide, below the frame's bottom edge.
        const int tickRow = (380 + 3 - 135 + 2) * s + s / 2;
        EXPECT_EQ(page.darkInRow(tickRow, column - 3 * s, column + 3 * s), s) << p.width;
        if (s == 4) {
            // The title: "Times New Roman" 136 pixels high at the top left.
            plat::ImageDc reference(p.width, 300);
            plat::Font font("Times New Roman", 136);
            reference.select(&font);
            reference.textOut(4 + 20 * s, 0, "  Plott "); // 10 s further right per leading blank, blanks drawn
            EXPECT_EQ(inkBox(pages[0], 0, 150), inkBox(reference.bitmap(), 0, 150));
        }
        // The point (1, 5) at screen (165, 280): a white centre in a black ring from radius 2 s
        // to 5 s, 2 s + s/2 lower than the screen position scaled.
        const int cx = 165 * s + s / 2, cy = (280 - 135 + 2) * s + s / 2;
        EXPECT_FALSE(page.dark(cx, cy)) << p.width;
        const int middle = 3 * s + s / 2;
        for (int d : {-middle, middle}) {
            EXPECT_TRUE(page.dark(cx + d, cy)) << p.width << " across " << d;
            EXPECT_TRUE(page.dark(cx, cy + d)) << p.width << " down " << d;
        }
        EXPECT_FALSE(page.dark(cx + 5 * s + 2, cy)) << p.width; // (the curve runs through its left)
        // The curve, across a column between the points: one band about 3 s thick (a slope of
        // 40 pixels in 85 makes it a little more than 3 s in a column).
        const int band = page.darkRun(210 * s, 45 * s + 3 * s + 1, 245 * s - 1);
        EXPECT_GE(band, 3 * s) << p.width;
        EXPECT_LE(band, 4 * s + 1) << p.width;
    }
}

TEST_F(FuncplotTest, ACancelledPrintPrintsNothing) {
    { plat::testing::ImagePrintJob noPagesYet(10, 10); }
    run([&](Cwm_FUNCPLOTDlg& d) {
        d.setItemText(kData, "1 5\r\n2 7\r\n3 9");
        d.button(kCalculate)->simulatePress();
        paint(d);
        plat::testing::setPrintResponder([] { return std::unique_ptr<plat::PrintJob>(); });
        EXPECT_EQ(d.PrintPlot(), 0);
        d.button(kPrint)->simulatePress();
        EXPECT_TRUE(plat::testing::ImagePrintJob::pages().empty());
    });
    EXPECT_TRUE(boxes.empty());
}

TEST_F(FuncplotTest, PrintsIntoAPdfFile) {
    const std::string pdf = dir.path() + "/plot.pdf";
    run([&](Cwm_FUNCPLOTDlg& d) {
        d.setItemText(kTitle, "Plott");
        d.setItemText(kData, "1 5\r\n2 7\r\n3 9");
        d.button(kCalculate)->simulatePress();
        paint(d);
        plat::testing::setPrintResponder([&] { return plat::pdfPrintJob(pdf.c_str(), 300); });
        d.button(kPrint)->simulatePress();
    });
    const std::string bytes = dir.read("plot.pdf");
    ASSERT_GT(bytes.size(), 1000u);
    EXPECT_EQ(bytes.substr(0, 5), "%PDF-");
}

// A full plot (200 points, the fitted curve, grid and frame) printed into a PDF file at the
// PDF job's own resolution: thick lines and rings are drawn with wide pens and filled
// rectangles, not as dozens of one-pixel lines sent pixel by pixel, so the file stays small;
// its title is the plot's title.
TEST_F(FuncplotTest, APrintedPlotIsASmallPdfNamedAfterItsTitle) {
    const std::string pdf = dir.path() + "/plot.pdf";
    std::string data;
    for (int i = 0; i < 200; ++i)
        data += std::to_string(i) + " " + std::to_string(10 + i * (i % 7)) + "\r\n";
    g_plotGrid = 1;
    g_plotFrame = 1;
    g_plotHidePoints = 0;
    run([&](Cwm_FUNCPLOTDlg& d) {
        d.setItemText(kTitle, " Damptrykk");
        d.setItemText(kXText, "Temperatur");
        d.setItemText(kYText, "Trykk");
        d.setItemText(kData, data.c_str());
        d.button(kCalculate)->simulatePress();
        paint(d);
        plat::testing::setPrintResponder([&] { return plat::pdfPrintJob(pdf.c_str()); });
        EXPECT_EQ(d.PrintPlot(), 1);
    });
    const std::string bytes = dir.read("plot.pdf");
    ASSERT_EQ(bytes.substr(0, 5), "%PDF-");
    EXPECT_LT(bytes.size(), 500u * 1000u);
    // The document title, as the PDF holds it: UTF-16 with its byte-order mark.
    std::string title = "\xFE\xFF";
    for (char c : std::string("Damptrykk"))
        title += std::string(1, '\0') + c;
    EXPECT_NE(bytes.find("/Title (" + title + ")"), std::string::npos);
}

// ---------------------------------------------------------------------------------------------
// Print options

TEST_F(FuncplotTest, PrintOptionsKeepAPositiveNumber) {
    g_printPoints = 0;
    std::vector<std::string> shown;
    auto leaveWith = [&](Cwm_PRINTOPTDlg& dlg, const char* typed) {
        dlg.edit(100)->setFocus();
        dlg.setItemText(100, typed);
        dlg.button(2)->setFocus(); // the field loses the focus, as when "Avslutt" is clicked
        plat::testing::pump();
        shown.push_back(dlg.itemText(100));
    };
    // Reached from the plot dialog's hidden button.
    std::string opened;
    h.run<Cwm_FUNCPLOTDlg>(
        Run_FUNCPLOT, [&](Cwm_FUNCPLOTDlg& d) { d.button(146)->simulatePress(); },
        [&](plat::Dialog& d) { opened = d.templateName(); });
    EXPECT_EQ(opened, "PRINTOPT");
    h.run<Cwm_PRINTOPTDlg>(Run_PRINTOPT, [&](Cwm_PRINTOPTDlg& d) {
        testsupport::expectTexts(
            d, "PRINTOPT",
            {{101, "Antall utskriftspunkter i X-retning:"}, {100, "Automatisk"}, {2, "Avslutt"}});
        leaveWith(d, "250");
        EXPECT_EQ(g_printPoints, 250);
        leaveWith(d, "0");
        EXPECT_EQ(g_printPoints, 250);
    });
    EXPECT_EQ(shown, (std::vector<std::string>{"250", "Automatisk"}));
    h.run<Cwm_PRINTOPTDlg>(Run_PRINTOPT, [&](Cwm_PRINTOPTDlg& d) { EXPECT_EQ(d.itemText(100), "250"); });
    EXPECT_TRUE(boxes.empty());
}

// ---------------------------------------------------------------------------------------------
// Texts

TEST_F(FuncplotTest, TextsFollowTheLanguage) {
    const struct {
        int language;
        const char* caption;
        testsupport::ControlTexts texts;
        std::vector<std::string> models;
    } cases[] = {
        {44,
         "CURVE FIT",
         {{2, "Close"},
          {111, "Function:"},
          {113, "R  :"},
          {131, "2"},
          {132, "SSE:"},
          {142, "Fig.text:            Title                                                   X-axis        "
                "                              Y-axis"},
          {124, "       X min                X max                Y min               Y max"},
          {kGrid, "Grid"},
          {kFrame, "Frame"},
          {kHidePoints, "Hide points"},
          {kCalculate, "Calculate"},
          {138, "Data ( X  Y )"},
          {144, "Curve"},
          {129, "Name (X Y data)"},
          {127, "Edit list box"},
          {128, "Save"},
          {kBefore, "Before"},
          {kAfter, "After"},
          {kReplace, "Replace"},
          {kDelete, "Delete"},
          {103, "No function"},
          {110, "Best fit"}},
         {"Best fit", "No fit"}},
        {47,
         "KURVETILPASNING",
         {{2, "Lukk"},
          {111, "Funksjon :"},
          {142,
           "Fig.tekst:          Tittel                                                   X-akse          "
           "                            Y-akse"},
          {124, "        X min                X max               Y min                   Y max"},
          {kGrid, "Gitter"},
          {kFrame, "Ramme"},
          {kHidePoints, "Skjul punkter"},
          {kCalculate, "Beregn"},
          {144, "Kurve"},
          {129, "Navn (X Y data)"},
          {127, "Editere listeboks"},
          {128, "Lagre"},
          {kBefore, "F\xF8r"},
          {kAfter, "Etter"},
          {kReplace, "Erstatte"},
          {kDelete, "Fjerne"},
          {103, "Ingen funk."},
          {110, "Beste funk."}},
         {"Beste tilpasning", "Ingen tilpasning"}},
    };
    for (const auto& c : cases) {
        SetUp();
        g_language = c.language;
        g_fitType = 6;
        run([&](Cwm_FUNCPLOTDlg& d) {
            testsupport::expectTexts(d, c.caption, c.texts);
            const std::vector<std::string> models = listEntries(d.listBox(kFitList));
            ASSERT_EQ(models.size(), 9u);
            EXPECT_EQ(models[0], c.models[0]);
            EXPECT_EQ(models[1], c.models[1]);
            EXPECT_EQ(models[8], "Y=A+B*X+C*X^2");
            EXPECT_EQ(d.listBox(kFitList)->curSel(), 4) << "the model of the settings";
            EXPECT_EQ(d.button(kGrid)->check(), 1);
            EXPECT_EQ(d.button(kFrame)->check(), 1);
            EXPECT_EQ(d.button(kHidePoints)->check(), 0);
            for (int id : {1, 103, 110, 126, 146, 147, 10175}) {
                EXPECT_FALSE(d.item(id)->isVisible()) << id;
                EXPECT_FALSE(d.item(id)->isEnabled()) << id;
            }
        });
    }
}

} // namespace
