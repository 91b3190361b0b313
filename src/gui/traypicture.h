#pragma once

// The icon that hands the stopwatch picture to the tray.

#include <QIcon>
#include <QPixmap>

// An icon of the one picture. It answers every question about sizes and pixmaps as an icon
// made with QIcon(picture) does; only where a tray paints it smaller than it is (an X tray
// of 22 pixels and the usual 32-pixel picture) the painter scales it while drawing, smoothly,
// instead of Qt making and caching a scaled copy of every new picture first, which cost
// twice as much.
QIcon trayPictureIcon(const QPixmap& picture);
