// One 200 ms step of a running countdown with its outputs stubbed: the engine's own cost.

#include <benchmark/benchmark.h>

#include "core/countdown.h"
#include "fake_clock.h"
#include "null_outputs.h"

namespace {

// What the window would show is kept from being optimised away.
class BenchOutputs final : public NullOutputs {
public:
    void setDigits(const std::string& d, const std::string&, const std::string&,
                   const std::string& s) override {
        benchmark::DoNotOptimize(d.data());
        benchmark::DoNotOptimize(s.data());
    }
    void setHint(const Hint& hint) override { benchmark::DoNotOptimize(hint.seconds); }
    void drawStopwatch(double seconds, Rgb) override { benchmark::DoNotOptimize(seconds); }
};

void BM_ActiveStepStubbed(benchmark::State& state) {
    FakeClock clock;
    BenchOutputs outputs;
    Countdown engine(clock, outputs);
    engine.clear();
    engine.addAndStart(365 * 86400.0);  // never runs out during the run
    for (auto _ : state) {
        clock.Advance(0.2);
        engine.tick();
    }
}
BENCHMARK(BM_ActiveStepStubbed);

}  // namespace
