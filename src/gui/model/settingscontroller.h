#pragma once

// The settings' one owner while the program runs: it loads them once at start and stores
// each choice the moment it changes (the alarm's choices, the sound path once its field is
// left or a file is picked, the resume choice, the presets, the progress on the task bar), so that
// a kill, a crash or an ending session loses nothing. Views read the values from Settings and hand
// their changes here; none stores anything itself, and nothing is stored on the way out but the
// sound path, as the program always has at exit.

#include <string>
#include <vector>

#include <QObject>

#include "core/settings.h"

class SettingsController : public QObject {
    Q_OBJECT
public:
    explicit SettingsController(Settings& settings, QObject* parent = nullptr);

    const Settings& settings() const { return settings_; }

    // Start-up: the alarm's choices, the sound path and the desktop's icon size (an error
    // ends this step there), then the presets, then the resume choice, then the progress's. Each
    // error is reported and the rest loaded all the same.
    void load();

    void setAlarm(const AlarmChoices& alarm);
    // Keeps the path as the field is edited; storeSoundPath stores it.
    void setSoundPath(std::string path);
    void storeSoundPath();
    void setResume(bool on);
    void setShowProgress(bool on);
    // Keeps the presets as they are being edited; storePresets stores them and tells.
    void editPresets(std::vector<Settings::Preset> presets);
    void storePresets();
    void setPresets(std::vector<Settings::Preset> presets);

    // The end of the program: the sound path, and presets whose edit was not finished.
    void storeAtExit();

signals:
    void presetsChanged();
    void resumeChanged(bool on);
    void showProgressChanged(bool on);

private:
    Settings& settings_;
    bool presetsEdited_ = false;  // edited since they were last stored
};
