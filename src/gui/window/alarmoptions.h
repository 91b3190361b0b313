#pragma once

// The Setup page's choices for the alarm: its message kept until dismissed, and its sound
// repeated every so many seconds. Each change is stored at once.

#include <QWidget>

class QCheckBox;
class QSpinBox;
class SettingsController;

class AlarmOptions : public QWidget {
    Q_OBJECT
public:
    // The span the spin box offers while no repeat is chosen.
    static constexpr int kSuggestedRepeatSeconds = 30;

    explicit AlarmOptions(SettingsController& controller, QWidget* parent = nullptr);

private:
    void store();

    SettingsController& controller_;
    QCheckBox* keep_;
    QCheckBox* repeat_;
    QSpinBox* seconds_;
};
