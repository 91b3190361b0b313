#include "gui/appactivation.h"

// No message bus on this desktop: the launcher starts a new program each time.
void offerActivation(TimerApp&) {}
