#include "stopwatch.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <numbers>
#include <tuple>
#include <vector>

#include <QColor>
#include <QPainter>
#include <QPen>
#include <QPixmap>

QColor ToQColor(TColor c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

namespace {

// The picture is laid out in the box convention of a Windows-style canvas, mapped here onto
// QPainter's own. Canvas coordinates name pixels; Qt's integer coordinates are the pixel
// corners, and an aliased fill takes the pixels whose centres fall inside the shape.
// - Canvas point P is Qt corner P. A 1-pixel pen through it paints pixel P; the 2-pixel
//   pen, centred on the path, paints pixels P - 1 and P on each axis.
// - A box (X1, Y1, X2, Y2) excludes column X2 and row Y2: its outline runs through the
//   corners X1..X2 - 1, Y1..Y2 - 1.
// - A box filled without a pen covers columns X1..X2 - 2 and rows Y1..Y2 - 2.
// - LineTo stops one step short of its end point, which only becomes the current position.
class Canvas {
public:
    explicit Canvas(QPainter& painter) : p_(painter) {}

    void SetPen(TColor color, int width) {
        p_.setPen(QPen(ToQColor(color), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    void SetClearPen() { p_.setPen(Qt::NoPen); }
    void SetBrush(TColor color) { p_.setBrush(ToQColor(color)); }

    void Rectangle(int x1, int y1, int x2, int y2) {
        if (p_.pen().style() == Qt::NoPen) {
            if (x2 - x1 > 1 && y2 - y1 > 1)
                p_.fillRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1, p_.brush());
            return;
        }
        p_.drawRect(QRectF(x1, y1, x2 - 1 - x1, y2 - 1 - y1));
    }

    void Ellipse(int x1, int y1, int x2, int y2) {
        p_.drawEllipse(QRectF(x1, y1, x2 - 1 - x1, y2 - 1 - y1));
    }

    void MoveTo(QPoint to) { pos_ = to; }

    void LineTo(QPoint to) {
        const QPoint from = pos_;
        pos_ = to;
        const QPoint d = to - from;
        const int steps = std::max(std::abs(d.x()), std::abs(d.y()));
        if (steps == 0) return;
        // The last painted step lies one step back along the line from the end point.
        const QPointF last = QPointF(from) + QPointF(d) * (double(steps - 1) / steps);
        if (steps == 1)
            p_.drawPoint(QPointF(from));
        else
            p_.drawLine(QPointF(from), last);
    }

private:
    QPainter& p_;
    QPoint pos_;
};

}  // namespace

QPoint StopwatchPoint(int W2, long double angle, int r) {
    const long double rad = angle * std::numbers::pi_v<long double> / 180.0L;
    // rint rounds in the default mode: to the nearest, a half to the even neighbour.
    const long double dx = std::rint(r * std::cos(rad));
    const long double dy = std::rint(r * std::sin(rad));
    return {W2 + int(dx), W2 + 2 + int(dy)};
}

namespace {

// Background, dial, crown and marks: everything but the hand. They depend only on the size
// and the dial's colour.
void PaintDial(QImage& bmp, int W, TColor aColor) {
    const int W2 = W / 2;
    QPainter painter(&bmp);
    painter.setRenderHint(QPainter::Antialiasing, false);
    Canvas c(painter);

    // Background.
    c.SetBrush(clBlack);
    c.SetClearPen();
    c.Rectangle(0, 0, W - 1, W - 1);

    // Dial.
    c.SetPen(clWhite, 2);
    c.SetBrush(aColor);
    c.Ellipse(2, 4, W - 3, W - 1);

    // Crown.
    c.SetBrush(clWhite);
    c.Rectangle(W2 - 3, 0, W2 + 3, 4);

    // Twelve marks.
    for (int I = 0; I < 360; I += 30) {
        c.MoveTo(StopwatchPoint(W2, I, W2 - 6));
        c.LineTo(StopwatchPoint(W2, I, W2 - 3));
    }
}

// What one drawing step paints, kept so that it can be laid on a picture again without
// drawing: the top-left block x block pixels as a whole, and the other painted pixels one by
// one. Everything is drawn aliased with opaque colours, so a step paints the same pixels
// with the same colours whatever lies below.
struct Layer {
    struct Pixel {
        int x, y;
        uchar rgb[3];
    };
    QImage picture;  // holds the block; null when there is none
    int block = 0;
    std::vector<Pixel> pixels;

    void LayOn(QImage& bmp) const {
        // One detach for the whole picture: scanLine() would check for one on every line.
        uchar* const bits = bmp.bits();
        const qsizetype line = bmp.bytesPerLine();
        for (int y = 0; y < block; ++y) {
            std::memcpy(bits + y * line, picture.constScanLine(y), 3 * std::size_t(block));
        }
        for (const Pixel& p : pixels) std::memcpy(bits + p.y * line + 3 * p.x, p.rgb, 3);
    }
};

// Keeps the pixels of bmp, filled with unpainted before a step drew on it, that the step
// changed: the top-left block x block pixels as a whole when all of them did, and beyond it
// those within scan one by one.
Layer KeepLayer(const QImage& bmp, int block, QRgb unpainted, QRect scan) {
    const uchar blank[3] = {uchar(qRed(unpainted)), uchar(qGreen(unpainted)),
                            uchar(qBlue(unpainted))};
    const uchar* const bits = bmp.constBits();
    const qsizetype line = bmp.bytesPerLine();
    const auto painted = [&](int x, int y) {
        return std::memcmp(bits + y * line + 3 * x, blank, 3) != 0;
    };
    Layer layer;
    layer.block = std::clamp(block, 0, std::min(bmp.width(), bmp.height()));
    for (int y = 0; y < layer.block; ++y) {
        for (int x = 0; x < layer.block; ++x) {
            if (!painted(x, y)) layer.block = 0;  // not expected; then every pixel goes singly
        }
    }
    if (layer.block > 0) layer.picture = bmp.copy(0, 0, layer.block, layer.block);
    scan &= bmp.rect();
    for (int y = scan.top(); y <= scan.bottom(); ++y) {
        for (int x = scan.left(); x <= scan.right(); ++x) {
            if ((x >= layer.block || y >= layer.block) && painted(x, y)) {
                const uchar* rgb = bits + y * line + 3 * x;
                layer.pixels.push_back({x, y, {rgb[0], rgb[1], rgb[2]}});
            }
        }
    }
    return layer;
}

const Layer kNoLayer;

// The dial of one size and colour, drawn once. The background covers the picture but its
// last two rows and columns, so the dial is its top-left (W - 2) x (W - 2) block and those
// few pixels of the edge that the rim and the marks paint; the rest of the edge keeps what
// the earlier picture left there. The few dials in use (one size, the black and the red
// dial) are kept, most recent last. Only the user-interface thread draws.
const Layer& DialFor(int W, TColor aColor) {
    struct Dial {
        int W;
        TColor colour;
        Layer layer;
    };
    static std::vector<Dial> dials;
    const auto found = std::find_if(dials.begin(), dials.end(),
                                    [&](const Dial& d) { return d.W == W && d.colour == aColor; });
    if (found != dials.end()) return found->layer;
    if (dials.size() >= 4) dials.erase(dials.begin());
    // The dial paints black, white and its own colour.
    const QRgb unpainted = ToQColor(aColor).rgb() == qRgb(1, 2, 3) ? qRgb(4, 5, 6) : qRgb(1, 2, 3);
    QImage bmp(W, W, QImage::Format_RGB888);
    if (bmp.isNull()) return kNoLayer;
    bmp.fill(unpainted);
    PaintDial(bmp, W, aColor);
    dials.push_back({W, aColor, KeepLayer(bmp, W - 2, unpainted, bmp.rect())});
    return dials.back().layer;
}

// The hand of one size to one end point: the same pixels in any colour of dial. A size has
// a few dozen end points, one for each pixel the hand's tip passes on its round.
const Layer& HandFor(int W, QPoint end) {
    static std::map<std::tuple<int, int, int>, Layer> hands;
    const auto key = std::make_tuple(W, end.x(), end.y());
    if (const auto found = hands.find(key); found != hands.end()) return found->second;
    if (hands.size() >= 4096) hands.clear();  // sizes keep changing; start over
    const int W2 = W / 2;
    // Only yellow is painted, within a pen's width around the line.
    const QRect around = QRect(QPoint(std::min(W2, end.x()), std::min(W2 + 2, end.y())),
                               QPoint(std::max(W2, end.x()), std::max(W2 + 2, end.y())))
                             .adjusted(-3, -3, 3, 3);
    // One picture and one painter serve every hand of the size: opening a painter on a new
    // picture costs more than the drawing itself. The hand is drawn on black cleared
    // around it; what earlier hands left outside that box is not looked at.
    struct Scratch {
        QImage picture;
        QPainter painter;
    };
    static std::unique_ptr<Scratch> scratch;
    if (!scratch || scratch->picture.width() != W) {
        scratch = std::make_unique<Scratch>();
        scratch->picture = QImage(W, W, QImage::Format_RGB888);
        if (scratch->picture.isNull()) {
            scratch.reset();
            return kNoLayer;
        }
        scratch->painter.begin(&scratch->picture);
        scratch->painter.setRenderHint(QPainter::Antialiasing, false);
    }
    QPainter& painter = scratch->painter;
    painter.fillRect(around, Qt::black);
    Canvas c(painter);
    c.SetPen(clYellow, 2);
    c.MoveTo(QPoint(W2, W2 + 2));
    c.LineTo(end);
    return hands[key] = KeepLayer(scratch->picture, 0, qRgb(0, 0, 0), around);
}

}  // namespace

void PaintStopwatch(QImage& bmp, int W, double aSec, TColor aColor) {
    if (W <= 0) {
        bmp = QImage();
        return;
    }
    const int W2 = W / 2;
    // Same size: the pixels stay, including the last two rows and columns, which the
    // background leaves alone. A new size starts black.
    if (bmp.width() != W || bmp.height() != W) {
        bmp = QImage(W, W, QImage::Format_RGB888);
        if (bmp.isNull()) return;  // no memory for a picture that large
        bmp.fill(Qt::black);
    } else if (bmp.format() != QImage::Format_RGB888) {
        bmp.convertTo(QImage::Format_RGB888);
    }

    // Hand. The angle is not reduced to a minute first; one that is no number draws none.
    const long double angle = 270.0L - 6.0L * static_cast<long double>(aSec);
    const bool hand = std::isfinite(angle);
    const QPoint end = hand ? StopwatchPoint(W2, angle, W2 - 3) : QPoint();

    // The tray asks five times a second but the hand moves to another pixel about once a
    // second. Drawing the same dial and hand again over a picture nobody has written to since
    // (any write changes its cache key) would paint the pixels it already has.
    struct Drawing {
        qint64 picture;
        int W;
        TColor colour;
        bool hand;
        QPoint end;
        bool operator==(const Drawing&) const = default;
    };
    static Drawing last{};
    if (last == Drawing{bmp.cacheKey(), W, aColor, hand, end}) return;

    DialFor(W, aColor).LayOn(bmp);
    if (hand) HandFor(W, end).LayOn(bmp);
    last = {bmp.cacheKey(), W, aColor, hand, end};
}

QImage AppIconImage(int size) {
    // The pens and the crown keep their pixel sizes, so a large drawing is all thin lines:
    // large icons are the tray's 32-pixel picture with each pixel made a block.
    constexpr int kLargestDrawn = 48, kTraySize = 32;
    QImage picture;
    PaintStopwatch(picture, size <= kLargestDrawn ? size : kTraySize, 0, clBlack);
    if (size > kLargestDrawn) picture = picture.scaled(size, size);  // nearest pixel
    return picture;
}

QIcon AppIcon() {
    QIcon icon;
    for (const int size : kAppIconSizes) icon.addPixmap(QPixmap::fromImage(AppIconImage(size)));
    return icon;
}
