/*
 * Checks that text colours picked from a palette stay legible, first as plain colour arithmetic
 * and then on drawn pixels. The palette table and the state colours are crossed, so each digit
 * colour meets each light and dark window, and the hint colour is tested on the same palettes. The
 * fixture then shows a real timer page in a tab widget, grabs it as an image and measures the
 * contrast of the digits from the pixels. The application palette is shared by the whole process,
 * so the fixture saves it before a test and puts it back afterwards.
 */
#include <algorithm>
#include <map>

#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QStyleFactory>
#include <QTabWidget>

#include <gtest/gtest.h>

#include "core/countdown.h"
#include "find_child.h"
#include "gui/common/actions.h"
#include "gui/common/colours.h"
#include "gui/window/digitcolour.h"
#include "gui/window/timerpage.h"

namespace {

// The application keeps references to argc and argv, so they are static like the instance itself.
// It is created on the first call and never deleted, so all tests here share it.
QApplication& app() {
    static int argc = 1;
    static char name[] = "quorle";
    static char* argv[] = {name, nullptr};
    static QApplication* instance = new QApplication(argc, argv);
    return *instance;
}

QPalette paletteOf(QColor window, QColor text) {
    QPalette palette(window);
    palette.setColor(QPalette::WindowText, text);
    return palette;
}

// Fusion's own dark colours, as applications that offer a dark mode set them.
QPalette darkFusion() { return paletteOf(QColor(53, 53, 53), Qt::white); }

// dark says whether the digit colours are expected to change. Mid grey with black text counts as
// light, so its colours must come back untouched.
struct PaletteCase {
    const char* name;
    QPalette palette;
    bool dark;
};

const PaletteCase kPalettes[] = {
    {"white", paletteOf(Qt::white, Qt::black), false},
    {"light grey", paletteOf(QColor(239, 239, 239), Qt::black), false},
    {"mid grey", paletteOf(QColor(128, 128, 128), Qt::black), false},
    {"breeze dark", paletteOf(QColor(49, 54, 59), QColor(239, 240, 241)), true},
    {"fusion dark", darkFusion(), true},
    {"black", paletteOf(Qt::black, QColor(200, 200, 200)), true},
    {"dark but lighter than red", paletteOf(QColor(100, 100, 100), Qt::white), true},
};

const QRgb kStateColours[] = {kBlack, kGreen, kRed};

// A field's hint stands 4.5:1 from the field and still apart from the text typed in it.
TEST(ReadablePlaceholderColour, StandsOutFourAndAHalfAndStaysAHint) {
    for (const PaletteCase& p : kPalettes) {
        QPalette palette = p.palette;
        // The field colours are set to the window's pair, so that the hint is measured against the
        // table's colours and not against ones Qt derived.
        palette.setColor(QPalette::Base, p.palette.color(QPalette::Window));
        palette.setColor(QPalette::Text, p.palette.color(QPalette::WindowText));
        const QColor base = palette.color(QPalette::Base);
        const QColor hint = readablePlaceholderColour(palette);
        EXPECT_GE(contrastRatio(hint, base), 4.5) << p.name;
        // Where the text itself has little contrast there is no room for a distinct hint. Black on
        // mid grey gives about 5.3, so that palette skips this check.
        if (contrastRatio(palette.color(QPalette::Text), base) > 7)
            EXPECT_NE(hint, palette.color(QPalette::Text)) << p.name;
    }
}

TEST(ReadableDigitColour, LightWindowsKeepTheColoursAndDarkOnesReachFourAndAHalf) {
    for (const PaletteCase& p : kPalettes) {
        const QColor window = p.palette.color(QPalette::Window);
        for (const QRgb colour : kStateColours) {
            SCOPED_TRACE(std::string(p.name) + " " + QColor(colour).name().toStdString());
            const QColor shown = readableDigitColour(colour, p.palette);
            if (!p.dark) {
                EXPECT_EQ(shown, QColor::fromRgb(colour));
                continue;
            }
            EXPECT_GE(contrastRatio(shown, window), 4.5);
            // Black has no hue to keep, so on a dark window the palette's own text colour takes
            // its place.
            if (colour == kBlack) {
                EXPECT_EQ(shown, p.palette.color(QPalette::WindowText));
                continue;
            }
            // A lighter shade of the same hue, not washed out to white.
            EXPECT_NEAR(shown.hsvHue(), QColor(colour).hsvHue(), 2);
            EXPECT_GE(shown.lightness(), QColor(colour).lightness());
            // The upper bound keeps the shade from being lightened far beyond need: below 6.5, or
            // below the original colour's own contrast where that is higher.
            EXPECT_LT(contrastRatio(shown, window),
                      std::max(6.5, contrastRatio(QColor(colour), window)));
        }
    }
}

TEST(ContrastRatio, MatchesTheGuidelinesFigures) {
    // Luminance runs from 0 to 1 and 0.05 is added to both sides, so the extremes give 1.05 / 0.05
    // = 21, in either order.
    EXPECT_NEAR(contrastRatio(Qt::black, Qt::white), 21, 1e-9);
    EXPECT_NEAR(contrastRatio(Qt::white, Qt::black), 21, 1e-9);
    EXPECT_NEAR(contrastRatio(QColor(0x77, 0x77, 0x77), Qt::white), 4.48, 0.01);
    EXPECT_NEAR(contrastRatio(QColor(49, 54, 59), Qt::black), 1.72, 0.01);
}

// The page as the window shows it, drawn the way the screen gets it.
class DigitScreenshotTest : public testing::Test {
protected:
    void SetUp() override {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        // Read after the style is set, since a style change can alter the application palette.
        saved = QApplication::palette();
        tabs.addTab(page, QStringLiteral("Timer"));
        tabs.resize(418, 280);
        tabs.show();  // lays the page out; the offscreen platform draws it
    }
    void TearDown() override { QApplication::setPalette(saved); }

    // The digits' strongest contrast against the most common colour around them: the
    // colour the digits are drawn in, against the page behind them.
    double digitContrast() {
        QApplication::processEvents();  // a new application palette reaches widgets by events
        const QImage shot = tabs.grab().toImage();
        // The label's rectangle is mapped into the tab widget, because the image was grabbed from
        // there.
        auto* digits = FindChild<QLabel>(*page, "minutesDigits");
        const QRect box(digits->mapTo(&tabs, QPoint(0, 0)), digits->size());
        std::map<QRgb, int> counts;
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) ++counts[shot.pixel(x, y)];
        }
        auto background = counts.begin();
        for (auto i = counts.begin(); i != counts.end(); ++i) {
            if (i->second > background->second) background = i;
        }
        // 1 is the lowest possible ratio, that of a colour with itself. Smoothed glyph edges blend
        // towards the background and score lower than the full stroke colour, so the maximum
        // passes over them.
        double best = 1;
        for (const auto& entry : counts) {
            best = std::max(best, contrastRatio(QColor(entry.first), QColor(background->first)));
        }
        return best;
    }

    // Members are built in this order and destroyed in reverse. The page has no parent until SetUp
    // adds it to the tabs, which then delete it while the actions it was built from still exist.
    QApplication& application = app();  // before any widget
    QPalette saved;
    Actions actions{nullptr};
    QTabWidget tabs;
    TimerPage* page = new TimerPage(actions);
};

TEST_F(DigitScreenshotTest, EachStateIsReadableOnADarkPalette) {
    QApplication::setPalette(darkFusion());
    for (const QRgb colour : kStateColours) {
        SCOPED_TRACE(QColor(colour).name().toStdString());
        page->setDigitColour(colour);
        EXPECT_GE(digitContrast(), 4.5);
    }
}

TEST_F(DigitScreenshotTest, ADarkPaletteChosenLaterRecoloursTheDigits) {
    page->setDigitColour(kGreen);
    EXPECT_EQ(FindChild<QLabel>(*page, "minutesDigits")->palette().color(QPalette::WindowText),
              QColor::fromRgb(kGreen));
    QApplication::setPalette(darkFusion());
    EXPECT_GE(digitContrast(), 4.5);
    QApplication::setPalette(saved);
    // No screenshot follows here to run the event loop, so the palette change is delivered by
    // hand. The exact green returns only if the page remembers the requested colour and not the
    // lightened shade.
    QApplication::processEvents();
    EXPECT_EQ(FindChild<QLabel>(*page, "minutesDigits")->palette().color(QPalette::WindowText),
              QColor::fromRgb(kGreen));
}

}  // namespace
