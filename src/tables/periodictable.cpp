/*
 * Supplies the periodic table's property texts. shownProperty maps a stored choice onto a valid
 * radio. valueText gives one element's text for that property: numeric properties print as "%f"
 * and are empty at or below their missing mark, while coded ones go through elementtexts or
 * phaseText.
 */
#include "tables/periodictable.h"

#include "base/language.h"
#include "tables/elementtexts.h"

#include <cstdio>

namespace periodictable {

namespace {

// "%f" (six decimals), or the empty text when the value is at or below its missing mark.
std::string fixedUnless(float value, float missingAtOrBelow) {
    if (value <= missingAtOrBelow) return std::string();
    char buf[64];
    std::snprintf(buf, sizeof buf, "%f", static_cast<double>(value));
    return buf;
}

} // namespace

int shownProperty(int stored) {
    // kAtomicVolume (696) lies outside 604 to 625, so it is accepted before the range test.
    // kNoProperty (624) lies inside the range and is turned into the atomic number, as is any
    // unknown code such as 0.
    if (stored == kAtomicVolume) return stored;
    if (stored < kAtomicNumber || stored > kPhase || stored == kNoProperty) return kAtomicNumber;
    return stored;
}

const char* phaseText(float meltingPoint, float boilingPoint, bool english) {
    const double m = meltingPoint, b = boilingPoint;
    // The boiling point is tested first, so the gas case wins. The lower bound of -273.15 keeps a
    // -999 missing mark from counting. For example, m = -39 and b = 357 fail the gas test and give
    // Liquid. With a missing boiling point, m = 1538 gives Solid.
    if (b < 20.0 && b > -273.15) return english ? "Gas" : "Gass";
    if (m <= 20.0 && m > -273.15) return english ? "Liquid" : "Veske";
    if (m > 20.0) return english ? "Solid" : "Fast";
    // Reached when both points are missing or the melting point alone is missing with no usable
    // boiling point.
    return "";
}

std::string valueText(int property, int z) {
    if (z < 1 || z > kElementCount) return std::string();
    const ElementRecord& e = g_elements[z - 1];
    const bool english = lang::english();
    switch (property) {
    case kAtomicNumber:
        return std::to_string(z);
    case kName:
        return elementtexts::elementName(z);
    case kAtomicMass:
        return fixedUnless(e.atomicMass, 0.0f);
    case kMeltingPoint:
        return fixedUnless(e.meltingPoint, -999.0f);
    case kBoilingPoint:
        return fixedUnless(e.boilingPoint, -999.0f);
    case kDensity:
        return fixedUnless(e.density, 0.0f);
    case kCovalentRadius:
        return fixedUnless(e.covalentRadius, 0.0f);
    case kAtomicRadius:
        return fixedUnless(e.atomicRadius, 0.0f);
    case kAtomicVolume:
        return fixedUnless(e.atomicVolume, 0.0f);
    case kIonisationPotential:
        return fixedUnless(e.ionisationPotential, 0.0f);
    case kSpecificHeat:
        return fixedUnless(e.specificHeat, 0.0f);
    case kElectricalConductivity:
        return fixedUnless(e.electricalConductivity, 0.0f);
    case kThermalConductivity:
        return fixedUnless(e.thermalConductivity, 0.0f);
    case kElectronegativity:
        return fixedUnless(e.electronegativity, -1.0f);
    case kHeatOfFusion:
        return fixedUnless(e.heatOfFusion, 0.0f);
    case kHeatOfVaporisation:
        return fixedUnless(e.heatOfVaporisation, 0.0f);
    case kAcidBase:
        return elementtexts::acidBaseText(e.acidBaseCode, english);
    case kStableIsotopes:
        return std::to_string(static_cast<int>(g_isotopes[z - 1].isotopeCount));
    case kElectronConfiguration:
        return g_electronConfig[z - 1].configuration;
    case kOxidationStates:
        return elementtexts::oxidationText(e);
    case kPhase:
        return phaseText(e.meltingPoint, e.boilingPoint, english);
    case kCrystalStructure:
        return elementtexts::crystalText(e.crystalStructure, english);
    default:
        return std::string();
    }
}

} // namespace periodictable
