#pragma once

// The icon that hands the stopwatch picture to the tray.

#include <memory>

#include <QIcon>
#include <QImage>
#include <QPainter>

// An icon of the one picture. It answers every question about sizes and pixmaps as an icon
// made with QIcon(QPixmap::fromImage(picture)) does, making the pixmap only when one is
// asked for. Where a tray paints it smaller than it is (an X tray of 22 pixels and the usual
// 32-pixel picture) it is scaled smoothly while drawing, as Qt would, rather than Qt making
// and caching a scaled copy of every new picture first.
//
// Successive pictures that share a TrayPictureScaler are scaled only where they differ from
// the one before: the stopwatch's hand moves a pixel at a time, and scaling the whole
// picture again for each step was a fifth of counting's cost.
class TrayPictureScaler;
QIcon trayPictureIcon(const QImage& picture, std::shared_ptr<TrayPictureScaler> scaler = nullptr);

// The smooth scaling of pictures of one size to another, kept between pictures. Qt's
// bilinear scaling works out each row of the result from the rows of the picture around it,
// so the rows of a new picture's copy that no changed row reaches are those of the last
// copy; the others are drawn again, with the whole picture, clipped to them.
class TrayPictureScaler {
public:
    // The picture scaled to size, as QPainter draws it with SmoothPixmapTransform; opaque
    // pixels stay opaque.
    const QImage& scaled(const QImage& picture, const QSize& size);

private:
    QImage last_;                        // the picture last scaled
    QImage source_;                      // the same in the pixels QPixmap would hold it in
    QImage scaled_;                      // and its scaled copy
    std::unique_ptr<QPainter> painter_;  // open on scaled_
};
