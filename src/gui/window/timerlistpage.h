#pragma once

// The timers added beside the first one, in a list of name, time left and state, with
// Pause, Start, Reset and Remove for the one selected, and New timer.... The window shows
// this page only while there are such timers.

#include <QWidget>

class Actions;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TimerList;

class TimerListPage : public QWidget {
    Q_OBJECT
public:
    TimerListPage(TimerList& timers, const Actions& actions, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The rows for the timers as they are now, the selection kept.
    void fill();
    // Each row's time and state, where they changed.
    void refresh();
    void updateButtons();
    int selectedId() const;
    template <typename Verb>
    void onSelected(Verb&& verb);

    TimerList& timers_;
    QTreeWidget* table_;
    QPushButton* pause_;
    QPushButton* start_;
    QPushButton* reset_;
    QPushButton* remove_;
};
