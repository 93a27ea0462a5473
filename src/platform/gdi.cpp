// Drawing objects and the device context with Windows pixel rules over QPainter.
#include "base/text.h"
#include "platform/internal.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cstring>
#include <strings.h>

namespace plat {

// ---------------------------------------------------------------------------------------
// Conversions

QString toQ(const char* cp1252, int length) {
    // A null pointer gives an empty QString. A negative length reads up to the terminating zero;
    // otherwise exactly `length` bytes are taken, embedded zeros included, before the Windows-1252
    // bytes become UTF-8 for Qt.
    if (!cp1252) return QString();
    std::string_view v =
        length < 0 ? std::string_view(cp1252) : std::string_view(cp1252, static_cast<size_t>(length));
    return QString::fromStdString(base::cp1252ToUtf8(v));
}
QString toQ(const std::string& cp1252) {
    return QString::fromStdString(base::cp1252ToUtf8(cp1252));
}
// This is the reverse path of toQ: the QString leaves as UTF-8 and base::utf8ToCp1252 narrows it
// back to Windows-1252 bytes.
std::string fromQ(const QString& s) {
    return base::utf8ToCp1252(s.toStdString());
}

// Each "&" is dropped and the character after it is kept, so "&&" leaves one "&" and "&File"
// becomes "File". A trailing "&" with nothing after it is kept as it is.
QString withoutMnemonic(const QString& text) {
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
        out += text[i];
    }
    return out;
}

// At most cap - 1 bytes are copied, the buffer is always terminated, and the count copied is
// returned. A null buffer or a cap of zero or less copies nothing and returns 0. Example: "Hello"
// into cap 4 gives "Hel" and returns 3.
int copyOut(const std::string& s, char* buffer, int cap) {
    if (!buffer || cap <= 0) return 0;
    int n = std::min(static_cast<int>(s.size()), cap - 1);
    std::memcpy(buffer, s.data(), static_cast<size_t>(n));
    buffer[n] = '\0';
    return n;
}

// ---------------------------------------------------------------------------------------
// Stock objects

Brush* stockBrush(StockBrush which) {
    // These are function-local statics, built once on the first call and kept for the whole run.
    // The returned pointers may be selected into any number of device contexts and must not be
    // deleted.
    static Brush white(kWhite), ltgrey(kLightGrey), grey(rgb(128, 128, 128)), dkgrey(rgb(64, 64, 64)),
        black(kBlack), hollow = Brush::hollow();
    switch (which) {
    case StockBrush::White:
        return &white;
    case StockBrush::LightGrey:
        return &ltgrey;
    case StockBrush::Grey:
        return &grey;
    case StockBrush::DarkGrey:
        return &dkgrey;
    case StockBrush::Black:
        return &black;
    case StockBrush::Hollow:
        return &hollow;
    }
    // Reached only for a value outside the enumeration, which falls back to white.
    return &white;
}

Pen* stockPen(StockPen which) {
    // The null pen still has width 1 and colour black. Its PsNull style makes lineTo, rectangle
    // and ellipse skip the outline.
    static Pen white(PsSolid, 1, kWhite), black(PsSolid, 1, kBlack), null(PsNull, 1, kBlack);
    switch (which) {
    case StockPen::White:
        return &white;
    case StockPen::Black:
        return &black;
    case StockPen::Null:
        return &null;
    }
    return &black;
}

Font* stockFont(StockFont which) {
    // The system font of a new device context: a bold sans face with 16-pixel cells; the
    // variable-width and GUI fonts: the dialogs' face.
    static Font system("System", 16, FwBold), ansiVar("Helv", -11), gui("Helv", -11);
    // The system font's 16 is a cell height, which Font::build fits to ascent plus descent. The
    // -11 of the other two is a pixel size that is used directly.
    switch (which) {
    case StockFont::System:
        return &system;
    case StockFont::AnsiVar:
        return &ansiVar;
    case StockFont::DefaultGui:
        return &gui;
    }
    return &system;
}

// Adds any absolute letter spacing to Qt's average width, so a Fixedsys font, whose spacing pads
// each character to the cell, reports about its 8-pixel cell. The result is never below 1.
int averageCharWidth(const QFont& f) {
    int w = QFontMetrics(f).averageCharWidth();
    if (f.letterSpacingType() == QFont::AbsoluteSpacing) w += qRound(f.letterSpacing());
    return std::max(1, w);
}

// ---------------------------------------------------------------------------------------
// Fonts

namespace {

// The pixel advance that every Fixedsys character is padded or squeezed to, at every height (see
// build).
constexpr qreal kFixedsysCell = 8.0;

// Maps an old face name, compared without regard to case, to a DejaVu family. The sans names and
// an empty name take the condensed family and set *condensed, so build can check that face really
// exists. Any other name goes to Qt unchanged.
QString familyFor(const std::string& face, bool* condensed) {
    *condensed = false;
    const char* f = face.c_str();
    if (!strcasecmp(f, "Helv") || !strcasecmp(f, "MS Sans Serif") || !strcasecmp(f, "Arial") ||
        face.empty()) {
        *condensed = true;
        return QStringLiteral("DejaVu Sans Condensed");
    }
    if (!strcasecmp(f, "System") || !strcasecmp(f, "Symbol")) return QStringLiteral("DejaVu Sans");
    if (!strcasecmp(f, "Fixedsys") || !strcasecmp(f, "Courier") || !strcasecmp(f, "Courier New") ||
        !strcasecmp(f, "Terminal"))
        return QStringLiteral("DejaVu Sans Mono");
    if (!strcasecmp(f, "Times New Roman") || !strcasecmp(f, "Times") || !strcasecmp(f, "Tms Rmn"))
        return QStringLiteral("DejaVu Serif");
    return toQ(face);
}

} // namespace

// Takes the full argument list of a logical font; orientation and the five unnamed trailing bytes
// are accepted and ignored. A weight of zero or less becomes FwNormal. A null face becomes empty,
// which familyFor maps to the condensed sans.
Font::Font(int height, int width, int escapement, int orientation, int weight, unsigned char italic,
           unsigned char underline, unsigned char strikeOut, unsigned char, unsigned char, unsigned char,
           unsigned char, unsigned char, const char* face)
    : height_(height), weight_(weight <= 0 ? FwNormal : weight), escapement_(escapement),
      face_(face ? face : "") {
    (void)orientation;
    build(italic != 0, underline != 0, strikeOut != 0, width);
}

// The short form is never italic or struck out, and width 0 keeps the face's natural proportions.
Font::Font(const char* face, int height, int weight, bool underline, int escapement)
    : height_(height), weight_(weight <= 0 ? FwNormal : weight), escapement_(escapement),
      face_(face ? face : "") {
    build(false, underline, false, 0);
}

Font::~Font() = default;
// A copy gets its own QFont, so the copy and its source can be changed or destroyed independently.
Font::Font(const Font& o)
    : height_(o.height_), weight_(o.weight_), escapement_(o.escapement_), face_(o.face_),
      qfont_(std::make_unique<QFont>(*o.qfont_)) {}
Font& Font::operator=(const Font& o) {
    if (this != &o) {
        height_ = o.height_;
        weight_ = o.weight_;
        escapement_ = o.escapement_;
        face_ = o.face_;
        qfont_ = std::make_unique<QFont>(*o.qfont_);
    }
    return *this;
}

// Turns the stored face, height and weight into the QFont in a fixed order: family, weight and
// style, then pixel size, then width stretch, then Fixedsys spacing. The order matters because the
// height search and the stretch measure the font as set up so far, and the spacing is measured at
// the final size.
void Font::build(bool italic, bool underline, bool strikeOut, int width) {
    bool condensed = false;
    QFont f(familyFor(face_, &condensed));
    // QFontInfo reports the family the font database actually matched, which is how a missing
    // condensed face is detected.
    if (condensed && !QFontInfo(f).family().contains(QStringLiteral("Condensed"))) {
        // Without the condensed face, narrow the plain one so texts still fit their boxes.
        f.setFamily(QStringLiteral("DejaVu Sans"));
        f.setStretch(88);
    }
    if (!strcasecmp(face_.c_str(), "Fixedsys")) {
        f.setStyleHint(QFont::TypeWriter);
        f.setFixedPitch(true);
    } else if (!strcasecmp(face_.c_str(), "Times New Roman")) {
        f.setStyleHint(QFont::Serif);
    }
    // Only two weights are used: 600 and above is bold, anything lighter is normal.
    f.setWeight(weight_ >= 600 ? QFont::Bold : QFont::Normal);
    f.setItalic(italic);
    f.setUnderline(underline);
    f.setStrikeOut(strikeOut);
    // The height follows the sign rule of logical fonts. A negative value is the character height
    // in pixels, a positive one is the cell height, and zero gives a default of 13 pixels.
    int px = 0;
    if (height_ < 0) {
        px = -height_;
    } else if (height_ > 0) {
        // A cell height: the largest pixel size whose ascent + descent does not exceed it.
        px = height_;
        // Walks down from the cell height. If no size down to 2 fits, px stays at the cell height.
        // Example: a cell of 16 whose size 16 measures 19 pixels tries 15, 14 and so on until one
        // measures 16 or less.
        for (int p = height_; p > 1; --p) {
            QFont t(f);
            t.setPixelSize(p);
            QFontMetrics m(t);
            if (m.ascent() + m.descent() <= height_) {
                px = p;
                break;
            }
        }
    } else {
        px = 13;
    }
    f.setPixelSize(std::max(1, px));
    // A requested average width stretches the face in percent of its natural average. Example:
    // width 6 on a font averaging 8 gives stretch 75. The clamp keeps the value within Qt's
    // accepted 1 to 4000.
    if (width > 0) {
        QFontMetrics m(f);
        int avg = std::max(1, m.averageCharWidth());
        f.setStretch(std::clamp(width * 100 / avg, 1, 4000));
    }
    // With kerning off, each character's advance is fixed, so text widths add up character by
    // character.
    f.setKerning(false);
    f.setStyleStrategy(QFont::PreferAntialias);
    if (!strcasecmp(face_.c_str(), "Fixedsys")) {
        // The raster face had one cell width, 8 pixels, at every height: tables and their
        // headings are laid out in those cells.
        f.setLetterSpacing(QFont::AbsoluteSpacing, 0);
        // Spacing is reset to zero first, so the measured advance of "0" is the face's natural
        // one. The difference to 8 is then added after every character; for example, a natural
        // advance of 7.2 gives spacing 0.8.
        qreal natural = QFontMetricsF(f).horizontalAdvance(QLatin1Char('0'));
        f.setLetterSpacing(QFont::AbsoluteSpacing, kFixedsysCell - natural);
    }
    // Installing the QFont finishes build; qfont, pixelSize and resolvedFamily dereference it
    // without a check.
    qfont_ = std::make_unique<QFont>(f);
}

bool Font::isSymbol() const {
    return !strcasecmp(face_.c_str(), "Symbol");
}

// Converts text for drawing and measuring. Only under the Symbol face are Latin letters replaced,
// each by the entry at its position in the matching 26-entry table. Other characters, and text
// under any other font or no font, pass through unchanged.
QString fontText(const char* cp1252, const Font* font, int length) {
    QString s = toQ(cp1252, length);
    if (!font || !font->isSymbol()) return s;
    // The letters of the Symbol font's layout, A to Z and a to z.
    static const char16_t kUpper[] =
        u"\u0391\u0392\u03A7\u0394\u0395\u03A6\u0393\u0397\u0399\u03D1\u039A\u039B\u039C"
        u"\u039D\u039F\u03A0\u0398\u03A1\u03A3\u03A4\u03A5\u03C2\u03A9\u039E\u03A8\u0396";
    static const char16_t kLower[] =
        u"\u03B1\u03B2\u03C7\u03B4\u03B5\u03C6\u03B3\u03B7\u03B9\u03D5\u03BA\u03BB\u03BC"
        u"\u03BD\u03BF\u03C0\u03B8\u03C1\u03C3\u03C4\u03C5\u03D6\u03C9\u03BE\u03C8\u03B6";
    for (QChar& c : s) {
        const char16_t u = c.unicode();
        // Both tests read the original code u, so a character is mapped at most once.
        if (u >= u'A' && u <= u'Z') c = QChar(kUpper[u - u'A']);
        if (u >= u'a' && u <= u'z') c = QChar(kLower[u - u'a']);
    }
    return s;
}

bool Font::isValid() const {
    return qfont_ != nullptr;
}
std::string Font::resolvedFamily() const {
    return fromQ(QFontInfo(*qfont_).family());
}
int Font::pixelSize() const {
    return qfont_->pixelSize();
}
const QFont& Font::qfont() const {
    return *qfont_;
}

// ---------------------------------------------------------------------------------------
// Bitmaps

Bitmap::Bitmap() = default;
// Sizes below 1 are raised to 1, so this image is never null. It is 32-bit RGB, filled with the
// given colour.
Bitmap::Bitmap(int width, int height, Rgb fill)
    : image_(std::make_unique<QImage>(std::max(1, width), std::max(1, height), QImage::Format_RGB32)) {
    image_->fill(toQColor(fill));
}
// A null image leaves the bitmap without storage, so isNull is true and width and height read 0.
Bitmap::Bitmap(const QImage& image) {
    if (!image.isNull()) image_ = std::make_unique<QImage>(image.convertToFormat(QImage::Format_RGB32));
}
Bitmap::~Bitmap() = default;
Bitmap::Bitmap(const Bitmap& o) : image_(o.image_ ? std::make_unique<QImage>(*o.image_) : nullptr) {}
Bitmap& Bitmap::operator=(const Bitmap& o) {
    if (this != &o) image_ = o.image_ ? std::make_unique<QImage>(*o.image_) : nullptr;
    return *this;
}
bool Bitmap::isNull() const {
    return !image_ || image_->isNull();
}
int Bitmap::width() const {
    return image_ ? image_->width() : 0;
}
int Bitmap::height() const {
    return image_ ? image_->height() : 0;
}
// Out-of-range coordinates, and a bitmap without an image, read as 0 instead of failing.
Rgb Bitmap::pixel(int x, int y) const {
    if (!image_ || x < 0 || y < 0 || x >= image_->width() || y >= image_->height()) return 0;
    return fromQColor(QColor(image_->pixel(x, y)));
}
// Always written as PNG, whatever the path's extension. Returns false when there is no image or
// the write fails.
bool Bitmap::save(const char* hostPath) const {
    return image_ && image_->save(QString::fromLocal8Bit(hostPath), "PNG");
}
// The mutable accessor creates an empty image on demand so callers always get a reference. The
// const one returns a shared empty image instead.
QImage& Bitmap::image() {
    if (!image_) image_ = std::make_unique<QImage>();
    return *image_;
}
const QImage& Bitmap::image() const {
    static const QImage empty;
    return image_ ? *image_ : empty;
}

namespace {
// Looks in the Qt resource tree under ":/dir/", trying the name as given and then in upper case,
// each with the extensions in the given order. The first file that exists and loads wins. Example:
// loadBitmap("logo") tries ":/bitmaps/logo.bmp", then ":/bitmaps/logo.png", then the upper-case
// pair. A null or empty name, or no match, gives a null bitmap.
Bitmap loadResource(const char* dir, const char* name, std::initializer_list<const char*> exts) {
    if (!name || !*name) return Bitmap();
    QString n = toQ(name);
    for (const QString& variant : {n, n.toUpper()}) {
        for (const char* ext : exts) {
            QString path = QStringLiteral(":/%1/%2.%3").arg(QLatin1String(dir), variant, QLatin1String(ext));
            if (QFile::exists(path)) {
                QImage img(path);
                if (!img.isNull()) return Bitmap(img);
            }
        }
    }
    return Bitmap();
}
} // namespace

Bitmap loadBitmap(const char* name) {
    return loadResource("bitmaps", name, {"bmp", "png"});
}
Bitmap loadIcon(const char* name) {
    return loadResource("icons", name, {"png", "ico"});
}

// Cuts h out of every rectangle. A rectangle that misses h is kept whole. One that meets it splits
// into up to four pieces: full-width bands above and below the overlap, and side pieces only as
// tall as the overlap, so the pieces never overlap. Example: {0,0,10,10} less {3,3,6,6} gives
// {0,0,10,3}, {0,6,10,10}, {0,3,3,6} and {6,3,10,6}.
Region Region::subtract(const Rect& h) const {
    Region out;
    for (const Rect& r : rects) {
        Rect i{std::max(r.left, h.left), std::max(r.top, h.top), std::min(r.right, h.right),
               std::min(r.bottom, h.bottom)};
        if (i.isEmpty()) {
            out.rects.push_back(r);
            continue;
        }
        if (r.top < i.top) out.rects.push_back({r.left, r.top, r.right, i.top});
        if (i.bottom < r.bottom) out.rects.push_back({r.left, i.bottom, r.right, r.bottom});
        if (r.left < i.left) out.rects.push_back({r.left, i.top, i.left, i.bottom});
        if (i.right < r.right) out.rects.push_back({i.right, i.top, r.right, i.bottom});
    }
    return out;
}

// ---------------------------------------------------------------------------------------
// Device context

Dc::Dc(QPainter* painter, int width, int height, int dpi)
    : painter_(painter), width_(width), height_(height), dpi_(dpi), clip_{0, 0, width, height},
      pen_(stockPen(StockPen::Black)), brush_(stockBrush(StockBrush::White)),
      font_(stockFont(StockFont::System)) {}

Dc::~Dc() = default;

// A null argument leaves the current object selected; the previous one is returned either way so
// callers can restore it. The brush and font selectors below follow the same rule.
Pen* Dc::select(Pen* p) {
    Pen* old = pen_;
    if (p) pen_ = p;
    return old;
}
Brush* Dc::select(Brush* b) {
    Brush* old = brush_;
    if (b) brush_ = b;
    return old;
}
Font* Dc::select(Font* f) {
    Font* old = font_;
    if (f) font_ = f;
    return old;
}
// Returns the previous colour; the flag marks the value as one the program set itself. setBkColor
// works the same way.
Rgb Dc::setTextColor(Rgb c) {
    Rgb old = textColour_;
    textColour_ = c;
    textSet_ = true;
    return old;
}
Rgb Dc::setBkColor(Rgb c) {
    Rgb old = bkColour_;
    bkColour_ = c;
    bkSet_ = true;
    return old;
}
// A mode other than Transparent or Opaque is ignored but still counts as set.
int Dc::setBkMode(int mode) {
    int old = bkMode_;
    if (mode == Transparent || mode == Opaque) bkMode_ = mode;
    modeSet_ = true;
    return old;
}

// Only moves the current position. lineTo draws from it and leaves it at its own end point.
Point Dc::moveTo(int x, int y) {
    Point old = pos_;
    pos_ = {x, y};
    return old;
}

namespace {

// Pixels of a line from a to b, excluding b (Bresenham): the layer's line rule, which leaves
// the end point to the next segment. A 1-pixel pen is drawn pixel by pixel so that rule holds
// exactly.
template <class Plot> void bresenham(Point a, Point b, Plot plot) {
    // Integer Bresenham with one error term for both axes: err starts at dx + dy, where dy is
    // negative. Each step moves x when 2*err >= dy and y when 2*err <= dx, and both on a diagonal.
    // Example: (0,0) to (3,1) plots (0,0), (1,0) and (2,1), then stops before (3,1). Equal end
    // points plot nothing.
    int dx = std::abs(b.x - a.x), dy = -std::abs(b.y - a.y);
    int sx = a.x < b.x ? 1 : -1, sy = a.y < b.y ? 1 : -1;
    int err = dx + dy;
    int x = a.x, y = a.y;
    while (!(x == b.x && y == b.y)) {
        plot(x, y);
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

// Any style not listed, PsSolid included, draws a solid line.
Qt::PenStyle qtPenStyle(int s) {
    switch (s) {
    case PsDash:
        return Qt::DashLine;
    case PsDot:
        return Qt::DotLine;
    case PsDashDot:
        return Qt::DashDotLine;
    case PsDashDotDot:
        return Qt::DashDotDotLine;
    case PsNull:
        return Qt::NoPen;
    default:
        return Qt::SolidLine;
    }
}

} // namespace

// The position moves to the end point even when nothing is drawn (no painter, or a null pen), so
// the next lineTo continues from here.
bool Dc::lineTo(int x, int y) {
    Point a = pos_, b{x, y};
    pos_ = b;
    if (!painter_ || pen_->style() == PsNull) return true;
    beforeDraw();
    QPainter& p = *painter_;
    p.save();
    // Thin solid pens are plotted one pixel at a time so the end point is left out exactly. Wider
    // or styled pens go to QPainter, offset by half a pixel so the line runs through pixel
    // centres.
    if (pen_->width() <= 1 && pen_->style() == PsSolid) {
        p.setPen(Qt::NoPen);
        QColor c = toQColor(pen_->colour());
        p.setRenderHint(QPainter::Antialiasing, false);
        bresenham(a, b, [&](int px, int py) { p.fillRect(px, py, 1, 1, c); });
    } else {
        QPen qp(toQColor(pen_->colour()));
        qp.setWidth(std::max(1, pen_->width()));
        qp.setStyle(qtPenStyle(pen_->style()));
        // Wide pens have round ends; thin styled pens stop short of the end point.
        qp.setCapStyle(pen_->width() > 1 ? Qt::RoundCap : Qt::FlatCap);
        p.setPen(qp);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.drawLine(QPointF(a.x + 0.5, a.y + 0.5), QPointF(b.x + 0.5, b.y + 0.5));
    }
    p.restore();
    return true;
}

// Corners may come in either order; the box covers l to r-1 and t to b-1. The brush fills it
// first, then the pen draws a frame w pixels thick along its inside edges, and min makes a box
// thinner than the pen fill solid. Example: (0,0,10,5) with a 1-pixel pen frames rows 0 and 4 and
// columns 0 and 9.
bool Dc::rectangle(int l, int t, int r, int b) {
    if (!painter_) return true;
    beforeDraw();
    if (r < l) std::swap(l, r);
    if (b < t) std::swap(t, b);
    QPainter& p = *painter_;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    int w = pen_->style() == PsNull ? 0 : std::max(1, pen_->width());
    if (!brush_->isHollow()) p.fillRect(QRect(l, t, r - l, b - t), toQColor(brush_->colour()));
    if (w > 0) {
        QColor c = toQColor(pen_->colour());
        // The frame lies inside the box.
        p.fillRect(QRect(l, t, r - l, std::min(w, b - t)), c);
        p.fillRect(QRect(l, b - w, r - l, std::min(w, b - t)), c);
        p.fillRect(QRect(l, t, std::min(w, r - l), b - t), c);
        p.fillRect(QRect(r - w, t, std::min(w, r - l), b - t), c);
    }
    p.restore();
    return true;
}

// A box with no width or height after the corners are put in order draws nothing. A 1-pixel pen
// becomes Qt's cosmetic width 0, which is one pixel at any scale.
bool Dc::ellipse(int l, int t, int r, int b) {
    if (!painter_) return true;
    beforeDraw();
    if (r < l) std::swap(l, r);
    if (b < t) std::swap(t, b);
    if (r - l < 1 || b - t < 1) return true;
    QPainter& p = *painter_;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    if (pen_->style() == PsNull) {
        p.setPen(Qt::NoPen);
    } else {
        QPen qp(toQColor(pen_->colour()));
        qp.setWidth(pen_->width() <= 1 ? 0 : pen_->width());
        p.setPen(qp);
    }
    if (brush_->isHollow())
        p.setBrush(Qt::NoBrush);
    else
        p.setBrush(toQColor(brush_->colour()));
    // An outline drawn on QRect(x, y, w, h) covers w+1 pixels: the box less one pixel right
    // and bottom keeps the ellipse inside its box, whose right and bottom are outside.
    p.drawEllipse(QRect(l, t, r - l - 1, b - t - 1));
    p.restore();
    return true;
}

// (x,y) is the top-left of the text cell: the painter moves there and the baseline sits at the
// font's ascent. An escapement in tenths of a degree turns the text about that corner; 900 becomes
// rotate(-90), which in Qt's downward y axis makes the text run upward. A null text returns false.
bool Dc::textOut(int x, int y, const char* text, int length) {
    if (!text) return false;
    pos_ = pos_; // TA_NOUPDATECP
    if (!painter_) return true;
    beforeDraw();
    QString s = fontText(text, font_, length);
    QPainter& p = *painter_;
    p.save();
    // Device-context text is drawn without smoothing: every pixel is the text colour or untouched.
    QFont qf = font_->qfont();
    qf.setStyleStrategy(QFont::NoAntialias);
    p.setFont(qf);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    QFontMetrics m(qf);
    int w = m.horizontalAdvance(s);
    int h = m.height();
    p.translate(x, y);
    if (font_->escapement() != 0) p.rotate(-font_->escapement() / 10.0);
    // In opaque mode, the box as wide as the text's advance and as tall as the line takes the
    // background colour before the text is drawn.
    if (bkMode_ == Opaque) p.fillRect(QRect(0, 0, w, h), toQColor(bkColour_));
    p.setPen(toQColor(textColour_));
    p.drawText(QPoint(0, m.ascent()), s);
    p.restore();
    return true;
}

// Measures through fontText, so Symbol text is measured with the characters it is drawn with. The
// height is the font's line height whatever the text.
Size Dc::textExtent(const char* text, int length) const {
    if (!text) return {};
    QFontMetrics m(font_->qfont());
    return {m.horizontalAdvance(fontText(text, font_, length)), m.height()};
}

TextMetrics Dc::textMetrics() const {
    QFontMetrics m(font_->qfont());
    TextMetrics t;
    t.height = m.height();
    t.ascent = m.ascent();
    t.descent = m.descent();
    // The internal leading is the line height less the font's pixel size, clamped at 0.
    t.internalLeading = std::max(0, m.height() - font_->qfont().pixelSize());
    t.externalLeading = std::max(0, m.leading());
    t.aveCharWidth = averageCharWidth(font_->qfont());
    t.maxCharWidth = m.maxWidth();
    t.weight = font_->weight();
    return t;
}

// Fills with the brush's colour without touching the selected pen or brush. A null or hollow
// brush, an empty rectangle or a missing painter draws nothing.
void Dc::fillRect(const Rect& r, const Brush* brush) {
    if (!painter_ || !brush || brush->isHollow() || r.isEmpty()) return;
    beforeDraw();
    painter_->fillRect(QRect(r.left, r.top, r.width(), r.height()), toQColor(brush->colour()));
}

// Each piece is filled on its own. Pieces from Region::subtract do not overlap, so the order does
// not matter. Always returns true.
bool Dc::fillRegion(const Region& region, const Brush* brush) {
    for (const Rect& r : region.rects)
        fillRect(r, brush);
    return true;
}

// Negative extents are flipped so the rectangle starts at the smaller corner; x 10 with width -4
// covers x 6 to 9. Blackness and whiteness ignore the brush, DstInvert inverts the destination,
// and PatInvert XORs in the brush colour. Any other operation fills with the brush unless it is
// hollow.
bool Dc::patBlt(int x, int y, int w, int h, unsigned rop) {
    if (!painter_) return true;
    beforeDraw();
    if (w < 0) {
        x += w;
        w = -w;
    }
    if (h < 0) {
        y += h;
        h = -h;
    }
    QRect r(x, y, w, h);
    QPainter& p = *painter_;
    p.save();
    switch (rop) {
    case RopBlackness:
        p.fillRect(r, Qt::black);
        break;
    case RopWhiteness:
        p.fillRect(r, Qt::white);
        break;
    case RopDstInvert:
        p.setCompositionMode(QPainter::RasterOp_NotDestination);
        p.fillRect(r, Qt::black);
        break;
    case RopPatInvert:
        p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        p.fillRect(r, toQColor(brush_->colour()));
        break;
    default:
        if (!brush_->isHollow()) p.fillRect(r, toQColor(brush_->colour()));
        break;
    }
    p.restore();
    return true;
}

// Returns the requested colour as the one set, without reading the pixel back.
Rgb Dc::setPixel(int x, int y, Rgb c) {
    if (painter_) {
        beforeDraw();
        painter_->fillRect(x, y, 1, 1, toQColor(c));
    }
    return c;
}

namespace {
// Maps the raster operations that have a Qt equivalent. Any other, plain copy included, replaces
// the destination with the source.
QPainter::CompositionMode modeFor(unsigned rop) {
    switch (rop) {
    case RopSrcAnd:
        return QPainter::RasterOp_SourceAndDestination;
    case RopSrcPaint:
        return QPainter::RasterOp_SourceOrDestination;
    case RopSrcInvert:
        return QPainter::RasterOp_SourceXorDestination;
    default:
        return QPainter::CompositionMode_Source;
    }
}
} // namespace

// A null source fails; without a painter the call succeeds and draws nothing. Only the w by h part
// at (sx,sy) is copied, unscaled.
bool Dc::bitBlt(int x, int y, int w, int h, const Bitmap& src, int sx, int sy, unsigned rop) {
    if (src.isNull()) return false;
    if (!painter_) return true;
    beforeDraw();
    QPainter& p = *painter_;
    p.save();
    p.setCompositionMode(modeFor(rop));
    p.drawImage(QPoint(x, y), src.image(), QRect(sx, sy, w, h));
    p.restore();
    return true;
}

// Copying from a device context needs one backed by a bitmap, as an ImageDc is; any other source
// fails.
bool Dc::bitBlt(int x, int y, int w, int h, const Dc& src, int sx, int sy, unsigned rop) {
    if (!src.surfaceBitmap_) return false;
    return bitBlt(x, y, w, h, *src.surfaceBitmap_, sx, sy, rop);
}

// Smooth transformation is off, so scaling repeats or drops whole pixels instead of blending them.
bool Dc::stretchBlt(int x, int y, int w, int h, const Bitmap& src, int sx, int sy, int sw, int sh,
                    unsigned rop) {
    if (src.isNull()) return false;
    if (!painter_) return true;
    beforeDraw();
    QPainter& p = *painter_;
    p.save();
    p.setCompositionMode(modeFor(rop));
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawImage(QRect(x, y, w, h), src.image(), QRect(sx, sy, sw, sh));
    p.restore();
    return true;
}

bool Dc::stretchBlt(int x, int y, int w, int h, const Dc& src, int sx, int sy, int sw, int sh, unsigned rop) {
    if (!src.surfaceBitmap_) return false;
    return stretchBlt(x, y, w, h, *src.surfaceBitmap_, sx, sy, sw, sh, rop);
}

// Drawn at the icon's own size with the painter's current composition mode.
bool Dc::drawIcon(int x, int y, const Bitmap& icon) {
    if (icon.isNull()) return false;
    if (painter_) {
        beforeDraw();
        painter_->drawImage(QPoint(x, y), icon.image());
    }
    return true;
}

// Physical sizes are in millimetres, worked out from pixels and dpi. Example: 1920 pixels at 96
// dpi give 1920 * 254 / 960 = 508. A dpi of zero or less counts as 1.
int Dc::deviceCaps(int index) const {
    switch (index) {
    case CapHorzRes:
        return width_;
    case CapVertRes:
        return height_;
    case CapHorzSize:
        return width_ * 254 / (std::max(1, dpi_) * 10);
    case CapVertSize:
        return height_ * 254 / (std::max(1, dpi_) * 10);
    case CapLogPixelsX:
    case CapLogPixelsY:
        return dpi_;
    case CapBitsPixel:
        return 32;
    case CapPlanes:
        return 1;
    case CapNumColors:
        return -1;
    case CapRasterCaps:
        return RcBitBlt | RcStretchBlt;
    default:
        return 0;
    }
}

// ---------------------------------------------------------------------------------------

struct ImageDc::Impl {
    // The painter works on this bitmap's image, so the bitmap is declared first and destroyed
    // after the painter.
    Bitmap bitmap;
    QPainter painter;
};

// A positive horzRes replaces the width the base context records (its reported resolution and
// first clip), but not the picture's size. The painter begins on the bitmap before it is
// installed. surfaceBitmap_ lets bitBlt and stretchBlt read this context as a source.
ImageDc::ImageDc(int width, int height, Rgb fill, int horzRes, int dpi)
    : Dc(nullptr, horzRes > 0 ? horzRes : width, height, dpi), impl_(std::make_unique<Impl>()) {
    impl_->bitmap = Bitmap(width, height, fill);
    impl_->painter.begin(&impl_->bitmap.image());
    setPainter(&impl_->painter);
    surfaceBitmap_ = &impl_->bitmap;
}

// A null bitmap becomes a 1 by 1 one so the painter always has an image, while the recorded size
// still comes from the argument. The context draws on its own copy made by Bitmap's copy
// assignment.
ImageDc::ImageDc(const Bitmap& bitmap)
    : Dc(nullptr, bitmap.width(), bitmap.height(), 96), impl_(std::make_unique<Impl>()) {
    impl_->bitmap = bitmap.isNull() ? Bitmap(1, 1) : bitmap;
    impl_->painter.begin(&impl_->bitmap.image());
    setPainter(&impl_->painter);
    surfaceBitmap_ = &impl_->bitmap;
}

// Ends the painter before the image is destroyed, which completes any drawing still pending.
ImageDc::~ImageDc() {
    if (impl_->painter.isActive()) impl_->painter.end();
}

Rgb ImageDc::pixel(int x, int y) const {
    // Reading needs the painting so far flushed into the picture.
    return impl_->bitmap.pixel(x, y);
}
// The bitmap belongs to this context and stays valid only as long as the context does.
const Bitmap& ImageDc::bitmap() const {
    return impl_->bitmap;
}
bool ImageDc::save(const char* hostPath) const {
    return impl_->bitmap.save(hostPath);
}

// Built with no painter and zero size, so the Dc drawing calls here draw nothing. Position,
// selected objects and colours are still tracked.
RecordingDc::RecordingDc() : Dc(nullptr, 0, 0, 96) {}

} // namespace plat
