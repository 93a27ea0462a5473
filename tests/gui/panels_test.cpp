// A grey panel (a static without text) that holds other controls lies beneath them all, group
// boxes too, wherever it stands in the template; a static with text stays where it is.
#include "gui/dialogs.h"
#include "platform/testing.h"

#include <gtest/gtest.h>

#include <iterator>

namespace {

using plat::ControlKind;

// A white dialog (FUNCPLOT has a white background) with a grey panel over its left half.
const plat::ControlTemplate kPanelFirst[] = {
    {100, ControlKind::Static, plat::SsLeft, "", 0, 0, 80, 60},
    {101, ControlKind::Button, plat::BsGroupBox, "Gruppe", 5, 5, 60, 30},
    {102, ControlKind::Edit, plat::WsBorder, "", 10, 40, 40, 12},
    {2, ControlKind::Button, plat::BsPushButton, "Lukk", 84, 40, 30, 12},
};
const plat::ControlTemplate kPanelLast[] = {
    {101, ControlKind::Button, plat::BsGroupBox, "Gruppe", 5, 5, 60, 30},
    {102, ControlKind::Edit, plat::WsBorder, "", 10, 40, 40, 12},
    {2, ControlKind::Button, plat::BsPushButton, "Lukk", 84, 40, 30, 12},
    {100, ControlKind::Static, plat::SsLeft, "", 0, 0, 80, 60},
};
const plat::DialogTemplate kTemplates[] = {
    {"FUNCPLOT", "Paneler", 0, 0, 120, 60, "Helv", 8, plat::WsCaption | plat::WsSysMenu, 0, kPanelFirst,
     static_cast<int>(std::size(kPanelFirst))},
    {"FUNCPLOT", "Paneler", 0, 0, 120, 60, "Helv", 8, plat::WsCaption | plat::WsSysMenu, 0, kPanelLast,
     static_cast<int>(std::size(kPanelLast))},
};

class PanelDlg : public CSimModalDlg {
  public:
    using CSimModalDlg::CSimModalDlg;

  protected:
    void InitLook() override {
        Look(Attach(m_panel, 100), kGrey);
        Look(Attach(m_group, 101), kGrey);
    }
    CUserStatic m_panel;
    CUserButton m_group;
};

// Pixels that are neither the panel's grey nor the dialog's white: frames, text, the edit.
int marks(const plat::Bitmap& b, const plat::Rect& r) {
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            if (b.pixel(x, y) != plat::kLightGrey && b.pixel(x, y) != plat::kWhite) ++n;
    return n;
}

TEST(Panels, ControlsStandOnAPanelWhateverTheTemplateOrder) {
    for (const plat::DialogTemplate& templ : kTemplates) {
        plat::testing::reset();
        plat::registerTemplate(&templ);
        int groupMarks = 0, editMarks = 0;
        plat::testing::setModalHook([&](plat::Dialog& d) {
            plat::testing::pump();
            const plat::Bitmap b = plat::testing::grab(&d);
            groupMarks = marks(b, plat::dluToPx(plat::Rect{5, 5, 65, 35}));
            editMarks = marks(b, plat::dluToPx(plat::Rect{10, 40, 50, 52}));
            d.endDialog(plat::IdCancel);
        });
        PanelDlg dlg("FUNCPLOT", nullptr);
        EXPECT_EQ(dlg.DoModal(), plat::IdCancel);
        EXPECT_GT(groupMarks, 100) << "the group box's frame and caption show";
        EXPECT_GT(editMarks, 50) << "the edit's frame shows";
    }
    plat::testing::reset();
}

} // namespace
