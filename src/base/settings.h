// Settings store: the values of "dats\settpar.dat", each held in a global.
//
// The file has 100 lines and a value is identified by its line number alone. The globals
// below hold their initial values from program start; loadsettings replaces those the file
// supplies, once per run; the tools change them in memory; savesettings writes them all.
#pragma once
#include <string>
#include <vector>

namespace base {
enum class RewriteStatus; // base/files.h
struct LockRefusal;       // base/filelock.h
} // namespace base

// Line 3. Language code: 47 Norwegian (default), 44 English.
extern int g_language;

// Lines 5 to 19: keyed values.
extern unsigned char g_mmMod;   // line 5, initial 3: output mode the database engine passes to dcalk
extern unsigned char g_mmStr;   // line 7, initial 0: option byte the database engine passes to dcalk
extern unsigned char g_skMulti; // line 9, initial 0: database engine mode byte
extern int g_skDef;             // line 11, initial 8: record line searched by free text
extern int g_balMin;            // line 13, initial 1: first limit of the balancing search
extern int g_balMid;            // line 15, initial 10: second limit of the balancing search
extern int g_balMax;            // line 17, initial 20: third limit of the balancing search
extern float g_skDev;           // line 19, initial 1.1: numeric window of database searches

// Lines 30 to 46.
extern int g_startModule;            // line 30: tool opened at start-up
extern int g_dbSearchMode;           // line 32: database formula search mode
extern int g_dbDeleteWarning;        // line 33: database delete confirmation switch
extern unsigned char g_dbSaveAfter;  // line 34, initial 1: a new record is stored after the current one
extern int g_dbWholeName;            // line 35: database whole-name search
extern unsigned char g_dbAutoMass;   // line 36, initial 1: formula mass filled in automatically
extern int g_phraseCategory;         // line 37: phrase-list category
extern int g_dbProperty1;            // line 38: property of the first numeric database search
extern int g_dbProperty2;            // line 39: property of the second numeric database search
extern int g_elementBoxMode;         // line 40: lower box of the element-properties window
extern int g_tableProperty;          // line 41: property shown in the periodic table
extern int g_graphProperty;          // line 42: property plotted by the property graph
extern int g_graphGroupMode;         // line 43: property graph shows main groups only when 1
                                     // line 44 is kept by the store alone (read and written back)
extern unsigned char g_thermoColumn; // line 46: column chosen in the thermochemistry tool

// Lines 50 and 51: electrochemistry.
extern int g_redoxTurnFlags;    // line 50: option bits of two check boxes
extern int g_redoxBalanceFlags; // line 51: balancing options (bit values 1 and 2)

// Lines 55 to 62: spectroscopy.
extern int g_specIterate;                    // line 55: iterate over fragment formulas
extern int g_specShowIso;                    // line 56: show isotope formulas
extern int g_specHitPercent;                 // line 57: minimum hit percentage
extern int g_specMinLinesIr;                 // line 58: minimum reference values for IR
extern int g_specMinLinesH;                  // line 59: same for 1H NMR
extern int g_specMinLinesC;                  // line 60: same for 13C NMR
extern int g_specElectrons;                  // line 61: mass tolerance in electron masses
constexpr int kSpecFormulaSize = 74;         // buffer size including the terminating zero
extern char g_specFormula[kSpecFormulaSize]; // line 62: molecular formula, whole line, at most 73 characters

// Lines 65 to 76: plotting, printing and the 3-D viewer.
extern int g_fitType;        // line 65: curve-fit model code
extern int g_plotHidePoints; // line 66: the plot hides its data points when 1
extern int g_plotGrid;       // line 68: the plot draws its grid when 1
extern int g_plotFrame;      // line 69: the plot draws its frame when 1
extern int g_printPoints;    // line 70: print options, number of points across
extern int g_viewPointMode;  // line 75: atoms drawn as points while the molecule turns
extern int g_viewInfoMode;   // line 76: mode of the viewer's text box

// Reads "dats\settpar.dat" into the globals. A missing file changes nothing; a line the file
// does not supply (short file, empty line) keeps its setting's current value.
void loadsettings();

// True when the last loadsettings found the settings file but could not read it whole (no
// read permission, a read error): the settings in memory are then not the user's.
bool settingsFileUnread();

// Writes all 100 lines from the globals through the safe rewrite, so a failed save leaves the
// previous file as it was. A settings file that loadsettings could not read is never
// replaced (the user's settings in it would be lost); it may be written again once it is
// gone. Returns true when the file was written completely.
bool savesettings();

// How the last savesettings's rewrite ended (Ok when the file was written or not tried) and,
// for LockRefused, the lock file that refused it: Setup says why a save failed.
base::RewriteStatus settingsWriteStatus();
const base::LockRefusal& settingsWriteRefusal();

namespace settings_testing {
// Puts every setting, the store-only line 44 included, back to its initial value, and forgets
// an unread settings file.
void restoreInitialValues();
// Every setting's value at one moment, to be put back later.
struct Snapshot {
    std::vector<int> numbers; // the whole-number and byte lines, in line order
    float real = 0;
    std::string formula;
    bool unread = false; // settingsFileUnread()
};
Snapshot snapshot();
void restore(const Snapshot& s);
} // namespace settings_testing
