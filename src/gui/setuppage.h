#pragma once

// The window's Setup page: the alarm sound's file, "Test sound..." and the alarm's choices.

#include <QWidget>

class FileNameEdit;
class QHBoxLayout;
class Settings;

class SetupPage : public QWidget {
    Q_OBJECT
public:
    // soundEdit moves onto the page.
    SetupPage(FileNameEdit* soundEdit, Settings& settings, QWidget* parent = nullptr);

    // The presets' editor, in a dialog that "Presets..." beside "Test sound..." opens: the
    // page has no room left at the window's designed size.
    void addPresetEditor(QWidget* editor);

signals:
    void testSoundClicked();

private:
    QHBoxLayout* buttons_;  // "Test sound..." and "Presets..."
};
