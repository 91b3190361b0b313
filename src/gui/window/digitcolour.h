#pragma once

// The digits' colour on the window they are drawn on.

#include <QColor>
#include <QPalette>
#include <QRgb>

class QLineEdit;

// The contrast ratio of two colours as the web's accessibility guidelines count it: 1 for
// equal luminance up to 21 for black on white.
double contrastRatio(const QColor& a, const QColor& b);

// colour as given where the palette's window is light. On a dark window black becomes the
// palette's text colour and any other colour is mixed with white just until it stands out
// 4.5:1 from the window and from the lighter frames styles draw on it, so the hue stays
// recognisable.
QColor readableDigitColour(QRgb colour, const QPalette& palette);

// The colour for a field's placeholder on palette: the text half-way towards the field's
// base, moved back towards the text just until it stands out 4.5:1 from the base.
QColor readablePlaceholderColour(const QPalette& palette);

// Gives field's placeholder that colour on the field's palette as it is now.
void showPlaceholderReadably(QLineEdit& field);
