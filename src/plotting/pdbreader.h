// The files of the 3-D molecule viewer: its element settings "dats\mwpara.dat" (symbol, name,
// radii and colour per element, the radius scales and the folder of the file dialog) and
// molecule files in the PDB format (atom coordinates and elements, title lines). The readers
// fill the module-level tables below, which live for the whole run; the viewer dialog and
// the drawing computation (plotting/molview.h) read them.
#pragma once
#include <cstddef>
#include <string>

constexpr int kViewElementSlots = 104;   // elements 0 (the dummy Xx) to 103
constexpr int kViewElementNameSize = 15; // a name of at most 14 characters
constexpr int kMaxViewAtoms = 2501;      // atoms stored (and drawn) from one file
constexpr int kPdbFolderSize = 256;      // g_pdbFolder
constexpr int kViewerTextSize = 256;     // g_viewerCaption, g_viewerTitle
constexpr int kPdbFileInfoSize = 1003;   // title lines, kept below 1000 characters
constexpr int kPdbStatisticsSize = 1024; // element lines stop at 952 characters, then the total
constexpr int kPdbLineBytes = 254;       // a PDB line: 253 characters, the 254th byte is lost
constexpr int kMwparaLineSize = 254;     // an mwpara.dat line: 253 characters

constexpr const char* kMwparaFile = "dats\\mwpara.dat";

struct ViewerElementRecord {
    char symbol[3];                  // one or two characters, as written in the file
    char name[kViewElementNameSize]; // in the current language
    int number;                      // line 2 of the record; stored, not used
    float radius[3];                 // each times its radius scale; the drawing uses radius[0]
    int red, green, blue;            // the low 8 bits of each form the fill colour
    int atomCount;                   // atom records of the loaded file of this element
};

// An atom of the loaded molecule: centred, in the units of the file, z negated (so that it
// points towards the viewer); turned in place by the drawing.
struct ViewAtom {
    float x, y, z;
    int element; // index into g_viewElements
};

extern ViewerElementRecord g_viewElements[kViewElementSlots];
extern int g_viewElementCount;
extern float g_radiusScale[3];
extern char g_pdbFolder[kPdbFolderSize];

extern ViewAtom g_atoms[kMaxViewAtoms];
extern int g_atomCount;      // atoms stored
extern int g_pdbAtomRecords; // atom records read from the file, stored or not

extern char g_viewerCaption[kViewerTextSize];
extern char g_viewerTitle[kViewerTextSize];
extern char g_pdbFileInfo[kPdbFileInfoSize];
extern char g_pdbStatistics[kPdbStatisticsSize];

// Reads "dats\mwpara.dat" as the viewer does at every opening: clears the folder, caption,
// title, both texts and the atom count first; a missing file changes nothing else. Stores the
// radius scales and the folder of record 1 and the element records 3 to 106 (elements 0 to
// 103), the name of the current language only (a name of 15 or more characters is not
// stored). The element count becomes the number of "\" lines less 3.
void readViewerParameters();

// Sets g_viewerCaption for the language: "3-D MOLEKYLFRAMVISER" (47), else
// "MOLECULAR 3-D VIEWER".
void setViewerCaption(int language);

// Notes the file the user chose (program form, "\" separators): when the path is not empty
// and shorter than 252 characters, g_pdbFolder becomes its folder (with the closing "\") and
// g_viewerTitle the caption, " - " and the file name (the name only while the title stays
// shorter than 252 characters). False when the path was not taken.
bool notePdbChoice(const char* path);

// Reads a PDB file (program path) into the atom table: counts per element, bounding box,
// centring, scale and initial scale of the view, both drag angles reset, the file
// information and the statistics texts. Of a file with several models (MODEL ... ENDMDL, an
// NMR ensemble) only the first is read, and the file information begins with a line that
// tells how many models the file holds (in Norwegian for language 47). A file that cannot be opened gives an empty
// molecule, with the statistics "TOTAL = 0".
void readPdbFile(const char* programPath);
// The same for a file named as the system names it (a host path, its bytes as they stand),
// for a chosen file whose name a program path cannot carry.
void readPdbFileAt(const std::string& hostPath);

// The same reading on bytes in memory (the file's whole contents).
void readPdbData(const char* data, std::size_t size);

// Pixels per unit of the file for a molecule of the given extent with `storedAtoms` atoms:
// 100 for fewer than two atoms or for atoms that all lie at one point (no extent); else
// 200 / (extent + 0.5) above an extent of 0.5, 200 / extent up to it.
float pdbScale(double extent, int storedAtoms);

// The file held more atom records than were stored: the viewer tells the user once.
bool pdbTooManyAtoms();

// The text of that message: Norwegian for language 47, else English.
const char* tooManyAtomsText(int language);

namespace molview_testing {
// Empties the element table, the atom table, the texts and the view settings, as at program
// start.
void resetViewerState();
} // namespace molview_testing
