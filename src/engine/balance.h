// Equation balancing: splitting an equation into species, the search for whole-number
// coefficients, and the balanced equation with its table of moles and masses or, in
// thermochemistry mode, with the reaction enthalpy and entropy.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

constexpr int kBalMaxSpecies = 12;
constexpr int kBalMaxGroups = 8;
constexpr int kBalMaxSearchSpecies = 2 * kBalMaxSpecies; // species one coefficient search takes
constexpr int kBalElements = 103;
constexpr int kBalPhaseSlots = 12;
constexpr int kBalPhaseSize = 5;
constexpr std::size_t kBalEquationSize = 1024; // the caller's equation buffer
constexpr std::size_t kBalTableSize = 960;     // the caller's table buffer

// eqbalance / eqsplit status values (the errtext code is already in g_errText when not 0).
enum BalStatus : int {
    kBalOk = 0,
    kBalOnlyFirstSide = 1,   // code 26
    kBalOnlySecondSide = 2,  // code 26
    kBalSpeciesTooLong = 3,  // code 17
    kBalBadInput = 4,        // codes 11, 14, 15, 16
    kBalNoSolution = 5,      // code 27
    kBalTooManySpecies = 6,  // code 31
    kBalTooManyGroups = 8,   // code 32
    kBalSecondArrow = 9,     // code 1
    kBalBrackets = 22,       // code 50
    kBalTextAfterPhase = 23, // code 52
};

// Splits the equation in place: species separated by single blanks, the arrow a blank too,
// phase tags "(g)", "(l)", "(s)", "(aq)" taken off into `phases` (12 slots; the 12th and later
// species share slot 11). `starts` receives the position where each species begins in the
// rewritten text. nLeft and nRight are increased by the number of species on each side (the
// caller passes 0). Returns 0, 4 (no ">"), 9 (a second ">"), 22 (brackets) or 23 (text after
// a phase tag); every check runs and the last failing one decides.
int eqsplit(std::string& equation, char phases[kBalPhaseSlots][kBalPhaseSize], std::vector<int>& starts,
            int& nLeft, int& nRight);

// The size limits and the text form of one balancer: how many species an equation may hold,
// how many groups the coefficient search may multiply, and what joins the species of one
// side and the two sides in the balanced text.
struct BalForm {
    int maxSpecies;     // at most kBalMaxSpecies
    int maxGroups;      // at most kBalMaxGroups
    const char* plus;   // between the species of one side
    const char* equals; // between the sides
};
// The equation balancer's form: 12 species, 8 groups, " + " and " = ".
inline constexpr BalForm kBalFullForm{kBalMaxSpecies, kBalMaxGroups, " + ", " = "};

// Balances an equation of at most 12 species.
//   option       passed to every dcalk call (the callers pass 2)
//   noEnthalpy   set to 1 in thermochemistry mode when a species has no enthalpy of formation
//   noEntropy    set to 1 in thermochemistry mode when a species has no entropy
//   mode         1 thermochemistry, 0 amounts
//   balMin, balMid, balMax   the search limits of the settings
//   dH, dS       thermochemistry mode adds the reaction enthalpy (kJ) and entropy (J/K) to them
//   equation     kBalEquationSize bytes: the unbalanced equation in, the balanced one out
//   table        kBalTableSize bytes: the table of moles and masses (or thermochemical values)
// Returns a BalStatus.
int eqbalance(unsigned char option, unsigned char& noEnthalpy, unsigned char& noEntropy, int mode, int balMin,
              int balMid, int balMax, float& dH, float& dS, char* equation, char* table);

// One calculation of a balancing dialog: the equation as typed, every character of code 32 or
// less left out, balanced by eqbalance with option 2 in `mode` after g_errText was emptied.
struct TypedBalance {
    int status = kBalOk;               // a BalStatus; g_errText holds the text when not 0
    char equation[kBalEquationSize]{}; // the balanced equation
    char table[kBalTableSize]{};       // its table
    float dH = 0, dS = 0;              // thermochemistry mode: the reaction enthalpy and entropy
    unsigned char noEnthalpy = 0, noEntropy = 0;
};
void balancetyped(const char* typed, int mode, int balMin, int balMid, int balMax, TypedBalance& out);

// An allowance of candidate tests that several balancings share, so that a calculation made
// of more than one balancing is bounded as a whole: each search may test at most what is left
// (and never more than kBalCandidateBudget), and what it tested is taken off.
struct BalAllowance {
    std::int64_t left;
};

// eqbalance with the limits and separators of `form`; the buffers are the same sizes. With an
// allowance the coefficient search draws on it; a search that uses it up ends with code 27.
int eqbalanceform(const BalForm& form, unsigned char option, unsigned char& noEnthalpy,
                  unsigned char& noEntropy, int mode, int balMin, int balMid, int balMax, float& dH,
                  float& dS, char* equation, char* table, BalAllowance* allowance = nullptr);

// ---------------------------------------------------------------------------------------------
// The coefficient search, shared with the six-species balancer.

// What the candidate test tells the enumeration.
enum class BalTry {
    Fail,   // not a solution; go on
    Prune,  // the last group only moves the sum away from 0: skip to the next value at
            // the pivot position (the positions after it are exhausted)
    EndRun, // the sum crossed 0: end the run of the last position after this candidate
    Solved, // every element and the charge balance: the multipliers are the solution
};

// The group tables the search reads. Group g, position k.
struct BalSearchTables {
    int n = 0;                                           // groups, 1..8
    std::uint8_t elementCounts[kBalMaxGroups] = {};      // length of each group's element list
    int groupElements[kBalMaxGroups][kBalElements] = {}; // each group's element list (Z-1)
    float groupCounts[kBalMaxGroups][kBalElements] = {}; // net atoms by element (Z-1); 0 off the list
    float pivotValues[kBalMaxGroups] = {};
    float groupElectrons[kBalMaxGroups] = {};
    int elementList[kBalElements + 1] = {};   // all elements present, ended by -1
    int positionGroups[kBalMaxGroups] = {};   // the group at each search position
    float positionTotals[kBalMaxGroups] = {}; // its atom total
    int pivotPosition = 0;

    // Filled by balprepare from the tables above, in search-position order, so that the
    // candidate test reads contiguous rows. Elements whose net count is 0 in every group add
    // nothing to any sum and are left out.
    int activeElements = 0;
    float elementRows[kBalElements][kBalMaxGroups] = {};
    float positionPivots[kBalMaxGroups] = {};
    float positionElectrons[kBalMaxGroups] = {};
};

// Fills the position-ordered rows of the tables; run it once the search order is set.
void balprepare(BalSearchTables& t);

// The candidate test (tables prepared by balprepare). `candidate` holds the multiplier of
// each search position; runSum and previousSum carry the run's partial sum and the previous
// candidate's sum between calls; `lowerBounds` are the current pass's lower bounds. A
// candidate with a multiplier below 1 is never a solution.
BalTry baltry(const BalSearchTables& t, const std::int64_t* candidate, float& runSum, float& previousSum,
              const std::int64_t* lowerBounds);

// One species as the search sees it.
struct BalSpecies {
    float atomCounts[kBalElements] = {}; // atoms per formula unit, isotope rows included
    float electrons = 0;                 // signed: negative on the second processed side
    bool secondSide = false;
};

// The most candidate tests one search makes before it ends as "no solution" (code 27). It lies
// above the largest search of the built-in limits (1, 10, 20: about 185 million tests with 8
// groups), so those are never cut; it keeps limits edited by hand, which could make a search
// run for hours, to a few seconds.
constexpr std::int64_t kBalCandidateBudget = 200000000;

// Links the species (in processing order) into groups, makes the ratios whole, orders the
// groups and searches the multipliers within the limits. On success fills `coefficients`
// (one per species, processing order; each at least 1) and returns 0. Otherwise writes the
// errtext and returns kBalTooManySpecies (more than kBalMaxSearchSpecies species),
// kBalTooManyGroups (more than maxGroups groups) or kBalNoSolution (no solution within the
// limits or the budget of candidate tests, or a ratio that is no usable whole number).
// `candidatesTested`, when given, receives the number of candidate tests.
int balcoefficients(const BalSpecies* species, int count, int maxGroups, int balMin, int balMid, int balMax,
                    std::int64_t* coefficients, std::int64_t* candidatesTested = nullptr,
                    std::int64_t budget = kBalCandidateBudget);
