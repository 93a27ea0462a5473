// The periodic table's computation: where each element's button stands, which property radio
// a stored choice selects, and the text of the chosen property for every element.
#pragma once
#include "engine/elements.h"

#include <string>

namespace periodictable {

// Element z has the button 100 + z and, above it, the value field 500 + z.
constexpr int kFirstElementButton = 101;
constexpr int kFirstValueField = 501;

// The property radios: their control ids are the property codes kept in g_tableProperty.
enum Property : int {
    kAtomicNumber = 604,
    kAtomicMass = 605,
    kMeltingPoint = 606,
    kName = 607,
    kBoilingPoint = 608,
    kDensity = 609,
    kCovalentRadius = 610,
    kAtomicRadius = 611,
    kElectronegativity = 612,
    kIonisationPotential = 613,
    kSpecificHeat = 614,
    kHeatOfVaporisation = 615,
    kHeatOfFusion = 616,
    kElectricalConductivity = 617,
    kThermalConductivity = 618,
    kAcidBase = 619,
    kCrystalStructure = 620,
    kElectronConfiguration = 621,
    kOxidationStates = 622,
    kStableIsotopes = 623,
    kNoProperty = 624,
    kPhase = 625,
    kAtomicVolume = 696,
};

// The place of an element's button, in dialog units: its column (1 to 18) and the y of its
// row. The value field stands at the same x, 10 units higher.
struct Cell {
    int column;
    int y;
};

constexpr int kPeriodY[] = {66, 90, 114, 138, 162, 186, 210}; // periods 1 to 7
constexpr int kLanthanideY = 225;
constexpr int kActinideY = 249;

constexpr Cell cellOf(int z) {
    if (z == 1) return {1, kPeriodY[0]};
    if (z == 2) return {18, kPeriodY[0]};
    if (z <= 18) {
        // Periods 2 and 3: two elements in columns 1 and 2, six in columns 13 to 18.
        const int period = z <= 10 ? 2 : 3;
        const int first = period == 2 ? 3 : 11;
        const int i = z - first;
        return {i < 2 ? i + 1 : i + 11, kPeriodY[period - 1]};
    }
    if (z <= 36) return {z - 18, kPeriodY[3]};
    if (z <= 54) return {z - 36, kPeriodY[4]};
    if (z <= 57) return {z - 54, kPeriodY[5]};
    if (z <= 71) return {z - 53, kLanthanideY}; // Ce to Lu in columns 5 to 18
    if (z <= 86) return {z - 68, kPeriodY[5]};  // Hf to Rn in columns 4 to 18
    if (z <= 89) return {z - 86, kPeriodY[6]};
    return {z - 85, kActinideY}; // Th to Lr in columns 5 to 18
}

constexpr int columnX(int column) {
    return 2 + 20 * (column - 1);
}

// The property a stored g_tableProperty shows: itself when it names a radio (604 to 623,
// 625, 696), else the atomic number.
int shownProperty(int stored);

// The text of `property` for element z (1 to 103) in the language of g_language (English
// for 44, Norwegian otherwise); the empty text for a missing value or an unknown property.
std::string valueText(int property, int z);

// The phase at 20 degrees C from the melting and boiling points (degrees C): "Gas" when it
// boils below 20, "Liquid" when it melts at or below 20, "Solid" when it melts above 20, and
// the empty text when the melting point is missing.
const char* phaseText(float meltingPoint, float boilingPoint, bool english);

} // namespace periodictable
