#pragma once

// The timer offered to other programs where the desktop has a message bus; nothing where it
// has none. The offer lives as long as owner.

class QObject;
class Actions;
class TimerModel;

void publishTimer(TimerModel& model, const Actions& actions, QObject* owner);
