// The application object, the main frame with its two menus, and the menu loader.
//
// Start-up: InitInstance makes the frame (caption "ATOLYN", icon "TAVO", menu resource 2,
// fixed size, minimise only); while it is created it makes the client form, which reads the
// settings and sizes the frame to fit. The form installs the menu of the language on its
// first focus. Every menu command runs one tool's runner with the active window as parent.
#pragma once
#include "platform/dialog.h"

// Menu resource numbers and the names the loader knows them by.
enum : int { IDR_MENU_NORWEGIAN = 2, IDR_MENU_ENGLISH = 4 };

class Cwm_BaseApplication : public plat::Application {
  public:
    Cwm_BaseApplication();
    ~Cwm_BaseApplication() override;

    virtual int InitApplication() { return 1; }
    // Makes the main frame; 0 when it cannot be made (the program then ends).
    virtual int InitInstance();
    // The program's exit code.
    virtual int ExitInstance();
    // No command has help.
    virtual int HelpForCommand(int command) {
        (void)command;
        return 0;
    }
    // The 3-D controls library of old systems is never loaded here: 0, nothing changes.
    virtual int SubclassCtl3d(plat::Window* window);

    // The menu commands: runs the command's runner with the active window as parent (Exit
    // destroys the active window) and returns the runner's result; -1 for an unknown id.
    int OnMenuCommand(int id);
    bool onCommand(int id) override;

    const char* helpFilePath() const { return m_helpPath; }
    bool ctl3dLoaded() const { return m_ctl3d != nullptr; }

  private:
    void* m_ctl3d = nullptr; // the 3-D controls library, never loaded on this system
    char m_helpPath[256] = {};
};

class Cwm_Application : public Cwm_BaseApplication {};

// The one application object, made before any window.
extern Cwm_Application g_app;

// The class name the frame registers (empty until RegisterFrameClass).
extern char g_frameClassName[64];

class Cwm_MainBaseWnd : public plat::Frame {
    PLAT_DECLARE_MESSAGE_MAP()
  public:
    Cwm_MainBaseWnd() = default;
    // Creates and shows the frame; 1 on success, 0 (after "Cannot create window  Main") on failure.
    virtual int CreateFrame(plat::Window* parent);
    virtual int RegisterFrameClass();

    int OnCreate();
    void OnSetFocus(plat::Window* old);
    std::intptr_t OnBLDPrivateMessage(int code, std::intptr_t arg);

    // The window registered under key 0 (the client form), or null.
    plat::Window* clientSlot() const { return m_keySlot; }

  private:
    plat::Window* m_keySlot = nullptr;
};

class Cwm_MainWnd : public Cwm_MainBaseWnd {};

// Makes the main frame (CreateFrame) and returns it.
Cwm_MainWnd* newmainwnd(plat::Window* parent);
// Replaces the menu of the captioned top-level window at or above `window` by the named menu
// ("NONAME": resource 2, "NONAM3": resource 4, letter case ignored). 1 when replaced; 0 when
// there is no such window, or after "Cannot load menu " with the name when it is unknown.
int loadmainmenu(plat::Window* window, const char* menuName);
// Sets *out to null; with `load` the menu resource of that number, else the window's menu.
const plat::MenuBar* menubyid(plat::Window* window, int menuNo, const plat::MenuBar** out, int load);
// Destroys the window; returns 0.
int destroywnd(plat::Window* window);
// The menu of a resource number or name (letter case ignored), null when unknown.
const plat::MenuBar* findMenu(int resourceId);
const plat::MenuBar* findMenu(const char* name);
