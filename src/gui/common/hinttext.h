#pragma once

// The texts of the countdown's hint, as the tray's tooltip shows them, in the user's
// language ("1 hours, 2 min, 5 sec" in English, which keeps "hours" for one hour).

#include <cstdint>

#include <QString>

#include "core/countdown.h"

// What the hint says: the time left, paused or counting, or why there is none.
struct Hint {
    enum Kind { Stopped, Counting, Paused, Alarm };
    Kind kind = Stopped;
    std::int32_t seconds = 0;  // whole seconds left, when counting or paused
    friend bool operator==(const Hint&, const Hint&) = default;
};

// The hint for the countdown at time.
Hint hintOf(const CountdownTime& time);

// "1 days, 2 hours, 3 min, 4 sec": each unit above the seconds only when it is not 0.
QString spanText(std::int32_t seconds);

// "3 min", "1 h 30 min", "2 d 5 s": the units that are not 0, for a preset's menu entry.
QString shortSpanText(std::int32_t seconds);

// A preset as the menus show it: "Tea (3 min)".
QString presetText(const QString& name, std::int32_t seconds);

// The hint for the tray: the span, "<span> (paused)", "Timer is stopped!" or
// "ALARM! Time is up!".
QString hintText(const Hint& hint);

// A timer added beside the first, as the tooltip and the menus name it: "Tea: 2 min, 10 sec",
// "Laundry: paused, 31 min, 4 sec", "Tea: Time is up!".
QString timerLine(const QString& name, const Hint& hint);
