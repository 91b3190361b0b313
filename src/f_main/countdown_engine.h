#pragma once

// The countdown: a three-state machine over a span of time. It never counts ticks; every
// Step recomputes the time left from a stored end moment and rewrites every output.
// Plain C++: the clock and the outputs are injected.

#include <cstdint>
#include <string>

#include "u_utils.h"

// Colours as 0x00BBGGRR, red in the lowest byte.
using TColor = std::uint32_t;
constexpr TColor clBlack = 0x000000;
constexpr TColor clGreen = 0x008000;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clYellow = 0x00FFFF;

constexpr std::int32_t STATE_INACTIVE = 1;
constexpr std::int32_t STATE_ACTIVE = 2;
constexpr std::int32_t STATE_FIRE = 3;

class Clock {
public:
    virtual ~Clock() = default;
    // The wall clock in UTC as a date-time value, millisecond resolution. UTC keeps a
    // daylight-saving change from stretching or cutting a running span.
    virtual TDateTime Now() const = 0;
};

class SystemClock final : public Clock {
public:
    TDateTime Now() const override;
};

// What the engine writes; the window implements it. Calls come in the order the engine
// decides, and a call may re-enter the engine (ProcessMessages runs pending commands).
class CountdownOutputs {
public:
    virtual ~CountdownOutputs() = default;
    virtual void SetTickEnabled(bool enabled) = 0;
    virtual void SetCommandsEnabled(bool pause, bool start, bool reset) = 0;
    virtual void SetDigitColour(TColor colour) = 0;
    virtual void SetDigits(const std::string& days, const std::string& hours,
                           const std::string& minutes, const std::string& seconds) = 0;
    virtual void SetHint(const std::string& hint) = 0;
    virtual void DrawIcon(double aSec, TColor aColor) = 0;
    virtual void SetBalloonHint(const std::string& text) = 0;
    virtual void SetBalloonTimeout(int milliseconds) = 0;
    virtual void ShowBalloonHint() = 0;
    virtual void ProcessMessages() = 0;
    virtual void PlayAlarmSound() = 0;
};

class TCountdownEngine {
public:
    TCountdownEngine(const Clock& clock, CountdownOutputs& outputs);

    std::int32_t State = 0;
    TDateTime Time_Start = 0;
    TDateTime Time_End = 0;
    TDateTime Time_Remaining = 0;  // a span in days; above 0 means a span is set

    // The single transition and refresh routine. A negative state forces a full run.
    void Step(std::int32_t aNewState);
    void Timer_Add(double aSec);
    void Timer_Start();
    void Timer_Pause();
    void Timer_Reset();
    void Timer_mainTimer();

    // Start-up's clearing: inactive, nothing set, "Timer is stopped!".
    void Clear();
    // Start-up's command line: adds -d, -h, -m and -s that are above 0, then runs or stops.
    void ApplyCommandLine(const std::vector<std::string>& params);

private:
    const Clock& clock_;
    CountdownOutputs& out_;
};
