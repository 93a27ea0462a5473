// Spectral assignment: turns the measured values of one experiment (mass-spectrum fragment
// masses, IR bands, 1H and 13C shifts) into a text report of assignments, by enumerating
// element combinations of the molecular formula or looking masses up in the fragment list,
// and by matching bands and shifts against the reference lists of the language.
//
// The engine reads the lists on every call, writes no file, shows no message and keeps no
// state between calls. A list that cannot be opened or a formula that cannot be read only
// leaves lines out of the report.
#pragma once
#include <string>
#include <vector>

// Size of the report buffer of specassign, terminator included.
constexpr int kSpecReportSize = 8000;
// Mass of the electron in unified atomic mass units: the unit of the tolerance and the mass
// a cation has lost.
constexpr double kElectronMass = 0.000548572;
// At most this many measured values are read per kind.
constexpr int kMaxMeasuredValues = 99;

// The four kinds of a report, in report order.
enum SpecKind { kSpecMs = 0, kSpecIr = 1, kSpecH1 = 2, kSpecC13 = 3 };

// Fills `report` (kSpecReportSize bytes) with the header and lines of every kind whose
// value text is not empty. `formula` has its blanks removed in place. `valueTexts` are the
// MS, IR, 1H and 13C texts; `minCounts` the minimum reference counts of IR, 1H and 13C.
// Reads g_specIterate, g_specShowIso, g_specHitPercent and g_language. Returns 0.
int specassign(const char* toleranceText, char* formula, char* report, const char* const valueTexts[4],
               const int minCounts[3]);

// The measured values of one text: a blank, tab or comma ends a number; digits, "." and "-"
// build it, an "e" or "E" after a digit (once, with a sign right after it) gives its
// exponent; other characters are skipped; a token without a digit gives nothing. A line
// feed ends the text and drops its token. With `positiveOnly` (MS and IR) only values above
// 0 are kept. At most 99 values, from the first 252 characters; a token of 36 characters
// ends the reading.
std::vector<float> readMeasuredValues(const char* text, bool positiveOnly);

// The header line of a kind (77 characters and a line feed) for the current settings.
std::string specHeader(SpecKind kind);

// The steps that make the lines of one measured value are in spectroscopy/specsteps.h.

// The reference lists of a language.
const char* irListPath(int language);
const char* msFragListPath(int language);
const char* nmrListPath(int language, SpecKind kind);
