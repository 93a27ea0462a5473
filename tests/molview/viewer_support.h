// Fixtures of the molecule viewer's tests: element settings files and PDB records built from
// their fields, and a test base that starts every test from the program-start state in a
// fresh working folder.
#pragma once
#include "base/settings.h"
#include "plotting/molview.h"
#include "plotting/pdbreader.h"
#include "support/globals.h"
#include "support/workdir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace viewertest {

struct Element {
    std::string symbol;
    std::string english, norwegian;
    std::string radius; // line 3
    int red, green, blue;
};

// A small table in periodic order, the dummy first (H before C, as in the real file), with
// the shipped file's figures.
inline std::vector<Element> smallTable() {
    return {
        {"Xx", "Dummy", "Ukjent", "1.5", 18, 128, 179},
        {"H", "Hydrogen", "Hydrogen", "1.2", 255, 255, 255},
        {"He", "Helium", "Helium", "1.4", 217, 255, 255},
        {"C", "Carbon", "Karbon", "1.7", 128, 128, 128},
        {"N", "Nitrogen", "Nitrogen", "1.6", 13, 13, 255},
        {"O", "Oxygen", "Oksygen", "1.55", 255, 13, 13},
        {"Ca", "Calcium", "Kalsium", "2.4", 61, 255, 0},
        {"Fe", "Iron", "Jern", "2.05", 128, 122, 199},
        {"Hg", "Mercury", "Kvikks\xF8lv", "2.05", 181, 181, 194},
    };
}

// An mwpara.dat: record 1 with the three radius scales and the folder, record 2, one record
// per element, and the closing "\" line; CR LF line ends.
inline std::string mwparaText(const std::vector<Element>& elements, const char* scale1 = "2",
                              const char* folder = "dats\\pdb\\") {
    std::string s = "\\\r\nscale 1\r\n" + std::string(scale1) +
                    "\r\nscale 2\r\n1\r\nscale 3\r\n0.5\r\nfolder\r\n" + folder + "\r\n\\\r\nelements\r\n";
    int z = 0;
    for (const Element& e : elements) {
        char rgb[64];
        std::snprintf(rgb, sizeof rgb, "%d\r\n%d\r\n%d\r\n", e.red, e.green, e.blue);
        s += "\\\r\n" + e.symbol + "\r\n" + std::to_string(z++) + "\r\n" + e.radius + "\r\n0.7\r\n3\r\n" +
             rgb + e.english + "\r\n" + e.norwegian + "\r\n";
    }
    return s + "\\\r\n";
}

// One atom record with its fields in the PDB columns: atom name in 13-16 (as written, four
// characters), coordinates in 31-38, 39-46, 47-54, the element in 77-78 when given.
inline std::string atomRecord(const char* name4, double x, double y, double z, const char* element = nullptr,
                              const char* record = "ATOM  ") {
    char line[128];
    std::snprintf(line, sizeof line, "%-6s%5d %-4.4s %3s %c%4d    %8.3f%8.3f%8.3f%6.2f%6.2f", record, 1,
                  name4, "ALA", 'A', 1, x, y, z, 1.0, 0.0);
    std::string s = line;
    if (element) {
        char tail[32];
        std::snprintf(tail, sizeof tail, "          %2s", element);
        s += tail;
    }
    return s;
}

// Every test starts from the viewer's program-start state in a fresh working folder holding
// the small element table, read in the given language; the shared state is put back after it.
class ViewerTest : public ::testing::Test {
  protected:
    void SetUp() override { molview_testing::resetViewerState(); }
    void TearDown() override { molview_testing::resetViewerState(); }

    void loadTable(int language = 44, const std::vector<Element>& elements = smallTable()) {
        g_language = language;
        dir.write("dats/mwpara.dat", mwparaText(elements));
        readViewerParameters();
    }

    // Reads PDB text as a file of the working folder.
    void readPdb(const std::string& text) {
        dir.write("mol.pdb", text);
        readPdbFile("mol.pdb");
    }

    testsupport::GlobalsScope globals_; // the settings, error text and list flag put back
    testsupport::TempWorkDir dir;
};

} // namespace viewertest
