// Internal to the platform layer: Qt includes, conversions, the layer's shared state and
// access to the private parts of its classes. Not for use outside src/platform/.
#pragma once
#include "platform/dialog.h"
#include "platform/gdi.h"
#include "platform/services.h"
#include "platform/testing.h"
#include "platform/window.h"

#include <QColor>
#include <QFileDialog>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

namespace plat {

QString toQ(const char* cp1252, int length = -1);
QString toQ(const std::string& cp1252);
std::string fromQ(const QString& s);
// The text as the font shows it: toQ, with the letters turned Greek for the face "Symbol".
QString fontText(const char* cp1252, const Font* font, int length = -1);
inline QColor toQColor(Rgb c) {
    return QColor(rgbRed(c), rgbGreen(c), rgbBlue(c));
}
inline Rgb fromQColor(const QColor& c) {
    return rgb(c.red(), c.green(), c.blue());
}
// A button's or label's text as it shows: without its mnemonic mark ("&&" shows one "&").
QString withoutMnemonic(const QString& text);
// Copies at most cap-1 bytes and a zero; returns the bytes copied.
int copyOut(const std::string& s, char* buffer, int cap);

// The layer's state (one GUI thread).
struct Layer {
    Window* active = nullptr;       // the active top-level (null: none, or a message box)
    Window* focus = nullptr;        // the window with the keyboard focus
    std::vector<Window*> topLevels; // alive top-level windows, oldest first
    int paintDepth = 0;             // inside a paint (or owner-draw)
    int focusDepth = 0;             // inside a focus-change notification
    int qtFocusGuard = 0;           // our own Qt focus/activation calls in progress
    bool leftDown = false;
    Point cursor{};
    bool cursorKnown = false;
    int waitCursors = 0;

    // test hooks
    std::function<int(const testing::MessageBoxCall&)> msgResponder;
    std::vector<testing::MessageBoxCall> msgCalls;
    std::function<void(Dialog&)> modalHook;
    std::vector<std::string> unansweredModals;
    std::function<std::string(const testing::FileDialogCall&)> fileResponder;
    std::function<std::string(const testing::FileDialogCall&)> fileSelection;
    std::vector<testing::FileDialogCall> fileCalls;
    std::function<std::unique_ptr<PrintJob>()> printResponder;
    std::function<void(const std::string&)> linkRecorder;
    std::vector<std::string> links;
};
Layer& layer();

// True under the offscreen platform (tests): blocking calls never wait.
bool headless();
// True while the object exists (windows are tracked from construction to destruction).
bool isLive(const Window* w);

// The layer window of a widget (set on the widgets the layer makes), and the nearest one
// at or above a widget.
Window* windowOf(const QObject* w);
Window* windowAt(QWidget* w);
void bindWidget(QWidget* w, Window* win);

// Activation and focus, kept by the layer itself: activate makes w the active window (the old
// one is told first) and gives the focus to its last focused control; focusTo gives a window
// the focus, activating its top-level window first.
void activate(Window* w, int how = WaActive);
void focusTo(Window* w);
// Brings forward the window that a modal run makes take the input of `blocked`.
void bringForwardFor(Window* blocked);
// A control notification to its parent, as the user's action causes it.
void notifyParent(Control* c, int code);

struct WindowAccess {
    static void setWidget(Window* w, QWidget* q) { w->widget_ = q; }
    static void attach(Window* w, QWidget* q, Window* parent, bool top) { w->attachWidget(q, parent, top); }
    static bool destroying(const Window* w) { return w->destroying_; }
    static void kill(Window* w) {
        w->alive_ = false;
        w->widget_ = nullptr;
    }
    static bool dispatchDefault(Window* w, Message& m) { return w->onMessage(m); }
    static Control* lastFocus(TemplateWindow* t);
    static std::vector<std::unique_ptr<Control>>& ownedControls(TemplateWindow* t) { return t->owned_; }
    static void postDestroy(Window* w) { w->onPostDestroy(); }
    static int initDialog(Dialog* d) { return d->onInitDialog(); }
    static bool running(const Dialog* d) { return d->running_; }
    static void endIfRunning(Dialog* d) {
        if (d->running_) d->endDialog(IdCancel);
    }
};

// Per top-level state kept beside the Window (blocked by a modal run, last focus).
int& modalBlockCount(Window* top);
Control*& lastFocusOf(Window* top);

// Applies a colour answer to a control's or a template window's widget.
void applyColours(Window* w, int kind, Brush* brush, const Dc& dc);
// Sends the colour request for w (a control or template window) to its container.
void requestColours(Window* w);

// Builds the Qt widget of a control inside `parent` (its container's widget).
QWidget* makeControlWidget(Control* c, const ControlTemplate& t, QWidget* parent);
void setControlFont(Control* c, const Font* f);
// A list box's height: a whole number of rows within `height` pixels (-1: the height it was
// given last), unless its style keeps the height as given.
void fitListHeight(Control* c, int height = -1);
// Arrow keys on a button: the focus moves within its group (true when it moved).
bool moveInGroup(ButtonCtl* from, bool forward);
// Text of controls (Windows-1252).
void controlSetText(Control* c, const char* cp1252);
std::string controlText(const Control* c);
// Compares Windows-1252 texts without regard to letter case; the sort key of sorted lists.
bool equalNoCase(const std::string& a, const std::string& b);
bool startsNoCase(const std::string& s, const std::string& prefix);
int collate(const std::string& a, const std::string& b);

// The average character width of a font, its letter spacing included.
int averageCharWidth(const QFont& f);
QFont qfontForTemplate(const char* face, int points);

// Sets up the layer's open-file dialog: the filter items of `filter` ("Text|pattern|...") show
// their texts as the program wrote them and match their patterns without regard to case; an
// existing file is chosen.
void setUpFileDialog(QFileDialog& dlg, const std::string& filter);

// Deferred message boxes (asked for inside a paint or focus change).
void deferMessageBox(Window* owner, const std::string& text, const std::string& title, unsigned style,
                     Language language);

} // namespace plat
