// What the molecular calculator and the formula-information window show for one formula: the
// result line and the composition table by element and isotope, or the numbered error text.
// Also the two values the chemical database shares with the formula-information window: the
// formula of its current record and whether the window is open.
#pragma once
#include <cstddef>

#include "engine/comptable.h"
#include "engine/formtext.h"

// The formula of the database's current record: at most 49 characters and the terminator.
// Written by the database dialog, read by the formula-information window.
constexpr std::size_t kDbFormulaSize = 50;
extern char g_dbFormula[kDbFormulaSize];

// 1 while the formula-information window is open: raised at its every activation change,
// lowered when it is destroyed (and by the database dialog when it starts).
extern int g_formulaInfoOpen;

// Evaluates `formula` as typed (dcalk with option 0, mode 3, no charge). On success writes the
// result line into `line` (kMassLineSize bytes) and the composition table into `table`
// (kCompTableSize bytes, engine line ends: a blank and a line feed) and returns true; otherwise
// returns false with the numbered error text in g_errText and both buffers empty.
bool formularesult(const char* formula, char* line, char* table);
