#include "gui/mainwindow.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "core/filenames.h"
#include "core/settings.h"
#include "core/wavsound.h"
#include "desktop_notifications.h"
#include "gui/aboutbox.h"
#include "gui/actions.h"
#include "gui/alarmnotification.h"
#include "gui/errors.h"
#include "gui/filenameedit.h"
#include "gui/hinttext.h"
#include "gui/settingsfield.h"
#include "gui/setuppage.h"
#include "gui/timerpage.h"
#include "gui/translations.h"
#include "gui/trayicon.h"
#include "url_opener.h"

std::string programFilePath() {
    return QDir::toNativeSeparators(QCoreApplication::applicationFilePath()).toStdString();
}

QString setupCaption(const std::string& programFile) {
    return QCoreApplication::translate("MainWindow", "Kestum %1 Setup")
        .arg(QString::fromStdString(fileBaseName(programFile)));
}

const Clock& MainWindow::systemClock() {
    static const SystemClock clock;
    return clock;
}

MainWindow::MainWindow(Settings& settings, const WavPlayer& player, const Clock& clock,
                       QWidget* parent, bool trayAvailable)
    : QWidget(parent),
      settings_(settings),
      player_(player),
      countdown_(clock, *this),
      actions_(new Actions(this)),
      trayMenu_(actions_->createMenu(this)),
      windowMenu_(actions_->createMenu(this)),
      tray_(new TrayIcon(trayMenu_, this, trayAvailable)),
      tickTimer_(new QTimer(this)),
      endTimer_(new QTimer(this)),
      alarmNotification_(new AlarmNotification(DesktopNotifications::create(),
                                               QStringLiteral(QUORLE_APP_ID), this)),
      soundEdit_(new FileNameEdit(this)) {
    setObjectName(QStringLiteral("mainWindow"));
    openUrl = [](const QUrl& url) { return openUrlInBrowser(url); };
    programFile = settings.programFile();
    QFont windowFont(QStringLiteral("Tahoma"));
    windowFont.setPointSizeF(10.5);
    setFont(windowFont);
    resize(418, 312);
    setWindowTitle(setupCaption(programFile));

    trayMenu_->setObjectName(QStringLiteral("trayMenu"));
    windowMenu_->setObjectName(QStringLiteral("windowMenu"));
    createActions();
    connect(tray_, &TrayIcon::clicked, this, [this] { guarded([this] { trayClicked(); }); });
    connect(tray_, &TrayIcon::doubleClicked, this,
            [this] { guarded([this] { trayDoubleClicked(); }); });
    tray_->setVisible(true);
    setTrayAvailable(trayAvailable);

    tickTimer_->setObjectName(QStringLiteral("tickTimer"));
    tickTimer_->setInterval(200);
    connect(tickTimer_, &QTimer::timeout, this, [this] { guarded([this] { countdown_.tick(); }); });
    // The tick that ends the countdown comes at the due moment, not with the next 200 ms.
    endTimer_->setObjectName(QStringLiteral("endTimer"));
    endTimer_->setSingleShot(true);
    endTimer_->setTimerType(Qt::PreciseTimer);
    connect(endTimer_, &QTimer::timeout, this, [this] { guarded([this] { countdown_.tick(); }); });

    // The alarm notification's actions, through the verbs of the menu's commands.
    connect(alarmNotification_, &AlarmNotification::restartRequested, this,
            [this] { guarded([this] { countdown_.restart(); }); });
    connect(alarmNotification_, &AlarmNotification::snoozeRequested, this,
            [this] { guarded([this] { countdown_.addAndStart(5 * 60); }); });
    connect(alarmNotification_, &AlarmNotification::openRequested, this,
            [this] { guarded([this] { trayDoubleClicked(); }); });

    // The sound path is read at start and stored at exit whether or not the window was ever
    // shown; its field moves onto the Setup page when the pages are built.
    soundEdit_->setObjectName(QStringLiteral("soundEdit"));
    soundEdit_->hide();
    bindSoundPath(*soundEdit_, settings_);
    guarded([this] { loadSettings(settings_, *soundEdit_); });
}

MainWindow::~MainWindow() {
    // The tray icon leaves the notification area even when storing the path fails.
    tray_->setVisible(false);
    guarded([this] { settings_.save(); });
}

void MainWindow::createActions() {
    const auto on = [this](QAction* action, auto handler) {
        connect(action, &QAction::triggered, this, [handler] { guarded(handler); });
    };
    on(actions_->setup, [this] {
        show();
        setNormalState();
    });
    on(actions_->add1Minute, [this] { countdown_.addAndStart(60); });
    on(actions_->add10Minutes, [this] { countdown_.addAndStart(600); });
    on(actions_->add1Hour, [this] { countdown_.addAndStart(3600); });
    on(actions_->start, [this] { countdown_.start(); });
    on(actions_->pause, [this] { countdown_.pause(); });
    on(actions_->reset, [this] { countdown_.reset(); });
    on(actions_->about, [this] {
        if (aboutBox_) aboutBox_->exec();
    });
    on(actions_->contents, [this] { showHelp(); });
    on(actions_->quit, [] { QCoreApplication::quit(); });
}

void MainWindow::start(const std::vector<std::string>& arguments,
                       std::optional<std::chrono::milliseconds> launched) {
    aboutBox_ = std::make_unique<AboutBox>();
    countdown_.clear();
    countdown_.startFromCommandLine(arguments, launched);
    // Without a tray nothing else would show that the program runs.
    if (!trayAvailable_) show();
}

void MainWindow::finish() { aboutBox_.reset(); }

// The pages, the tab widget and the OK button with its glyph: built when the window is
// first shown, since building them loads the fonts and the icon theme.
void MainWindow::createWidgets() {
    if (pages_) return;
    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("pages"));
    timerPage_ = new TimerPage(*actions_);
    setupPage_ = new SetupPage(soundEdit_);
    soundEdit_->show();
    pages_->addTab(timerPage_, tr("Timer"));
    pages_->addTab(setupPage_, tr("Setup"));
    connect(timerPage_, &TimerPage::nudged, this,
            [this](double seconds) { guarded([this, seconds] { countdown_.nudge(seconds); }); });
    connect(setupPage_, &SetupPage::testSoundClicked, this,
            [this] { guarded([this] { player_.play(settings_.soundPath()); }); });

    okButton_ = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), tr("OK"), this);
    okButton_->setObjectName(QStringLiteral("okButton"));
    okButton_->setDefault(true);
    okButton_->setMinimumWidth(75);
    connect(okButton_, &QPushButton::clicked, this, [this] { guarded([this] { putAway(); }); });
    setTabOrder(okButton_, pages_);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 10, 10);
    layout->addWidget(pages_);
    layout->addLayout(buttons);

    // What the countdown wrote while there were no digits to write to.
    timerPage_->setDigits(digits_);
    if (digitColourSet_) timerPage_->setDigitColour(digitColour_);
    pages_->setCurrentWidget(timerPage_);
}

void MainWindow::setVisible(bool visible) {
    if (visible) createWidgets();
    QWidget::setVisible(visible);
}

// The window's state without minimised, maximised or full screen.
void MainWindow::setNormalState() {
    setWindowState(windowState() &
                   ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
}

// --- Window events --------------------------------------------------------------------

void MainWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) guarded([this] { onWindowStateChanged(); });
}

void MainWindow::onWindowStateChanged() {
    const Qt::WindowStates state = windowState();
    if (state & Qt::WindowFullScreen) return;
    if (state & Qt::WindowMinimized) {
        // Hidden: off the screen and the taskbar, only the tray icon remains. Without a
        // tray the taskbar entry is the way back, so the window stays minimised there.
        QTimer::singleShot(0, this, [this] {
            if (trayAvailable_ && (windowState() & Qt::WindowMinimized)) hide();
        });
    } else {
        show();
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Closing the main window ends the program, as "E&xit" does.
    event->accept();
    QCoreApplication::quit();
}

void MainWindow::contextMenuEvent(QContextMenuEvent* event) {
    // The tray menu's commands, on desktops with no tray as well. The + and - buttons take
    // the right button as a press, so a right click there is theirs.
    if (event->reason() == QContextMenuEvent::Mouse &&
        qobject_cast<QAbstractButton*>(childAt(event->pos()))) {
        event->ignore();
        return;
    }
    windowMenu_->popup(event->globalPos());
    event->accept();
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    // OK is the window's default button: Enter that no control took acts on it, unless
    // another button has the focus (the + and - buttons ignore Enter and keep it so).
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (enter && plain && okButton_ && !qobject_cast<QAbstractButton*>(focusWidget())) {
        okButton_->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

// --- The tray -------------------------------------------------------------------------

void MainWindow::trayClicked() {
    if (isVisible()) {
        raise();
        activateWindow();
        setNormalState();
    } else {
        trayMenu_->popup(QCursor::pos());
    }
}

void MainWindow::trayDoubleClicked() {
    // A menu opened by an earlier click gives way to the window.
    trayMenu_->hide();
    raise();
    setNormalState();
    show();
    activateWindow();
}

// OK puts the window away: hidden behind the tray icon, or minimised where there is none.
void MainWindow::putAway() {
    if (trayAvailable_) {
        hide();
    } else {
        setWindowState(windowState() | Qt::WindowMinimized);
    }
}

void MainWindow::setTrayAvailable(bool available) {
    trayAvailable_ = available;
    updateCaption();
}

void MainWindow::trayChanged(bool available) {
    setTrayAvailable(available);
    if (available) {
        tray_->recreate();
    } else if (!isVisible() || isMinimized()) {
        show();
        setNormalState();
        raise();
        activateWindow();
    }
}

void MainWindow::updateCaption() {
    const QString caption = setupCaption(programFile);
    const QString title =
        trayAvailable_ || hint_.isEmpty() ? caption : tr("%1 – %2").arg(hint_, caption);
    if (windowTitle() != title) setWindowTitle(title);
}

// --- Help -----------------------------------------------------------------------------

void MainWindow::showHelp() {
    // The page lies relative to the working directory at the moment of the command, or else
    // where the program is installed (started from a launcher, the working directory is home).
    QString base = helpBaseUrl;
    if (base.startsWith(QStringLiteral("file://"))) base.remove(0, 7);
    if (!base.endsWith(QLatin1Char('/'))) base += QLatin1Char('/');
    const QString usual = QDir::cleanPath(QDir::current().absoluteFilePath(base + helpPageName()));
    const QString page = QDir::cleanPath(QString::fromStdString(
        findDataFile(usual.toStdString(), programFile, ("html/" + helpPageName()).toStdString())));
    // Messages show the path in the platform's own form ("\" on Windows).
    const QString shown = QDir::toNativeSeparators(page);
    if (!QFileInfo(page).isFile()) {
        throw std::runtime_error(
            tr("Help database \"HTMLHelpDatabase_main\" cannot find the file \"%1\"")
                .arg(shown)
                .toStdString());
    }
    if (!openUrl(QUrl::fromLocalFile(page))) {
        throw std::runtime_error(
            tr("No web browser could be started for \"%1\"").arg(shown).toStdString());
    }
}

// --- What the countdown writes --------------------------------------------------------

void MainWindow::setTickEnabled(bool enabled) {
    if (!enabled) {
        tickTimer_->stop();
    } else if (!tickTimer_->isActive()) {
        tickTimer_->start();
    }
}

void MainWindow::scheduleEnd(std::optional<std::chrono::milliseconds> in) {
    if (!in) {
        endTimer_->stop();
        return;
    }
    // Every refresh names the end again; a timer already set for that moment is left alone,
    // since setting it anew five times a second is most of a refresh's cost.
    const auto due = std::chrono::steady_clock::now() + *in;
    if (endTimer_->isActive() && due - scheduledEnd_ < std::chrono::milliseconds(2) &&
        scheduledEnd_ - due < std::chrono::milliseconds(2))
        return;
    scheduledEnd_ = due;
    endTimer_->start(static_cast<int>(
        std::min<std::chrono::milliseconds::rep>(in->count(), std::numeric_limits<int>::max())));
}

void MainWindow::setCommandsEnabled(bool pause, bool start, bool reset) {
    actions_->pause->setEnabled(pause);
    actions_->start->setEnabled(start);
    actions_->reset->setEnabled(reset);
}

void MainWindow::setDigitColour(Rgb colour) {
    if (digitColourSet_ && colour == digitColour_) return;
    digitColourSet_ = true;
    digitColour_ = colour;
    if (timerPage_) timerPage_->setDigitColour(colour);
}

void MainWindow::setDigits(const std::string& days, const std::string& hours,
                           const std::string& minutes, const std::string& seconds) {
    digits_ = {QString::fromStdString(days), QString::fromStdString(hours),
               QString::fromStdString(minutes), QString::fromStdString(seconds)};
    if (timerPage_) timerPage_->setDigits(digits_);
}

void MainWindow::setHint(const Hint& hint) {
    // Five refreshes a second, one new text: the words are made only when the hint changes.
    if (!lastHint_ || *lastHint_ != hint) {
        lastHint_ = hint;
        hint_ = hintText(hint);
        tray_->setHint(hint_);
        if (!trayAvailable_) updateCaption();
        emit hintChanged();
    }
}

void MainWindow::drawStopwatch(double secondsLeft, Rgb dial) {
    tray_->drawStopwatch(settings_.iconSize(), secondsLeft, dial);
}

void MainWindow::showAlarmMessage(std::chrono::milliseconds timeout) {
    if (alarmNotification_->send(timeout)) return;
    tray_->showMessage(QStringLiteral("Pendly"), tr("Time is up!"),
                       static_cast<int>(timeout.count()));
}

void MainWindow::playAlarmSound() {
    // No balloon can show without a tray: the window asks for attention instead.
    if (!trayAvailable_) QApplication::alert(this);
    // The window and the tray show the alarm before the sound holds the program up.
    QCoreApplication::processEvents();
    player_.play(settings_.soundPath());
}
