#pragma once

// The stopwatch as it was drawn before the dial was kept between pictures: every figure
// painted on every call. Frozen here as the reference the cached drawing must match pixel
// for pixel, the pixels an earlier picture leaves at the edge included.

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <QImage>
#include <QPainter>
#include <QPen>

#include "gui/tray/stopwatch.h"

namespace reference {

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

    void SetPen(QRgb color, int width) {
        p_.setPen(QPen(QColor::fromRgb(color), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    void SetClearPen() { p_.setPen(Qt::NoPen); }
    void SetBrush(QRgb color) { p_.setBrush(QColor::fromRgb(color)); }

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

inline void ReferencePaintStopwatch(QImage& bmp, int W, double aSec, QRgb aColor) {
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

    QPainter painter(&bmp);
    painter.setRenderHint(QPainter::Antialiasing, false);
    Canvas c(painter);

    // Background.
    c.SetBrush(kBlack);
    c.SetClearPen();
    c.Rectangle(0, 0, W - 1, W - 1);

    // Dial.
    c.SetPen(kWhite, 2);
    c.SetBrush(aColor);
    c.Ellipse(2, 4, W - 3, W - 1);

    // Crown.
    c.SetBrush(kWhite);
    c.Rectangle(W2 - 3, 0, W2 + 3, 4);

    // Twelve marks.
    for (int I = 0; I < 360; I += 30) {
        c.MoveTo(stopwatchPoint(W2, I, W2 - 6));
        c.LineTo(stopwatchPoint(W2, I, W2 - 3));
    }

    // Hand. The angle is not reduced to a minute first; one that is no number draws none.
    const long double angle = 270.0L - 6.0L * static_cast<long double>(aSec);
    if (!std::isfinite(angle)) return;
    c.SetPen(kYellow, 2);
    c.MoveTo(QPoint(W2, W2 + 2));
    c.LineTo(stopwatchPoint(W2, angle, W2 - 3));
}

}  // namespace reference
