#pragma once

// The texts of the countdown's hint, as the tray's tooltip shows them, in the user's
// language ("1 hours, 2 min, 5 sec" in English, which keeps "hours" for one hour).

#include <cstdint>

#include <QString>

#include "core/countdown.h"

// "1 days, 2 hours, 3 min, 4 sec": each unit above the seconds only when it is not 0.
QString spanText(std::int32_t seconds);

// The hint for the tray: the span, "<span> (paused)", "Timer is stopped!" or
// "ALARM! Time is up!".
QString hintText(const Hint& hint);
