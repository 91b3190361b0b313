#pragma once

// The timer offered to other programs where the desktop has a message bus; nothing where it
// has none. The offer lives as long as owner.

class QObject;
class Actions;
class TimerList;
class TimerModel;

void publishTimer(TimerModel& model, const Actions& actions, QObject* owner);

// The timers added beside the first one, on the first one's object (publishTimer comes
// first): added and removed there, each at an object of its own.
void publishTimers(TimerModel& first, TimerList& timers, const Actions& actions, QObject* owner);
