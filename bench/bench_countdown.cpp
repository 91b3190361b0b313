// One 200 ms step of a running countdown with its outputs stubbed: the engine's own cost.

#include <benchmark/benchmark.h>

#include "countdown_engine.h"
#include "fake_clock.h"
#include "null_outputs.h"

namespace {

// What the window would show is kept from being optimised away.
class BenchOutputs final : public NullOutputs {
public:
    void SetDigits(const std::string& d, const std::string&, const std::string&,
                   const std::string& s) override {
        benchmark::DoNotOptimize(d.data());
        benchmark::DoNotOptimize(s.data());
    }
    void SetHint(const std::string& hint) override { benchmark::DoNotOptimize(hint.data()); }
    void DrawIcon(double aSec, TColor) override { benchmark::DoNotOptimize(aSec); }
};

void BM_ActiveStepStubbed(benchmark::State& state) {
    FakeClock clock;
    BenchOutputs outputs;
    TCountdownEngine engine(clock, outputs);
    engine.Clear();
    engine.Timer_Add(365 * 86400.0);  // never runs out during the run
    engine.Timer_Start();
    for (auto _ : state) {
        clock.Advance(0.2);
        engine.Timer_mainTimer();
    }
}
BENCHMARK(BM_ActiveStepStubbed);

}  // namespace
