// Draws ATOLYN's own pictures for the HTML data sheets of the chemical database: the hazard
// symbols T, Tx (T+), C, Xn, Xi, E, O, F, Fx (F+) and N (a black pictogram on an orange square
// with the code below it, 64 x 75 pixels, as the pages show them) and the first-aid red cross
// (70 x 70). Every picture is drawn here with QPainter; none comes from another program.
// The pages name the pictures "htmutil/CODE.GIF", so they are written as GIF files, by the
// small GIF encoder below (Qt reads GIF but does not write it).
//
// The normal build makes it (build/release/tools/gen_hazard_gifs); run it without a display:
//   QT_QPA_PLATFORM=offscreen build/release/tools/gen_hazard_gifs data/dats/htmfiles/htmutil
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

const QColor kOrange(247, 142, 22);
const QColor kRed(204, 0, 0);
constexpr int kSquare = 64;                 // the symbol's square
constexpr int kSymbolW = 64, kSymbolH = 75; // with the code below it
constexpr int kCrossSize = 70;

QPen pen(double width, Qt::PenCapStyle cap = Qt::RoundCap) {
    QPen p(Qt::black, width);
    p.setCapStyle(cap);
    p.setJoinStyle(Qt::RoundJoin);
    return p;
}

// A bone from a to b: a bar with two knobs at each end.
void bone(QPainter& p, QPointF a, QPointF b) {
    p.setPen(pen(4.5));
    p.drawLine(a, b);
    const QPointF d = b - a;
    const double len = std::hypot(d.x(), d.y());
    const QPointF n(-d.y() / len * 2.6, d.x() / len * 2.6);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    for (const QPointF end : {a, b}) {
        p.drawEllipse(end + n, 3.4, 3.4);
        p.drawEllipse(end - n, 3.4, 3.4);
    }
}

// Skull and crossbones: toxic (T) and very toxic (T+).
void drawToxic(QPainter& p) {
    bone(p, QPointF(14, 40), QPointF(50, 57));
    bone(p, QPointF(50, 40), QPointF(14, 57));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(32, 24), 14, 14);
    p.drawRoundedRect(QRectF(24, 30, 16, 14), 3, 3);
    p.setBrush(kOrange);
    p.drawEllipse(QPointF(26.5, 24), 4.2, 4.6);
    p.drawEllipse(QPointF(37.5, 24), 4.2, 4.6);
    QPainterPath nose;
    nose.moveTo(32, 29);
    nose.lineTo(29.5, 34);
    nose.lineTo(34.5, 34);
    nose.closeSubpath();
    p.drawPath(nose);
    p.setPen(QPen(kOrange, 1.2));
    for (const double x : {28.5, 32.0, 35.5})
        p.drawLine(QPointF(x, 38), QPointF(x, 44));
}

// St Andrew's cross: harmful (Xn) and irritant (Xi).
void drawCross(QPainter& p) {
    p.setPen(pen(9, Qt::FlatCap));
    p.drawLine(QPointF(13, 13), QPointF(51, 51));
    p.drawLine(QPointF(51, 13), QPointF(13, 51));
}

// A flame standing on `baseY`, centred at x, of the given height.
void flame(QPainter& p, double x, double baseY, double height) {
    const double s = height / 40.0;
    QPainterPath f;
    f.moveTo(x - 11 * s, baseY);
    f.cubicTo(x - 19 * s, baseY - 12 * s, x - 10 * s, baseY - 22 * s, x - 6 * s, baseY - 30 * s);
    f.cubicTo(x - 4 * s, baseY - 24 * s, x - 2 * s, baseY - 22 * s, x, baseY - 21 * s);
    f.cubicTo(x - 2 * s, baseY - 30 * s, x + 2 * s, baseY - 36 * s, x + 4 * s, baseY - 40 * s);
    f.cubicTo(x + 8 * s, baseY - 30 * s, x + 20 * s, baseY - 20 * s, x + 12 * s, baseY);
    f.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPath(f);
    QPainterPath tongue;
    tongue.moveTo(x - 4 * s, baseY);
    tongue.cubicTo(x - 9 * s, baseY - 7 * s, x - 3 * s, baseY - 12 * s, x + 1 * s, baseY - 17 * s);
    tongue.cubicTo(x + 3 * s, baseY - 10 * s, x + 9 * s, baseY - 6 * s, x + 5 * s, baseY);
    tongue.closeSubpath();
    p.setBrush(kOrange);
    p.drawPath(tongue);
}

// Flame: flammable (F) and extremely flammable (F+).
void drawFlame(QPainter& p) {
    flame(p, 32, 51, 42);
    p.fillRect(QRectF(12, 52, 40, 4), Qt::black);
}

// Flame over a circle: oxidising (O).
void drawOxidising(QPainter& p) {
    p.setPen(pen(4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(32, 44), 9, 9);
    flame(p, 32, 35, 28);
    p.fillRect(QRectF(12, 56, 40, 3), Qt::black);
}

// Exploding bomb: explosive (E).
void drawExplosive(QPainter& p) {
    p.setPen(pen(2.6));
    const QPointF centre(30, 36);
    for (int k = 0; k < 12; ++k) {
        const double a = k * M_PI / 6 + 0.2;
        const double r0 = 12, r1 = k % 2 ? 22 : 27;
        p.drawLine(centre + QPointF(std::cos(a) * r0, std::sin(a) * r0),
                   centre + QPointF(std::cos(a) * r1, std::sin(a) * r1));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(centre, 10, 10);
    // Flying fragments.
    for (const QPointF f : {QPointF(52, 12), QPointF(9, 14), QPointF(55, 52), QPointF(7, 55)}) {
        QPainterPath piece;
        piece.moveTo(f + QPointF(-3, -1));
        piece.lineTo(f + QPointF(2, -3));
        piece.lineTo(f + QPointF(3, 2));
        piece.lineTo(f + QPointF(-2, 3));
        piece.closeSubpath();
        p.drawPath(piece);
    }
}

// A test tube held tilted at `top`, pouring drops downwards.
void tube(QPainter& p, QPointF top, double angle) {
    p.save();
    p.translate(top);
    p.rotate(angle);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawRoundedRect(QRectF(-4.5, -13, 9, 22), 4, 4);
    p.restore();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    for (int k = 0; k < 3; ++k)
        p.drawEllipse(top + QPointF(angle < 0 ? 9 : -9, 10 + 7 * k), 2, 2.8);
}

// Test tubes pouring onto a surface and a hand, both eaten away: corrosive (C).
void drawCorrosive(QPainter& p) {
    tube(p, QPointF(12, 12), -60);
    tube(p, QPointF(52, 12), 60);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    // The surface, with bites taken out of it.
    p.drawRect(QRectF(8, 38, 22, 6));
    p.setBrush(kOrange);
    p.drawEllipse(QPointF(20, 38), 3, 2.5);
    // The hand: palm and four fingers, one bitten.
    p.setBrush(Qt::black);
    p.drawRoundedRect(QRectF(38, 42, 16, 10), 3, 3);
    for (int k = 0; k < 4; ++k)
        p.drawRoundedRect(QRectF(38.5 + k * 4, 34 + (k == 1 ? 4 : 0), 3, 10), 1.5, 1.5);
    p.setBrush(kOrange);
    p.drawEllipse(QPointF(46, 44), 2.2, 2.2);
    // The ground.
    p.setBrush(Qt::black);
    p.drawRect(QRectF(8, 56, 48, 3));
}

// A dead tree and a dead fish: dangerous for the environment (N).
void drawEnvironment(QPainter& p) {
    p.setPen(pen(3));
    p.drawLine(QPointF(20, 52), QPointF(20, 12));
    p.setPen(pen(2));
    p.drawLine(QPointF(20, 22), QPointF(10, 14));
    p.drawLine(QPointF(20, 28), QPointF(30, 18));
    p.drawLine(QPointF(20, 36), QPointF(9, 28));
    p.drawLine(QPointF(26, 23), QPointF(28, 12));
    p.drawLine(QPointF(20, 44), QPointF(30, 38));
    // The fish, belly up.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(42, 47), 11, 5);
    QPainterPath tail;
    tail.moveTo(51, 47);
    tail.lineTo(58, 42);
    tail.lineTo(58, 52);
    tail.closeSubpath();
    p.drawPath(tail);
    p.setPen(QPen(kOrange, 1.2));
    p.drawLine(QPointF(35, 44), QPointF(38, 47));
    p.drawLine(QPointF(38, 44), QPointF(35, 47));
    p.setPen(pen(2));
    p.drawLine(QPointF(6, 56), QPointF(58, 56));
}

QImage symbol(const char* code, void (*draw)(QPainter&)) {
    QImage img(kSymbolW, kSymbolH, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.fillRect(QRect(0, 0, kSquare, kSquare), kOrange);
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(QRect(0, 0, kSquare - 1, kSquare - 1));
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipRect(QRect(1, 1, kSquare - 2, kSquare - 2));
    draw(p);
    p.setClipping(false);
    QFont f("DejaVu Sans");
    f.setPixelSize(10);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(QRect(0, kSquare, kSymbolW, kSymbolH - kSquare), Qt::AlignCenter, QString::fromLatin1(code));
    return img;
}

QImage redCross() {
    QImage img(kCrossSize, kCrossSize, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.fillRect(QRect(25, 7, 20, 56), kRed);
    p.fillRect(QRect(7, 25, 56, 20), kRed);
    return img;
}

// ---------------------------------------------------------------------------------------------
// GIF writing: a 256-colour palette of the picture's colours (the most frequent ones when there
// are more), then the pixels compressed with LZW as the GIF format asks.

struct BitWriter {
    std::vector<uint8_t> bytes;
    uint32_t buffer = 0;
    int bits = 0;
    void put(int code, int width) {
        buffer |= uint32_t(code) << bits;
        bits += width;
        while (bits >= 8) {
            bytes.push_back(uint8_t(buffer & 0xFF));
            buffer >>= 8;
            bits -= 8;
        }
    }
    void flush() {
        if (bits > 0) bytes.push_back(uint8_t(buffer & 0xFF));
        buffer = 0;
        bits = 0;
    }
};

std::vector<uint8_t> lzw(const std::vector<uint8_t>& pixels) {
    constexpr int kMinCodeSize = 8, kClear = 256, kEnd = 257;
    BitWriter out;
    std::unordered_map<uint32_t, int> table;
    int codeSize = kMinCodeSize + 1, next = kEnd + 1;
    out.put(kClear, codeSize);
    int current = -1;
    for (const uint8_t value : pixels) {
        if (current < 0) {
            current = value;
            continue;
        }
        const uint32_t key = uint32_t(current) << 8 | value;
        if (auto found = table.find(key); found != table.end()) {
            current = found->second;
            continue;
        }
        out.put(current, codeSize);
        table[key] = next++;
        if (next - 1 >= (1 << codeSize) && codeSize < 12) ++codeSize;
        if (next - 1 == 4095) {
            out.put(kClear, codeSize);
            table.clear();
            codeSize = kMinCodeSize + 1;
            next = kEnd + 1;
        }
        current = value;
    }
    out.put(current, codeSize);
    out.put(kEnd, codeSize);
    out.flush();
    return out.bytes;
}

bool writeGif(const QImage& image, const std::string& path) {
    const int w = image.width(), h = image.height();
    std::map<QRgb, int> counts;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            ++counts[image.pixel(x, y) & 0xFFFFFF];
    std::vector<std::pair<int, QRgb>> byCount;
    for (const auto& [colour, n] : counts)
        byCount.emplace_back(-n, colour);
    std::sort(byCount.begin(), byCount.end());
    std::vector<QRgb> palette;
    for (std::size_t k = 0; k < byCount.size() && k < 256; ++k)
        palette.push_back(byCount[k].second);
    std::unordered_map<QRgb, uint8_t> index;
    auto nearest = [&](QRgb c) {
        if (auto found = index.find(c); found != index.end()) return found->second;
        int best = 0;
        long bestDist = -1;
        for (std::size_t k = 0; k < palette.size(); ++k) {
            const long dr = qRed(c) - qRed(palette[k]), dg = qGreen(c) - qGreen(palette[k]),
                       db = qBlue(c) - qBlue(palette[k]);
            const long d = dr * dr + dg * dg + db * db;
            if (bestDist < 0 || d < bestDist) bestDist = d, best = int(k);
        }
        return index[c] = uint8_t(best);
    };
    std::vector<uint8_t> pixels;
    pixels.reserve(std::size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            pixels.push_back(nearest(image.pixel(x, y) & 0xFFFFFF));

    std::vector<uint8_t> gif = {'G', 'I', 'F', '8', '9', 'a'};
    auto word = [&](int v) {
        gif.push_back(uint8_t(v & 0xFF));
        gif.push_back(uint8_t(v >> 8));
    };
    word(w);
    word(h);
    gif.push_back(0xF7); // a global colour table of 256 entries
    gif.push_back(0);    // background colour
    gif.push_back(0);    // no aspect ratio
    for (int k = 0; k < 256; ++k) {
        const QRgb c = k < int(palette.size()) ? palette[std::size_t(k)] : 0;
        gif.push_back(uint8_t(qRed(c)));
        gif.push_back(uint8_t(qGreen(c)));
        gif.push_back(uint8_t(qBlue(c)));
    }
    gif.push_back(0x2C); // the image
    word(0);
    word(0);
    word(w);
    word(h);
    gif.push_back(0);
    gif.push_back(8); // LZW minimum code size
    const std::vector<uint8_t> data = lzw(pixels);
    for (std::size_t at = 0; at < data.size(); at += 255) {
        const std::size_t n = std::min<std::size_t>(255, data.size() - at);
        gif.push_back(uint8_t(n));
        gif.insert(gif.end(), data.begin() + long(at), data.begin() + long(at + n));
    }
    gif.push_back(0);
    gif.push_back(0x3B);

    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(gif.data(), 1, gif.size(), f) == gif.size();
    return std::fclose(f) == 0 && ok;
}

// Writes the picture and reads it back: the GIF must give the picture's pixels again (up to
// the palette).
bool save(const std::string& dir, const char* name, const QImage& image) {
    const std::string path = dir + "/" + name + ".GIF";
    if (!writeGif(image, path)) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return false;
    }
    QImage back(QString::fromStdString(path), "GIF");
    if (back.isNull() || back.size() != image.size()) {
        std::fprintf(stderr, "%s does not read back\n", path.c_str());
        return false;
    }
    int worst = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb a = image.pixel(x, y), b = back.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                              std::abs(qBlue(a) - qBlue(b))});
        }
    std::printf("%s %dx%d, largest colour difference %d\n", path.c_str(), image.width(), image.height(),
                worst);
    return worst <= 48;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const std::string dir = argc > 1 ? argv[1] : "data/dats/htmfiles/htmutil";
    const struct {
        const char* file;
        const char* code;
        void (*draw)(QPainter&);
    } symbols[] = {
        {"T", "T", drawToxic},       {"Tx", "T+", drawToxic}, {"C", "C", drawCorrosive},
        {"Xn", "Xn", drawCross},     {"Xi", "Xi", drawCross}, {"E", "E", drawExplosive},
        {"O", "O", drawOxidising},   {"F", "F", drawFlame},   {"Fx", "F+", drawFlame},
        {"N", "N", drawEnvironment},
    };
    bool ok = true;
    for (const auto& s : symbols)
        ok &= save(dir, s.file, symbol(s.code, s.draw));
    ok &= save(dir, "redcross", redCross());
    return ok ? 0 : 1;
}
