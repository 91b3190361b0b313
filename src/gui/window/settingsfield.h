#pragma once

// The sound path's field, as both windows show it: bound to the one settings value.

class FileNameEdit;
class SettingsController;

// The field shows and edits the settings' sound path, stored when the user has finished
// with it; its open-file dialog starts in the path's folder, or in the default sounds'.
void bindSoundPath(FileNameEdit& field, SettingsController& controller);
