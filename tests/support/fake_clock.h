#pragma once

// A clock that stands still until a test moves it.

#include "countdown_engine.h"

class FakeClock final : public Clock {
public:
    TDateTime now = 46000.5;  // a day in 2025, mid-day
    TDateTime Now() const override { return now; }
    void Advance(double seconds) { now += seconds / kSecondsPerDay; }
};
