#pragma once

// A logout (SIGTERM), a closed terminal (SIGHUP) or Ctrl+C (SIGINT) end the program like
// "E&xit": the windows are destroyed in order, so the sound path is stored and the icon
// removed. A signal is kept from the moment installQuitSignals runs, so one that arrives
// during start-up, while a message box is up or while a sound plays is never lost and
// never kills the program outright.

class QObject;
class SoundOutput;

// First thing in main: from here on a quit signal is caught and remembered.
void installQuitSignals();

// The sound output that a quit signal silences at once.
void setQuitSound(SoundOutput* sound);

// Once the application object exists: a quit signal, also one caught earlier, ends every
// running event loop, a message box's included.
void watchQuitSignals(QObject* parent);

// A quit has been asked for (a quit signal, a close request, the session's end): the
// program is on its way out and nobody waits for it.
bool quitRequested();

// The same from any thread, once the application object exists (Windows: WM_CLOSE from
// the installer or taskkill): the sound stops at once, the loops end as soon as the
// program's thread gets to it.
void requestQuit();

// Silences the sound for good, from any thread: the session is ending.
void silenceForQuit();

// Windows asks whether the session may end (from any thread): the sound stops at once, for
// the program's thread has to answer too, but no quit is asked for. When the logoff is
// called off (another program refused it), withdrawSessionEnd lets sounds play again,
// unless a quit was asked for before or meanwhile.
void silenceForSessionEnd();
void withdrawSessionEnd();

// A setup that gave up waiting for the program to end takes its request back (from any
// thread). Once the event loop has ended, quitWithdrawn() says whether to run it again:
// a request that reached the loop only behind a modal file dialog is not carried out.
void withdrawQuit();
bool quitWithdrawn();
