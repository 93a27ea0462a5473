// The viewer's shipped files: mwpara.dat and every sample molecule load with the program's
// own readers, with the figures of their sources, and every molecule fits the drawing area.
#include "viewer_support.h"

#include "engine/elements.h"
#include "support/shipped.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using viewertest::ViewerTest;

std::vector<std::string> shippedMolecules() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(std::string(ATOLYN_DATA_DIR) + "/pdb"))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class ShippedViewerData : public ViewerTest {
  protected:
    void SetUp() override {
        ViewerTest::SetUp();
        dir.write("dats/mwpara.dat", testsupport::shippedFile("mwpara.dat"));
        for (const std::string& name : shippedMolecules())
            dir.write("dats/pdb/" + name, testsupport::shippedFile("pdb/" + name));
    }

    // The atom counts per element symbol of the loaded file.
    static std::map<std::string, int> formula() {
        std::map<std::string, int> f;
        for (int i = 0; i < g_viewElementCount; ++i)
            if (g_viewElements[i].atomCount > 0) f[g_viewElements[i].symbol] = g_viewElements[i].atomCount;
        return f;
    }
};

TEST_F(ShippedViewerData, ElementSettingsHoldEveryElement) {
    for (int language : {47, 44}) {
        g_language = language;
        readViewerParameters();
        ASSERT_EQ(g_viewElementCount, kViewElementSlots);
        EXPECT_STREQ(g_pdbFolder, "dats\\pdb\\");
        EXPECT_STREQ(g_viewElements[0].symbol, "Xx");
        EXPECT_STREQ(g_viewElements[0].name, language == 47 ? "Ukjent" : "Dummy");
        for (int z = 1; z <= kElementCount; ++z) {
            const ViewerElementRecord& e = g_viewElements[z];
            EXPECT_STREQ(e.symbol, g_elements[z - 1].symbol);
            EXPECT_EQ(e.number, z);
            EXPECT_GT(e.radius[0], 0.0f) << e.symbol;
            EXPECT_GT(std::strlen(e.name), 0u) << e.symbol;
            if (language == 47) {
                std::string name = g_elements[z - 1].name;
                name.erase(name.find_last_not_of(' ') + 1);
                EXPECT_EQ(e.name, name);
            }
        }
    }
    // Sample values of the Blue Obelisk Data Repository: van der Waals radius (scaled by 0.3),
    // covalent radius, colour.
    const struct {
        int z;
        float vdw, covalent;
        int red, green, blue;
        const char* english;
    } samples[] = {
        {1, 1.2f, 0.37f, 255, 255, 255, "Hydrogen"},  {6, 1.7f, 0.77f, 128, 128, 128, "Carbon"},
        {8, 1.55f, 0.73f, 255, 13, 13, "Oxygen"},     {26, 2.05f, 1.25f, 128, 122, 199, "Iron"},
        {80, 2.05f, 1.49f, 181, 181, 194, "Mercury"}, {103, 2.0f, 0.0f, 199, 0, 102, "Lawrencium"},
    };
    for (const auto& s : samples) {
        const ViewerElementRecord& e = g_viewElements[s.z];
        EXPECT_FLOAT_EQ(e.radius[0], s.vdw * 0.3f) << s.english;
        EXPECT_FLOAT_EQ(e.radius[1], s.covalent) << s.english;
        EXPECT_EQ(e.red, s.red) << s.english;
        EXPECT_EQ(e.green, s.green) << s.english;
        EXPECT_EQ(e.blue, s.blue) << s.english;
        EXPECT_STREQ(e.name, s.english);
    }
}

TEST_F(ShippedViewerData, EveryMoleculeLoadsWhole) {
    g_language = 47;
    readViewerParameters();
    const std::vector<std::string> names = shippedMolecules();
    ASSERT_GE(names.size(), 11u);
    for (const std::string& name : names) {
        setViewerCaption(47);
        ASSERT_TRUE(notePdbChoice((std::string(g_pdbFolder) + name).c_str()));
        EXPECT_STREQ(g_pdbFolder, "dats\\pdb\\");
        readPdbFile(("dats\\pdb\\" + name).c_str());
        EXPECT_GT(g_atomCount, 0) << name;
        EXPECT_FALSE(pdbTooManyAtoms()) << name;
        EXPECT_EQ(g_viewElements[0].atomCount, 0) << name << ": every atom has a known element";
        EXPECT_EQ(std::string(g_pdbFileInfo).rfind("COMPND    ", 0), 0u) << name;
        const std::string stats = g_pdbStatistics;
        EXPECT_EQ(stats.substr(stats.rfind("TOTAL = ")), "TOTAL = " + std::to_string(g_atomCount)) << name;

        // Drawn at the scale the file sets, the molecule lies inside the drawing area.
        AtomEllipse boxes[kMaxViewAtoms];
        const int n = buildAtomEllipses(boxes);
        for (int i = 0; i < n; ++i) {
            EXPECT_GE(boxes[i].left, 0) << name;
            EXPECT_GE(boxes[i].top, 0) << name;
            EXPECT_LE(boxes[i].right, g_viewParams.areaWidth) << name;
            EXPECT_LE(boxes[i].bottom, g_viewParams.areaHeight) << name;
        }
    }
}

TEST_F(ShippedViewerData, MoleculesHaveTheirFormulas) {
    g_language = 44;
    readViewerParameters();
    const struct {
        const char* file;
        std::map<std::string, int> formula;
    } cases[] = {
        {"water.pdb", {{"H", 2}, {"O", 1}}},
        {"chloroform.pdb", {{"H", 1}, {"C", 1}, {"Cl", 3}}},
        {"sulfuric-acid.pdb", {{"H", 2}, {"O", 4}, {"S", 1}}},
        {"caffeine.pdb", {{"H", 10}, {"C", 8}, {"N", 4}, {"O", 2}}},
        {"glucose.pdb", {{"H", 12}, {"C", 6}, {"O", 6}}},
        {"cholesterol.pdb", {{"H", 46}, {"C", 27}, {"O", 1}}},
        // Ubiquitin (1UBQ) as crystallised: no hydrogens, 58 water oxygens.
        {"ubiquitin.pdb", {{"C", 378}, {"N", 105}, {"O", 176}, {"S", 1}}},
    };
    for (const auto& c : cases) {
        readPdbFile((std::string("dats\\pdb\\") + c.file).c_str());
        EXPECT_EQ(formula(), c.formula) << c.file;
    }
    // Ubiquitin's title lines fill the file information up to its limit.
    readPdbFile("dats\\pdb\\ubiquitin.pdb");
    EXPECT_GT(std::strlen(g_pdbFileInfo), 900u);
    EXPECT_LT(std::strlen(g_pdbFileInfo), 1000u);
    EXPECT_EQ(std::string(g_pdbFileInfo).substr(0, 20), "COMPND    MOL_ID: 1;");
}

} // namespace
