// The chemical database's record model: the one record in memory with its long text (the
// safety data sheet), the cursor that tells where the database stands, the list of database
// files, and the conversions a record goes through between a file and the screen.
//
// A database file holds records of 200 lines: "\" alone, fields 2 to 198 one per line, the
// long text on line 199 (a line break stored as the byte 7) and an empty line 200. One more
// "\" line closes the file, so a file of n records has 200 n + 1 lines. Texts are
// Windows-1252; lines end in CR LF.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/comptable.h"
#include "engine/dcalk.h"

constexpr int kDbSlots = 201;       // slot k holds line k of a record
constexpr int kDbSlotSize = 52;     // 51 characters and the terminator
constexpr int kDbFieldMax = 48;     // longest field text a file line gives back
constexpr int kDbRecordLines = 200; // lines of one record
constexpr int kDbLongTextLine = 199;
constexpr int kDbLongTextSize = 4000;
constexpr int kDbLineLimit = 3997; // longest line read from or written to a database file
constexpr int kDbFileNameSize = 80;

// Field numbers the program itself reads or fills; every other field is carried along.
constexpr int kDbFieldName = 3;         // name in the file's language
constexpr int kDbFieldAltNames = 4;     // alternative names
constexpr int kDbFieldEnglishName = 7;  // English name
constexpr int kDbFieldFormula = 8;      // formula as typed
constexpr int kDbFieldFurtherName = 9;  // a further name field
constexpr int kDbFieldMass = 10;        // formula mass, g/mol
constexpr int kDbFieldCompact = 11;     // compact formula (elements in order of atomic number)
constexpr int kDbFieldQualitative = 39; // element symbols of the compact formula
constexpr int kDbFieldSymbolEnvironment = 169;
constexpr int kDbFieldSymbolHealth = 170;
constexpr int kDbFieldSymbolFire = 171;

struct DbRecord {
    char slot[kDbSlots][kDbSlotSize];
};

// The record shown: filled by a search, edited by the dialog, written by the storage.
extern DbRecord g_dbRecord;
// The long text of the record shown, ten sections each ended by "|", line breaks CR LF.
extern char g_dbLongText[kDbLongTextSize];
// Hazard-symbol codes of the record shown: health, fire, environment.
extern char g_hazardSymbols[3][5];

// The cursor.
extern int g_dbFileIndex;    // database file of the list (from 1); 0 = the list is exhausted
extern int g_dbRecordIndex;  // record inside its file (from 1); 0 = before the first
extern int g_dbRecordBase;   // records of the database files before the current one
extern int g_dbMarkRecord;   // record at which an edit applies or after which a search resumes
extern int g_dbLastEdit;     // edit of the last scan: -1 delete, -2/-3 insert, -4 overwrite, 0 none
extern int g_dbTargetRecord; // record number wanted by navigation; -1 none, -2 beyond the last
extern int g_dbFileStep;     // 1 next file asked for; 2 or 3 the first record of a file is taken
extern int g_dbShowOnly;     // 1 = the dialog's next run shows the record at the cursor
extern char g_dbFileName[kDbFileNameSize]; // base name of the file last opened by a walk

// Element counts of the formula last normalised or derived.
extern FormulaCounts g_dbComposition;

// Calculates `formula` (at most kNormalisedFormulaSize - 1 characters) into g_dbComposition
// and returns its formula mass; when the mass is above 0, `compact` receives the compact
// formula (elements in order of atomic number), else it is left as it is.
float dbcomposition(const char* formula, char (&compact)[kCompTableSize]);

// The list file of database files.
inline constexpr std::string_view kDbListPath = "dats\\opendats.dat";

// Prepares one line of the list file in place: returns 1 (skip) for an empty line, a line
// of blanks or a comment ("*" first); otherwise strips the line end (CR and LF only), fills
// the "?" marks in turn with the characters of the language string ("044" or "047") and
// returns 0. Marks beyond the string's length stay "?".
int dbfillname(char* line, const char* language);

// The language string of a language code: "044", "047" (three digits, zero-padded).
void dblanguagestring(int language, char out[4]);

// The base name of a prepared list line: the text after the last "\" up to the first ".".
void dbbasename(const char* path, char* out, std::size_t size);

// One database file of the list.
struct DbListEntry {
    std::string path;     // program path with the marks filled
    std::string baseName; // as g_dbFileName shows it
};

// The database files of the list, in order, for the current language: comment and empty
// lines are skipped wherever they stand; the list ends at the line naming "avslutt.dat" or
// at the end of the file. False when the list file cannot be read.
bool dblistfiles(std::vector<DbListEntry>& files);

// The cursor at the start: file 1, record 0, mark 0, no edit, base 0.
void dbreset();

// Long text of a file line (at most kDbLineLimit characters are taken) into the buffer of
// kDbLongTextSize bytes: each byte 7 becomes CR LF while the text stays below kDbLineLimit
// characters, LF alone after that.
void dbdecodelongtext(std::string_view line, char* text);

// The file line of a long text (kDbLineLimit + 1 bytes): LF becomes the byte 7; CR and every
// other character below 32 except TAB are dropped; a leading "\" gets a blank in front; at
// most kDbLineLimit characters. Returns the line's length.
std::size_t dbencodelongtext(const char* text, char* line);

// Removes every digit and "." from the formula text in place, except a run of digits
// right after "(" or "[" (the mass number of an isotope mark): "C2H6O" becomes "CHO",
// "H[2]2O" becomes "H[2]O". Returns the new length.
int qualformula(char* text);

// The length a field text takes in the file once dbprepare has cleaned it: its characters of
// code 32 and above, one more for the blank put in front of a leading "\". A text whose
// stored length is above kDbFieldMax would be cut.
std::size_t dbstoredlength(std::string_view text);

// Prepares g_dbRecord for storing: fields 2-199 lose their control characters, a leading
// "\" gets a blank in front, every field is cut to kDbFieldMax characters; field 200 is
// emptied; the names (3, 4, 7, 9) are upper-cased; the formula mass (when g_dbAutoMass is
// 1), the compact formula and the qualitative formula are derived from the formula.
void dbprepare();
