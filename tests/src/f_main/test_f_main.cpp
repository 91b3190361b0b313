/*
 * Drives the main window of a countdown timer through its widgets, tray icon and commands, and
 * checks what a user would see. Each test builds a fresh form on a fake clock, passes it a command
 * line with Init, acts on objects looked up by name, then reads the engine state, tray hint, digit
 * labels and recorded balloons. Countdown time passes through Tick, which advances the clock and
 * calls the timer handler directly, so minutes need no real waiting. Error texts and opened pages
 * land in vectors. Where the form reacts through the event loop, tests wait with
 * ASSERT_EVENTUALLY.
 */
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>

#include <gtest/gtest.h>

#include "eventually.h"
#include "f_main/f_main.h"
#include "f_main/file_name_edit.h"
#include "fake_clock.h"
#include "find_child.h"
#include "quorle/app_errors.h"

namespace {

// One application object serves the whole run and is made on first use. argc, name and argv are
// static because QApplication keeps hold of them and needs them for its whole life. Quitting with
// the last window is off, so hiding a window does not by itself end an event loop.
QApplication& app() {
    static int argc = 1;
    static char name[] = "quorle";
    static char* argv[] = {name, nullptr};
    static QApplication* instance = [] {
        auto* a = new QApplication(argc, argv);
        QApplication::setQuitOnLastWindowClosed(false);
        return a;
    }();
    return *instance;
}

class MainWindowTest : public testing::Test {
protected:
    // The order matters: widgets need the application object to exist first, and the reporter is
    // installed before the form is built so that errors raised during construction are collected
    // too. Init is left to the test, because the command line differs from test to test.
    void SetUp() override {
        app();
        previousReporter = SetErrorReporter([this](const std::string& m) { errors.push_back(m); });
        form = std::make_unique<Tform_main>(clock);
        // Replaces the step that would start a browser. Returning true tells the form that the
        // page was opened; the help test swaps in a version returning false to see the failure
        // reported.
        form->OpenUrl = [this](const QUrl& url) {
            opened.push_back(url);
            return true;
        };
        connect();
    }
    // The form goes first, so errors raised while it is destroyed still reach this fixture's
    // vector. The old reporter must come back afterwards, because the installed one captures this
    // and the fixture is about to disappear.
    void TearDown() override {
        form.reset();
        SetErrorReporter(previousReporter);
    }
    // Keeps the text of each balloon in order, so tests can count alarms as well as read them. The
    // connection has no receiver object and lasts as long as the form, which TearDown destroys
    // while the vector still exists.
    void connect() {
        QObject::connect(
            form.get(), &Tform_main::balloonShown,
            [this](const QString&, const QString& text, int) { balloons.push_back(text); });
    }
    void Init(std::vector<std::string> params = {}) { form->Init(params); }
    template <class T>
    T* Get(const char* name) const {
        // Called on every lookup, so the pages exist even if the window has not been shown. Hint,
        // Digits, DigitColour and Tick come through here as well; a test that wants to find the
        // pages missing must look before using any of these, and use FindChild itself.
        form->CreateWidgets();  // what a shown window has
        return FindChild<T>(*form, name);
    }

    QString Hint() const { return Get<QSystemTrayIcon>("TrayIcon_main")->toolTip(); }
    // Days, hours, minutes, seconds, as the labels show them. Days are not padded and the others
    // have two digits, so five minutes reads 0, 00, 05, 00.
    QStringList Digits() const {
        return {Get<QLabel>("l_days")->text(), Get<QLabel>("l_hours")->text(),
                Get<QLabel>("l_min")->text(), Get<QLabel>("l_sec")->text()};
    }
    // The minutes label stands for the whole display. The tests expect green while counting, black
    // while stopped and red in the alarm.
    QColor DigitColour() const {
        return Get<QLabel>("l_min")->palette().color(QPalette::WindowText);
    }
    // The engine holds the remaining time in days, so 86400 turns it into seconds: one minute is
    // 60 / 86400 of a day and comes back as 60. Compare with a tolerance, since the division is
    // not exact in floating point.
    double LeftSeconds() const { return form->Engine.Time_Remaining * 86400; }
    void Tick(double seconds) {
        // Moves on in steps of 0.2 s. The small 1e-9 keeps rounding in the summed steps from
        // adding one too many: Tick(0.2) makes one step, Tick(1) makes five and Tick(60.2) makes
        // 301.
        for (double t = 0; t < seconds - 1e-9; t += 0.2) {
            clock.Advance(0.2);
            // The handler runs only while the form's own timer is on, as it would in the real
            // program. The clock advances either way, so time also passes while the countdown is
            // paused or in the alarm.
            if (Get<QTimer>("Timer_main")->isActive()) form->Timer_mainTimer();
        }
    }
    // Expects a form that is initialised and has nothing set, so that the command starts exactly
    // one minute. The extra 0.2 s gives one tick past the end. The ASSERT returns from this helper
    // alone; the calling test carries on after a failure here.
    void ToAlarm() {
        Get<QAction>("a_timer_add1m")->trigger();
        Tick(60.2);
        ASSERT_EQ(form->Engine.State, STATE_FIRE);
    }

    // The form is built on this clock, so it is declared before the form and outlives it.
    FakeClock clock;
    std::unique_ptr<Tform_main> form;
    std::vector<std::string> errors;
    std::vector<QUrl> opened;
    std::vector<QString> balloons;
    ErrorReporter previousReporter;
};

// --- Start-up -------------------------------------------------------------------------

struct StartCase {
    // Arguments as they would follow the program name, and the state, tray hint and digits
    // expected straight after Init, before any tick.
    std::vector<std::string> params;
    int state;
    const char* hint;
    QStringList digits;
};

class StartUpTest : public MainWindowTest, public testing::WithParamInterface<StartCase> {};

// Checks that state, hint, digits, colour and timer agree with one another for one command line.
// The window must stay hidden with the tray icon visible, and even arguments that cannot be used
// must not produce an error.
TEST_P(StartUpTest, TheCommandLinePresetsAndStarts) {
    Init(GetParam().params);
    EXPECT_EQ(form->Engine.State, GetParam().state);
    EXPECT_EQ(Hint(), QString::fromLatin1(GetParam().hint));
    EXPECT_EQ(Digits(), GetParam().digits);
    EXPECT_EQ(Get<QTimer>("Timer_main")->isActive(), GetParam().state == STATE_ACTIVE);
    EXPECT_EQ(DigitColour(),
              GetParam().state == STATE_ACTIVE ? QColor(0, 0x80, 0) : QColor(Qt::black));
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(Get<QSystemTrayIcon>("TrayIcon_main")->isVisible());
    EXPECT_TRUE(errors.empty());
}

// Fractions are accepted: -h1.5 is 5400 s, shown as 1 hour 30 minutes. A span below one second
// still counts although its digits are all zero. A value separated from its switch, or one that is
// not a number, starts nothing. The huge -m1e999 is capped at 24855 days, 3 hours, 14 minutes and
// 7 seconds, which is 2147483647 s, the largest signed 32-bit number. The hint leaves out units
// that are zero, except seconds.
INSTANTIATE_TEST_SUITE_P(
    Arguments, StartUpTest,
    testing::Values(
        StartCase{{}, STATE_INACTIVE, "Timer is stopped!", {"0", "00", "00", "00"}},
        StartCase{{"-m5"}, STATE_ACTIVE, "5 min, 0 sec", {"0", "00", "05", "00"}},
        StartCase{{"-h1", "-m30"}, STATE_ACTIVE, "1 hours, 30 min, 0 sec", {"0", "01", "30", "00"}},
        StartCase{{"-h1.5"}, STATE_ACTIVE, "1 hours, 30 min, 0 sec", {"0", "01", "30", "00"}},
        StartCase{{"-d1"}, STATE_ACTIVE, "1 days, 0 sec", {"1", "00", "00", "00"}},
        StartCase{{"-s0.3"}, STATE_ACTIVE, "0 sec", {"0", "00", "00", "00"}},
        StartCase{{"junk", "-q", "-m", "5", "-mx"},
                  STATE_INACTIVE,
                  "Timer is stopped!",
                  {"0", "00", "00", "00"}},
        StartCase{{"-m1e999"},
                  STATE_ACTIVE,
                  "24855 days, 3 hours, 14 min, 7 sec",
                  {"24855", "03", "14", "07"}}));

// With 0.3 s set, the first tick finds 0.1 s left and the state stays active. The second tick
// stands at 0.4 s, past the end, and rings.
TEST_F(MainWindowTest, AQuickSpanRingsOnTheFirstTickThatFindsNothingLeft) {
    Init({"-s0.3"});
    Tick(0.2);
    EXPECT_EQ(form->Engine.State, STATE_ACTIVE);
    Tick(0.2);
    EXPECT_EQ(form->Engine.State, STATE_FIRE);
    EXPECT_EQ(Hint(), "ALARM! Time is up!");
    EXPECT_EQ(balloons, std::vector<QString>{"Time is up!"});
    EXPECT_EQ(form->BalloonTimeout, 3000);
    EXPECT_EQ(DigitColour(), QColor(Qt::red));
    EXPECT_FALSE(Get<QTimer>("Timer_main")->isActive());  // no periodic work in the alarm
    // The timer is off by now, so Tick moves just the clock; the balloon count must stay at one.
    Tick(5);
    EXPECT_EQ(balloons.size(), 1u);
}

TEST_F(MainWindowTest, TheWindowAsDesigned) {
    Init();
    EXPECT_EQ(form->windowTitle(), "Kestum test_f_main Setup");  // the running program's name
    EXPECT_EQ(form->size(), QSize(418, 312));
    EXPECT_EQ(Get<QTabWidget>("PageControl1")->currentWidget(), Get<QWidget>("ts_timer"));
    EXPECT_EQ(Get<QTabWidget>("PageControl1")->tabText(0), "Timer");
    EXPECT_EQ(Get<QTabWidget>("PageControl1")->tabText(1), "Setup");
    EXPECT_EQ(Get<QLabel>("l_min")->geometry(), QRect(216, 60, 60, 50));
    EXPECT_EQ(Get<QPushButton>("Button_subsec")->geometry(), QRect(344, 121, 30, 25));
    EXPECT_EQ(Get<QPushButton>("button_ok")->geometry(), QRect(333, 272, 75, 30));
    EXPECT_TRUE(Get<QPushButton>("button_ok")->isDefault());
    EXPECT_TRUE(Get<QLabel>("l_days")->font().fixedPitch());
    // Font metrics differ between systems, so any height from 35 to 59 pixels passes.
    EXPECT_NEAR(QFontMetrics(Get<QLabel>("l_days")->font()).height(), 47, 12);
    EXPECT_EQ(Get<QToolButton>("SpeedButton2")->defaultAction(), Get<QAction>("a_timer_start"));
    EXPECT_EQ(Get<QToolButton>("sb_testsound")->text(), "Test sound...");
    // The help event is sent straight to the button, which takes the place of resting the mouse on
    // it and waiting.
    QHelpEvent tip(QEvent::ToolTip, QPoint(5, 5),
                   Get<QToolButton>("SpeedButton1")->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(Get<QToolButton>("SpeedButton1"), &tip);
    EXPECT_FALSE(QToolTip::isVisible());  // no tool-tips anywhere on the window

    QStringList menu;
    // Separators become "-" so that the grouping of the menu is compared together with its texts
    // and order.
    for (QAction* a : Get<QMenu>("PopupMenu_main")->actions())
        menu << (a->isSeparator() ? "-" : a->text());
    EXPECT_EQ(menu,
              (QStringList{"Setup...", "-", "Set/add 1 min", "Set/add 10 min", "Set/add 1 hour",
                           "-", "Pause", "Start", "-", "About...", "Contents...", "-", "E&xit"}));
    int actions = 0;  // the action list: the window's actions, each with a category
    // Looks at direct children of the form alone and counts those with a category property. An
    // action without a category, or one owned by some other object, does not enter the count of
    // ten.
    for (QAction* a : form->findChildren<QAction*>(Qt::FindDirectChildrenOnly)) {
        actions += a->property("category").isValid();
    }
    EXPECT_EQ(actions, 10);
    EXPECT_EQ(Get<QAction>("action_file_exit")->property("category").toString(), "File");
    EXPECT_EQ(Get<QAction>("action_file_exit")->statusTip(), "Exit|Quits the application");
    EXPECT_EQ(Get<QAction>("a_timer_add10m")->statusTip(), "Set/add 10 minutes to current timer");
    // Right after start-up with nothing set, the menu shows Pause and Start greyed.
    EXPECT_FALSE(Get<QAction>("a_timer_pause")->isEnabled());
    EXPECT_FALSE(Get<QAction>("a_timer_start")->isEnabled());
    EXPECT_FALSE(Get<QAction>("a_timer_reset")->isEnabled());
}

// Until its pages are built, the window has no tabs, buttons or text field, yet the sound name,
// tray menu and countdown already work. The absence checks use the form and FindChild directly,
// because Get would build the pages.
TEST_F(MainWindowTest, AHiddenWindowBuildsItsPagesWhenFirstShownWithWhatTheCountdownWrote) {
    Init({"-m5"});
    // Nothing of the pages yet, and no text field or button inside the sound field.
    EXPECT_EQ(form->findChild<QTabWidget*>(), nullptr);
    EXPECT_EQ(form->findChild<QAbstractButton*>(), nullptr);
    EXPECT_EQ(form->findChild<QLineEdit*>(), nullptr);
    auto* sound = FindChild<TFileNameEdit>(*form, "FileNameEdit_sound");
    const QString loaded = QString::fromStdString(sound->FileName());  // read at start
    EXPECT_FALSE(loaded.isEmpty());

    // The tray menu works at once.
    auto* menu = FindChild<QMenu>(*form, "PopupMenu_main");
    EXPECT_EQ(menu->actions().size(), 13);
    // Adds a minute to the five already running: 360 s, less one second of ticking, gives 5 min,
    // 59 sec.
    FindChild<QAction>(*form, "a_timer_add1m")->trigger();
    Tick(1);
    EXPECT_EQ(Hint(), "5 min, 59 sec");

    form->show();
    auto* pages = FindChild<QTabWidget>(*form, "PageControl1");
    EXPECT_EQ(pages->currentWidget(), FindChild<QWidget>(*form, "ts_timer"));
    EXPECT_TRUE(FindChild<QLabel>(*form, "l_min")->isVisible());
    EXPECT_TRUE(FindChild<QPushButton>(*form, "button_ok")->isVisible());
    EXPECT_FALSE(FindChild<QPushButton>(*form, "button_ok")->icon().isNull());
    // The labels must carry the current time and colour at once, without waiting for another tick
    // to write them.
    EXPECT_EQ(Digits(), (QStringList{"0", "00", "05", "59"}));
    EXPECT_EQ(DigitColour(), QColor(0, 0x80, 0));
    // The same sound field object found before the pages existed must now sit on the setup page,
    // with the name it loaded at the start in its text field.
    EXPECT_EQ(sound->parent(), FindChild<QWidget>(*form, "ts_setup"));
    EXPECT_EQ(sound->geometry(), QRect(14, 56, 336, 25));
    EXPECT_EQ(sound->Edit()->text(), loaded);
    EXPECT_TRUE(FindChild<QToolButton>(*form, "SpeedButton1")->isEnabled());   // Pause
    EXPECT_FALSE(FindChild<QToolButton>(*form, "SpeedButton2")->isEnabled());  // Start
    Tick(1);
    EXPECT_EQ(Digits(), (QStringList{"0", "00", "05", "58"}));
}

// --- The +/- buttons ------------------------------------------------------------------

struct PressCase {
    // Object name of the button and the signed number of seconds that one press adds.
    const char* button;
    double amount;
};

class PlusMinusTest : public MainWindowTest, public testing::WithParamInterface<PressCase> {};

TEST_P(PlusMinusTest, AnyMouseButtonAddsItsAmountOncePerPressAndKeepsTheState) {
    Init();
    auto* button = Get<QPushButton>(GetParam().button);
    ASSERT_NE(button, nullptr);
    const double amount = GetParam().amount;
    // Three mouse buttons with and without Shift make six rounds, each expected to add the same
    // amount once.
    const Qt::MouseButton mouse[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
    const Qt::KeyboardModifiers mods[] = {Qt::NoModifier, Qt::ShiftModifier};
    for (Qt::MouseButton m : mouse) {
        for (Qt::KeyboardModifiers k : mods) {
            SCOPED_TRACE(testing::Message() << "mouse " << m << " modifiers " << k);
            // Stopped with 3 days set: the span moves by the amount and stays stopped.
            form->Timer_Reset();
            // Three days leave room for the largest step down: the two presses of the days minus
            // button in a round take the span from 259200 s to 172800 s and then 86400 s, so no
            // round runs into the alarm.
            form->Timer_Add(3 * 86400.0);
            form->Step(-STATE_INACTIVE);
            QTest::mousePress(button, m, k);
            QTest::mouseRelease(button, m, k);
            EXPECT_EQ(form->Engine.State, STATE_INACTIVE);
            EXPECT_NEAR(LeftSeconds(), 3 * 86400.0 + amount, 1e-3);
            EXPECT_TRUE(Hint().endsWith(" (paused)"));

            // Running: the end moves, still running.
            Get<QAction>("a_timer_start")->trigger();
            QTest::mousePress(button, m, k);
            QTest::mouseRelease(button, m, k);
            EXPECT_EQ(form->Engine.State, STATE_ACTIVE);
            // Lets the form work out the remaining time again before it is read. The second press
            // comes on top of the first, hence twice the amount.
            form->Step(STATE_ACTIVE);
            EXPECT_NEAR(LeftSeconds(), 3 * 86400.0 + 2 * amount, 1e-3);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, PlusMinusTest,
    testing::Values(PressCase{"Button_adddays", 86400}, PressCase{"Button_subdays", -86400},
                    PressCase{"Button_addhours", 3600}, PressCase{"Button_subhours", -3600},
                    PressCase{"Button_addmin", 60}, PressCase{"Button_submin", -60},
                    PressCase{"Button_addsec", 1}, PressCase{"Button_subsec", -1}));

// The span does not go below zero here: the hint stays at the stopped text without a paused mark,
// and Start stays disabled because there is nothing to count.
TEST_F(MainWindowTest, SecondsMinusWhileStoppedWithNothingSetChangesNothing) {
    Init();
    QTest::mouseClick(Get<QPushButton>("Button_subsec"), Qt::LeftButton);
    EXPECT_EQ(Hint(), "Timer is stopped!");
    EXPECT_EQ(Digits(), (QStringList{"0", "00", "00", "00"}));
    EXPECT_FALSE(Get<QAction>("a_timer_start")->isEnabled());
}

// Unlike the add commands in the menu, which start counting, the plus button on a stopped timer
// sets the time and leaves it waiting for Start.
TEST_F(MainWindowTest, MinutesPlusWhileStoppedShowsAPausedMinute) {
    Init();
    QTest::mouseClick(Get<QPushButton>("Button_addmin"), Qt::LeftButton);
    EXPECT_EQ(form->Engine.State, STATE_INACTIVE);
    EXPECT_EQ(Digits(), (QStringList{"0", "00", "01", "00"}));
    EXPECT_EQ(DigitColour(), QColor(Qt::black));
    EXPECT_EQ(Hint(), "1 min, 0 sec (paused)");
    EXPECT_TRUE(Get<QAction>("a_timer_start")->isEnabled());
    EXPECT_TRUE(Get<QAction>("a_timer_reset")->isEnabled());
}

// Ten minutes less one hour is 50 minutes below zero, so the alarm comes from the click itself,
// with no tick in between.
TEST_F(MainWindowTest, HoursMinusWhileCountingTenMinutesRingsAtOnce) {
    Init({"-m10"});
    QTest::mouseClick(Get<QPushButton>("Button_subhours"), Qt::LeftButton);
    EXPECT_EQ(form->Engine.State, STATE_FIRE);
    EXPECT_EQ(balloons.size(), 1u);
}

// The balloon count follows the alarms: one from ToAlarm, a second from the plus press, a third
// when the restarted minute runs out and a fourth from the minus press. Time added in the alarm is
// kept, so Start then counts one minute; after the minus nothing is left and Start is disabled.
TEST_F(MainWindowTest, PlusOrMinusInTheAlarmRepeatsIt) {
    Init();
    ToAlarm();
    QTest::mouseClick(Get<QPushButton>("Button_addmin"), Qt::RightButton);
    EXPECT_EQ(form->Engine.State, STATE_FIRE);
    EXPECT_EQ(balloons.size(), 2u);
    EXPECT_TRUE(Get<QAction>("a_timer_start")->isEnabled());
    Get<QAction>("a_timer_start")->trigger();
    EXPECT_EQ(form->Engine.State, STATE_ACTIVE);
    EXPECT_EQ(Digits(), (QStringList{"0", "00", "01", "00"}));

    Tick(60.2);
    QTest::mouseClick(Get<QPushButton>("Button_submin"), Qt::MiddleButton);
    EXPECT_EQ(form->Engine.State, STATE_FIRE);
    EXPECT_EQ(balloons.size(), 4u);
    EXPECT_FALSE(Get<QAction>("a_timer_start")->isEnabled());
}

// A push button normally clicks on Space. These act on mouse presses instead, so the keys must
// leave the time untouched.
TEST_F(MainWindowTest, SpaceOrEnterOnAFocusedButtonDoesNothing) {
    Init();
    form->show();
    Get<QPushButton>("Button_addmin")->setFocus();
    QTest::keyClick(Get<QPushButton>("Button_addmin"), Qt::Key_Space);
    QTest::keyClick(Get<QPushButton>("Button_addmin"), Qt::Key_Return);
    QTest::keyClick(Get<QPushButton>("Button_addmin"), Qt::Key_Enter);
    EXPECT_EQ(Hint(), "Timer is stopped!");
    EXPECT_LE(LeftSeconds(), 0);
}

// --- Commands -------------------------------------------------------------------------

TEST_F(MainWindowTest, AddCommandsFromEveryState) {
    Init();
    Get<QAction>("a_timer_add1m")->trigger();  // stopped: one minute, counting
    EXPECT_EQ(form->Engine.State, STATE_ACTIVE);
    EXPECT_NEAR(LeftSeconds(), 60, 1e-3);
    Get<QAction>("a_timer_add1m")->trigger();  // counting: one more
    EXPECT_NEAR(LeftSeconds(), 120, 1e-3);
    Get<QAction>("a_timer_pause")->trigger();
    Get<QAction>("a_timer_add10m")->trigger();  // paused: 2 + 10 minutes, counting
    EXPECT_EQ(form->Engine.State, STATE_ACTIVE);
    EXPECT_NEAR(LeftSeconds(), 720, 1e-3);
    // Twelve minutes plus one tick, enough to pass the end of the countdown.
    Tick(720.2);
    ASSERT_EQ(form->Engine.State, STATE_FIRE);
    Get<QAction>("a_timer_add1h")->trigger();  // alarm: one hour, counting
    EXPECT_EQ(form->Engine.State, STATE_ACTIVE);
    EXPECT_NEAR(LeftSeconds(), 3600, 1e-3);
    EXPECT_EQ(Hint(), "1 hours, 0 sec");
    // Reset while counting clears the time altogether, so the hint shows the stopped text and not
    // a paused remainder.
    Get<QAction>("a_timer_reset")->trigger();
    EXPECT_EQ(Hint(), "Timer is stopped!");
    EXPECT_FALSE(form->isVisible());  // commands never show the window
}

// No time is left to hold in the alarm, so Pause ends in the plain stopped state, with Start and
// Reset disabled.
TEST_F(MainWindowTest, PauseInTheAlarmStops) {
    Init();
    ToAlarm();
    EXPECT_TRUE(Get<QAction>("a_timer_pause")->isEnabled());
    Get<QAction>("a_timer_pause")->trigger();
    EXPECT_EQ(Hint(), "Timer is stopped!");
    EXPECT_EQ(DigitColour(), QColor(Qt::black));
    EXPECT_FALSE(Get<QAction>("a_timer_start")->isEnabled());
    EXPECT_FALSE(Get<QAction>("a_timer_reset")->isEnabled());
}

// The countdown, the tray icon and the chosen page all survive OK; the page is set away from the
// first one to make a silent reset visible.
TEST_F(MainWindowTest, OkHidesAndNothingElse) {
    Init({"-m5"});
    form->show();
    Get<QTabWidget>("PageControl1")->setCurrentWidget(Get<QWidget>("ts_setup"));
    QTest::mouseClick(Get<QPushButton>("button_ok"), Qt::LeftButton);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->Engine.State, STATE_ACTIVE);
    EXPECT_TRUE(Get<QSystemTrayIcon>("TrayIcon_main")->isVisible());
    EXPECT_EQ(Get<QTabWidget>("PageControl1")->currentWidget(), Get<QWidget>("ts_setup"));
}

TEST_F(MainWindowTest, SetupShowsTheLastPageAndMinimisingHides) {
    Init();
    Get<QAction>("Action_timer_setup")->trigger();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(Get<QTabWidget>("PageControl1")->currentWidget(), Get<QWidget>("ts_timer"));
    Get<QTabWidget>("PageControl1")->setCurrentWidget(Get<QWidget>("ts_setup"));
    // Hides the window by calling the OK handler directly, so the next Setup command has to bring
    // back the page that was left open.
    form->button_okClick();
    Get<QAction>("Action_timer_setup")->trigger();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(Get<QTabWidget>("PageControl1")->currentWidget(), Get<QWidget>("ts_setup"));

    // The form reacts to the minimised state through the event loop, so hiding is waited for.
    // Setup must then also clear that state, or the window would come back minimised.
    form->setWindowState(Qt::WindowMinimized);
    ASSERT_EVENTUALLY(!form->isVisible());
    Get<QAction>("Action_timer_setup")->trigger();
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(form->windowState() & Qt::WindowMinimized);
}

// The tray redraws every picture it is handed: the same picture is not handed twice, and
// what it is handed is the picture drawn.
TEST_F(MainWindowTest, TheTrayIsHandedAPictureOnlyWhenItChanges) {
    Init();
    auto* tray = Get<QSystemTrayIcon>("TrayIcon_main");
    // The rows form one sequence, and each result depends on the row before it. Going back to 42.5
    // in red counts as new because the colour changed, and 30 in black is new after 30 in red.
    const struct {
        double aSec;
        TColor colour;
        int handed;  // new pictures handed over by this drawing
    } drawings[] = {
        {42.5, clBlack, 1}, {42.5, clBlack, 0}, {42.6, clBlack, 0},  // the hand's tip on the same
                                                                     // pixel
        {42.5, clRed, 1},   {30, clRed, 1},     {30, clRed, 0},     {30, clBlack, 1},
    };
    for (const auto& d : drawings) {
        // Init may already have handed over pictures, so the difference is compared and not the
        // total.
        const int before = form->TrayIconUpdates;
        form->DrawIcon(d.aSec, d.colour);
        EXPECT_EQ(form->TrayIconUpdates - before, d.handed) << d.aSec << ", " << d.colour;
        // Checked for rows that hand over nothing too: the icon the tray still holds must equal
        // the picture just drawn. The conversion brings both images to one pixel format, which the
        // comparison needs.
        EXPECT_EQ(tray->icon().pixmap(32).toImage().convertToFormat(QImage::Format_RGB888),
                  form->Bmp_Count)
            << d.aSec << ", " << d.colour;
    }
}

TEST_F(MainWindowTest, TrayClicks) {
    Init();
    // Hidden: a single click opens the menu once the double-click interval has passed.
    emit Get<QSystemTrayIcon>("TrayIcon_main")->activated(QSystemTrayIcon::Trigger);
    EXPECT_FALSE(Get<QMenu>("PopupMenu_main")->isVisible());
    ASSERT_EVENTUALLY(Get<QMenu>("PopupMenu_main")->isVisible());
    Get<QMenu>("PopupMenu_main")->hide();
    EXPECT_FALSE(form->isVisible());

    // A double click (reported as a click, then a double click) shows the window and no menu.
    emit Get<QSystemTrayIcon>("TrayIcon_main")->activated(QSystemTrayIcon::Trigger);
    emit Get<QSystemTrayIcon>("TrayIcon_main")->activated(QSystemTrayIcon::DoubleClick);
    EXPECT_TRUE(form->isVisible());
    // No click is left pending that could still open the menu.
    ASSERT_EVENTUALLY(!Get<QTimer>("clickTimer")->isActive());
    EXPECT_FALSE(Get<QMenu>("PopupMenu_main")->isVisible());
    EXPECT_EQ(Get<QTabWidget>("PageControl1")->currentWidget(), Get<QWidget>("ts_timer"));

    // Shown and maximised: a click restores it instead of opening the menu.
    form->setWindowState(Qt::WindowMaximized);
    // Calls the click handler directly, without the signal, so the result is there at once and no
    // timer has to run out.
    form->TrayIcon_mainClick();
    EXPECT_FALSE(Get<QMenu>("PopupMenu_main")->isVisible());
    EXPECT_FALSE(form->windowState() & Qt::WindowMaximized);
    EXPECT_TRUE(form->isVisible());

    // Minimised and hidden: the double click brings it back in its normal state.
    form->setWindowState(Qt::WindowMinimized);
    ASSERT_EVENTUALLY(!form->isVisible());
    form->TrayIcon_mainDblClick();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized), Qt::WindowNoState);
}

// Activations as trays report them: an XEmbed tray reports a double click itself (after the
// click of its first press, and in some Qt versions of its second too); a StatusNotifier
// tray reports each click alone.
struct ActivationCase {
    // The name becomes the test's suffix, the reasons are emitted in order, and window tells
    // whether the window is expected; if it is not, the menu is.
    const char* name;
    std::vector<QSystemTrayIcon::ActivationReason> reasons;
    bool window;
};

class TrayActivationTest : public MainWindowTest,
                           public testing::WithParamInterface<ActivationCase> {};

TEST_P(TrayActivationTest, OneClickOpensTheMenuMoreShowTheWindowAndNeverBoth) {
    Init();
    for (const auto reason : GetParam().reasons) {
        // The signals follow one another without a pause, so the whole burst falls within one
        // double-click interval.
        emit Get<QSystemTrayIcon>("TrayIcon_main")->activated(reason);
    }
    // A pending single click has acted once its timer has run out.
    ASSERT_EVENTUALLY(!Get<QTimer>("clickTimer")->isActive());
    EXPECT_EQ(form->isVisible(), GetParam().window);
    EXPECT_EQ(Get<QMenu>("PopupMenu_main")->isVisible(), !GetParam().window);
}

constexpr auto kClick = QSystemTrayIcon::Trigger;
constexpr auto kDouble = QSystemTrayIcon::DoubleClick;
// Two plain clicks must count as a double click, for trays that report nothing else. Later reports
// in the same burst must neither hide the window again nor open the menu, as with the extra click
// in XEmbedTriple.
INSTANTIATE_TEST_SUITE_P(
    Trays, TrayActivationTest,
    testing::Values(ActivationCase{"Click", {kClick}, false},
                    ActivationCase{"StatusNotifierDouble", {kClick, kClick}, true},
                    ActivationCase{"XEmbedDouble", {kClick, kDouble}, true},
                    ActivationCase{"XEmbedDoubleBothPresses", {kClick, kClick, kDouble}, true},
                    ActivationCase{"XEmbedTriple", {kClick, kDouble, kClick}, true},
                    ActivationCase{"BurstOfThree", {kClick, kClick, kClick}, true},
                    ActivationCase{"BurstOfFour", {kClick, kClick, kClick, kClick}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The first click has already run its course and its menu is open. The two that follow make a
// double click, which has to close that menu as well as show the window.
TEST_F(MainWindowTest, ADoubleClickClosesTheMenuOfAnEarlierClick) {
    Init();
    auto* tray = Get<QSystemTrayIcon>("TrayIcon_main");
    emit tray->activated(kClick);
    ASSERT_EVENTUALLY(Get<QMenu>("PopupMenu_main")->isVisible());
    emit tray->activated(kClick);
    emit tray->activated(kClick);
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(Get<QMenu>("PopupMenu_main")->isVisible());
}

// --- Keyboard and screen readers ---------------------------------------------------------

struct EnterCase {
    const char* name;
    const char* focus;  // object name; "edit" is the sound field's text field
    // Page that holds the focused widget, the key to press, and whether that key is expected to
    // hide the window.
    const char* page;
    Qt::Key key;
    bool hides;
};

class EnterTest : public MainWindowTest, public testing::WithParamInterface<EnterCase> {};

TEST_P(EnterTest, EnterIsOkUnlessAnotherButtonHasTheFocus) {
    Init();
    form->show();
    // The page is brought to the front first, because a widget on a hidden tab page cannot take
    // the focus.
    Get<QTabWidget>("PageControl1")->setCurrentWidget(Get<QWidget>(GetParam().page));
    QWidget* focus = Get<QWidget>(GetParam().focus);
    focus->setFocus();
    QTest::keyClick(focus, GetParam().key);
    EXPECT_EQ(form->isVisible(), !GetParam().hides);
    // Holds for all cases: Enter on a focused plus or minus button must neither close the window
    // nor change the time.
    EXPECT_EQ(Digits(), QStringList({"0", "00", "00", "00"}));
}

INSTANTIATE_TEST_SUITE_P(
    Focus, EnterTest,
    testing::Values(EnterCase{"SoundField", "edit", "ts_setup", Qt::Key_Return, true},
                    EnterCase{"SoundFieldKeypad", "edit", "ts_setup", Qt::Key_Enter, true},
                    EnterCase{"Tabs", "PageControl1", "ts_timer", Qt::Key_Return, true},
                    EnterCase{"Ok", "button_ok", "ts_timer", Qt::Key_Return, true},
                    EnterCase{"Plus", "Button_addmin", "ts_timer", Qt::Key_Return, false},
                    EnterCase{"Minus", "Button_subsec", "ts_timer", Qt::Key_Enter, false},
                    EnterCase{"Browse", "browse", "ts_setup", Qt::Key_Return, false},
                    EnterCase{"TestSound", "sb_testsound", "ts_setup", Qt::Key_Return, false},
                    EnterCase{"EscapeIsNotOk", "edit", "ts_setup", Qt::Key_Escape, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, ControlsHaveNamesForScreenReaders) {
    Init({"-h2", "-m5"});
    // The signs "+" and "-" alone do not tell the buttons apart, so the spoken names add the unit.
    // The digit labels speak their value with its unit, here from a countdown of 2 hours 5
    // minutes.
    const std::pair<const char*, const char*> names[] = {
        {"Button_adddays", "Days +"},   {"Button_subdays", "Days -"},
        {"Button_addhours", "Hours +"}, {"Button_subhours", "Hours -"},
        {"Button_addmin", "Minutes +"}, {"Button_submin", "Minutes -"},
        {"Button_addsec", "Seconds +"}, {"Button_subsec", "Seconds -"},
        {"l_days", "0 days"},           {"l_hours", "02 hours"},
        {"l_min", "05 minutes"},        {"l_sec", "00 seconds"},
        {"edit", "Sound filename"},     {"browse", "Choose sound file..."}};
    for (const auto& [object, name] : names) {
        EXPECT_EQ(Get<QWidget>(object)->accessibleName(), QString::fromUtf8(name)) << object;
    }
    // The + and - keep their visible sign.
    EXPECT_EQ(Get<QPushButton>("Button_addhours")->text(), "+");
    // The digit fields' names follow the time.
    Tick(1);
    EXPECT_EQ(Get<QLabel>("l_sec")->accessibleName(), "59 seconds");
    EXPECT_EQ(Get<QLabel>("l_min")->accessibleName(), "04 minutes");
}

TEST_F(MainWindowTest, ExitAndClosingEndTheProgram) {
    Init();
    // The zero-delay timer fires once exec is running. Triggering Exit beforehand would have no
    // loop to end, and exec would then not return.
    QTimer::singleShot(0, [&] { Get<QAction>("action_file_exit")->trigger(); });
    EXPECT_EQ(QApplication::exec(), 0);

    form->show();
    // Closing has to end the loop by the form's own doing, because app() switched off quitting
    // with the last window.
    QTimer::singleShot(0, [&] { form->close(); });
    EXPECT_EQ(QApplication::exec(), 0);
}

TEST_F(MainWindowTest, HelpOpensThePageBesideTheWorkingDirectoryOrWhereTheProgramLies) {
    Init();
    // The program lies in root/app/bin; it runs in root/work/bin.
    QTemporaryDir root;
    ASSERT_TRUE(QDir(root.path()).mkpath("work/bin"));
    ASSERT_TRUE(QDir(root.path()).mkpath("app/bin"));
    // Tells the form where its program file lies, so the search beside the program looks inside
    // the temporary folder instead of beside the test binary.
    form->ProgramFile = (root.path() + "/app/bin/quorle").toStdString();
    const QString previous = QDir::currentPath();
    QDir::setCurrent(root.path() + "/work/bin");

    // No page anywhere: the error names the usual place and no browser starts.
    Get<QAction>("Action_help_contents")->trigger();
    // The path expected here is work/html, the sibling of the working directory work/bin, which is
    // the first place in the search.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("HTMLHelpDatabase_main"), std::string::npos);
    // The message names it with the platform's own separators.
    EXPECT_NE(errors[0].find(
                  QDir::toNativeSeparators(root.path() + "/work/html/welcome.html").toStdString()),
              std::string::npos);
    EXPECT_TRUE(opened.empty());

    // Pages appear one by one, each where it wins over the ones before.
    for (const char* place : {"app/share/pendly/html", "app/html", "work/html"}) {
        SCOPED_TRACE(place);
        ASSERT_TRUE(QDir(root.path()).mkpath(place));
        QFile page(root.path() + "/" + place + "/welcome.html");
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
        page.close();
        opened.clear();
        Get<QAction>("Action_help_contents")->trigger();
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0], QUrl::fromLocalFile(root.path() + "/" + place + "/welcome.html"));
    }
    // Still just the error from the first try: finding a page reports nothing.
    EXPECT_EQ(errors.size(), 1u);

    // A browser that cannot be started is reported.
    form->OpenUrl = [](const QUrl&) { return false; };
    Get<QAction>("Action_help_contents")->trigger();
    EXPECT_EQ(errors.size(), 2u);
    // The working directory belongs to the whole process, and the temporary folder is removed when
    // root goes out of scope, so the earlier directory is restored first.
    QDir::setCurrent(previous);
}

TEST_F(MainWindowTest, AnErrorInAHandlerIsReportedAndTheProgramGoesOn) {
    Init();
    // Guarded catches the exception and passes its text to the installed reporter, which here
    // fills errors. The command afterwards shows that the form still works.
    Guarded([] { throw std::runtime_error("boom"); });
    ASSERT_EQ(errors, std::vector<std::string>{"boom"});
    Get<QAction>("a_timer_add1m")->trigger();
    EXPECT_EQ(form->Engine.State, STATE_ACTIVE);
}

}  // namespace
