#include "gui/mainwindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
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
#include "gui/actions.h"
#include "gui/caption.h"
#include "gui/errors.h"
#include "gui/filenameedit.h"
#include "gui/preseteditor.h"
#include "gui/resumecheckbox.h"
#include "gui/settingsfield.h"
#include "gui/setuppage.h"
#include "gui/stopwatch.h"
#include "gui/timermodel.h"
#include "gui/timerpage.h"

MainWindow::MainWindow(TimerModel& model, const Actions& actions, Settings& settings,
                       const WavPlayer& player, bool trayAvailable, QWidget* parent)
    : QWidget(parent),
      model_(model),
      actions_(actions),
      settings_(settings),
      player_(player),
      trayMenu_(actions.createMenu(this)),
      windowMenu_(actions.createMenu(this)),
      soundEdit_(new FileNameEdit(this)) {
    setObjectName(QStringLiteral("mainWindow"));
    programFile = settings.programFile();
    QFont windowFont(QStringLiteral("Tahoma"));
    windowFont.setPointSizeF(10.5);
    setFont(windowFont);
    resize(418, 312);
    trayMenu_->setObjectName(QStringLiteral("trayMenu"));
    windowMenu_->setObjectName(QStringLiteral("windowMenu"));
    setTrayAvailable(trayAvailable);

    connect(&model_, &TimerModel::hintChanged, this, [this] { updateCaption(); });
    connect(&model_, &TimerModel::digitsChanged, this, [this](const Digits& digits) {
        if (timerPage_) timerPage_->setDigits(digits);
    });
    connect(&model_, &TimerModel::digitColourChanged, this, [this](QRgb colour) {
        if (timerPage_) timerPage_->setDigitColour(colour);
    });
    // No balloon can show without a tray: the window asks for attention instead.
    connect(&model_, &TimerModel::alarmRaised, this, [this] {
        if (!trayAvailable_) QApplication::alert(this);
    });

    // The sound path is read at start and stored at exit whether or not the window was ever
    // shown; its field moves onto the Setup page when the pages are built.
    soundEdit_->setObjectName(QStringLiteral("soundEdit"));
    soundEdit_->hide();
    bindSoundPath(*soundEdit_, settings_);
}

void MainWindow::load() {
    guarded([this] { loadSettings(settings_, *soundEdit_); });
}

MainWindow::~MainWindow() {
    guarded([this] { settings_.save(); });
}

// The pages, the tab widget and the OK button with its glyph: built when the window is
// first shown, since building them loads the fonts and the icon theme.
void MainWindow::createWidgets() {
    if (pages_) return;
    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("pages"));
    timerPage_ = new TimerPage(actions_);
    setupPage_ = new SetupPage(soundEdit_, settings_);
    auto* presets = new PresetEditor(settings_);
    setupPage_->addPresetEditor(presets);
    connect(presets, &PresetEditor::presetsEdited, this, &MainWindow::presetsEdited);
    soundEdit_->show();
    pages_->addTab(timerPage_, tr("Timer"));
    pages_->addTab(setupPage_, tr("Setup"));
    connect(timerPage_, &TimerPage::nudged, this,
            [this](double seconds) { guarded([this, seconds] { model_.nudge(seconds); }); });
    connect(setupPage_, &SetupPage::testSoundClicked, this,
            [this] { guarded([this] { player_.play(settings_.soundPath()); }); });
    auto* resume = new ResumeCheckBox(settings_);
    setupPage_->addChoice(resume);
    connect(resume, &ResumeCheckBox::choiceChanged, this, &MainWindow::resumeChoiceChanged);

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

    // What the timer told while there were no digits to write to.
    timerPage_->setDigits(model_.digits());
    timerPage_->setDigitColour(model_.digitColour());
    pages_->setCurrentWidget(timerPage_);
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

void MainWindow::setTrayAvailable(bool available) {
    trayAvailable_ = available;
    updateCaption();
}

void MainWindow::updateCaption() {
    const QString caption = setupCaption(programFile);
    const QString& hint = model_.hintText();
    const QString title =
        trayAvailable_ || hint.isEmpty() ? caption : tr("%1 – %2").arg(hint, caption);
    if (windowTitle() != title) setWindowTitle(title);
}
