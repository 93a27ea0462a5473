// The molecule viewer's window: its texts and settings in both languages, a file chosen in the
// file dialog with its title, statistics and title lines, the too-many-atoms box, turning by
// real mouse messages (a move to the panel ends the drag, a repaint never turns), the size
// buttons' bounds, point mode, and the drawing the window shows.
#include "base/settings.h"
#include "molview/viewer_support.h"
#include "platform/testing.h"
#include "plotting/molview.h"
#include "plotting/pdbreader.h"
#include "plotting/ui/molviewdlg.h"
#include "support/dialog_qt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using Dlg = Cwm_MOLVIEWDlg;
using plat::Point;
using viewertest::atomRecord;

constexpr int kAreaWidth = 430, kAreaHeight = 428;
constexpr const char* kMolecule = "dats\\pdb\\mol.pdb";
const plat::Rgb kCarbon = plat::rgb(128, 128, 128);
const plat::Rgb kOxygen = plat::rgb(255, 13, 13);

// A carbon at x = -1 and an oxygen at x = +1 (2 apart: 80 pixels a unit, radii 40.8 pixels at
// the first radius scale 0.3), under two title lines.
std::string twoAtoms() {
    return testsupport::crlfLines({"HEADER    TEST", "COMPND    TWO ATOMS", "REMARK   1 A LINE",
                                   atomRecord(" C  ", -1, 0, 0, "C"), atomRecord(" O  ", 1, 0, 0, "O"),
                                   "END"});
}

// `n` carbon atoms on a line.
std::string atomLine(int n) {
    std::vector<std::string> lines;
    for (int i = 0; i < n; ++i)
        lines.push_back(atomRecord(" C  ", 0.01 * i, 0, 0, "C"));
    return testsupport::crlfLines(lines);
}

// The drawing area as the window shows it, and as the viewer's drawing of the atoms as they
// stand now gives it on white.
plat::Bitmap shown(Dlg& d) {
    plat::testing::pump();
    return plat::testing::grab(&d);
}
plat::Bitmap expected() {
    static AtomEllipse boxes[kMaxViewAtoms];
    plat::ImageDc dc(kAreaWidth + 1, kAreaHeight + 1);
    DrawMolecule(dc, boxes, buildAtomEllipses(boxes));
    return dc.bitmap();
}
void expectSameDrawing(const plat::Bitmap& window, const plat::Bitmap& drawing) {
    int differ = 0;
    for (int y = 0; y <= kAreaHeight; ++y)
        for (int x = 0; x <= kAreaWidth; ++x)
            differ += window.pixel(x, y) != drawing.pixel(x, y);
    EXPECT_EQ(differ, 0);
}

struct Atom {
    float x, y, z;
};
std::vector<Atom> atoms() {
    std::vector<Atom> a;
    for (int i = 0; i < g_atomCount; ++i)
        a.push_back({g_atoms[i].x, g_atoms[i].y, g_atoms[i].z});
    return a;
}
void expectAtoms(const std::vector<Atom>& want, const char* what) {
    ASSERT_EQ(g_atomCount, static_cast<int>(want.size())) << what;
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_NEAR(g_atoms[i].x, want[i].x, 1e-5) << what << " atom " << i;
        EXPECT_NEAR(g_atoms[i].y, want[i].y, 1e-5) << what << " atom " << i;
        EXPECT_NEAR(g_atoms[i].z, want[i].z, 1e-5) << what << " atom " << i;
    }
}

class MolviewDlgTest : public ::testing::Test {
  protected:
    void SetUp() override {
        molview_testing::resetViewerState();
        g_language = 47;
        g_viewPointMode = 0;
        g_viewInfoMode = 0;
        h.dir.write("dats/mwpara.dat", viewertest::mwparaText(viewertest::smallTable(), "0.3"));
        h.dir.write("dats/pdb/mol.pdb", twoAtoms());
        chooseFile(kMolecule);
    }
    void TearDown() override { molview_testing::resetViewerState(); }

    // The file dialog answers with this path ("" cancels).
    void chooseFile(const std::string& path) {
        plat::testing::setFileDialogResponder([path](const plat::testing::FileDialogCall&) { return path; });
    }
    void run(const std::function<void(Dlg&)>& drive) { h.run<Dlg>(Run_MOLVIEW, drive); }
    static void open(Dlg& d) { d.button(100)->simulatePress(); }

    testsupport::DialogHarness h;
};

TEST_F(MolviewDlgTest, OpensWithTheLanguagesTextsAndTheStoredChoices) {
    struct Case {
        int language;
        int pointMode, infoMode;
        const char* caption;
        testsupport::ControlTexts texts;
        bool pointChecked;
        int radio;
    } cases[] = {
        {47,
         0,
         0,
         "3-D MOLEKYLFRAMVISER",
         {{2, "Lukk"},
          {105, "St\xF8rrelse"},
          {107, "Molekyl"},
          {108, "Atom"},
          {112, "Statistikk"},
          {113, "Filinformasjon"},
          {111, "Roter som punkt"},
          {103, "+"},
          {110, "-"}},
         false,
         112},
        {44,
         1,
         1,
         "MOLECULAR 3-D VIEWER",
         {{2, "Close"},
          {105, "Size"},
          {106, "File info"},
          {107, "Molecule"},
          {108, "Atom"},
          {112, "Statistics"},
          {113, "File info"}},
         true,
         113},
        // Any language but Norwegian shows the English texts; an unknown mode the file information.
        {1, 0, 2, "MOLECULAR 3-D VIEWER", {{2, "Close"}, {105, "Size"}}, false, 113},
    };
    for (const Case& c : cases) {
        g_language = c.language;
        g_viewPointMode = c.pointMode;
        g_viewInfoMode = c.infoMode;
        run([&](Dlg& d) {
            testsupport::expectTexts(d, c.caption, c.texts);
            EXPECT_EQ(d.button(111)->check(), c.pointChecked ? plat::BstChecked : plat::BstUnchecked);
            EXPECT_EQ(d.button(112)->check(), c.radio == 112 ? plat::BstChecked : plat::BstUnchecked);
            EXPECT_EQ(d.button(113)->check(), c.radio == 113 ? plat::BstChecked : plat::BstUnchecked);
            EXPECT_FALSE(d.button(111)->isVisible());
            EXPECT_FALSE(d.button(1)->isEnabled());
            EXPECT_EQ(d.itemText(102), "");
            // No molecule yet: white with the frame of the drawing area.
            const plat::Bitmap w = shown(d);
            EXPECT_EQ(w.pixel(200, 200), plat::kWhite);
            EXPECT_EQ(w.pixel(100, kAreaHeight), plat::kBlack);
            EXPECT_EQ(w.pixel(kAreaWidth, 100), plat::kBlack);
            EXPECT_EQ(w.pixel(500, 10), plat::kLightGrey); // the panel
            expectSameDrawing(w, expected());
        });
    }
    EXPECT_TRUE(h.boxes.empty());
}

TEST_F(MolviewDlgTest, OpensTheChosenFileAndShowsItsStatisticsOrTitleLines) {
    const std::string statistics = "C = 1  (Karbon)\r\nO = 1  (Oksygen)\r\nTOTAL = 2";
    const std::string info = "COMPND    TWO ATOMS\r\nREMARK   1 A LINE\r\n";
    run([&](Dlg& d) {
        open(d);
        ASSERT_EQ(plat::testing::fileDialogs().size(), 1u);
        EXPECT_EQ(plat::testing::fileDialogs()[0].filter, "PDB Files (*.PDB)|*.pdb|All Files (*.*)|*.*|");
        EXPECT_EQ(plat::testing::fileDialogs()[0].initialDir, "dats\\pdb\\");
        EXPECT_EQ(d.text(), "3-D MOLEKYLFRAMVISER - mol.pdb");
        EXPECT_EQ(d.itemText(102), statistics);
        EXPECT_STREQ(g_pdbFolder, "dats\\pdb\\");

        // The radios switch the text box and the stored choice, with the mouse and by program.
        plat::testing::click(d.button(113), {6, 5});
        EXPECT_EQ(d.itemText(102), info);
        EXPECT_EQ(g_viewInfoMode, 1);
        d.button(112)->simulatePress();
        EXPECT_EQ(d.itemText(102), statistics);
        EXPECT_EQ(g_viewInfoMode, 0);
        d.button(113)->simulatePress();

        // The two atoms in their colours, 80 pixels either side of the centre.
        const plat::Bitmap w = shown(d);
        EXPECT_EQ(w.pixel(120, 200), kCarbon);
        EXPECT_EQ(w.pixel(280, 200), kOxygen);
        EXPECT_EQ(w.pixel(200, 200), plat::kWhite);
        EXPECT_EQ(w.pixel(120, 200 - 36), kCarbon);
        EXPECT_EQ(w.pixel(120, 200 - 44), plat::kWhite);
        expectSameDrawing(w, expected());

        // Cancel changes nothing; the next file shows in the chosen text.
        chooseFile("");
        open(d);
        EXPECT_EQ(d.text(), "3-D MOLEKYLFRAMVISER - mol.pdb");
        EXPECT_EQ(g_atomCount, 2);
        h.dir.write("other.pdb", atomLine(3));
        chooseFile("other.pdb");
        open(d);
        EXPECT_EQ(d.text(), "3-D MOLEKYLFRAMVISER - other.pdb");
        EXPECT_EQ(d.itemText(102), "");
        EXPECT_EQ(g_atomCount, 3);
        EXPECT_STREQ(g_pdbFolder, "");
        expectSameDrawing(shown(d), expected());
    });
    EXPECT_TRUE(h.boxes.empty());
}

// A chosen file whose name a program path cannot carry is still opened: by the name the system
// gives it. The title shows the name as the program's text can show it; a path too long for
// the title leaves the caption alone.
TEST_F(MolviewDlgTest, OpensAChosenFileWhoseNameAProgramPathCannotCarry) {
    const std::string longPath = "dats/pdb/" + std::string(120, 'f') + "/" + std::string(140, 'n') + ".pdb";
    const struct {
        const char* name;
        std::string file;  // as the system names it, from the working folder
        const char* title; // null: not checked
    } cases[] = {
        {"UTF-8 letter of Windows-1252", "dats/pdb/m\xC3\xB8l.pdb", "3-D MOLEKYLFRAMVISER - m\xF8l.pdb"},
        {"letter outside Windows-1252", "dats/pdb/\xE6\xBC\xA2.pdb", "3-D MOLEKYLFRAMVISER - ?.pdb"},
        {"backslash in the name", "dats/pdb/a\\b.pdb", nullptr},
        {"path over 255 bytes", longPath, "3-D MOLEKYLFRAMVISER"},
    };
    const std::string statistics = "C = 1  (Karbon)\r\nO = 1  (Oksygen)\r\nTOTAL = 2";
    plat::testing::setFileDialogResponder(nullptr);
    run([&](Dlg& d) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            h.dir.write(c.file, twoAtoms());
            const std::string file = c.file;
            plat::testing::setFileDialogSelection(
                [file](const plat::testing::FileDialogCall&) { return file; });
            d.button(112)->simulatePress();
            open(d);
            EXPECT_EQ(g_atomCount, 2);
            EXPECT_EQ(d.itemText(102), statistics);
            if (c.title) {
                EXPECT_EQ(d.text(), c.title);
            }
            expectSameDrawing(shown(d), expected());
            // Between the cases an empty file, so that each case shows its own reading.
            plat::testing::setFileDialogSelection(nullptr);
            h.dir.write("empty.pdb", "");
            chooseFile("empty.pdb");
            open(d);
            EXPECT_EQ(g_atomCount, 0);
            plat::testing::setFileDialogResponder(nullptr);
        }
    });
    EXPECT_TRUE(h.boxes.empty());
}

TEST_F(MolviewDlgTest, TooManyAtomsAreToldOnceAfterEachLoad) {
    const struct {
        int language;
        int records;
        std::vector<std::string> boxes;
    } cases[] = {
        {47, 2501, {}},
        {47,
         2502,
         {"Molekylet vil bli framvist ufullstendig p.g.a. at den\n\n\xF8vre grensen for antall atomer har "
          "blitt "
          "overskredet !"}},
        {44, 3000, {"To many atoms in molecule.\n\nMany of the atoms in the molecule will not be viewed!"}},
    };
    for (const auto& c : cases) {
        g_language = c.language;
        h.dir.write("dats/pdb/mol.pdb", atomLine(c.records));
        h.clearBoxes();
        run([&](Dlg& d) {
            open(d);
            EXPECT_EQ(h.boxes, c.boxes);
            // Repaints do not tell again.
            d.invalidate();
            shown(d);
            d.button(103)->simulatePress();
            shown(d);
            EXPECT_EQ(h.boxes, c.boxes);
            EXPECT_EQ(g_atomCount, 2501);
            const std::string total = "TOTAL = " + std::to_string(c.records);
            EXPECT_NE(d.itemText(102).find(total), std::string::npos);
            // Loading the file again tells again.
            open(d);
            EXPECT_EQ(h.boxes.size(), 2 * c.boxes.size());
        });
        for (const std::string& title : h.titles)
            EXPECT_EQ(title, "ATOLYN");
    }
}

TEST_F(MolviewDlgTest, DraggingTurnsTheMoleculeAtEachMove) {
    const float c1 = std::cos(1.0f), s1 = std::sin(1.0f);
    const float c08 = std::cos(0.8f), s08 = std::sin(0.8f);
    const float c06 = std::cos(0.6f), s06 = std::sin(0.6f);
    const struct {
        const char* what;
        Point press;
        std::vector<Point> moves; // with the button held
        bool paintBetween;
        std::vector<Atom> atoms;
        bool dragging;
    } cases[] = {
        {"50 pixels left", {200, 200}, {{150, 200}}, true, {{-c1, 0, -s1}, {c1, 0, s1}}, true},
        // A move that comes before the paint of the last one still turns.
        {"five moves without a paint",
         {200, 200},
         {{190, 200}, {180, 200}, {170, 200}, {160, 200}, {150, 200}},
         false,
         {{-c1, 0, -s1}, {c1, 0, s1}},
         true},
        // The move onto the panel still turns, then the drag is over.
        {"onto the panel",
         {400, 400},
         {{440, 400}, {300, 400}},
         true,
         {{-c08, 0, s08}, {c08, 0, -s08}},
         false},
        {"to the area's width",
         {400, 300},
         {{430, 300}, {300, 300}},
         true,
         {{-c06, 0, s06}, {c06, 0, -s06}},
         false},
    };
    for (const auto& c : cases) {
        molview_testing::resetViewParams();
        run([&](Dlg& d) {
            open(d);
            plat::testing::mouseDown(&d, c.press);
            EXPECT_TRUE(g_viewDragging) << c.what;
            for (const Point& p : c.moves) {
                plat::testing::mouseMove(&d, p);
                if (c.paintBetween) shown(d);
            }
            expectAtoms(c.atoms, c.what);
            EXPECT_EQ(g_viewDragging, c.dragging) << c.what;
            expectSameDrawing(shown(d), expected());
            plat::testing::mouseUp(&d, c.moves.back());
            expectAtoms(c.atoms, c.what);
        });
    }
    // Moves with the button up turn nothing.
    run([&](Dlg& d) {
        open(d);
        plat::testing::mouseMove(&d, {200, 200});
        plat::testing::mouseMove(&d, {150, 200});
        expectAtoms({{-1, 0, 0}, {1, 0, 0}}, "button up");
    });
}

TEST_F(MolviewDlgTest, RepaintsAndSizeButtonsNeverTurnTheMolecule) {
    run([&](Dlg& d) {
        open(d);
        plat::testing::mouseDown(&d, {200, 200});
        plat::testing::mouseMove(&d, {185, 190});
        plat::testing::mouseUp(&d, {185, 190});
        const std::vector<Atom> turned = atoms();
        ASSERT_NE(turned[0].z, 0.0f);
        d.invalidate();
        shown(d);
        d.button(109)->simulatePress();
        shown(d);
        d.show(false);
        d.show(true);
        shown(d);
        expectAtoms(turned, "after repaints");
        expectSameDrawing(shown(d), expected());
    });
}

TEST_F(MolviewDlgTest, SizeButtonsStopAtTheirBoundsAndRedraw) {
    const struct {
        int id;
        bool loaded;
        int presses;
        float scale, atomSize; // afterwards
    } cases[] = {
        // Before any load the molecule "+" does nothing (15 is not below 10 x 1); "-" shrinks.
        {103, false, 3, 10.0f, 1.0f},
        {104, false, 1, 10.0f * 2 / 3, 1.0f},
        {103, true, 9, 80.0f * 1.5f * 1.5f * 1.5f * 1.5f * 1.5f, 1.0f},
        {104, true, 9, 80.0f * (2.0f / 3) * (2.0f / 3) * (2.0f / 3) * (2.0f / 3) * (2.0f / 3), 1.0f},
        {109, true, 20, 80.0f, std::pow(1.1f, 11.0f)},
        {110, true, 20, 80.0f, std::pow(10.0f / 11.0f, 12.0f)},
    };
    for (const auto& c : cases) {
        molview_testing::resetViewParams();
        run([&](Dlg& d) {
            if (c.loaded) open(d);
            for (int i = 0; i < c.presses; ++i)
                plat::testing::click(d.button(c.id));
            EXPECT_NEAR(g_viewParams.scale, c.scale, c.scale * 1e-5) << c.id;
            EXPECT_NEAR(g_viewParams.atomSize, c.atomSize, 1e-5) << c.id;
            expectSameDrawing(shown(d), expected());
        });
    }
    // The atom size lasts for the run; the molecule's size is set again by each load.
    molview_testing::resetViewParams();
    run([&](Dlg& d) {
        open(d);
        d.button(109)->simulatePress();
        d.button(103)->simulatePress();
        // One step larger: the carbon now reaches 44.9 pixels from its centre.
        EXPECT_EQ(shown(d).pixel(200 - 80 * 3 / 2, 200 - 60), kCarbon);
    });
    run([&](Dlg& d) {
        EXPECT_NEAR(g_viewParams.atomSize, 1.1f, 1e-6);
        open(d);
        EXPECT_NEAR(g_viewParams.scale, 80.0f, 1e-4);
    });
}

TEST_F(MolviewDlgTest, PointModeDrawsPointsWhileTurning) {
    run([&](Dlg& d) {
        open(d);
        d.button(111)->simulatePress();
        EXPECT_EQ(g_viewPointMode, 1);
        plat::testing::mouseDown(&d, {200, 200});
        plat::testing::mouseMove(&d, {200, 201});
        plat::Bitmap w = shown(d);
        EXPECT_EQ(w.pixel(120, 200 - 10), plat::kWhite); // a point of radius 1
        // A release at the press point keeps the points; one away from it draws the balls.
        plat::testing::mouseUp(&d, {200, 200});
        EXPECT_TRUE(g_viewDragging);
        plat::testing::mouseDown(&d, {200, 200});
        plat::testing::mouseMove(&d, {200, 202});
        plat::testing::mouseUp(&d, {200, 202});
        EXPECT_FALSE(g_viewDragging);
        w = shown(d);
        EXPECT_EQ(w.pixel(120, 200 - 10), kCarbon);
        expectSameDrawing(w, expected());
        d.button(111)->simulatePress();
        EXPECT_EQ(g_viewPointMode, 0);
    });
}

// The grey panel is the background of the size buttons' group boxes: their frames show on it.
TEST_F(MolviewDlgTest, GroupBoxFramesShowOnThePanel) {
    run([&](Dlg& d) {
        const plat::Bitmap w = shown(d);
        for (int id : {105, 107, 108}) {
            const plat::Rect r = d.button(id)->windowRect();
            const Point topLeft = d.screenToClient({r.left, r.top});
            const int midY = topLeft.y + r.height() / 2;
            int framePixels = 0;
            for (int x = topLeft.x; x < topLeft.x + 4; ++x)
                framePixels += w.pixel(x, midY) != plat::kLightGrey;
            EXPECT_GT(framePixels, 0) << id;
        }
    });
}

TEST_F(MolviewDlgTest, OpenButtonShowsItsPictureOnARaisedFace) {
    run([&](Dlg& d) {
        const plat::Bitmap picture = plat::loadBitmap("TBOPEN");
        ASSERT_FALSE(picture.isNull());
        const plat::Rect r = d.button(100)->windowRect();
        // The picture fills the face inside the 3-D frame at its own size.
        EXPECT_EQ(picture.width(), r.width() - 6);
        EXPECT_EQ(picture.height(), r.height() - 6);
        const plat::Bitmap w = shown(d);
        const Point corner = d.screenToClient({r.left, r.top});
        for (int y = 0; y < picture.height(); y += 4)
            for (int x = 0; x < picture.width(); x += 4)
                EXPECT_EQ(w.pixel(corner.x + 3 + x, corner.y + 3 + y), picture.pixel(x, y)) << x << "," << y;
    });
}

} // namespace
