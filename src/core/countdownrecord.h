#pragma once

// A countdown written down at each change of its state, so that the next run of the program
// can pick it up after a restart, a logout or a crash: what it was doing, as one line of
// text that the settings store replaces in one piece. Plain C++, no Qt.

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/countdown.h"

struct CountdownRecord {
    // Until: running to a time of day, its end following the wall clock.
    enum class Kind { Stopped, Running, Paused, Alarm, Until };
    Kind kind = Kind::Stopped;
    // Running: the end on the wall clock (UTC, milliseconds since the Unix epoch), and on the
    // boot clock of the boot named bootId ("" where the system names none). Alarm: when the
    // time was up, on the wall clock. Until: the end, on the wall clock alone.
    std::int64_t wallEnd = 0;
    std::int64_t bootEnd = 0;
    std::string bootId;
    // Paused: the span left.
    std::int64_t left = 0;
    // Running, Until and Paused: the span Restart counts again.
    std::int64_t started = 0;
    friend bool operator==(const CountdownRecord&, const CountdownRecord&) = default;
};

// What a countdown at time is doing now, as clock tells the time.
CountdownRecord recordOf(const CountdownTime& time, const Clock& clock);

// "running wall=<ms> boot=<ms> bootid=<id> started=<ms>", "until wall=<ms> started=<ms>",
// "paused left=<ms> started=<ms>", "alarm wall=<ms>" or "stopped".
std::string encodeRecord(const CountdownRecord& record);

// The moment a start looks at the record.
struct RecordClocks {
    std::chrono::milliseconds boot{0};  // the countdown's clock, since this boot's start
    std::chrono::milliseconds wall{0};  // UTC, since the Unix epoch
    std::string bootId;                 // "" where the system names none
};

// What a start picks up from a record.
struct Resumption {
    enum class Kind { Stopped, Running, Paused, Ended };
    Kind kind = Kind::Stopped;
    std::chrono::milliseconds left{0};     // Running and Paused: the span still to go
    std::chrono::milliseconds started{0};  // the span Restart counts again
    std::chrono::milliseconds endedAt{0};  // Ended: when, on the wall clock
    // Running to a time of day: the end on the wall clock, which it follows; 0 for a span.
    std::chrono::milliseconds wallEnd{0};
    // Why the record was not used: text that is no record, or a span negative or beyond
    // what the countdown holds.
    enum class Problem { None, Unreadable, OutOfRange };
    Problem problem = Problem::None;
};

// A running countdown goes on by the boot clock within the boot that wrote it, so that a
// wall clock set meanwhile does not move it, and by the wall clock after a reboot; one whose
// end has passed is Ended. One running to a time of day goes on by the wall clock, in any
// boot. A recorded alarm was given already: nothing is picked up. Text
// that is no record, a span beyond what the countdown holds either way, or a negative one
// gives Stopped and says why. Empty text is no record and no problem.
Resumption resumeFrom(std::string_view text, const RecordClocks& now);
