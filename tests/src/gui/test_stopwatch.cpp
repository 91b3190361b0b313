#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include <QImage>
#include <QPainter>
#include <QRect>

#include <gtest/gtest.h>

#include "gui/tray/stopwatch.h"
#include "gui_app.h"
#include "stopwatch_reference.h"

namespace {

const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kYellow = qRgb(255, 255, 0);
const QRgb kGreen = qRgb(0, 128, 0);

class StopwatchTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureGuiApplication(); }
};

QImage Paint(int W, double aSec, QRgb aColor) {
    QImage bmp;
    paintStopwatch(bmp, W, aSec, aColor);
    return bmp;
}

// A picture of size W that already holds something in every pixel.
QImage Prefilled(int W) {
    QImage bmp(W, W, QImage::Format_RGB888);
    bmp.fill(kGreen);
    return bmp;
}

std::vector<QPoint> PixelsOf(const QImage& img, QRgb colour) {
    std::vector<QPoint> found;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) == colour) found.emplace_back(x, y);
    return found;
}

// Pictures compared without their last two rows and columns.
bool SameOutsideMargin(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return false;
    for (int y = 0; y < a.height() - 2; ++y)
        for (int x = 0; x < a.width() - 2; ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) return false;
    return true;
}

double DistanceToSegment(QPointF p, QPointF a, QPointF b) {
    const QPointF ab = b - a;
    const double len2 = QPointF::dotProduct(ab, ab);
    const double t = len2 == 0 ? 0 : std::clamp(QPointF::dotProduct(p - a, ab) / len2, 0.0, 1.0);
    const QPointF d = p - (a + t * ab);
    return std::hypot(d.x(), d.y());
}

// --- The hand --------------------------------------------------------------------------

struct HandCase {
    int W;
    double aSec;
    QPoint end;         // the end point of the hand's line
    QRect exactPixels;  // for an upright or level hand: every yellow pixel, and only those
};

class HandTest : public StopwatchTest, public ::testing::WithParamInterface<HandCase> {};

TEST_P(HandTest, FarEndAtTheEndPointAndNothingElseYellow) {
    const HandCase& c = GetParam();
    const int W2 = c.W / 2;
    EXPECT_EQ(stopwatchPoint(W2, 270.0L - 6.0L * c.aSec, W2 - 3), c.end);

    const QImage img = Paint(c.W, c.aSec, kBlack);
    const std::vector<QPoint> yellow = PixelsOf(img, kYellow);
    ASSERT_FALSE(yellow.empty());

    // The 2-pixel pen through a point covers the pixels on both sides of it, so the
    // painted hand lies within a pixel of its line, which starts at the centre.
    const QPointF centre(W2, W2 + 2);
    QPoint farthest = yellow.front();
    for (const QPoint& p : yellow) {
        const QPointF mid = QPointF(p) + QPointF(0.5, 0.5);
        EXPECT_LE(DistanceToSegment(mid, centre, c.end), 1.5) << p.x() << "," << p.y();
        if (std::hypot(mid.x() - centre.x(), mid.y() - centre.y()) >
            std::hypot(farthest.x() + 0.5 - centre.x(), farthest.y() + 0.5 - centre.y()))
            farthest = p;
    }
    EXPECT_LE(std::abs(farthest.x() - c.end.x()), 1) << farthest.x() << "," << farthest.y();
    EXPECT_LE(std::abs(farthest.y() - c.end.y()), 1) << farthest.x() << "," << farthest.y();

    if (!c.exactPixels.isNull()) {
        EXPECT_EQ(int(yellow.size()), c.exactPixels.width() * c.exactPixels.height());
        for (const QPoint& p : yellow)
            EXPECT_TRUE(c.exactPixels.contains(p)) << p.x() << "," << p.y();
    }
}

INSTANTIATE_TEST_SUITE_P(Stopwatch, HandTest,
                         ::testing::Values(
                             // Up, left, down, right; the end point itself is not painted, the
                             // pen's width reaches the pixel before it from both sides.
                             HandCase{32, 0, {16, 5}, QRect(QPoint(15, 5), QPoint(16, 18))},
                             HandCase{32, 15, {3, 18}, QRect(QPoint(3, 17), QPoint(16, 18))},
                             HandCase{32, 30, {16, 31}, QRect(QPoint(15, 17), QPoint(16, 30))},
                             HandCase{32, 45, {29, 18}, QRect(QPoint(15, 17), QPoint(28, 18))},
                             // Whole minutes, either sign, and a fifth of a second stand up too.
                             HandCase{32, 60, {16, 5}, QRect(QPoint(15, 5), QPoint(16, 18))},
                             HandCase{32, 120, {16, 5}, QRect(QPoint(15, 5), QPoint(16, 18))},
                             HandCase{32, -60, {16, 5}, QRect(QPoint(15, 5), QPoint(16, 18))},
                             HandCase{32, 0.2, {16, 5}, {}},
                             // Slanted: rounding to the nearest, not toward zero or down.
                             HandCase{32, 1, {15, 5}, {}}, HandCase{32, 2, {13, 5}, {}},
                             HandCase{32, 7.5, {7, 9}, {}}, HandCase{32, 52.5, {25, 9}, {}},
                             HandCase{32, -15, {29, 18}, {}}, HandCase{32, 299.6, {17, 5}, {}},
                             HandCase{16, 0, {8, 5}, QRect(QPoint(7, 5), QPoint(8, 10))},
                             HandCase{16, 15, {3, 10}, QRect(QPoint(3, 9), QPoint(8, 10))},
                             HandCase{16, 30, {8, 15}, QRect(QPoint(7, 9), QPoint(8, 14))},
                             HandCase{16, 7.5, {4, 6}, {}},
                             HandCase{33, 0, {16, 5}, QRect(QPoint(15, 5), QPoint(16, 18))},
                             HandCase{33, 45, {29, 18}, QRect(QPoint(15, 17), QPoint(28, 18))}));

// An odd radius at 30, 60, 120... degrees puts a point half-way between two pixels; it
// lands on one of them.
TEST(StopwatchPointTest, HalfWayPointsLandOnANeighbour) {
    for (int angle = 30; angle < 360; angle += 30) {
        const double rad = angle * M_PI / 180;
        const QPoint p = stopwatchPoint(16, angle, 13);
        EXPECT_LE(std::abs(p.x() - (16 + 13 * std::cos(rad))), 0.5 + 1e-9) << angle;
        EXPECT_LE(std::abs(p.y() - (18 + 13 * std::sin(rad))), 0.5 + 1e-9) << angle;
    }
}

// The point is worked out in double where that rounds to the same pixel; every angle the
// hand takes must land where the long double working puts it.
TEST(StopwatchPointTest, AgreesWithTheLongDoubleWorking) {
    const auto longDouble = [](int half, long double angle, int r) {
        const long double rad = angle * std::numbers::pi_v<long double> / 180.0L;
        return QPoint(half + int(std::rint(r * std::cos(rad))),
                      half + 2 + int(std::rint(r * std::sin(rad))));
    };
    int checked = 0;
    for (const int r : {3, 5, 8, 13, 16, 29, 61, 125}) {
        // Tenths of a second over an hour, and some far-off and odd ones.
        for (int tenth = -600; tenth <= 36000; ++tenth) {
            const long double angle = 270.0L - 6.0L * (tenth / 10.0L);
            ASSERT_EQ(stopwatchPoint(16, angle, r), longDouble(16, angle, r)) << r << " " << angle;
            ++checked;
        }
        for (const long double seconds :
             {0.25L, 1.0L / 3, 7.5L, 86399.9L, 8639999.0L, 1e9L, -1e9L, 2147483.647L, 1e-300L}) {
            const long double angle = 270.0L - 6.0L * seconds;
            EXPECT_EQ(stopwatchPoint(16, angle, r), longDouble(16, angle, r)) << r << " " << angle;
        }
    }
    EXPECT_GT(checked, 0);
}

TEST_F(StopwatchTest, WholeMinutesDrawTheSamePicture) {
    const QImage zero = Paint(32, 0, kBlack);
    for (double aSec : {60.0, 120.0, 3600.0, -60.0})
        EXPECT_EQ(Paint(32, aSec, kBlack), zero) << aSec;
    EXPECT_NE(Paint(32, 1, kBlack), zero);
}

// --- The figures ----------------------------------------------------------------------

struct FigureCase {
    int W;
    QPoint dialInside;  // a pixel of the dial that no mark or hand covers
};

class FigureTest : public StopwatchTest, public ::testing::WithParamInterface<FigureCase> {};

TEST_P(FigureTest, BackgroundCrownMarksRimAndDial) {
    const int W = GetParam().W;
    const int W2 = W / 2;
    const QPoint inside = GetParam().dialInside;
    // 7.5 s keeps the hand off the four marks checked here.
    const QImage red = Paint(W, 7.5, kRed);
    const QImage black = Paint(W, 7.5, kBlack);
    ASSERT_EQ(red.size(), QSize(W, W));
    EXPECT_EQ(red.format(), QImage::Format_RGB888);

    for (const QPoint p : {QPoint(0, 0), QPoint(W - 3, 0), QPoint(0, W - 3), QPoint(W - 3, W - 3)})
        EXPECT_EQ(red.pixel(p), kBlack) << "background " << p.x() << "," << p.y();

    for (int y = 0; y < 4; ++y)
        for (int x = W2 - 3; x < W2 + 3; ++x)
            EXPECT_EQ(red.pixel(x, y), kWhite) << "crown " << x << "," << y;

    // Each mark from its inner point up to the pixel before its outer one.
    for (int angle : {0, 90, 180, 270}) {
        const QPoint from = stopwatchPoint(W2, angle, W2 - 6);
        const QPoint to = stopwatchPoint(W2, angle, W2 - 3);
        const QPoint step((to.x() > from.x()) - (to.x() < from.x()),
                          (to.y() > from.y()) - (to.y() < from.y()));
        for (QPoint p = from; p != to; p += step)
            EXPECT_EQ(red.pixel(p), kWhite) << "mark " << angle << " at " << p.x() << "," << p.y();
    }

    EXPECT_EQ(red.pixel(1, W2 - 1), kWhite) << "rim, left";
    EXPECT_EQ(red.pixel(W - 4, W2 - 1), kWhite) << "rim, right";
    EXPECT_EQ(red.pixel(inside), kRed);
    EXPECT_EQ(black.pixel(inside), kBlack);
    EXPECT_TRUE(PixelsOf(black, kRed).empty());
    // Only the dial changes with the colour.
    for (int y = 0; y < W; ++y)
        for (int x = 0; x < W; ++x)
            if (red.pixel(x, y) != kRed) {
                EXPECT_EQ(red.pixel(x, y), black.pixel(x, y)) << x << "," << y;
            }
}

INSTANTIATE_TEST_SUITE_P(Stopwatch, FigureTest,
                         ::testing::Values(FigureCase{32, {10, 23}}, FigureCase{16, {6, 5}},
                                           FigureCase{33, {10, 23}}));

TEST_F(StopwatchTest, OddSizeIsTheEvenOneWithALargerBackgroundAndDial) {
    QImage even = Prefilled(32), odd = Prefilled(33);
    paintStopwatch(even, 32, 7.5, kRed);
    paintStopwatch(odd, 33, 7.5, kRed);

    // Same crown and hand.
    for (int y = 0; y < 4; ++y)
        for (int x = 10; x < 22; ++x) EXPECT_EQ(odd.pixel(x, y), even.pixel(x, y)) << x << "," << y;
    EXPECT_EQ(PixelsOf(odd, kYellow), PixelsOf(even, kYellow));
    // The background reaches one column and row further; so do the dial's right and bottom.
    EXPECT_EQ(even.pixel(30, 0), kGreen);
    EXPECT_EQ(odd.pixel(30, 0), kBlack);
    EXPECT_EQ(odd.pixel(31, 0), kGreen);
    EXPECT_EQ(even.pixel(29, 15), kBlack);
    EXPECT_EQ(odd.pixel(29, 15), kWhite);
    EXPECT_EQ(even.pixel(16, 31), kGreen) << "the 32 dial stops above the last row";
    EXPECT_EQ(odd.pixel(16, 31), kWhite) << "the 33 dial reaches row 31";
}

// --- The kept picture -----------------------------------------------------------------

TEST_F(StopwatchTest, LastTwoRowsAndColumnsKeepWhatWasThere) {
    QImage bmp = Prefilled(32);
    const uchar* bits = bmp.constBits();
    paintStopwatch(bmp, 32, 12.3, kBlack);
    EXPECT_EQ(bmp.constBits(), bits) << "the picture of the right size is reused";
    for (const QPoint p :
         {QPoint(31, 0), QPoint(30, 0), QPoint(0, 31), QPoint(0, 30), QPoint(31, 31)})
        EXPECT_EQ(bmp.pixel(p), kGreen) << p.x() << "," << p.y();
    EXPECT_EQ(bmp.pixel(29, 0), kBlack);
    EXPECT_EQ(bmp.pixel(0, 29), kBlack);
}

TEST_F(StopwatchTest, NewOrResizedPictureStartsBlack) {
    QImage bmp = Prefilled(16);
    paintStopwatch(bmp, 32, 0, kBlack);
    ASSERT_EQ(bmp.size(), QSize(32, 32));
    EXPECT_EQ(bmp.format(), QImage::Format_RGB888);
    EXPECT_EQ(bmp.pixel(31, 31), kBlack);
    EXPECT_EQ(bmp.pixel(31, 0), kBlack);
    EXPECT_EQ(bmp, Paint(32, 0, kBlack));
}

TEST_F(StopwatchTest, OtherFormatIsTurnedInto24Bits) {
    QImage bmp(32, 32, QImage::Format_ARGB32);
    bmp.fill(kGreen);
    paintStopwatch(bmp, 32, 0, kBlack);
    EXPECT_EQ(bmp.format(), QImage::Format_RGB888);
    EXPECT_EQ(bmp.pixel(31, 31), kGreen);
    EXPECT_TRUE(SameOutsideMargin(bmp, Paint(32, 0, kBlack)));
}

struct Before {
    std::string name;
    int W;
    double aSec;
    QRgb aColor;
};

class RepeatTest : public StopwatchTest, public ::testing::WithParamInterface<Before> {};

TEST_P(RepeatTest, SameArgumentsSamePictureWhateverCameBefore) {
    const Before& before = GetParam();
    for (const int W : {32, 16, 33}) {
        QImage bmp = Prefilled(W);
        if (before.W) paintStopwatch(bmp, before.W, before.aSec, before.aColor);
        paintStopwatch(bmp, W, 21.7, kRed);
        QImage again = bmp;
        again.detach();
        paintStopwatch(again, W, 21.7, kRed);
        EXPECT_EQ(again, bmp) << W;
        EXPECT_TRUE(SameOutsideMargin(bmp, Paint(W, 21.7, kRed))) << W;
    }
}

INSTANTIATE_TEST_SUITE_P(Stopwatch, RepeatTest,
                         ::testing::Values(Before{"garbage", 0, 0, 0}, Before{"alarm", 32, 0, kRed},
                                           Before{"other_hand", 32, 44, kBlack},
                                           Before{"other_size", 24, 3, kBlack},
                                           Before{"same", 32, 21.7, kRed}),
                         [](const auto& info) { return info.param.name; });

// --- Odd input ------------------------------------------------------------------------

TEST_F(StopwatchTest, TinyAndEmptySizesDrawWithoutFailing) {
    for (int W = 1; W <= 8; ++W) {
        const QImage img = Paint(W, 13, kRed);
        EXPECT_EQ(img.size(), QSize(W, W)) << W;
    }
    QImage bmp = Prefilled(32);
    paintStopwatch(bmp, 0, 0, kBlack);
    EXPECT_TRUE(bmp.isNull());
    paintStopwatch(bmp, -5, 0, kBlack);
    EXPECT_TRUE(bmp.isNull());
    paintStopwatch(bmp, 32, 0, kBlack);
    EXPECT_EQ(bmp, Paint(32, 0, kBlack));
}

TEST_F(StopwatchTest, HugeOrNonNumericSecondsKeepTheRestOfThePicture) {
    const QImage huge = Paint(32, 1e300, kBlack);
    EXPECT_FALSE(PixelsOf(huge, kYellow).empty());
    for (double bad :
         {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        const QImage img = Paint(32, bad, kRed);
        EXPECT_TRUE(PixelsOf(img, kYellow).empty());
        EXPECT_EQ(img.pixel(10, 23), kRed);
        EXPECT_EQ(img.pixel(16, 1), kWhite);
    }
}

// --- The kept dial ----------------------------------------------------------------------

// Where two pictures first differ, or "" when they are the same.
std::string FirstDifference(const QImage& a, const QImage& b) {
    if (a.size() != b.size() || a.format() != b.format()) return "size or format";
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return std::to_string(x) + "," + std::to_string(y) + ": " +
                       std::to_string(a.pixel(x, y)) + " instead of " +
                       std::to_string(b.pixel(x, y));
    return "";
}

// The same drawing asked again is skipped only while nobody has written to the picture: any
// write in between, through any of QImage's ways, gets the whole drawing again.
TEST_F(StopwatchTest, PictureWrittenToBetweenTheSameDrawingsIsDrawnAgain) {
    const std::pair<const char*, void (*)(QImage&)> writes[] = {
        {"setPixel", [](QImage& bmp) { bmp.setPixel(16, 8, qRgb(1, 2, 3)); }},
        {"fill", [](QImage& bmp) { bmp.fill(kGreen); }},
        {"bits", [](QImage& bmp) { bmp.bits()[3 * 40] = 0x55; }},
        {"scanLine", [](QImage& bmp) { bmp.scanLine(20)[3 * 16] = 0x55; }},
        {"QPainter",
         [](QImage& bmp) {
             QPainter painter(&bmp);
             painter.fillRect(4, 4, 8, 8, Qt::blue);
         }},
    };
    for (const auto& [how, write] : writes) {
        QImage bmp = Prefilled(32);
        paintStopwatch(bmp, 32, 42.5, kRed);
        const QImage drawn = bmp.copy();
        write(bmp);
        paintStopwatch(bmp, 32, 42.5, kRed);
        EXPECT_EQ(FirstDifference(bmp, drawn), "") << how;
    }
    // A shared copy written to leaves the picture itself as drawn.
    QImage bmp = Prefilled(32);
    paintStopwatch(bmp, 32, 42.5, kRed);
    const QImage drawn = bmp.copy();
    QImage shared = bmp;
    shared.fill(Qt::green);
    paintStopwatch(bmp, 32, 42.5, kRed);
    EXPECT_EQ(FirstDifference(bmp, drawn), "");
    paintStopwatch(shared, 32, 42.5, kRed);
    EXPECT_EQ(shared.pixel(16, 16), drawn.pixel(16, 16)) << "the copy is drawn on its own";
}

// A run of pictures, drawn once through the kept dial and once the old way, each on its own
// picture that carries over from call to call, so the edge pixels an earlier hand or dial
// left behind are compared too. The pictures start with a different colour in every pixel.
TEST_F(StopwatchTest, KeptDialDrawsThePicturesOfTheFullDrawingPixelForPixel) {
    const double seconds[] = {300, 299.8, 75.4, 60,  59.8, 52.5, 45,  37.5, 30,   29.8, 22.5,
                              20,  15,    10,   7.5, 5,    1,    0.2, 0,    -0.2, -44,  1e6 + 0.4};
    QImage kept(16, 16, QImage::Format_RGB888);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) kept.setPixel(x, y, qRgb(16 * x, 16 * y, 77));
    for (const int W : {16, 32, 48, 64}) {
        if (W != 16) kept = Prefilled(W);
        for (int y = 0; y < W; ++y) kept.setPixel(W - 1, y, qRgb(y, 255 - y, 9));
        QImage full = kept.copy();
        int step = 0;
        // Black dial, red dial, then the two mixed as an alarm and a restart would.
        for (const int pass : {0, 1, 2}) {
            for (const double aSec : seconds) {
                const QRgb colour = pass == 0   ? kBlack
                                    : pass == 1 ? kRed
                                                : (++step % 3 ? kBlack : kRed);
                paintStopwatch(kept, W, aSec, colour);
                reference::ReferencePaintStopwatch(full, W, aSec, colour);
                ASSERT_EQ(FirstDifference(kept, full), "")
                    << "W " << W << ", aSec " << aSec << ", colour " << colour;
            }
        }
    }
    // A new size starts black in both.
    QImage small = Prefilled(20), smallFull = Prefilled(20);
    paintStopwatch(small, 32, 12, kRed);
    reference::ReferencePaintStopwatch(smallFull, 32, 12, kRed);
    EXPECT_EQ(FirstDifference(small, smallFull), "");
}

// Every size the tray can ask for (an icon size of 8 to 256 at one to two device pixels a
// pixel), and the small sizes the drawing still takes, against the full drawing.
TEST_F(StopwatchTest, EverySizeDrawsThePictureOfTheFullDrawing) {
    for (int W = 1; W <= 512; W += (W < 300 ? 1 : 53)) {
        for (const auto& [aSec, colour] : {std::pair{0.0, kBlack}, std::pair{37.5, kRed}}) {
            QImage kept = Prefilled(W), full = Prefilled(W);
            paintStopwatch(kept, W, aSec, colour);
            reference::ReferencePaintStopwatch(full, W, aSec, colour);
            ASSERT_EQ(FirstDifference(kept, full), "") << "W " << W << ", aSec " << aSec;
        }
    }
}

}  // namespace
