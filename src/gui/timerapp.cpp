/*
 * Wires the timer's model, the added timers, the window, the tray and the notifications together.
 * Commands from menus and dialogs go to a model, and the models' signals come back to refresh the
 * tray, the task bar and the messages. An alarm is first offered to the notification with its
 * sound held; the answer decides between notification and balloon and then releases the sound. The
 * first timer's alarm state sits in members of its own, that of added timers in timerViews_ under
 * their id. The constructor makes the connections, start() then sets the timers going, and
 * finish() stores the settings.
 */
#include "gui/timerapp.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QMenu>

#include "core/settings.h"
#include "desktop_notifications.h"
#include "gui/bus/busnames.h"
#include "gui/common/actions.h"
#include "gui/common/errors.h"
#include "gui/common/hinttext.h"
#include "gui/common/product.h"
#include "gui/model/countdownrecorder.h"
#include "gui/model/settingscontroller.h"
#include "gui/model/timerlist.h"
#include "gui/model/timermodel.h"
#include "gui/notification/alarmnotification.h"
#include "gui/taskbar/taskbarview.h"
#include "gui/tray/trayicon.h"
#include "gui/window/aboutbox.h"
#include "gui/window/mainwindow.h"
#include "gui/window/newtimerdialog.h"
#include "gui/window/timeentry.h"
#include "url_opener.h"

// Objects given this as their parent belong to QObject's child list, while the window and the tray
// menu are held by smart pointers so that the destructor can choose when they go.
TimerApp::TimerApp(Settings& settings, const WavPlayer& player, const Clock& clock,
                   bool trayAvailable, QObject* parent)
    : QObject(parent),
      settings_(new SettingsController(settings, this)),
      model_(new TimerModel(settings, player, clock, this)),
      timers_(new TimerList(*model_, settings, player, clock, this)),
      recorder_(new CountdownRecorder(*model_, settings, clock, this)),
      actions_(new Actions(this)),
      trayMenu_(actions_->createMenu(nullptr)),
      window_(std::make_unique<MainWindow>(*model_, *actions_, *settings_, player, trayAvailable)),
      tray_(new TrayIcon(trayMenu_.get(), this, trayAvailable)),
      notification_(new AlarmNotification(DesktopNotifications::create(),
                                          QStringLiteral(QUORLE_APP_ID), this)),
      taskbar_(new TaskbarView(
          *model_,
          TaskbarProgress::create(QStringLiteral(QUORLE_APP_ID ".desktop"),
                                  busnames::objectPath() + QStringLiteral("/LauncherEntry")),
          clock, [this] { return window_->windowHandle(); }, this)) {
    setObjectName(QStringLiteral("timerApp"));
    trayMenu_->setObjectName(QStringLiteral("trayMenu"));
    help_.openUrl = [](const QUrl& url) { return openUrlInBrowser(url); };
    help_.programFile = settings.programFile();
    connectActions();

    // The tray shows the hint and the stopwatch.
    connect(model_, &TimerModel::timeRefreshed, tray_,
            [this, &settings](const CountdownTime& time) {
                tray_->showTimers(time, settings.iconSize());
            });
    // A change among the added timers repaints with the first timer's current time, since the
    // tray's drawing takes that time as its input.
    connect(timers_, &TimerList::refreshed, tray_, [this, &settings] {
        tray_->timersChanged(*timers_);
        tray_->showTimers(model_->time(), settings.iconSize());
    });
    connect(model_, &TimerModel::alarmRaised, this, &TimerApp::showAlarmMessage);
    connect(settings_, &SettingsController::resumeChanged, recorder_,
            [this](bool on) { guarded([this, on] { recorder_->choiceChanged(on); }); });
    connect(settings_, &SettingsController::presetsChanged, this, &TimerApp::showPresets);
    connect(settings_, &SettingsController::showProgressChanged, taskbar_,
            &TaskbarView::setEnabled);
    connect(tray_, &TrayIcon::clicked, this, [this] { guarded([this] { trayClicked(); }); });
    connect(tray_, &TrayIcon::doubleClicked, this,
            [this] { guarded([this] { trayDoubleClicked(); }); });
    tray_->setVisible(true);
    actions_->followExport(trayMenu_.get());
    // Loading comes after the connections above, so whatever it signals about presets, resuming or
    // progress already has its receivers.
    settings_->load();

    // The alarm notification's actions, through the verbs of the menu's commands.
    connect(notification_, &AlarmNotification::restartRequested, this,
            [this] { guarded([this] { model_->restart(); }); });
    connect(notification_, &AlarmNotification::snoozeRequested, this,
            [this] { guarded([this] { model_->snooze(); }); });
    connect(notification_, &AlarmNotification::openRequested, this,
            [this] { guarded([this] { trayDoubleClicked(); }); });
    connectAlarm();
    connectTimers();
}

// An alarm kept or repeated lasts until the user shows having seen it: the message (or the
// balloon) clicked or closed, any of its actions, the window opened, or any command (each
// verb of the model dismisses).
void TimerApp::connectAlarm() {
    connect(model_, &TimerModel::alarmRepeated, this, [this](std::chrono::milliseconds timeout) {
        // A balloon is gone by now; a notification is kept or is not to come again.
        if (alarmInBalloon_) showBalloon(timeout);
    });
    // Runs once the service has answered: shown false moves the alarm to the balloon, which takes
    // the timeout kept by showAlarmMessage(). The sound is released last, so it never starts ahead
    // of the message.
    connect(notification_, &AlarmNotification::answered, this, [this](bool shown) {
        alarmInBalloon_ = !shown;
        if (alarmInBalloon_) showBalloon(alarmTimeout_);
        model_->releaseSound();
    });
    connect(model_, &TimerModel::alarmDismissed, notification_, &AlarmNotification::close);
    connect(notification_, &AlarmNotification::dismissed, model_, &TimerModel::dismissAlarm);
    // A message lost after its alarm was already dismissed needs no replacement. Otherwise the
    // alarm counts as being in the balloon from here on, so that alarmRepeated shows it there
    // again.
    connect(notification_, &AlarmNotification::lost, this, [this] {
        if (!model_->alarmWaiting()) return;
        alarmInBalloon_ = true;
        messageLost([this] { showBalloon(alarmTimeout_); });
    });
    // Without a service the balloon is the message: a click on it or its close box is seen.
    connect(tray_, &TrayIcon::messageDismissed, this, [this] {
        // The tray has a single balloon, and balloonTimer_ says whose it is: 0 for the first
        // timer, else an added timer's id. Closing it dismisses that timer's alarm only, and only
        // while the alarm really lives in the balloon and not in a notification.
        if (balloonTimer_ == 0) {
            if (alarmInBalloon_) model_->dismissAlarm();
        } else if (const TimerList::Timer* timer = timers_->find(balloonTimer_)) {
            if (timerViews_[timer->id].inBalloon) timer->model->dismissAlarm();
        }
    });
    // Lets eventFilter() see the window being activated, which counts as having seen the alarms.
    window_->installEventFilter(this);
}

bool TimerApp::eventFilter(QObject* watched, QEvent* event) {
    // The event is only watched: it goes on to the base class, so the window still handles its
    // activation.
    if (watched == window_.get() && event->type() == QEvent::WindowActivate) dismissAlarms();
    return QObject::eventFilter(watched, event);
}

TimerApp::~TimerApp() {
    // The tray icon leaves the notification area before anything else, then its menu.
    tray_->setVisible(false);
    // Deleted by hand, because as a child it would go only in QObject's destructor, after the
    // members, and so after the menu it was given.
    delete tray_;
    window_.reset();
    trayMenu_.reset();
}

void TimerApp::connectActions() {
    // Runs each handler inside guarded(), so a command added through this helper gets the same
    // error handling as the others.
    const auto on = [this](QAction* action, auto handler) {
        connect(action, &QAction::triggered, this, [handler] { guarded(handler); });
    };
    // The alarm is dismissed before the window shows, as opening the page is a sign of having seen
    // it.
    on(actions_->setup, [this] {
        model_->dismissAlarm();
        window_->show();
        window_->setNormalState();
    });
    // The amounts are in seconds: 600 is ten minutes, 3600 an hour.
    on(actions_->add1Minute, [this] { model_->addAndStart(60); });
    on(actions_->add10Minutes, [this] { model_->addAndStart(600); });
    on(actions_->add1Hour, [this] { model_->addAndStart(3600); });
    connect(actions_, &Actions::presetChosen, this,
            [this](std::int32_t seconds, const QString& name) {
                guarded([this, seconds, &name] { startPreset(seconds, name); });
            });
    on(actions_->newTimer, [this] { showNewTimer(); });
    on(actions_->setTime, [this] { showTimeEntry({}); });
    connect(window_.get(), &MainWindow::timeTyped, this,
            [this](const QString& text) { guarded([this, text] { showTimeEntry(text); }); });
    on(actions_->start, [this] { model_->startCount(); });
    on(actions_->pause, [this] { model_->pause(); });
    on(actions_->reset, [this] { model_->reset(); });
    // The box exists only between start() and finish(); outside that time the command does
    // nothing.
    on(actions_->about, [this] {
        if (aboutBox_) aboutBox_->exec();
    });
    on(actions_->contents, [this] { help_.show(); });
    on(actions_->quit, [] { QCoreApplication::quit(); });
    // Used twice: as the slot for later changes, and once directly below, because the signal tells
    // of changes and the actions need their state from the beginning.
    const auto enable = [this](Commands commands) {
        actions_->pause->setEnabled(commands.pause);
        actions_->start->setEnabled(commands.start);
        actions_->reset->setEnabled(commands.reset);
    };
    connect(model_, &TimerModel::commandsChanged, this, enable);
    enable(model_->commands());
}

void TimerApp::showTimeEntry(const QString& text) {
    // Built at the first use and then kept, so the connection is made once and a typed time is not
    // started twice.
    if (!timeEntry_) {
        timeEntry_ = std::make_unique<TimeEntry>();
        // What a preset's command does: the typed time anew, from every state.
        connect(timeEntry_.get(), &TimeEntry::entered, this, [this](const SpanText& read) {
            guarded([this, read] { model_->startTyped(read); });
        });
    }
    timeEntry_->showWith(text);
}

// Rebuilds the whole preset list from the model, converting the names to QString, whenever the
// settings report a change of presets.
void TimerApp::showPresets() {
    std::vector<Actions::Preset> presets;
    for (const Settings::Preset& p : model_->presets())
        presets.push_back({QString::fromStdString(p.name), p.seconds});
    actions_->setPresets(presets);
}

void TimerApp::start(const std::vector<std::string>& arguments,
                     std::optional<std::chrono::milliseconds> launched) {
    aboutBox_ = std::make_unique<AboutBox>();
    // The record is read before the start can write over it.
    const Settings& settings = settings_->settings();
    // A copy started while another runs leaves that one's record alone.
    const bool resume = recorder_->claim(settings.resume()) && settings.resume();
    // Both records stay empty unless resuming is on. The claim above is evaluated first, so it is
    // made even with the choice off. Each record is read in its own guarded call, before the
    // model's start can lead to a new one being written.
    std::string record;
    std::string timersRecord;
    if (resume) {
        guarded([&] { record = settings.loadCountdownRecord(); });
        guarded([&] { timersRecord = settings.loadTimersRecord(); });
    }
    model_->start(arguments, launched);
    // The first timer's record is used only if the command line left it inactive. A countdown
    // started by an argument therefore wins over the one from the last run.
    if (resume && model_->state() == CountdownState::Inactive)
        guarded([&] { recorder_->resume(record); });
    // The added timers come back whatever the command line sets the first one to.
    if (resume) guarded([&] { recorder_->resumeTimers(timersRecord); });
    // Without a tray nothing else would show that the program runs.
    if (!window_->trayAvailable()) window_->show();
}

void TimerApp::finish() {
    // Once the box is gone the About command finds a null pointer and opens nothing.
    aboutBox_.reset();
    settings_->storeAtExit();
}

void TimerApp::showAlarmMessage(std::chrono::milliseconds timeout) {
    // The sound waits for the service's answer: without one, the balloon shows first.
    alarmTimeout_ = timeout;
    // Held before sending, so that an answer arriving during send() would find the hold in place
    // to release. The timeout is kept because the answered and lost handlers need it later for the
    // balloon.
    model_->holdSound();
    notification_->send(timeout, model_->presetName());
}

// Shared by the first timer and the added ones, hence the callback: each passes its own balloon.
// If the tray does not show its own balloon, the window asks for attention instead.
void TimerApp::messageLost(const std::function<void()>& showBalloonNow) {
    if (tray_->showsOwnBalloon()) {
        showBalloonNow();
    } else {
        QApplication::alert(window_.get());
    }
}

void TimerApp::showBalloon(std::chrono::milliseconds timeout) {
    // Marks the balloon as the first timer's, so that closing it is not taken for an added
    // timer's.
    balloonTimer_ = 0;
    // As the notification: a preset's alarm is titled "Time is up!" and names the preset.
    const QString& preset = model_->presetName();
    tray_->showMessage(preset.isEmpty() ? productName() : tr("Time is up!"),
                       preset.isEmpty() ? tr("Time is up!") : preset,
                       static_cast<int>(timeout.count()));
}

void TimerApp::trayClicked() {
    // With the window in view a click raises it and dismisses the alarms. With the window hidden
    // it only opens the menu, and a waiting alarm goes on.
    if (window_->isVisible()) {
        dismissAlarms();
        window_->raiseShown();
    } else {
        trayMenu_->popup(QCursor::pos());
    }
}

// Also the answer to a notification's open request, for the first timer and for added ones, so all
// these ways of opening the window dismiss every waiting alarm.
void TimerApp::trayDoubleClicked() {
    // A menu opened by an earlier click gives way to the window.
    trayMenu_->hide();
    dismissAlarms();
    window_->showFromTray();
}

// A tray that comes back needs its icon made anew and the menu followed again. When it goes, a
// hidden or minimized window is brought up, since the icon was the way to reach it; a window
// already in view is left alone.
void TimerApp::trayChanged(bool available) {
    window_->setTrayAvailable(available);
    if (available) {
        tray_->recreate();
        actions_->followExport(trayMenu_.get());
    } else if (!window_->isVisible() || window_->isMinimized()) {
        window_->showFromTray();
    }
}

// --- The timers added beside the first -------------------------------------------------

void TimerApp::startPreset(std::int32_t seconds, const QString& name) {
    // Without added timers a preset always restarts the first timer. With some, a timer of the
    // same name is restarted in place. Any other name becomes a new timer if the first is busy and
    // the list has room, and otherwise takes over the first. So with the first counting and "Tea"
    // added, "Tea" restarts and "Eggs" is added; with a full list, "Eggs" replaces the first
    // countdown.
    if (!timers_->empty()) {
        if (const TimerList::Timer* timer = timers_->findByName(name)) {
            timer->model->startPreset(seconds, timer->name);
            return;
        }
        const CountdownTime& first = model_->time();
        // A span standing paused counts as busy too, so a preset does not overwrite it while there
        // is room for another timer.
        const bool firstBusy = first.state == CountdownState::Active || first.spanShown();
        if (firstBusy && !timers_->full()) {
            timers_->add(name, seconds);
            return;
        }
    }
    model_->startPreset(seconds, name);
}

void TimerApp::showNewTimer() {
    if (!newTimer_) {
        newTimer_ = std::make_unique<NewTimerDialog>();
        connect(newTimer_.get(), &NewTimerDialog::added, this,
                [this](const QString& name, const SpanText& time) {
                    guarded([&] { timers_->add(name, time); });
                });
    }
    // Collected at each opening, so presets edited since the last time appear, and the dialog
    // learns anew whether the list is full.
    std::vector<NewTimerDialog::Preset> presets;
    for (const Settings::Preset& p : model_->presets())
        presets.push_back({QString::fromStdString(p.name), p.seconds});
    newTimer_->showFor(presets, timers_->defaultName(), timers_->full());
}

// Called from the constructor, ahead of start(), so timers brought back from the record pass
// through timerAdded() and get their menus like newly added ones.
void TimerApp::connectTimers() {
    window_->setTimers(*timers_);
    recorder_->recordTimers(*timers_);
    connect(timers_, &TimerList::added, this, &TimerApp::timerAdded);
    connect(timers_, &TimerList::removed, this, &TimerApp::timerRemoved);
    // Titles and enabled states are refreshed as the menu opens, not with each tick.
    connect(trayMenu_.get(), &QMenu::aboutToShow, this, &TimerApp::updateTimerMenus);
    connect(timers_, &TimerList::alarmRaised, this, &TimerApp::showTimerAlarm);
    // No balloon can show without a tray: the window asks for attention instead.
    connect(timers_, &TimerList::alarmRaised, this, [this] {
        if (!window_->trayAvailable()) QApplication::alert(window_.get());
    });
    connect(timers_, &TimerList::alarmRepeated, this,
            [this](int id, std::chrono::milliseconds timeout) {
                if (timerViews_[id].inBalloon) showTimerBalloon(id, timeout);
            });
    connect(timers_, &TimerList::alarmDismissed, this, [this](int id) {
        // The notification is created at a timer's first alarm, so a timer that has not rung yet
        // has none to close.
        if (AlarmNotification* notification = timerViews_[id].notification) notification->close();
    });
}

void TimerApp::timerAdded(int id) {
    const TimerList::Timer* timer = timers_->find(id);
    if (!timer) return;
    TimerModel* model = timer->model;
    auto* menu = new QMenu(trayMenu_.get());
    menu->setObjectName(QStringLiteral("timerMenu%1").arg(id));
    // The object names are the keys by which updateTimerMenus() finds the actions. They repeat
    // from timer to timer, which works because the search stays inside one timer's menu.
    const auto item = [this, menu](const QString& text, const char* name, auto verb) {
        QAction* action = menu->addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, [verb] { guarded(verb); });
    };
    item(actions_->pause->text(), "timerPauseAction", [model] { model->pause(); });
    item(actions_->start->text(), "timerStartAction", [model] { model->startCount(); });
    // Reset and Remove go through the list by id, while Pause and Start act on the model itself.
    item(actions_->reset->text(), "timerResetAction", [this, id] { timers_->reset(id); });
    item(tr("Remove"), "timerRemoveAction", [this, id] { timers_->remove(id); });
    // Inserted before the marker action, so timers stand in the order they were added. Qt appends
    // the menu at the end if the marker is not found.
    trayMenu_->insertMenu(trayMenu_->findChild<QAction*>(QStringLiteral("timersEnd")), menu);
    timerViews_[id].menu = menu;
    // Gives the new submenu its title, which it lacks until now, and the right enabled states.
    updateTimerMenus();
}

void TimerApp::timerRemoved(int id) {
    const auto it = timerViews_.find(id);
    if (it == timerViews_.end()) return;
    // Either may be in the middle of one of its own calls: a click on Remove, the message's
    // answer.
    if (QMenu* menu = it->second.menu) {
        // Takes the entry out of the tray menu at once; the submenu object itself lives on until
        // the event loop deletes it.
        trayMenu_->removeAction(menu->menuAction());
        menu->deleteLater();
    }
    if (AlarmNotification* notification = it->second.notification) {
        notification->close();
        notification->deleteLater();
    }
    if (balloonTimer_ == id) balloonTimer_ = 0;
    timerViews_.erase(it);
}

void TimerApp::updateTimerMenus() {
    for (const TimerList::Timer& timer : timers_->timers()) {
        QMenu* menu = timerViews_[timer.id].menu;
        if (!menu) continue;
        menu->setTitle(Actions::menuText(timerLine(timer.name, hintOf(timer.model->time())),
                                         actions_->exported(trayMenu_.get())));
        const Commands commands = timer.model->commands();
        // The lookup is used without a null test, so these names must match those given in
        // timerAdded().
        menu->findChild<QAction*>(QStringLiteral("timerPauseAction"))->setEnabled(commands.pause);
        menu->findChild<QAction*>(QStringLiteral("timerStartAction"))->setEnabled(commands.start);
    }
}

void TimerApp::showTimerAlarm(int id, std::chrono::milliseconds timeout) {
    const TimerList::Timer* timer = timers_->find(id);
    if (!timer) return;
    TimerViews& views = timerViews_[id];
    // Kept for the handlers below, which run later and read it from the entry; a new alarm
    // overwrites it, so they use the latest timeout.
    views.timeout = timeout;
    // One notification per timer, made at its first alarm and reused. Making it anew for each
    // alarm would repeat the connections below.
    if (!views.notification) {
        TimerModel* model = timer->model;
        auto* notification = new AlarmNotification(DesktopNotifications::create(),
                                                   QStringLiteral(QUORLE_APP_ID), this);
        // The entry is looked up again by id inside the handler, as the reference outside does not
        // last beyond this call. As with the first timer, the balloon comes before the sound.
        connect(notification, &AlarmNotification::answered, this, [this, id, model](bool shown) {
            TimerViews& views = timerViews_[id];
            views.inBalloon = !shown;
            if (!shown) showTimerBalloon(id, views.timeout);
            model->releaseSound();
        });
        connect(notification, &AlarmNotification::lost, this, [this, id, model] {
            if (!model->alarmWaiting()) return;
            TimerViews& views = timerViews_[id];
            views.inBalloon = true;
            messageLost([this, id, timeout = views.timeout] { showTimerBalloon(id, timeout); });
        });
        // The model is the receiver here, so Qt drops the connection when the model is destroyed
        // and the captured pointer is not used afterwards.
        connect(notification, &AlarmNotification::restartRequested, model,
                [model] { guarded([model] { model->restart(); }); });
        connect(notification, &AlarmNotification::snoozeRequested, model,
                [model] { guarded([model] { model->snooze(); }); });
        connect(notification, &AlarmNotification::openRequested, this,
                [this] { guarded([this] { trayDoubleClicked(); }); });
        connect(notification, &AlarmNotification::dismissed, model, &TimerModel::dismissAlarm);
        views.notification = notification;
    }
    timer->model->holdSound();
    views.notification->send(timeout, timer->name);
}

void TimerApp::showTimerBalloon(int id, std::chrono::milliseconds timeout) {
    // The id may belong to a timer removed in the meantime; then no balloon shows and
    // balloonTimer_ keeps its value.
    const TimerList::Timer* timer = timers_->find(id);
    if (!timer) return;
    // As its notification: titled "Time is up!", naming the timer.
    balloonTimer_ = id;
    tray_->showMessage(tr("Time is up!"), timer->name, static_cast<int>(timeout.count()));
}

// Seeing the window or clicking the tray while it is open answers for all timers at once, whereas
// a message's own buttons and close box concern the timer it names.
void TimerApp::dismissAlarms() {
    model_->dismissAlarm();
    for (const TimerList::Timer& timer : timers_->timers()) timer.model->dismissAlarm();
}
