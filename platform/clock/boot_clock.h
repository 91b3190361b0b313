#pragma once

// A clock for spans: it never steps when the wall clock is set, and it goes on counting
// while the machine sleeps, so a span measured across a suspend is the time that passed.

#include <cstdint>

// Milliseconds since some moment of this boot; only differences mean anything.
std::int64_t bootClockMilliseconds() noexcept;
