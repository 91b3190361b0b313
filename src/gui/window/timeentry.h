#pragma once

// A small window with one field for a time of one's own: Enter sets and starts the first
// timer with what the field reads ("4:30", "25", "1 h 30 min", "at 14:30"), Escape closes. A text
// that does not read keeps the window open and says why beside the field.

#include <QDialog>

#include "core/spantext.h"

class QLabel;
class QLineEdit;

class TimeEntry : public QDialog {
    Q_OBJECT
public:
    explicit TimeEntry(QWidget* parent = nullptr);

    // Shows the window in front with text in the field, the cursor after it.
    void showWith(const QString& text);

signals:
    // Enter on a text that reads: a span or a time of day.
    void entered(const SpanText& read);

private:
    void enter();

    QLineEdit* field_;
    QLabel* problem_;
};
