// What silences the sound and what takes it back: a logoff that Windows asks about and then
// calls off gives back only what its question took (the sound, and no quit asked), never a
// quit really asked for (a close request, a quit signal, the session's end itself); a close
// request the setup withdrew runs the event loop again.

#include <atomic>
#include <csignal>
#include <string>
#include <vector>

#include <QCoreApplication>

#include <gtest/gtest.h>

#include "app/quitsignals.h"
#include "sound_output.h"

namespace {

class Speaker final : public SoundOutput {
public:
    void play(SoundImage&) override {}
    void stop() noexcept override { stopped = true; }
    void resume() noexcept override { stopped = false; }
    std::atomic<bool> stopped{false};
};

// The messages and requests, as the program takes them.
using Step = void (*)();
const Step kQuery = silenceForSessionEnd;  // WM_QUERYENDSESSION
const Step kCancel = withdrawSessionEnd;   // WM_ENDSESSION with FALSE: another program refused
const Step kEnd = [] {                     // WM_ENDSESSION with TRUE
    silenceForSessionEnd();
    silenceForQuit();
};
const Step kClose = requestQuit;            // WM_CLOSE: the installer, taskkill
const Step kCloseWithdrawn = withdrawQuit;  // the setup gave up waiting
const Step kSignal = [] { std::raise(SIGTERM); };

struct Case {
    const char* name;
    std::vector<Step> steps;
    bool plays;      // later sounds are heard
    bool quitting;   // quitRequested()
    bool loopAgain;  // quitWithdrawn()
};

TEST(QuitSignals, OnlyWhatSilencedTheSoundTakesItBack) {
    static int argc = 1;
    static char arg0[] = "test";
    static char* argv[] = {arg0, nullptr};
    const QCoreApplication app(argc, argv);  // requestQuit posts to it
    installQuitSignals();

    const Case cases[] = {
        {"nothing", {}, true, false, false},
        {"a cancel without a query", {kCancel}, true, false, false},
        {"a query", {kQuery}, false, false, false},
        {"a query called off", {kQuery, kCancel}, true, false, false},
        {"two queries called off", {kQuery, kQuery, kCancel}, true, false, false},
        {"a second query after a cancel", {kQuery, kCancel, kQuery}, false, false, false},
        {"the session's end", {kQuery, kEnd}, false, true, false},
        {"the session's end, then a cancel", {kQuery, kEnd, kCancel}, false, true, false},
        {"a close request, then a query called off", {kClose, kQuery, kCancel}, false, true, false},
        {"a close request during a query", {kQuery, kClose, kCancel}, false, true, false},
        {"a quit signal during a query", {kQuery, kSignal, kCancel}, false, true, false},
        {"a quit signal, then a query called off", {kSignal, kQuery, kCancel}, false, true, false},
        {"a close request withdrawn", {kClose, kCloseWithdrawn}, true, false, true},
        {"a close request withdrawn during a query",
         {kClose, kQuery, kCloseWithdrawn},
         false,
         false,
         true},
        {"a close request withdrawn, a query called off",
         {kClose, kQuery, kCloseWithdrawn, kCancel},
         true,
         false,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Speaker speaker;
        setQuitSound(&speaker);
        for (const Step step : c.steps) step();
        EXPECT_EQ(!speaker.stopped, c.plays);
        EXPECT_EQ(quitRequested(), c.quitting);
        EXPECT_EQ(quitWithdrawn(), c.loopAgain);
        // Back to a program that runs on.
        withdrawQuit();
        withdrawSessionEnd();
        quitWithdrawn();
        setQuitSound(nullptr);
    }
}

TEST(QuitSignals, ASoundOutputMadeWhileSilencedIsSilenced) {
    silenceForSessionEnd();
    Speaker speaker;
    setQuitSound(&speaker);
    EXPECT_TRUE(speaker.stopped);
    withdrawSessionEnd();
    EXPECT_FALSE(speaker.stopped);
    setQuitSound(nullptr);
}

}  // namespace
