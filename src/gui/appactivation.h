#pragma once

// The program as the desktop reaches it over the session bus (org.freedesktop.Application
// beside the timer's interface): Activate, which a launcher calls for a running program,
// shows the window as a double click on the tray icon does, and ActivateAction runs one of
// the tray's commands by name. Where the desktop has no message bus, nothing.

class TimerApp;

// Adds the interface to the timer's object on the bus, if there is one; publishTimer comes
// first.
void offerActivation(TimerApp& app);
