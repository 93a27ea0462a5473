// What the weak acid/base dialog "SYREBASE" and its constants editor "SYREKONST" do to their
// field texts, without a window: the dialog's Calculate (ion exchange, number and pH checks,
// the solver, the K expression and pK), the choice of a record, the examples and the erase
// button; the editor's record load, the K <-> pK conversion, its focus rule and its store
// checks before the list editor writes "dats\datfiles\atomdata\acconst.dat".
//
// The dissociation check (the balance of formula + H2O = ion 2 + ion 1 with the counts typed)
// is passed in by the caller, which splits the counts off the ion texts and balances them.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/listfile.h"
#include "solution/fieldtexts.h"

namespace acidbase {

constexpr const char* kConstantsFile = "dats\\datfiles\\atomdata\\acconst.dat";

// The expression to check, blank-free: the compound's formula followed by "+H2O" (a formula
// of 35 characters or more goes without it), the H3O+/OH- text and the other ion's text, each
// ion with its count as typed.
struct DissociationTexts {
    std::string compound;
    std::string ion1;
    std::string ion2;
};

// The checker's answer: 0 the expression balances with the counts typed, 1 it does not, 2 a
// formula error or an expression that cannot be balanced.
using DissociationCheck = std::function<int(const DissociationTexts&)>;

// The program's dissociation check: splitcoef takes the counts off the two ions, and
// dissoccheck balances formula (+ H2O) = ion 1 + ion 2 with the counts typed (0, 1 or 2 as
// above). Texts longer than 39 characters are cut, as the balancer's buffers hold them.
int dissociationCheck(const DissociationTexts& texts);

// The message boxes of both windows (English for language 44, else Norwegian).
enum class Box {
    Coefficient,        // a count in front of the formula or an ion
    MissingIon,         // ion 1 neither "H3O+" nor "OH-"
    ConcentrationOrPh,  // pH on the wrong side of 7, or [H3O+]/[OH-] below 1E-7
    IllegalNumber,      // a text that is no number, or not positive where it must be
    BalanceError,       // dissociation check 1
    FormulaError,       // dissociation check 2
    UnknownCombination, // solver result 1
    IllegalValue,       // solver result 2 or 3
};
std::string boxText(Box box);

// The editor's boxes of a refused store: the dialog's dissociation texts after
// "ILLEGAL ADD/REPLACE! " ("INGEN LAGRING! ").
std::string storeRefusedText(Box box);

// pK = -log10 K as "%G" of a K text; empty when K is not above 0.
std::string pkText(const std::string& k);

namespace syrebase {

// Field ids of the dialog.
enum Field : int {
    kFormula = 10193,       // combo box: the compound's formula
    kNameEnglish = 10194,   // record line 2
    kNameNorwegian = 10195, // record line 3
    kTemperature = 10199,   // record line 9
    kLine5 = 10215,         // hidden: record line 5
    kIon1 = 10196,          // "H3O+" or "OH-"
    kIon2 = 10197,          // the other product
    kK = 10198,
    kIon1Conc = 10261,   // [ion 1] at equilibrium
    kIon2Conc = 10262,   // [ion 2] at equilibrium
    kBeforeConc = 10263, // the compound before dissociation
    kPh = 10264,
    kCommon1 = 10265,  // ion 1 from another source
    kCommon2 = 10266,  // ion 2 from another source (buffer salt)
    kExprIon1 = 10257, // K expression: ion 1, ion 2 over the compound
    kExprIon2 = 10258,
    kExprCompound = 10259,
    kResultIon1 = 10268,
    kResultIon2 = 10269,
    kResultCompound = 10270,
    kResultK = 10271,
    kResultPk = 10277,
    kResultPh = 10267,
};

// The state a Calculate ends in; every state but None empties the results.
enum class State { None, IllegalNumber, ConcentrationOrPh, MissingIon, Coefficient, SolverRefused };

struct Outcome {
    State state = State::None;
    int solverResult = -1; // -1 when the solver did not run
    int dissociation = 0;  // the checker's answer
    solution::BoxTexts boxes;
};

// "Beregn" (also Enter). A null checker counts every expression as balanced.
Outcome calculate(solution::FieldTexts& fields, const DissociationCheck& check);

// A record chosen in the combo box: its lines 1 to 9 (index 0 to 8), or null when the chosen
// text names no record (the record fields then stay). The number fields are emptied, the
// concentration before dissociation set to "1", and Calculate runs.
Outcome chooseRecord(solution::FieldTexts& fields, const std::vector<std::string>* record,
                     const DissociationCheck& check);

// Example buttons 1 to 6 (160 to 165): the expression and its values, no calculation.
void example(solution::FieldTexts& fields, int number);

// "Fjerne feltinnhold" (167): empties the input numbers.
void eraseInput(solution::FieldTexts& fields);

} // namespace syrebase

namespace syrekonst {

// Field ids of the editor.
enum Field : int {
    kFormula = 10165,       // record line 1, the key
    kNameEnglish = 10167,   // line 2
    kNameNorwegian = 10166, // line 3
    kLine5 = 10214,         // hidden: line 5
    kIon1 = 10189,          // line 6: "H3O+" or "OH-"
    kIon2 = 10190,          // line 7
    kK = 10192,             // line 8
    kPk = 10254,            // not stored
    kTemperature = 10191,   // line 9
};

// acconst.dat as the list editor edits it: nine-line records keyed by line 1, lines before the
// first "\" line in no record, and no list-changed flag.
listfile::ListDescription listDescription();

// The editor's texts of a refused list edit.
std::string missingHighlightText();
std::string duplicationText();

// A double-clicked record (lines 1 to 9, or null when the entry names none): the fields, then
// pK from the loaded K. pK is emptied first, so that a record without K never turns the pK of
// the record shown before into its K.
solution::BoxTexts showRecord(solution::FieldTexts& fields, const std::vector<std::string>* record);

// "Konvertere K<->pK": a K gives its pK; with K empty a pK gives K = 10^-pK. A K that is not
// above 0 shows the number box and empties both, as does a pK whose K would be 0 or beyond
// the number range.
solution::BoxTexts convert(solution::FieldTexts& fields);

// The focus rule: entering K empties pK, entering pK empties K.
void focusK(solution::FieldTexts& fields);
void focusPk(solution::FieldTexts& fields);

// "Fjerne tekstfeltinnhold": empties every field.
void eraseText(solution::FieldTexts& fields);

// "Før", "Etter", "Erstatte", the editor's own checks (before the list's): a formula typed
// with a leading "\" shows the blank at once, H3O+ or OH- typed as the conjugate ion changes
// places with the other ion, then the dissociation and the numbers are checked. `key` is the
// formula as the list and the file keep it (its first 35 characters), or empty after the
// boxes of a refusal.
struct EntryCheck {
    solution::BoxTexts boxes;
    std::optional<std::string> key;
};
EntryCheck readEntry(solution::FieldTexts& fields, const DissociationCheck& check);

// Once the list's checks have passed: K and pK made to agree (the conversion), then the
// record's nine lines under `key`. A K that is not above 0 gives the conversion's box and no
// lines: nothing is stored.
solution::BoxTexts recordLines(solution::FieldTexts& fields, const std::string& key,
                               std::vector<std::string>& lines);

// After the record was written: pK, K and the temperature as stored (without blanks).
void showStored(solution::FieldTexts& fields);


} // namespace syrekonst

} // namespace acidbase
