// The countdown written down by a running program and picked up by the next, with the real
// settings store in a private folder.

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>
#include <string>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "core/settings.h"
#include "core/spantext.h"
#include "core/wavsound.h"
#include "fake_clock.h"
#include "gui/common/errors.h"
#include "gui/common/product.h"
#include "gui/model/timermodel.h"
#include "gui/timerapp.h"
#include "gui/window/mainwindow.h"
#include "widget_app.h"

using namespace std::chrono_literals;

namespace {

QApplication& app() { return WidgetApplication(); }

class CountdownRecorderTest : public testing::Test {
protected:
    void SetUp() override {
        app();
        ASSERT_TRUE(config.isValid());
        setenv("XDG_CONFIG_HOME", config.path().toLocal8Bit().constData(), 1);
        previousReporter =
            setErrorReporter([this](const QString& m) { errors.push_back(m.toStdString()); });
    }
    void TearDown() override {
        shell.reset();
        setErrorReporter(previousReporter);
        EXPECT_TRUE(errors.empty()) << errors.front();
    }
    // A run of the program: a new shell on the same store, started with arguments.
    void Launch(std::vector<std::string> arguments = {}) {
        shell.reset();
        shell = std::make_unique<TimerApp>(settings, player, clock);
        shell->start(arguments);
    }
    TimerModel& model() { return shell->model(); }
    QCheckBox* Choice() {
        shell->window().createWidgets();
        return shell->window().findChild<QCheckBox*>(QStringLiteral("resumeCheckBox"));
    }
    std::string Record() const { return settings.loadCountdownRecord(); }
    // The settings file's inode: the store replaces the file at each write.
    ino_t FileIdentity() const {
        struct stat st {};
        const QByteArray path =
            (config.path() + QStringLiteral("/Kestum/quorle.conf")).toLocal8Bit();
        return ::stat(path.constData(), &st) == 0 ? st.st_ino : 0;
    }
    void Tick(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.2) {
            clock.Advance(0.2);
            if (model().state() == CountdownState::Active) model().tick();
        }
    }

    QApplication& application = app();  // first: the program's path comes from it
    QTemporaryDir config;
    FakeClock clock;
    Settings settings{programFilePath()};
    const WavPlayer player;
    std::unique_ptr<TimerApp> shell;
    std::vector<std::string> errors;
    ErrorReporter previousReporter;
};

TEST_F(CountdownRecorderTest, TheChoiceIsOffByDefaultAndNothingIsWrittenThen) {
    Launch({"-m5"});
    EXPECT_FALSE(Choice()->isChecked());
    model().pause();
    EXPECT_EQ(Record(), "");
    // A record there is not picked up either.
    settings.saveCountdownRecord("paused left=60000 started=60000");
    Launch();
    EXPECT_EQ(model().state(), CountdownState::Inactive);
    EXPECT_LE(model().time().left, 0ms);
}

TEST_F(CountdownRecorderTest, TurningTheChoiceStoresItAndWritesTheCountdownAtOnce) {
    Launch({"-m5"});
    Choice()->setChecked(true);
    EXPECT_EQ(settings.loadCountdownRecord().rfind("running ", 0), 0u) << Record();
    Settings fresh{programFilePath()};
    fresh.loadResume();
    EXPECT_TRUE(fresh.resume());
    // Off forgets the record, so that turning it on later picks up no old countdown.
    Choice()->setChecked(false);
    EXPECT_EQ(Record(), "");
    fresh.loadResume();
    EXPECT_FALSE(fresh.resume());
}

TEST_F(CountdownRecorderTest, EachChangeIsWrittenNeverATickAndTheNextRunPicksItUp) {
    Launch();
    Choice()->setChecked(true);
    model().addAndStart(600);
    const std::string running = Record();
    EXPECT_EQ(running.rfind("running ", 0), 0u) << running;
    const ino_t written = FileIdentity();
    Tick(30);
    EXPECT_EQ(FileIdentity(), written);  // the tick writes nothing

    // Another run in the same boot a minute on, after a crash: it goes on.
    clock.Advance(60);
    Launch();
    EXPECT_EQ(model().state(), CountdownState::Active);
    EXPECT_EQ(model().time().left, 510s);

    // Paused, then + while paused: the new span is written down.
    model().pause();
    model().nudge(60);
    EXPECT_EQ(Record(), "paused left=570000 started=660000");
    clock.Advance(3600);
    Launch();
    EXPECT_EQ(model().state(), CountdownState::Inactive);
    EXPECT_EQ(model().time().left, 570s);

    // A start with a span begins anew, and is written down.
    Launch({"-s30"});
    EXPECT_EQ(model().time().left, 30s);
    EXPECT_EQ(Record().rfind("running ", 0), 0u) << Record();

    // Its end passes while no run is there: the next one rings at once, and writes the alarm
    // down so that the run after it does not ring again.
    clock.Advance(45);
    std::vector<std::chrono::milliseconds> alarms;
    shell.reset();
    shell = std::make_unique<TimerApp>(settings, player, clock);
    QObject::connect(&model(), &TimerModel::alarmRaised,
                     [&](std::chrono::milliseconds timeout) { alarms.push_back(timeout); });
    shell->start({});
    EXPECT_EQ(model().state(), CountdownState::Alarm);
    EXPECT_EQ(alarms.size(), 1u);
    EXPECT_EQ(Record().rfind("alarm ", 0), 0u) << Record();
    Launch();
    EXPECT_EQ(model().state(), CountdownState::Inactive);
}

// A countdown to a time of day is written down as its end on the wall clock, never on the
// tick even as the wall clock is set, and the next run counts to that moment.
TEST_F(CountdownRecorderTest, ATimeOfDayIsWrittenAsItsMomentOnTheWallClock) {
    Launch();
    Choice()->setChecked(true);
    // Three hours on, at a whole minute.
    const std::time_t now = static_cast<std::time_t>(clock.wallNow().count() / 1'000'000);
    std::tm local{};
    localtime_r(&now, &local);
    SpanText at;
    at.secondOfDay = (local.tm_hour + 3) % 24 * 3600 + local.tm_min * 60;
    model().startTyped(at);
    const std::chrono::milliseconds wallEnd = model().time().wallEnd;
    EXPECT_GT(model().time().left, 2h + 59min);
    const std::string written = Record();
    EXPECT_EQ(written.rfind("until wall=" + std::to_string(wallEnd.count()) + " started=", 0), 0u)
        << written;
    clock.wallOffset -= 1h;
    Tick(1);
    EXPECT_EQ(Record(), written);

    // The next run, in the same boot ten minutes on with the wall clock set ahead again.
    clock.Advance(600);
    clock.wallOffset += 2h;
    Launch();
    const auto wallNow = std::chrono::duration_cast<std::chrono::milliseconds>(clock.wallNow());
    EXPECT_EQ(model().state(), CountdownState::Active);
    EXPECT_EQ(model().time().wallEnd, wallEnd);
    EXPECT_EQ(model().time().left, wallEnd - wallNow);
    EXPECT_EQ(model().deadline(), wallEnd.count() * 1000);
}

// One running copy owns the record: a second one started meanwhile counts on its own (its
// options, or stopped), picks up nothing and writes nothing; the next copy after the first
// has ended owns it again.
TEST_F(CountdownRecorderTest, ASecondCopyLeavesTheFirstOnesRecordAlone) {
    Launch();
    Choice()->setChecked(true);
    model().addAndStart(600);
    const std::string first = Record();

    for (const std::vector<std::string>& options :
         {std::vector<std::string>{}, std::vector<std::string>{"-m1"}}) {
        TimerApp second(settings, player, clock);
        second.start(options);
        EXPECT_EQ(second.model().state(),
                  options.empty() ? CountdownState::Inactive : CountdownState::Active);
        second.model().pause();
        second.model().reset();
        EXPECT_EQ(Record(), first);
    }
    ASSERT_EQ(errors.size(), 0u);

    clock.Advance(60);
    Launch();  // the first copy ends, the next one owns the record
    EXPECT_EQ(model().state(), CountdownState::Active);
    EXPECT_EQ(model().time().left, 540s);
    model().pause();
    EXPECT_EQ(Record().rfind("paused ", 0), 0u) << Record();
}

}  // namespace

namespace {

TEST_F(CountdownRecorderTest, ASettingsFileThatCannotBeWrittenIsSaidOnceUntilAWriteSucceeds) {
    std::vector<std::string> notices;
    const ErrorReporter previous =
        setNoticeReporter([&](const QString& m) { notices.push_back(m.toStdString()); });
    Launch();
    Choice()->setChecked(true);
    // A folder where the file was: every write fails, whoever runs the test.
    const QString file = config.path() + QStringLiteral("/Kestum/quorle.conf");
    const auto blocked = [&](bool on) {
        ASSERT_TRUE(QFile::remove(file) || QDir().rmdir(file));
        if (on) {
            ASSERT_TRUE(QDir().mkdir(file));
        }
    };
    blocked(true);
    struct Step {
        std::function<void()> command;
        std::function<void()> then;
        std::size_t notices;
        int stderrLines;
    } steps[] = {
        {[&] { model().addAndStart(60); }, [] {}, 1, 0},
        {[&] { model().pause(); }, [] {}, 1, 1},
        {[&] { model().startCount(); }, [] {}, 1, 1},
        // Writable again: the next change is written and ends the failure.
        {[&] { model().pause(); }, [&] { blocked(false); }, 1, 0},
        {[&] { model().startCount(); }, [&] { blocked(true); }, 2, 0},
        {[&] { model().pause(); }, [&] { clock.Advance(5); }, 2, 1},
    };
    int i = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(i++);
        step.then();
        testing::internal::CaptureStderr();
        step.command();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(notices.size(), step.notices);
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), step.stderrLines) << said;
        if (step.stderrLines) {
            EXPECT_NE(said.find("\"countdown\""), std::string::npos) << said;
        }
    }
    ASSERT_FALSE(notices.empty());
    EXPECT_EQ(notices[0], "Failed to set data for value \"countdown\"");
    blocked(false);
    model().reset();
    EXPECT_EQ(Record(), "stopped");
    setNoticeReporter(previous);
}

}  // namespace
