// Drawing of pictures and of the 3-D button face, pixel by pixel on an image Dc.
#include "gui/controls.h"
#include "gui/pictures.h"
#include "platform/testing.h"

#include <gtest/gtest.h>

namespace {

const plat::Rgb kMagenta = plat::rgb(255, 0, 255);

class PicturesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        plat::testing::reset();
        initPictureResources();
        psys = plat::loadBitmap("PSYS");
    }
    void TearDown() override { plat::testing::reset(); }

    static plat::DrawItemInfo record(plat::Dc& dc, int w, int h, unsigned state,
                                     unsigned action = plat::OdaDrawEntire) {
        plat::DrawItemInfo item;
        item.ctlType = plat::OdtButton;
        item.action = action;
        item.state = state;
        item.dc = &dc;
        item.rcItem = {0, 0, w, h};
        return item;
    }
    plat::Bitmap psys;
};

TEST_F(PicturesTest, ToolSymbolsAndLogoExist) {
    for (const char* name : {"PSYS", "KALKSYMB", "BALSYMB", "TERMSYMB", "REOXSYMB", "DBSYMB", "SOLPROD",
                             "PHSYMB", "MSSYMB", "PLOTSYMB", "ORDLISTE", "CONVSYMB", "GASEQ1", "MOLVIEW"}) {
        const plat::Bitmap b = plat::loadBitmap(name);
        ASSERT_FALSE(b.isNull()) << name;
        // The face of a 35 x 23 dialog-unit button: 61 x 37 pixels less the 3-D frame.
        EXPECT_EQ(b.width(), 55) << name;
        EXPECT_EQ(b.height(), 31) << name;
    }
    EXPECT_FALSE(plat::loadBitmap("DUVAVIDA").isNull());
    EXPECT_FALSE(plat::loadIcon("TAVO").isNull());
}

TEST_F(PicturesTest, CentredBitmapHasGreyMarginsAndStretchedFillsTheBox) {
    ASSERT_FALSE(psys.isNull());
    // Centred in a box 8 wider and 4 higher: copied at (x + 4, y + 2), light grey around it.
    plat::ImageDc dc(100, 60, kMagenta);
    const int x = 10, y = 5, w = psys.width() + 8, h = psys.height() + 4;
    ASSERT_EQ(drawbitmap(dc, "PSYS", x, y, w, h, plat::RopSrcCopy, DRAWBMP_CENTER), 1);
    EXPECT_EQ(dc.pixel(x, y), plat::kLightGrey);
    EXPECT_EQ(dc.pixel(x + w - 1, y + h - 1), plat::kLightGrey);
    EXPECT_EQ(dc.pixel(x + 3, y + 2), plat::kLightGrey);
    for (int py = 0; py < psys.height(); py += 5)
        for (int px = 0; px < psys.width(); px += 7)
            EXPECT_EQ(dc.pixel(x + 4 + px, y + 2 + py), psys.pixel(px, py));
    EXPECT_EQ(dc.pixel(x - 1, y), kMagenta); // nothing outside the box
    EXPECT_EQ(dc.pixel(x + w, y + h), kMagenta);

    // Narrower than the bitmap: stretched to the box like mode 1.
    plat::ImageDc small(100, 60, kMagenta);
    ASSERT_EQ(drawbitmap(small, "PSYS", 0, 0, 30, 40, plat::RopSrcCopy, DRAWBMP_CENTER), 1);
    plat::ImageDc stretched(100, 60, kMagenta);
    ASSERT_EQ(drawbitmap(stretched, "PSYS", 0, 0, 30, 40, plat::RopSrcCopy, DRAWBMP_STRETCH), 1);
    for (int py = 0; py < 40; py += 3)
        for (int px = 0; px < 30; px += 3)
            ASSERT_EQ(small.pixel(px, py), stretched.pixel(px, py));
    EXPECT_NE(small.pixel(29, 39), kMagenta);
    EXPECT_EQ(small.pixel(30, 39), kMagenta);
    EXPECT_EQ(small.pixel(29, 40), kMagenta);
}

TEST_F(PicturesTest, MissingBitmapShowsItsBoxAtEachDrawing) {
    plat::ImageDc dc(61, 37, kMagenta);
    auto item = record(dc, 61, 37, 0);
    EXPECT_EQ(draw3dface(item, "NOPICTURE", 1, 1), 0);
    EXPECT_EQ(draw3dface(item, "NOPICTURE", 1, 1), 0);
    ASSERT_EQ(plat::testing::messageBoxes().size(), 2u);
    for (const auto& box : plat::testing::messageBoxes()) {
        EXPECT_EQ(box.text, "Cannot load bitmap  NOPICTURE");
        EXPECT_EQ(box.title, "ATOLYN");
        EXPECT_EQ(box.style, unsigned{plat::MbIconInformation});
    }
    EXPECT_EQ(dc.pixel(5, 0), kMagenta); // no frame drawn either

    // A missing icon on a face is skipped without a box; drawn alone it has its own box.
    plat::testing::reset();
    EXPECT_EQ(draw3dface(item, "NOICON", 0, 0), 0);
    EXPECT_TRUE(plat::testing::messageBoxes().empty());
    EXPECT_EQ(drawitemicon(item, "NOICON"), 0);
    ASSERT_EQ(plat::testing::messageBoxes().size(), 1u);
    EXPECT_EQ(plat::testing::messageBoxes()[0].text, "Cannot load icon  NOICON");
}

TEST_F(PicturesTest, RaisedAndPressedFaces) {
    struct Case {
        unsigned state;
        int offset;
    } cases[] = {{0, 3}, {plat::OdsSelected, 4}};
    for (const Case& c : cases) {
        plat::ImageDc dc(61, 37, kMagenta);
        auto item = record(dc, 61, 37, c.state);
        ASSERT_EQ(draw3dface(item, "PSYS", 1, DRAWBMP_STRETCH), 1);
        // The 55 x 31 face holds the picture unscaled, one pixel further right and down when pressed.
        for (int py = 0; py < 31; py += 4)
            for (int px = 0; px < 55; px += 6)
                ASSERT_EQ(dc.pixel(c.offset + px, c.offset + py), psys.pixel(px, py)) << c.offset;
        // The black outline: its corners stay undrawn, its lines stop short of their ends.
        EXPECT_EQ(dc.pixel(1, 0), plat::kBlack);
        EXPECT_EQ(dc.pixel(59, 0), plat::kBlack);
        EXPECT_EQ(dc.pixel(0, 1), plat::kBlack);
        EXPECT_EQ(dc.pixel(60, 35), plat::kBlack);
        EXPECT_EQ(dc.pixel(30, 36), plat::kBlack);
        EXPECT_EQ(dc.pixel(0, 0), kMagenta);
        EXPECT_EQ(dc.pixel(60, 0), kMagenta);
        EXPECT_EQ(dc.pixel(0, 36), kMagenta);
        EXPECT_EQ(dc.pixel(60, 36), kMagenta);
        if (c.offset == 3) {
            // Raised: white bevels; true-colour devices (-1 colours) draw the dark bevel white too.
            EXPECT_EQ(dc.pixel(30, 1), plat::kWhite);
            EXPECT_EQ(dc.pixel(2, 20), plat::kWhite);
            EXPECT_EQ(dc.pixel(30, 35), plat::kWhite);
            EXPECT_EQ(dc.pixel(58, 20), plat::kWhite);
        } else {
            // Pressed: a double black line top and left, the inner lines in place of the greys.
            EXPECT_EQ(dc.pixel(30, 1), plat::kBlack);
            EXPECT_EQ(dc.pixel(1, 20), plat::kBlack);
            EXPECT_EQ(dc.pixel(30, 2), plat::kWhite);
            EXPECT_EQ(dc.pixel(30, 3), plat::kWhite);
        }
    }
}

TEST_F(PicturesTest, DisabledFaceHasLightGreyCheckerboard) {
    plat::ImageDc dc(61, 37, kMagenta);
    auto item = record(dc, 61, 37, plat::OdsDisabled);
    ASSERT_EQ(draw3dface(item, "PSYS", 1, DRAWBMP_STRETCH), 1);
    // Face at (3, 3): odd rows from the left edge, even rows from the next pixel.
    for (int y = 3; y < 34; ++y)
        for (int x = 3; x < 58; ++x) {
            const bool set = ((y & 1) != 0) == (((x - 3) & 1) == 0);
            if (set)
                ASSERT_EQ(dc.pixel(x, y), plat::kLightGrey) << x << "," << y;
            else
                ASSERT_EQ(dc.pixel(x, y), psys.pixel(x - 3, y - 3)) << x << "," << y;
        }
}

TEST_F(PicturesTest, FaceDrawsOnlyWholeItemsOrSelectionChangesOfButtons) {
    plat::ImageDc dc(61, 37, kMagenta);
    auto focusOnly = record(dc, 61, 37, 0, plat::OdaFocus);
    EXPECT_EQ(draw3dface(focusOnly, "PSYS", 1, 1), 0);
    auto notButton = record(dc, 61, 37, 0);
    notButton.ctlType = 3;
    EXPECT_EQ(draw3dface(notButton, "PSYS", 1, 1), 0);
    EXPECT_EQ(dc.pixel(30, 18), kMagenta);
    // An empty picture name gives a plain light-grey face in its frame.
    auto plain = record(dc, 61, 37, 0, plat::OdaSelect);
    EXPECT_EQ(draw3dface(plain, "", 1, 1), 1);
    EXPECT_EQ(dc.pixel(30, 18), plat::kLightGrey);
    EXPECT_EQ(dc.pixel(1, 0), plat::kBlack);
}

TEST_F(PicturesTest, ButtonWithStatePicturesDrawsThePictureOfTheState) {
    struct Case {
        unsigned state;
        const char* expected;
    } cases[] = {
        {0, "PSYS"},
        {plat::OdsFocus, "KALKSYMB"},
        {plat::OdsSelected | plat::OdsFocus, "BALSYMB"},
        {plat::OdsDisabled | plat::OdsSelected, "TERMSYMB"},
    };
    for (const Case& c : cases) {
        plat::ImageDc dc(55, 31, kMagenta);
        auto item = record(dc, 55, 31, c.state);
        ASSERT_EQ(draw3dbutton(item, "PSYS", "KALKSYMB", "BALSYMB", "TERMSYMB", DRAWBMP_STRETCH), 1);
        const plat::Bitmap expected = plat::loadBitmap(c.expected);
        for (int y = 0; y < 31; y += 5)
            for (int x = 0; x < 55; x += 5)
                ASSERT_EQ(dc.pixel(x, y), expected.pixel(x, y)) << c.expected;
    }
    // No normal picture for the state: nothing drawn, and that counts as done.
    plat::ImageDc dc(55, 31, kMagenta);
    auto item = record(dc, 55, 31, 0);
    EXPECT_EQ(draw3dbutton(item, "", "KALKSYMB", "", "", 1), 1);
    EXPECT_EQ(dc.pixel(20, 20), kMagenta);
}

TEST_F(PicturesTest, GraphicButtonModes) {
    CUserGraphicButton one;
    one.SetPicture("PSYS", 1, DRAWBMP_STRETCH);
    EXPECT_EQ(one.mode(), CSimGraphicButton::ModeOnePicture);
    plat::ImageDc dc(55, 31, kMagenta);
    auto focus = record(dc, 55, 31, plat::OdsFocus, plat::OdaFocus);
    one.DrawItem(focus); // a focus change redraws nothing
    EXPECT_EQ(dc.pixel(10, 10), kMagenta);
    auto whole = record(dc, 55, 31, 0);
    one.DrawItem(whole);
    EXPECT_EQ(dc.pixel(10, 10), psys.pixel(10, 10));

    CUserGraphicButton button3d;
    button3d.SetPictures("PSYS", "", "", "", 1, DRAWBMP_STRETCH);
    EXPECT_EQ(button3d.mode(), CSimGraphicButton::ModeButton3d);
    plat::ImageDc face(61, 37, kMagenta);
    auto item = record(face, 61, 37, 0);
    button3d.DrawItem(item);
    EXPECT_EQ(face.pixel(3, 3), psys.pixel(0, 0));
    EXPECT_EQ(face.pixel(1, 0), plat::kBlack);

    CUserGraphicButton none;
    plat::ImageDc blank(61, 37, kMagenta);
    auto item2 = record(blank, 61, 37, 0);
    none.DrawItem(item2);
    EXPECT_EQ(blank.pixel(30, 18), kMagenta);
}

} // namespace
