// Dialog templates, dialogs (modal and modeless), the form view and the main frame with
// its menu bar.
#pragma once
#include "platform/controls.h"

#include <memory>
#include <string>
#include <vector>

namespace plat {

// ---------------------------------------------------------------------------------------
// Templates. Coordinates are dialog units; they convert with fixed base units 7 x 13:
// x * 7 / 4 and y * 13 / 8 pixels, rounded to the nearest pixel.
struct ControlTemplate {
    int id;
    ControlKind kind;
    unsigned style;      // Ws* | Bs*/Es*/Ss*/Lbs*/Cbs* (WsVisible is implied unless noted)
    const char* text;    // Windows-1252; may be null
    int x, y, cx, cy;    // dialog units
    bool hidden = false; // true: created hidden (the template lacks WS_VISIBLE)
};

struct DialogTemplate {
    const char* name;     // upper-case resource name, as "BALANSERE"
    const char* caption;  // Windows-1252
    int x, y, cx, cy;     // dialog units
    const char* fontFace; // "Helv", "Fixedsys", ...
    int fontPoints;       // 8 = 11-pixel characters
    unsigned style;       // WsVisible: a modeless dialog is shown when created
    int defaultId;        // the Enter button; 0: the last default push button of the table, else IdOk
    const ControlTemplate* controls;
    int controlCount;
};

// Registers a template under its name (found without regard to letter case). The table must
// live for the whole run. A later registration of the same name replaces the earlier one.
void registerTemplate(const DialogTemplate* templ);
const DialogTemplate* findTemplate(const char* name);

Point dluToPx(Point du);
Rect dluToPx(const Rect& du); // from x, y, x + cx, y + cy in dialog units
int dluToPxX(int x);
int dluToPxY(int y);

// ---------------------------------------------------------------------------------------
// A window built from a template: the common part of dialogs and the form view. It owns
// its controls (created in template order, so tab order follows the table), answers the
// keyboard (Enter, Escape, Tab) and asks colour requests.
class TemplateWindow : public Window {
  public:
    ~TemplateWindow() override;
    const char* templateName() const { return templateName_.c_str(); }
    const DialogTemplate* dialogTemplate() const { return templ_; }

    Control* item(int id) const;
    EditCtl* edit(int id) const;
    ListBoxCtl* listBox(int id) const;
    ComboBoxCtl* comboBox(int id) const;
    ButtonCtl* button(int id) const;
    StaticCtl* staticText(int id) const;
    const std::vector<Control*>& controls() const { return order_; }

    bool setItemText(int id, const char* cp1252);
    int getItemText(int id, char* buffer, int cap) const;
    std::string itemText(int id) const;

    // The Enter button (see DialogTemplate::defaultId).
    int defaultId() const { return defaultId_; }
    void setDefaultId(int id) { defaultId_ = id; }

    // The template's font, used by controls without their own.
    const Font* templateFont() const { return templFont_.get(); }

    // Asks the colour request of the window itself (CtlColorDlg) and of every control.
    void refreshColours();

    // The control that last had (or has) the focus in this window.
    Control* focusControl() const;
    // The first enabled, visible tab-stop control, or null.
    Control* firstTabStop() const;

    // Internal: the key handling of Enter/Escape for this window (used by the layer);
    // `modifiers` holds MkShift and MkControl.
    bool handleKey(int qtKey, unsigned modifiers, Control* focus);

  protected:
    TemplateWindow() = default;
    // Builds the widget and controls; false when the template is missing.
    bool build(const char* templateName, Window* parent, bool topLevel, bool child);
    bool onMessage(Message& m) override;
    std::string templateName_;

  private:
    friend struct WindowAccess;
    const DialogTemplate* templ_ = nullptr;
    std::vector<std::unique_ptr<Control>> owned_;
    std::vector<Control*> order_;
    int defaultId_ = IdOk;
    std::unique_ptr<Font> templFont_;
};

// A dialog: modal (constructed with the template name and parent, run by doModal) or
// modeless (default-constructed, made by create, shown by show()).
class Dialog : public TemplateWindow {
  public:
    Dialog(const char* templateName, Window* parent); // modal
    Dialog();                                         // modeless
    ~Dialog() override;

    // Runs the dialog: initialisation before it is visible, then a nested loop until
    // endDialog; returns the end code, -1 when the template is missing. The owner (the
    // parent's top-level) takes no input meanwhile and is re-activated at the end; the
    // windows the dialog owns are destroyed before this returns.
    int doModal();
    // Makes a modeless dialog owned by the parent's top-level; initialises it; shows it when
    // the template is visible. False when the template is missing.
    bool create(const char* templateName, Window* parent);
    void endDialog(int code);
    bool isModal() const { return modal_; }
    // The owner: the top-level window of the parent given at creation.
    Window* owner() const { return parent(); }

  protected:
    // Initialisation (the window exists, hidden). Non-zero: the layer focuses the first
    // tab-stop control.
    virtual int onInitDialog() { return 1; }
    // IdOk and IdCancel commands (Enter with no default, Escape, the close box). Modal:
    // endDialog; modeless: destroy.
    virtual void onOk();
    virtual void onCancel();
    bool onMessage(Message& m) override;

  private:
    friend struct WindowAccess;
    bool modal_ = false;
    bool running_ = false;
    int endCode_ = 0;
    void* loop_ = nullptr;
    Window* modalParent_ = nullptr;
};

// A form: a child window from a template filling the frame's client area, never scrolling.
class FormView : public TemplateWindow {
  public:
    explicit FormView(const char* templateName);
    ~FormView() override;
    // Makes the form as the frame's client (the template re-styled as a child); a form
    // already there is not touched (the caller destroys it first). False when the template
    // is missing or the parent is not a frame. Sends Create, then nothing else: the caller
    // initialises its controls, registers the form and sizes the frame (Frame::fitClient).
    bool createView(Window* frame);
};

// ---------------------------------------------------------------------------------------
// Menus: tables the program defines. Texts are Windows-1252, "&" marks a mnemonic.
struct MenuItem {
    const char* text; // null: a separator
    int id;
};
struct MenuPopup {
    const char* text;
    const MenuItem* items;
    int count;
};
struct MenuBar {
    int resourceId;   // the number the program loads it by
    const char* name; // the name the program loads it by
    const MenuPopup* popups;
    int count;
};

// The main frame: caption, icon, menu bar, fixed size, minimise only. A menu command is
// sent as a command (code 0) to the frame's map and then to the application object.
class Frame : public Window {
  public:
    Frame();
    ~Frame() override;
    // Makes the (hidden) frame; the Create message runs before this returns (where the frame
    // builds its client). Show it with show(). False when it cannot be made, or when the
    // Create handler answered -1.
    bool create(const char* caption, const char* iconName, const MenuBar* menu, Window* parent = nullptr);
    // Replaces the menu bar (null: none). Returns false when the frame does not exist.
    bool setMenu(const MenuBar* menu);
    const MenuBar* menu() const { return menu_; }
    // Sizes the frame so that its client area (below the menu bar) is exactly the client's size.
    void fitClient(Window* client);
    // The form filling the client area, or null.
    Window* clientView() const;
    // The menu bar's texts, for tests: popup titles and their item texts (Windows-1252).
    std::vector<std::string> menuTexts() const;
    // Runs a menu command as the user's choice of it does.
    void chooseMenuCommand(int id);

  protected:
    bool onMessage(Message& m) override;

  private:
    friend struct WindowAccess;
    const MenuBar* menu_ = nullptr;
};

} // namespace plat
