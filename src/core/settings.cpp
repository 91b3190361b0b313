#include "core/settings.h"

#include <algorithm>

#include "core/filenames.h"
#include "core/numbers.h"
#include "settings_store.h"

namespace {

using namespace std::string_literals;

constexpr const char* kSoundName = "33789__mirel__5-beep-c.wav";

#ifdef _WIN32
constexpr const char* kSoundsBelowProgramDir = "..\\sounds\\";
#else
constexpr const char* kSoundsBelowProgramDir = "../sounds/";
#endif

}  // namespace

Settings::Settings(std::string programFile) : programFile_(std::move(programFile)) {}

std::string Settings::defaultSoundFolder() const {
    return filePath(programFile_) + kSoundsBelowProgramDir;
}

std::string Settings::defaultSoundPath() const {
    return findDataFile(defaultSoundFolder() + kSoundName, programFile_, "sounds/"s + kSoundName);
}

void Settings::load() {
    loadSoundPath();
    loadIconSize();
}

void Settings::loadSoundPath() {
    soundPath_ =
        SettingsStore(kProgramKey).readString("Setup", "soundfilename", defaultSoundPath());
}

void Settings::loadIconSize() {
    // The picture is drawn at this edge length on every tick: a huge stored value would
    // cost gigabytes and never finish drawing, a tiny one shows nothing.
    const std::string size =
        SettingsStore(kDesktopKey).readString("WindowMetrics", "Shell Icon Size", "32");
    iconSize_ = std::clamp(toInt32(size), kMinIconSize, kMaxIconSize);
}

void Settings::save() const {
    SettingsStore(kProgramKey).writeString("Setup", "soundfilename", soundPath_);
}
