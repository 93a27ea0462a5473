// Windows, messages and message maps, the application object, activation.
#pragma once
#include "platform/gdi.h"
#include "platform/types.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

class QWidget;

namespace plat {

class Window;
class Control;
class Dialog;
struct DrawItemInfo;

// The messages the layer delivers to a window.
enum class Msg {
    Command,    // id, code: a menu command (code 0) or a control notification
    Create,     // the window exists, children not yet shown (frame: before it is shown)
    Activate,   // code: WaInactive/WaActive/WaClickActive; other: the window losing/gaining; flag: minimised
    NcActivate, // flag: active; sent before Activate, in both directions
    SetFocus,   // other: the window that lost the focus (may be null)
    KillFocus,  // other: the window that gets the focus (may be null)
    SetCursor,  // other: the window under the pointer; code: hit test; arg: the mouse message
    Paint,      // dc: the paint Dc, clipped to the update rectangle
    CtlColor,   // dc: a recording Dc; other: the window being coloured; code: CtlColor* kind; result: Brush*
    DrawItem,   // id: the control; item: the owner-draw record
    LButtonDown,
    LButtonUp,
    LButtonDblClk,
    RButtonDown,
    RButtonUp,
    MouseMove, // point (client), keys (Mk*)
    Close,     // the close box (dialogs: Cancel; frame: destroy)
    Destroy,   // the window is being destroyed; its owned windows are gone already
    Private,   // the registered private message: code, arg; result is the answer
};

struct Message {
    Msg msg = Msg::Command;
    int id = 0;
    int code = 0;
    Window* other = nullptr;
    Point point{};
    unsigned keys = 0;
    bool flag = false;
    std::intptr_t arg = 0;
    Dc* dc = nullptr;
    DrawItemInfo* item = nullptr;
    std::intptr_t result = 0;
};

// One entry of a message map: the message, for commands the notification code and the id
// range, and a thunk that calls the handler. Build entries with the helpers below.
struct HandlerBytes {
    alignas(8) unsigned char bytes[16];
};
struct MapEntry {
    Msg msg;
    int code;
    int firstId;
    int lastId;
    bool (*thunk)(Window*, Message&, const HandlerBytes&);
    HandlerBytes handler; // the member function, type-erased
};

// A static table of entries, chained to the map of the base class (nullptr at the root).
struct MessageMap {
    const MessageMap* base;
    const MapEntry* entries;
    int count;
};

namespace detail {
template <class T> struct Member;
template <class C, class R, class... A> struct Member<R (C::*)(A...)> { using Class = C; };
template <class F> Window* asWindow(typename Member<F>::Class* c) {
    return c;
}
template <class F> typename Member<F>::Class* fromWindow(Window* w) {
    return static_cast<typename Member<F>::Class*>(w);
}
template <class F> HandlerBytes erase(F f) {
    static_assert(sizeof(F) <= sizeof(HandlerBytes));
    HandlerBytes h{};
    std::memcpy(h.bytes, &f, sizeof f);
    return h;
}
template <class F> F unerase(const HandlerBytes& h) {
    F f;
    std::memcpy(&f, h.bytes, sizeof f);
    return f;
}
} // namespace detail

// Entry builders. Handler signatures (C is the class that declares the handler):
//   command / notify         void C::f()
//   commandRange             void C::f(int id)
//   activate                 void C::f(int state, Window* other, bool minimised)
//   ncActivate               bool C::f(bool active)              (result ignored)
//   setFocus / killFocus     void C::f(Window* other)
//   setCursor                bool C::f(Window* under, int hitTest, int mouseMsg)
//   paint                    void C::f(Dc& dc)
//   ctlColor                 Brush* C::f(Dc& dc, Window* ctl, int kind)
//   drawItem                 void C::f(int id, DrawItemInfo& item)
//   mouse (lButtonDown ...)  void C::f(unsigned keys, Point p)
//   create                   int C::f()                          (-1 fails the creation)
//   close / destroy          void C::f()
//   privateMessage           std::intptr_t C::f(int code, std::intptr_t arg)
namespace detail {
using Thunk = bool (*)(Window*, Message&, const HandlerBytes&);
template <class F> MapEntry entry(Msg msg, int code, int first, int last, F f, Thunk thunk) {
    return MapEntry{msg, code, first, last, thunk, erase(f)};
}
template <class F> auto* self(Window* w) {
    return fromWindow<F>(w);
}
} // namespace detail

template <class F> MapEntry onCommand(int id, F f) {
    return detail::entry(Msg::Command, BnClicked, id, id, f, [](Window* w, Message&, const HandlerBytes& h) {
        (detail::self<F>(w)->*detail::unerase<F>(h))();
        return true;
    });
}
template <class F> MapEntry onNotify(int code, int id, F f) {
    MapEntry e = onCommand(id, f);
    e.code = code;
    return e;
}
template <class F> MapEntry onCommandRange(int firstId, int lastId, F f, int code = BnClicked) {
    return detail::entry(Msg::Command, code, firstId, lastId, f,
                         [](Window* w, Message& m, const HandlerBytes& h) {
                             (detail::self<F>(w)->*detail::unerase<F>(h))(m.id);
                             return true;
                         });
}
template <class F> MapEntry onActivate(F f) {
    return detail::entry(Msg::Activate, 0, 0, 0, f, [](Window* w, Message& m, const HandlerBytes& h) {
        (detail::self<F>(w)->*detail::unerase<F>(h))(m.code, m.other, m.flag);
        return true;
    });
}
template <class F> MapEntry onNcActivate(F f) {
    return detail::entry(Msg::NcActivate, 0, 0, 0, f, [](Window* w, Message& m, const HandlerBytes& h) {
        m.result = (detail::self<F>(w)->*detail::unerase<F>(h))(m.flag);
        return true;
    });
}
template <class F> MapEntry onSetFocus(F f) {
    return detail::entry(Msg::SetFocus, 0, 0, 0, f, [](Window* w, Message& m, const HandlerBytes& h) {
        (detail::self<F>(w)->*detail::unerase<F>(h))(m.other);
        return true;
    });
}
template <class F> MapEntry onKillFocus(F f) {
    MapEntry e = onSetFocus(f);
    e.msg = Msg::KillFocus;
    return e;
}
template <class F> MapEntry onSetCursor(F f) {
    return detail::entry(Msg::SetCursor, 0, 0, 0, f, [](Window* w, Message& m, const HandlerBytes& h) {
        m.result = (detail::self<F>(w)->*detail::unerase<F>(h))(m.other, m.code, static_cast<int>(m.arg));
        return true;
    });
}
template <class F> MapEntry onPaint(F f) {
    return detail::entry(Msg::Paint, 0, 0, 0, f, [](Window* w, Message& m, const HandlerBytes& h) {
        (detail::self<F>(w)->*detail::unerase<F>(h))(*m.dc);
        return true;
    });
}
template <class F> MapEntry onCtlColor(F f) {
    return detail::entry(Msg::CtlColor, 0, 0, 0, f, [](Window* w, Message& m, const HandlerBytes& h) {
        auto* brush = (detail::self<F>(w)->*detail::unerase<F>(h))(*m.dc, m.other, m.code);
        m.result = reinterpret_cast<std::intptr_t>(brush);
        return true;
    });
}
template <class F> MapEntry onDrawItem(F f) {
    return detail::entry(Msg::DrawItem, 0, 0, 0, f, [](Window* w, Message& m, const HandlerBytes& h) {
        (detail::self<F>(w)->*detail::unerase<F>(h))(m.id, *m.item);
        return true;
    });
}
template <class F> MapEntry onMouse(Msg which, F f) {
    return detail::entry(which, 0, 0, 0, f, [](Window* w, Message& m, const HandlerBytes& h) {
        (detail::self<F>(w)->*detail::unerase<F>(h))(m.keys, m.point);
        return true;
    });
}
template <class F> MapEntry onLButtonDown(F f) {
    return onMouse(Msg::LButtonDown, f);
}
template <class F> MapEntry onLButtonUp(F f) {
    return onMouse(Msg::LButtonUp, f);
}
template <class F> MapEntry onLButtonDblClk(F f) {
    return onMouse(Msg::LButtonDblClk, f);
}
template <class F> MapEntry onMouseMove(F f) {
    return onMouse(Msg::MouseMove, f);
}
template <class F> MapEntry onCreate(F f) {
    return detail::entry(Msg::Create, 0, 0, 0, f, [](Window* w, Message& m, const HandlerBytes& h) {
        m.result = (detail::self<F>(w)->*detail::unerase<F>(h))();
        return true;
    });
}
template <class F> MapEntry onClose(F f) {
    return detail::entry(Msg::Close, 0, 0, 0, f, [](Window* w, Message&, const HandlerBytes& h) {
        (detail::self<F>(w)->*detail::unerase<F>(h))();
        return true;
    });
}
template <class F> MapEntry onDestroy(F f) {
    MapEntry e = onClose(f);
    e.msg = Msg::Destroy;
    return e;
}
template <class F> MapEntry onPrivate(F f) {
    return detail::entry(Msg::Private, 0, 0, 0, f, [](Window* w, Message& m, const HandlerBytes& h) {
        m.result = (detail::self<F>(w)->*detail::unerase<F>(h))(m.code, m.arg);
        return true;
    });
}

// Declares a message map in a class, and defines it in a source file:
//   class MyDlg : public BaseDlg { PLAT_DECLARE_MESSAGE_MAP() ... };
//   PLAT_BEGIN_MESSAGE_MAP(MyDlg, BaseDlg)
//       plat::onCommand(100, &MyDlg::OnCalculate),
//       plat::onActivate(&MyDlg::OnActivate),
//   PLAT_END_MESSAGE_MAP()
// The map chains to the nearest map of Base (none for the layer's own classes, which do
// their default processing in onMessage after every map).
#define PLAT_DECLARE_MESSAGE_MAP()                                                                           \
  public:                                                                                                    \
    static const ::plat::MessageMap* staticMessageMap();                                                     \
    const ::plat::MessageMap* messageMap() const override {                                                  \
        return staticMessageMap();                                                                           \
    }                                                                                                        \
                                                                                                             \
  private:

#define PLAT_BEGIN_MESSAGE_MAP(Class, Base)                                                                  \
    const ::plat::MessageMap* Class::staticMessageMap() {                                                    \
        using PlatMapBase_ = Base;                                                                           \
        static const ::plat::MapEntry entries[] = {
#define PLAT_END_MESSAGE_MAP()                                                                               \
    ::plat::MapEntry {                                                                                       \
        ::plat::Msg::Command, -1, -1, -2, nullptr, {}                                                        \
    }                                                                                                        \
    }                                                                                                        \
    ;                                                                                                        \
    static const ::plat::MessageMap map{::plat::mapOf<PlatMapBase_>(), entries,                              \
                                        static_cast<int>(sizeof entries / sizeof entries[0]) - 1};           \
    return &map;                                                                                             \
    }

template <class T> const MessageMap* mapOf() {
    if constexpr (requires { T::staticMessageMap(); })
        return T::staticMessageMap();
    else
        return nullptr;
}

// A window of the layer. The object owns its Qt widget; the widget is made by create
// functions of the derived classes and destroyed by destroy() (or the destructor).
class Window {
  public:
    Window();
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // True from creation until destroy() begins.
    bool isWindow() const { return alive_; }
    // The parent of a control or form; for a top-level window, its owner (the top-level
    // window of the parent it was made with).
    Window* parent() const { return parent_; }
    // The top-level window (frame or dialog) containing this window; itself for a top-level.
    Window* topLevel();
    bool isTopLevel() const { return topLevel_; }
    // Top-level windows owned by this one, oldest first.
    std::vector<Window*> ownedWindows() const;

    // Destroys the window: its owned windows first (depth first), then re-activation of the
    // owner when this was active, then the Destroy message, the children's destruction and
    // onPostDestroy (which may delete the object). The Qt widget is freed later.
    void destroy();

    // Showing a top-level window activates it; hiding the active one activates its owner.
    void show(bool visible = true);
    bool isVisible() const;
    void enable(bool enabled);
    bool isEnabled() const;
    // Gives the keyboard focus to this window; a top-level is activated, a dialog passes the
    // focus to its last focused control, a control becomes its window's focus control.
    void setFocus();
    // True when this is its top-level window's focus control, active or not.
    bool isFocusControl() const;

    // Window text in Windows-1252 bytes (a caption, a control's text).
    void setText(const char* cp1252);
    void setText(const std::string& cp1252) { setText(cp1252.c_str()); }
    // Copies at most cap-1 bytes and a terminating zero; returns the bytes copied.
    int getText(char* buffer, int cap) const;
    std::string text() const;
    int textLength() const;

    // Geometry in pixels. The client rectangle starts at (0, 0).
    Rect clientRect() const;
    Rect windowRect() const;        // in screen coordinates
    void moveWindow(const Rect& r); // parent-client coordinates for children, screen for top-levels
    Point clientToScreen(Point p) const;
    Point screenToClient(Point p) const;

    // Marks the whole client area or a rectangle for painting. Erasing paints the background
    // (the dialog's colour) first. Painting happens from the event loop, or at once with update().
    void invalidate(bool erase = true);
    void invalidateRect(const Rect& r, bool erase = true);
    void update();

    // The registered private message, sent synchronously.
    std::intptr_t sendPrivate(int code, std::intptr_t arg);
    // Sends a command to this window as its message map and routing see it (for a control,
    // the notification goes to its parent).
    bool sendCommand(int id, int code = BnClicked);
    // Delivers a message: the message maps from the most derived class down, then onMessage.
    // Returns the message's result.
    std::intptr_t send(Message& m);

    QWidget* widget() const { return widget_; } // platform internal

  protected:
    virtual const MessageMap* messageMap() const { return nullptr; }
    // Default processing of a message that no map entry handled. Overrides call the base.
    virtual bool onMessage(Message& m);
    // Runs after the window and its children are gone; a heap object may delete itself here.
    virtual void onPostDestroy() {}

    // For derived classes of the layer.
    void attachWidget(QWidget* w, Window* parent, bool topLevel);
    friend struct WindowAccess;

  private:
    QWidget* widget_ = nullptr;
    Window* parent_ = nullptr;
    bool alive_ = false;
    bool topLevel_ = false;
    bool destroying_ = false;
    std::vector<Window*> children_; // child windows that are not controls (a frame's form)
};

// The active top-level window of the program (null until the first one is activated).
Window* activeWindow();
// The window with the keyboard focus (a control or a window), null when none.
Window* focusWindow();

// The application object: one instance, made by the program before its first window.
class Application {
  public:
    Application();
    virtual ~Application();
    static Application* instance();

    // Menu commands and control commands (code 0) that no window handled. True when handled.
    virtual bool onCommand(int id);

    // Runs the event loop until quit() or the main window's destruction; returns the exit code.
    int run();
    void quit(int code = 0);
    void setMainWindow(Window* w) { main_ = w; }
    Window* mainWindow() const { return main_; }

  private:
    Window* main_ = nullptr;
};

// Prepares Qt (style, palette, fonts). Creates the QApplication when none exists yet, and
// sets the C numeric locale again after Qt took the user's (decimal point in printf, atof).
// Every window creation calls it; call it once after constructing a QApplication yourself.
void initialize(int& argc, char** argv);
void initialize();

// Registers a message name once and returns its number (from 0xC000, the same for the same name).
unsigned registerMessage(const char* name);

} // namespace plat
