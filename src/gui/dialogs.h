// Dialog bases of the program and the pattern every tool (module) follows.
//
// A module is one header and one source named after it (src/<subsystem>/ui/<module>.h/.cpp)
// and holds, for its dialog template NAME:
//
//  1. The template: a plat::DialogTemplate table named Template_NAME, beside the code (ids,
//     kinds, styles, texts and dialog-unit rectangles; "hidden" last; the default id 0 means
//     the last default push button, else IDOK). Its line in the module registry
//     (shell/ui/modules.def) declares it; the runner registers it.
//       static const plat::ControlTemplate kControls[] = {
//           {1, plat::ControlKind::Button, plat::BsDefPushButton, "OK", 4, 2, 15, 11, true},
//           {100, plat::ControlKind::Edit, unsigned{plat::WsTabStop} | plat::EsAutoHScroll, "", 10, 20, 120,
//           12},
//           ...};
//       const plat::DialogTemplate Template_NAME{"NAME", "Caption", 0, 0, 300, 200, "Helv", 8,
//           plat::WsCaption | plat::WsSysMenu, 0, kControls, static_cast<int>(std::size(kControls))};
//
//  2. The generated base dialog Cwm_<Name>BaseDlg: derives from CSimModalDlg (or, for a
//     modeless tool, CSimModelessDlg); one CUser* member per control whose look it sets, and
//     InitLook(), which attaches and styles them with the look words:
//       class Cwm_NameBaseDlg : public CSimModalDlg {
//       public:
//           using CSimModalDlg::CSimModalDlg;      // (template name, parent)
//       protected:
//           void InitLook() override {
//               Look(Attach(m_label, 103), kGrey);                 // grey
//               Look(Attach(m_input, 100), kWhite, "Fixedsys", 12); // white, font Fixedsys 12
//               Look(Attach(m_title, 104), kBlueText, "Helv", 19, kBold);
//               Attach(m_logo, 118).SetPicture("DUVAVIDA", 1, DRAWBMP_CENTER);   // centred picture
//               Attach(m_print, 150).SetPictures("TBPRINT", "", "", "", 1, 1);   // 3-D picture button
//           }
//           CUserStatic m_label, m_title; CUserEdit m_input; CUserGraphicButton m_logo, m_print;
//       };
//     The background is light grey; the drawing dialogs PERSYSGRAF, FUNCPLOT and MOLVIEW get
//     white by themselves.
//
//  3. The dialog class Cwm_<Name>Dlg: derives from the base dialog; overrides UserInitDialog
//     (load lists, starting values; English texts with SetEnglishTexts) and holds the
//     handlers in its message map:
//       class Cwm_NameDlg : public Cwm_NameBaseDlg {
//           PLAT_DECLARE_MESSAGE_MAP()
//       public:
//           using Cwm_NameBaseDlg::Cwm_NameBaseDlg;
//       protected:
//           int UserInitDialog() override {
//               SetEnglishTexts("English caption", {{100, "Calculate"}, {2, "Close"}});
//               return 1;
//           }
//           void OnCalculate();
//       };
//       PLAT_BEGIN_MESSAGE_MAP(Cwm_NameDlg, Cwm_NameBaseDlg)
//           plat::onCommand(100, &Cwm_NameDlg::OnCalculate),
//       PLAT_END_MESSAGE_MAP()
//     (A tool whose own initialisation must run before the platform's step calls
//     SetUserInitFirst() in its constructor.)
//     A handler of paint, colour or cursor messages does its own work and then calls the
//     base's OnPaint / OnCtlColor / OnSetCursor and returns its answer. Commands that no map
//     handles go on to the application object (a control numbered like a menu command runs
//     that command).
//
//  4. The runner, Run_<NAME> (parent window), the only way the tool is opened:
//       int Run_NAME(plat::Window* parent) { return RunModalDialog<Cwm_NameDlg>(Template_NAME, parent); }
//     A modeless tool keeps its single object in a global and opens with
//       Cwm_NameDlg* g_nameWnd = nullptr;
//       plat::Window* Run_NAME(plat::Window* parent) {
//           return RunModelessDialog(g_nameWnd, Template_NAME, parent);
//       }
//     A second call only shows and focuses the open window; the object deletes itself when its
//     window is destroyed, which clears the global. A runner whose template is missing shows
//     "Cannot create dialog box " with the template name and returns -1 (modeless: null).
//
//     Shared pieces: a list editor derives its dialog class from listbox::ListEditorDlg
//     (gui/listedit.h: the list-edit buttons, their message-map entries, the checks and the
//     rewrite); a calculating dialog uses ExampleButtons and ResultDisplay (gui/calculation.h).
//     The balancer (engine/ui/balansere.*) shows both.
//
//  5. The module's line in the registry, shell/ui/modules.def: ATOLYN_MODULE(NAME, Modal,
//     NoSample). It declares Run_NAME and Template_NAME (the module's header includes
//     shell/ui/modules.h) and lists the module for runnerOf and "atolyn --render NAME".
//
// Menu commands pass the active window as parent, the client form's buttons the form, and a
// dialog that opens another passes itself. The English texts are set only when g_language is
// 44; the templates carry the Norwegian texts.
#pragma once
#include "gui/controls.h"
#include "gui/pictures.h"
#include "gui/resmsgbox.h"
#include "platform/dialog.h"
#include "platform/services.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

// Look words of the control set-up.
enum LookColour { kGrey, kWhite, kBlueText, kBlackText };
enum : int { kNormal = plat::FwNormal, kBold = plat::FwBold };

// grey / white / blue text / black text: SetColors, then the font when a face is given
// (height in pixels, as 11 for "Helv 11"), then SetBackColor.
void Look(CSimColorCtl& ctl, LookColour colour, const char* face = nullptr, int height = 0,
          int weight = kNormal, bool underline = false);
// Any other combination: text colour (when useText), background colour and brush colour.
void Look(CSimColorCtl& ctl, bool useText, plat::Rgb text, plat::Rgb back, plat::Rgb brush);

// Multi-line engine texts end every line with a blank and a line feed; an edit control wants
// CR LF, so each blank before a line feed becomes the carriage return (in place).
void EngineTextToCrLf(char* text);

struct EnglishText {
    int id;
    const char* text; // Windows-1252
};

// The colour request of a dialog or form: a control is asked with BLDPM_CTLCOLOR and its
// brush returned; the window itself gets its background brush; null otherwise (the
// platform's colours).
plat::Brush* SimCtlColor(plat::TemplateWindow& self, plat::Dc& dc, plat::Window* wnd, int kind,
                         plat::Brush* background);

// What modal and modeless dialogs share; not used directly.
class CSimDialogBase : public plat::Dialog {
    PLAT_DECLARE_MESSAGE_MAP()
  public:
    CSimDialogBase(const char* templateName, plat::Window* parent) : plat::Dialog(templateName, parent) {}
    CSimDialogBase() = default;

    // The dialog's background brush (a stock brush, never deleted by the dialog).
    void SetBackgroundBrush(plat::Brush* brush) { background_ = brush; }
    plat::Brush* BackgroundBrush() const { return background_; }

    // Base handlers; a module's own handler of the same message ends by calling them.
    plat::Brush* OnCtlColor(plat::Dc& dc, plat::Window* wnd, int kind);
    void OnPaint(plat::Dc& dc);
    bool OnSetCursor(plat::Window* under, int hitTest, int mouseMsg);

    // Attaches a member control object to template control `id`, for the look set-up.
    template <class C> C& Attach(C& member, int id) {
        member.SubclassDlgItem(id, this);
        return member;
    }
    // Attaches a new member object to template control `id` (for a dialog that gives many
    // controls one look and keeps their objects in a list).
    template <class C> C& AttachNew(std::vector<std::unique_ptr<C>>& members, int id) {
        members.push_back(std::make_unique<C>());
        return Attach(*members.back(), id);
    }
    // The ids of the template's controls of one kind, in template order; for buttons only
    // those of the button type given (as plat::BsGroupBox), when one is given.
    std::vector<int> TemplateIds(plat::ControlKind kind, int buttonType = -1) const;
    // With g_language 44: the caption (null: unchanged) and the control texts in English.
    void SetEnglishTexts(const char* caption, std::initializer_list<EnglishText> texts);

  protected:
    // The generated initialisation: background brush, InitLook, the platform's own step,
    // then UserInitDialog, whose result is returned. With SetUserInitFirst, UserInitDialog
    // runs before the platform's step, and the platform's result is returned instead.
    int onInitDialog() override;
    // For the one tool whose own initialisation comes before the platform's (call it in the
    // constructor).
    void SetUserInitFirst() { userInitFirst_ = true; }
    // Attaches and styles the member controls (the module's generated base dialog).
    virtual void InitLook() {}
    // The module's own initialisation; 1 lets the platform focus the first control.
    virtual int UserInitDialog() { return 1; }

  private:
    plat::Brush* background_ = nullptr;
    bool userInitFirst_ = false;
};

// A modal dialog: built on the runner's stack with its template name and parent, run by DoModal.
class CSimModalDlg : public CSimDialogBase {
  public:
    CSimModalDlg(const char* templateName, plat::Window* parent) : CSimDialogBase(templateName, parent) {}
    // The end code, or -1 when the dialog cannot be made.
    int DoModal() { return doModal(); }
};

// A modeless dialog: made on the heap by its runner, deleted when its window is gone.
class CSimModelessDlg : public CSimDialogBase {
  public:
    CSimModelessDlg() = default;
    ~CSimModelessDlg() override;
    // Makes the window (owned by the parent's top-level); non-zero on success.
    int Create(const char* templateName, plat::Window* parent) {
        return create(templateName, parent) ? 1 : 0;
    }
    // Called when the object is deleted (the runner clears the tool's instance global here).
    void SetOnDelete(std::function<void()> f) { onDelete_ = std::move(f); }

  protected:
    void onPostDestroy() override { delete this; }

  private:
    std::function<void()> onDelete_;
};

// The modal runner of every modal tool.
template <class D> int RunModalDialog(const char* templateName, plat::Window* parent) {
    D dlg(templateName, parent);
    const int result = dlg.DoModal();
    if (result == -1)
        resmsgbox(plat::activeWindow(), IDS_CANNOT_CREATE_DIALOG, templateName, plat::MbIconHand);
    return result;
}

// The modal runner of a module: registers the module's template (so that no template can be
// missing from the program while its runner is in it) and runs the dialog.
template <class D> int RunModalDialog(const plat::DialogTemplate& templ, plat::Window* parent) {
    plat::registerTemplate(&templ);
    return RunModalDialog<D>(templ.name, parent);
}

// The runner of a single modeless tool: shows and focuses the open window, or makes a new one.
template <class D> D* RunModelessDialog(D*& instance, const char* templateName, plat::Window* parent) {
    if (instance && instance->isWindow()) {
        instance->show(true);
        instance->setFocus();
        return instance;
    }
    D* dlg = new D();
    instance = dlg;
    D** slot = &instance;
    dlg->SetOnDelete([slot, dlg] {
        if (*slot == dlg) *slot = nullptr;
    });
    if (!dlg->Create(templateName, parent)) {
        resmsgbox(plat::activeWindow(), IDS_CANNOT_CREATE_DIALOG, templateName, plat::MbIconHand);
        delete dlg; // the next call tries again
        return nullptr;
    }
    dlg->show(true);
    return dlg;
}

// The modeless runner of a module: registers its template, then as above.
template <class D>
D* RunModelessDialog(D*& instance, const plat::DialogTemplate& templ, plat::Window* parent) {
    plat::registerTemplate(&templ);
    return RunModelessDialog(instance, templ.name, parent);
}
