#pragma once

// The sound path's field, as both windows show it: bound to the one settings value.

class FileNameEdit;
class Settings;

// The field shows and edits settings' sound path.
void bindSoundPath(FileNameEdit& field, Settings& settings);

// The load as each window runs it at its creation: the alarm's choices (bad ones read as
// their defaults), the sound path (and its folder as the
// browse dialog's start), then the desktop's icon size. An error ends the load at that step.
void loadSettings(Settings& settings, FileNameEdit& field);
