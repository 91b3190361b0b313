#include "sound_settings.h"

#include <algorithm>

#include "quorle/data_files.h"
#include "settings_store.h"
#include "u_utils.h"

namespace {

using namespace std::string_literals;

constexpr const char* kSoundName = "33789__mirel__5-beep-c.wav";

#ifdef _WIN32
constexpr const char* kSoundsBelowExeDir = "..\\sounds\\";
#else
constexpr const char* kSoundsBelowExeDir = "../sounds/";
#endif

}  // namespace

std::string DefaultSoundFolder(const std::string& exeName) {
    return ExtractFilePath(exeName) + kSoundsBelowExeDir;
}

std::string DefaultSoundPath(const std::string& exeName) {
    return FindDataFile(DefaultSoundFolder(exeName) + kSoundName, exeName, "sounds/"s + kSoundName);
}

std::string LoadSoundPath(const std::string& exeName) {
    SettingsStore store(kProgramSettingsKey);
    const std::string defaultPath = DefaultSoundPath(exeName);
    return store.ReadString("Setup", "soundfilename", defaultPath);
}

std::int32_t LoadIconSize() {
    SettingsStore store(kDesktopSettingsKey);
    // The picture is drawn at this edge length on every tick: a huge stored value would
    // cost gigabytes and never finish drawing, a tiny one shows nothing.
    return std::clamp(StrToInt(store.ReadString("WindowMetrics", "Shell Icon Size", "32")),
                      kMinIconSize, kMaxIconSize);
}

void SaveSoundPath(const std::string& fileName) {
    SettingsStore store(kProgramSettingsKey);
    store.WriteString("Setup", "soundfilename", fileName);
}
