#pragma once

// The Setup page's choice to pick up a running countdown at start, bound to the setting and
// stored as soon as it is turned.

#include <QCheckBox>

class SettingsController;

class ResumeCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit ResumeCheckBox(SettingsController& controller, QWidget* parent = nullptr);
};
