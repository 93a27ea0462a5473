#include "gui/dialogs.h"

#include "base/language.h"
#include "base/settings.h"
#include "gui/bldmessage.h"

#include <cstring>
#include <strings.h>

namespace {

plat::Rgb lookBack(LookColour c) {
    return c == kWhite ? plat::kWhite : plat::kLightGrey;
}

// The dialogs that draw graphs and molecules have a white background.
bool drawsOnWhite(const char* templateName) {
    for (const char* name : {"PERSYSGRAF", "FUNCPLOT", "MOLVIEW"})
        if (templateName && strcasecmp(templateName, name) == 0) return true;
    return false;
}

} // namespace

void EngineTextToCrLf(char* text) {
    if (!text || !text[0]) return;
    for (size_t i = 1; text[i]; ++i)
        if (text[i] == '\n') text[i - 1] = '\r';
}

void Look(CSimColorCtl& ctl, LookColour colour, const char* face, int height, int weight, bool underline) {
    const plat::Rgb back = lookBack(colour);
    const bool useText = colour == kBlueText || colour == kBlackText;
    const plat::Rgb text = colour == kBlueText ? plat::rgb(0, 0, 255) : plat::kBlack;
    ctl.SetColors(useText ? 1 : 0, useText ? text : 0, 1, back, plat::Transparent);
    if (face) {
        // ANSI character set, default precisions, quality, pitch and family.
        ctl.SetTextFont(-height, 0, 0, 0, weight, 0, underline ? 1 : 0, 0, 0, 0, 0, 0, 0, face);
    }
    ctl.SetBackColor(back);
}

void Look(CSimColorCtl& ctl, bool useText, plat::Rgb text, plat::Rgb back, plat::Rgb brush) {
    ctl.SetColors(useText ? 1 : 0, text, 1, back, plat::Transparent);
    ctl.SetBackColor(brush);
}

plat::Brush* SimCtlColor(plat::TemplateWindow& self, plat::Dc& dc, plat::Window* wnd, int kind,
                         plat::Brush* background) {
    if (kind != plat::CtlColorDlg && wnd && wnd != &self) {
        const std::intptr_t answer = wnd->sendPrivate(BLDPM_CTLCOLOR, reinterpret_cast<std::intptr_t>(&dc));
        if (answer) return reinterpret_cast<plat::Brush*>(answer);
    }
    if ((kind == plat::CtlColorDlg || wnd == &self) && background) {
        dc.select(background);
        return background;
    }
    return nullptr;
}

PLAT_BEGIN_MESSAGE_MAP(CSimDialogBase, plat::Dialog)
    plat::onCtlColor(&CSimDialogBase::OnCtlColor),
PLAT_END_MESSAGE_MAP()

plat::Brush* CSimDialogBase::OnCtlColor(plat::Dc& dc, plat::Window* wnd, int kind) {
    return SimCtlColor(*this, dc, wnd, kind, background_);
}

// The dialog draws nothing itself: its background comes from the colour request.
void CSimDialogBase::OnPaint(plat::Dc&) {}

bool CSimDialogBase::OnSetCursor(plat::Window*, int, int) {
    return false;
}

std::vector<int> CSimDialogBase::TemplateIds(plat::ControlKind kind, int buttonType) const {
    std::vector<int> ids;
    const plat::DialogTemplate* templ = dialogTemplate();
    if (!templ) return ids;
    for (int i = 0; i < templ->controlCount; ++i) {
        const plat::ControlTemplate& c = templ->controls[i];
        if (c.kind != kind) continue;
        if (buttonType >= 0 && static_cast<int>(c.style & plat::BsTypeMask) != buttonType) continue;
        ids.push_back(c.id);
    }
    return ids;
}

void CSimDialogBase::SetEnglishTexts(const char* caption, std::initializer_list<EnglishText> texts) {
    if (!lang::english()) return;
    if (caption) setText(caption);
    for (const EnglishText& t : texts)
        setItemText(t.id, t.text);
}

int CSimDialogBase::onInitDialog() {
    registerBldPrivateMessage();
    SetBackgroundBrush(plat::stockBrush(drawsOnWhite(templateName()) ? plat::StockBrush::White
                                                                     : plat::StockBrush::LightGrey));
    InitLook();
    if (userInitFirst_) {
        UserInitDialog();
        return plat::Dialog::onInitDialog();
    }
    plat::Dialog::onInitDialog();
    return UserInitDialog();
}

CSimModelessDlg::~CSimModelessDlg() {
    if (onDelete_) onDelete_();
}
