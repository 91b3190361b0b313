#include "gui/window/mainwindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDir>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "core/settings.h"
#include "core/wavsound.h"
#include "gui/common/actions.h"
#include "gui/common/appicon.h"
#include "gui/common/errors.h"
#include "gui/common/product.h"
#include "gui/model/settingscontroller.h"
#include "gui/model/timerlist.h"
#include "gui/model/timermodel.h"
#include "gui/window/filenameedit.h"
#include "gui/window/preseteditor.h"
#include "gui/window/resumecheckbox.h"
#include "gui/window/savepresetdialog.h"
#include "gui/window/settingsfield.h"
#include "gui/window/setuppage.h"
#include "gui/window/timerlistpage.h"
#include "gui/window/timerpage.h"

MainWindow::MainWindow(TimerModel& model, const Actions& actions, SettingsController& controller,
                       const WavPlayer& player, bool trayAvailable, QWidget* parent)
    : QWidget(parent),
      model_(model),
      actions_(actions),
      controller_(controller),
      player_(player),
      windowMenu_(actions.createMenu(this, true)) {
    setObjectName(QStringLiteral("mainWindow"));
    programFile = controller.settings().programFile();
    QFont windowFont(QStringLiteral("Tahoma"));
    windowFont.setPointSizeF(10.5);
    setFont(windowFont);
    resize(418, 312);
    windowMenu_->setObjectName(QStringLiteral("windowMenu"));
    setTrayAvailable(trayAvailable);

    connect(&model_, &TimerModel::timeRefreshed, this, [this](const CountdownTime& time) {
        if (timerPage_) timerPage_->showTime(time);
        actions_.savePreset->setEnabled(time.seconds() > 0);
        // Five refreshes a second, one new second: the caption changes only with a new one.
        const Hint hint = hintOf(time);
        if (hint == hint_) return;
        hint_ = hint;
        // Beside a tray the caption holds no hint.
        if (!trayAvailable_) updateCaption();
    });
    actions_.savePreset->setEnabled(model_.time().seconds() > 0);
    connect(actions_.savePreset, &QAction::triggered, this,
            [this] { guarded([this] { savePreset(); }); });
    // No balloon can show without a tray: the window asks for attention instead.
    connect(&model_, &TimerModel::alarmRaised, this, [this] {
        if (!trayAvailable_) QApplication::alert(this);
    });
}

// The pages, the tab widget and the OK button with its glyph: built when the window is
// first shown, since building them loads the fonts and the icon theme.
void MainWindow::createWidgets() {
    if (pages_) return;
    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("pages"));
    soundEdit_ = new FileNameEdit(this);
    soundEdit_->setObjectName(QStringLiteral("soundEdit"));
    bindSoundPath(*soundEdit_, controller_);
    timerPage_ = new TimerPage(actions_);
    setupPage_ = new SetupPage(soundEdit_, controller_);
    setupPage_->addPresetEditor(new PresetEditor(controller_));
    pages_->addTab(timerPage_, tr("Timer"));
    pages_->addTab(setupPage_, tr("Setup"));
    connect(timerPage_, &TimerPage::nudged, this,
            [this](double seconds) { guarded([this, seconds] { model_.nudge(seconds); }); });
    connect(setupPage_, &SetupPage::testSoundClicked, this,
            [this] { guarded([this] { player_.play(controller_.settings().soundPath()); }); });
    setupPage_->addChoice(new ResumeCheckBox(controller_));
    auto* progress = new QCheckBox(tr("Show the progress on the task bar"));
    progress->setObjectName(QStringLiteral("progressCheckBox"));
    progress->setChecked(controller_.settings().showProgress());
    connect(progress, &QCheckBox::toggled, &controller_, &SettingsController::setShowProgress);
    setupPage_->addChoice(progress);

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

    // The time as the model has it now; from here on each refresh.
    timerPage_->showTime(model_.time());
    pages_->setCurrentWidget(timerPage_);
    updateTimersPage();
}

void MainWindow::setTimers(TimerList& timers) {
    timers_ = &timers;
    connect(timers_, &TimerList::added, this, &MainWindow::updateTimersPage);
    connect(timers_, &TimerList::removed, this, &MainWindow::updateTimersPage);
    updateTimersPage();
}

void MainWindow::updateTimersPage() {
    if (!pages_ || !timers_) return;
    const bool wanted = !timers_->empty();
    if (wanted && !timerListPage_) timerListPage_ = new TimerListPage(*timers_, actions_);
    if (!timerListPage_) return;
    const int index = pages_->indexOf(timerListPage_);
    if (wanted && index < 0) {
        pages_->insertTab(1, timerListPage_, tr("Timers"));
    } else if (!wanted && index >= 0) {
        pages_->removeTab(index);
    }
}

void MainWindow::setVisible(bool visible) {
    if (visible) {
        useAppIcon();
        createWidgets();
    }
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
    // A digit typed on the Timer page starts a time to type (full-width ones too).
    const QString text = event->text();
    const int digit = text.size() == 1 ? text[0].digitValue() : -1;
    if (digit >= 0 && digit <= 9 && pages_ && pages_->currentWidget() == timerPage_ &&
        (event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) == Qt::NoModifier) {
        emit timeTyped(QString::number(digit));
        return;
    }
    QWidget::keyPressEvent(event);
}

// --- From the tray --------------------------------------------------------------------

void MainWindow::raiseShown() {
    raise();
    activateWindow();
    setNormalState();
}

void MainWindow::showFromTray() {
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

// The span the digits show, under a name to type.
void MainWindow::savePreset() {
    const std::int32_t seconds = model_.time().seconds();
    if (seconds <= 0) return;
    SavePresetDialog dialog(controller_, seconds, this);
    dialog.exec();
}

void MainWindow::setTrayAvailable(bool available) {
    trayAvailable_ = available;
    updateCaption();
}

void MainWindow::updateCaption() {
    const QString caption = setupCaption(programFile);
    const QString title = trayAvailable_ ? caption : tr("%1 – %2").arg(hintText(hint_), caption);
    if (windowTitle() != title) setWindowTitle(title);
}
