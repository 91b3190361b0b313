/*
 * Drives the countdown from a stored end moment: commands set Time_End, and Step derives
 * Time_Remaining from it and the clock, then rewrites the digits, icon, hint and command states.
 * Because Step overwrites Time_Remaining, whatever changes the span has to move Time_End first.
 * Timer_Add does only that and leaves Step to its caller, while Timer_Start, Timer_Pause,
 * Timer_Reset and Clear end in a forced Step of their own.
 */
#include "countdown_engine.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace {

// 1899-12-30 to 1970-01-01.
constexpr double kUnixEpochDays = 25569.0;
constexpr double kMaxSpanDays = kMaxWholeSeconds / kSecondsPerDay;

// Keeps a span within the whole seconds a signed 32-bit count can hold.
double clampSpan(double days) {
    // std::clamp would hand NaN through, since comparisons with it are false.
    if (std::isnan(days)) return 0;
    return std::clamp(days, -kMaxSpanDays, kMaxSpanDays);
}

// As printf's "%.2d", without its format parsing five times a second: at least two digits,
// a minus sign before them.
std::string twoDigits(std::int32_t value) {
    // Widened first, because negating the lowest 32-bit value would overflow; -5 gives "-05" and
    // 123 stays "123".
    const std::int64_t wide = value;
    std::string digits = std::to_string(wide < 0 ? -wide : wide);
    if (digits.size() < 2) digits.insert(0, 1, '0');
    return wide < 0 ? "-" + digits : digits;
}

}  // namespace

TDateTime SystemClock::Now() const {
    using namespace std::chrono;
    const auto ms = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    return kUnixEpochDays + static_cast<double>(ms) / 86400000.0;
}

TCountdownEngine::TCountdownEngine(const Clock& clock, CountdownOutputs& outputs)
    : clock_(clock), out_(outputs) {}

void TCountdownEngine::Timer_Add(double aSec) {
    if (std::isnan(aSec)) return;
    const double days = clampSpan(aSec / kSecondsPerDay);
    if (State == STATE_ACTIVE) {
        const TDateTime now = clock_.Now();
        // Only the end moves while running, and the clamp applies to the time left from now. With
        // 30 s left, adding 60 puts the end 90 s ahead.
        Time_End = now + clampSpan(Time_End + days - now);
        return;
    }
    Time_Start = clock_.Now();
    // A span at or below zero is replaced, not added to: after Clear it is about -1 day, and
    // adding 60 s must still give 60 s.
    Time_Remaining = clampSpan(Time_Remaining > 0 ? Time_Remaining + days : days);
    Time_End = Time_Start + Time_Remaining;
}

void TCountdownEngine::Timer_Start() {
    Time_Start = clock_.Now();
    Time_End = Time_Start + Time_Remaining;
    Step(-STATE_ACTIVE);
}

void TCountdownEngine::Timer_Pause() { Step(-STATE_INACTIVE); }

void TCountdownEngine::Timer_Reset() {
    Time_Start = clock_.Now();
    Time_End = clock_.Now();
    // Makes Step switch Start and Reset off, as it reads this value for them before recomputing it
    // from Time_End.
    Time_Remaining = -1.0;
    Step(-STATE_INACTIVE);
}

void TCountdownEngine::Timer_mainTimer() { Step(State); }

void TCountdownEngine::Clear() {
    Time_Start = clock_.Now();
    Time_End = clock_.Now() - 1.0;
    Time_Remaining = -1.0;
    Step(-STATE_INACTIVE);
}

void TCountdownEngine::ApplyCommandLine(const std::vector<std::string>& params) {
    if (params.empty()) return;
    static const struct {
        const char* option;
        double seconds;
    } options[] = {{"-d", 86400}, {"-h", 3600}, {"-m", 60}, {"-s", 1}};
    // The amounts add up: 1 for -h and 30 for -m give 3600 + 1800 = 5400 s.
    for (const auto& o : options) {
        const double v = Get_ParamD(o.option, params);
        if (v > 0) Timer_Add(v * o.seconds);
    }
    Step(Time_Remaining > 0 ? -STATE_ACTIVE : -STATE_INACTIVE);
}

void TCountdownEngine::Step(std::int32_t aNewState) {
    // A tick arriving while paused stops here; going on would shrink the paused span, as Time_End
    // stands still while the clock runs.
    if (aNewState == State && State != STATE_ACTIVE) return;
    State = std::abs(aNewState);

    out_.SetTickEnabled(State == STATE_ACTIVE);

    // Availability follows the span as it was before this step's recomputation.
    out_.SetCommandsEnabled(State != STATE_INACTIVE, State != STATE_ACTIVE && Time_Remaining > 0,
                            Time_Remaining > 0);

    Time_Remaining = Time_End - clock_.Now();

    const TSpanParts split = SplitSeconds(WholeSeconds(Time_Remaining * kSecondsPerDay));
    const auto showSplit = [&] {
        out_.SetDigits(std::to_string(split.iDays), twoDigits(split.iHours), twoDigits(split.iMin),
                       twoDigits(split.iSec));
    };
    const auto showZero = [&] { out_.SetDigits("0", "00", "00", "00"); };

    if (State == STATE_INACTIVE) {
        out_.SetDigitColour(clBlack);
        if (Time_Remaining > 0) {
            out_.DrawIcon(Time_Remaining * kSecondsPerDay, clBlack);
            out_.SetHint(TimeDiff_String(0, Time_Remaining) + " (paused)");
            showSplit();
        } else {
            out_.DrawIcon(0, clBlack);
            out_.SetHint("Timer is stopped!");
            showZero();
        }
    }
    if (State == STATE_ACTIVE) {
        out_.SetDigitColour(clGreen);
        if (Time_Remaining > 0) {
            out_.DrawIcon(Time_Remaining * kSecondsPerDay, clBlack);
            out_.SetHint(TimeDiff_String(0, Time_Remaining));
            showSplit();
        } else {
            // The tick was switched on above; the alarm needs no periodic work.
            State = STATE_FIRE;
            out_.SetTickEnabled(false);
        }
    }
    // Tested on its own, not as an else, so the step that finds the span used up also raises the
    // alarm.
    if (State == STATE_FIRE) {
        out_.SetDigitColour(clRed);
        out_.DrawIcon(0, clRed);
        out_.SetBalloonHint("Time is up!");
        out_.SetHint("ALARM! Time is up!");
        out_.SetBalloonTimeout(3000);
        out_.ShowBalloonHint();
        showZero();
        // State and display are written before this call, since a command run inside it may enter
        // Step again.
        out_.ProcessMessages();
        out_.PlayAlarmSound();
    }
}
