#pragma once

// Writes the countdown down in the settings at each change of its state while the choice
// to pick it up at start is on, never on the tick, and picks it up at start. Each record
// replaces the last in one piece under the store's lock: a kill, a power cut or a logout
// loses nothing since the last change. One running copy of the program owns the record: a
// copy started while another owns it counts on its own and neither picks the record up nor
// writes it.

#include <memory>
#include <string>

#include <QObject>

#include "core/countdownrecord.h"

class Settings;
class SettingsClaim;
class TimerList;
class TimerModel;

class CountdownRecorder : public QObject {
    Q_OBJECT
public:
    CountdownRecorder(TimerModel& model, const Settings& settings, const Clock& clock,
                      QObject* parent = nullptr);
    ~CountdownRecorder() override;

    // Claims the record for this copy; false while another running copy owns it, which is
    // said on standard error where say.
    bool claim(bool say);
    bool owns() const { return claim_ != nullptr; }
    // Start-up without a span: the countdown record (as read before the start, "" for none)
    // goes on, stands paused or raises its alarm. One that cannot be used is named in one
    // line on standard error and the timer stays stopped.
    void resume(const std::string& record);
    // The timers added beside the first are written down too, one record for them all, and
    // picked up at start with the first one's.
    void recordTimers(TimerList& timers);
    void resumeTimers(const std::string& record);
    // The choice was turned on (the countdown is written down now) or off (the record is
    // emptied, so that no later start picks up an old one).
    void choiceChanged(bool on);

private:
    // Writes the countdown as it is now, unless that was the last thing written.
    void record();
    void writeTimers();

    TimerModel& model_;
    const Settings& settings_;
    const Clock& clock_;
    std::unique_ptr<SettingsClaim> claim_;
    std::string written_;  // what was last written, "" when unknown
    CountdownRecord::Kind writtenKind_ = CountdownRecord::Kind::Stopped;
    TimerList* timers_ = nullptr;
    std::string timersWritten_;
    bool resumingTimers_ = false;
};
