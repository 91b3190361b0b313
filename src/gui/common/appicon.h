#pragma once

// The program's icon: the tray's stopwatch at rest (black dial, hand straight up). Drawn by
// the tray's stopwatch (tray/stopwatch.cpp); windows, the about box and the launcher's icon
// files (drawn at build time) all use this picture.

#include <QIcon>
#include <QImage>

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
