// Settings store: the values of "dats\settpar.dat", each held in a global.
#pragma once

// Language code: 47 Norwegian (default), 44 English.
extern int g_language;
