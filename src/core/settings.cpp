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

namespace {

constexpr const char* kPresets = "Presets";

// The array's entry number (from 1) as its own section, "Presets\1": a key of its own in
// the registry, "1\name" in the INI file's [Presets].
std::string presetSection(std::size_t number) {
    return kPresets + ("\\"s + std::to_string(number));
}

// Characters, not bytes, of a UTF-8 name.
std::size_t characterCount(const std::string& text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

}  // namespace

bool Settings::isValidPreset(const Preset& preset) {
    const std::size_t length = characterCount(preset.name);
    return length > 0 && length <= kMaxPresetName && preset.seconds > 0;
}

void Settings::loadPresets() {
    // A store may claim any size; only so many entries are looked at.
    constexpr std::int32_t kMaxLookedAt = 1000;
    std::vector<Preset> presets;
    storeAccess([&] {
        SettingsStore store(kProgramKey);
        // Anything unreadable, the size or an entry, reads as nothing there.
        const auto read = [&store](auto&& access) {
            try {
                access();
            } catch (const Error&) {
            } catch (const SettingsStoreError&) {
            }
        };
        std::int32_t size = 0;
        read([&] { size = toInt32(store.readString(kPresets, "size", "0")); });
        size = std::clamp(size, 0, kMaxLookedAt);
        for (std::int32_t i = 1; i <= size && presets.size() < kMaxPresets; ++i) {
            const std::string section = presetSection(static_cast<std::size_t>(i));
            Preset preset;
            read([&] {
                preset.name = store.readString(section, "name", "");
                preset.seconds = toInt32(store.readString(section, "seconds", ""));
            });
            if (isValidPreset(preset)) presets.push_back(std::move(preset));
        }
    });
    presets_ = std::move(presets);
}

void Settings::savePresets() const {
    storeAccess([this] {
        SettingsStore store(kProgramKey);
        for (std::size_t i = 0; i < presets_.size(); ++i) {
            store.writeString(presetSection(i + 1), "name", presets_[i].name);
            store.writeString(presetSection(i + 1), "seconds", std::to_string(presets_[i].seconds));
        }
        store.writeString(kPresets, "size", std::to_string(presets_.size()));
    });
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
    // What was stored (or tried) already is not written again: a failed write has been
    // reported once.
    const std::string what = soundPath_ + '\n' +
                             (alarmChanged_ ? std::to_string(alarm_.untilDismissed) + ' ' +
                                                  std::to_string(alarm_.repeatSeconds)
                                            : std::string());
    if (saved_ == what) return;
    saved_ = what;
    storeAccess([this] {
        SettingsStore store(kProgramKey);
        store.writeString("Setup", "soundfilename", soundPath_);
        if (!alarmChanged_) return;
        store.writeString("Alarm", "untildismissed", alarm_.untilDismissed ? "true" : "false");
        store.writeString("Alarm", "repeatseconds", std::to_string(alarm_.repeatSeconds));
    });
}

// --- Picking up the countdown at start ---

void Settings::loadResume() {
    resume_ = storeAccess([] {
                  return SettingsStore(kProgramKey).readString("Timer", "resume", "false");
              }) == "true";
}

void Settings::saveResume() const {
    storeAccess([this] {
        SettingsStore(kProgramKey).writeString("Timer", "resume", resume_ ? "true" : "false");
    });
}

std::string Settings::loadCountdownRecord() const {
    return storeAccess(
        [] { return SettingsStore(kProgramKey).readString("Timer", "countdown", ""); });
}

void Settings::saveCountdownRecord(const std::string& record) const {
    storeAccess([&] { SettingsStore(kProgramKey).writeString("Timer", "countdown", record); });
}

// --- The progress on the dock and the task bar ---

void Settings::loadShowProgress() {
    showProgress_ = storeAccess([] {
                        return SettingsStore(kProgramKey).readString("Desktop", "progress", "true");
                    }) != "false";
}

void Settings::saveShowProgress() const {
    storeAccess([this] {
        SettingsStore(kProgramKey)
            .writeString("Desktop", "progress", showProgress_ ? "true" : "false");
    });
}
