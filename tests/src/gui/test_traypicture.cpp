#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <gtest/gtest.h>

#include "gui/tray/stopwatch.h"
#include "gui/tray/traypicture.h"
#include "gui_app.h"

namespace {

class TrayPictureTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureGuiApplication(); }
};

QImage Stopwatch(int W, double ratio) {
    QImage bmp;
    paintStopwatch(bmp, W, 42.5, kBlack);
    bmp.setDevicePixelRatio(ratio);
    return bmp;
}

QImage Painted(const QIcon& icon, int size) {
    QImage out(size, size, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter painter(&out);
    icon.paint(&painter, QRect(0, 0, size, size));
    return out;
}

double MeanChannelDifference(const QImage& a, const QImage& b) {
    long sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q)) + std::abs(qAlpha(p) - qAlpha(q));
        }
    }
    return sum / (4.0 * a.width() * a.height());
}

// The StatusNotifier tray and Windows ask the icon for sizes and pixmaps; they must get
// what they got from a plain icon of the picture, pixel for pixel.
TEST_F(TrayPictureTest, AnswersSizesAndPixmapsAsThePlainIcon) {
    for (const auto& [W, ratio] : {std::pair{32, 1.0}, std::pair{64, 2.0}, std::pair{16, 1.0}}) {
        const QImage picture = Stopwatch(W, ratio);
        const QIcon plain(QPixmap::fromImage(picture)), tray = trayPictureIcon(picture);
        for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
            for (const QIcon::State state : {QIcon::Off, QIcon::On}) {
                const std::string what = "W " + std::to_string(W) + ", mode " +
                                         std::to_string(mode) + ", state " + std::to_string(state);
                EXPECT_EQ(tray.availableSizes(mode, state), plain.availableSizes(mode, state))
                    << what;
                for (const int size : {8, 16, 22, 24, 32, 48, 64, 128}) {
                    const QSize asked(size, size);
                    EXPECT_EQ(tray.actualSize(asked, mode, state),
                              plain.actualSize(asked, mode, state))
                        << what << ", size " << size;
                    EXPECT_EQ(tray.pixmap(asked, 1.0, mode, state).toImage(),
                              plain.pixmap(asked, 1.0, mode, state).toImage())
                        << what << ", size " << size;
                }
            }
        }
    }
    EXPECT_TRUE(trayPictureIcon(QImage()).isNull());
}

// An X tray paints the icon into its window: at the picture's size or larger the picture
// is drawn as it is; smaller, it is scaled while drawing and must still look like Qt's own
// scaled copy (a picture scaled without smoothing differs by about 24 in the mean).
TEST_F(TrayPictureTest, PaintsThePictureAsItIsOrSmoothlySmaller) {
    const QImage picture = Stopwatch(32, 1.0);
    const QIcon plain(QPixmap::fromImage(picture)), tray = trayPictureIcon(picture);
    for (const int size : {32, 48}) {
        EXPECT_EQ(Painted(tray, size), Painted(plain, size)) << size;
    }
    for (const int size : {16, 22, 24, 31}) {
        const QImage ours = Painted(tray, size), qts = Painted(plain, size);
        EXPECT_LT(MeanChannelDifference(ours, qts), 10.0) << size;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                ASSERT_EQ(qAlpha(ours.pixel(x, y)), 255) << size << ": " << x << ", " << y;
            }
        }
    }
}

// Pictures handed over one after the other share the kept scaled copy; each must still be
// painted exactly as Qt scales it on its own, whatever the picture before it was.
TEST_F(TrayPictureTest, KeptScaledCopyPaintsEachPictureAsScaledAlone) {
    const auto direct = [](const QPixmap& picture, int size) {
        QImage out(size, size, QImage::Format_ARGB32_Premultiplied);
        out.fill(Qt::transparent);
        QPainter painter(&out);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(QRect(0, 0, size, size), picture);
        return out;
    };
    for (const int W : {32, 48, 16}) {
        for (const int size : {22, 24, 12, W - 1}) {
            if (size >= W) continue;  // not scaled: drawn as it is
            const auto scaler = std::make_shared<TrayPictureScaler>();
            QImage bmp;
            class ::Stopwatch stopwatch;
            // A round and a half of the hand, the red dial, a picture handed twice, a new size.
            std::vector<std::pair<double, QRgb>> steps;
            for (double s = 90; s > 0; s -= 0.2) steps.emplace_back(s, kBlack);
            steps.insert(steps.end(), {{0, kRed}, {0, kRed}, {12.3, kBlack}, {45, kRed}});
            for (const auto& [seconds, dial] : steps) {
                stopwatch.paint(bmp, W, seconds, dial);
                // The tray is handed the drawing itself, as the tray icon does.
                ASSERT_EQ(Painted(trayPictureIcon(bmp, scaler), size),
                          direct(QPixmap::fromImage(bmp), size))
                    << "W " << W << ", size " << size << ", " << seconds << " s";
            }
        }
    }
}

}  // namespace
