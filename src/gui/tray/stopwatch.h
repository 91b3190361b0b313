#pragma once

// The stopwatch picture of the tray icon.

#include <memory>

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPoint>
#include <QRgb>

#include "gui/common/colours.h"

// Draws the stopwatch for the seconds left, its dial in the colour dial, into picture, a
// 24-bit picture that is sized to size x size and reused between calls. The hand stands
// 6 degrees per second counter-clockwise from straight up. Only the picture's last two
// rows and columns may keep pixels of an earlier drawing.
void paintStopwatch(QImage& picture, int size, double seconds, QRgb dial);

// The same drawing, repeated: the dial is drawn once per size and colour and each hand once
// per end point, then copied; a picture that already holds the asked drawing and was not
// written to since (same cache key) is left alone. Use from one thread.
class Stopwatch {
public:
    Stopwatch();
    ~Stopwatch();
    Stopwatch(const Stopwatch&) = delete;
    Stopwatch& operator=(const Stopwatch&) = delete;

    void paint(QImage& picture, int size, double seconds, QRgb dial);

private:
    struct Cache;
    std::unique_ptr<Cache> cache_;
};

// The pixel at angle degrees (0 right, 90 down) and radius r from the dial centre
// (half, half + 2), rounded to the nearest pixel, a half to the even one.
QPoint stopwatchPoint(int half, long double angle, int r);
