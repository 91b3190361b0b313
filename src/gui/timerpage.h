#pragma once

// The window's Timer page: big digits for days, hours, minutes and seconds, a + and a -
// button under each, and Start, Pause and Reset.

#include <array>

#include <QRgb>
#include <QString>
#include <QWidget>

class Actions;
class QLabel;
class QPushButton;
class QWheelEvent;

class TimerPage : public QWidget {
    Q_OBJECT
public:
    TimerPage(const Actions& actions, QWidget* parent = nullptr);

    // Days, hours, minutes and seconds as the countdown wrote them.
    void setDigits(const std::array<QString, 4>& digits);
    // Drawn as given on a light window; made readable on a dark one (gui/digitcolour.h).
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
    int wheelRest_ = 0;  // a high-resolution wheel's turn short of a notch, over wheelField_
    const Field* wheelField_ = nullptr;

    void applyDigitColour();
    void wheel(const Field& field, QWheelEvent* event);
};
