#pragma once

// The load and save of the settings, shared by the main window and the setup dialog. Each
// call opens the store for that one access and closes it again.

#include <cstdint>
#include <string>

// Where the program keeps its own settings, and the desktop's settings it reads.
inline constexpr const char* kProgramSettingsKey = "software\\Kestum\\quorle";
inline constexpr const char* kDesktopSettingsKey = "Control Panel\\Desktop";

// "<folder of exeName>/../sounds/" ("\" on Windows): where the default sound lies.
std::string DefaultSoundFolder(const std::string& exeName);

// "<folder of exeName>/../sounds/33789__mirel__5-beep-c.wav" ("\" on Windows), the ".."
// kept in the text; when no such file exists, the installed one under
// "<folder of exeName>/../share/pendly/sounds/" if that exists (FindDataFile).
std::string DefaultSoundPath(const std::string& exeName);

// The stored sound path byte for byte, the default one when none is stored, "" when an
// empty one is stored.
std::string LoadSoundPath(const std::string& exeName);

// The bounds of the tray picture's edge, in pixels.
inline constexpr std::int32_t kMinIconSize = 8;
inline constexpr std::int32_t kMaxIconSize = 256;

// The desktop's shell icon size, 32 when none is stored, brought within the bounds above.
// Throws ""abc" is an invalid integer" for a stored text that is not a whole number.
std::int32_t LoadIconSize();

// Stores the sound path; throws "Failed to set data for value "soundfilename"".
void SaveSoundPath(const std::string& fileName);
