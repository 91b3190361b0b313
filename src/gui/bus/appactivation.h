#pragma once

// The program as the desktop reaches it over the session bus (org.freedesktop.Application
// beside the timer's interface): Activate, which a launcher calls for a running program,
// shows the window as a double click on the tray icon does, and ActivateAction runs one of
// the tray's commands by name. Where the desktop has no message bus, nothing.

#include <functional>

class Actions;
class QObject;

// Adds the interface to the timer's object on the bus, if there is one; publishTimer comes
// first. Activate calls activate and ActivateAction triggers one of actions, each on
// owner's thread while owner lives.
void offerActivation(const Actions& actions, std::function<void()> activate, QObject* owner);
