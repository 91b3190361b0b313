#include "gui/bus/appactivation.h"

// No message bus on this desktop: the launcher starts a new program each time.
void offerActivation(const Actions&, std::function<void()>, QObject*) {}
