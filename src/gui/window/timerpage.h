#pragma once

// The window's Timer page: big digits for days, hours, minutes and seconds, a + and a -
// button under each, Start, Pause and Reset, and "Save as preset...".

#include <array>
#include <optional>

#include <QRgb>
#include <QString>
#include <QWidget>

#include "core/countdown.h"

// Days, hours, minutes and seconds as the page's fields show them.
using Digits = std::array<QString, 4>;

// The fields for the countdown at time: days plainly, the rest with two digits.
Digits digitsOf(const CountdownTime& time);

class Actions;
class QLabel;
class QPushButton;
class QWheelEvent;

class TimerPage : public QWidget {
    Q_OBJECT
public:
    TimerPage(const Actions& actions, QWidget* parent = nullptr);

    // The countdown at time: its days, hours, minutes and seconds, black when stopped or
    // paused, green while counting, red in the alarm.
    void showTime(const CountdownTime& time);
    // Days, hours, minutes and seconds as given.
    void setDigits(const Digits& digits);
    // Drawn as given on a light window; made readable on a dark one (digitcolour.h).
    void setDigitColour(QRgb colour);

signals:
    // A + or - button was pressed, or the wheel turned a notch over a field: add this many
    // seconds (negative: take them away).
    void nudged(double seconds);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Field {
        QLabel* caption;
        QLabel* digits;
        QPushButton* plus;
        QPushButton* minus;
        QString unit;  // read after the digits by screen readers ("05 minutes")
        double seconds;
    };
    std::array<Field, 4> fields_;
    QRgb digitColour_ = qRgb(0, 0, 0);
    std::optional<CountdownTime> shown_;  // what the digits and their colour show
    int wheelRest_ = 0;  // a high-resolution wheel's turn short of a notch, over wheelField_
    const Field* wheelField_ = nullptr;

    void applyDigitColour();
    void wheel(const Field& field, QWheelEvent* event);
};
