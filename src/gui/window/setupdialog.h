#pragma once

// The setup dialog: the sound file's field, "Test sound..." and Ok/Cancel, over the same
// settings as the window's Setup page. It is created hidden with the program; nothing shows
// it.

#include <QDialog>

class FileNameEdit;
class QLabel;
class QPushButton;
class QToolButton;
class SettingsController;
class WavPlayer;

class SetupDialog : public QDialog {
    Q_OBJECT
public:
    SetupDialog(SettingsController& controller, const WavPlayer& player, QWidget* parent = nullptr);

    // Builds the buttons, the label and the field's parts now; the dialog does it by itself
    // when it is first shown.
    void createWidgets();
    void setVisible(bool visible) override;

    // Whether the dialog was ever closed with Ok; nothing resets it.
    bool wasAccepted() const { return wasAccepted_; }

    // Closing with a result (Ok, Cancel, Esc, the title bar) hides the dialog.
    void done(int result) override;

private:
    SettingsController& controller_;
    const WavPlayer& player_;
    FileNameEdit* soundEdit_;
    // Built at the first show (createWidgets); null until then.
    QPushButton* okButton_ = nullptr;
    bool wasAccepted_ = false;
};
