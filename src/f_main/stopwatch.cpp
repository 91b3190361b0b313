#include "stopwatch.h"

void PaintStopwatch(QImage& bmp, int W, double, TColor) {
    if (bmp.width() != W || bmp.height() != W) {
        bmp = QImage(W, W, QImage::Format_RGB888);
        bmp.fill(Qt::black);
    }
}
