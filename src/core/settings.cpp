#include "core/settings.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <mutex>
#include <optional>
#include <set>
#include <string_view>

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

// A value the store holds but cannot give (in the registry: neither text nor a number) is
// left out as if missing, and named on standard error the first time it is met.
void nameUnreadable(const std::string& section, const SettingsStoreError& e) {
    static std::mutex mutex;
    static std::set<std::string> named;
    std::string value = section;
    value += '\\';
    value += e.ident();
    const std::lock_guard lock(mutex);
    if (!named.insert(value).second) return;
    std::fprintf(stderr, "quorle: setting %s left out: %s\n", value.c_str(), e.what());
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

// The characters of valid UTF-8 (no overlong forms, no surrogates, nothing past U+10FFFF);
// nothing when the text is not.
std::optional<std::u32string> decodeUtf8(std::string_view text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
        const unsigned char lead = byte(i);
        std::size_t length;
        char32_t c;
        if (lead < 0x80) {
            length = 1;
            c = lead;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            c = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            c = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            c = lead & 0x07;
        } else {
            return std::nullopt;
        }
        if (i + length > text.size()) return std::nullopt;
        for (std::size_t k = 1; k < length; ++k) {
            if ((byte(i + k) & 0xC0) != 0x80) return std::nullopt;
            c = (c << 6) | (byte(i + k) & 0x3F);
        }
        static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
        if (c < kLeast[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
        out.push_back(c);
        i += length;
    }
    return out;
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Entry numbers as one short text: "2, 5-7, 21-100000", the first kShown runs of them.
std::string numberRuns(const std::vector<std::int32_t>& numbers) {
    constexpr std::size_t kShown = 8;
    std::string text;
    std::size_t runs = 0;
    for (std::size_t i = 0; i < numbers.size();) {
        std::size_t last = i;
        while (last + 1 < numbers.size() && numbers[last + 1] == numbers[last] + 1) ++last;
        if (runs == kShown) return text + ", ...";
        if (runs++ > 0) text += ", ";
        text += std::to_string(numbers[i]);
        if (last > i) text += "-" + std::to_string(numbers[last]);
        i = last + 1;
    }
    return text;
}

// An entry's number as the array writes it: "1", "2", ..., no sign, no leading zero.
std::optional<std::int32_t> entryNumber(const std::string& name) {
    if (name.empty() || name.size() > 10 || name[0] == '0' ||
        !std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const long long number = std::stoll(name);
    if (number > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
    return static_cast<std::int32_t>(number);
}

}  // namespace

std::string Settings::shownPresetName(const std::string& stored) {
    std::optional<std::u32string> characters = decodeUtf8(stored);
    if (!characters) {
        // Not UTF-8: a file edited in a Latin-1 editor, whose every byte is a character.
        characters.emplace(stored.begin(), stored.end());
        for (char32_t& c : *characters) c = static_cast<unsigned char>(c);
    }
    std::string name;
    for (char32_t c : *characters) {
        // A tab or a line break would split the menu's label; control characters show as
        // nothing or as boxes.
        const bool control = c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
        appendUtf8(name, control ? U' ' : c);
    }
    // As the editor keeps a name: without blanks around it.
    const std::size_t first = name.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return name.substr(first, name.find_last_not_of(' ') - first + 1);
}

bool Settings::isValidPreset(const Preset& preset) {
    const std::size_t length = characterCount(preset.name);
    return length > 0 && length <= kMaxPresetName && preset.seconds > 0;
}

void Settings::loadPresets() {
    std::vector<Preset> presets;
    std::vector<std::int32_t> broken;
    std::vector<std::int32_t> beyond;
    storeAccess([&] {
        SettingsStore store(kProgramKey);
        // Anything unreadable, the size or an entry's value, reads as nothing there.
        const auto read = [&store](const std::string& section, const char* ident) {
            try {
                return store.readString(section, ident, "");
            } catch (const SettingsStoreError& e) {
                nameUnreadable(section, e);
                return std::string();
            }
        };
        const auto integer = [](const std::string& text) {
            try {
                return toInt32(text);
            } catch (const Error&) {
                return std::int32_t{0};
            }
        };
        const std::int32_t size = integer(read(kPresets, "size"));
        // Only the entries there are looked at, however large a size the store claims; those
        // past the size are what a longer list left, and not the list's.
        std::vector<std::int32_t> numbers;
        for (const std::string& name : store.sections(kPresets)) {
            const std::optional<std::int32_t> number = entryNumber(name);
            if (number && *number <= size) numbers.push_back(*number);
        }
        std::sort(numbers.begin(), numbers.end());
        numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
        for (const std::int32_t number : numbers) {
            if (presets.size() == kMaxPresets) {
                beyond.push_back(number);
                continue;
            }
            const std::string section = presetSection(static_cast<std::size_t>(number));
            Preset preset;
            preset.name = shownPresetName(read(section, "name"));
            preset.seconds = integer(read(section, "seconds"));
            if (isValidPreset(preset))
                presets.push_back(std::move(preset));
            else
                broken.push_back(number);
        }
    });
    presets_ = std::move(presets);
    if (broken.empty() && beyond.empty()) return;
    // One line, however many: the settings may hold thousands.
    std::string line = "quorle: presets left out:";
    if (!broken.empty())
        line += " broken (no name of 1 to " + std::to_string(kMaxPresetName) +
                " characters, or no span) " + numberRuns(broken);
    if (!broken.empty() && !beyond.empty()) line += ";";
    if (!beyond.empty())
        line += " beyond the " + std::to_string(kMaxPresets) + " kept " + numberRuns(beyond);
    std::fprintf(stderr, "%s\n", line.c_str());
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
        return storeAccess([ident] {
            try {
                return SettingsStore(kProgramKey).readString("Alarm", ident, "");
            } catch (const SettingsStoreError& e) {
                if (e.kind() != SettingsStoreError::Kind::WrongType) throw;
                nameUnreadable("Alarm", e);
                return std::string();  // the default
            }
        });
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

std::string Settings::loadTimersRecord() const {
    return storeAccess([] { return SettingsStore(kProgramKey).readString("Timer", "timers", ""); });
}

void Settings::saveTimersRecord(const std::string& record) const {
    storeAccess([&] { SettingsStore(kProgramKey).writeString("Timer", "timers", record); });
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
