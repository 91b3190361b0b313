#pragma once

// A clock for spans: it never steps when the wall clock is set, and it goes on counting
// while the machine sleeps, so a span measured across a suspend is the time that passed.

#include <cstdint>
#include <string>

// Milliseconds since some moment of this boot; only differences mean anything.
std::int64_t bootClockMilliseconds() noexcept;

// How long ago the system started this process, on the same clock, so that loading the
// libraries counts too; 0 where the system does not say.
std::int64_t processAgeMilliseconds() noexcept;

// Names the running boot: the same text for as long as the machine runs, another after a
// restart; "" where the system gives no such name.
std::string bootId();
