#pragma once

// The alarm sound player: reads a WAV file whole, checks its header and plays it to its end.

#include <string>

class SoundOutput;

// Shows the program as busy while a sound loads and plays.
class BusyCursor {
public:
    virtual ~BusyCursor() = default;
    virtual void SetBusy() = 0;
    virtual void SetDefault() = 0;
};

// Where WAV_Play hands its image and how it shows that it is busy. The program installs
// the system's; tests a recorder. Null means: nothing is played / no cursor is shown.
void WAV_SetOutput(SoundOutput* output);
void WAV_SetBusyCursor(BusyCursor* cursor);

// Plays the WAV file at path A to its end. Throws "Unable to open file "A"" when the file
// cannot be opened; a file that fails the header check is silently not played.
void WAV_Play(const std::string& A);
