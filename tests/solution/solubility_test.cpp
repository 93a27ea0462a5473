#include "solution/solubility.h"

#include <cstring>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace {

enum class Solver { Amount, Ksp, Cation, Anion, CommonIon, GramsToMol };

// Which text of SolubilityFields a case sets or expects.
enum Slot {
    Species0,
    Species1,
    Species2,
    Species3,
    Moles0,
    Moles1,
    Moles2,
    Moles3,
    Masses0,
    Masses1,
    Masses2,
    Masses3,
    Ksp,
    Cation,
    CommonCation,
    Anion,
    CommonAnion,
    Solvent,
};

SolText& slot(SolubilityFields& f, Slot s) {
    if (s <= Species3) return f.species[s - Species0];
    if (s <= Moles3) return f.moles[s - Moles0];
    if (s <= Masses3) return f.masses[s - Masses0];
    if (s <= CommonAnion) return f.conc[s - Ksp];
    return f.solvent;
}

struct SolverCase {
    const char* name;
    Solver solver;
    std::map<Slot, std::string> given;
    std::map<Slot, std::string> expected;
};

void run(Solver s, SolubilityFields& f) {
    switch (s) {
    case Solver::Amount:
        solfromamount(f);
        break;
    case Solver::Ksp:
        solfromksp(f);
        break;
    case Solver::Cation:
        solfromcation(f);
        break;
    case Solver::Anion:
        solfromanion(f);
        break;
    case Solver::CommonIon:
        solcommonion(f);
        break;
    case Solver::GramsToMol:
        gramstomol(f);
        break;
    }
}

} // namespace

TEST(Solubility, SolversWriteTheirTexts) {
    const std::map<Slot, std::string> agcl{{Species0, "AgCl"}, {Species1, "Ag+"}, {Species2, "Cl-"}};
    const std::map<Slot, std::string> mgf2{{Species0, "MgF2"}, {Species1, "Mg+2"}, {Species2, "2F-"}};
    auto with = [](std::map<Slot, std::string> base, std::map<Slot, std::string> more) {
        for (auto& [k, v] : more)
            base[k] = v;
        return base;
    };
    const SolverCase cases[] = {
        {"AgCl from Ksp in half a kilogram",
         Solver::Ksp,
         with(agcl, {{Ksp, "1.77E-10"}, {Solvent, "0.5"}}),
         {{Cation, "1.33041E-05"},
          {Anion, "1.33041E-05"},
          {Moles0, "6.65207E-06"},
          {Moles1, "6.65207E-06"},
          {Moles2, "6.65207E-06"},
          {Masses0, "0.000953381"},
          {Masses1, "0.000717543"},
          {Masses2, "0.000235838"},
          {Moles3, ""},
          {Masses3, ""}}},
        {"MgF2 from Ksp: two anions",
         Solver::Ksp,
         with(mgf2, {{Ksp, "7.42E-11"}, {Solvent, "1"}}),
         {{Cation, "0.000264717"}, {Anion, "0.000529433"}, {Moles0, "0.000264717"}, {Moles2, "0.000529433"}}},
        {"MgF2 with a common anion",
         Solver::CommonIon,
         with(mgf2, {{Ksp, "7.42E-11"}, {CommonAnion, "0.1"}, {Solvent, "0.5"}}),
         {{Cation, "7.42E-09"}, {Anion, "1.484E-08"}, {Moles0, "3.71E-09"}}},
        {"AgCl with a common cation of 1000",
         Solver::CommonIon,
         with(agcl, {{Ksp, "1.77E-10"}, {CommonCation, "1000"}, {Solvent, "1"}}),
         {{Cation, "1.77E-13"}, {Anion, "1.77E-13"}, {Moles0, "1.77E-13"}}},
        // Beyond what the bracketing passes reach: the halving carries on to the tolerance,
        // so the concentrations agree with the amounts beside them.
        {"AgCl with a common cation of 1E+10",
         Solver::CommonIon,
         with(agcl, {{Ksp, "1.77E-10"}, {CommonCation, "1E+10"}, {Solvent, "1"}}),
         {{Cation, "1.77E-20"}, {Anion, "1.77E-20"}, {Moles0, "1.77E-20"}}},
        {"a common ion with Ksp 0 ends",
         Solver::CommonIon,
         with(agcl, {{Ksp, "0"}, {CommonAnion, "0.1"}, {Solvent, "1"}}),
         {{Cation, "0"}, {Anion, "0"}, {Moles0, "0"}}},
        {"BaSO4 with a common anion",
         Solver::CommonIon,
         {{Species0, "BaSO4"},
          {Species1, "Ba+2"},
          {Species2, "SO4-2"},
          {Ksp, "1.8E-10"},
          {CommonAnion, "0.1"},
          {Solvent, "1000"}},
         {{Cation, "1.8E-09"}, {Anion, "1.8E-09"}, {Moles0, "1.8E-06"}}},
        {"a negative count is a count",
         Solver::CommonIon,
         with(agcl, {{Species1, "-1Ag+"}, {Ksp, "1.77E-10"}, {CommonCation, "1000"}, {Solvent, "1"}}),
         {{Cation, "1.77E-13"}, {Anion, "1.77E-13"}}},
        {"Ag2S from the cation",
         Solver::Cation,
         {{Species0, "Ag2S"}, {Species1, "2Ag+"}, {Species2, "S-2"}, {Cation, "2.15444E-17"}, {Solvent, "1"}},
         {{Ksp, "5.00004E-51"}, {Anion, "1.07722E-17"}, {Moles0, "1.07722E-17"}, {Moles1, "2.15444E-17"}}},
        {"MgF2 from the anion",
         Solver::Anion,
         with(mgf2, {{Anion, "0.000529433"}, {Solvent, "1"}}),
         {{Ksp, "7.41999E-11"}, {Cation, "0.000264717"}}},
        {"a hydrate's water",
         Solver::Ksp,
         {{Species0, "CaSO4*2H2O"},
          {Species1, "Ca+2"},
          {Species2, "SO4-2"},
          {Species3, "2H2O"},
          {Ksp, "6.1E-5"},
          {Solvent, "1"}},
         {{Cation, "0.00781025"}, {Moles3, "0.0156205"}, {Masses3, "0.281408"}}},
        {"Ag2S amount in one kilogram",
         Solver::Amount,
         {{Species1, "2Ag+"}, {Moles0, "1.07722E-17"}, {Solvent, "1"}},
         {{Cation, "2.15444E-17"}}},
        {"no concentration, one mole",
         Solver::Amount,
         {{Species1, "2Ag+"}, {Moles0, "1"}, {Solvent, "1"}},
         {{Cation, "2"}}},
        {"neither moles nor mass", Solver::Amount, {{Species1, "2Ag+"}, {Solvent, "1"}}, {{Cation, ""}}},
        {"a concentration already there",
         Solver::Amount,
         {{Species1, "Ag+"}, {Moles0, "1"}, {Solvent, "1"}, {CommonAnion, "0.1"}},
         {{Cation, ""}}},
        {"no solvent", Solver::Amount, {{Species1, "Ag+"}, {Moles0, "1"}, {Solvent, "0"}}, {{Cation, ""}}},
        {"a mass becomes moles",
         Solver::Amount,
         {{Species0, "AgCl"}, {Species1, "Ag+"}, {Masses0, "14.3321"}, {Solvent, "2"}},
         {{Moles0, "0.1"}, {Cation, "0.05"}}},
        {"a mass of an unreadable formula",
         Solver::Amount,
         {{Species0, "Xq2"}, {Species1, "Ag+"}, {Masses0, "10"}, {Moles0, ""}, {Solvent, "1"}},
         {{Moles0, ""}, {Cation, ""}}},
        {"grams to moles", Solver::GramsToMol, {{Species0, "Ag Cl"}, {Masses0, "1 43.321"}}, {{Moles0, "1"}}},
        // Amounts and masses that the formula parser's single precision cannot hold, in double
        // from the molar mass.
        {"grams too few for the parser",
         Solver::GramsToMol,
         {{Species0, "Ag2S"}, {Masses0, "3.96484E-45"}},
         {{Moles0, "1.6E-47"}}},
        {"grams whose amount is below the parser's range",
         Solver::GramsToMol,
         {{Species0, "Ag2S"}, {Masses0, "1E-37"}},
         {{Moles0, "4.03547E-40"}}},
        // Amounts and masses inside single precision whose texts the parser's exponent rule
        // refuses (exponent plus the position of "E" above 37), in double from the molar mass.
        {"grams the parser's exponent rule refuses",
         Solver::GramsToMol,
         {{Species0, "AgCl"}, {Masses0, "1E+38"}},
         {{Moles0, "6.97735E+35"}}},
        {"AgCl from a Ksp of 1E-74",
         Solver::Ksp,
         with(agcl, {{Ksp, "1E-74"}, {Solvent, "1"}}),
         {{Moles0, "1E-37"}, {Masses0, "1.43321E-35"}, {Masses1, "1.07868E-35"}, {Masses2, "3.54533E-36"}}},
        {"AgCl from a Ksp of 1E-75",
         Solver::Ksp,
         with(agcl, {{Ksp, "1E-75"}, {Solvent, "1"}}),
         {{Moles0, "3.16228E-38"},
          {Masses0, "4.53221E-36"},
          {Masses1, "3.41108E-36"},
          {Masses2, "1.12113E-36"}}},
        {"Ag2S with a common cation of 0.1",
         Solver::CommonIon,
         {{Species0, "Ag2S"},
          {Species1, "2Ag+"},
          {Species2, "S-2"},
          {Ksp, "1.6E-49"},
          {CommonCation, "0.1"},
          {Solvent, "1"}},
         {{Anion, "1.6E-47"},
          {Moles0, "1.6E-47"},
          {Moles1, "3.2E-47"},
          {Masses0, "3.96484E-45"},
          {Masses1, "3.45177E-45"},
          {Masses2, "5.13074E-46"}}},
        {"a mass beyond the largest double",
         Solver::Ksp,
         with(agcl, {{Ksp, "1E+14"}, {Solvent, "1E+300"}}),
         {{Moles0, "1E+307"}, {Masses0, "INF"}}},
        {"Ksp 0 changes nothing", Solver::Ksp, with(agcl, {{Ksp, "0"}, {Solvent, "1"}, {Moles0, "7"}}), {}},
        {"Ksp below 0 changes nothing",
         Solver::Ksp,
         with(agcl, {{Ksp, "-1"}, {Solvent, "1"}, {Moles0, "7"}}),
         {}},
        {"a species the parser refuses",
         Solver::Ksp,
         {{Species0, "AgCl"}, {Species1, "Ag+"}, {Species2, "Qq-"}, {Ksp, "1E-10"}, {Solvent, "1"}},
         {{Moles2, ""}, {Masses2, ""}, {Moles1, "1E-05"}, {Masses1, "0.00107868"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SolubilityFields f;
        for (auto& [s, text] : c.given)
            soltext(slot(f, s), text);
        // A case that expects nothing expects every text unchanged.
        std::map<Slot, std::string> expected = c.expected;
        if (expected.empty())
            for (int s = Species0; s <= Solvent; ++s)
                expected[Slot(s)] = slot(f, Slot(s));
        run(c.solver, f);
        for (auto& [s, text] : expected)
            EXPECT_EQ(std::string(slot(f, s)), text) << "slot " << s;
    }
}

// A mass or an amount that the formula parser refuses for what it is, not for its size, is
// refused at every size: a number with a sign, or followed by other text, gives no amount and
// no mass, whether it lies inside the parser's single precision or beyond it.
TEST(Solubility, TextTheParserRefusesIsRefusedAtEverySize) {
    for (const char* text : {"-5", "-1E-50", "+1E-50", "5x", "1E-50x", "1E-37x", "1E-50 x"}) {
        SCOPED_TRACE(text);
        SolubilityFields f;
        soltext(f.species[0], "Ag2S");
        soltext(f.masses[0], text);
        soltext(f.moles[0], "7");
        gramstomol(f);
        EXPECT_STREQ(f.moles[0], "");

        SolText species[4] = {}, moles[4] = {}, masses[4] = {};
        soltext(species[0], "Ag2S");
        soltext(moles[0], text);
        soltext(masses[0], "7");
        speciesmass(species, moles, masses);
        EXPECT_STREQ(moles[0], "");
        EXPECT_STREQ(masses[0], "");
    }
}
