// The molecule viewer's readers on arbitrary bytes, followed by a turn and the ellipse list
// of a paint. The first byte chooses: bit 0 reads the rest as the element settings file
// (then a fixed molecule), otherwise as a PDB file with a fixed element table; bit 1 point
// mode while dragging; bit 2 the language; the next bytes also give the drag's two moves.
// Checked: every text stays terminated within its limits, the atom table within its bounds
// with finite coordinates and valid elements, the scale positive and finite, the depth keys
// sorted and every ellipse box of the fixed table ordered.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "base/settings.h"
#include "plotting/molview.h"
#include "plotting/pdbreader.h"
#include "support/workfolder.h"

namespace {

using fuzzsupport::check;

const char* const kTable =
    "\\\r\ns\r\n0.3\r\ns\r\n1\r\ns\r\n1\r\nf\r\ndats\\pdb\\\r\n\\\r\n"
    "\\\r\nXx\r\n0\r\n1.5\r\n\r\n\r\n18\r\n128\r\n179\r\nDummy\r\nUkjent\r\n"
    "\\\r\nH\r\n1\r\n1.2\r\n0.37\r\n\r\n255\r\n255\r\n255\r\nHydrogen\r\nHydrogen\r\n"
    "\\\r\nHe\r\n2\r\n1.4\r\n0.32\r\n\r\n217\r\n255\r\n255\r\nHelium\r\nHelium\r\n"
    "\\\r\nC\r\n6\r\n1.7\r\n0.77\r\n\r\n128\r\n128\r\n128\r\nCarbon\r\nKarbon\r\n"
    "\\\r\nO\r\n8\r\n1.55\r\n0.73\r\n\r\n255\r\n13\r\n13\r\nOxygen\r\nOksygen\r\n"
    "\\\r\nFe\r\n26\r\n2.05\r\n1.25\r\n\r\n128\r\n122\r\n199\r\nIron\r\nJern\r\n"
    "\\\r\nHg\r\n80\r\n2.05\r\n1.49\r\n\r\n181\r\n181\r\n194\r\nMercury\r\nKvikks\xF8lv\r\n\\\r\n";

const char* const kMolecule =
    "COMPND    water\r\n"
    "HETATM    1  O   HOH     1       0.922   0.053   0.081  1.00  0.00           O\r\n"
    "HETATM    2  H   HOH     0       1.890   0.027   0.043  1.00  0.00           H\r\n"
    "HETATM    3  H   HOH     0       0.643  -0.472  -0.684  1.00  0.00           H\r\n";

void writeFile(const char* path, const void* data, size_t size) {
    fuzzsupport::writeFile(path, std::string_view(static_cast<const char*>(data), size));
}

bool terminatedBelow(const char* text, size_t limit) {
    return std::memchr(text, '\0', limit) != nullptr;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    fuzzsupport::enterWorkFolder("pdbreader", {"dats"});
    const uint8_t control = data[0];
    const char* body = reinterpret_cast<const char*>(data + 1);
    const size_t bodySize = size - 1;
    g_language = (control & 4) != 0 ? 44 : 47;
    g_viewPointMode = (control & 2) != 0 ? 1 : 0;

    static bool tableWritten = false; // the settings file holds the fixed table
    if ((control & 1) != 0) {
        writeFile("dats/mwpara.dat", body, bodySize);
        tableWritten = false;
        readViewerParameters();
        readPdbData(kMolecule, std::strlen(kMolecule));
    } else {
        if (!tableWritten) writeFile("dats/mwpara.dat", kTable, std::strlen(kTable));
        tableWritten = true;
        readViewerParameters();
        readPdbData(body, bodySize);
    }

    check(g_viewElementCount >= 0 && g_viewElementCount <= kViewElementSlots);
    for (const ViewerElementRecord& e : g_viewElements) {
        check(terminatedBelow(e.symbol, sizeof e.symbol));
        check(terminatedBelow(e.name, sizeof e.name));
        check(e.atomCount >= 0);
    }
    check(terminatedBelow(g_pdbFolder, sizeof g_pdbFolder));
    check(g_atomCount >= 0 && g_atomCount <= kMaxViewAtoms && g_pdbAtomRecords >= g_atomCount);
    check(std::strlen(g_pdbFileInfo) < 1000);
    check(terminatedBelow(g_pdbStatistics, sizeof g_pdbStatistics));
    const std::string total = "TOTAL = " + std::to_string(g_pdbAtomRecords);
    const size_t statsLength = std::strlen(g_pdbStatistics);
    check(statsLength >= total.size() &&
          std::strcmp(g_pdbStatistics + statsLength - total.size(), total.c_str()) == 0);
    check(std::isfinite(g_viewParams.scale) && g_viewParams.scale > 0.0f);
    for (int i = 0; i < g_atomCount; ++i) {
        const ViewAtom& a = g_atoms[i];
        check(std::isfinite(a.x) && std::isfinite(a.y) && std::isfinite(a.z));
        check(a.element >= 0 && a.element < kViewElementSlots);
    }

    // A drag of two moves from the centre, then a paint's ellipse list.
    const int dx = size > 1 ? static_cast<int8_t>(data[1]) : 7;
    const int dy = size > 2 ? static_cast<int8_t>(data[2]) : -3;
    viewDragStart({200, 200}, true);
    viewDragMove({200 + dx, 200 + dy}, true, true);
    viewDragMove({200 + 2 * dx + 300, 200 - dy}, true, true);
    for (int i = 0; i < g_atomCount; ++i)
        check(std::isfinite(g_atoms[i].x) && std::isfinite(g_atoms[i].y) && std::isfinite(g_atoms[i].z));
    static AtomEllipse boxes[kMaxViewAtoms];
    const int n = buildAtomEllipses(boxes);
    check(n == g_atomCount);
    for (int i = 0; i < n; ++i) {
        if (i > 0) check(!(g_depthKeys[i] < g_depthKeys[i - 1]));
        // The fixed table's radii are positive; a settings file may give any radius.
        if ((control & 1) == 0) check(boxes[i].left <= boxes[i].right && boxes[i].top <= boxes[i].bottom);
    }
    viewDragEnd({0, 0}, true);
    return 0;
}
