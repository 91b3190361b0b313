#include "gui/tray/stopwatch.h"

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
#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPen>
#include <QPixmap>

#include "gui/common/appicon.h"

namespace {

// The picture is laid out in the box convention of a Windows-style canvas, mapped here onto
// QPainter's own. Canvas coordinates name pixels; Qt's integer coordinates are the pixel
// corners, and an aliased fill takes the pixels whose centres fall inside the shape.
// - Canvas point P is Qt corner P. A 1-pixel pen through it paints pixel P; the 2-pixel
//   pen, centred on the path, paints pixels P - 1 and P on each axis.
// - A box (X1, Y1, X2, Y2) excludes column X2 and row Y2: its outline runs through the
//   corners X1..X2 - 1, Y1..Y2 - 1.
// - A box filled without a pen covers columns X1..X2 - 2 and rows Y1..Y2 - 2.
// - lineTo stops one step short of its end point, which only becomes the current position.
class Canvas {
public:
    explicit Canvas(QPainter& painter) : p_(painter) {}

    void setPen(QRgb color, int width) {
        p_.setPen(QPen(QColor::fromRgb(color), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    void SetClearPen() { p_.setPen(Qt::NoPen); }
    void setBrush(QRgb color) { p_.setBrush(QColor::fromRgb(color)); }

    void rectangle(int x1, int y1, int x2, int y2) {
        if (p_.pen().style() == Qt::NoPen) {
            if (x2 - x1 > 1 && y2 - y1 > 1)
                p_.fillRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1, p_.brush());
            return;
        }
        p_.drawRect(QRectF(x1, y1, x2 - 1 - x1, y2 - 1 - y1));
    }

    void ellipse(int x1, int y1, int x2, int y2) {
        p_.drawEllipse(QRectF(x1, y1, x2 - 1 - x1, y2 - 1 - y1));
    }

    void moveTo(QPoint to) { pos_ = to; }

    void lineTo(QPoint to) {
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

QPoint stopwatchPoint(int half, long double angle, int r) {
    // In double, sine and cosine cost a tenth of the long double ones and round to the same
    // pixel unless a coordinate lies within a hair of a half; the long double decides those,
    // and angles so large that double has lost the hair.
    if (std::fabs(angle) < 1e6L) {
        const double rad = double(angle) * (std::numbers::pi / 180.0);
        const double x = r * std::cos(rad);
        const double y = r * std::sin(rad);
        const auto nearHalf = [](double v) {
            return std::fabs(std::fabs(v - std::trunc(v)) - 0.5) < 1e-6;
        };
        if (!nearHalf(x) && !nearHalf(y))
            return {half + int(std::lround(x)), half + 2 + int(std::lround(y))};
    }
    const long double rad = angle * std::numbers::pi_v<long double> / 180.0L;
    // rint rounds in the default mode: to the nearest, a half to the even neighbour.
    const long double dx = std::rint(r * std::cos(rad));
    const long double dy = std::rint(r * std::sin(rad));
    return {half + int(dx), half + 2 + int(dy)};
}

namespace {

// Background, dial, crown and marks: everything but the hand. They depend only on the size
// and the dial's colour.
void paintDial(QImage& picture, int size, QRgb dial) {
    const int half = size / 2;
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, false);
    Canvas c(painter);

    // Background.
    c.setBrush(kBlack);
    c.SetClearPen();
    c.rectangle(0, 0, size - 1, size - 1);

    // Dial.
    c.setPen(kWhite, 2);
    c.setBrush(dial);
    c.ellipse(2, 4, size - 3, size - 1);

    // Crown.
    c.setBrush(kWhite);
    c.rectangle(half - 3, 0, half + 3, 4);

    // Twelve marks.
    for (int I = 0; I < 360; I += 30) {
        c.moveTo(stopwatchPoint(half, I, half - 6));
        c.lineTo(stopwatchPoint(half, I, half - 3));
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
    QImage blockPicture;  // holds the block; null when there is none
    int block = 0;
    std::vector<Pixel> pixels;

    void layOn(QImage& target) const {
        // One detach for the whole picture: scanLine() would check for one on every line.
        uchar* const bits = target.bits();
        const qsizetype line = target.bytesPerLine();
        for (int y = 0; y < block; ++y) {
            std::memcpy(bits + y * line, blockPicture.constScanLine(y), 3 * std::size_t(block));
        }
        for (const Pixel& p : pixels) std::memcpy(bits + p.y * line + 3 * p.x, p.rgb, 3);
    }
};

// Keeps the pixels of picture, filled with unpainted before a step drew on it, that the step
// changed: the top-left block x block pixels as a whole when all of them did, and beyond it
// those within scan one by one.
Layer keepLayer(const QImage& picture, int block, QRgb unpainted, QRect scan) {
    const uchar blank[3] = {uchar(qRed(unpainted)), uchar(qGreen(unpainted)),
                            uchar(qBlue(unpainted))};
    const uchar* const bits = picture.constBits();
    const qsizetype line = picture.bytesPerLine();
    const auto paintedAt = [&](const uchar* rgb) {
        return rgb[0] != blank[0] || rgb[1] != blank[1] || rgb[2] != blank[2];
    };
    const auto painted = [&](int x, int y) { return paintedAt(bits + y * line + 3 * x); };
    Layer layer;
    layer.block = std::clamp(block, 0, std::min(picture.width(), picture.height()));
    for (int y = 0; y < layer.block; ++y) {
        for (int x = 0; x < layer.block; ++x) {
            if (!painted(x, y)) layer.block = 0;  // not expected; then every pixel goes singly
        }
    }
    if (layer.block > 0) layer.blockPicture = picture.copy(0, 0, layer.block, layer.block);
    scan &= picture.rect();
    // A hand paints about two pixels a row.
    layer.pixels.reserve(std::size_t(2 * (scan.width() + scan.height())));
    for (int y = scan.top(); y <= scan.bottom(); ++y) {
        const uchar* rgb = bits + y * line + 3 * scan.left();
        for (int x = scan.left(); x <= scan.right(); ++x, rgb += 3) {
            if (paintedAt(rgb) && (x >= layer.block || y >= layer.block))
                layer.pixels.push_back({x, y, {rgb[0], rgb[1], rgb[2]}});
        }
    }
    return layer;
}

const Layer kNoLayer;

// The dial of one size and colour, drawn once. The background covers the picture but its
// last two rows and columns, so the dial is its top-left (size - 2) x (size - 2) block and those
// few pixels of the edge that the rim and the marks paint; the rest of the edge keeps what
// the earlier picture left there. The few dials in use (one size, the black and the red
// dial) are kept, most recent last. Only the user-interface thread draws.
struct Dial {
    int size;
    QRgb colour;
    Layer layer;
};

// One picture and one painter serve every hand of the size: opening a painter on a new
// picture costs more than the drawing itself.
struct Scratch {
    QImage picture;
    QPainter painter;
};

}  // namespace

// What a stopwatch keeps between drawings.
struct Stopwatch::Cache {
    std::vector<Dial> dials;
    std::map<std::tuple<int, int, int>, Layer> hands;
    std::unique_ptr<Scratch> scratch;
    // The last drawing: the picture's cache key and what was drawn on it.
    qint64 picture = 0;
    int size = 0;
    QRgb colour = 0;
    bool hand = false;
    QPoint end;

    const Layer& dialFor(int size, QRgb dial);
    const Layer& handFor(int size, QPoint end);
};

const Layer& Stopwatch::Cache::dialFor(int size, QRgb dial) {
    const auto found = std::find_if(dials.begin(), dials.end(), [&](const Dial& d) {
        return d.size == size && d.colour == dial;
    });
    if (found != dials.end()) return found->layer;
    if (dials.size() >= 4) dials.erase(dials.begin());
    // The dial paints black, white and its own colour.
    const QRgb unpainted =
        QColor::fromRgb(dial).rgb() == qRgb(1, 2, 3) ? qRgb(4, 5, 6) : qRgb(1, 2, 3);
    QImage picture(size, size, QImage::Format_RGB888);
    if (picture.isNull()) return kNoLayer;
    picture.fill(unpainted);
    paintDial(picture, size, dial);
    dials.push_back({size, dial, keepLayer(picture, size - 2, unpainted, picture.rect())});
    return dials.back().layer;
}

// The hand of one size to one end point: the same pixels in any colour of dial. A size has
// a few dozen end points, one for each pixel the hand's tip passes on its round.
const Layer& Stopwatch::Cache::handFor(int size, QPoint end) {
    const auto key = std::make_tuple(size, end.x(), end.y());
    if (const auto found = hands.find(key); found != hands.end()) return found->second;
    if (hands.size() >= 4096) hands.clear();  // sizes keep changing; start over
    const int half = size / 2;
    // Only yellow is painted, within a pen's width around the line.
    const QRect around = QRect(QPoint(std::min(half, end.x()), std::min(half + 2, end.y())),
                               QPoint(std::max(half, end.x()), std::max(half + 2, end.y())))
                             .adjusted(-3, -3, 3, 3);
    // The hand is drawn on black cleared around it; what earlier hands left outside that
    // box is not looked at.
    if (!scratch || scratch->picture.width() != size) {
        scratch = std::make_unique<Scratch>();
        scratch->picture = QImage(size, size, QImage::Format_RGB888);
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
    c.setPen(kYellow, 2);
    c.moveTo(QPoint(half, half + 2));
    c.lineTo(end);
    return hands[key] = keepLayer(scratch->picture, 0, qRgb(0, 0, 0), around);
}

Stopwatch::Stopwatch() : cache_(std::make_unique<Cache>()) {}
Stopwatch::~Stopwatch() = default;

void paintStopwatch(QImage& picture, int size, double seconds, QRgb dial) {
    Stopwatch().paint(picture, size, seconds, dial);
}

void Stopwatch::paint(QImage& picture, int size, double seconds, QRgb dial) {
    if (size <= 0) {
        picture = QImage();
        return;
    }
    const int half = size / 2;
    // Same size: the pixels stay, including the last two rows and columns, which the
    // background leaves alone. A new size starts black.
    if (picture.width() != size || picture.height() != size) {
        picture = QImage(size, size, QImage::Format_RGB888);
        if (picture.isNull()) return;  // no memory for a picture that large
        picture.fill(Qt::black);
    } else if (picture.format() != QImage::Format_RGB888) {
        picture.convertTo(QImage::Format_RGB888);
    }

    // Hand. The angle is not reduced to a minute first; one that is no number draws none.
    const long double angle = 270.0L - 6.0L * static_cast<long double>(seconds);
    const bool hand = std::isfinite(angle);
    const QPoint end = hand ? stopwatchPoint(half, angle, half - 3) : QPoint();

    // The tray asks five times a second but the hand moves to another pixel about once a
    // second. Drawing the same dial and hand again over a picture nobody has written to since
    // (any write changes its cache key) would paint the pixels it already has.
    Cache& c = *cache_;
    if (c.picture == picture.cacheKey() && c.size == size && c.colour == dial && c.hand == hand &&
        c.end == end)
        return;

    c.dialFor(size, dial).layOn(picture);
    if (hand) c.handFor(size, end).layOn(picture);
    c.picture = picture.cacheKey();
    c.size = size;
    c.colour = dial;
    c.hand = hand;
    c.end = end;
}

QImage appIconImage(int size) {
    // The pens and the crown keep their pixel sizes, so a large drawing is all thin lines:
    // large icons are the tray's 32-pixel picture with each pixel made a block.
    constexpr int kLargestDrawn = 48, kTraySize = 32;
    QImage picture;
    paintStopwatch(picture, size <= kLargestDrawn ? size : kTraySize, 0, kBlack);
    if (size > kLargestDrawn) picture = picture.scaled(size, size);  // nearest pixel
    return picture;
}

namespace {

// The program's icon, drawn at a size only when something asks for that size: at start only
// the tray's picture is needed, and drawing and handing over all eight sizes would be a
// tenth of the start-up.
class AppIconEngine final : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        const int edge = qRound(std::min(size.width(), size.height()) * scale);
        if (edge <= 0) return {};
        if (mode != QIcon::Normal) {
            return QIcon(scaledPixmap(size, QIcon::Normal, state, scale)).pixmap(size, scale, mode);
        }
        // The smallest drawn size that covers the request, made smaller where it must be.
        int drawn = kAppIconSizes[std::size(kAppIconSizes) - 1];
        for (const int s : kAppIconSizes) {
            if (s >= edge) {
                drawn = s;
                break;
            }
        }
        auto found = drawn_.find(drawn);
        if (found == drawn_.end())
            found = drawn_.emplace(drawn, QPixmap::fromImage(appIconImage(drawn))).first;
        if (drawn == edge) return found->second;
        return found->second.scaled(edge, edge, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int largest = kAppIconSizes[std::size(kAppIconSizes) - 1];
        const int edge = std::min({size.width(), size.height(), largest});
        return {edge, edge};
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const int s : kAppIconSizes) sizes.append(QSize(s, s));
        return sizes;
    }
    QIconEngine* clone() const override { return new AppIconEngine(*this); }
    QString key() const override { return QStringLiteral("AppIconEngine"); }
    bool isNull() override { return false; }

private:
    std::map<int, QPixmap> drawn_;
};

}  // namespace

QIcon appIcon() { return QIcon(new AppIconEngine); }

void useAppIcon() {
    // Every window's icon from the first one shown on: the tray's own embedded window has
    // no use for one, and X would be handed all its sizes.
    if (QGuiApplication::windowIcon().isNull()) QGuiApplication::setWindowIcon(appIcon());
}
