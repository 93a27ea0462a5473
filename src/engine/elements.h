// Compiled-in element tables: one record per element for the atomic numbers 1 to 103,
// entry Z-1 holding element Z. The tables are constant and shared by every window.
// Readers look a symbol up by comparing it with `symbol` in the order Z = 1 to 103,
// exactly and case-sensitively.
#pragma once
#include <cstdint>

constexpr int kElementCount = 103;
constexpr int kIsotopeSlots = 10;
constexpr int kOxidationSlots = 5;

// Missing values: melting and boiling point hold -999, every other float -1. A float
// property counts as known when it is greater than 0, the electronegativity when it is
// greater than -1, melting and boiling point when they are greater than -999.
struct ElementRecord {
    const char* name;   // Norwegian name, Windows-1252 (boron is "Bor  ", blanks kept)
    const char* symbol; // "H", "He", ...
    std::int32_t atomicNumber;
    float atomicMass;                             // u (= g/mol)
    float meltingPoint;                           // degrees Celsius
    float boilingPoint;                           // degrees Celsius
    float density;                                // g/cm3
    float electronegativity;                      // Pauling; -1 when none
    std::int8_t oxidationStates[kOxidationSlots]; // ends at the first 0
    float covalentRadius;                         // 1e-10 m
    float atomicRadius;                           // 1e-10 m
    float atomicVolume;                           // cm3/mol
    float ionisationPotential;                    // V (first)
    float specificHeat;                           // J/(g K)
    float heatOfVaporisation;                     // kJ/mol
    float heatOfFusion;                           // kJ/mol
    float electricalConductivity;                 // 1e6 / (Ohm cm)
    float thermalConductivity;                    // W/(cm K)
    std::int8_t acidBaseCode;     // oxide: 3, 4 acidic; 5 amphoteric; 6, 7, 8 basic; else none
    std::int8_t crystalStructure; // 1 fcc, 2 bcc, 3 cubic, 4 hexagonal, 5 rhombohedral,
                                  // 6 tetragonal, 7 orthorhombic, 8 monoclinic; else none
};

// Stable isotopes in falling abundance; slots from isotopeCount on hold 0. The mass
// number of a slot is its isotopeMass plus 0.5, truncated. Hydrogen's slot 1 is deuterium.
struct IsotopeRecord {
    std::uint8_t isotopeCount;        // 0 to 10
    float abundance[kIsotopeSlots];   // percent
    float isotopeMass[kIsotopeSlots]; // u
};

struct ElectronConfigRecord {
    const char* configuration;            // e.g. "[Ar]3d^6 4s^2"
    std::int8_t twiceSpin[kIsotopeSlots]; // twice the nuclear spin per isotope slot; -1 none
};

extern const ElementRecord g_elements[kElementCount];
extern const IsotopeRecord g_isotopes[kElementCount];
extern const ElectronConfigRecord g_electronConfig[kElementCount];

// English name of element z when the language is English (44) and the name differs from
// the Norwegian one: copies it into out (at least 13 bytes) and returns 1. Otherwise out
// is made empty and the result is 0; callers then show g_elements[z-1].name.
int engname(char* out, int z);

constexpr int kElemHistMaxLines = 100;
constexpr int kElemHistLineSize = 67; // 66 characters and the terminator

// The element text file of a language: "dats\datfiles\atomdata\egrstoff.dat" for English
// (44), "...\ngrstoff.dat" for every other language.
const char* elementTextPath(int language);

// Reads the descriptive text of element n (line 4n of the element text file of the current
// language) and wraps it greedily into lines of at most width-1 characters, none ending in
// a blank; a word longer than that is broken at the width. All 100 lines are emptied
// first; a text needing more than 100 lines stops there. Returns the number of lines
// filled (0 when the file is missing or ends before line 4n). Width is taken as 2 to 67.
int elemhist(char lines[kElemHistMaxLines][kElemHistLineSize], int n, int width);
