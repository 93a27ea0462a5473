// Test hooks: every call that blocks (message box, modal run, file and print dialogs) or
// leaves the process (links) can be answered or recorded, and helpers act as a user would
// (click, type, press keys, move the pointer) through real Qt events, so that activation,
// focus and notifications happen as they do for a person.
//
// Under the offscreen platform (tests), a blocking call that has no answer set never
// waits: a message box answers its default button, a modal run ends at once with IdCancel
// after its initialisation, the file and print dialogs cancel. Each such call is recorded.
#pragma once
#include "platform/dialog.h"
#include "platform/services.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace plat::testing {

// Clears every hook and record. Call at the start of a test.
void reset();

struct MessageBoxCall {
    std::string text;  // Windows-1252
    std::string title; // Windows-1252
    unsigned style = 0;
    Window* owner = nullptr;
    bool deferred = false; // asked for inside a paint or focus change, shown after it
    // The texts of its buttons as the box shows them, in the style's order ("Ja", "Nei", "Avbryt").
    std::vector<std::string> buttons;
};
// Answers message boxes (return IdOk, IdYes, ...). Without one, the default button answers.
void setMessageBoxResponder(std::function<int(const MessageBoxCall&)> responder);
// Every box shown so far, in order.
const std::vector<MessageBoxCall>& messageBoxes();

// Runs when a modal dialog's loop starts (the dialog is visible and active); it may drive
// the dialog and end it. When the dialog is still running after the hook, the loop runs
// (under offscreen: ends with IdCancel). Nested modal runs call it again.
void setModalHook(std::function<void(Dialog&)> hook);
// Templates of the modal runs that ended without an answer (offscreen, no hook).
const std::vector<std::string>& unansweredModals();

struct FileDialogCall {
    std::string title, filter, initialDir;
};
// Answers the open-file dialog with a program path, or "" for Cancel.
void setFileDialogResponder(std::function<std::string(const FileDialogCall&)> responder);
// Answers it as a user's choice in the real dialog: the chosen file as the system names it
// (its bytes, relative to the working folder or absolute), or "" for Cancel. The layer makes
// the program path and the host path of it as it does of the real dialog's choice.
void setFileDialogSelection(std::function<std::string(const FileDialogCall&)> selection);
const std::vector<FileDialogCall>& fileDialogs();
// The filter items the real open-file dialog lists for `filter`, each as it shows it and with
// the patterns it matches ("*.pdb *.PDB"), separated by a tab.
std::vector<std::string> fileDialogFilterItems(const char* filter);

// The texts Qt's own open-file dialog shows, as the layer sets it up: its labels, its buttons
// and the headings of its file list ("Look in:", "Open", "Size"), UTF-8, mnemonic marks
// removed. They speak the program's language.
std::vector<std::string> fileDialogTexts();

// Answers the print dialog: the job to print on, or null for Cancel.
void setPrintResponder(std::function<std::unique_ptr<PrintJob>()> responder);
// A print job on pictures of the given size; its pages are kept after the job ends.
class ImagePrintJob : public PrintJob {
  public:
    ImagePrintJob(int width, int height, int dpi = 300);
    ~ImagePrintJob() override;
    Dc& dc() override;
    bool startDoc(const char* docName) override;
    bool endPage() override;
    bool endDoc() override;
    // Pages ended so far, the document name, and whether the document was ended.
    static const std::vector<Bitmap>& pages();
    static const std::string& docName();
    static bool ended();

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Links asked to open (none is opened while a recorder is set; always recorded).
void setLinkRecorder(std::function<void(const std::string&)> recorder);
const std::vector<std::string>& links();

// Processes pending events (posted messages, deferred boxes, deferred deletes).
void pump();

// User actions, through Qt events. Coordinates are client pixels of the window acted on;
// without a point, the window's centre.
void mouseDown(Window* w, Point p, bool right = false);
void mouseUp(Window* w, Point p, bool right = false);
void mouseMove(Window* w, Point p);
void click(Window* w);
void click(Window* w, Point p);
void doubleClick(Window* w);
// A click and a double click on a list box entry; choosing a combo entry from its list
// (opens the list, which notifies the drop-down, then picks).
void clickItem(ListBoxCtl* list, int index);
void doubleClickItem(ListBoxCtl* list, int index);
void chooseItem(ComboBoxCtl* combo, int index);
void dropDown(ComboBoxCtl* combo);

enum class Key {
    Enter,
    Escape,
    Tab,
    BackTab,
    Up,
    Down,
    Left,
    Right,
    Home,
    End,
    Delete,
    Backspace,
    Space,
    F4
};
enum : unsigned { ModShift = 1, ModCtrl = 2, ModAlt = 4 };
// Presses a key in the window's focus control (or the window itself).
void key(Window* w, Key k, unsigned modifiers = 0);
// Types Windows-1252 text into the focus control of w's window (w itself when it is a control:
// it gets the focus first).
void type(Window* w, const char* cp1252);
// The close box of a top-level window.
void closeBox(Window* w);
// Moves the pointer to a point of the window (as setCursorPos does, and delivers the move).
void movePointer(Window* w, Point p);

// What a widget shows (Windows-1252), for checks of the look: the text of an edit as
// displayed, and the first visible character position (0 when the beginning shows).
int firstVisibleChar(EditCtl* edit);
// The characters a static control shows, in UTF-8 (its font may show other characters than
// its Windows-1252 text, as the face "Symbol" does).
std::string shownText(StaticCtl* label);
// Renders a window as it looks on screen.
Bitmap grab(Window* w);

} // namespace plat::testing
