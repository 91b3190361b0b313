// One 200 ms step of a running countdown with its outputs stubbed: the engine's own cost.

#include <benchmark/benchmark.h>

#include "core/countdown.h"
#include "fake_clock.h"
#include "null_outputs.h"

namespace {

// The time each refresh tells is kept from being optimised away.
class BenchOutputs final : public NullOutputs {
public:
    const Countdown* engine = nullptr;
    void refreshed() override { benchmark::DoNotOptimize(engine->time().seconds()); }
};

void BM_ActiveStepStubbed(benchmark::State& state) {
    FakeClock clock;
    BenchOutputs outputs;
    Countdown engine(clock, outputs);
    outputs.engine = &engine;
    engine.clear();
    engine.addAndStart(365 * 86400.0);  // never runs out during the run
    for (auto _ : state) {
        clock.Advance(0.2);
        engine.tick();
    }
}
BENCHMARK(BM_ActiveStepStubbed);

}  // namespace
