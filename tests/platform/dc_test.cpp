// Drawing with the pixel rules the program's drawing code relies on, on an image Dc.
#include "fixture.h"

using plat::ImageDc;
using plat::kBlack;
using plat::kWhite;
using plat::rgb;

namespace {

constexpr plat::Rgb kRed = rgb(255, 0, 0);
constexpr plat::Rgb kBlue = rgb(0, 0, 255);

// The rows of a box as strings: '#' for `ink`, '.' for anything else.
std::vector<std::string> picture(const ImageDc& dc, int x0, int y0, int w, int h, plat::Rgb ink) {
    std::vector<std::string> rows;
    for (int y = y0; y < y0 + h; ++y) {
        std::string r;
        for (int x = x0; x < x0 + w; ++x)
            r += dc.pixel(x, y) == ink ? '#' : '.';
        rows.push_back(r);
    }
    return rows;
}

// Each test in a fresh working folder, as all tests are.
class DcTest : public ::testing::Test {
  protected:
    testsupport::TempWorkDir dir_;
};

} // namespace

TEST_F(DcTest, LinesStopShortOfTheirEndPoint) {
    struct Case {
        const char* what;
        plat::Point from, to;
        std::vector<plat::Point> on, off;
    };
    const Case cases[] = {
        {"horizontal", {2, 5}, {8, 5}, {{2, 5}, {7, 5}}, {{8, 5}, {1, 5}}},
        {"leftward", {8, 5}, {2, 5}, {{8, 5}, {3, 5}}, {{2, 5}}},
        {"vertical", {4, 1}, {4, 6}, {{4, 1}, {4, 5}}, {{4, 6}}},
        {"diagonal", {0, 0}, {4, 4}, {{0, 0}, {3, 3}}, {{4, 4}}},
        {"a point-long line draws nothing", {6, 6}, {6, 6}, {}, {{6, 6}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ImageDc dc(12, 12);
        dc.moveTo(c.from.x, c.from.y);
        dc.lineTo(c.to.x, c.to.y);
        EXPECT_EQ(dc.currentPosition(), c.to);
        for (plat::Point p : c.on)
            EXPECT_EQ(dc.pixel(p.x, p.y), kBlack) << p.x << "," << p.y;
        for (plat::Point p : c.off)
            EXPECT_EQ(dc.pixel(p.x, p.y), kWhite) << p.x << "," << p.y;
    }
}

TEST_F(DcTest, PensBrushesAndTheDefaultState) {
    ImageDc dc(20, 20);
    EXPECT_EQ(dc.textColor(), kBlack);
    EXPECT_EQ(dc.bkColor(), kWhite);
    EXPECT_EQ(dc.bkMode(), plat::Opaque);
    EXPECT_EQ(dc.pen(), plat::stockPen(plat::StockPen::Black));
    EXPECT_EQ(dc.brush(), plat::stockBrush(plat::StockBrush::White));

    plat::Pen red(plat::PsSolid, 1, kRed);
    plat::Pen* old = dc.select(&red);
    EXPECT_EQ(old, plat::stockPen(plat::StockPen::Black));
    dc.moveTo(0, 2);
    dc.lineTo(10, 2);
    EXPECT_EQ(dc.pixel(5, 2), kRed);
    EXPECT_EQ(dc.select(old), &red);

    plat::Pen wide(plat::PsSolid, 3, kBlue);
    dc.select(&wide);
    dc.moveTo(2, 10);
    dc.lineTo(15, 10);
    EXPECT_EQ(dc.pixel(8, 9), kBlue);
    EXPECT_EQ(dc.pixel(8, 11), kBlue);
    EXPECT_EQ(dc.pixel(8, 13), kWhite);
}

TEST_F(DcTest, EllipseAndRectangleFillTheirBoxLessRightAndBottom) {
    ImageDc dc(20, 16);
    plat::Brush red(kRed);
    dc.select(&red);
    dc.rectangle(2, 2, 8, 6);
    EXPECT_EQ(picture(dc, 1, 1, 9, 7, kBlack),
              (std::vector<std::string>{".........", ".######..", ".#....#..", ".#....#..", ".######..",
                                        ".........", "........."}));
    EXPECT_EQ(dc.pixel(4, 4), kRed);

    ImageDc e(20, 16);
    e.select(&red);
    e.ellipse(2, 2, 12, 10);
    // The outline touches the box's left and top edges and the columns/rows just inside its
    // right and bottom edges; the interior is the brush.
    EXPECT_EQ(e.pixel(2, 6), kBlack);
    EXPECT_EQ(e.pixel(11, 6), kBlack);
    EXPECT_EQ(e.pixel(7, 2), kBlack);
    EXPECT_EQ(e.pixel(7, 9), kBlack);
    EXPECT_EQ(e.pixel(12, 6), kWhite);
    EXPECT_EQ(e.pixel(7, 10), kWhite);
    EXPECT_EQ(e.pixel(1, 6), kWhite);
    EXPECT_EQ(e.pixel(7, 6), kRed);
}

TEST_F(DcTest, TextIsPlacedByItsTopLeftCornerWithItsBackground) {
    ImageDc dc(120, 40);
    plat::Font f("Helv", -11);
    dc.select(&f);
    dc.setBkColor(rgb(255, 255, 0));
    dc.textOut(10, 10, "Wg");
    plat::Size ext = dc.textExtent("Wg");
    EXPECT_GT(ext.cx, 8);
    EXPECT_EQ(ext.cy, dc.textMetrics().height);
    // Opaque mode fills the text cell: its top-left pixel is the background colour.
    EXPECT_EQ(dc.pixel(10, 10), rgb(255, 255, 0));
    EXPECT_EQ(dc.pixel(9, 10), kWhite);
    EXPECT_EQ(dc.pixel(10, 9), kWhite);
    EXPECT_EQ(dc.pixel(10 + ext.cx - 1, 10 + ext.cy - 1), rgb(255, 255, 0));
    EXPECT_EQ(dc.pixel(10 + ext.cx, 10), kWhite);
    bool ink = false;
    for (int y = 10; y < 10 + ext.cy; ++y)
        for (int x = 10; x < 10 + ext.cx; ++x)
            ink |= dc.pixel(x, y) == kBlack;
    EXPECT_TRUE(ink) << "the glyphs lie inside the cell";

    // Transparent mode leaves the background; the text colour is used.
    ImageDc t(120, 40);
    t.select(&f);
    t.setBkMode(plat::Transparent);
    t.setTextColor(kBlue);
    t.textOut(10, 10, "WWW");
    bool blue = false, yellowish = false;
    for (int y = 10; y < 24; ++y)
        for (int x = 10; x < 40; ++x) {
            blue |= t.pixel(x, y) == kBlue;
            yellowish |= t.pixel(x, y) == rgb(255, 255, 0);
        }
    EXPECT_TRUE(blue);
    EXPECT_FALSE(yellowish);
    EXPECT_EQ(t.pixel(10, 10), kWhite);

    // Text with an escapement of 900 runs upward from its point.
    ImageDc up(40, 80);
    plat::Font vertical("Helv", -11, plat::FwNormal, false, 900);
    up.select(&vertical);
    up.setBkMode(plat::Transparent);
    up.textOut(10, 70, "WWWW");
    int above = 0, below = 0;
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 40; ++x)
            if (up.pixel(x, y) == kBlack) (y < 70 ? above : below)++;
    EXPECT_GT(above, 0);
    EXPECT_EQ(below, 0);
}

TEST_F(DcTest, FontsMapTheFacesOfTheProgram) {
    struct Case {
        const char* face;
        int height;
        const char* family;
    };
    const Case cases[] = {
        {"Helv", -11, "DejaVu Sans"},
        {"Fixedsys", -12, "DejaVu Sans Mono"},
        {"Times New Roman", 12, "DejaVu Serif"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.face);
        plat::Font f(c.height, 0, 0, 0, plat::FwNormal, 0, 0, 0, 0, 0, 0, 0, 0, c.face);
        EXPECT_EQ(f.resolvedFamily().rfind(c.family, 0), 0u) << f.resolvedFamily();
        if (c.height < 0) {
            EXPECT_EQ(f.pixelSize(), -c.height);
        }
        ImageDc dc(10, 10);
        dc.select(&f);
        if (c.height > 0) {
            EXPECT_LE(dc.textMetrics().height, c.height + 1) << "a positive height is the cell";
        }
    }
    plat::Font bold("Helv", -11, plat::FwBold);
    EXPECT_EQ(bold.weight(), plat::FwBold);
}

TEST_F(DcTest, BlitsPixelsPatternsAndCapabilities) {
    plat::Bitmap pic(4, 2, kRed);
    {
        ImageDc paint(pic);
        paint.setPixel(0, 0, kBlue);
        pic = paint.bitmap();
    }
    EXPECT_EQ(pic.pixel(0, 0), kBlue);
    EXPECT_EQ(pic.pixel(1, 0), kRed);

    ImageDc dc(20, 20);
    EXPECT_TRUE(dc.bitBlt(5, 6, 4, 2, pic, 0, 0, plat::RopSrcCopy));
    EXPECT_EQ(dc.pixel(5, 6), kBlue);
    EXPECT_EQ(dc.pixel(8, 7), kRed);
    EXPECT_EQ(dc.pixel(9, 7), kWhite);
    EXPECT_TRUE(dc.stretchBlt(0, 10, 8, 4, pic, 0, 0, 4, 2, plat::RopSrcCopy));
    EXPECT_EQ(dc.pixel(1, 11), kBlue) << "each source pixel becomes 2 x 2";
    EXPECT_EQ(dc.pixel(2, 11), kRed);
    EXPECT_EQ(dc.pixel(7, 13), kRed);
    EXPECT_EQ(dc.pixel(8, 13), kWhite);
    EXPECT_FALSE(dc.bitBlt(0, 0, 4, 4, plat::loadBitmap("NO_SUCH_PICTURE"), 0, 0, plat::RopSrcCopy));
    EXPECT_TRUE(plat::loadBitmap("NO_SUCH_PICTURE").isNull());

    ImageDc grey(10, 10);
    grey.select(plat::stockBrush(plat::StockBrush::LightGrey));
    grey.patBlt(2, 2, 3, 3, plat::RopPatCopy);
    EXPECT_EQ(grey.pixel(2, 2), plat::kLightGrey);
    EXPECT_EQ(grey.pixel(5, 5), kWhite);
    // A box less the picture's rectangle.
    plat::Region r = plat::Region::fromRect({0, 0, 10, 10}).subtract({3, 3, 7, 7});
    ImageDc frame(10, 10);
    frame.fillRegion(r, plat::stockBrush(plat::StockBrush::Black));
    EXPECT_EQ(frame.pixel(0, 0), kBlack);
    EXPECT_EQ(frame.pixel(9, 9), kBlack);
    EXPECT_EQ(frame.pixel(3, 3), kWhite);
    EXPECT_EQ(frame.pixel(6, 6), kWhite);
    EXPECT_EQ(frame.pixel(7, 6), kBlack);

    EXPECT_EQ(dc.deviceCaps(plat::CapNumColors), -1);
    EXPECT_TRUE(dc.deviceCaps(plat::CapRasterCaps) & plat::RcBitBlt);
    EXPECT_EQ(dc.deviceCaps(plat::CapHorzRes), 20);
    ImageDc printer(300, 400, kWhite, 2400);
    EXPECT_EQ(printer.deviceCaps(plat::CapHorzRes), 2400) << "a print image reports the printer's width";
}

TEST_F(DcTest, DialogUnitsUseFixedBaseUnits) {
    EXPECT_EQ(plat::dluToPx(plat::Point{281, 228}), (plat::Point{492, 371}));
    EXPECT_EQ(plat::dluToPx(plat::Point{362, 262}), (plat::Point{634, 426}));
    EXPECT_EQ(plat::dluToPx(plat::Rect{4, 8, 44, 20}), (plat::Rect{7, 13, 77, 33}));
}

TEST_F(DcTest, FixedsysCellsAreEightPixelsWideAtEveryHeight) {
    for (int height : {-11, -12, -13, 12, 15, 0}) {
        SCOPED_TRACE(height);
        plat::Font f(height, 0, 0, 0, plat::FwNormal, 0, 0, 0, 0, 0, 0, 0, 0, "Fixedsys");
        ImageDc dc(200, 40);
        dc.select(&f);
        EXPECT_EQ(dc.textExtent("0123456789").cx, 80);
        EXPECT_EQ(dc.textExtent("H  1.008 ").cx, 72);
        EXPECT_EQ(dc.textMetrics().aveCharWidth, 8);
        // Drawn text ends where the measure says: the tenth cell's ink lies before x 80.
        dc.setBkMode(plat::Transparent);
        dc.textOut(0, 0, "MMMMMMMMMM");
        int last = -1;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 200; ++x)
                if (dc.pixel(x, y) == kBlack) last = std::max(last, x);
        EXPECT_GE(last, 72);
        EXPECT_LT(last, 80);
    }
}
