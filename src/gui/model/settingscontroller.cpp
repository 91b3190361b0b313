/*
 * Passes each change of a setting to Settings, stores it under a guard and tells the views by
 * signal. The sound path and presets under edit are first kept in memory only, and written by
 * their store methods or at exit. The new value is set before its signal goes out, so a listener
 * that reads Settings finds it there.
 */
#include "gui/model/settingscontroller.h"

#include <utility>

#include "gui/common/errors.h"

SettingsController::SettingsController(Settings& settings, QObject* parent)
    : QObject(parent), settings_(settings) {
    setObjectName(QStringLiteral("settingsController"));
}

void SettingsController::load() {
    guarded([this] {
        settings_.loadAlarm();
        settings_.loadSoundPath();
        settings_.loadIconSize();
    });
    guarded([this] { settings_.loadPresets(); });
    guarded([this] { settings_.loadResume(); });
    guarded([this] { settings_.loadShowProgress(); });
    // Told whether or not the loading succeeded, so the views take up whatever values Settings now
    // holds.
    emit presetsChanged();
    emit showProgressChanged(settings_.showProgress());
}

void SettingsController::setAlarm(const AlarmChoices& alarm) {
    if (alarm == settings_.alarm()) return;
    settings_.setAlarm(alarm);
    guardedWrite([this] { settings_.save(); });
}

void SettingsController::setSoundPath(std::string path) { settings_.setSoundPath(std::move(path)); }

void SettingsController::storeSoundPath() {
    guardedWrite([this] { settings_.save(); });
}

void SettingsController::setResume(bool on) {
    settings_.setResume(on);
    guardedWrite([this] { settings_.saveResume(); });
    emit resumeChanged(on);
}

void SettingsController::setShowProgress(bool on) {
    settings_.setShowProgress(on);
    guarded([this] { settings_.saveShowProgress(); });
    emit showProgressChanged(on);
}

void SettingsController::editPresets(std::vector<Settings::Preset> presets) {
    settings_.setPresets(std::move(presets));
    // Marks the edit as unfinished, so that storeAtExit() writes it if storePresets() has not been
    // called by then.
    presetsEdited_ = true;
    emit presetsChanged();
}

void SettingsController::storePresets() {
    presetsEdited_ = false;
    // Told before the write, so the views follow the new presets even when storing them fails.
    emit presetsChanged();
    guardedWrite([this] { settings_.savePresets(); });
}

void SettingsController::setPresets(std::vector<Settings::Preset> presets) {
    settings_.setPresets(std::move(presets));
    storePresets();
}

void SettingsController::storeAtExit() {
    if (presetsEdited_) storePresets();
    storeSoundPath();
}
