#pragma once

// The program's settings, each kept once: the alarm sound's path (the program's own
// setting) and the tray picture's edge (the desktop's shell icon size, only read). The
// windows show and edit these values; nothing else keeps a copy. Each load and save opens
// the platform's store for that one access and closes it again. Plain C++, no Qt.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// How the alarm insists, from the Setup page: its message kept until dismissed, its sound
// repeated every repeatSeconds (0: played once). Stored in the group "Alarm".
struct AlarmChoices {
    static constexpr std::int32_t kMinRepeatSeconds = 5;
    static constexpr std::int32_t kMaxRepeatSeconds = 3600;
    // A forgotten timer stops repeating by itself after this long.
    static constexpr std::chrono::minutes kRepeatLimit{10};

    bool untilDismissed = false;
    std::int32_t repeatSeconds = 0;
    friend bool operator==(const AlarmChoices&, const AlarmChoices&) = default;
};

class Settings {
public:
    // Where the program keeps its own settings, and the desktop's settings it reads.
    static constexpr const char* kProgramKey = "software\\Kestum\\quorle";
    static constexpr const char* kDesktopKey = "Control Panel\\Desktop";

    // The bounds of the tray picture's edge, in pixels, and its size until one is loaded.
    static constexpr std::int32_t kMinIconSize = 8;
    static constexpr std::int32_t kMaxIconSize = 256;
    static constexpr std::int32_t kDefaultIconSize = 32;

    // programFile: the program's full path, where the default sound is looked for.
    explicit Settings(std::string programFile);

    // The sound path, the default one when none is stored ("" when an empty one is), and
    // the icon size. An error leaves the value as it was: "Invalid registry data type:
    // "soundfilename"" for a path that is not text, ""abc" is an invalid integer" for a
    // stored size that is not a whole number.
    void loadSoundPath();
    void loadIconSize();
    // The alarm's choices; a value missing, not text, or out of range reads as its default
    // and is left as it is in the store.
    void loadAlarm();
    // Stores the sound path, and the alarm's choices when they were changed since the load;
    // throws "Failed to set data for value "soundfilename"". What was stored (or tried)
    // already is not written again.
    void save() const;

    // The stored path's bytes, as they are (a path need not be UTF-8).
    const std::string& soundPath() const { return soundPath_; }
    void setSoundPath(std::string path) { soundPath_ = std::move(path); }
    // Within kMinIconSize..kMaxIconSize.
    std::int32_t iconSize() const { return iconSize_; }

    const AlarmChoices& alarm() const { return alarm_; }
    void setAlarm(const AlarmChoices& alarm);

    // --- Picking up the countdown at start (Timer/resume, Timer/countdown) ---
    // Whether a start without a span picks up the countdown the last run left; off by
    // default, and when the stored value is anything but "true".
    bool resume() const { return resume_; }
    void setResume(bool on) { resume_ = on; }
    void loadResume();
    // Stores the choice; throws "Failed to set data for value "resume"".
    void saveResume() const;
    // The countdown as last written down (countdownrecord.h), "" when none is.
    std::string loadCountdownRecord() const;
    // Replaces it in one piece; throws "Failed to set data for value "countdown"".
    void saveCountdownRecord(const std::string& record) const;
    // The timers added beside the first, as last written down (Timer/timers), "" for none;
    // replaced in one piece, throwing "Failed to set data for value "timers"".
    std::string loadTimersRecord() const;
    void saveTimersRecord(const std::string& record) const;
    // ---

    // --- The progress on the dock and the task bar (Desktop/progress): on by default and
    // unless the stored value is "false".
    bool showProgress() const { return showProgress_; }
    void setShowProgress(bool on) { showProgress_ = on; }
    void loadShowProgress();
    // Stores the choice; throws "Failed to set data for value "progress"".
    void saveShowProgress() const;
    // ---

    const std::string& programFile() const { return programFile_; }
    // "<folder of the program>/../sounds/" ("\" on Windows): where the default sound lies.
    std::string defaultSoundFolder() const;
    // "<folder of the program>/../sounds/33789__mirel__5-beep-c.wav" ("\" on Windows), the
    // ".." kept in the text; when no such file exists, the installed one (findDataFile).
    std::string defaultSoundPath() const;

    // --- Presets: named spans the menus offer, kept as the array "Presets" ("size",
    // "1\name", "1\seconds", ...). ---
    struct Preset {
        std::string name;          // UTF-8, 1..kMaxPresetName characters
        std::int32_t seconds = 0;  // 1..the longest span the timer holds
        friend bool operator==(const Preset&, const Preset&) = default;
    };
    static constexpr std::size_t kMaxPresets = 20;
    static constexpr std::size_t kMaxPresetName = 40;
    // Whether an entry may be kept: a name of the right length, a span the timer holds.
    static bool isValidPreset(const Preset& preset);
    // A stored name as the menus show it: always valid UTF-8 (a name that is not UTF-8 is read
    // as Latin-1), tabs, line breaks and other control characters as blanks, and without
    // blanks around it, as the editor keeps names; "" for a name of blanks.
    static std::string shownPresetName(const std::string& stored);
    // The stored entries in order, their names as shownPresetName gives them; a broken one
    // (no name, a name of blanks, no or bad seconds) is skipped, and after kMaxPresets good
    // ones the rest are; both are named in one line on stderr. The store is read once,
    // whatever the number of entries. Errors as load's.
    void loadPresets();
    // Stores the entries as the array; throws as save.
    void savePresets() const;
    const std::vector<Preset>& presets() const { return presets_; }
    void setPresets(std::vector<Preset> presets) { presets_ = std::move(presets); }

private:
    std::string programFile_;
    std::string soundPath_;
    mutable std::optional<std::string> saved_;
    std::int32_t iconSize_ = kDefaultIconSize;
    AlarmChoices alarm_;
    bool alarmChanged_ = false;  // only a change is stored: a bad stored value stays as it is
    std::vector<Preset> presets_;
    bool resume_ = false;
    bool showProgress_ = true;
};
