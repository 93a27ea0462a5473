// The compound list of the solubility tools as test files: a "\" line, then per record nine
// lines (formula, English name, Norwegian name, an empty line, undissociated component, cation,
// anion, Ksp, temperature) closed by a "\" line; CR LF line ends.
#pragma once
#include <string>
#include <vector>

namespace testsupport {

struct SolprodRecord {
    std::string formula, english, norwegian, extra, cation, anion, ksp, temperature;
};

inline std::string solprodRecord(const SolprodRecord& r) {
    return r.formula + "\r\n" + r.english + "\r\n" + r.norwegian + "\r\n\r\n" + r.extra + "\r\n" + r.cation +
           "\r\n" + r.anion + "\r\n" + r.ksp + "\r\n" + r.temperature + "\r\n\\\r\n";
}

inline std::string solprodFile(const std::vector<SolprodRecord>& records) {
    std::string s = "\\\r\n";
    for (const SolprodRecord& r : records)
        s += solprodRecord(r);
    return s;
}

inline constexpr const char* kSolprodFile = "dats/datfiles/atomdata/solprod.dat";

// Three salts and a hydrate, as the editors' tests use them.
inline const SolprodRecord kAgCl{"AgCl", "silver chloride", "s\xF8lvklorid", "", "Ag+", "Cl-", "1.8E-10",
                                 "25"};
inline const SolprodRecord kBaSO4{"BaSO4", "barium sulfate", "bariumsulfat", "",
                                  "Ba+2",  "SO4-2",          "1.1E-10",      "25"};
inline const SolprodRecord kCaF2{"CaF2", "calcium fluoride", "kalsiumfluorid", "", "Ca+2", "2F-", "3.9E-11",
                                 "25"};
inline const SolprodRecord kGypsum{
    "CaSO4*2H2O", "calcium sulfate dihydrate", "kalsiumsulfat-dihydrat", "2H2O", "Ca+2", "SO4-2", "2.4E-5",
    "25"};

} // namespace testsupport
