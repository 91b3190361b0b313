#include "sound_settings.h"

#include "u_utils.h"

std::string DefaultSoundPath(const std::string& exeName) {
    return ExtractFilePath(exeName) + "../sounds/33789__mirel__5-beep-c.wav";
}

std::string LoadSoundPath(const std::string& exeName) { return DefaultSoundPath(exeName); }

std::int32_t LoadIconSize() { return 32; }

void SaveSoundPath(const std::string&) {}
