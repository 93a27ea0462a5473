// The program's control objects. A dialog (or the client form) holds one object for each
// control whose look it sets, attaches it to the control by id (SubclassDlgItem) and gives
// it colours, a font or pictures:
//
//   CSimStatic, CSimEdit, CSimListBox, CSimComboBox, CSimButton - coloured controls: each
//     answers its container's colour request (BLDPM_CTLCOLOR) from its own settings and
//     owns its font and its background brush. A control on which nothing was set answers 0
//     and keeps the platform's colours.
//   CSimGraphicButton - an owner-drawn button showing one picture (mode 1) or a 3-D picture
//     button (mode 3).
//
// Dialogs use them through the CUser* subclasses. The platform control behind an object is
// reached with ctl() or "->" (m_result->setText("..."), m_list->addString("...")).
#pragma once
#include "platform/controls.h"
#include "platform/dialog.h"

#include <cstdint>
#include <memory>
#include <string>

// The common part of the coloured controls.
class CSimColorCtl : public plat::ControlHook {
  public:
    ~CSimColorCtl() override;

    // Attaches to control `id` of `parent`; false when there is no such control of this kind.
    bool SubclassDlgItem(int id, plat::TemplateWindow* parent);

    // Makes a font from the fourteen font parameters and gives it to the control; the
    // previous font is deleted once the new one is in use. 0 when the font cannot be made or
    // the control is not attached (the previous font then stays).
    int SetTextFont(int height, int width, int escapement, int orientation, int weight, unsigned char italic,
                    unsigned char underline, unsigned char strikeOut, unsigned char charSet,
                    unsigned char outPrecision, unsigned char clipPrecision, unsigned char quality,
                    unsigned char pitchAndFamily, const char* face);
    // A new solid background brush of the colour, owned by the control (the previous owned
    // brush is deleted). Returns the new brush.
    plat::Brush* SetBackColor(plat::Rgb colour);
    // Stores the colour settings; the background mode is always used from then on. Returns 1.
    int SetColors(int useTextColor, plat::Rgb textColor, int useBackColor, plat::Rgb backColor, int backMode);

    // The private message: the colour answer for BLDPM_CTLCOLOR (arg: the plat::Dc*), else 0.
    std::intptr_t OnBLDPrivateMessage(int code, std::intptr_t arg);
    std::intptr_t onPrivate(int code, std::intptr_t arg) override { return OnBLDPrivateMessage(code, arg); }

    // The settings, for the dialogs that read them back and for tests.
    const plat::Font* textFont() const { return font_.get(); }
    plat::Brush* backBrush() const { return brush_.get(); }
    bool brushOwned() const { return brushOwned_; }

  protected:
    explicit CSimColorCtl(plat::ControlKind kind) : kind_(kind) {}

  private:
    void restyle();
    plat::ControlKind kind_;
    std::unique_ptr<plat::Font> font_;
    std::unique_ptr<plat::Brush> brush_;
    bool brushOwned_ = false;
    bool useTextColor_ = false, useBackColor_ = false, useBackMode_ = false;
    plat::Rgb textColor_ = 0, backColor_ = 0;
    int backMode_ = 0;
};

// A coloured control over one kind of platform control.
template <class Ctl, plat::ControlKind Kind> class CSimColored : public CSimColorCtl {
  public:
    CSimColored() : CSimColorCtl(Kind) {}
    Ctl* ctl() const { return static_cast<Ctl*>(control()); }
    Ctl* operator->() const { return ctl(); }
};

class CSimStatic : public CSimColored<plat::StaticCtl, plat::ControlKind::Static> {};
class CSimEdit : public CSimColored<plat::EditCtl, plat::ControlKind::Edit> {};
class CSimListBox : public CSimColored<plat::ListBoxCtl, plat::ControlKind::ListBox> {};
class CSimComboBox : public CSimColored<plat::ComboBoxCtl, plat::ControlKind::ComboBox> {};
class CSimButton : public CSimColored<plat::ButtonCtl, plat::ControlKind::Button> {};

class CUserStatic : public CSimStatic {};
class CUserEdit : public CSimEdit {};
class CUserListBox : public CSimListBox {};
class CUserComboBox : public CSimComboBox {};
class CUserButton : public CSimButton {};

// An owner-drawn button that shows pictures (bitmap or icon resources, by name).
class CSimGraphicButton : public plat::ControlHook {
  public:
    enum : int { ModeNone = 0, ModeOnePicture = 1, ModeButton3d = 3 };

    bool SubclassDlgItem(int id, plat::TemplateWindow* parent);
    // One picture: drawn when the whole button is drawn, in drawing mode 1 (stretched) or 2 (centred).
    void SetPicture(const char* name, int isBitmap, int drawMode);
    // A 3-D picture button: the pictures of the normal, focused, pressed and disabled states
    // (empty: none). With the normal picture alone, a raised face that looks pressed while
    // held down and dotted when disabled.
    void SetPictures(const char* normal, const char* focused, const char* pressed, const char* disabled,
                     int isBitmap, int drawMode);

    void DrawItem(plat::DrawItemInfo& item);
    void drawItem(plat::DrawItemInfo& item) override { DrawItem(item); }

    plat::ButtonCtl* ctl() const { return static_cast<plat::ButtonCtl*>(control()); }
    plat::ButtonCtl* operator->() const { return ctl(); }
    int mode() const { return mode_; }

  private:
    void repaint();
    std::string picture_;
    std::string normal_, focused_, pressed_, disabled_;
    int isBitmap_ = 0;
    int drawMode_ = 0;
    int mode_ = ModeNone;
};

class CUserGraphicButton : public CSimGraphicButton {};

namespace guitesting {
// Fonts and owned brushes that control objects hold right now.
int liveControlFonts();
int liveControlBrushes();
} // namespace guitesting
