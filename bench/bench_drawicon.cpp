// The cost of the tray picture: one drawing, one hand-over to the tray, one whole tick,
// and how often a minute of counting actually changes what the tray shows.

#include <cstdio>

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "core/countdown.h"
#include "core/settings.h"
#include "core/wavsound.h"
#include "fake_clock.h"
#include "gui/common/product.h"
#include "gui/model/timermodel.h"
#include "gui/timerapp.h"
#include "gui/tray/stopwatch.h"
#include "gui/tray/trayicon.h"

namespace {

void BM_PaintStopwatch(benchmark::State& state) {
    QImage bmp;
    Stopwatch stopwatch;
    double aSec = 300;
    for (auto _ : state) {
        stopwatch.paint(bmp, 32, aSec, kBlack);
        benchmark::DoNotOptimize(bmp.constBits());
        aSec -= 0.2;
    }
}
BENCHMARK(BM_PaintStopwatch);

// Each call moves the hand, so each one reaches the tray.
void BM_DrawIcon(benchmark::State& state) {
    TrayIcon tray(nullptr, nullptr);
    double aSec = 300;
    for (auto _ : state) {
        tray.drawStopwatch(32, aSec, kBlack);
        aSec -= 0.2;
    }
    state.counters["tray_updates"] = tray.pictureUpdates();
}
BENCHMARK(BM_DrawIcon);

// One 200 ms tick of a running countdown: time left, digits, hint and picture.
void BM_ActiveStep(benchmark::State& state) {
    FakeClock clock;
    Settings settings(programFilePath());
    const WavPlayer player;
    TimerApp form(settings, player, clock);
    form.start({});
    form.model().addAndStart(365 * 86400.0);  // never runs out during the run
    for (auto _ : state) {
        clock.Advance(0.2);
        form.model().tick();
    }
    state.counters["tray_updates"] = form.tray().pictureUpdates();
}
BENCHMARK(BM_ActiveStep);

// 300 ticks of 200 ms: what the tray is handed in a minute of counting.
void BM_MinuteOfCounting(benchmark::State& state) {
    int icons = 0, hints = 0;
    for (auto _ : state) {
        FakeClock clock;
        Settings settings(programFilePath());
        const WavPlayer player;
        TimerApp form(settings, player, clock);
        form.start({});
        form.model().addAndStart(600);
        const int icons0 = form.tray().pictureUpdates(), hints0 = form.tray().hintUpdates();
        for (int tick = 0; tick < 300; ++tick) {
            clock.Advance(0.2);
            form.model().tick();
        }
        icons = form.tray().pictureUpdates() - icons0;
        hints = form.tray().hintUpdates() - hints0;
    }
    state.counters["tray_icon_updates_per_min"] = icons;
    state.counters["tray_hint_updates_per_min"] = hints;
}
BENCHMARK(BM_MinuteOfCounting)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // No display needed, and the settings the window stores at the end go to a scratch folder.
    QTemporaryDir scratch;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_CONFIG_HOME", scratch.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", scratch.path().toLocal8Bit());
    QApplication app(argc, argv);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
