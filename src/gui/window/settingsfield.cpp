/*
 * Ties a file-name field to the settings' sound path: the field reads and writes through the
 * controller, and its edited signal has the path stored.
 */
#include "gui/window/settingsfield.h"

#include <QObject>

#include "core/filenames.h"
#include "core/settings.h"
#include "gui/model/settingscontroller.h"
#include "gui/window/filenameedit.h"

void bindSoundPath(FileNameEdit& field, SettingsController& controller) {
    // Both lambdas hold the controller by reference, so it must outlive the field.
    field.bind([&controller] { return controller.settings().soundPath(); },
               [&controller](std::string path) { controller.setSoundPath(std::move(path)); });
    QObject::connect(&field, &FileNameEdit::edited, &controller,
                     &SettingsController::storeSoundPath);
    const Settings& settings = controller.settings();
    const std::string folder = fileDir(settings.soundPath());
    field.initialDir =
        QString::fromStdString(folder.empty() ? settings.defaultSoundFolder() : folder);
}
