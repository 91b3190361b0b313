#pragma once

// The stopwatch picture of the tray icon.

#include <QImage>

#include "countdown_engine.h"

// Draws the stopwatch for aSec remaining seconds with the dial in aColor into bmp, a
// 24-bit picture that is sized to W x W and reused between calls.
void PaintStopwatch(QImage& bmp, int W, double aSec, TColor aColor);
