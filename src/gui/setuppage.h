#pragma once

// The window's Setup page: the alarm sound's file, "Test sound..." and the alarm's choices.

#include <QWidget>

class FileNameEdit;
class Settings;

class SetupPage : public QWidget {
    Q_OBJECT
public:
    // soundEdit moves onto the page.
    SetupPage(FileNameEdit* soundEdit, Settings& settings, QWidget* parent = nullptr);

    // The presets' editor, below the sound; it moves onto the page.
    void addPresetEditor(QWidget* editor);

signals:
    void testSoundClicked();
};
