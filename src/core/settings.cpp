#include "core/settings.h"

#include <algorithm>

#include "core/error.h"
#include "core/filenames.h"
#include "core/numbers.h"
#include "settings_store.h"

namespace {

using namespace std::string_literals;

constexpr const char* kSoundName = "33789__mirel__5-beep-c.wav";

// The store's errors as the core's, so that the GUI words them by their kind.
template <typename Access>
auto storeAccess(Access&& access) {
    try {
        return access();
    } catch (const SettingsStoreError& e) {
        switch (e.kind()) {
            case SettingsStoreError::Kind::SetFailed:
                throw Error(ErrorKind::SetValue, {e.ident()});
            case SettingsStoreError::Kind::GetFailed:
                throw Error(ErrorKind::GetValue, {e.ident()});
            case SettingsStoreError::Kind::WrongType:
                break;
        }
        throw Error(ErrorKind::ValueType, {e.ident()});
    }
}

}  // namespace

Settings::Settings(std::string programFile) : programFile_(std::move(programFile)) {}

std::string Settings::defaultSoundFolder() const {
    return filePath(programFile_) + nativeSeparators("../sounds/");
}

std::string Settings::defaultSoundPath() const {
    return findDataFile(defaultSoundFolder() + kSoundName, programFile_, "sounds/"s + kSoundName);
}

void Settings::load() {
    loadSoundPath();
    loadIconSize();
    loadAlarm();
}

void Settings::loadSoundPath() {
    soundPath_ = storeAccess([this] {
        return SettingsStore(kProgramKey).readString("Setup", "soundfilename", defaultSoundPath());
    });
}

void Settings::loadIconSize() {
    // The picture is drawn at this edge length on every tick: a huge stored value would
    // cost gigabytes and never finish drawing, a tiny one shows nothing.
    const std::string size = storeAccess([] {
        return SettingsStore(kDesktopKey).readString("WindowMetrics", "Shell Icon Size", "32");
    });
    iconSize_ = std::clamp(toInt32(size), kMinIconSize, kMaxIconSize);
}

void Settings::loadAlarm() {
    const auto read = [](const char* ident) {
        try {
            return storeAccess(
                [ident] { return SettingsStore(kProgramKey).readString("Alarm", ident, ""); });
        } catch (const Error& e) {
            if (e.kind() != ErrorKind::ValueType) throw;
            return std::string();  // not text: the default
        }
    };
    AlarmChoices alarm;
    const std::string kept = read("untildismissed");
    alarm.untilDismissed = kept == "true";
    const std::string repeat = read("repeatseconds");
    try {
        const std::int32_t seconds = repeat.empty() ? 0 : toInt32(repeat);
        if (seconds >= AlarmChoices::kMinRepeatSeconds &&
            seconds <= AlarmChoices::kMaxRepeatSeconds)
            alarm.repeatSeconds = seconds;
    } catch (const Error&) {
        // No whole number: played once.
    }
    alarm_ = alarm;
    alarmChanged_ = false;
}

void Settings::setAlarm(const AlarmChoices& alarm) {
    if (alarm == alarm_) return;
    alarm_ = alarm;
    if (alarm_.repeatSeconds != 0)
        alarm_.repeatSeconds = std::clamp(alarm_.repeatSeconds, AlarmChoices::kMinRepeatSeconds,
                                          AlarmChoices::kMaxRepeatSeconds);
    alarmChanged_ = true;
}

void Settings::save() const {
    storeAccess([this] {
        SettingsStore store(kProgramKey);
        store.writeString("Setup", "soundfilename", soundPath_);
        if (!alarmChanged_) return;
        store.writeString("Alarm", "untildismissed", alarm_.untilDismissed ? "true" : "false");
        store.writeString("Alarm", "repeatseconds", std::to_string(alarm_.repeatSeconds));
    });
}
