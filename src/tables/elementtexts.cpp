/*
 * Turns coded element data into display text in Norwegian or English. acidBaseText and crystalText
 * map codes to fixed literals, with empty text for any unknown code. elementName and oxidationText
 * build strings from the element tables.
 */
#include "tables/elementtexts.h"

namespace elementtexts {

std::string elementName(int z) {
    if (z < 1 || z > kElementCount) return std::string();
    char english[16];
    // engname returns 1 when it has written an English name into the 16-byte buffer; any other
    // result falls back to the table's own name.
    return engname(english, z) == 1 ? std::string(english) : std::string(g_elements[z - 1].name);
}

const char* acidBaseText(int code, bool english) {
    switch (code) {
    case 3:
    case 4:
        return english ? "Acidic" : "Sur";
    case 5:
        return english ? "Amphot." : "Amfot.";
    case 6:
    case 7:
    case 8:
        return english ? "Basic" : "Basisk";
    default:
        return "";
    }
}

const char* crystalText(int code, bool english) {
    switch (code) {
    case 1:
        return english ? "Cubic, face centered" : "Flatsentrert kubisk";
    case 2:
        return english ? "Cubic, body centered" : "Romsentrert kubisk";
    case 3:
        return english ? "Cubic" : "Kubisk";
    case 4:
        return english ? "Hexagonal" : "Heksagonal";
    case 5:
        return english ? "Rhombohedral" : "Rombisk";
    case 6:
        return "Tetragonal";
    case 7:
        return english ? "Orthorhombic" : "Orthorombisk";
    case 8:
        return english ? "Monoclinic" : "Monoklin";
    default:
        return "";
    }
}

std::string oxidationText(const ElementRecord& e) {
    std::string out;
    // Stops at kOxidationSlots or the first zero state, and a comma goes before every state but
    // the first: {5, 4, 3, 2, 0} gives "5,4,3,2".
    for (int i = 0; i < kOxidationSlots && e.oxidationStates[i] != 0; ++i) {
        if (!out.empty()) out += ',';
        out += std::to_string(static_cast<int>(e.oxidationStates[i]));
    }
    return out;
}

} // namespace elementtexts
