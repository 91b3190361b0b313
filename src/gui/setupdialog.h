#pragma once

// The setup dialog: the sound file's field, "Test sound..." and Ok/Cancel. It is created
// hidden with the program, loads the settings then and stores the sound path when it is
// destroyed, before the main window stores it. Nothing shows it.

#include <QDialog>

class FileNameEdit;
class QLabel;
class QPushButton;
class QToolButton;
class Settings;
class WavPlayer;

class SetupDialog : public QDialog {
    Q_OBJECT
public:
    SetupDialog(Settings& settings, const WavPlayer& player, QWidget* parent = nullptr);
    ~SetupDialog() override;

    // Builds the buttons, the label and the field's parts now; the dialog does it by itself
    // when it is first shown.
    void createWidgets();
    void setVisible(bool visible) override;

    // Whether the dialog was ever closed with Ok; nothing resets it.
    bool wasAccepted() const { return wasAccepted_; }

    // Closing with a result (Ok, Cancel, Esc, the title bar) hides the dialog.
    void done(int result) override;

private:
    Settings& settings_;
    const WavPlayer& player_;
    FileNameEdit* soundEdit_;
    // Built at the first show (createWidgets); null until then.
    QPushButton* okButton_ = nullptr;
    bool wasAccepted_ = false;
};
