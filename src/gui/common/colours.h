#pragma once

// The program's colours: the digits are black when stopped or paused, green while counting
// and red in the alarm; the stopwatch's dial black, or red in the alarm, with a yellow hand
// on a white face.

#include <QRgb>

inline constexpr QRgb kBlack = 0xFF000000;
inline constexpr QRgb kGreen = 0xFF008000;
inline constexpr QRgb kRed = 0xFFFF0000;
inline constexpr QRgb kWhite = 0xFFFFFFFF;
inline constexpr QRgb kYellow = 0xFFFFFF00;
