#pragma once

// The Setup page's choices for the alarm: its message kept until dismissed, and its sound
// repeated every so many seconds. Each change goes straight into the settings, which store
// it at exit.

#include <QWidget>

class QCheckBox;
class QSpinBox;
class Settings;

class AlarmOptions : public QWidget {
    Q_OBJECT
public:
    // The span the spin box offers while no repeat is chosen.
    static constexpr int kSuggestedRepeatSeconds = 30;

    explicit AlarmOptions(Settings& settings, QWidget* parent = nullptr);

private:
    void store();

    Settings& settings_;
    QCheckBox* keep_;
    QCheckBox* repeat_;
    QSpinBox* seconds_;
};
