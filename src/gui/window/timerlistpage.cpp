/*
 * Shows the timers of a TimerList as table rows and acts on the selected one. Each row carries its
 * timer's id, and the timer is looked up by it every time, so no pointer is kept between calls.
 * Adding or removing a timer rebuilds the rows through fill; the list's refreshed signal only
 * updates their texts through refresh. Both end in updateButtons.
 */
#include "gui/window/timerlistpage.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "gui/common/actions.h"
#include "gui/common/errors.h"
#include "gui/common/hinttext.h"
#include "gui/model/timerlist.h"
#include "gui/model/timermodel.h"

namespace {

// The name column also holds the timer's id, under Qt::UserRole.
enum Column { NameColumn, TimeColumn, StateColumn };

QString stateText(const Hint& hint) {
    switch (hint.kind) {
        case Hint::Counting:
            return TimerListPage::tr("Counting");
        case Hint::Paused:
            return TimerListPage::tr("Paused");
        case Hint::Alarm:
            return TimerListPage::tr("Time is up!");
        case Hint::Stopped:
            break;
    }
    // Stopped leaves the switch and ends here, as would a value outside the listed kinds.
    return TimerListPage::tr("Stopped");
}

}  // namespace

TimerListPage::TimerListPage(TimerList& timers, const Actions& actions, QWidget* parent)
    : QWidget(parent),
      timers_(timers),
      table_(new QTreeWidget(this)),
      pause_(new QPushButton(actions.pause->text(), this)),
      start_(new QPushButton(actions.start->text(), this)),
      reset_(new QPushButton(actions.reset->text(), this)),
      remove_(new QPushButton(tr("Remove"), this)) {
    setObjectName(QStringLiteral("timerListPage"));
    table_->setObjectName(QStringLiteral("timerTable"));
    table_->setRootIsDecorated(false);
    table_->setUniformRowHeights(true);
    table_->setAllColumnsShowFocus(true);
    table_->setHeaderLabels({tr("Name"), tr("Time left"), tr("State")});
    table_->setAccessibleName(tr("Timers"));
    table_->header()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    table_->header()->setSectionResizeMode(TimeColumn, QHeaderView::ResizeToContents);
    table_->header()->setSectionResizeMode(StateColumn, QHeaderView::ResizeToContents);
    // A tree's header stretches its last section by default, which would override the fitted width
    // of the state column.
    table_->header()->setStretchLastSection(false);
    pause_->setObjectName(QStringLiteral("timerPauseButton"));
    start_->setObjectName(QStringLiteral("timerStartButton"));
    reset_->setObjectName(QStringLiteral("timerResetButton"));
    remove_->setObjectName(QStringLiteral("timerRemoveButton"));
    auto* add = new QPushButton(actions.newTimer->text(), this);
    add->setObjectName(QStringLiteral("newTimerButton"));
    // The click triggers the shared action, so a disabled action ignores it.
    connect(add, &QPushButton::clicked, actions.newTimer, &QAction::trigger);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {pause_, start_, reset_, remove_}) buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(add);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table_);
    layout->addLayout(buttons);

    // These four buttons borrow at most their captions from the actions; their clicks go to the
    // selected timer. Pause and Start act on its model, while Reset and Remove go through the list
    // by id.
    connect(pause_, &QPushButton::clicked, this,
            [this] { onSelected([](TimerModel& m, int) { m.pause(); }); });
    connect(start_, &QPushButton::clicked, this,
            [this] { onSelected([](TimerModel& m, int) { m.startCount(); }); });
    connect(reset_, &QPushButton::clicked, this,
            [this] { onSelected([this](TimerModel&, int id) { timers_.reset(id); }); });
    connect(remove_, &QPushButton::clicked, this,
            [this] { onSelected([this](TimerModel&, int id) { timers_.remove(id); }); });
    connect(table_, &QTreeWidget::itemSelectionChanged, this, &TimerListPage::updateButtons);
    connect(&timers_, &TimerList::added, this, &TimerListPage::fill);
    connect(&timers_, &TimerList::removed, this, &TimerListPage::fill);
    // A hidden page skips these updates; showEvent catches up when it appears.
    connect(&timers_, &TimerList::refreshed, this, [this] {
        if (isVisible()) refresh();
    });
    fill();
}

void TimerListPage::showEvent(QShowEvent* event) {
    refresh();
    QWidget::showEvent(event);
}

// Gives 0 when nothing is selected. The callers pass that on to find, so they count on no timer in
// the list having the id 0.
int TimerListPage::selectedId() const {
    const QList<QTreeWidgetItem*> selected = table_->selectedItems();
    return selected.isEmpty() ? 0 : selected.first()->data(NameColumn, Qt::UserRole).toInt();
}

// Runs verb on the selected timer, inside guarded, and then updates the page at once instead of
// waiting for the next refreshed signal. The verb may remove the timer, so neither the pointer nor
// the model may be used after it; the id is a copy and stays valid.
template <typename Verb>
void TimerListPage::onSelected(Verb&& verb) {
    const int id = selectedId();
    const TimerList::Timer* timer = timers_.find(id);
    if (!timer) return;
    guarded([&] { verb(*timer->model, id); });
    refresh();
}

void TimerListPage::fill() {
    // Taken before clear, which drops the selection together with the rows.
    const int selected = selectedId();
    table_->clear();
    for (const TimerList::Timer& timer : timers_.timers()) {
        auto* item = new QTreeWidgetItem(table_);
        // Shown as typed: an item's text is plain, never markup or a shortcut.
        item->setText(NameColumn, timer.name);
        item->setData(NameColumn, Qt::UserRole, timer.id);
        if (timer.id == selected) item->setSelected(true);
    }
    // If the selected timer is gone, the first row takes over: with 2, 3 and 4 listed and 3
    // removed, 2 is selected. An empty table selects nothing.
    if (table_->selectedItems().isEmpty() && table_->topLevelItemCount() > 0)
        table_->topLevelItem(0)->setSelected(true);
    refresh();
}

void TimerListPage::refresh() {
    for (int row = 0; row < table_->topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = table_->topLevelItem(row);
        const TimerList::Timer* timer = timers_.find(item->data(NameColumn, Qt::UserRole).toInt());
        // A row whose id is no longer in the list keeps its old texts.
        if (!timer) continue;
        const Hint hint = hintOf(timer->model->time());
        // With no seconds left the cell is empty instead of showing a zero.
        const QString left = hint.seconds > 0 ? spanText(hint.seconds) : QString();
        if (item->text(TimeColumn) != left) item->setText(TimeColumn, left);
        const QString state = stateText(hint);
        if (item->text(StateColumn) != state) item->setText(StateColumn, state);
    }
    updateButtons();
}

void TimerListPage::updateButtons() {
    const TimerList::Timer* timer = timers_.find(selectedId());
    // Without a selected timer a default Commands stands in. Pause and Start follow what the model
    // allows at the moment; Reset and Remove need only a timer.
    const Commands commands = timer ? timer->model->commands() : Commands{};
    pause_->setEnabled(commands.pause);
    start_->setEnabled(commands.start);
    reset_->setEnabled(timer != nullptr);
    remove_->setEnabled(timer != nullptr);
}
