// Controls of dialogs and forms. The layer creates them from the template; the program
// reaches them by id (Dialog::item and friends) and may attach a ControlHook to a control
// (its own control object, which answers the private message and draws owner-drawn items).
//
// Notifications come from the user only: a program call that sets a selection, an index,
// a check state or a list's contents notifies nobody. Program-set edit text does send
// EnChange, as the user's typing does.
#pragma once
#include "platform/window.h"

#include <string>
#include <vector>

namespace plat {

class ControlHook;

enum class ControlKind { Static, Edit, ListBox, ComboBox, Button };

// The owner-draw record handed to a DrawItem handler.
struct DrawItemInfo {
    unsigned ctlType = OdtButton;
    int ctlId = 0;
    int itemId = 0;
    unsigned action = OdaDrawEntire; // OdaDrawEntire, OdaSelect, OdaFocus
    unsigned state = 0;              // OdsSelected, OdsDisabled, OdsFocus ...
    Control* control = nullptr;
    Dc* dc = nullptr;
    Rect rcItem; // the control's client rectangle
};

class Control : public Window {
  public:
    ~Control() override;
    int id() const { return id_; }
    ControlKind kind() const { return kind_; }
    unsigned style() const { return style_; }

    // The control's own font (nullptr: the template's font again). The Font must live while
    // it is in use; the layer keeps a copy of what it needs, so deleting the previous font
    // after setting a new one is safe.
    void setFont(const Font* font, bool redraw = true);
    const Font* font() const { return font_; }

    // Asks the container's colour request for this control now and applies the answer.
    // The layer does it when the container is first shown and before each paint.
    void refreshColours();

    ControlHook* hook() const { return hook_; }

  protected:
    Control(ControlKind kind, int id, unsigned style);
    bool onMessage(Message& m) override;
    friend class ControlHook;
    friend struct WindowAccess;

  private:
    ControlKind kind_;
    int id_;
    unsigned style_;
    const Font* font_ = nullptr;
    ControlHook* hook_ = nullptr;
};

// The program's own object for a control (subclassing): attached to one control at a time.
// The control passes the private message and its owner-draw records to it. Destroying either
// side detaches them.
class ControlHook {
  public:
    ControlHook() = default;
    virtual ~ControlHook();
    ControlHook(const ControlHook&) = delete;
    ControlHook& operator=(const ControlHook&) = delete;

    // Attaches to a control; false when the control is null or has another hook.
    bool attach(Control* control);
    void detach();
    Control* control() const { return control_; }

    // The private message sent to the control (code 2: the colour request with the Dc as arg).
    virtual std::intptr_t onPrivate(int code, std::intptr_t arg) {
        (void)code;
        (void)arg;
        return 0;
    }
    // Draws an owner-drawn control (called when its container does not handle DrawItem itself).
    virtual void drawItem(DrawItemInfo& item) { (void)item; }

  private:
    friend class Control;
    Control* control_ = nullptr;
};

// A static text or rectangle: transparent to the mouse, leading blanks kept, no mnemonics.
class StaticCtl : public Control {
  public:
    StaticCtl(int id, unsigned style) : Control(ControlKind::Static, id, style) {}
};

// An edit field. Single-line: a text set by program shows its beginning. Multi-line: CR LF
// line breaks in and out, tab stops every 8 average characters, Enter goes to the dialog
// unless the field wants return; Ctrl+Enter makes a new line.
class EditCtl : public Control {
  public:
    EditCtl(int id, unsigned style) : Control(ControlKind::Edit, id, style) {}
    bool isMultiLine() const { return (style() & EsMultiLine) != 0; }
    bool isReadOnly() const;
    void setReadOnly(bool readOnly);
    void limitText(int maxBytes);    // 0: no limit
    void setSel(int start, int end); // -1, -1 or 0, -1 as the caller means; end -1 = to the end
    int lineCount() const;
};

// A list box. A user's click or arrow key sends LbnSelChange (even on the selected entry),
// a double click LbnDblClk after it; the layer sends them whether or not LbsNotify is set.
class ListBoxCtl : public Control {
  public:
    ListBoxCtl(int id, unsigned style) : Control(ControlKind::ListBox, id, style) {}
    bool isMultipleSel() const { return (style() & (LbsMultipleSel | LbsExtendedSel)) != 0; }
    // Return the index of the new entry, or LbErr/LbErrSpace. A sorted list inserts in order.
    int addString(const char* cp1252);
    int insertString(int index, const char* cp1252); // index -1 = at the end
    // Returns the count left, or LbErr. Deleting the selected entry leaves no selection.
    int deleteString(int index);
    void resetContent();
    int count() const;
    // Single selection: the selected index or LbErr. Multiple: the caret index.
    int curSel() const;
    int setCurSel(int index);           // -1 = none; LbErr when out of range (the selection is then cleared)
    int getSel(int index) const;        // >0 selected, 0 not, LbErr out of range
    int setSel(bool select, int index); // multiple selection; index -1 = all
    int selCount() const;
    // Copies the entry (zero-terminated) into buffer of cap bytes; returns its length or LbErr.
    int getText(int index, char* buffer, int cap) const;
    int getText(int index, std::string& out) const;
    // The first entry after `start` (-1: from the top) whose whole text equals `text`,
    // without regard to letter case; LbErr when none.
    int findStringExact(int start, const char* cp1252) const;
    // The first entry after `start` that begins with `prefix`, without regard to case.
    int findString(int start, const char* cp1252) const;
    // Capacity: 32767 entries (the index is 16 bits); beyond it add and insert give LbErrSpace.
    static constexpr int kMaxEntries = 32767;
};

class ComboBoxCtl : public Control {
  public:
    ComboBoxCtl(int id, unsigned style) : Control(ControlKind::ComboBox, id, style) {}
    bool hasEdit() const { return (style() & CbsTypeMask) != CbsDropDownList; }
    // Sorted combos insert in order (letter case ignored, Windows-1252 order with the
    // Norwegian letters after z). Return the index, or CbErr/CbErrSpace.
    int addString(const char* cp1252);
    // Adds entries as addString does one after the other, in one step (a long list fills at
    // once). Returns how many were added: those beyond the capacity are refused.
    int addStrings(const std::vector<std::string>& cp1252);
    int insertString(int index, const char* cp1252);
    int deleteString(int index);
    void resetContent(); // also empties the edit field
    int count() const;
    int curSel() const;
    int setCurSel(int index); // -1 = none (the edit field is emptied); the entry's text shows
    int getLBText(int index, char* buffer, int cap) const;
    int getLBText(int index, std::string& out) const;
    int findStringExact(int start, const char* cp1252) const;
    int findString(int start, const char* cp1252) const;
    void limitText(int maxBytes);
    void showDropDown(bool show);
    bool droppedState() const;
    // The edit text is the window text (setText/getText).
    static constexpr int kMaxEntries = 32767;
};

// Push, default push, check box, radio button, group box and owner-drawn buttons.
class ButtonCtl : public Control {
  public:
    ButtonCtl(int id, unsigned style) : Control(ControlKind::Button, id, style) {}
    unsigned buttonType() const { return style() & BsTypeMask; }
    bool isPushButton() const { return buttonType() == BsPushButton || buttonType() == BsDefPushButton; }
    bool isOwnerDraw() const { return buttonType() == BsOwnerDraw; }
    int check() const; // BstUnchecked, BstChecked, BstIndeterminate
    // Sets this button's check only (no notification, the group's other radios stay).
    void setCheck(int state);
    // Checked | pushed (BstPushed) | focus (BstFocus: this is its window's focus control).
    int state() const;
    // A press and release sent by the program (mouse down and up on the button): the button
    // takes the focus when enabled, and the click is notified synchronously even when the
    // button is hidden or disabled. An auto check box or radio changes its check first.
    void simulatePress();
    // A click as the button's own click message does: nothing when disabled.
    void click();
};

} // namespace plat
