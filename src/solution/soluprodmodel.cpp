#include "solution/soluprodmodel.h"

#include <cmath>
#include <cstring>

#include "base/language.h"
#include "base/numscan.h"
#include "engine/formtext.h"
#include "solution/dissociation.h"
#include "solution/fieldtexts.h"
#include "solution/solubility.h"
#include "solution/solutionrecord.h"

namespace soluprod {

using solution::FieldTexts;

namespace {

// A number field is read up to 37 characters.
constexpr std::size_t kNumberChars = 37;

std::string number(double value) {
    char text[kSolTextSize];
    formatG(text, sizeof text, value);
    return text;
}

struct ExampleRow {
    const char *formula, *cation, *anion, *extra, *ksp, *moles, *commonCation, *commonAnion, *solvent;
    const char *english, *norwegian, *temperature;
};

const ExampleRow kExamples[6] = {
    {"AgCl", "Ag+", "Cl-", "", "1.77E-10", "", "", "", "0.5", "Example 1", "Eksempel 1", "25"},
    {"Ag2S", "2Ag+", "S-2", "", "", "1.07722E-17", "", "", "1", "Example 2", "Eksempel 2", "25"},
    {"BaSO4", "Ba+2", "SO4-2", "", "1.8E-10", "", "", "", "1000", "Example 3", "Eksempel 3", "25"},
    {"BaSO4", "Ba+2", "SO4-2", "", "1.8E-10", "", "", "0.1", "1000", "Example 4", "Eksempel 4", "25"},
    {"MgF2", "Mg+2", "2F-", "", "7.42E-11", "", "", "", "0.5", "Example 5", "Eksempel 5", "25"},
    {"MgF2", "Mg+2", "2F-", "", "7.42E-11", "", "", "0.1", "0.5", "Example 6", "Eksempel 6", "25"},
};

// A result the double cannot hold, which the fields cannot show as the number it is: a Ksp, an
// ion concentration, or an amount or mass of a species given, that the solver wrote as "INF" or
// "NAN" (beyond the largest double) or that underflowed to 0 or to a subnormal value (below
// 2.2E-308, where "%G" comes to show digits that are not the result's), although every value
// given is above 0 and so is every true result. Amounts and masses that the formula parser
// refuses for their size or cannot hold in single precision come in double from the solver and
// are shown.
bool outsideRange(const SolubilityFields& f) {
    // "INF" and "NAN" read as 0.
    const auto held = [](const SolText& t) { return std::isnormal(textToDouble(t)); };
    for (int k : {0, 1, 3})
        if (!held(f.conc[k])) return true;
    for (int k = 0; k < 4; ++k)
        if (!solution::withoutBlanks(f.species[k]).empty() && (!held(f.moles[k]) || !held(f.masses[k])))
            return true;
    return false;
}

// The fields of the solver's texts: species, amounts and masses of the compound (0), the
// cation, the anion and the extra component; the Ksp and the four concentrations.
const int kSpeciesFields[4] = {kFormula, kCation, kAnion, kExtra};
const int kMoleFields[4] = {kMoles, kCationMoles, kAnionMoles, kExtraMoles};
const int kMassFields[4] = {kMass, kCationMass, kAnionMass, kExtraMass};
const int kConcFields[5] = {kKsp, kCationConc, kCommonCation, kAnionConc, kCommonAnion};

// The number fields of Calculate, read with their limit and without blanks.
struct Numbers {
    solution::FieldTexts texts;
    bool valid = true;       // false from the first bad field on, which ends the reading
    bool valueGiven = false; // a field other than the solvent mass holds a number
};

Numbers readNumbers(const solution::FieldTexts& fields) {
    // The number fields in the order they are checked.
    static const int kNumberFields[] = {kKsp,          kCationConc, kAnionConc, kCommonAnion,
                                        kCommonCation, kSolvent,    kMoles,     kMass};
    Numbers n;
    for (int id : kNumberFields) {
        const std::string t = solution::fieldNumberText(fields, id, kNumberChars);
        n.texts[id] = t;
        if (t.empty()) continue;
        bool bad = false;
        if (id != kSolvent) {
            n.valueGiven = true;
            if (textToDouble(t.c_str()) <= 0) bad = true;
        }
        if (!solution::isNumberText(t)) bad = true;
        if (bad) {
            n.valid = false;
            break;
        }
    }
    return n;
}

// The solver's texts: the species without blanks, the number fields as read, the other
// amounts as they stand.
SolubilityFields solverFields(const solution::FieldTexts& fields, const Numbers& n) {
    const auto text = [&fields](int id) {
        const auto it = fields.find(id);
        return it == fields.end() ? std::string() : it->second;
    };
    const auto numberText = [&n](int id) { return n.texts.at(id); };
    SolubilityFields f;
    for (int k = 0; k < 4; ++k) {
        soltext(f.species[k], solution::withoutBlanks(text(kSpeciesFields[k])));
        // The compound's amount and mass are number fields, taken as read.
        soltext(f.moles[k], k == 0 ? numberText(kMoles) : text(kMoleFields[k]));
        soltext(f.masses[k], k == 0 ? numberText(kMass) : text(kMassFields[k]));
    }
    for (int k = 0; k < 5; ++k)
        soltext(f.conc[k], numberText(kConcFields[k]));
    soltext(f.solvent, numberText(kSolvent));
    // Without any value one mole is dissolved, so that the Ksp expression still shows.
    if (!n.valueGiven) soltext(f.moles[0], "1");
    return f;
}

// Which of the Ksp and the concentrations the solver's texts hold.
struct Given {
    explicit Given(const SolubilityFields& f)
        : ksp(given(f.conc[0])), cation(given(f.conc[1])), commonCation(given(f.conc[2])),
          anion(given(f.conc[3])), commonAnion(given(f.conc[4])) {}
    static bool given(const SolText& t) { return !solution::withoutBlanks(t).empty(); }

    bool ksp, cation, commonCation, anion, commonAnion;
    bool concentration() const { return cation || anion; }
    bool common() const { return commonCation || commonAnion; }
};

// The box of a combination of values that no solver takes; Box::None when one does.
Box combinationBox(const Given& g, const SolubilityFields& f) {
    if (textToDouble(f.solvent) <= 0) return Box::MissingSolvent;
    if (textToDouble(f.species[0]) != 0) return Box::NumberedCompound;
    if (g.ksp && g.concentration() && g.common()) return Box::KspConcentrationAndCommonIon;
    if ((g.ksp && g.concentration()) || (g.cation && g.anion)) return Box::MoreThanOneValue;
    if ((g.concentration() && g.common()) || (g.commonCation && g.commonAnion))
        return Box::MisplacedCommonIon;
    if (g.common() && !g.ksp) return Box::MissingKsp;
    return Box::None;
}

// Runs the solver that fits the values given; false when none does.
bool solve(const Given& g, SolubilityFields& f) {
    if (g.ksp && !g.concentration() && !g.common())
        solfromksp(f);
    else if (g.cation && !g.ksp && !g.anion && !g.common())
        solfromcation(f);
    else if (g.anion && !g.ksp && !g.cation && !g.common())
        solfromanion(f);
    else if (g.ksp && g.common())
        solcommonion(f);
    else
        return false;
    return true;
}

// Empties the results that belong to one dissociation expression: its Ksp expression, the ion
// counts, the species' amounts and masses and the calculated row. The typed inputs stay.
void clearResults(solution::FieldTexts& texts) {
    solution::clearFields(texts,
                          {kKspCation, kKspAnion, kKspCationCount, kKspAnionCount, kCationCount, kAnionCount,
                           kCationMoles, kAnionMoles, kExtraMoles, kCationMass, kAnionMass, kExtraMass,
                           kResultKsp, kResultCation, kResultAnion, kResultCationCount, kResultAnionCount});
}

// Checks the dissociation expression of a solved compound and writes its results, or empties
// them and returns the box that says why.
Box checkAndShow(solution::FieldTexts& texts, const SolubilityFields& f) {
    SolText names[2], counts[2];
    splitcoef(f.species, names, counts);
    const int check = dissoccheck(f.species, counts);
    // A result outside the number range shows the number box in place of results.
    if (check != 0 || outsideRange(f)) {
        clearResults(texts);
        return check == 1 ? Box::BalanceError : check == 2 ? Box::FormulaError : Box::IllegalNumber;
    }
    for (int k = 0; k < 4; ++k) {
        texts[kMoleFields[k]] = f.moles[k];
        texts[kMassFields[k]] = f.masses[k];
    }
    texts[kKspCation] = names[0];
    texts[kKspAnion] = names[1];
    for (int id : {kKspCationCount, kCationCount, kResultCationCount})
        texts[id] = counts[0];
    for (int id : {kKspAnionCount, kAnionCount, kResultAnionCount})
        texts[id] = counts[1];
    texts[kResultKsp] = f.conc[0];
    texts[kResultCation] = number(textToDouble(f.conc[1]) + textToDouble(f.conc[2]));
    texts[kResultAnion] = number(textToDouble(f.conc[3]) + textToDouble(f.conc[4]));
    return Box::None;
}

} // namespace

std::string boxText(Box box, int language) {
    const bool english = lang::english(language);
    switch (box) {
    case Box::None:
        return {};
    case Box::MissingSolvent:
        return english ? "MISSING SOLVENT\n\nSolvent mass >0 before calc.!"
                       : "MANGLENDE L\xD8SNINGSMIDDEL\n\nL\xF8sningsmiddelets masse >0 kreves angitt f\xF8r "
                         "beregning!";
    case Box::NumberedCompound:
        return english ? "ILLEGAL COMPUND\n\nCompund/formula shouldn't be argumented by a number!"
                       : "ULOVLIG FORBINDELSE\n\nForbindelsen kan ikke v\xE6re argumentert med tall!";
    case Box::KspConcentrationAndCommonIon:
        return english
                   ? "ERRONEOUS USE OF NUMBER FIELD\n\nFollowing values can/should be used reg. common ion "
                     "effect calc.:\nsolubility product + conc. of common ion!"
                   : "FEILAKTIG BRUK AV NUMMERFELTER\n\nVed fellesionberegninger skal kun "
                     "l\xF8selighetsproduktet\nsamt kons. av fellesionet angis!";
    case Box::MoreThanOneValue:
        return english
                   ? "ERRONEOUS USE OF NUMBER FIELD\n\nOnly one of the following number fields can/should "
                     "be\nused during a non-common ion effect calc.:\n\n1)Comp. amount of mol\n2)Comp. "
                     "dissolved mass\n3)Anion conc.\n4)Cation conc.\n5)Solubility product"
                   : "FEILAKTIG BRUK AV NUMMERFELTER\n\nVed beregninger som ikke "
                     "involverer\nfellesioneffekt, "
                     "angis kun en av f\xF8lgende verdier:\n\n1)Forbindelsens oppl\xF8ste molmengde\n2)"
                     "Forbindelsens oppl\xF8ste masse\n3)Anion-kons.\n4)Kation-kons.\n5)"
                     "L\xF8selighetsproduktet";
    case Box::MisplacedCommonIon:
        return english
                   ? "ERRONEOUS USE OF NUMBER FIELD (COMMON ION EFFECT CALC.)\n\nLegal used fields during "
                     "common ion calc.:\nTHE common ion + solubility product!"
                   : "FEILAKTIG PLASSERTE VERDIER VED FELLESIONBEREGNING\n\nVed beregninger som involverer "
                     "fellesion angis kun ett fellesion, samt l\xF8selighetsproduktet!";
    case Box::MissingKsp:
        return english ? "MISSING SOLUBILITY PRODUCT\n\nMissing solubility product (common ion effect calc.)!"
                       : "MANGLENDE L\xD8SELIGHETSPRODUKT\n\nVed fellesionberegninger kreves "
                         "l\xF8selighetsproduktet angitt!";
    case Box::BalanceError:
        return solution::dissociationText(1, language, false);
    case Box::FormulaError:
        return solution::dissociationText(2, language, false);
    case Box::IllegalNumber:
        return solution::illegalNumberText(language);
    }
    return {};
}

Box calculate(FieldTexts& texts) {
    const Numbers numbers = readNumbers(texts);
    Box box = Box::None;
    if (numbers.valid) {
        SolubilityFields f = solverFields(texts, numbers);
        solfromamount(f);
        const Given given(f);
        box = combinationBox(given, f);
        if (box == Box::None && solve(given, f)) box = checkAndShow(texts, f);
    }

    // Without a value only the Ksp expression of the compound stays.
    if (!numbers.valueGiven)
        solution::clearFields(texts, {kCationMoles,      kAnionMoles,   kExtraMoles,   kMass,
                                      kCationMass,       kAnionMass,    kExtraMass,    kKsp,
                                      kCationConc,       kAnionConc,    kCommonCation, kCommonAnion,
                                      kResultKsp,        kResultCation, kResultAnion,  kResultCationCount,
                                      kResultAnionCount, kMoles,        kCationCount,  kAnionCount});
    // A refused number shows no results either, so that nothing of an earlier compound stays
    // beside the formula now typed or loaded.
    if (!numbers.valid) {
        clearResults(texts);
        box = Box::IllegalNumber;
    }
    return box;
}

void example(FieldTexts& texts, int button) {
    if (button < kExample1 || button > kExample6) return;
    const ExampleRow& row = kExamples[button - kExample1];
    texts[kFormula] = row.formula;
    texts[kCation] = row.cation;
    texts[kAnion] = row.anion;
    texts[kExtra] = row.extra;
    texts[kKsp] = row.ksp;
    texts[kMoles] = row.moles;
    texts[kCommonCation] = row.commonCation;
    texts[kCommonAnion] = row.commonAnion;
    texts[kSolvent] = row.solvent;
    texts[kEnglishName] = row.english;
    texts[kNorwegianName] = row.norwegian;
    texts[kTemperature] = row.temperature;
    solution::clearFields(texts, {kCationConc, kAnionConc, kCationMoles, kAnionMoles, kExtraMoles, kMass,
                                  kCationMass, kAnionMass, kExtraMass, kKspCation, kKspAnion, kResultKsp,
                                  kResultCation, kResultAnion, kResultCationCount, kResultAnionCount});
}

void focusGained(FieldTexts& texts, int id) {
    switch (id) {
    case kKsp:
        solution::clearFields(texts, {kMoles, kCationMoles, kAnionMoles, kExtraMoles, kMass, kCationMass,
                                      kAnionMass, kExtraMass, kCationConc, kAnionConc});
        break;
    case kCationConc:
        solution::clearFields(texts, {kMoles, kCationMoles, kAnionMoles, kExtraMoles, kMass, kCationMass,
                                      kAnionMass, kExtraMass, kKsp, kAnionConc, kCommonCation, kCommonAnion});
        break;
    case kAnionConc:
        solution::clearFields(texts,
                              {kMoles, kCationMoles, kAnionMoles, kExtraMoles, kMass, kCationMass, kAnionMass,
                               kExtraMass, kKsp, kCationConc, kCommonCation, kCommonAnion});
        break;
    case kCommonCation:
        solution::clearFields(texts, {kMoles, kCationMoles, kAnionMoles, kExtraMoles, kMass, kCationMass,
                                      kAnionMass, kExtraMass, kCationConc, kAnionConc, kCommonAnion});
        break;
    case kCommonAnion:
        solution::clearFields(texts, {kMoles, kCationMoles, kAnionMoles, kExtraMoles, kMass, kCationMass,
                                      kAnionMass, kExtraMass, kCationConc, kAnionConc, kCommonCation});
        break;
    case kMoles:
        solution::clearFields(texts,
                              {kCationMoles, kAnionMoles, kExtraMoles, kMass, kCationMass, kAnionMass,
                               kExtraMass, kKsp, kCationConc, kAnionConc, kCommonCation, kCommonAnion});
        break;
    case kMass:
        solution::clearFields(texts,
                              {kMoles, kCationMoles, kAnionMoles, kExtraMoles, kCationMass, kAnionMass,
                               kExtraMass, kKsp, kCationConc, kAnionConc, kCommonCation, kCommonAnion});
        break;
    default:
        return;
    }
    solution::clearFields(texts,
                          {kResultKsp, kResultCation, kResultAnion, kResultCationCount, kResultAnionCount});
}

Box selectCompound(FieldTexts& texts, std::string_view key) {
    solution::clearFields(texts,
                          {kMoles, kCationMoles, kAnionMoles, kMass, kCationMass, kAnionMass, kKspCation,
                           kKspAnion, kKsp, kCationConc, kAnionConc, kCommonCation, kCommonAnion});
    constexpr solution::RecordFields kLines{kFormula, kEnglishName, kNorwegianName, 0,           kExtra,
                                            kCation,  kAnion,       kKsp,           kTemperature};
    solution::showSolutionRecord(solution::kSolprodFile, key, kLines, texts);
    return calculate(texts);
}

std::vector<std::string> compoundList() {
    return solution::solutionList(solution::kSolprodFile);
}

} // namespace soluprod
