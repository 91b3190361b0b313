#pragma once

// Countdown outputs that go nowhere: the countdown driven on its own.

#include "core/countdown.h"

class NullOutputs : public CountdownOutputs {
public:
    void setCommandsEnabled(bool, bool, bool) override {}
    void refreshed() override {}
    void showAlarmMessage(std::chrono::milliseconds) override {}
    void playAlarmSound() override {}
};
