// The main window's commands: the action list, the +/- buttons, OK, the window's state,
// the test sound and help.

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTimer>

#include "f_main.h"
#include "f_main/file_name_edit.h"
#include "quorle/app_errors.h"
#include "quorle/data_files.h"
#include "u_aboutKestum.h"
#include "u_wav.h"

// The window is the action's parent and so deletes it. The handler is a member pointer called
// inside Guarded, the same wrapper the window's event handlers use, so a handler such as the help
// command may throw.
QAction* Tform_main::createAction(const char* name, const char* category, const QString& caption,
                                  const QString& hint, void (Tform_main::*handler)()) {
    auto* action = new QAction(caption, this);
    action->setObjectName(QString::fromLatin1(name));
    action->setProperty("category", QString::fromLatin1(category));
    // Hints are kept but never shown: the window shows no tool-tips.
    action->setStatusTip(hint);
    action->setToolTip(QString());
    connect(action, &QAction::triggered, this,
            [this, handler] { Guarded([this, handler] { (this->*handler)(); }); });
    ActionList_main.append(action);
    return action;
}

// Has to run before the engine's first Step: the action pointers hold no value until they are
// assigned here, and SetCommandsEnabled uses the pause, start and reset ones unchecked.
void Tform_main::createActions() {
    Action_help_about = createAction("Action_help_about", "help", QStringLiteral("About..."), {},
                                     &Tform_main::Action_help_aboutExecute);
    Action_help_contents =
        createAction("Action_help_contents", "help", QStringLiteral("Contents..."), {},
                     &Tform_main::Action_help_contentsExecute);
    Action_timer_setup = createAction("Action_timer_setup", "timer", QStringLiteral("Setup..."), {},
                                      &Tform_main::Action_timer_setupExecute);
    action_file_exit = createAction("action_file_exit", "File", QStringLiteral("E&xit"),
                                    QStringLiteral("Exit|Quits the application"),
                                    &Tform_main::action_file_exitExecute);
    a_timer_add1m = createAction("a_timer_add1m", "timer", QStringLiteral("Set/add 1 min"),
                                 QStringLiteral("Set/add 1 minute to current timer"),
                                 &Tform_main::a_timer_add1mExecute);
    a_timer_add10m = createAction("a_timer_add10m", "timer", QStringLiteral("Set/add 10 min"),
                                  QStringLiteral("Set/add 10 minutes to current timer"),
                                  &Tform_main::a_timer_add10mExecute);
    a_timer_add1h = createAction("a_timer_add1h", "timer", QStringLiteral("Set/add 1 hour"),
                                 QStringLiteral("Set/add 1 hour to current timer"),
                                 &Tform_main::a_timer_add1hExecute);
    a_timer_pause = createAction("a_timer_pause", "timer", QStringLiteral("Pause"),
                                 QStringLiteral("Pause timer"), &Tform_main::a_timer_pauseExecute);
    a_timer_start = createAction("a_timer_start", "timer", QStringLiteral("Start"),
                                 QStringLiteral("Start timer"), &Tform_main::a_timer_startExecute);
    a_timer_reset = createAction("a_timer_reset", "timer", QStringLiteral("Reset"),
                                 QStringLiteral("Reset timer"), &Tform_main::a_timer_resetExecute);
}

void Tform_main::Timer_mainTimer() { Engine.Timer_mainTimer(); }

// Timer_Add moves the end, then the forced Step starts a paused or stopped countdown, or refreshes
// a running one: 30 s paused become 90 s and run. In the reverse order, Step would find an empty
// span and raise the alarm at once.
void Tform_main::a_timer_add1mExecute() {
    Timer_Add(60);
    Step(-STATE_ACTIVE);
}

void Tform_main::a_timer_add10mExecute() {
    Timer_Add(600);
    Step(-STATE_ACTIVE);
}

void Tform_main::a_timer_add1hExecute() {
    Timer_Add(3600);
    Step(-STATE_ACTIVE);
}

// With no time left this goes straight to the alarm, because Step finds nothing remaining.
void Tform_main::a_timer_startExecute() { Timer_Start(); }
void Tform_main::a_timer_pauseExecute() { Timer_Pause(); }
void Tform_main::a_timer_resetExecute() { Timer_Reset(); }

// The table is built on each call because the button pointers stay null until CreateWidgets.
// Taking off more than is left is allowed: 30 s less 60 s puts the end 30 s in the past, which
// raises the alarm when running and shows a stopped timer when paused.
void Tform_main::Button_MouseDown(QObject* Sender) {
    const std::pair<QObject*, double> amounts[] = {
        {Button_adddays, 86400},  {Button_subdays, -86400}, {Button_addhours, 3600},
        {Button_subhours, -3600}, {Button_addmin, 60},      {Button_submin, -60},
        {Button_addsec, 1},       {Button_subsec, -1}};
    for (const auto& [button, amount] : amounts) {
        if (Sender == button) {
            Timer_Add(amount);
            break;
        }
    }
    // Keeps the state but forces the refresh: a paused timer passes -1 and stays paused with new
    // digits, where a plain 1 would return at once.
    Step(-Engine.State);
}

// The countdown goes on, since the engine and its timer belong to the window object, which is only
// hidden.
void Tform_main::button_okClick() { hide(); }

void Tform_main::FormWindowStateChange() {
    const Qt::WindowStates state = windowState();
    if (state & Qt::WindowFullScreen) return;
    if (state & Qt::WindowMinimized) {
        // Hidden: off the screen and the taskbar, only the tray icon remains.
        QTimer::singleShot(0, this, [this] {
            // Runs from the event loop, after changeEvent has returned. The state is read again
            // because the window may have been restored meanwhile, and hiding it then would take
            // away a window just brought back.
            if (windowState() & Qt::WindowMinimized) hide();
        });
    } else {
        show();
    }
}

void Tform_main::sb_testsoundClick() { WAV_Play(FileNameEdit_sound->FileName()); }

// Both calls are needed: a window hidden on being minimised still carries the minimised state,
// which show() alone does not clear.
void Tform_main::Action_timer_setupExecute() {
    show();
    setNormalState();
}

void Tform_main::Action_help_aboutExecute() {
    // The about box exists only between Init and Done; outside that time the command does nothing.
    if (AboutKestum) AboutKestum->Show_About();
}

void Tform_main::Action_help_contentsExecute() {
    // The page lies relative to the working directory at the moment of the command, or else
    // where the program is installed (started from a launcher, the working directory is home).
    QString base = HelpBaseURL;
    if (base.startsWith(QStringLiteral("file://"))) base.remove(0, 7);
    if (!base.endsWith(QLatin1Char('/'))) base += QLatin1Char('/');
    const QString usual =
        QDir::cleanPath(QDir::current().absoluteFilePath(base + QStringLiteral("welcome.html")));
    const QString page = QDir::cleanPath(QString::fromStdString(
        FindDataFile(usual.toStdString(), ProgramFile, "html/welcome.html")));
    // Messages show the path in the platform's own form ("\" on Windows).
    const std::string shown = QDir::toNativeSeparators(page).toStdString();
    // The search result is checked here before use; a folder of that name is refused as well.
    if (!QFileInfo(page).isFile()) {
        throw std::runtime_error("Help database \"HTMLHelpDatabase_main\" cannot find the file \"" +
                                 shown + "\"");
    }
    // The URL is built anew from the path found, since HelpBaseURL may be relative and the page
    // may come from the program's folder instead.
    if (!OpenUrl(QUrl::fromLocalFile(page))) {
        throw std::runtime_error("No web browser could be started for \"" + shown + "\"");
    }
}

// Nothing is saved here: the sound path is stored by FormDestroy when the window is destroyed.
void Tform_main::action_file_exitExecute() { QCoreApplication::quit(); }
