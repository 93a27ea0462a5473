#include "gui/controls.h"

#include "gui/bldmessage.h"
#include "gui/pictures.h"

namespace {
int g_liveFonts = 0;
int g_liveBrushes = 0;
} // namespace

namespace guitesting {
int liveControlFonts() {
    return g_liveFonts;
}
int liveControlBrushes() {
    return g_liveBrushes;
}
} // namespace guitesting

CSimColorCtl::~CSimColorCtl() {
    if (font_) --g_liveFonts;
    if (brush_) --g_liveBrushes;
}

bool CSimColorCtl::SubclassDlgItem(int id, plat::TemplateWindow* parent) {
    plat::Control* c = parent ? parent->item(id) : nullptr;
    if (!c || c->kind() != kind_) return false;
    return attach(c);
}

int CSimColorCtl::SetTextFont(int height, int width, int escapement, int orientation, int weight,
                              unsigned char italic, unsigned char underline, unsigned char strikeOut,
                              unsigned char charSet, unsigned char outPrecision, unsigned char clipPrecision,
                              unsigned char quality, unsigned char pitchAndFamily, const char* face) {
    auto font = std::make_unique<plat::Font>(height, width, escapement, orientation, weight, italic,
                                             underline, strikeOut, charSet, outPrecision, clipPrecision,
                                             quality, pitchAndFamily, face ? face : "");
    if (!font->isValid() || !control() || !control()->isWindow()) return 0;
    control()->setFont(font.get(), true);
    if (!font_) ++g_liveFonts;
    font_ = std::move(font); // the previous font goes only now, after the new one is in use
    return 1;
}

plat::Brush* CSimColorCtl::SetBackColor(plat::Rgb colour) {
    if (brush_) --g_liveBrushes; // the previous owned brush is deleted by the reset below
    brush_ = std::make_unique<plat::Brush>(colour);
    brushOwned_ = true;
    ++g_liveBrushes;
    restyle();
    return brush_.get();
}

int CSimColorCtl::SetColors(int useTextColor, plat::Rgb textColor, int useBackColor, plat::Rgb backColor,
                            int backMode) {
    useTextColor_ = useTextColor != 0;
    textColor_ = textColor;
    useBackColor_ = useBackColor != 0;
    backColor_ = backColor;
    backMode_ = backMode;
    useBackMode_ = true;
    restyle();
    return 1;
}

void CSimColorCtl::restyle() {
    if (control() && control()->isWindow()) control()->refreshColours();
}

std::intptr_t CSimColorCtl::OnBLDPrivateMessage(int code, std::intptr_t arg) {
    if (code != BLDPM_CTLCOLOR) return 0;
    if (!brush_ && !useTextColor_ && !useBackColor_ && !useBackMode_) return 0;
    // Without a brush of its own the control is painted white (its window class has none).
    plat::Brush* brush = brush_ ? brush_.get() : plat::stockBrush(plat::StockBrush::White);
    if (auto* dc = reinterpret_cast<plat::Dc*>(arg)) {
        if (useTextColor_) dc->setTextColor(textColor_);
        if (useBackColor_) dc->setBkColor(backColor_);
        if (useBackMode_) dc->setBkMode(backMode_);
    }
    return reinterpret_cast<std::intptr_t>(brush);
}

bool CSimGraphicButton::SubclassDlgItem(int id, plat::TemplateWindow* parent) {
    plat::Control* c = parent ? parent->item(id) : nullptr;
    if (!c || c->kind() != plat::ControlKind::Button) return false;
    return attach(c);
}

void CSimGraphicButton::SetPicture(const char* name, int isBitmap, int drawMode) {
    picture_ = name ? name : "";
    normal_.clear();
    focused_.clear();
    pressed_.clear();
    disabled_.clear();
    isBitmap_ = isBitmap;
    drawMode_ = drawMode;
    mode_ = ModeOnePicture;
    repaint();
}

void CSimGraphicButton::SetPictures(const char* normal, const char* focused, const char* pressed,
                                    const char* disabled, int isBitmap, int drawMode) {
    picture_.clear();
    normal_ = normal ? normal : "";
    focused_ = focused ? focused : "";
    pressed_ = pressed ? pressed : "";
    disabled_ = disabled ? disabled : "";
    isBitmap_ = isBitmap;
    drawMode_ = drawMode;
    mode_ = ModeButton3d;
    repaint();
}

void CSimGraphicButton::repaint() {
    if (control() && control()->isWindow()) control()->invalidate(false);
}

void CSimGraphicButton::DrawItem(plat::DrawItemInfo& item) {
    switch (mode_) {
    case ModeOnePicture:
        // Focus and selection changes redraw nothing.
        if (!(item.action & plat::OdaDrawEntire)) return;
        if (isBitmap_)
            drawitembitmap(item, picture_.c_str(), drawMode_);
        else
            drawitemicon(item, picture_.c_str());
        return;
    case ModeButton3d:
        if (isBitmap_)
            draw3dbutton(item, normal_.c_str(), focused_.c_str(), pressed_.c_str(), disabled_.c_str(),
                         drawMode_);
        else
            draw3dbuttonicon(item, normal_.c_str(), focused_.c_str(), pressed_.c_str(), disabled_.c_str());
        return;
    default:
        return;
    }
}
