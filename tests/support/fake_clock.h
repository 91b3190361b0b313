#pragma once

// A clock that stands still until a test moves it.

#include <chrono>
#include <cmath>
#include <string>

#include "core/countdown.h"

class FakeClock final : public Clock {
public:
    std::chrono::milliseconds time{1'750'000'000'000};  // a day in 2025, mid-day
    // Where the wall clock stands from time (a wall clock set by hand or another boot).
    std::chrono::milliseconds wallOffset{0};
    std::string boot = "fake-boot-1";
    std::chrono::milliseconds now() const override { return time; }
    // The wall clock reads the same moment, taken as time since the Unix epoch.
    std::chrono::microseconds wallNow() const override { return time + wallOffset; }
    std::string bootId() const override { return boot; }
    void Advance(double seconds) {
        time += std::chrono::milliseconds(std::llround(seconds * 1000));
    }
};
