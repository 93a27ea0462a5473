// Drawing: pens, brushes, fonts, bitmaps and the device context, with the pixel rules the
// program's drawing code was written for (a line excludes its end point, an ellipse fills
// its box less one pixel right and bottom, text is placed by its top-left corner, the text
// background is painted in opaque mode).
//
// Drawing objects behave like handles: the caller creates them (on the stack or the heap),
// selects them into a Dc, which remembers the pointer and returns the one selected before,
// and must keep them alive while selected. Stock objects live for the whole run.
//
// Bitmaps and icons come from the program's own Qt resources, by name:
//   bitmap NAME -> ":/bitmaps/NAME.bmp", else ":/bitmaps/NAME.png" (NAME as given, then in
//                  upper case); icon NAME -> ":/icons/NAME.png", else ":/icons/NAME.ico".
// A missing picture gives an empty Bitmap, so the caller can show its own message.
#pragma once
#include "platform/types.h"

#include <memory>
#include <string>
#include <vector>

class QImage;
class QPainter;
class QFont;

namespace plat {

enum : int { PsSolid = 0, PsDash = 1, PsDot = 2, PsDashDot = 3, PsDashDotDot = 4, PsNull = 5 };

class Pen {
  public:
    Pen(int style, int width, Rgb colour) : style_(style), width_(width), colour_(colour) {}
    int style() const { return style_; }
    int width() const { return width_; }
    Rgb colour() const { return colour_; }

  private:
    int style_, width_;
    Rgb colour_;
};

class Brush {
  public:
    explicit Brush(Rgb colour) : colour_(colour) {}
    // A hollow brush paints nothing.
    static Brush hollow() {
        Brush b(0);
        b.hollow_ = true;
        return b;
    }
    Rgb colour() const { return colour_; }
    bool isHollow() const { return hollow_; }

  private:
    Rgb colour_;
    bool hollow_ = false;
};

enum class StockBrush { White, LightGrey, Grey, DarkGrey, Black, Hollow };
enum class StockPen { White, Black, Null };
enum class StockFont { System, AnsiVar, DefaultGui };
// Stock objects: never deleted; the same pointer on every call.
Brush* stockBrush(StockBrush which);
Pen* stockPen(StockPen which);
class Font;
Font* stockFont(StockFont which);

enum : int { FwNormal = 400, FwBold = 700 };

// A font made from the fourteen parameters of the program's font calls. Face mapping:
// "Helv" -> DejaVu Sans Condensed, "Fixedsys" -> DejaVu Sans Mono, "Times New Roman" -> a
// serif face; any other face is asked of the font system as given. A negative height is
// the character height in pixels; a positive one the cell height (ascent + descent); 0 a
// default size. An escapement of 900 (tenths of a degree) makes text run upward. The face
// "Symbol" shows the letters of a text as the Greek letters in the Symbol font's layout
// ("D" shows a capital delta, "m" a mu) on static controls and in TextOut.
class Font {
  public:
    Font(int height, int width, int escapement, int orientation, int weight, unsigned char italic,
         unsigned char underline, unsigned char strikeOut, unsigned char charSet, unsigned char outPrecision,
         unsigned char clipPrecision, unsigned char quality, unsigned char pitchAndFamily, const char* face);
    // The common short form: face, height as above, weight.
    Font(const char* face, int height, int weight = FwNormal, bool underline = false, int escapement = 0);
    ~Font();
    Font(const Font&);
    Font& operator=(const Font&);

    bool isValid() const;
    int height() const { return height_; }
    int weight() const { return weight_; }
    int escapement() const { return escapement_; }
    const std::string& face() const { return face_; }
    // True for the face "Symbol" (letters shown as Greek letters).
    bool isSymbol() const;
    // The face actually used (for tests and diagnostics), and the pixel size.
    std::string resolvedFamily() const;
    int pixelSize() const;

    const QFont& qfont() const; // platform internal

  private:
    void build(bool italic, bool underline, bool strikeOut, int width);
    int height_ = 0, weight_ = FwNormal, escapement_ = 0;
    std::string face_;
    std::unique_ptr<QFont> qfont_;
};

// A picture: an image held by value (copies share the pixels until one is drawn on).
class Bitmap {
  public:
    Bitmap();
    Bitmap(int width, int height, Rgb fill = kWhite);
    ~Bitmap();
    Bitmap(const Bitmap&);
    Bitmap& operator=(const Bitmap&);

    bool isNull() const;
    int width() const;
    int height() const;
    Rgb pixel(int x, int y) const;         // 0 outside
    bool save(const char* hostPath) const; // PNG, for diagnostics

    QImage& image(); // platform internal
    const QImage& image() const;
    explicit Bitmap(const QImage& image);

  private:
    std::unique_ptr<QImage> image_;
};

// Loads a picture by name from the program's resources; empty when missing.
Bitmap loadBitmap(const char* name);
Bitmap loadIcon(const char* name);

// A set of rectangles, for filling the part of a box around a picture.
struct Region {
    std::vector<Rect> rects;
    static Region fromRect(const Rect& r) {
        Region g;
        if (!r.isEmpty()) g.rects.push_back(r);
        return g;
    }
    // This region less a rectangle.
    Region subtract(const Rect& hole) const;
};

// Raster operations of the blits.
inline constexpr unsigned RopSrcCopy = 0x00CC0020u;
inline constexpr unsigned RopSrcPaint = 0x00EE0086u;
inline constexpr unsigned RopSrcAnd = 0x008800C6u;
inline constexpr unsigned RopSrcInvert = 0x00660046u;
inline constexpr unsigned RopPatCopy = 0x00F00021u;
inline constexpr unsigned RopPatInvert = 0x005A0049u;
inline constexpr unsigned RopDstInvert = 0x00550009u;
inline constexpr unsigned RopBlackness = 0x00000042u;
inline constexpr unsigned RopWhiteness = 0x00FF0062u;
// Background modes.
enum : int { Transparent = 1, Opaque = 2 };
// Device capability indexes and values.
enum : int {
    CapHorzSize = 4,
    CapVertSize = 6,
    CapHorzRes = 8,
    CapVertRes = 10,
    CapBitsPixel = 12,
    CapPlanes = 14,
    CapNumColors = 24,
    CapRasterCaps = 38,
    CapLogPixelsX = 88,
    CapLogPixelsY = 90,
};
enum : int { RcBitBlt = 0x1, RcStretchBlt = 0x800 };

struct TextMetrics {
    int height = 0, ascent = 0, descent = 0, internalLeading = 0, externalLeading = 0;
    int aveCharWidth = 0, maxCharWidth = 0, weight = 0;
};

// A device context. The layer hands one to paint handlers, owner-draw records, colour
// requests and print jobs; ImageDc draws into a picture. It starts as a new Windows device
// context does: black 1-pixel pen, white brush, system font, black text on an opaque white
// text background, current position (0, 0).
class Dc {
  public:
    virtual ~Dc();
    Dc(const Dc&) = delete;
    Dc& operator=(const Dc&) = delete;

    // Selecting returns the object selected before (a stock object at first).
    Pen* select(Pen* pen);
    Brush* select(Brush* brush);
    Font* select(Font* font);
    Pen* pen() const { return pen_; }
    Brush* brush() const { return brush_; }
    Font* font() const { return font_; }

    Rgb setTextColor(Rgb c);
    Rgb textColor() const { return textColour_; }
    Rgb setBkColor(Rgb c);
    Rgb bkColor() const { return bkColour_; }
    int setBkMode(int mode);
    int bkMode() const { return bkMode_; }

    // MoveTo/LineTo: the line runs from the current position up to but not including (x, y),
    // which becomes the current position.
    Point moveTo(int x, int y);
    Point currentPosition() const { return pos_; }
    bool lineTo(int x, int y);
    // Outlined with the pen and filled with the brush; the box's right and bottom are outside.
    bool rectangle(int left, int top, int right, int bottom);
    bool ellipse(int left, int top, int right, int bottom);
    // Text placed by its top-left corner, in the text colour; in opaque mode the text cell is
    // filled with the background colour first. Text is Windows-1252 bytes.
    bool textOut(int x, int y, const char* text, int length = -1);
    Size textExtent(const char* text, int length = -1) const;
    TextMetrics textMetrics() const;

    void fillRect(const Rect& r, const Brush* brush);
    bool fillRegion(const Region& region, const Brush* brush);
    // Pattern blit with the selected brush (RopPatCopy, RopPatInvert, RopDstInvert,
    // RopBlackness, RopWhiteness).
    bool patBlt(int x, int y, int width, int height, unsigned rop);
    Rgb setPixel(int x, int y, Rgb c);

    // Copies (a part of) a picture or of another Dc's surface (an ImageDc as memory DC).
    bool bitBlt(int x, int y, int width, int height, const Bitmap& src, int srcX, int srcY, unsigned rop);
    bool bitBlt(int x, int y, int width, int height, const Dc& src, int srcX, int srcY, unsigned rop);
    bool stretchBlt(int x, int y, int width, int height, const Bitmap& src, int srcX, int srcY, int srcWidth,
                    int srcHeight, unsigned rop);
    bool stretchBlt(int x, int y, int width, int height, const Dc& src, int srcX, int srcY, int srcWidth,
                    int srcHeight, unsigned rop);
    bool drawIcon(int x, int y, const Bitmap& icon);

    // HORZRES/VERTRES are the surface size; NUMCOLORS is -1 (true colour); RASTERCAPS has
    // RcBitBlt and RcStretchBlt; LOGPIXELS 96 on screen, the printer's resolution on paper.
    int deviceCaps(int index) const;
    // The area to paint (the update rectangle in a paint, the surface otherwise).
    Rect clipBox() const { return clip_; }

    // Colour-request bookkeeping: which of the colours were set on this Dc.
    bool textColorWasSet() const { return textSet_; }
    bool bkColorWasSet() const { return bkSet_; }
    bool bkModeWasSet() const { return modeSet_; }

    QPainter* painter() const { return painter_; } // platform internal (null: records only)

  protected:
    // Internal: a Dc over a painter (may be null for a recording Dc), with the surface size
    // and resolution the capabilities report.
    Dc(QPainter* painter, int width, int height, int dpi);
    void setPainter(QPainter* painter) { painter_ = painter; }
    void setClipBox(const Rect& r) { clip_ = r; }
    // Called before every drawing call (a printer starts its next page there).
    virtual void beforeDraw() {}
    const Bitmap* surfaceBitmap_ = nullptr; // set by ImageDc for blits from it
    friend struct DcAccess;

  private:
    QPainter* painter_;
    int width_, height_, dpi_;
    Rect clip_;
    Pen* pen_;
    Brush* brush_;
    Font* font_;
    Rgb textColour_ = kBlack, bkColour_ = kWhite;
    int bkMode_ = Opaque;
    bool textSet_ = false, bkSet_ = false, modeSet_ = false;
    Point pos_;
};

// A Dc drawing into a picture of its own (white at first), for tests, memory drawing and
// printing to an image. HORZRES reports `horzRes` when given (a printer's width), else the
// picture's width.
class ImageDc : public Dc {
  public:
    ImageDc(int width, int height, Rgb fill = kWhite, int horzRes = 0, int dpi = 96);
    // A Dc over a copy of the picture (a memory DC with the bitmap selected).
    explicit ImageDc(const Bitmap& bitmap);
    ~ImageDc() override;

    Rgb pixel(int x, int y) const;
    const Bitmap& bitmap() const;
    bool save(const char* hostPath) const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// A Dc that only records the colours set on it: the layer uses one for colour requests.
class RecordingDc : public Dc {
  public:
    RecordingDc();
};

} // namespace plat
