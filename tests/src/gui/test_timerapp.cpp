/*
 * Runs the whole timer program inside the test process and checks what its tray, window, menus and
 * dialogs show. The base fixture builds a TimerApp on settings, a player and a fake clock that
 * outlive it, and swaps the error reporter and the browser opener for recorders. Tests then start
 * it with command-line parameters, look up widgets, actions and timers by object name, send events
 * or trigger actions, and advance the clock in steps of 0.2 s, ticking the model by hand. Derived
 * fixtures rebuild the program without a tray, with presets in a private configuration folder, or
 * with further timers. A rebuild replaces the window and all that was looked up in it, so pointers
 * must be fetched again afterwards.
 */
#include <functional>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QTranslator>
#include <QTreeWidget>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include "core/settings.h"
#include "core/wavsound.h"
#include "eventually.h"
#include "fake_clock.h"
#include "find_child.h"
#include "gui/common/errors.h"
#include "gui/common/product.h"
#include "gui/model/settingscontroller.h"
#include "gui/model/timerlist.h"
#include "gui/model/timermodel.h"
#include "gui/timerapp.h"
#include "gui/tray/trayicon.h"
#include "gui/window/digitcolour.h"
#include "gui/window/filenameedit.h"
#include "gui/window/mainwindow.h"
#include "gui/window/preseteditor.h"
#include "widget_app.h"

namespace {

// Qt needs its application object before the first widget is made. The fixture therefore calls
// this in its first member initialiser, ahead of the settings and the program.
QApplication& app() { return WidgetApplication(); }

// The program under test and all that is recorded about it. The recorders hold this fixture by
// pointer, so they must be gone, or replaced, before it is destroyed; TearDown sees to the
// reporter and to the program.
class MainWindowTest : public testing::Test {
protected:
    void SetUp() override {
        app();
        // Installed before Make, so that an error raised while the program is being built lands in
        // errors as well. The call hands back the reporter it replaces, which TearDown puts in
        // place again.
        previousReporter =
            setErrorReporter([this](const QString& m) { errors.push_back(m.toStdString()); });
        Make(true);
    }
    // Builds the program anew, with or without a tray, on the same settings, player and clock.
    // SetUp calls it once; tests and derived fixtures call it again for another kind of tray,
    // another stored configuration or a fresh start. What was recorded in errors, balloons and
    // opened is kept across a call. The new program is not started yet: Init does that.
    void Make(bool trayAvailable) {
        // Without this the assignment below would build the new program while the old one still
        // lives, since make_unique runs before unique_ptr lets go of its former object. Two
        // programs would then share the settings and the clock for a moment.
        shell.reset();
        shell = std::make_unique<TimerApp>(settings, player, clock, trayAvailable);
        // Borrowed from the shell and valid until the next Make or TearDown, so it is renewed with
        // each build.
        form = &shell->window();
        // The alarm plays the default sound, whatever an earlier run left in the store.
        settings.setSoundPath(settings.defaultSoundPath());
        // Neither kept until dismissed nor repeated. A test about a kept or repeating alarm has to
        // set that after SetUp, and again after a later Make, because this line takes it back.
        settings.setAlarm({});
        // Records the address instead of starting a browser, and answers true for success. The
        // opener belongs to the program just built, so it is replaced in each Make; a test of the
        // failing case puts in one that answers false.
        shell->help().openUrl = [this](const QUrl& url) {
            opened.push_back(url);
            return true;
        };
        // The tray belongs to the new program as well, and the former connection ended with the
        // former tray, so the recorder is attached again here.
        connect();
    }
    void TearDown() override {
        // The program goes first, while the recording reporter is still in place, so an error on
        // the way down reaches the recorder. Only then is the former reporter restored; the
        // recorder captures this fixture and must not outlive it.
        shell.reset();
        setErrorReporter(previousReporter);
    }
    // Titles and texts are appended together, so the same index in both vectors is the same
    // balloon. The timeout is that of the latest balloon alone. The slot has no receiver object,
    // so the connection lasts as long as the tray that sends.
    void connect() {
        QObject::connect(&shell->tray(), &TrayIcon::messageShown,
                         [this](const QString& title, const QString& text, int timeout) {
                             balloonTitles.push_back(title);
                             balloons.push_back(text);
                             balloonTimeout = timeout;
                         });
    }
    // Starts the program as main would, with the parameters but without the program's own name.
    // With none given, nothing is set and the timer is stopped. Some tests call it repeatedly on
    // one program to begin again from other parameters.
    void Init(std::vector<std::string> params = {}) { shell->start(params); }
    // A part of the window, or of the program around it (the tray, the timer, the commands).
    template <class T>
    T* Get(const char* name) const {
        // Made to exist before the search, so that tests can reach a page's widgets while the
        // window is still hidden. A test that checks that something has not been built yet must
        // ask form->findChild directly, because this call would build it.
        form->createWidgets();  // what a shown window has
        if (T* part = form->findChild<T*>(QString::fromLatin1(name))) return part;
        // findChild looks through descendants and not at the object it is called on, so the tray's
        // menu itself is compared by hand. For a type that a QMenu is not, the cast gives null and
        // the search goes on.
        if (auto* menu = qobject_cast<T*>(shell->trayMenu()); menu && menu->objectName() == name)
            return menu;
        return FindChild<T>(*shell, name);
    }
    TimerModel& model() const { return shell->model(); }

    QString Hint() const { return Get<QSystemTrayIcon>("trayIcon")->toolTip(); }
    // Days, hours, minutes and seconds as the labels show them, so the tests compare displayed
    // text and not the model's numbers. The days have no leading zero and the others have two
    // digits: a minute and a second read 0, 00, 01, 01.
    QStringList Digits() const {
        return {Get<QLabel>("daysDigits")->text(), Get<QLabel>("hoursDigits")->text(),
                Get<QLabel>("minutesDigits")->text(), Get<QLabel>("secondsDigits")->text()};
    }
    // The minutes field stands for all four. WindowText is the palette role a QLabel draws its
    // text with.
    QColor DigitColour() const {
        return Get<QLabel>("minutesDigits")->palette().color(QPalette::WindowText);
    }
    // The model keeps milliseconds; dividing by 1000.0 rather than 1000 keeps the fraction, so
    // 59800 gives 59.8.
    double LeftSeconds() const { return model().time().left.count() / 1000.0; }
    // Moves the fake clock in steps of 0.2 s and ticks the model by hand, since no event loop runs
    // here. The small margin keeps a sum that falls a hair short of the target from adding a step:
    // Tick(1) makes five steps, Tick(60.2) makes 301. A span that is no multiple of 0.2 is rounded
    // up to the next step.
    void Tick(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.2) {
            clock.Advance(0.2);
            // The clock goes on in any case, but the tick comes only while the program's own timer
            // would bring it. In the alarm or while paused, time passes and the model is not
            // called, as in the running program.
            if (Get<QTimer>("tickTimer")->isActive()) model().tick();
        }
    }
    // Adds a minute and lets 60.2 s pass, one step more than the minute, so that rounding in the
    // clock's sum cannot leave a sliver of time. It reaches the alarm from a stopped timer or from
    // an earlier alarm; with other time still on the timer the minute would come on top. A failed
    // ASSERT here leaves this helper and not the calling test.
    void ToAlarm() {
        Get<QAction>("add1MinuteAction")->trigger();
        Tick(60.2);
        ASSERT_EQ(model().state(), CountdownState::Alarm);
    }

    QApplication& application = app();  // first: the program's path comes from it
    FakeClock clock;
    Settings settings{programFilePath()};
    const WavPlayer player;
    // Owns the window, the tray, the model and the commands; form and whatever Get returns point
    // into it.
    std::unique_ptr<TimerApp> shell;
    MainWindow* form = nullptr;
    // Zero is also the timeout of a balloon that is kept until clicked, so a test for 0 means
    // something only together with a check that a balloon was shown.
    int balloonTimeout = 0;
    // Filled by the reporter set in SetUp. Most tests that expect no trouble end by checking that
    // it is empty.
    std::vector<std::string> errors;
    // The addresses the help would have opened, in order.
    std::vector<QUrl> opened;
    std::vector<QString> balloons;
    std::vector<QString> balloonTitles;
    ErrorReporter previousReporter;
};

// --- Start-up -------------------------------------------------------------------------

struct StartCase {
    // Parameters as on the command line, one string each, without the program's name.
    std::vector<std::string> params;
    CountdownState state;
    // The tray's tooltip right after the start, before the clock has moved.
    const char* hint;
    QStringList digits;
};

// Joins the program's fixture with the table below, so each row gets a program of its own through
// SetUp.
class StartUpTest : public MainWindowTest, public testing::WithParamInterface<StartCase> {};

// One start has to show the same state in each place: model, tooltip, digits, colour and tick
// timer. Green digits and a running timer go with counting, black digits and a still timer with a
// stopped one. With a tray the window stays hidden.
TEST_P(StartUpTest, TheCommandLinePresetsAndStarts) {
    Init(GetParam().params);
    EXPECT_EQ(model().state(), GetParam().state);
    EXPECT_EQ(Hint(), QString::fromLatin1(GetParam().hint));
    EXPECT_EQ(Digits(), GetParam().digits);
    EXPECT_EQ(Get<QTimer>("tickTimer")->isActive(), GetParam().state == CountdownState::Active);
    EXPECT_EQ(DigitColour(),
              GetParam().state == CountdownState::Active ? QColor(0, 0x80, 0) : QColor(Qt::black));
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(Get<QSystemTrayIcon>("trayIcon")->isVisible());
    EXPECT_TRUE(errors.empty());
}

// Values of several options add up, and fractions count: -h1.5 is 5400 s, the same as -h1 with
// -m30. A span of 0.3 s counts although it shows 0 sec. Parameters that do not read are passed
// over without an error, and a number apart from its option is not joined to it. 1e999 is beyond a
// double's range and ends at the largest span: 24855 days, 3 h, 14 min and 7 s, which is
// 2147483647 s.
INSTANTIATE_TEST_SUITE_P(
    Arguments, StartUpTest,
    testing::Values(
        StartCase{{}, CountdownState::Inactive, "Timer is stopped!", {"0", "00", "00", "00"}},
        StartCase{{"-m5"}, CountdownState::Active, "5 min, 0 sec", {"0", "00", "05", "00"}},
        StartCase{{"-h1", "-m30"},
                  CountdownState::Active,
                  "1 hours, 30 min, 0 sec",
                  {"0", "01", "30", "00"}},
        StartCase{
            {"-h1.5"}, CountdownState::Active, "1 hours, 30 min, 0 sec", {"0", "01", "30", "00"}},
        StartCase{{"-d1"}, CountdownState::Active, "1 days, 0 sec", {"1", "00", "00", "00"}},
        StartCase{{"-s0.3"}, CountdownState::Active, "0 sec", {"0", "00", "00", "00"}},
        StartCase{{"junk", "-q", "-m", "5", "-mx"},
                  CountdownState::Inactive,
                  "Timer is stopped!",
                  {"0", "00", "00", "00"}},
        StartCase{{"-m1e999"},
                  CountdownState::Active,
                  "24855 days, 3 hours, 14 min, 7 sec",
                  {"24855", "03", "14", "07"}}));

// With 0.3 s set, the first tick at 0.2 s finds 0.1 s left and counts on; the second, at 0.4 s,
// finds the end passed and rings. The five seconds after that must bring no second balloon,
// because the alarm set in Make is not repeated.
TEST_F(MainWindowTest, AQuickSpanRingsOnTheFirstTickThatFindsNothingLeft) {
    Init({"-s0.3"});
    Tick(0.2);
    EXPECT_EQ(model().state(), CountdownState::Active);
    Tick(0.2);
    EXPECT_EQ(model().state(), CountdownState::Alarm);
    EXPECT_EQ(Hint(), "ALARM! Time is up!");
    EXPECT_EQ(balloons, std::vector<QString>{"Time is up!"});
    EXPECT_EQ(balloonTimeout, 3000);
    EXPECT_EQ(DigitColour(), QColor(Qt::red));
    EXPECT_FALSE(Get<QTimer>("tickTimer")->isActive());  // no periodic work in the alarm
    Tick(5);
    EXPECT_EQ(balloons.size(), 1u);
}

TEST_F(MainWindowTest, TheWindowAsDesigned) {
    Init();
    EXPECT_EQ(form->windowTitle(), "Kestum test_timerapp Setup");  // the running program's name
    EXPECT_EQ(form->size(), QSize(418, 312));
    EXPECT_EQ(Get<QTabWidget>("pages")->currentWidget(), Get<QWidget>("timerPage"));
    EXPECT_EQ(Get<QTabWidget>("pages")->tabText(0), "Timer");
    EXPECT_EQ(Get<QTabWidget>("pages")->tabText(1), "Setup");
    // Laid out, not placed: the fields left to right, each sign under its digits, OK at
    // the bottom right.
    form->show();
    // Widgets may sit in different parents, so their centres are mapped to the window before they
    // are compared. The positions mean something only once the window is shown and its layout has
    // run.
    const auto centre = [&](const char* name) {
        auto* w = Get<QWidget>(name);
        return w->mapTo(form, w->rect().center());
    };
    EXPECT_LT(centre("daysDigits").x(), centre("hoursDigits").x());
    EXPECT_LT(centre("hoursDigits").x(), centre("minutesDigits").x());
    EXPECT_LT(centre("minutesDigits").x(), centre("secondsDigits").x());
    EXPECT_LT(centre("secondsDigits").y(), centre("secondsMinusButton").y());
    EXPECT_LT(centre("secondsPlusButton").x(), centre("secondsMinusButton").x());
    EXPECT_GT(centre("okButton").x(), form->width() / 2);
    EXPECT_GT(centre("okButton").y(), centre("pauseButton").y());
    EXPECT_TRUE(Get<QPushButton>("okButton")->isDefault());
    EXPECT_TRUE(Get<QLabel>("daysDigits")->font().fixedPitch());
    // Between 35 and 59 pixels, which leaves room for whatever fixed-pitch font the system
    // provides.
    EXPECT_NEAR(QFontMetrics(Get<QLabel>("daysDigits")->font()).height(), 47, 12);
    EXPECT_EQ(Get<QToolButton>("startButton")->defaultAction(), Get<QAction>("startAction"));
    EXPECT_EQ(Get<QToolButton>("testSoundButton")->text(), "Test sound...");
    // Sent by hand, so the test need not wait for a resting pointer. Qt shows a widget's tooltip
    // in answer to this event, so a button with one set would make QToolTip visible.
    QHelpEvent tip(QEvent::ToolTip, QPoint(5, 5),
                   Get<QToolButton>("pauseButton")->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(Get<QToolButton>("pauseButton"), &tip);
    EXPECT_FALSE(QToolTip::isVisible());  // no tool-tips anywhere on the window

    QStringList menu;
    for (QAction* a : Get<QMenu>("trayMenu")->actions())
        menu << (a->isSeparator() ? "-" : a->text());
    EXPECT_EQ(menu, (QStringList{"Setup...", "-", "Set/add 1 min", "Set/add 10 min",
                                 "Set/add 1 hour", "Set time...", "New timer...", "-", "Pause",
                                 "Start", "-", "About...", "Contents...", "-", "E&xit"}));
    // One set of actions (thirteen, with Set time..., New timer... and the window's "Save as
    // preset...")
    // serves the menus, the buttons and the window; each of the two menus (the tray's and
    // the window's) adds only its four separators and its own menu action.
    EXPECT_EQ(shell->findChildren<QAction*>(QString(), Qt::FindChildrenRecursively).size() +
                  form->findChildren<QAction*>(QString(), Qt::FindChildrenRecursively).size() +
                  shell->trayMenu()->findChildren<QAction*>().size(),
              13 + 2 * 5);
    EXPECT_EQ(Get<QAction>("quitAction")->statusTip(), "Exit|Quits the application");
    EXPECT_EQ(Get<QAction>("add10MinutesAction")->statusTip(),
              "Set/add 10 minutes to current timer");
    // Right after start-up with nothing set, the menu shows Pause and Start greyed.
    EXPECT_FALSE(Get<QAction>("pauseAction")->isEnabled());
    EXPECT_FALSE(Get<QAction>("startAction")->isEnabled());
    EXPECT_FALSE(Get<QAction>("resetAction")->isEnabled());
}

// A start into the tray must not pay for widgets nobody sees. What happened to the countdown
// before the pages exist has to be in them when they appear: five minutes, one more from the menu
// and a second gone make 5 min, 59 sec, in the tooltip first and then in the digits.
TEST_F(MainWindowTest, AHiddenWindowBuildsItsPagesWhenFirstShownWithWhatTheCountdownWrote) {
    Init({"-m5"});
    // Nothing of the pages yet, and no text field or button inside the sound field.
    EXPECT_EQ(form->findChild<QTabWidget*>(), nullptr);
    // Asked of the window directly and not through Get, which would build the widgets first and so
    // make these checks fail.
    EXPECT_EQ(form->findChild<QAbstractButton*>(), nullptr);
    EXPECT_EQ(form->findChild<QLineEdit*>(), nullptr);
    EXPECT_EQ(form->findChild<FileNameEdit*>(), nullptr);
    // The path in the settings, to be compared with the sound field once that exists.
    const QString loaded = QString::fromStdString(settings.soundPath());  // read at start
    EXPECT_FALSE(loaded.isEmpty());

    // The tray menu works at once.
    auto* menu = Get<QMenu>("trayMenu");
    EXPECT_EQ(menu->actions().size(), 15);
    Get<QAction>("add1MinuteAction")->trigger();
    Tick(1);
    EXPECT_EQ(Hint(), "5 min, 59 sec");

    form->show();
    auto* pages = FindChild<QTabWidget>(*form, "pages");
    EXPECT_EQ(pages->currentWidget(), FindChild<QWidget>(*form, "timerPage"));
    EXPECT_TRUE(FindChild<QLabel>(*form, "minutesDigits")->isVisible());
    EXPECT_TRUE(FindChild<QPushButton>(*form, "okButton")->isVisible());
    EXPECT_FALSE(FindChild<QPushButton>(*form, "okButton")->icon().isNull());
    EXPECT_EQ(Digits(), (QStringList{"0", "00", "05", "59"}));
    EXPECT_EQ(DigitColour(), QColor(0, 0x80, 0));
    auto* sound = FindChild<FileNameEdit>(*form, "soundEdit");
    EXPECT_EQ(sound->parent(), FindChild<QWidget>(*form, "setupPage"));
    EXPECT_EQ(sound->lineEdit()->text(), loaded);
    EXPECT_TRUE(FindChild<QToolButton>(*form, "pauseButton")->isEnabled());   // Pause
    EXPECT_FALSE(FindChild<QToolButton>(*form, "startButton")->isEnabled());  // Start
    // Once built, the pages follow the ticks: 5:59 becomes 5:58.
    Tick(1);
    EXPECT_EQ(Digits(), (QStringList{"0", "00", "05", "58"}));
}

// --- The +/- buttons ------------------------------------------------------------------

struct PressCase {
    const char* button;
    // Seconds, signed: what one press adds to the span.
    double amount;
};

class PlusMinusTest : public MainWindowTest, public testing::WithParamInterface<PressCase> {};

// Three mouse buttons, each with and without Shift, must do the same, as nothing but the press
// itself counts. The release is sent too, to show that it adds nothing more.
TEST_P(PlusMinusTest, AnyMouseButtonAddsItsAmountOncePerPressAndKeepsTheState) {
    Init();
    auto* button = Get<QPushButton>(GetParam().button);
    ASSERT_NE(button, nullptr);
    const double amount = GetParam().amount;
    const Qt::MouseButton mouse[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
    const Qt::KeyboardModifiers mods[] = {Qt::NoModifier, Qt::ShiftModifier};
    for (Qt::MouseButton m : mouse) {
        for (Qt::KeyboardModifiers k : mods) {
            SCOPED_TRACE(testing::Message() << "mouse " << m << " modifiers " << k);
            // Stopped with 3 days set: the span moves by the amount and stays stopped.
            model().reset();
            // Three days leave room for the largest step down twice: 259200 s less 86400 s while
            // stopped is 172800 s, and less 86400 s again while running is 86400 s. So no row
            // reaches zero and rings.
            model().nudge(3 * 86400.0);
            QTest::mousePress(button, m, k);
            QTest::mouseRelease(button, m, k);
            EXPECT_EQ(model().state(), CountdownState::Inactive);
            EXPECT_NEAR(LeftSeconds(), 3 * 86400.0 + amount, 1e-3);
            EXPECT_TRUE(Hint().endsWith(" (paused)"));

            // Running: the end moves, still running.
            Get<QAction>("startAction")->trigger();
            QTest::mousePress(button, m, k);
            QTest::mouseRelease(button, m, k);
            EXPECT_EQ(model().state(), CountdownState::Active);
            // The clock has not moved since the start, so this tick takes nothing off, and the
            // expected span is the three days plus exactly two amounts.
            model().tick();
            EXPECT_NEAR(LeftSeconds(), 3 * 86400.0 + 2 * amount, 1e-3);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, PlusMinusTest,
    testing::Values(PressCase{"daysPlusButton", 86400}, PressCase{"daysMinusButton", -86400},
                    PressCase{"hoursPlusButton", 3600}, PressCase{"hoursMinusButton", -3600},
                    PressCase{"minutesPlusButton", 60}, PressCase{"minutesMinusButton", -60},
                    PressCase{"secondsPlusButton", 1}, PressCase{"secondsMinusButton", -1}));

// While stopped, the span ends at nothing: a minus neither goes below zero nor rings. With nothing
// set, Start stays greyed.
TEST_F(MainWindowTest, SecondsMinusWhileStoppedWithNothingSetChangesNothing) {
    Init();
    QTest::mouseClick(Get<QPushButton>("secondsMinusButton"), Qt::LeftButton);
    EXPECT_EQ(Hint(), "Timer is stopped!");
    EXPECT_EQ(Digits(), (QStringList{"0", "00", "00", "00"}));
    EXPECT_FALSE(Get<QAction>("startAction")->isEnabled());
}

// Inactive covers both a timer with nothing set and a paused one with time on it. The tooltip's
// "(paused)" and the enabled Start and Reset tell the second from the first.
TEST_F(MainWindowTest, MinutesPlusWhileStoppedShowsAPausedMinute) {
    Init();
    QTest::mouseClick(Get<QPushButton>("minutesPlusButton"), Qt::LeftButton);
    EXPECT_EQ(model().state(), CountdownState::Inactive);
    EXPECT_EQ(Digits(), (QStringList{"0", "00", "01", "00"}));
    EXPECT_EQ(DigitColour(), QColor(Qt::black));
    EXPECT_EQ(Hint(), "1 min, 0 sec (paused)");
    EXPECT_TRUE(Get<QAction>("startAction")->isEnabled());
    EXPECT_TRUE(Get<QAction>("resetAction")->isEnabled());
}

// While counting, a minus that goes past the end is not cut off at zero as it is when stopped: ten
// minutes less an hour means the time is up, and the alarm comes at once, without waiting for a
// tick.
TEST_F(MainWindowTest, HoursMinusWhileCountingTenMinutesRingsAtOnce) {
    Init({"-m10"});
    QTest::mouseClick(Get<QPushButton>("hoursMinusButton"), Qt::LeftButton);
    EXPECT_EQ(model().state(), CountdownState::Alarm);
    EXPECT_EQ(balloons.size(), 1u);
}

// Each press in the alarm rings again, so the balloons can be counted: one from the alarm, a
// second from the plus, a third when the minute then started runs out, a fourth from the minus.
// The plus leaves a minute for Start to count; the minus leaves nothing, so Start is greyed.
TEST_F(MainWindowTest, PlusOrMinusInTheAlarmRepeatsIt) {
    Init();
    ToAlarm();
    QTest::mouseClick(Get<QPushButton>("minutesPlusButton"), Qt::RightButton);
    EXPECT_EQ(model().state(), CountdownState::Alarm);
    EXPECT_EQ(balloons.size(), 2u);
    EXPECT_TRUE(Get<QAction>("startAction")->isEnabled());
    Get<QAction>("startAction")->trigger();
    EXPECT_EQ(model().state(), CountdownState::Active);
    EXPECT_EQ(Digits(), (QStringList{"0", "00", "01", "00"}));

    Tick(60.2);
    QTest::mouseClick(Get<QPushButton>("minutesMinusButton"), Qt::MiddleButton);
    EXPECT_EQ(model().state(), CountdownState::Alarm);
    EXPECT_EQ(balloons.size(), 4u);
    EXPECT_FALSE(Get<QAction>("startAction")->isEnabled());
}

// These buttons act on a mouse press alone. Qt's own button would take Space as a click, which
// would change the time by accident when the focus happens to rest on one. The window is shown so
// that the button can hold the focus.
TEST_F(MainWindowTest, SpaceOrEnterOnAFocusedButtonDoesNothing) {
    Init();
    form->show();
    Get<QPushButton>("minutesPlusButton")->setFocus();
    QTest::keyClick(Get<QPushButton>("minutesPlusButton"), Qt::Key_Space);
    QTest::keyClick(Get<QPushButton>("minutesPlusButton"), Qt::Key_Return);
    QTest::keyClick(Get<QPushButton>("minutesPlusButton"), Qt::Key_Enter);
    EXPECT_EQ(Hint(), "Timer is stopped!");
    EXPECT_LE(LeftSeconds(), 0);
}

// --- Commands -------------------------------------------------------------------------

TEST_F(MainWindowTest, AddCommandsFromEveryState) {
    // Walks one timer through the states: stopped, counting, paused, alarm. Set/add counts on from
    // the time that is there, whether running or paused, and begins from nothing in the alarm. So
    // two minutes paused and ten added give 720 s, while the hour added in the alarm gives exactly
    // 3600 s.
    Init();
    Get<QAction>("add1MinuteAction")->trigger();  // stopped: one minute, counting
    EXPECT_EQ(model().state(), CountdownState::Active);
    EXPECT_NEAR(LeftSeconds(), 60, 1e-3);
    Get<QAction>("add1MinuteAction")->trigger();  // counting: one more
    EXPECT_NEAR(LeftSeconds(), 120, 1e-3);
    Get<QAction>("pauseAction")->trigger();
    Get<QAction>("add10MinutesAction")->trigger();  // paused: 2 + 10 minutes, counting
    EXPECT_EQ(model().state(), CountdownState::Active);
    EXPECT_NEAR(LeftSeconds(), 720, 1e-3);
    Tick(720.2);
    ASSERT_EQ(model().state(), CountdownState::Alarm);
    Get<QAction>("add1HourAction")->trigger();  // alarm: one hour, counting
    EXPECT_EQ(model().state(), CountdownState::Active);
    EXPECT_NEAR(LeftSeconds(), 3600, 1e-3);
    EXPECT_EQ(Hint(), "1 hours, 0 sec");
    Get<QAction>("resetAction")->trigger();
    EXPECT_EQ(Hint(), "Timer is stopped!");
    EXPECT_FALSE(form->isVisible());  // commands never show the window
}

// An alarm has no time left to keep, so Pause ends it instead of pausing: the timer is stopped
// with nothing set, and both Start and Reset are greyed.
TEST_F(MainWindowTest, PauseInTheAlarmStops) {
    Init();
    ToAlarm();
    EXPECT_TRUE(Get<QAction>("pauseAction")->isEnabled());
    Get<QAction>("pauseAction")->trigger();
    EXPECT_EQ(Hint(), "Timer is stopped!");
    EXPECT_EQ(DigitColour(), QColor(Qt::black));
    EXPECT_FALSE(Get<QAction>("startAction")->isEnabled());
    EXPECT_FALSE(Get<QAction>("resetAction")->isEnabled());
}

// --- The alarm kept until dismissed and repeated -------------------------------------------

TEST_F(MainWindowTest, WithoutANotificationServiceTheBalloonComesWithEachPlay) {
    Init();
    // Kept until dismissed and played again every 5 s.
    settings.setAlarm({true, 5});
    ToAlarm();
    EXPECT_EQ(balloons, std::vector<QString>{"Time is up!"});
    EXPECT_EQ(balloonTimeout, 0);  // kept until clicked
    // The repeat is called by hand once the fake clock has moved, because the program's repeat
    // timer runs on real time and would need an event loop.
    clock.Advance(5);
    model().repeatAlarm();
    EXPECT_EQ(balloons.size(), 2u);
    EXPECT_EQ(balloonTimeout, 0);
}

// The tray icon's signal is emitted as the desktop would send it. Dismissed, the alarm stops its
// repeat timer, and a repeat that is called nevertheless shows no further balloon.
TEST_F(MainWindowTest, AClickOnTheBalloonDismissesTheAlarmItShows) {
    Init();
    settings.setAlarm({true, 5});
    ToAlarm();
    ASSERT_EQ(balloons.size(), 1u);  // no notification service here: the balloon shows it
    EXPECT_TRUE(model().alarmWaiting());
    emit Get<QSystemTrayIcon>("trayIcon")->messageClicked();
    EXPECT_FALSE(model().alarmWaiting());
    EXPECT_FALSE(Get<QTimer>("repeatTimer")->isActive());
    clock.Advance(5);
    model().repeatAlarm();
    EXPECT_EQ(balloons.size(), 1u);
}

// Each way of opening the window, or of giving a command, counts as having seen the alarm. The
// rows hold functions that reach the program by reference, so they can be listed before Init and
// run later.
TEST_F(MainWindowTest, OpeningTheWindowDismissesTheAlarm) {
    const struct {
        const char* name;
        bool shown;  // the window is open already when the alarm comes
        // Does what the user does; by the time it returns the alarm must no longer be waiting.
        std::function<void()> open;
    } ways[] = {
        {"setup", false, [&] { Get<QAction>("setupAction")->trigger(); }},
        {"double click", false, [&] { shell->trayDoubleClicked(); }},
        {"click on the shown window", true, [&] { shell->trayClicked(); }},
        {"window activated", true,
         [&] {
             QEvent activate(QEvent::WindowActivate);
             QCoreApplication::sendEvent(form, &activate);
         }},
        {"tray menu's command", false, [&] { Get<QAction>("resetAction")->trigger(); }},
    };
    Init();
    // Not kept until dismissed but repeated, which is enough for the alarm to wait for an answer
    // and for the repeat timer to run.
    settings.setAlarm({false, 5});
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        // Set in each round, since the ways before may have left the window open.
        form->setVisible(way.shown);
        // Lets the events of showing or hiding arrive before the alarm. A window activation
        // delivered afterwards would itself dismiss the alarm, before the way under test has been
        // tried.
        QCoreApplication::processEvents();
        ToAlarm();
        EXPECT_TRUE(model().alarmWaiting());
        EXPECT_TRUE(Get<QTimer>("repeatTimer")->isActive());
        way.open();
        EXPECT_FALSE(model().alarmWaiting());
        EXPECT_FALSE(Get<QTimer>("repeatTimer")->isActive());
    }
}

// OK closes nothing but the window: the countdown runs on, the tray icon stays, and the page in
// front is still there for the next time.
TEST_F(MainWindowTest, OkHidesAndNothingElse) {
    Init({"-m5"});
    form->show();
    Get<QTabWidget>("pages")->setCurrentWidget(Get<QWidget>("setupPage"));
    QTest::mouseClick(Get<QPushButton>("okButton"), Qt::LeftButton);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(model().state(), CountdownState::Active);
    EXPECT_TRUE(Get<QSystemTrayIcon>("trayIcon")->isVisible());
    EXPECT_EQ(Get<QTabWidget>("pages")->currentWidget(), Get<QWidget>("setupPage"));
}

// The first opening shows the Timer page, later ones the page last used. With a tray, a minimised
// window is hidden altogether, and the next opening has to clear the minimised state, or the
// window would come back as an icon on the task bar.
TEST_F(MainWindowTest, SetupShowsTheLastPageAndMinimisingHides) {
    Init();
    Get<QAction>("setupAction")->trigger();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(Get<QTabWidget>("pages")->currentWidget(), Get<QWidget>("timerPage"));
    Get<QTabWidget>("pages")->setCurrentWidget(Get<QWidget>("setupPage"));
    form->findChild<QPushButton*>("okButton")->click();
    Get<QAction>("setupAction")->trigger();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(Get<QTabWidget>("pages")->currentWidget(), Get<QWidget>("setupPage"));

    form->setWindowState(Qt::WindowMinimized);
    // The hiding follows the change of state through the event loop, so it is waited for and not
    // checked at once.
    ASSERT_EVENTUALLY(!form->isVisible());
    Get<QAction>("setupAction")->trigger();
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(form->windowState() & Qt::WindowMinimized);
}

// The tray redraws every picture it is handed: the same picture is not handed twice, and
// what it is handed is the picture drawn.
TEST_F(MainWindowTest, TheTrayIsHandedAPictureOnlyWhenItChanges) {
    Init();
    auto* tray = Get<QSystemTrayIcon>("trayIcon");
    const struct {
        // Seconds on the stopwatch's face; the hand is placed by it.
        double aSec;
        QRgb colour;
        int handed;  // new pictures handed over by this drawing
    } drawings[] = {
        {42.5, kBlack, 1},
        {42.5, kBlack, 0},
        {42.6, kBlack, 0},  // the hand's tip on the same
                            // pixel
        {42.5, kRed, 1},
        {30, kRed, 1},
        {30, kRed, 0},
        {30, kBlack, 1},
    };
    // The order of the rows matters: each drawing is compared with the one before it, not with all
    // earlier ones. A return to 42.5 in red counts as new because the colour changed, and 30 in
    // black because the last one was red.
    for (const auto& d : drawings) {
        const int before = shell->tray().pictureUpdates();
        shell->tray().drawStopwatch(32, d.aSec, d.colour);
        EXPECT_EQ(shell->tray().pictureUpdates() - before, d.handed) << d.aSec << ", " << d.colour;
        EXPECT_EQ(tray->icon().pixmap(32).toImage().convertToFormat(QImage::Format_RGB888),
                  shell->tray().picture())
            << d.aSec << ", " << d.colour;
    }
}

// The steps build on one another: hidden with a menu, shown by a double click, maximised, then
// minimised and hidden. Each tray signal is emitted by hand in the order a tray would send it.
TEST_F(MainWindowTest, TrayClicks) {
    Init();
    // Hidden: a single click opens the menu once the double-click interval has passed.
    emit Get<QSystemTrayIcon>("trayIcon")->activated(QSystemTrayIcon::Trigger);
    // Not yet, as a second click could still make this a double click. The menu opens from a
    // timer, so the next line has to let the event loop run.
    EXPECT_FALSE(Get<QMenu>("trayMenu")->isVisible());
    ASSERT_EVENTUALLY(Get<QMenu>("trayMenu")->isVisible());
    Get<QMenu>("trayMenu")->hide();
    EXPECT_FALSE(form->isVisible());

    // A double click (reported as a click, then a double click) shows the window and no menu.
    emit Get<QSystemTrayIcon>("trayIcon")->activated(QSystemTrayIcon::Trigger);
    emit Get<QSystemTrayIcon>("trayIcon")->activated(QSystemTrayIcon::DoubleClick);
    EXPECT_TRUE(form->isVisible());
    // No click is left pending that could still open the menu.
    ASSERT_EVENTUALLY(!Get<QTimer>("clickTimer")->isActive());
    EXPECT_FALSE(Get<QMenu>("trayMenu")->isVisible());
    EXPECT_EQ(Get<QTabWidget>("pages")->currentWidget(), Get<QWidget>("timerPage"));

    // Shown and maximised: a click restores it instead of opening the menu.
    form->setWindowState(Qt::WindowMaximized);
    shell->trayClicked();
    EXPECT_FALSE(Get<QMenu>("trayMenu")->isVisible());
    EXPECT_FALSE(form->windowState() & Qt::WindowMaximized);
    EXPECT_TRUE(form->isVisible());

    // Minimised and hidden: the double click brings it back in its normal state.
    form->setWindowState(Qt::WindowMinimized);
    // Minimising hides the window through the event loop, as in the test of Setup above.
    ASSERT_EVENTUALLY(!form->isVisible());
    shell->trayDoubleClicked();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized), Qt::WindowNoState);
}

// Activations as trays report them: an XEmbed tray reports a double click itself (after the
// click of its first press, and in some Qt versions of its second too); a StatusNotifier
// tray reports each click alone.
struct ActivationCase {
    const char* name;
    // Sent one after the other, without a pause.
    std::vector<QSystemTrayIcon::ActivationReason> reasons;
    // True if the window must come up, false if the menu must open; the test expects exactly one
    // of the two.
    bool window;
};

class TrayActivationTest : public MainWindowTest,
                           public testing::WithParamInterface<ActivationCase> {};

// Whatever mixture of clicks and double clicks a tray sends for one gesture, the outcome must be a
// menu for a single click and the window for more.
TEST_P(TrayActivationTest, OneClickOpensTheMenuMoreShowTheWindowAndNeverBoth) {
    Init();
    // No event loop runs between these signals, so the timer of the first click cannot run out in
    // the middle, and they count as one burst however slow the machine is.
    for (const auto reason : GetParam().reasons) {
        emit Get<QSystemTrayIcon>("trayIcon")->activated(reason);
    }
    // A pending single click has acted once its timer has run out.
    ASSERT_EVENTUALLY(!Get<QTimer>("clickTimer")->isActive());
    EXPECT_EQ(form->isVisible(), GetParam().window);
    EXPECT_EQ(Get<QMenu>("trayMenu")->isVisible(), !GetParam().window);
}

constexpr auto kClick = QSystemTrayIcon::Trigger;
constexpr auto kDouble = QSystemTrayIcon::DoubleClick;
// The longer bursts guard against counting in pairs: a third or fourth click must neither be taken
// as a new single click that opens the menu nor undo the showing of the window. XEmbedTriple has
// its extra click after the double one, where a pending click would open the menu late.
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

// The first click is given time to open its menu before the next two follow. Those arrive together
// and count as a double click, which has to take the open menu away as it shows the window.
TEST_F(MainWindowTest, ADoubleClickClosesTheMenuOfAnEarlierClick) {
    Init();
    auto* tray = Get<QSystemTrayIcon>("trayIcon");
    emit tray->activated(kClick);
    ASSERT_EVENTUALLY(Get<QMenu>("trayMenu")->isVisible());
    emit tray->activated(kClick);
    emit tray->activated(kClick);
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(Get<QMenu>("trayMenu")->isVisible());
}

// --- Keyboard and screen readers ---------------------------------------------------------

struct EnterCase {
    const char* name;
    const char* focus;  // object name; "edit" is the sound field's text field
    // The page the focused widget lies on.
    const char* page;
    Qt::Key key;
    // Whether the key acts as OK, which hides the window.
    bool hides;
};

class EnterTest : public MainWindowTest, public testing::WithParamInterface<EnterCase> {};

// Enter anywhere on the window works as OK, except on another button, where it must not hide the
// window from under the user. The digits are checked as well, so that Enter on a plus or minus
// does not change the time either.
TEST_P(EnterTest, EnterIsOkUnlessAnotherButtonHasTheFocus) {
    Init();
    form->show();
    // The page is brought to the front first, because a widget on a hidden page does not take the
    // focus until it becomes visible.
    Get<QTabWidget>("pages")->setCurrentWidget(Get<QWidget>(GetParam().page));
    QWidget* focus = Get<QWidget>(GetParam().focus);
    focus->setFocus();
    // Sent to the focused widget itself. A key that it leaves unused goes on to its parents, which
    // is how Enter in the text field can reach the window.
    QTest::keyClick(focus, GetParam().key);
    EXPECT_EQ(form->isVisible(), !GetParam().hides);
    EXPECT_EQ(Digits(), QStringList({"0", "00", "00", "00"}));
}

INSTANTIATE_TEST_SUITE_P(
    Focus, EnterTest,
    testing::Values(EnterCase{"SoundField", "edit", "setupPage", Qt::Key_Return, true},
                    EnterCase{"SoundFieldKeypad", "edit", "setupPage", Qt::Key_Enter, true},
                    EnterCase{"Tabs", "pages", "timerPage", Qt::Key_Return, true},
                    EnterCase{"Ok", "okButton", "timerPage", Qt::Key_Return, true},
                    EnterCase{"Plus", "minutesPlusButton", "timerPage", Qt::Key_Return, false},
                    EnterCase{"Minus", "secondsMinusButton", "timerPage", Qt::Key_Enter, false},
                    EnterCase{"Browse", "browse", "setupPage", Qt::Key_Return, false},
                    EnterCase{"TestSound", "testSoundButton", "setupPage", Qt::Key_Return, false},
                    EnterCase{"EscapeIsNotOk", "edit", "setupPage", Qt::Key_Escape, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, ControlsHaveNamesForScreenReaders) {
    Init({"-h2", "-m5"});
    // A sign alone tells a listener nothing, so each button's name carries its unit, and each
    // digit field's name is its number as shown plus the unit. The names edit and browse belong to
    // the parts inside the sound field.
    const std::pair<const char*, const char*> names[] = {
        {"daysPlusButton", "Days +"},       {"daysMinusButton", "Days -"},
        {"hoursPlusButton", "Hours +"},     {"hoursMinusButton", "Hours -"},
        {"minutesPlusButton", "Minutes +"}, {"minutesMinusButton", "Minutes -"},
        {"secondsPlusButton", "Seconds +"}, {"secondsMinusButton", "Seconds -"},
        {"daysDigits", "0 days"},           {"hoursDigits", "02 hours"},
        {"minutesDigits", "05 minutes"},    {"secondsDigits", "00 seconds"},
        {"edit", "Sound filename"},         {"browse", "Choose sound file..."}};
    for (const auto& [object, name] : names) {
        EXPECT_EQ(Get<QWidget>(object)->accessibleName(), QString::fromUtf8(name)) << object;
    }
    // The + and - keep their visible sign.
    EXPECT_EQ(Get<QPushButton>("hoursPlusButton")->text(), "+");
    // The digit fields' names follow the time.
    Tick(1);
    // 2 h 5 min less a second is 2:04:59, so both names must have changed with the labels.
    EXPECT_EQ(Get<QLabel>("secondsDigits")->accessibleName(), "59 seconds");
    EXPECT_EQ(Get<QLabel>("minutesDigits")->accessibleName(), "04 minutes");
}

TEST_F(MainWindowTest, ExitAndClosingEndTheProgram) {
    Init();
    // Queued with no delay, so that it runs once exec has started; a quit before that would have
    // no loop to end. If the action did not end the program, exec would not return and the test
    // would hang here.
    QTimer::singleShot(0, [&] { Get<QAction>("quitAction")->trigger(); });
    EXPECT_EQ(QApplication::exec(), 0);

    // Even with a tray, closing the window ends the program; it is OK and minimising that hide it.
    form->show();
    QTimer::singleShot(0, [&] { form->close(); });
    EXPECT_EQ(QApplication::exec(), 0);
}

TEST_F(MainWindowTest, HelpOpensThePageBesideTheWorkingDirectoryOrWhereTheProgramLies) {
    Init();
    // The program lies in root/app/bin; it runs in root/work/bin.
    QTemporaryDir root;
    ASSERT_TRUE(QDir(root.path()).mkpath("work/bin"));
    ASSERT_TRUE(QDir(root.path()).mkpath("app/bin"));
    // The place the program seems to lie in, from which the help looks for an installed page.
    shell->help().programFile = (root.path() + "/app/bin/quorle").toStdString();
    // The working directory belongs to the whole process, so it is kept to be restored for the
    // tests that follow.
    const QString previous = QDir::currentPath();
    QDir::setCurrent(root.path() + "/work/bin");

    // No page anywhere: the error names the usual place and no browser starts.
    Get<QAction>("contentsAction")->trigger();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("HTMLHelpDatabase_main"), std::string::npos);
    // The message names it with the platform's own separators.
    EXPECT_NE(errors[0].find(
                  QDir::toNativeSeparators(root.path() + "/work/html/welcome.html").toStdString()),
              std::string::npos);
    EXPECT_TRUE(opened.empty());

    // Pages appear one by one, each where it wins over the ones before.
    for (const char* place : {"app/share/pendly/html", "app/html", "work/html"}) {
        // The first two places are found from the program's own folder, the last from the working
        // directory. Pages of earlier rounds stay on disk, so each round shows that the new place
        // is preferred and not just that a single page is found. From root/work/bin, the last one
        // is ../html.
        SCOPED_TRACE(place);
        ASSERT_TRUE(QDir(root.path()).mkpath(place));
        QFile page(root.path() + "/" + place + "/welcome.html");
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
        page.close();
        // Emptied so that the count below covers this round alone.
        opened.clear();
        Get<QAction>("contentsAction")->trigger();
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0], QUrl::fromLocalFile(root.path() + "/" + place + "/welcome.html"));
    }
    // Still the single error from before there was a page.
    EXPECT_EQ(errors.size(), 1u);

    // A browser that cannot be started is reported.
    shell->help().openUrl = [](const QUrl&) { return false; };
    Get<QAction>("contentsAction")->trigger();
    EXPECT_EQ(errors.size(), 2u);
    QDir::setCurrent(previous);
}

TEST_F(MainWindowTest, HelpSaysSoWhenTheDesktopsOpenerFindsNoBrowser) {
    // xdg-open exits with 3 when nothing on the desktop takes the address.
    QTemporaryDir root;
    ASSERT_TRUE(QDir(root.path()).mkpath("html"));
    QFile page(root.path() + "/html/welcome.html");
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.close();
    QFile opener(root.path() + "/xdg-open");
    ASSERT_TRUE(opener.open(QIODevice::WriteOnly));
    opener.write("#!/bin/sh\nexit 3\n");
    opener.close();
    // A process can start it only if it is executable; a file made by QFile is not.
    opener.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    // Kept because the change below holds for the whole process.
    const QByteArray path = qgetenv("PATH");
    // The private folder comes first, so the script is found ahead of an opener installed on the
    // system.
    qputenv("PATH", (root.path() + ":/bin:/usr/bin").toLocal8Bit());

    // A second program beside the fixture's, on the same settings and clock. The fixture's has its
    // opener replaced by the recorder and would start no process.
    TimerApp other(settings, player, clock);  // its own opener, not the recorder
    other.help().baseUrl = root.path() + "/html";
    FindChild<QAction>(other, "contentsAction")->trigger();
    // Restored before the checks, so that a failing ASSERT, which leaves the test at once, cannot
    // leave the changed path behind.
    qputenv("PATH", path);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("No web browser could be started"), std::string::npos) << errors[0];
}

// An exception must not leave a handler, as Qt's event loop does not carry it through. guarded
// catches it and hands its text to the reporter, and the program then takes the next command as
// usual.
TEST_F(MainWindowTest, AnErrorInAHandlerIsReportedAndTheProgramGoesOn) {
    Init();
    guarded([] { throw std::runtime_error("boom"); });
    ASSERT_EQ(errors, std::vector<std::string>{"boom"});
    Get<QAction>("add1MinuteAction")->trigger();
    EXPECT_EQ(model().state(), CountdownState::Active);
}

TEST_F(MainWindowTest, AFurtherErrorWhileTheBoxIsOpenOpensNoSecondBox) {
    // Counts the message boxes on screen; each widget that is one and is visible adds 1. Hidden
    // ones still to be deleted are left out.
    const auto boxes = [] {
        int open = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            open += qobject_cast<QMessageBox*>(w) && w->isVisible();
        return open;
    };
    int seen = 0;
    // While the first box is open, two more errors come; then the box is closed.
    QTimer::singleShot(0, [&] {
        // Runs inside the first box's own event loop: it was queued before that box opened, and
        // showErrorBox does not return until the box is closed. The count is taken before the
        // boxes are accepted, and without accepting them the call below would wait for ever.
        showErrorBox(QStringLiteral("second"));
        showErrorBox(QStringLiteral("third"));
        seen = boxes();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w)) box->accept();
    });
    showErrorBox(QStringLiteral("first"));
    EXPECT_EQ(seen, 1);
    // Once closed, the next error gets its box again.
    QTimer::singleShot(0, [&] {
        // The same again for a box on its own, to show that the guard against a second box is
        // lifted once the first has closed.
        seen = boxes();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w)) box->accept();
    });
    showErrorBox(QStringLiteral("fourth"));
    EXPECT_EQ(seen, 1);
}

}  // namespace

namespace {

// Every label and button shows its whole text in the room the layout gave it.
void ExpectNothingClipped(const QWidget& window) {
    // The caller must have shown the window and let events run, so that the layout has given out
    // its room. Widgets that are not visible, such as those on a page behind, are passed over, so
    // each page has to be brought to the front and checked in turn.
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        if (!w->isVisible() ||
            !(qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w)))
            continue;
        // A label needs its size hint, a wrapping one the height for its width; a button at
        // least room for its text.
        const auto* label = qobject_cast<const QLabel*>(w);
        // For a wrapping label the width is free and the height follows from it, so the checks of
        // the plain size hint below do not apply.
        if (label && label->wordWrap()) {
            EXPECT_GE(w->height(), w->heightForWidth(w->width())) << w->objectName().toStdString();
            continue;
        }
        const auto* button = qobject_cast<const QAbstractButton*>(w);
        // The text's own width and 4 pixels, not the button's size hint, which includes a margin
        // the style would like but the text does not need.
        const QSize hint = button ? QSize(w->fontMetrics().horizontalAdvance(button->text()) + 4,
                                          w->fontMetrics().height())
                                  : w->sizeHint();
        EXPECT_GE(w->width(), hint.width()) << w->objectName().toStdString();
        EXPECT_GE(w->height(), hint.height()) << w->objectName().toStdString();
        EXPECT_TRUE(window.rect().contains(QRect(w->mapTo(&window, QPoint()), w->size())))
            << w->objectName().toStdString();
        // The digits, five days' included, in the font they are drawn with.
        if (const auto* label = qobject_cast<const QLabel*>(w);
            label && label->objectName().endsWith(QStringLiteral("Digits"))) {
            // Measured against the contents rectangle, the part inside the label's frame and
            // margins, because the text is drawn there.
            EXPECT_LE(w->fontMetrics().horizontalAdvance(label->text()),
                      label->contentsRect().width())
                << label->text().toStdString();
        }
    }
}

// Run again by CTest at 1.5 times the font size (QT_FONT_DPI=144) and at scale 2.
TEST_F(MainWindowTest, NothingIsClippedAtAnyFontSizeOrScale) {
    // The largest span's five days.
    Init({"-d24855", "-m5"});
    form->show();
    // Both pages in turn, with the events run after each change so that the page now in front is
    // laid out before it is measured.
    for (const char* page : {"timerPage", "setupPage"}) {
        Get<QTabWidget>("pages")->setCurrentWidget(Get<QWidget>(page));
        QCoreApplication::processEvents();
        ExpectNothingClipped(*form);
    }
    // The presets' dialog, with the longest reason a span does not read beside the fields.
    QTest::mouseClick(Get<QToolButton>("presetsButton"), Qt::LeftButton);
    auto* dialog = Get<QDialog>("presetsDialog");
    ASSERT_TRUE(dialog->isVisible());
    auto* span = Get<QLineEdit>("presetSpanEdit");
    span->setText("3x");
    // setText does not send textEdited, which Qt keeps for typing by the user, so it is sent by
    // hand to make the editor read the text and show the reason.
    emit span->textEdited(span->text());
    QCoreApplication::processEvents();
    ExpectNothingClipped(*dialog);
    const auto* problem = Get<QLabel>("presetProblem");
    ASSERT_FALSE(problem->text().isEmpty());
    // Checked here as well because ExpectNothingClipped looks at no more than the height of a
    // wrapping label; that it also lies inside the dialog is tested in the next line.
    EXPECT_GE(problem->height(), problem->heightForWidth(problem->width()));
    EXPECT_TRUE(dialog->rect().contains(QRect(problem->mapTo(dialog, QPoint()), problem->size())));
    dialog->hide();
#ifdef Q_OS_LINUX
    // Windows' fallback for the digits' fonts is wider, and the window with it.
    if (qEnvironmentVariableIsEmpty("QT_FONT_DPI") &&
        qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR")) {
        EXPECT_EQ(form->size(), QSize(418, 312)) << "the designed size";
    }
#endif
}

// --- Without a tray -------------------------------------------------------------------

class NoTrayTest : public MainWindowTest {
protected:
    // The base builds a program with a tray and this one replaces it at once, so the recorders and
    // settings are set up in the same way for both.
    void SetUp() override {
        MainWindowTest::SetUp();
        Make(false);
    }
    // Counted in the program's object tree, so an icon that was left behind when a new one was
    // made would show.
    int TrayIcons() const {
        return static_cast<int>(shell->findChildren<QSystemTrayIcon*>().size());
    }
    // The caption the window should have: the hint, a dash and the usual caption, or the usual
    // caption alone where the hint is in the tray's tooltip.
    QString Caption(const QString& hint) const {
        return hint.isEmpty() ? setupCaption(form->programFile)
                              : hint + QStringLiteral(" – ") + setupCaption(form->programFile);
    }
};

// Without a tray, nothing but the task bar can bring the window back, so it must never be hidden:
// it shows at start, its caption carries the countdown, and OK as well as minimising leave it on
// the task bar.
TEST_F(NoTrayTest, TheWindowShowsAtStartWithTheHintInItsCaptionAndIsOnlyEverMinimised) {
    // No icon is made before a tray exists: Qt would pick the tray protocol then, for good.
    EXPECT_EQ(TrayIcons(), 0);
    Init({"-m5"});
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(form->windowState() & Qt::WindowMinimized);
    EXPECT_EQ(form->windowTitle(), Caption(QStringLiteral("5 min, 0 sec")));
    Tick(1);
    EXPECT_EQ(form->windowTitle(), Caption(QStringLiteral("4 min, 59 sec")));

    QTest::mouseClick(Get<QPushButton>("okButton"), Qt::LeftButton);
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->windowState() & Qt::WindowMinimized);
    // Restored and minimised once more, this time as the user would do it from the title bar and
    // not through OK.
    form->setWindowState(Qt::WindowNoState);
    form->setWindowState(Qt::WindowMinimized);
    QCoreApplication::processEvents();  // where a tray's window hides
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(model().state(), CountdownState::Active);
}

TEST_F(NoTrayTest, ATrayThatComesGetsOneIconAndOneThatGoesBringsTheWindowBack) {
    Init({"-m5"});
    // Three rounds, so that an icon not taken away, or a caption not restored, would show in the
    // second or third. The clock stands still, so the hint is 5 min, 0 sec throughout.
    for (int round = 0; round < 3; ++round) {
        shell->trayChanged(true);
        ASSERT_EQ(TrayIcons(), 1) << "round " << round;
        auto* icon = Get<QSystemTrayIcon>("trayIcon");
        EXPECT_TRUE(icon->isVisible());
        EXPECT_EQ(icon->toolTip(), QStringLiteral("5 min, 0 sec"));
        EXPECT_EQ(icon->contextMenu(), Get<QMenu>("trayMenu"));
        // The tooltip now tells the time, so the caption goes back to its plain form.
        EXPECT_EQ(form->windowTitle(), Caption({}));
        // With a tray, OK and minimising hide again.
        QTest::mouseClick(Get<QPushButton>("okButton"), Qt::LeftButton);
        EXPECT_FALSE(form->isVisible());

        // The window was hidden by OK and its icon is gone, so it has to come back by itself, in
        // its normal state and with the hint in its caption.
        shell->trayChanged(false);
        EXPECT_TRUE(form->isVisible());
        EXPECT_FALSE(form->windowState() & Qt::WindowMinimized);
        EXPECT_EQ(form->windowTitle(), Caption(QStringLiteral("5 min, 0 sec")));
    }
    // A new tray while one is there (another panel took over) also gets the icon anew.
    shell->trayChanged(true);
    shell->trayChanged(true);
    EXPECT_EQ(TrayIcons(), 1);
}

TEST_F(MainWindowTest, TheHelpPageNamesEveryMenuEntryAndSetupChoice) {
    // The page is read from the source tree, whose place the test cannot know by itself; without
    // it the test is skipped and does not fail.
    const QByteArray source = qgetenv("QUORLE_SOURCE_DIR");
    if (source.isEmpty()) GTEST_SKIP() << "QUORLE_SOURCE_DIR names the sources (ctest sets it)";
    QFile file(QString::fromLocal8Bit(source) + "/html/welcome.html");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    QTextDocument page;
    page.setHtml(QString::fromUtf8(file.readAll()));
    // The tags are gone, and each run of blanks and line breaks has become a single blank, so a
    // caption that is broken across lines in the page is still found.
    const QString text = page.toPlainText().simplified();

    // The texts as the program shows them: the window's menu (the tray's and "Save as
    // preset..."), and each button, box and caption on the Setup page itself.
    Init();
    form->show();
    QStringList shown;
    // The ampersand marks a shortcut key in the menu and is not part of what the user reads;
    // "E&xit" is looked for as "Exit".
    for (const QAction* a : Get<QMenu>("windowMenu")->actions())
        if (!a->isSeparator()) shown << a->text().remove(QLatin1Char('&'));
    auto* setup = Get<QWidget>("setupPage");
    // The dialogs opened from this page can be its children too; comparing the window leaves out
    // their buttons, and the same goes for the labels below.
    for (const auto* b : setup->findChildren<QAbstractButton*>())
        if (b->window() == form) shown << b->text();
    for (const auto* l : setup->findChildren<QLabel*>())
        if (l->window() == form) shown << l->text();
    // Drops texts without a letter, digit or underscore, such as empty labels or a button that
    // shows nothing but dots.
    shown.removeIf([](const QString& t) { return !t.contains(QRegularExpression("\\w")); });
    // Guards against a search that finds hardly anything, in which case the loop after it would
    // pass with nothing compared.
    EXPECT_GE(shown.size(), 17);
    for (const QString& t : shown) EXPECT_TRUE(text.contains(t)) << t.toStdString();
}

TEST_F(MainWindowTest, TheWindowsContextMenuHoldsTheTrayMenusActions) {
    Init();
    form->show();
    auto* menu = Get<QMenu>("windowMenu");
    // The same, and "Save as preset..." after the presets and Set time....
    QList<QAction*> mines = menu->actions();
    // Counting from 0: Setup, a separator, the three Set/add commands and Set time... take 0 to 5.
    EXPECT_EQ(mines.indexOf(Get<QAction>("savePresetAction")), 6);
    mines.removeOne(Get<QAction>("savePresetAction"));
    EXPECT_EQ(mines.size(), Get<QMenu>("trayMenu")->actions().size());
    for (int i = 0; i < mines.size(); ++i) {
        QAction* mine = mines[i];
        QAction* tray = Get<QMenu>("trayMenu")->actions()[i];
        // Commands must be the very same objects in both menus, so that their enabled state and
        // text cannot differ. Separators belong to each menu alone and only have to stand in the
        // same places.
        EXPECT_TRUE(mine == tray || (mine->isSeparator() && tray->isSeparator())) << i;
    }
    // A right click on the background and the context-menu key on a button both reach it.
    for (const auto& [target, reason] :
         {std::pair<QWidget*, QContextMenuEvent::Reason>{form, QContextMenuEvent::Mouse},
          {Get<QPushButton>("okButton"), QContextMenuEvent::Keyboard}}) {
        // The event is sent to the target and, where the target has no use for it, passed on to
        // the window, which is what the case of the OK button relies on.
        QContextMenuEvent event(reason, QPoint(5, 5), target->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(target, &event);
        EXPECT_TRUE(menu->isVisible()) << reason;
        menu->hide();
    }
    // A right click on a + button is a press of it, not the menu's.
    auto* plus = Get<QAbstractButton>("minutesPlusButton");
    // The plus has to take the event for itself. If it passed it on, a right press would both add
    // a minute and open the menu.
    QContextMenuEvent onPlus(QContextMenuEvent::Mouse, QPoint(5, 5),
                             plus->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(plus, &onPlus);
    EXPECT_FALSE(menu->isVisible());
}

}  // namespace

// --- Presets and the wheel ------------------------------------------------------------

namespace {

// The captions of a menu's entries, separators as "-".
QStringList Entries(const QMenu& menu) {
    // Kept with their ampersands, so the tests see whether a name's own "&" has been doubled.
    QStringList entries;
    for (const QAction* a : menu.actions()) entries << (a->isSeparator() ? "-" : a->text());
    return entries;
}

// Presets stored in a private configuration folder before the program starts.
class PresetsTest : public MainWindowTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        previousConfig = qgetenv("XDG_CONFIG_HOME");
        // Set before the base builds the program, so that it finds the private folder. On Unix
        // this variable names the folder in which QSettings keeps a user's configuration.
        qputenv("XDG_CONFIG_HOME", dir.path().toUtf8());
        MainWindowTest::SetUp();
    }
    void TearDown() override {
        // In reverse order: the program is destroyed while the private folder still holds, so that
        // whatever it writes at its end does not go to the user's own configuration.
        MainWindowTest::TearDown();
        qputenv("XDG_CONFIG_HOME", previousConfig);
    }
    // Writes the configuration file and rebuilds the program, so that the new one reads it from
    // the start. It still has to be started with Init, and widgets fetched before the call are
    // gone.
    void Store(const QString& content) {
        QDir().mkpath(dir.path() + "/Kestum");
        QFile file(dir.path() + "/Kestum/quorle.conf");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content.toUtf8());
        file.close();
        Make(true);
    }
    // The presets' editor, opened from the Setup page.
    void OpenEditor() {
        Init();
        form->show();
        QTest::mouseClick(Get<QToolButton>("presetsButton"), Qt::LeftButton);
    }
    // Types text over what the field holds, key by key.
    static void Type(QLineEdit* field, const QString& text) {
        // With everything selected, the first key replaces the old text. Key clicks send
        // textEdited with each character, as typing does, so the editor reacts to each
        // half-finished text too.
        field->selectAll();
        QTest::keyClicks(field, text);
    }
    // Read through a fresh Settings object and not the program's own, so it tells what has reached
    // the store and not what the program holds in memory.
    std::vector<Settings::Preset> Stored() const {
        Settings fresh(programFilePath());
        fresh.loadPresets();
        return fresh.presets();
    }
    QTemporaryDir dir;
    QByteArray previousConfig;
};

// The tests insert what they expect at fixed positions: presets begin at 5, behind the hour, and
// "Save as preset..." in the window's menu follows Set time..., at 6 plus the number of presets.
const QStringList kMenuWithoutPresets = {"Setup...",
                                         "-",
                                         "Set/add 1 min",
                                         "Set/add 10 min",
                                         "Set/add 1 hour",
                                         "Set time...",
                                         "New timer...",
                                         "-",
                                         "Pause",
                                         "Start",
                                         "-",
                                         "About...",
                                         "Contents...",
                                         "-",
                                         "E&xit"};

TEST_F(PresetsTest, BothMenusShowThePresetsAfterTheHourAndNothingWithoutThem) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << "the presets are written here as the INI file; Windows keeps them in the "
                    "registry (the editor's test covers that store)";
#endif
    Init();
    EXPECT_EQ(Entries(*Get<QMenu>("trayMenu")), kMenuWithoutPresets);
    QStringList window = kMenuWithoutPresets;
    window.insert(6, "Save as preset...");
    EXPECT_EQ(Entries(*Get<QMenu>("windowMenu")), window);

    // The second entry's seconds are no number: it is left out, the entries after it are kept, and
    // no error is reported. The times are written with their units, zeros left out: 5400 s is 1 h
    // 30 min, and 90061 s is 86400 + 3600 + 60 + 1.
    Store(
        "[Presets]\nsize=4\n1\\name=Tea\n1\\seconds=180\n2\\name=Broken\n2\\seconds=x\n"
        "3\\name=Fish & chips\n3\\seconds=5400\n4\\name=Day\n4\\seconds=90061\n");
    Init();
    QStringList expected = kMenuWithoutPresets;
    expected.insert(5, "Tea (3 min)");
    expected.insert(6, "Fish && chips (1 h 30 min)");
    expected.insert(7, "Day (1 d 1 h 1 min 1 s)");
    EXPECT_EQ(Entries(*Get<QMenu>("trayMenu")), expected);
    // Three presets have moved Set time... from 5 to 8, so the entry after it is at 9.
    expected.insert(9, "Save as preset...");
    EXPECT_EQ(Entries(*Get<QMenu>("windowMenu")), expected);
    EXPECT_TRUE(errors.empty());
}

TEST_F(PresetsTest, ANameShowsAsTypedWithBlanksForTabsAndControlCharacters) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << "the presets are written here as the INI file; Windows keeps them in the "
                    "registry (the editor's test covers that store)";
#endif
    // The doubled backslashes reach the file as the INI format's own escapes, which are read back
    // as a tab, a line break and a control character. In the menu each becomes a blank, and the
    // one at the end is then trimmed. The line separator in the third name becomes a blank beside
    // the one already there, hence two. Each "&" is doubled, so two become four.
    Store(
        "[Presets]\nsize=3\n1\\name=A&&B\n1\\seconds=60\n"
        "2\\name=Tea\\tfor\\ntwo\\a\n2\\seconds=120\n"
        "3\\name=\"Caf\xc3\xa9 \xe2\x80\xa8"
        "au lait\"\n3\\seconds=180\n");
    Init();
    QStringList expected = kMenuWithoutPresets;
    expected.insert(5, "A&&&&B (1 min)");
    expected.insert(6, "Tea for two (2 min)");  // blanks around a name go when it is read
    expected.insert(7, "Caf\u00e9  au lait (3 min)");
    EXPECT_EQ(Entries(*Get<QMenu>("trayMenu")), expected);
    expected.insert(9, "Save as preset...");
    EXPECT_EQ(Entries(*Get<QMenu>("windowMenu")), expected);
    EXPECT_TRUE(errors.empty());
}

TEST_F(PresetsTest, APresetStartsItsSpanAnewFromEveryState) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << "the presets are written here as the INI file; Windows keeps them in the "
                    "registry (the editor's test covers that store)";
#endif
    Store("[Presets]\nsize=1\n1\\name=Tea\n1\\seconds=180\n");
    Init({"-m10"});
    // The actions are numbered from 1 in the order of the presets.
    auto* tea = Get<QAction>("presetAction1");
    ASSERT_NE(tea, nullptr);
    tea->trigger();  // counting: replaced, not added to
    EXPECT_EQ(model().state(), CountdownState::Active);
    // 180 s and not the 780 s that Set/add would make of the ten minutes.
    EXPECT_DOUBLE_EQ(LeftSeconds(), 180);
    Get<QAction>("pauseAction")->trigger();
    tea->trigger();  // paused
    EXPECT_EQ(model().state(), CountdownState::Active);
    EXPECT_DOUBLE_EQ(LeftSeconds(), 180);
    Tick(180.2);
    ASSERT_EQ(model().state(), CountdownState::Alarm);
    tea->trigger();  // the alarm
    EXPECT_EQ(model().state(), CountdownState::Active);
    EXPECT_EQ(Digits(), (QStringList{"0", "00", "03", "00"}));
    Get<QAction>("resetAction")->trigger();
    tea->trigger();  // stopped
    EXPECT_DOUBLE_EQ(LeftSeconds(), 180);
}

// The name belongs to the span the preset started. It lasts through pausing, plus and minus while
// counting, a restart and a snooze, and it is dropped once a time comes from somewhere else.
TEST_F(PresetsTest, TheAlarmOfAPresetNamesItUntilAnotherSpanIsStarted) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << "the presets are written here as the INI file; Windows keeps them in the "
                    "registry (the editor's test covers that store)";
#endif
    Store("[Presets]\nsize=1\n1\\name=Tea\n1\\seconds=180\n");
    Init();
    const auto tea = [&] { Get<QAction>("presetAction1")->trigger(); };
    const auto command = [&](const char* name) {
        // The name is captured by value, because the parameter is gone by the time the returned
        // function runs; the rest is reached by reference and lives as long as the test.
        return [&, name] { Get<QAction>(name)->trigger(); };
    };
    const auto ring = [&] {
        // Whatever is left plus one step, so that it also fits the cases in which the span was
        // changed on the way.
        Tick(LeftSeconds() + 0.2);
        ASSERT_EQ(model().state(), CountdownState::Alarm);
    };
    const struct {
        const char* name;
        std::vector<std::function<void()>> steps;  // from a reset timer to the alarm
        bool named;
    } cases[] = {
        {"a preset", {tea}, true},
        {"paused and started again", {tea, command("pauseAction"), command("startAction")}, true},
        {"+ and - while it counts", {tea, [&] { model().nudge(60); }}, true},
        {"restarted after its alarm", {tea, ring, [&] { model().restart(); }}, true},
        {"snoozed after its alarm", {tea, ring, [&] { model().snooze(); }}, true},
        {"Set/add while it counts", {tea, command("add1MinuteAction")}, false},
        {"Set/add alone", {command("add1MinuteAction")}, false},
        {"Set/add after its alarm", {tea, ring, command("add1MinuteAction")}, false},
        {"+ in its alarm", {tea, ring, [&] { model().nudge(60); }, command("startAction")}, false},
        {"reset and Set/add", {tea, command("resetAction"), command("add1MinuteAction")}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Takes away the preceding case's alarm and name, so each begins from a stopped timer.
        Get<QAction>("resetAction")->trigger();
        for (const auto& step : c.steps) step();
        // Some cases have rung once already among their steps; after this the only balloon left is
        // that of the last alarm.
        balloons.clear();
        balloonTitles.clear();
        ring();
        EXPECT_EQ(model().presetName(), c.named ? "Tea" : "");
        // No notification service here: the balloon carries the message.
        ASSERT_EQ(balloons.size(), 1u);
        // With a name, the fixed message moves up into the title and the name takes its place as
        // text. Without one, the title is the product's name. The tooltip is the same in both
        // cases.
        EXPECT_EQ(balloonTitles[0], c.named ? "Time is up!" : productName());
        EXPECT_EQ(balloons[0], c.named ? "Tea" : "Time is up!");
        EXPECT_EQ(Hint(), "ALARM! Time is up!");
    }
}

TEST_F(PresetsTest, SaveAsPresetKeepsTheDigitsSpanUnderATypedName) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << "the presets are written here as the INI file; Windows keeps them in the "
                    "registry (the editor's test covers that store)";
#endif
    Init();
    form->show();
    auto* save = Get<QAction>("savePresetAction");
    EXPECT_FALSE(save->isEnabled());  // nothing set
    EXPECT_EQ(Get<QToolButton>("savePresetButton")->defaultAction(), save);
    QTest::mouseClick(Get<QAbstractButton>("minutesPlusButton"), Qt::LeftButton);
    QTest::mouseClick(Get<QAbstractButton>("secondsPlusButton"), Qt::LeftButton);
    ASSERT_EQ(Digits(), (QStringList{"0", "00", "01", "01"}));
    EXPECT_TRUE(save->isEnabled());

    // What the dialog shows and does once open: typed name, then Save or Cancel (false).
    struct Answer {
        // Typed into the dialog key by key.
        QString name;
        // False presses Cancel.
        bool save;
        // Whether Save must be enabled once the name has been typed.
        bool saveAvailable;
    };
    // Opens the dialog, answers it and returns the span it showed. The dialog blocks the trigger
    // until it is closed, so the answer is queued beforehand and runs inside the dialog's own
    // event loop; by the time trigger returns, span has been filled in.
    const auto answer = [&](const Answer& a) {
        QString span;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            span = FindChild<QLabel>(*dialog, "savePresetSpan")->text();
            QTest::keyClicks(FindChild<QLineEdit>(*dialog, "savePresetNameEdit"), a.name);
            auto* box = FindChild<QDialogButtonBox>(*dialog, "savePresetButtons");
            QPushButton* button = box->button(QDialogButtonBox::Save);
            EXPECT_EQ(button->isEnabled(), a.saveAvailable) << a.name.toStdString();
            // A click on a disabled button does nothing, and the dialog would stay open and block
            // the test, so Cancel is taken instead.
            if (!a.save || !a.saveAvailable) button = box->button(QDialogButtonBox::Cancel);
            button->click();
        });
        save->trigger();
        return span;
    };
    // The blanks around the name are trimmed, and the minute and the second on the digits are
    // stored as 61 s.
    EXPECT_EQ(answer({"  Tea  ", true, true}), "1 min 1 s");
    EXPECT_EQ(Stored(), (std::vector<Settings::Preset>{{"Tea", 61}}));
    EXPECT_EQ(Entries(*Get<QMenu>("trayMenu"))[5], "Tea (1 min 1 s)");
    answer({"Egg", false, true});  // Cancel
    answer({"   ", true, false});  // no name
    EXPECT_EQ(Stored().size(), 1u);
    const QString longName(45, QLatin1Char('x'));
    // 45 characters are typed and 40 are kept.
    answer({longName, true, true});
    EXPECT_EQ(Stored().back(), (Settings::Preset{std::string(40, 'x'), 61}));
    // The presets full: nothing more is stored.
    while (Stored().size() < Settings::kMaxPresets) answer({"More", true, true});
    answer({"One too many", true, false});
    EXPECT_EQ(Stored().size(), Settings::kMaxPresets);
    EXPECT_TRUE(errors.empty());
}

// Two moments are told apart: the menus follow each keystroke that reads, while the store is
// written when a field is left. A span that does not read changes neither.
TEST_F(PresetsTest, TheSetupPageEditsThePresetsAndStoresOnlyWhatReads) {
    OpenEditor();
    auto* name = Get<QLineEdit>("presetNameEdit");
    auto* span = Get<QLineEdit>("presetSpanEdit");
    auto* problem = Get<QLabel>("presetProblem");
    const auto type = &PresetsTest::Type;
    QTest::mouseClick(Get<QToolButton>("presetAddButton"), Qt::LeftButton);
    // With nothing typed, Add makes an entry with a ready name and five minutes.
    EXPECT_EQ(Stored(), (std::vector<Settings::Preset>{{"New preset", 300}}));
    type(name, "Tea");
    type(span, "3x");
    EXPECT_FALSE(problem->text().isEmpty());
    // Sent by hand to stand for leaving the field, which is when the editor stores. Since the span
    // does not read, the name typed before it is not stored either.
    emit span->editingFinished();
    EXPECT_EQ(Stored(), (std::vector<Settings::Preset>{{"New preset", 300}}));
    type(span, "3m");
    EXPECT_TRUE(problem->text().isEmpty());
    EXPECT_EQ(Stored()[0].seconds, 300);  // shown, stored when the field is left
    EXPECT_EQ(Entries(*Get<QMenu>("trayMenu"))[5], "Tea (3 min)");

    QTest::mouseClick(Get<QToolButton>("presetAddButton"), Qt::LeftButton);
    type(name, "Pizza");
    // A colon between two numbers means minutes and seconds, so this is 720 s. The new entry is
    // added while Tea is still unsaved, and the check below shows that Tea was stored with its 180
    // s.
    type(span, "12:00");
    emit name->editingFinished();
    EXPECT_EQ(Stored(), (std::vector<Settings::Preset>{{"Tea", 180}, {"Pizza", 720}}));
    EXPECT_EQ(Entries(*Get<QMenu>("trayMenu")).mid(5, 2),
              (QStringList{"Tea (3 min)", "Pizza (12 min)"}));

    // Pizza is selected: a span that does not read leaves it as it was, and a preset is a
    // span, never a time of day.
    type(span, "12:75");
    EXPECT_FALSE(problem->text().isEmpty());
    type(span, "at 14:30");
    EXPECT_EQ(problem->text(),
              "\"at 14:30\" is a time of day, not a span; write a span such as 1 h 30 min.");
    emit span->editingFinished();
    EXPECT_EQ(Stored()[1], (Settings::Preset{"Pizza", 720}));
    type(span, "1h");
    emit span->editingFinished();
    EXPECT_EQ(Stored()[1], (Settings::Preset{"Pizza", 3600}));
    // Up exchanges the selected entry with the one above it, in the store and in both menus.
    QTest::mouseClick(Get<QToolButton>("presetUpButton"), Qt::LeftButton);
    EXPECT_EQ(Stored(), (std::vector<Settings::Preset>{{"Pizza", 3600}, {"Tea", 180}}));
    EXPECT_EQ(Entries(*Get<QMenu>("windowMenu")).mid(5, 2),
              (QStringList{"Pizza (1 h)", "Tea (3 min)"}));

    // The second click needs no new selection: after a removal the remaining entry is the selected
    // one. With none left the menus are back to their plain form.
    for (int i = 0; i < 2; ++i)
        QTest::mouseClick(Get<QToolButton>("presetRemoveButton"), Qt::LeftButton);
    EXPECT_TRUE(Stored().empty());
    EXPECT_EQ(Entries(*Get<QMenu>("trayMenu")), kMenuWithoutPresets);
    EXPECT_EQ(name->maxLength(), 40);
    EXPECT_TRUE(errors.empty());
}

TEST_F(PresetsTest, WhatTheListShowsReadsBackAndTypingBeforeAddIsKept) {
    OpenEditor();
    auto* name = Get<QLineEdit>("presetNameEdit");
    auto* span = Get<QLineEdit>("presetSpanEdit");
    auto* problem = Get<QLabel>("presetProblem");
    auto* add = Get<QToolButton>("presetAddButton");
    const auto type = &PresetsTest::Type;
    // Nothing selected: what was typed becomes the new entry, unless the span does not read.
    type(name, "Eggs");
    type(span, "7x");
    QTest::mouseClick(add, Qt::LeftButton);
    // Add refuses a span that does not read: nothing is stored, the reason is shown, and the typed
    // name stays so that it need not be typed again.
    EXPECT_TRUE(Stored().empty());
    EXPECT_FALSE(problem->text().isEmpty());
    EXPECT_EQ(name->text(), "Eggs");
    type(span, "4min30s");
    QTest::mouseClick(add, Qt::LeftButton);
    // 4 min 30 s typed without blanks is 270 s.
    EXPECT_EQ(Stored(), (std::vector<Settings::Preset>{{"Eggs", 270}}));
    EXPECT_EQ(Get<QListWidget>("presetList")->currentItem()->text(), "Eggs (4 min 30 s)");
    EXPECT_EQ(span->text(), "4 min 30 s");  // the list's own form, which reads back

    // Typed key by key, the text read whole is stored; one that stops reading leaves the
    // entry as it was, not as a part of the text read.
    type(span, "4min45s");
    emit span->editingFinished();
    EXPECT_EQ(Stored()[0].seconds, 285);
    type(span, "2min 10x");
    EXPECT_FALSE(problem->text().isEmpty());
    emit span->editingFinished();
    EXPECT_EQ(Stored()[0].seconds, 285);
    EXPECT_EQ(Entries(*Get<QMenu>("trayMenu"))[5], "Eggs (4 min 45 s)");
    EXPECT_TRUE(errors.empty());
}

// The span field's hint stands out 4.5:1 on a dark palette as on a light one.
TEST_F(MainWindowTest, TheSpanFieldsHintIsReadableOnADarkPalette) {
    Init();
    const QPalette before = form->palette();
    for (const auto& [base, text] : {std::pair{QColor(49, 54, 59), QColor(239, 240, 241)},
                                     std::pair{QColor(Qt::white), QColor(Qt::black)}}) {
        // Each round starts from the unchanged palette, so the colours of one do not carry over
        // into the next.
        QPalette palette = before;
        palette.setColor(QPalette::Base, base);
        palette.setColor(QPalette::Text, text);
        // Too close to the dark background to be read, so the check passes there only if the
        // program has replaced it with a colour of its own.
        palette.setColor(QPalette::PlaceholderText, QColor(70, 75, 80));  // as measured: 1.42:1
        form->setPalette(palette);
        QCoreApplication::processEvents();
        const QPalette shown = Get<QLineEdit>("presetSpanEdit")->palette();
        EXPECT_GE(
            contrastRatio(shown.color(QPalette::PlaceholderText), shown.color(QPalette::Base)), 4.5)
            << base.name().toStdString();
    }
    form->setPalette(before);
}

// --- A time of one's own --------------------------------------------------------------

QDialog* TimeEntryWindow() {
    // The window is looked for among all top-level widgets, hidden ones included, so finding it
    // does not mean it is open. Before its first use the answer may be null.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "timeEntry") return qobject_cast<QDialog*>(w);
    return nullptr;
}

TEST_F(MainWindowTest, ADigitOnTheTimerPageOpensTheTypedTimeAndEnterStartsIt) {
    Init({"-m10"});
    form->show();
    // Typed on the Setup page, a digit is the page's own.
    Get<QTabWidget>("pages")->setCurrentWidget(Get<QWidget>("setupPage"));
    QTest::keyClicks(Get<QWidget>("setupPage"), "4");
    EXPECT_TRUE(!TimeEntryWindow() || !TimeEntryWindow()->isVisible());
    // Four keys and Enter set 4 min 30 s, the first one on a button of the Timer page.
    Get<QTabWidget>("pages")->setCurrentWidget(Get<QWidget>("timerPage"));
    // The key goes to a button and yet has to open the window and arrive there as the field's
    // first character; otherwise the user would have to type it again.
    QTest::keyClicks(Get<QPushButton>("minutesPlusButton"), "4");
    QDialog* entry = TimeEntryWindow();
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->isVisible());
    auto* field = entry->findChild<QLineEdit*>("timeEntryField");
    auto* problem = entry->findChild<QLabel*>("timeEntryProblem");
    EXPECT_EQ(field->text(), "4");
    EXPECT_EQ(entry->focusWidget(), field);
    // A text that does not read keeps the window open and says why.
    QTest::keyClicks(field, ":3");
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_TRUE(entry->isVisible());
    EXPECT_FALSE(problem->text().isEmpty());
    EXPECT_DOUBLE_EQ(LeftSeconds(), 600);
    // Completes "4:30", and the reason goes away while typing, before Enter. That is 270 s, set in
    // place of the 600 s and not added to them.
    QTest::keyClicks(field, "0");
    EXPECT_TRUE(problem->text().isEmpty());
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_FALSE(entry->isVisible());
    EXPECT_EQ(model().state(), CountdownState::Active);
    EXPECT_DOUBLE_EQ(LeftSeconds(), 270);
    EXPECT_TRUE(errors.empty());
}

// One minute is set and paused first, so that both outcomes can be seen: Escape must leave exactly
// 60 s, still paused, and a valid text must replace them.
TEST_F(MainWindowTest, SetTimeFromTheMenuStartsAnewAndEscapeLeavesTheTimerAsItWas) {
    Init();
    Get<QAction>("add1MinuteAction")->trigger();
    Get<QAction>("pauseAction")->trigger();
    Get<QAction>("setTimeAction")->trigger();
    QDialog* entry = TimeEntryWindow();
    ASSERT_TRUE(entry && entry->isVisible());
    // The pointer is used again after the window has been closed and reopened, so this test relies
    // on one window being kept and shown again.
    auto* field = entry->findChild<QLineEdit*>("timeEntryField");
    EXPECT_TRUE(field->text().isEmpty());
    QTest::keyClicks(field, "25");
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_FALSE(entry->isVisible());
    EXPECT_EQ(model().state(), CountdownState::Inactive);
    EXPECT_DOUBLE_EQ(LeftSeconds(), 60);

    // Opened again, the field is empty; Enter on nothing says why and starts nothing.
    Get<QAction>("setTimeAction")->trigger();
    // The 25 typed before Escape must not come back.
    EXPECT_TRUE(field->text().isEmpty());
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_TRUE(entry->isVisible());
    EXPECT_EQ(model().state(), CountdownState::Inactive);
    // A time of day: refused with the reason where it does not read, counted to the moment
    // the wall clock shows it where it does.
    QTest::keyClicks(field, "at 25:00");
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_TRUE(entry->isVisible());
    EXPECT_EQ(entry->findChild<QLabel*>("timeEntryProblem")->text(),
              "The hour of a time of day goes from 0 to 23.");
    EXPECT_EQ(model().state(), CountdownState::Inactive);
    field->clear();
    QTest::keyClicks(field, "at 14:30");
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_FALSE(entry->isVisible());
    EXPECT_EQ(model().state(), CountdownState::Active);
    // A time of day is counted to a moment of the wall clock, which the model keeps beside the
    // span; a value above zero shows that this one has such an end.
    EXPECT_GT(model().time().wallEnd.count(), 0);
    EXPECT_GT(LeftSeconds(), 0);
    // The next 14:30 is at most a day away. How far exactly depends on the clock, so only the
    // bounds are checked.
    EXPECT_LE(LeftSeconds(), 24 * 3600);
    Get<QAction>("setTimeAction")->trigger();
    field->clear();
    // From the alarm too, the typed time replaces what was there.
    QTest::keyClicks(field, "1h30");
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(model().state(), CountdownState::Active);
    EXPECT_DOUBLE_EQ(LeftSeconds(), 5400);
    Get<QAction>("resetAction")->trigger();
    ToAlarm();
    Get<QAction>("setTimeAction")->trigger();
    QTest::keyClicks(field, "0:05");
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(model().state(), CountdownState::Active);
    EXPECT_DOUBLE_EQ(LeftSeconds(), 5);
    EXPECT_TRUE(errors.empty());
}

// Turns the wheel over the middle of a widget. Qt measures the turn in eighths of a degree, and
// 120 is one notch of an ordinary mouse wheel. A positive value turns away from the user.
void Wheel(QWidget* widget, int delta) {
    const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
    QWheelEvent event(at, widget->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

// Each of the four columns is tried over its digits, its caption and both buttons: the place
// within the column must make no difference, not even over the minus button.
TEST_F(MainWindowTest, TheWheelOverAFieldIsItsPlusAndMinus) {
    const char* columns[] = {"days", "hours", "minutes", "seconds"};
    for (int column = 0; column < 4; ++column) {
        for (const char* part : {"Digits", "Caption", "PlusButton", "MinusButton"}) {
            const QByteArray name = QByteArray(columns[column]) + part;
            SCOPED_TRACE(name.constData());
            // A fresh program for each widget, so that the expected digits can begin from nothing
            // and no rest of a turn is left over.
            Make(true);
            Init();
            QWidget* widget = Get<QWidget>(name.constData());
            Wheel(widget, 120);
            QStringList expected{"0", "00", "00", "00"};
            // The days show no leading zero, the other fields do.
            expected[column] = column == 0 ? "1" : "01";
            EXPECT_EQ(Digits(), expected);
            EXPECT_EQ(model().state(), CountdownState::Inactive);  // as + does
            Wheel(widget, 240);                                    // two notches at once
            expected[column] = column == 0 ? "3" : "03";
            EXPECT_EQ(Digits(), expected);
            // Three turns of 40 make one notch of 120. The program has to add up the parts:
            // counting each one would take away three, and dropping them would take away none.
            for (int part = 0; part < 3; ++part) Wheel(widget, -40);  // a fine wheel's notch
            expected[column] = column == 0 ? "2" : "02";
            EXPECT_EQ(Digits(), expected);
        }
    }
}

TEST_F(MainWindowTest, TheHorizontalWheelAddsToTheRightAndTakesAwayToTheLeft) {
    // Qt gives a turn to the left as a positive x, as it gives a turn away as a positive y.
    const auto sideways = [](QWidget* widget, int x) {
        const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
        QWheelEvent event(at, widget->mapToGlobal(at), QPoint(), QPoint(x, 0), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(widget, &event);
    };
    // Ten minutes, paused, so the digits change through the wheel alone. The turns are added to
    // one another: 10 and 1 are 11, and 2 are 13, less 1 are 12, less 3 are 09.
    Init({"-m10"});
    model().pause();
    QWidget* minutes = Get<QWidget>("minutesDigits");
    const struct {
        int x;
        const char* minutes;
    } turns[] = {{-120, "11"}, {-240, "13"}, {120, "12"}, {360, "09"}};
    for (const auto& turn : turns) {
        SCOPED_TRACE(turn.x);
        sideways(minutes, turn.x);
        EXPECT_EQ(Digits()[2].toStdString(), turn.minutes);
    }
}

// Three starts of the same program, one for each limit. Stopped, the span does not go below
// nothing. At the largest span another day changes nothing, and the countdown goes on. While
// counting, an hour off ten minutes passes the end and rings.
TEST_F(MainWindowTest, TheWheelKeepsToTheLimitsOfPlusAndMinus) {
    Init();
    Wheel(Get<QWidget>("secondsDigits"), -120);
    EXPECT_EQ(Hint(), "Timer is stopped!");
    EXPECT_FALSE(Get<QAction>("startAction")->isEnabled());

    Init({"-m1e999"});
    Wheel(Get<QWidget>("daysDigits"), 120);
    EXPECT_EQ(Digits(), (QStringList{"24855", "03", "14", "07"}));
    EXPECT_EQ(model().state(), CountdownState::Active);

    Init({"-m10"});  // as "-" on the hours: past nothing, the alarm
    Wheel(Get<QWidget>("hoursCaption"), -120);
    EXPECT_EQ(model().state(), CountdownState::Alarm);
    EXPECT_TRUE(errors.empty());
}

// --- Timers beside the first ------------------------------------------------------------

class SeveralTimersTest : public PresetsTest {
protected:
    // The preset through the settings' owner, as the editor keeps it, in whichever store
    // the platform has; taken away again after.
    void SetUp() override {
        // The program is built and started here, so the tests of this fixture begin with a running
        // program and one preset, Tea of 3 minutes.
        PresetsTest::SetUp();
        Init();
        shell->settings().setPresets({{"Tea", 180}});
        // The alarm's message of an added timer shows for no time here.
        shell->timers().setSettleDelay(std::chrono::milliseconds(0));
    }
    void TearDown() override {
        // While the shell still exists, since the presets go through it; the base destroys it in
        // the next line.
        shell->settings().setPresets({});
        PresetsTest::TearDown();
    }
    // The display's tick for every timer, as its timer brings it.
    void TickAll(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.2) {
            clock.Advance(0.2);
            // The first timer's model passes the tick on to the added timers, so one call serves
            // them all.
            if (Get<QTimer>("tickTimer")->isActive()) model().tickRound();
        }
        // Lets queued work run, such as the removal of a timer whose alarm is over, which waits
        // for the event loop even with a delay of zero.
        QCoreApplication::processEvents();
    }
    // Opens the dialog and returns it, or null if none came up. The action does not wait for the
    // dialog to close, so the test can fill it in afterwards.
    QDialog* NewTimer() {
        Get<QAction>("newTimerAction")->trigger();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "newTimerDialog" && w->isVisible())
                return qobject_cast<QDialog*>(w);
        return nullptr;
    }
    // Fills the New timer dialog and presses OK; whether it closed.
    bool AddTimer(const QString& name, const QString& time) {
        QDialog* dialog = NewTimer();
        if (!dialog) return false;
        dialog->findChild<QLineEdit*>("newTimerName")->setText(name);
        auto* box = dialog->findChild<QComboBox*>("newTimerTime");
        // Typed into the editable box, so any text can be tried and not just the presets in its
        // list.
        box->setEditText(time);
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        return !dialog->isVisible();
    }
    // Empty too if there is no such label yet.
    QString Problem() const {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* label = w->findChild<QLabel*>("newTimerProblem")) return label->text();
        return {};
    }
    QMenu* TimerMenu(const QString& name) {
        // The entries for added timers are brought up to date as the menu is about to open, so
        // that signal is sent first. Submenus should be fetched again after a change and not be
        // kept.
        emit shell->trayMenu()->aboutToShow();
        // A title reads "name: time", and the colon in the comparison keeps a name from matching a
        // longer one that begins with it. The name has to be given as the menu writes it, with "&"
        // doubled.
        for (QAction* a : shell->trayMenu()->actions())
            if (a->menu() && a->menu()->title().startsWith(name + ":")) return a->menu();
        return nullptr;
    }
    // One clearly red pixel is enough. The bounds leave out the pale or dark mixtures that
    // smoothed edges produce.
    bool PictureIsRed() const {
        const QImage picture = shell->tray().picture().convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const QColor c = picture.pixelColor(x, y);
                if (c.red() > 200 && c.green() < 60 && c.blue() < 60) return true;
            }
        return false;
    }
};

TEST_F(SeveralTimersTest, NewTimerAddsANamedTimerShownInTheTooltipTheMenuAndTheWindow) {
    // A time that does not read keeps the dialog open and says why; nothing is added.
    EXPECT_FALSE(AddTimer("Eggs", "4:60"));
    EXPECT_FALSE(Problem().isEmpty());
    EXPECT_TRUE(shell->timers().empty());
    EXPECT_EQ(Get<QTabWidget>("pages")->count(), 2);  // no Timers page without timers

    // A time typed without a unit: 2 min and 10 s.
    ASSERT_TRUE(AddTimer("Fish & Chips", "2:10"));
    // A preset picked in the dialog names the timer when no name is typed.
    QDialog* dialog = NewTimer();
    ASSERT_NE(dialog, nullptr);
    auto* box = dialog->findChild<QComboBox*>("newTimerTime");
    ASSERT_EQ(box->count(), 1);
    box->setCurrentIndex(0);
    // Sent by hand, because Qt emits activated when the user picks an entry and not when the index
    // is set by code.
    emit box->activated(0);
    dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    ASSERT_EQ(shell->timers().timers().size(), 2u);
    EXPECT_EQ(shell->timers().timers()[1].name, "Tea");

    // A second later both added timers have moved: 2:10 to 2:09 and 3:00 to 2:59. The first timer
    // keeps the tooltip's first line even while it is stopped.
    TickAll(1);
    EXPECT_EQ(Hint(), "Timer is stopped!\nFish & Chips: 2 min, 9 sec\nTea: 2 min, 59 sec");
    // A name shows as typed in the menu too: its "&" is no shortcut.
    QMenu* fish = TimerMenu("Fish && Chips");
    ASSERT_NE(fish, nullptr);
    EXPECT_EQ(fish->title(), "Fish && Chips: 2 min, 9 sec");
    QMenu* tea = TimerMenu("Tea");
    ASSERT_NE(tea, nullptr);
    // From here on Tea must stand at 2:59 while the other one loses the five seconds.
    tea->findChild<QAction*>("timerPauseAction")->trigger();
    TickAll(5);
    EXPECT_EQ(Hint(), "Timer is stopped!\nFish & Chips: 2 min, 4 sec\nTea: paused, 2 min, 59 sec");
    EXPECT_FALSE(TimerMenu("Tea")->findChild<QAction*>("timerPauseAction")->isEnabled());

    // The window lists them, and acts on the one selected.
    form->show();
    auto* pages = Get<QTabWidget>("pages");
    ASSERT_EQ(pages->count(), 3);
    auto* table = Get<QTreeWidget>("timerTable");
    ASSERT_EQ(table->topLevelItemCount(), 2);
    EXPECT_EQ(table->topLevelItem(0)->text(0), "Fish & Chips");
    // Exactly the second row is to be selected; the first is deselected explicitly, in case the
    // table had chosen it by itself.
    table->topLevelItem(1)->setSelected(true);
    table->topLevelItem(0)->setSelected(false);
    EXPECT_TRUE(Get<QPushButton>("timerStartButton")->isEnabled());
    Get<QPushButton>("timerStartButton")->click();
    EXPECT_EQ(table->topLevelItem(1)->text(2), "Counting");
    Get<QPushButton>("timerRemoveButton")->click();
    // The removed timer leaves the table and the tooltip by way of the event loop, so that has to
    // run before the checks.
    QCoreApplication::processEvents();
    EXPECT_EQ(table->topLevelItemCount(), 1);
    EXPECT_EQ(Hint(), "Timer is stopped!\nFish & Chips: 2 min, 4 sec");
    EXPECT_EQ(TimerMenu("Tea"), nullptr);

    // Removing the last one takes the page and the lines away.
    TimerMenu("Fish && Chips")->findChild<QAction*>("timerRemoveAction")->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(pages->count(), 2);
    EXPECT_EQ(Hint(), "Timer is stopped!");
    EXPECT_TRUE(errors.empty());
}

// Eggs has 3 s and the first timer a minute. After 1 s and another 2.2 s Eggs has rung, while the
// first still has 56.8 s to go, so the balloon and the picture can be told apart from its own
// alarm.
TEST_F(SeveralTimersTest, AnAddedTimersAlarmNamesItTurnsThePictureRedAndThenItGoes) {
    ASSERT_TRUE(AddTimer("Eggs", "3s"));
    Get<QAction>("add1MinuteAction")->trigger();
    TickAll(1);
    EXPECT_FALSE(PictureIsRed());
    TickAll(2.2);
    // Without a notification service the balloon says it, titled as a preset's alarm.
    ASSERT_FALSE(balloons.empty());
    EXPECT_EQ(balloonTitles.back(), "Time is up!");
    EXPECT_EQ(balloons.back(), "Eggs");
    EXPECT_EQ(model().state(), CountdownState::Active);  // the first counts on
    // Played and neither kept nor repeated: over, and the timer leaves.
    EXPECT_TRUE(shell->timers().empty());
    EXPECT_FALSE(PictureIsRed());

    // Kept: red until seen.
    settings.setAlarm({.untilDismissed = true, .repeatSeconds = 0});
    ASSERT_TRUE(AddTimer("Eggs", "1s"));
    TickAll(1.2);
    ASSERT_EQ(shell->timers().timers().size(), 1u);
    EXPECT_TRUE(PictureIsRed());
    // The tooltip names the timer whose time is up, on a line of its own.
    EXPECT_NE(Hint().indexOf("Eggs: Time is up!"), -1);
    shell->trayDoubleClicked();  // the window opened: seen
    QCoreApplication::processEvents();
    EXPECT_TRUE(shell->timers().empty());
    EXPECT_FALSE(PictureIsRed());
}

// The same preset does three things, depending on the other timers: it replaces the first timer's
// countdown when there are none, becomes a timer of its own beside a counting first one, and sets
// the first one again when that is stopped.
TEST_F(SeveralTimersTest, OnceThereAreTimersAPresetChosenWhileTheFirstCountsIsATimerOfItsOwn) {
    const auto chooseTea = [this] { Get<QAction>("presetAction1")->trigger(); };
    // No timers added: the first timer's preset, as ever.
    Init({"-m5"});
    chooseTea();
    EXPECT_EQ(model().presetName(), "Tea");
    EXPECT_TRUE(shell->timers().empty());

    Init({"-m5"});
    ASSERT_TRUE(AddTimer("Laundry", "40m"));
    chooseTea();
    ASSERT_EQ(shell->timers().timers().size(), 2u);
    EXPECT_EQ(shell->timers().timers()[1].name, "Tea");
    // Five minutes as before: Tea went beside it and did not replace it.
    EXPECT_EQ(model().time().seconds(), 300);  // the first counts on
    // Chosen again, Tea starts anew rather than a second Tea.
    TickAll(20);
    chooseTea();
    ASSERT_EQ(shell->timers().timers().size(), 2u);
    EXPECT_EQ(shell->timers().timers()[1].model->time().seconds(), 180);
    // With the first stopped, the preset sets it as it always did.
    shell->timers().remove(shell->timers().timers()[1].id);
    Get<QAction>("resetAction")->trigger();
    chooseTea();
    EXPECT_EQ(model().presetName(), "Tea");
    EXPECT_EQ(model().time().seconds(), 180);
    EXPECT_EQ(shell->timers().timers().size(), 1u);
}

// Run again by CTest at 1.5 times the font size: the presets' list shows each entry whole in
// every language, the longest translation of a new preset's name included.
TEST_F(PresetsTest, NothingIsClippedInThePresetListInAnyLanguage) {
    for (const char* language :
         {"", "de", "es", "fr", "it", "ja", "nl", "pl", "pt_BR", "ru", "zh_CN"}) {
        SCOPED_TRACE(language);
        QTranslator translator;
        // The empty string stands for the program's own texts, for which there is no translation
        // to load.
        if (*language) {
            ASSERT_TRUE(translator.load(QStringLiteral(":/i18n/quorle_%1.qm").arg(language)));
            // Must be in place before the name is translated below and before the editor is made,
            // since both take their texts at that moment.
            QCoreApplication::installTranslator(&translator);
        }
        Settings presets{programFilePath()};
        // The names are long and so are the times: 5400 s is 1 h 30 min, and 90061 s has all four
        // units, 1 d 1 h 1 min 1 s.
        presets.setPresets(
            {{QCoreApplication::translate("PresetEditor", "New preset").toStdString(), 5400},
             {"Tea", 180},
             {QCoreApplication::translate("PresetEditor", "New preset").toStdString(), 90061}});
        SettingsController controller(presets);
        PresetEditor editor(controller);
        editor.show();
        QCoreApplication::processEvents();
        auto* list = editor.findChild<QListWidget*>("presetList");
        ASSERT_NE(list, nullptr);
        for (int row = 0; row < list->count(); ++row) {
            const QRect shown = list->visualItemRect(list->item(row));
            const int needed = list->fontMetrics().horizontalAdvance(list->item(row)->text());
            // The room from where the entry begins to the right edge of the visible part. A text
            // that is wider would be cut off or need scrolling.
            EXPECT_LE(needed, list->viewport()->width() - shown.left())
                << list->item(row)->text().toStdString();
        }
        // Taken out at the end of each round, so the languages do not pile up and the next one
        // begins from the program's own texts.
        QCoreApplication::removeTranslator(&translator);
    }
}

// Run again by CTest at 1.5 times the font size and at scale 2.
TEST_F(SeveralTimersTest, NothingIsClippedOnTheTimersPageOrInTheNewTimerDialog) {
    // The longest name allowed, in one of the widest letters, so that the table and the buttons
    // are tried with as much text as a name can bring.
    ASSERT_TRUE(AddTimer(QString(TimerList::kMaxName, 'W'), "1:30:00"));
    ASSERT_TRUE(AddTimer("Tea", "3m"));
    Get<QAction>("pauseAction")->trigger();
    form->show();
    Get<QTabWidget>("pages")->setCurrentWidget(Get<QWidget>("timerListPage"));
    QCoreApplication::processEvents();
    ExpectNothingClipped(*form);
    QDialog* dialog = NewTimer();
    ASSERT_NE(dialog, nullptr);
    auto* box = dialog->findChild<QComboBox*>("newTimerTime");
    // Does not read, so OK keeps the dialog open and brings up the reason, which needs room as
    // well.
    box->setEditText("3x");
    dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    QCoreApplication::processEvents();
    ASSERT_FALSE(Problem().isEmpty());
    ExpectNothingClipped(*dialog);
}

// A click on the balloon is the answer to the alarm it shows, whoever's showed before it.
TEST_F(SeveralTimersTest, TheBalloonsClickDismissesTheAlarmItShows) {
    settings.setAlarm({.untilDismissed = true, .repeatSeconds = 0});
    ASSERT_TRUE(AddTimer("Eggs", "1s"));
    TickAll(1.2);
    ASSERT_EQ(balloons.back(), "Eggs");
    Get<QAction>("add1MinuteAction")->trigger();  // a command of the first: Eggs' stays
    // The first timer's minute runs out while Eggs still waits, and its balloon takes the place of
    // that for Eggs.
    TickAll(60.2);
    ASSERT_EQ(model().state(), CountdownState::Alarm);
    ASSERT_EQ(balloons.back(), "Time is up!");
    // Answers the balloon now shown, so the first timer's alarm ends. Eggs has not been answered
    // and must stay in the list, still waiting.
    emit shell->tray().messageDismissed();
    QCoreApplication::processEvents();
    EXPECT_FALSE(model().alarmWaiting());
    ASSERT_EQ(shell->timers().timers().size(), 1u);
    EXPECT_TRUE(shell->timers().timers()[0].model->alarmWaiting());
}

}  // namespace
