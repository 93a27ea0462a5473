#include "database/dbshared.h"

int g_dbPendingOp = 0;
int g_dbCheckField = 0;
int g_dataSheetMode = 0;
int g_dataSheetPackStatus = 0;
int g_phraseTransfer = 0;
char g_phraseText[kPhraseTextSize] = "";
