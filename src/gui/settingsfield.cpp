/*
 * Ties the sound path's field to the settings and fills both at a window's creation.
 */
#include "gui/settingsfield.h"

#include "core/filenames.h"
#include "core/settings.h"
#include "gui/filenameedit.h"

void bindSoundPath(FileNameEdit& field, Settings& settings) {
    // Both lambdas hold settings by reference, so it must outlive the field's use of them.
    field.bind([&settings] { return settings.soundPath(); },
               [&settings](std::string path) { settings.setSoundPath(std::move(path)); });
}

void loadSettings(Settings& settings, FileNameEdit& field) {
    settings.loadAlarm();
    settings.loadSoundPath();
    field.setFileName(settings.soundPath());
    field.initialDir = QString::fromStdString(fileDir(settings.soundPath()));
    settings.loadIconSize();
}
