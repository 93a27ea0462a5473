// What the database window hands to the windows it opens and reads back from them: the
// formula-information window, the safety data sheet and the phrase lists. Each window sets
// these before it opens or presses another window's button, and reads them when it is
// activated.
#pragma once

// The formula of the shown record and the formula-information window's open flag
// (g_dbFormula, g_formulaInfoOpen) belong to the formula-information window.
#include "engine/formulainfo.h"

// The database window's next Execute: 0 search, 1 store new, 2 overwrite, 3 delete, 8 collect
// the form for the HTML export.
extern int g_dbPendingOp;
// The numeric field of the database window whose number check is running; 0 when none.
extern int g_dbCheckField;

// The safety data sheet: 0 closed, 1 open and idle, 2 unpack g_dbLongText at the next
// activation, 3 pack its edits into g_dbLongText.
extern int g_dataSheetMode;
// Result of the data sheet's last packing: 0 nothing changed, 1 "|" replaced by "#", 2 text
// left out, 3 both. Read (and put back to 0) by the database window before it stores.
extern int g_dataSheetPackStatus;
// 1 while a phrase handed over by the phrase lists waits for the data sheet.
extern int g_phraseTransfer;

// The phrases joined in the phrase lists, then the text handed over to the data sheet.
constexpr int kPhraseTextSize = 3998; // 3997 characters and the terminator
extern char g_phraseText[kPhraseTextSize];
