#include "gui/bus/timerbus.h"

// No message bus on this desktop: nothing to offer.
void publishTimer(TimerModel&, const Actions&, QObject*) {}
void publishTimers(TimerModel&, TimerList&, const Actions&, QObject*) {}
