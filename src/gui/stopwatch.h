#pragma once

// The stopwatch picture of the tray icon.

#include <memory>

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPoint>

#include "core/countdown.h"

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

// The edge lengths of the program's icon: from the smallest menu icon to the launcher's.
inline constexpr int kAppIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// The program's icon at size x size: the stopwatch at rest (black dial, hand straight up),
// as the tray shows it before the countdown runs; above 48 pixels, the 32-pixel picture
// enlarged. Window, tray, about box and the launcher's icon files (drawn at build time)
// are all this picture.
QImage appIconImage(int size);

// The program's icon in every size of kAppIconSizes, each drawn when first asked for.
QIcon appIcon();

// Makes the program's icon every window's, once a window is about to show.
void useAppIcon();
