// Message boxes, strings, cursors and the pointer, the open-file and print dialogs, links.
#pragma once
#include "platform/gdi.h"
#include "platform/window.h"

#include <memory>
#include <string>

namespace plat {

// The two languages the layer's own texts come in: the buttons of message boxes, and Qt's own
// dialogs (open file, print) and menus (an edit's context menu).
enum class Language { English, Norwegian };

// The program's language, which the layer's own texts follow whatever the desktop's language
// is: the program sets it when it has read its language, and again whenever that changes.
// Qt's texts come from the translations Qt keeps in its translations folder: for Norwegian its
// Bokmål ones, or its Nynorsk ones where it has no Bokmål; for English Qt's own texts.
// English until set. Returns false when Qt's translations for the language are missing (Qt's
// texts then stay English); the buttons of message boxes speak the language all the same.
bool setProgramLanguage(Language language);
Language programLanguage();

// A message box titled as the caller says (Windows-1252 texts), with the stop, question,
// exclamation or information icon and OK, OK/Cancel, Yes/No or Yes/No/Cancel buttons (the
// first is the default). Returns IdOk, IdCancel, IdYes or IdNo. The buttons speak the
// language of the text: the program's, unless the text has a language of its own ("Ja",
// "Nei", "Avbryt", "OK" in Norwegian; "Yes", "No", "Cancel", "OK" in English). The owner (or,
// when null, the active window) is deactivated while the box is open and re-activated after
// it. Asked for inside a paint or a focus change, the box is shown right after that event
// instead of nesting in it, and IdOk is returned at once.
int messageBox(Window* owner, const char* text, const char* title, unsigned style,
               Language textLanguage = programLanguage());

// The string table: the program fills it at start; loadString copies at most cap-1 bytes
// and a zero and returns the length, 0 when the string is missing.
void setString(int id, const char* cp1252);
int loadString(int id, char* buffer, int cap);

// Cursor shapes: the wait cursor during long work, the arrow again after it.
enum class CursorShape { Arrow, Wait };
void setCursor(CursorShape shape);
CursorShape currentCursor();

// The pointer in screen coordinates. Moving it sends a cursor-set message to the window
// under the new position (from the event loop, as a real move does).
void setCursorPos(int x, int y);
Point cursorPos();
// Whether the left mouse button is down now.
bool isLeftButtonDown();

// The open-file dialog. `filter` is "Text|pattern|Text|pattern|" as "PDB Files (*.PDB)|*.pdb|";
// patterns match without regard to case. `initialDir` is a program path ("dats\pdb").
// On OK the chosen file's path is written into `path` (program form: "\" separators,
// relative to the working folder when inside it) and true is returned. `hostFile`, when
// given, receives the file as the system names it, for opening it: its name may hold what a
// program path cannot carry (a "\", a character outside Windows-1252) or be longer than `cap`.
bool openFileDialog(Window* owner, const char* title, const char* filter, const char* initialDir, char* path,
                    int cap, std::string* hostFile = nullptr);

// A print job from the print dialog: a Dc on the printer (real or a PDF file) or, in tests,
// on pictures. startDoc begins the document, endPage ends a page, endDoc ends the document.
class PrintJob {
  public:
    virtual ~PrintJob() = default;
    virtual Dc& dc() = 0;
    virtual bool startDoc(const char* docName) = 0;
    virtual bool endPage() = 0;
    virtual bool endDoc() = 0;
};
// Shows the print dialog; null when the user cancels.
std::unique_ptr<PrintJob> printDialog(Window* owner);
// A job that prints into a PDF file (host path), A4 at the given resolution.
std::unique_ptr<PrintJob> pdfPrintJob(const char* hostPath, int dpi = 1200);

// Opens a web page ("http://...") or a mail link ("mailto:...") with the desktop's handler.
bool openLink(const char* url);

} // namespace plat
