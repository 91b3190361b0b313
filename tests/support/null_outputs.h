#pragma once

// Countdown outputs that go nowhere: the engine driven on its own.

#include <string>

#include "countdown_engine.h"

class NullOutputs : public CountdownOutputs {
public:
    void SetTickEnabled(bool) override {}
    void SetCommandsEnabled(bool, bool, bool) override {}
    void SetDigitColour(TColor) override {}
    void SetDigits(const std::string&, const std::string&, const std::string&,
                   const std::string&) override {}
    void SetHint(const std::string&) override {}
    void DrawIcon(double, TColor) override {}
    void SetBalloonHint(const std::string&) override {}
    void SetBalloonTimeout(int) override {}
    void ShowBalloonHint() override {}
    void ProcessMessages() override {}
    void PlayAlarmSound() override {}
};
