#pragma once

// The window's Setup page: the alarm sound's file, "Test sound...", the alarm's choices and
// the choice to resume a countdown at start.

#include <QWidget>

class FileNameEdit;
class QHBoxLayout;
class SettingsController;

class SetupPage : public QWidget {
    Q_OBJECT
public:
    // soundEdit moves onto the page.
    SetupPage(FileNameEdit* soundEdit, SettingsController& controller, QWidget* parent = nullptr);

    // The presets' editor, in a dialog that "Presets..." beside "Test sound..." opens: the
    // page has no room left at the window's designed size.
    void addPresetEditor(QWidget* editor);
    // Puts a choice (a check box) on the page, below what is there.
    void addChoice(QWidget* choice);

signals:
    void testSoundClicked();

private:
    QHBoxLayout* buttons_;  // "Test sound..." and "Presets..."
};
