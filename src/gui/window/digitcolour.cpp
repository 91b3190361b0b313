#include "gui/window/digitcolour.h"

#include <algorithm>
#include <cmath>

#include <QLineEdit>

namespace {

constexpr double kReadable = 4.5;

double linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& colour) {
    return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) +
           0.0722 * linear(colour.blue());
}

// Rounded up, so that more white never gives less contrast.
QColor towardsWhite(const QColor& colour, double share) {
    const auto mix = [share](int c) { return static_cast<int>(std::ceil(c + (255 - c) * share)); };
    return QColor(mix(colour.red()), mix(colour.green()), mix(colour.blue()));
}

}  // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

namespace {

// White stands out more than black does; white then always reaches 4.5:1.
bool isDark(const QColor& colour) {
    return contrastRatio(colour, Qt::white) > contrastRatio(colour, Qt::black);
}

}  // namespace

QColor readableDigitColour(QRgb colour, const QPalette& palette) {
    const QColor wanted = QColor::fromRgb(colour);
    const QColor window = palette.color(QPalette::Window);
    if (!isDark(window)) return wanted;
    if (wanted == Qt::black) return palette.color(QPalette::WindowText);
    // Styles draw tab pages and frames on dark themes lighter than the window (Fusion's tab
    // page by about a quarter of the button colour): the digits must stand out there too.
    const QColor frame = palette.color(QPalette::Button).lighter(130);
    const QColor behind = isDark(frame) && luminance(frame) > luminance(window) ? frame : window;
    if (contrastRatio(wanted, behind) >= kReadable) return wanted;
    double low = 0;
    double high = 1;
    for (int i = 0; i < 16; ++i) {
        const double middle = (low + high) / 2;
        (contrastRatio(towardsWhite(wanted, middle), behind) >= kReadable ? high : low) = middle;
    }
    return towardsWhite(wanted, high);
}

QColor readablePlaceholderColour(const QPalette& palette) {
    const QColor text = palette.color(QPalette::Text);
    const QColor base = palette.color(QPalette::Base);
    const auto towardsBase = [&](double share) {
        const auto mix = [share](int t, int b) {
            return static_cast<int>(std::lround(t + (b - t) * share));
        };
        return QColor(mix(text.red(), base.red()), mix(text.green(), base.green()),
                      mix(text.blue(), base.blue()));
    };
    if (contrastRatio(towardsBase(0.5), base) >= kReadable) return towardsBase(0.5);
    // Less of the base gives more contrast: the most that still reads.
    double low = 0;
    double high = 0.5;
    for (int i = 0; i < 16; ++i) {
        const double middle = (low + high) / 2;
        (contrastRatio(towardsBase(middle), base) >= kReadable ? low : high) = middle;
    }
    return towardsBase(low);
}

void showPlaceholderReadably(QLineEdit& field) {
    QPalette palette = field.palette();
    palette.setColor(QPalette::PlaceholderText, readablePlaceholderColour(palette));
    field.setPalette(palette);
}
