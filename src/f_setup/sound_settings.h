#pragma once

// The load and save of the settings, shared by the main window and the setup dialog.

#include <cstdint>
#include <string>

// "<folder of exeName>/../sounds/33789__mirel__5-beep-c.wav", the ".." kept in the text.
std::string DefaultSoundPath(const std::string& exeName);

// The stored sound path, or the default one when nothing is stored.
std::string LoadSoundPath(const std::string& exeName);

// The desktop's shell icon size, 32 when none is stored. Throws
// ""abc" is an invalid integer" for a stored text that is not a whole number.
std::int32_t LoadIconSize();

// Stores the sound path; throws "Failed to set data for value "soundfilename"".
void SaveSoundPath(const std::string& fileName);
