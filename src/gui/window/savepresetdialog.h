#pragma once

// "Save as preset...": the span the Timer page's digits show, kept under a name the user
// types, at the end of the presets as the editor's Add puts one. Save stays unavailable
// while the name is empty or too long, or when the presets are full.

#include <cstdint>

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class SettingsController;

class SavePresetDialog : public QDialog {
    Q_OBJECT
public:
    SavePresetDialog(SettingsController& controller, std::int32_t seconds,
                     QWidget* parent = nullptr);

    // Save: stores the presets with this one added.
    void accept() override;

private:
    // Whether the preset can be stored; says why not.
    bool check();

    SettingsController& controller_;
    std::int32_t seconds_;
    QLineEdit* nameEdit_;
    QLabel* problem_;
    QPushButton* save_;
};
