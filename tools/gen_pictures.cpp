// Draws ATOLYN's own pictures: the 14 tool symbols of the client form's picture buttons,
// the logo "DUVAVIDA", the frame icon "TAVO", the Greek mu "MU_TEGN" of the
// element-properties window, the indicator chart "INDIKAT1" (drawn from the table in
// src/tables/indicators.h), the curve-fit tool's print button "TBPRINT" and the molecule
// viewer's open button "TBOPEN", and the desktop icon in the sizes the icon theme uses
// (icons/atolyn-N.png, installed as share/icons/hicolor/NxN/apps/atolyn.png). Every picture
// is drawn here with QPainter; none comes from another program. The PNG files it writes are
// committed in resources/.
//
// The normal build makes it (build/release/tools/gen_pictures); run it without a display:
//   QT_QPA_PLATFORM=offscreen build/release/tools/gen_pictures resources
//
// Sizes: a tool button is 35 x 23 dialog units (61 x 37 pixels); its picture fills the face
// inside the 3-D frame, 55 x 31 pixels, so the symbols are drawn at that size and are
// copied without scaling. The logo fills its 199 x 199 pixel button.
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

#include "tables/indicators.h"

namespace {

const QColor kGrey(192, 192, 192);
const QColor kNavy(0, 0, 128);
const QColor kDark(40, 40, 40);

QFont font(int px, bool bold = true, const char* family = "DejaVu Sans") {
    QFont f(family);
    f.setPixelSize(px);
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

QPen pen(const QColor& c, double w = 1.0) {
    QPen p(c, w);
    p.setCapStyle(Qt::RoundCap);
    p.setJoinStyle(Qt::RoundJoin);
    return p;
}

void text(QPainter& p, const QRectF& r, const QString& s, int px, const QColor& c, bool bold = true,
          int flags = Qt::AlignCenter) {
    p.setFont(font(px, bold));
    p.setPen(c);
    p.drawText(r, flags, s);
}

// Periodic table: the outline of the table's blocks in their usual colours.
void drawPsys(QPainter& p) {
    const int cw = 2, ch = 3, x0 = 1, y0 = 4;
    auto cell = [&](int col, int row, const QColor& c) {
        p.fillRect(QRectF(x0 + col * (cw + 1), y0 + row * (ch + 1), cw + 1, ch + 1), Qt::black);
        p.fillRect(QRectF(x0 + col * (cw + 1) + 0.5, y0 + row * (ch + 1) + 0.5, cw, ch), c);
    };
    const QColor s(255, 120, 120), d(120, 170, 255), pb(250, 220, 90), noble(150, 230, 150), f(230, 150, 230);
    cell(0, 0, s);
    cell(17, 0, noble);
    for (int r = 1; r < 7; ++r) {
        cell(0, r, s);
        cell(1, r, s);
        for (int c = 12; c < 17; ++c)
            cell(c, r, pb);
        cell(17, r, noble);
        if (r >= 3)
            for (int c = 2; c < 12; ++c)
                cell(c, r, d);
    }
    for (int c = 3; c < 17; ++c)
        cell(c, 7, f);
}

// Molecular calculator: a pocket calculator beside the molar-mass symbol.
void drawKalk(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    QRectF body(3, 1.5, 22, 28);
    p.setPen(pen(kDark));
    p.setBrush(QColor(70, 70, 90));
    p.drawRoundedRect(body, 3, 3);
    p.setBrush(QColor(190, 230, 190));
    p.setPen(pen(Qt::black, 0.8));
    p.drawRect(QRectF(6, 4.5, 16, 6));
    text(p, QRectF(6, 4.5, 15.5, 6.5), "18.0", 6, Qt::black, false, Qt::AlignRight | Qt::AlignVCenter);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            p.setBrush(c == 2 && r == 2 ? QColor(240, 140, 60) : QColor(230, 230, 230));
            p.setPen(Qt::NoPen);
            p.drawRoundedRect(QRectF(6 + c * 5.6, 13 + r * 5.3, 4.2, 3.9), 1, 1);
        }
    text(p, QRectF(26, 0, 29, 18), "M", 17, kNavy);
    text(p, QRectF(25, 17, 30, 13), "g/mol", 8, Qt::black, false);
}

// Balancer: a beam balance in equilibrium.
void drawBal(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(pen(kDark, 2));
    p.drawLine(QPointF(27.5, 5), QPointF(27.5, 27));
    p.drawLine(QPointF(19, 28), QPointF(36, 28));
    p.setPen(pen(kNavy, 2));
    p.drawLine(QPointF(8, 7), QPointF(47, 7));
    p.setBrush(QColor(200, 160, 40));
    p.setPen(pen(kDark, 1));
    p.drawEllipse(QPointF(27.5, 5.5), 2.5, 2.5);
    for (double cx : {10.0, 45.0}) {
        p.setPen(pen(kDark, 0.9));
        p.drawLine(QPointF(cx, 7), QPointF(cx - 6, 19));
        p.drawLine(QPointF(cx, 7), QPointF(cx + 6, 19));
        QPainterPath pan;
        pan.moveTo(cx - 8, 19);
        pan.quadTo(cx, 25, cx + 8, 19);
        pan.closeSubpath();
        p.setBrush(QColor(200, 160, 40));
        p.drawPath(pan);
    }
    text(p, QRectF(2, 9, 16, 10), "A", 8, Qt::black);
    text(p, QRectF(37, 9, 16, 10), "B", 8, Qt::black);
}

// Thermochemistry: a thermometer and the reaction enthalpy.
void drawTerm(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(pen(kDark, 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(8, 2, 6, 22), 3, 3);
    p.setBrush(QColor(220, 30, 30));
    p.drawEllipse(QPointF(11, 25), 4.5, 4.5);
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(10, 9, 2, 15));
    p.setPen(pen(kDark, 0.7));
    for (int i = 0; i < 5; ++i)
        p.drawLine(QPointF(14, 5 + i * 4), QPointF(16, 5 + i * 4));
    text(p, QRectF(18, 1, 37, 29), QString::fromUtf8("\xCE\x94H"), 15, QColor(170, 0, 0));
}

// Electrochemistry: a galvanic cell, two electrodes in electrolyte joined through a lamp.
void drawRedox(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(pen(kDark, 1));
    p.setBrush(QColor(170, 210, 250));
    p.drawRect(QRectF(5, 14, 45, 15));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(5, 9), QPointF(5, 29));
    p.drawLine(QPointF(50, 9), QPointF(50, 29));
    p.drawLine(QPointF(5, 29), QPointF(50, 29));
    p.fillRect(QRectF(12, 8, 5, 18), QColor(180, 100, 40));
    p.fillRect(QRectF(38, 8, 5, 18), QColor(130, 130, 140));
    p.setPen(pen(kDark, 1.2));
    p.drawLine(QPointF(14.5, 8), QPointF(14.5, 3));
    p.drawLine(QPointF(14.5, 3), QPointF(24, 3));
    p.drawLine(QPointF(31, 3), QPointF(40.5, 3));
    p.drawLine(QPointF(40.5, 3), QPointF(40.5, 8));
    p.setBrush(QColor(255, 230, 60));
    p.drawEllipse(QPointF(27.5, 3.5), 3.5, 3);
    text(p, QRectF(17, 14, 8, 10), "+", 10, QColor(170, 0, 0));
    text(p, QRectF(29, 14, 9, 10), QString::fromUtf8("\xE2\x80\x93"), 10, kNavy);
}

// Chemical database: a stack of records beside a reagent bottle.
void drawDb(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(pen(kDark, 1));
    for (int i = 2; i >= 0; --i) {
        double y = 6 + i * 7;
        p.setBrush(QColor(60, 110, 190));
        p.drawRect(QRectF(4, y, 24, 7));
        p.drawEllipse(QRectF(4, y + 4, 24, 6));
        p.setBrush(QColor(120, 170, 240));
        p.drawEllipse(QRectF(4, y - 3, 24, 6));
    }
    p.setBrush(QColor(150, 90, 40));
    p.drawRect(QRectF(39, 2, 6, 4));
    p.setBrush(QColor(230, 200, 120));
    QPainterPath b;
    b.moveTo(38, 6);
    b.lineTo(46, 6);
    b.lineTo(46, 9);
    b.lineTo(51, 13);
    b.lineTo(51, 29);
    b.lineTo(33, 29);
    b.lineTo(33, 13);
    b.lineTo(38, 9);
    b.closeSubpath();
    p.drawPath(b);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(35, 16, 14, 8));
    p.setPen(pen(QColor(200, 0, 0), 1));
    p.drawLine(QPointF(37, 20), QPointF(47, 20));
}

// Solubility product: a beaker with a precipitate settled at the bottom, and Ksp.
void drawSol(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(170, 210, 250));
    p.drawRect(QRectF(4, 10, 20, 18));
    p.setBrush(QColor(240, 240, 240));
    for (int i = 0; i < 9; ++i)
        p.drawEllipse(QPointF(6 + i * 2.1, 26.5 - (i % 2) * 0.8), 1.6, 1.3);
    p.setBrush(QColor(220, 220, 220));
    p.setPen(pen(kDark, 0.6));
    for (int i = 0; i < 4; ++i)
        p.drawEllipse(QPointF(8 + i * 4.2, 24.5), 1.4, 1.2);
    p.setPen(pen(kDark, 1.3));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(3, 3), QPointF(3, 29));
    p.drawLine(QPointF(3, 29), QPointF(25, 29));
    p.drawLine(QPointF(25, 29), QPointF(25, 3));
    p.drawLine(QPointF(1, 3), QPointF(3, 3));
    text(p, QRectF(26, 4, 29, 22), "K", 17, kNavy, true, Qt::AlignLeft | Qt::AlignVCenter);
    text(p, QRectF(38, 14, 17, 14), "sp", 9, kNavy, true, Qt::AlignLeft | Qt::AlignVCenter);
}

// Weak acid/base: "pH" over the colour scale of a universal indicator.
void drawPh(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    text(p, QRectF(0, 0, 55, 21), "pH", 17, kNavy);
    const QColor scale[] = {{220, 0, 0},  {240, 80, 0},  {250, 160, 0}, {240, 230, 0}, {140, 210, 0},
                            {0, 170, 60}, {0, 160, 160}, {0, 90, 200},  {60, 0, 170},  {110, 0, 140}};
    for (int i = 0; i < 10; ++i)
        p.fillRect(QRectF(3 + i * 4.9, 22, 5, 6), scale[i]);
    p.setPen(pen(kDark, 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(3, 22, 49, 6));
}

// Spectroscopy: a mass spectrum, peaks standing on an axis.
void drawMs(QPainter& p) {
    p.setPen(pen(kDark, 1));
    p.drawLine(QPointF(4, 2), QPointF(4, 28));
    p.drawLine(QPointF(4, 28), QPointF(53, 28));
    const int peaks[][2] = {{8, 8},  {12, 16}, {15, 4}, {19, 12}, {23, 6}, {27, 22},
                            {30, 9}, {34, 14}, {38, 5}, {42, 25}, {45, 7}, {49, 18}};
    p.setPen(QPen(QColor(0, 0, 180), 2, Qt::SolidLine, Qt::FlatCap));
    for (auto& pk : peaks)
        p.drawLine(QPointF(pk[0] + 1, 27.5), QPointF(pk[0] + 1, 27.5 - pk[1]));
}

// Curve fit: measured points with the curve fitted through them.
void drawPlot(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(pen(kDark, 1));
    p.drawLine(QPointF(4, 2), QPointF(4, 28));
    p.drawLine(QPointF(4, 28), QPointF(53, 28));
    QPainterPath c;
    for (int i = 0; i <= 48; ++i) {
        double x = 5 + i, y = 27 - 24 * (1 - std::exp(-i / 14.0));
        if (i == 0)
            c.moveTo(x, y);
        else
            c.lineTo(x, y);
    }
    p.setPen(pen(QColor(200, 0, 0), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(c);
    p.setPen(pen(kNavy, 1));
    p.setBrush(QColor(60, 120, 255));
    const double pts[][2] = {{8, 22}, {14, 18.5}, {20, 12}, {27, 10.5}, {34, 6}, {42, 6.5}, {49, 3.5}};
    for (auto& pt : pts)
        p.drawRect(QRectF(pt[0] - 1.5, pt[1] - 1.5, 3, 3));
}

// Dictionary: an open book with its alphabet.
void drawOrd(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(pen(kDark, 1));
    p.setBrush(QColor(150, 40, 40));
    p.drawRect(QRectF(4, 5, 47, 24));
    p.setBrush(Qt::white);
    QPainterPath l, r;
    l.moveTo(27.5, 7);
    l.quadTo(16, 3, 6, 6);
    l.lineTo(6, 27);
    l.quadTo(16, 24, 27.5, 28);
    l.closeSubpath();
    r.moveTo(27.5, 7);
    r.quadTo(39, 3, 49, 6);
    r.lineTo(49, 27);
    r.quadTo(39, 24, 27.5, 28);
    r.closeSubpath();
    p.drawPath(l);
    p.drawPath(r);
    text(p, QRectF(7, 8, 20, 16), "A", 12, kNavy);
    text(p, QRectF(29, 8, 20, 16), "Z", 12, kNavy);
}

// Conversions: two arrows between a pair of units.
void drawConv(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    text(p, QRectF(0, 0, 18, 31), "J", 15, kNavy);
    text(p, QRectF(35, 0, 20, 31), "cal", 10, QColor(150, 0, 0));
    p.setPen(pen(kDark, 1.5));
    p.setBrush(kDark);
    p.drawLine(QPointF(17, 12), QPointF(36, 12));
    p.drawLine(QPointF(19, 19), QPointF(38, 19));
    QPolygonF a1{{38, 12}, {33, 9}, {33, 15}}, a2{{17, 19}, {22, 16}, {22, 22}};
    p.setPen(Qt::NoPen);
    p.drawPolygon(a1);
    p.drawPolygon(a2);
}

// Gas equations: a cylinder with a piston holding gas molecules, and pV = nRT.
void drawGas(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 235, 255));
    p.drawRect(QRectF(4, 11, 18, 17));
    p.setBrush(QColor(130, 130, 140));
    p.drawRect(QRectF(4, 8, 18, 3));
    p.drawRect(QRectF(11.5, 1, 3, 7));
    p.setPen(pen(kDark, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(3, 4), QPointF(3, 29));
    p.drawLine(QPointF(3, 29), QPointF(23, 29));
    p.drawLine(QPointF(23, 29), QPointF(23, 4));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 30, 30));
    const double m[][2] = {{7, 15}, {15, 14}, {19, 19}, {10, 21}, {6, 26}, {15, 25}, {19, 26}};
    for (auto& d : m)
        p.drawEllipse(QPointF(d[0], d[1]), 1.5, 1.5);
    text(p, QRectF(24, 1, 31, 14), "pV", 11, kNavy);
    text(p, QRectF(24, 15, 31, 14), "nRT", 10, kNavy);
}

void sphere(QPainter& p, QPointF c, double r, QColor col) {
    QRadialGradient g(c - QPointF(r * 0.35, r * 0.35), r * 1.3);
    g.setColorAt(0, Qt::white);
    g.setColorAt(0.35, col);
    g.setColorAt(1, col.darker(250));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, r, r);
}

// 3-D viewer: a ball-and-stick molecule with shaded atoms.
void drawMolview(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    QPointF c(27, 16), a(12, 9), b(42, 8), d(18, 26), e(39, 26);
    p.setPen(pen(QColor(90, 90, 90), 2.2));
    for (auto q : {a, b, d, e})
        p.drawLine(c, q);
    sphere(p, a, 4, QColor(240, 240, 240));
    sphere(p, b, 4, QColor(240, 240, 240));
    sphere(p, c, 7, QColor(60, 60, 60));
    sphere(p, d, 5, QColor(220, 30, 30));
    sphere(p, e, 5, QColor(40, 80, 230));
}

// The logo: an atom with three electron orbits before a flask.
void drawLogo(QPainter& p, int size) {
    p.setRenderHint(QPainter::Antialiasing);
    const double s = size / 200.0;
    p.scale(s, s);
    QPainterPath flask;
    flask.moveTo(84, 22);
    flask.lineTo(116, 22);
    flask.lineTo(116, 70);
    flask.cubicTo(170, 88, 176, 176, 100, 184);
    flask.cubicTo(24, 176, 30, 88, 84, 70);
    flask.closeSubpath();
    QLinearGradient glass(40, 0, 160, 0);
    glass.setColorAt(0, QColor(225, 240, 255));
    glass.setColorAt(1, QColor(170, 200, 235));
    p.setPen(pen(QColor(20, 40, 90), 3));
    p.setBrush(glass);
    p.drawPath(flask);
    QPainterPath liquid;
    liquid.moveTo(48, 128);
    liquid.cubicTo(80, 120, 120, 136, 152, 128);
    liquid.cubicTo(152, 168, 130, 180, 100, 182);
    liquid.cubicTo(70, 180, 48, 168, 48, 128);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 120, 220, 200));
    p.drawPath(liquid);
    p.setPen(pen(QColor(20, 40, 90), 3));
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(QRectF(80, 14, 40, 10));
    // orbits and electrons
    const QPointF ctr(100, 122);
    const double angles[] = {0, 60, 120};
    const QColor orbit(150, 0, 0);
    for (double ang : angles) {
        p.save();
        p.translate(ctr);
        p.rotate(ang);
        p.setPen(pen(orbit, 3));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(0, 0), 70, 24);
        p.restore();
    }
    for (double ang : angles) {
        double rad = (ang + 30) * M_PI / 180.0;
        double ex = 70 * std::cos(0.9), ey = 24 * std::sin(0.9);
        QPointF pt(ctr.x() + ex * std::cos(rad) - ey * std::sin(rad),
                   ctr.y() + ex * std::sin(rad) + ey * std::cos(rad));
        sphere(p, pt, 7, QColor(30, 60, 220));
    }
    sphere(p, ctr, 15, QColor(230, 40, 30));
}

// The frame icon: the logo's atom alone.
void drawIcon(QPainter& p, int size) {
    p.setRenderHint(QPainter::Antialiasing);
    const double s = size / 32.0;
    p.scale(s, s);
    const QPointF ctr(16, 16);
    for (double ang : {0.0, 60.0, 120.0}) {
        p.save();
        p.translate(ctr);
        p.rotate(ang);
        p.setPen(pen(QColor(150, 0, 0), 1.6));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(0, 0), 14.5, 5.5);
        p.restore();
    }
    sphere(p, ctr, 4.5, QColor(230, 40, 30));
}

// The Greek letter mu, for the magnetic-moment heading of the element-properties window
// (a 7 x 8 dialog-unit button, 12 x 13 pixels).
void drawMu(QPainter& p, int w, int h) {
    p.setRenderHint(QPainter::Antialiasing);
    text(p, QRectF(0, 0, w, h), QString(QChar(0x03BC)), h - 2, Qt::black, false);
}

// --- Thermochemistry: the Greek capital delta "DELTA" of the symbols of reaction and formation
// enthalpies, Gibbs energy and entropy (a 7 x 8 dialog-unit button, 12 x 13 pixels): an
// upright triangle outlined in black, its base on the text's baseline.
void drawDelta(QPainter& p, int w, int h) {
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.moveTo(w / 2.0, 1.5);
    path.lineTo(w - 1.5, h - 2.0);
    path.lineTo(1.5, h - 2.0);
    path.closeSubpath();
    p.setPen(pen(Qt::black, 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}
// --- end thermochemistry
// ---- Indicator chart "INDIKAT1" (INDIKATORER) ------------------------------------------------
// Drawn pixel by pixel from the indicator table the dialog uses, in the standard 16-colour
// palette: the pH scale strip with its ticks, then one band per indicator with its acid
// colour, an ordered-dither transition zone and its base colour.

QRgb qrgbOf(indicators::Colour c) {
    return qRgb(c.r, c.g, c.b);
}

// The 16 colours of the standard palette.
QList<QRgb> standardPalette() {
    return {qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
            qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
            qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
            qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
}

// The colour of pixel x of a band's row y (ordered 4 x 4 dither in the transition zone).
indicators::Colour bandPixel(const indicators::Indicator& ind, int x, int y) {
    using namespace indicators;
    static const int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    if (x <= ind.acidTo) return ind.acid;
    if (x >= ind.baseFrom) return ind.base;
    const double threshold = (bayer[y % 4][x % 4] + 0.5) / 16.0;
    const double t = double(x - ind.acidTo) / double(ind.baseFrom - ind.acidTo);
    switch (ind.transition) {
    case Transition::TwoColours:
        return t > threshold ? ind.base : ind.acid;
    case Transition::MostlyGreen:
        if (threshold < 0.5 - t) return ind.acid;
        if (threshold > 1.5 - t) return ind.base;
        return kGreen;
    case Transition::RedOnColourless:
        if (threshold < 0.15 + 0.6 * t) return kRed;
        return threshold > 0.9 ? kYellow : kWhite;
    }
    return ind.acid;
}

QImage drawIndicatorChart() {
    using namespace indicators;
    QImage img(kChartWidth, kChartHeight, QImage::Format_Indexed8);
    const QList<QRgb> palette = standardPalette();
    img.setColorTable(palette);
    auto put = [&](int x, int y, Colour c) { img.setPixel(x, y, uint(palette.indexOf(qrgbOf(c)))); };
    for (int y = 0; y < kScaleRows; ++y)
        for (int x = 0; x < kChartWidth; ++x) {
            const bool tick = (x % kPixelsPerPh == 0 || x == kChartWidth - 1) && y >= kScaleRows / 2;
            put(x, y, tick ? kBlack : kLightGrey);
        }
    for (int i = 0; i < kCount; ++i)
        for (int y = bandTop(i); y < bandTop(i) + kBandRows; ++y)
            for (int x = 0; x < kChartWidth; ++x)
                put(x, y, bandPixel(kIndicators[i], x, y));
    return img;
}

bool saveImage(const std::string& dir, const char* name, const QImage& img) {
    const std::string path = dir + "/" + name + ".png";
    if (!img.save(QString::fromStdString(path), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return false;
    }
    std::printf("%s %dx%d\n", path.c_str(), img.width(), img.height());
    return true;
}
// ---- end of the indicator chart --------------------------------------------------------------
// --- Curve-fit tool: print button -------------------------------------------------------
// "TBPRINT": a printer with a sheet coming out, for the plot's print button (a 32 x 20
// dialog-unit picture button: the face inside its 3-D frame is 50 x 27 pixels).
void drawPrinter(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    // The sheet fed in at the back.
    p.setPen(pen(kDark, 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(16.5, 2.5, 17, 9));
    // The body with its paper slot and a green lamp.
    QLinearGradient body(0, 9, 0, 21);
    body.setColorAt(0, QColor(150, 150, 160));
    body.setColorAt(1, QColor(80, 80, 90));
    p.setBrush(body);
    p.drawRoundedRect(QRectF(7.5, 9.5, 35, 12), 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 30, 30));
    p.drawRect(QRectF(13, 14, 24, 2));
    p.setBrush(QColor(40, 200, 60));
    p.drawEllipse(QPointF(38.5, 13), 1.3, 1.3);
    // The printed sheet coming out in front, with a small curve on it.
    p.setPen(pen(kDark, 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(14.5, 15.5, 21, 10));
    QPainterPath c;
    for (int i = 0; i <= 16; ++i) {
        const double x = 17 + i, y = 24 - 6.5 * (1 - std::exp(-i / 5.0));
        if (i == 0)
            c.moveTo(x, y);
        else
            c.lineTo(x, y);
    }
    p.setPen(pen(QColor(200, 0, 0), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(c);
}
// --- end of the curve-fit tool's pictures -----------------------------------------------

// ---- Molecule viewer: the open button "TBOPEN" (MOLVIEW) -----------------------------------
// An open folder with a molecule of three balls rising out of it, on the 43 x 23 pixel face of
// a 28 x 18 dialog-unit picture button.
void drawOpen(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    const QColor edge(120, 80, 10);
    // The folder's back with its tab.
    QPainterPath back;
    back.moveTo(3.5, 20.5);
    back.lineTo(3.5, 7.5);
    back.lineTo(5.5, 5.5);
    back.lineTo(12.5, 5.5);
    back.lineTo(14.5, 7.5);
    back.lineTo(27.5, 7.5);
    back.lineTo(27.5, 20.5);
    back.closeSubpath();
    p.setPen(pen(edge, 1.0));
    p.setBrush(QColor(230, 180, 60));
    p.drawPath(back);
    // The molecule: a bond pair of balls behind the front flap.
    p.setPen(pen(QColor(70, 70, 70), 1.6));
    p.drawLine(QPointF(20, 9), QPointF(29, 6));
    p.drawLine(QPointF(29, 6), QPointF(36, 11));
    sphere(p, QPointF(20, 9), 3.2, QColor(220, 30, 30));
    sphere(p, QPointF(36, 11), 3.2, QColor(40, 80, 230));
    sphere(p, QPointF(29, 6), 4.2, QColor(70, 70, 70));
    // The front flap, opened towards the viewer.
    QPainterPath front;
    front.moveTo(3.5, 20.5);
    front.lineTo(8.5, 11.5);
    front.lineTo(33.5, 11.5);
    front.lineTo(28.5, 20.5);
    front.closeSubpath();
    QLinearGradient g(QPointF(0, 11), QPointF(0, 21));
    g.setColorAt(0, QColor(255, 225, 120));
    g.setColorAt(1, QColor(235, 185, 65));
    p.setPen(pen(edge, 1.0));
    p.setBrush(g);
    p.drawPath(front);
}
// ---- end of the molecule viewer -------------------------------------------------------------

bool save(const std::string& dir, const char* name, int w, int h, const std::function<void(QPainter&)>& draw,
          bool transparent = false) {
    QImage img(w, h, transparent ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    img.fill(transparent ? QColor(0, 0, 0, 0) : kGrey);
    {
        QPainter p(&img);
        draw(p);
    }
    const std::string path = dir + "/" + name + ".png";
    if (!img.save(QString::fromStdString(path), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return false;
    }
    std::printf("%s %dx%d\n", path.c_str(), w, h);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const std::string dir = argc > 1 ? argv[1] : "resources";
    const int bw = 55, bh = 31;
    struct Tool {
        const char* name;
        void (*draw)(QPainter&);
    } tools[] = {{"PSYS", drawPsys},     {"KALKSYMB", drawKalk},  {"BALSYMB", drawBal},
                 {"TERMSYMB", drawTerm}, {"REOXSYMB", drawRedox}, {"DBSYMB", drawDb},
                 {"SOLPROD", drawSol},   {"PHSYMB", drawPh},      {"MSSYMB", drawMs},
                 {"PLOTSYMB", drawPlot}, {"ORDLISTE", drawOrd},   {"CONVSYMB", drawConv},
                 {"GASEQ1", drawGas},    {"MOLVIEW", drawMolview}};
    bool ok = true;
    for (auto& t : tools)
        ok &= save(dir, t.name, bw, bh, t.draw);
    ok &= save(dir, "DUVAVIDA", 199, 199, [](QPainter& p) { drawLogo(p, 199); });
    ok &= save(
        dir, "TAVO", 32, 32, [](QPainter& p) { drawIcon(p, 32); }, true);
    ok &= save(dir, "MU_TEGN", 12, 13, [](QPainter& p) { drawMu(p, 12, 13); });
    // --- thermochemistry
    ok &= save(dir, "DELTA", 12, 13, [](QPainter& p) { drawDelta(p, 12, 13); });
    // --- end thermochemistry
    ok &= saveImage(dir, "INDIKAT1", drawIndicatorChart()); // indicator chart (INDIKATORER)
    // Curve-fit tool
    ok &= save(dir, "TBPRINT", 50, 27, drawPrinter);
    ok &= save(dir, "TBOPEN", 43, 23, drawOpen); // molecule viewer (MOLVIEW)
    // The desktop icon: the logo on a transparent ground, and the logo's atom alone where the
    // flask would be too small to make out.
    for (int size : {16, 32, 48, 64, 128, 256}) {
        const std::string name = "icons/atolyn-" + std::to_string(size);
        ok &= save(
            dir, name.c_str(), size, size,
            [size](QPainter& p) {
                if (size < 48)
                    drawIcon(p, size);
                else
                    drawLogo(p, size);
            },
            true);
    }
    return ok ? 0 : 1;
}
