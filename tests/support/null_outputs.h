#pragma once

// Countdown outputs that go nowhere: the countdown driven on its own.

#include <string>

#include "core/countdown.h"

class NullOutputs : public CountdownOutputs {
public:
    void setTickEnabled(bool) override {}
    void scheduleEnd(std::optional<std::chrono::milliseconds>) override {}
    void setCommandsEnabled(bool, bool, bool) override {}
    void setDigitColour(Rgb) override {}
    void setDigits(const std::string&, const std::string&, const std::string&,
                   const std::string&) override {}
    void setHint(const Hint&) override {}
    void drawStopwatch(double, Rgb) override {}
    void showAlarmMessage(std::chrono::milliseconds) override {}
    void playAlarmSound() override {}
};
