// The base of a form that fills the main frame's client area: a child window from a dialog
// template, never scrolling, registered with the frame under key 0 of the private message,
// and coloured as the dialogs are (light-grey background, controls asked for their colours).
#pragma once
#include "gui/controls.h"
#include "platform/dialog.h"

class CSimClientDlg : public plat::FormView {
    PLAT_DECLARE_MESSAGE_MAP()
  public:
    explicit CSimClientDlg(const char* templateName) : plat::FormView(templateName) {}

    // Makes the form in the frame at or above `parent`: a form registered there before is
    // destroyed first; then InitControls, registration under key 0, the frame sized to fit
    // the form exactly, and the focus to the form. Non-zero on success; 0 (nothing
    // registered) when there is no frame or the template is missing.
    int Create(plat::Window* parent);

    // Sets up the controls once the window exists; the base version returns 1.
    virtual int InitControls();

    void SetBackgroundBrush(plat::Brush* brush) { background_ = brush; }
    plat::Brush* BackgroundBrush() const { return background_; }
    plat::Brush* OnCtlColor(plat::Dc& dc, plat::Window* wnd, int kind);
    void OnPaint(plat::Dc& dc);

    template <class C> C& Attach(C& member, int id) {
        member.SubclassDlgItem(id, this);
        return member;
    }

  protected:
    // The window is gone: the frame is repainted and forgets the form; the object deletes itself.
    void onPostDestroy() override;

  private:
    plat::Brush* background_ = nullptr;
    plat::Window* frame_ = nullptr;
};
