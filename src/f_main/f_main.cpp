#include "f_main.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include "f_main/file_name_edit.h"
#include "f_main/stopwatch.h"
#include "f_setup/f_setup.h"
#include "quorle/app_errors.h"
#include "u_aboutKestum.h"
#include "u_wav.h"

namespace {

// A fixed-pitch font about 47 pixels high for the digits: the first of these the system
// has, or its own monospace font.
QFont digitFont() {
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Liberation Mono"),
                      QStringLiteral("Courier New")});
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPixelSize(47);
    return font;
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, QRect geometry,
                  Qt::Alignment alignment) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    label->setAlignment(alignment);
    return label;
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& text, QRect geometry) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    button->setAutoDefault(false);
    return button;
}

// The window shows no tool-tips; a tool button would show its action's caption as one.
class NoToolTips final : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::ToolTip; }
};

QToolButton* makeToolButton(QWidget* parent, const char* name, QRect geometry) {
    static NoToolTips* noToolTips = new NoToolTips(qApp);
    auto* button = new QToolButton(parent);
    button->installEventFilter(noToolTips);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    button->setAutoRaise(true);  // flat
    return button;
}

// The application's icon; a stopwatch at rest where the application has none.
QIcon applicationIcon() {
    QIcon icon = QApplication::windowIcon();
    if (icon.isNull()) {
        QImage picture;
        PaintStopwatch(picture, 32, 0, clBlack);
        icon = QIcon(QPixmap::fromImage(picture));
    }
    return icon;
}

// The window's state without minimised, maximised or full screen.
void setNormalState(QWidget* window) {
    window->setWindowState(window->windowState() &
                           ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
}

}  // namespace

const Clock& Tform_main::DefaultClock() {
    static const SystemClock clock;
    return clock;
}

Tform_main::Tform_main(const Clock& clock, QWidget* parent)
    : QWidget(parent), Engine(clock, *this), clickTimer_(new QTimer(this)) {
    OpenUrl = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    // What the drawing needs exists before FormCreate, so that an error there still leaves
    // a working picture of the default size.
    Bmp_Count = QImage(IconSize, IconSize, QImage::Format_RGB888);
    Bmp_Count.fill(Qt::black);
    createDesign();
    Guarded([this] { FormCreate(); });
}

Tform_main::~Tform_main() {
    Guarded([this] { FormDestroy(); });
}

void Tform_main::createDesign() {
    setObjectName(QStringLiteral("form_main"));
    QFont windowFont(QStringLiteral("Tahoma"));
    windowFont.setPixelSize(14);
    setFont(windowFont);
    resize(418, 319);

    createActions();

    button_ok = new QPushButton(tr("OK"), this);
    button_ok->setObjectName(QStringLiteral("button_ok"));
    button_ok->setGeometry(333, 272, 75, 30);
    button_ok->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    button_ok->setDefault(true);
    connect(button_ok, &QPushButton::clicked, this,
            [this] { Guarded([this] { button_okClick(); }); });

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setGeometry(8, 8, 400, 248);
    ts_timer = new QWidget;
    ts_timer->setObjectName(QStringLiteral("ts_timer"));
    ts_setup = new QWidget;
    ts_setup->setObjectName(QStringLiteral("ts_setup"));
    PageControl1->addTab(ts_timer, QStringLiteral("Timer"));
    PageControl1->addTab(ts_setup, QStringLiteral("Setup"));
    setTabOrder(button_ok, PageControl1);

    const auto centred = Qt::AlignHCenter | Qt::AlignVCenter;
    Label1 = makeLabel(ts_timer, "Label1", QStringLiteral("Days"), {10, 24, 60, 21}, centred);
    Label2 = makeLabel(ts_timer, "Label2", QStringLiteral("Hours"), {120, 24, 60, 21}, centred);
    Label3 = makeLabel(ts_timer, "Label3", QStringLiteral("Minutes"), {216, 24, 60, 21}, centred);
    Label4 = makeLabel(ts_timer, "Label4", QStringLiteral("Seconds"), {312, 24, 60, 21}, centred);

    const QFont digits = digitFont();
    l_days = makeLabel(ts_timer, "l_days", QStringLiteral("00"), {10, 60, 60, 50}, centred);
    l_hours = makeLabel(ts_timer, "l_hours", QStringLiteral("00"), {120, 60, 60, 50}, centred);
    l_min = makeLabel(ts_timer, "l_min", QStringLiteral("00"), {216, 60, 60, 50}, centred);
    l_sec = makeLabel(ts_timer, "l_sec", QStringLiteral("00"), {312, 60, 60, 50}, centred);
    Label10 = makeLabel(ts_timer, "Label10", QStringLiteral(":"), {184, 56, 29, 50},
                        Qt::AlignLeft | Qt::AlignVCenter);
    Label11 = makeLabel(ts_timer, "Label11", QStringLiteral(":"), {280, 56, 29, 50},
                        Qt::AlignLeft | Qt::AlignVCenter);
    for (QLabel* label : {l_days, l_hours, l_min, l_sec, Label10, Label11}) label->setFont(digits);

    Button_adddays = makeButton(ts_timer, "Button_adddays", QStringLiteral("+"), {10, 121, 30, 25});
    Button_subdays = makeButton(ts_timer, "Button_subdays", QStringLiteral("-"), {40, 121, 30, 25});
    Button_addhours =
        makeButton(ts_timer, "Button_addhours", QStringLiteral("+"), {120, 121, 30, 25});
    Button_subhours =
        makeButton(ts_timer, "Button_subhours", QStringLiteral("-"), {152, 121, 30, 25});
    Button_addmin = makeButton(ts_timer, "Button_addmin", QStringLiteral("+"), {216, 121, 30, 25});
    Button_submin = makeButton(ts_timer, "Button_submin", QStringLiteral("-"), {248, 121, 30, 25});
    Button_addsec = makeButton(ts_timer, "Button_addsec", QStringLiteral("+"), {312, 121, 30, 25});
    Button_subsec = makeButton(ts_timer, "Button_subsec", QStringLiteral("-"), {344, 121, 30, 25});
    // Tab order as designed: each "-" before its "+" for days and hours.
    for (QPushButton* b : {Button_subdays, Button_adddays, Button_subhours, Button_addhours,
                           Button_addmin, Button_submin, Button_addsec, Button_subsec}) {
        b->installEventFilter(this);
    }
    setTabOrder(Button_subdays, Button_adddays);
    setTabOrder(Button_adddays, Button_subhours);
    setTabOrder(Button_subhours, Button_addhours);
    setTabOrder(Button_addhours, Button_addmin);
    setTabOrder(Button_addmin, Button_submin);
    setTabOrder(Button_submin, Button_addsec);
    setTabOrder(Button_addsec, Button_subsec);

    SpeedButton2 = makeToolButton(ts_timer, "SpeedButton2", {10, 174, 75, 30});
    SpeedButton1 = makeToolButton(ts_timer, "SpeedButton1", {90, 174, 75, 30});
    SpeedButton3 = makeToolButton(ts_timer, "SpeedButton3", {170, 174, 75, 30});
    SpeedButton2->setDefaultAction(a_timer_start);
    SpeedButton1->setDefaultAction(a_timer_pause);
    SpeedButton3->setDefaultAction(a_timer_reset);

    StaticText1 = makeLabel(ts_setup, "StaticText1", QStringLiteral("Sound filename"),
                            {14, 24, 170, 17}, Qt::AlignLeft | Qt::AlignTop);
    FileNameEdit_sound = new TFileNameEdit(ts_setup);
    FileNameEdit_sound->setObjectName(QStringLiteral("FileNameEdit_sound"));
    FileNameEdit_sound->setGeometry(14, 56, 336, 25);
    sb_testsound = makeToolButton(ts_setup, "sb_testsound", {14, 96, 104, 24});
    sb_testsound->setText(QStringLiteral("Test sound..."));
    connect(sb_testsound, &QToolButton::clicked, this,
            [this] { Guarded([this] { sb_testsoundClick(); }); });
    PageControl1->setCurrentWidget(ts_timer);

    PopupMenu_main = new QMenu(this);
    PopupMenu_main->setObjectName(QStringLiteral("PopupMenu_main"));
    const auto separator = [this](const char* name) {
        PopupMenu_main->addSeparator()->setObjectName(QString::fromLatin1(name));
    };
    PopupMenu_main->addAction(Action_timer_setup);
    separator("N3");
    PopupMenu_main->addAction(a_timer_add1m);
    PopupMenu_main->addAction(a_timer_add10m);
    PopupMenu_main->addAction(a_timer_add1h);
    separator("mi_sep1");
    PopupMenu_main->addAction(a_timer_pause);
    PopupMenu_main->addAction(a_timer_start);
    separator("mi_pu_sep3");
    PopupMenu_main->addAction(Action_help_about);
    PopupMenu_main->addAction(Action_help_contents);
    separator("N2");
    PopupMenu_main->addAction(action_file_exit);

    TrayIcon_main = new QSystemTrayIcon(this);
    TrayIcon_main->setObjectName(QStringLiteral("TrayIcon_main"));
    TrayIcon_main->setToolTip(QStringLiteral("Timer is not active!"));
    TrayIcon_main->setContextMenu(PopupMenu_main);
    TrayIcon_main->setIcon(applicationIcon());
    // A left press that is the start of a double click must not open the menu: a single
    // click acts only once the double-click interval has passed without a second one.
    clickTimer_->setSingleShot(true);
    connect(clickTimer_, &QTimer::timeout, this,
            [this] { Guarded([this] { TrayIcon_mainClick(); }); });
    connect(TrayIcon_main, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::Trigger) {
                    clickTimer_->start(QApplication::doubleClickInterval());
                } else if (reason == QSystemTrayIcon::DoubleClick) {
                    clickTimer_->stop();
                    Guarded([this] { TrayIcon_mainDblClick(); });
                }
            });
    TrayIcon_main->setVisible(true);

    Timer_main = new QTimer(this);
    Timer_main->setObjectName(QStringLiteral("Timer_main"));
    Timer_main->setInterval(200);
    connect(Timer_main, &QTimer::timeout, this, [this] { Guarded([this] { Timer_mainTimer(); }); });
}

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

void Tform_main::FormCreate() {
    setWindowTitle(SetupCaption());
    HelpBaseURL = QStringLiteral("file://../html");
    TrayIcon_main->setIcon(applicationIcon());
    LoadSettings(*FileNameEdit_sound, IconSize);

    // Bmp_Count exists since the window's construction; the drawing sizes it to IconSize.
    Icon_Count = applicationIcon();

    // The window ends 10 pixels beyond its OK button.
    resize(button_ok->x() + button_ok->width() + 10, button_ok->y() + button_ok->height() + 10);
}

void Tform_main::FormDestroy() {
    // The tray icon leaves the notification area even when storing the path fails.
    struct HideTray {
        QSystemTrayIcon* tray;
        ~HideTray() { tray->setVisible(false); }
    } hideTray{TrayIcon_main};
    SaveSettings(*FileNameEdit_sound);
}

void Tform_main::Init(const std::vector<std::string>& params) {
    AboutKestum = std::make_unique<TAboutKestum>();
    Engine.Clear();
    Engine.ApplyCommandLine(params);
}

void Tform_main::Done() { AboutKestum.reset(); }

// --- Handlers -------------------------------------------------------------------------

void Tform_main::Timer_mainTimer() { Engine.Timer_mainTimer(); }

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

void Tform_main::a_timer_startExecute() { Timer_Start(); }
void Tform_main::a_timer_pauseExecute() { Timer_Pause(); }
void Tform_main::a_timer_resetExecute() { Timer_Reset(); }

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
    Step(-Engine.State);
}

void Tform_main::button_okClick() { hide(); }

void Tform_main::TrayIcon_mainClick() {
    if (isVisible()) {
        raise();
        activateWindow();
        setNormalState(this);
    } else {
        PopupMenu_main->popup(QCursor::pos());
    }
}

void Tform_main::TrayIcon_mainDblClick() {
    raise();
    setNormalState(this);
    show();
    activateWindow();
}

void Tform_main::FormWindowStateChange() {
    const Qt::WindowStates state = windowState();
    if (state & Qt::WindowFullScreen) return;
    if (state & Qt::WindowMinimized) {
        // Hidden: off the screen and the taskbar, only the tray icon remains.
        QTimer::singleShot(0, this, [this] {
            if (windowState() & Qt::WindowMinimized) hide();
        });
    } else {
        show();
    }
}

void Tform_main::sb_testsoundClick() { WAV_Play(FileNameEdit_sound->FileName().toStdString()); }

void Tform_main::Action_timer_setupExecute() {
    show();
    setNormalState(this);
}

void Tform_main::Action_help_aboutExecute() {
    if (AboutKestum) AboutKestum->Show_About();
}

void Tform_main::Action_help_contentsExecute() {
    // The page lies relative to the working directory at the moment of the command.
    QString base = HelpBaseURL;
    if (base.startsWith(QStringLiteral("file://"))) base.remove(0, 7);
    if (!base.endsWith(QLatin1Char('/'))) base += QLatin1Char('/');
    const QString page =
        QDir::cleanPath(QDir::current().absoluteFilePath(base + QStringLiteral("welcome.html")));
    if (!QFileInfo(page).isFile()) {
        throw std::runtime_error("Help database \"HTMLHelpDatabase_main\" cannot find the file \"" +
                                 page.toStdString() + "\"");
    }
    if (!OpenUrl(QUrl::fromLocalFile(page))) {
        throw std::runtime_error("No web browser could be started for \"" + page.toStdString() +
                                 "\"");
    }
}

void Tform_main::action_file_exitExecute() { QCoreApplication::quit(); }

// --- Window events --------------------------------------------------------------------

void Tform_main::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) Guarded([this] { FormWindowStateChange(); });
}

void Tform_main::closeEvent(QCloseEvent* event) {
    // Closing the main window ends the program, as "E&xit" does.
    event->accept();
    QCoreApplication::quit();
}

bool Tform_main::eventFilter(QObject* watched, QEvent* event) {
    // The +/- buttons act on the press of any mouse button, once per press; a quick second
    // press arrives as a double click and counts as a press too.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
        Guarded([this, watched] { Button_MouseDown(watched); });
    }
    return QWidget::eventFilter(watched, event);
}

// --- What the countdown writes --------------------------------------------------------

void Tform_main::SetTickEnabled(bool enabled) {
    if (!enabled) {
        Timer_main->stop();
    } else if (!Timer_main->isActive()) {
        Timer_main->start();
    }
}

void Tform_main::SetCommandsEnabled(bool pause, bool start, bool reset) {
    a_timer_pause->setEnabled(pause);
    a_timer_start->setEnabled(start);
    a_timer_reset->setEnabled(reset);
}

void Tform_main::SetDigitColour(TColor colour) {
    if (colour == digitColour_) return;
    digitColour_ = colour;
    for (QLabel* label : {l_days, l_hours, l_min, l_sec}) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, ToQColor(colour));
        label->setPalette(palette);
    }
}

void Tform_main::SetDigits(const std::string& days, const std::string& hours,
                           const std::string& minutes, const std::string& seconds) {
    l_days->setText(QString::fromStdString(days));
    l_hours->setText(QString::fromStdString(hours));
    l_min->setText(QString::fromStdString(minutes));
    l_sec->setText(QString::fromStdString(seconds));
}

void Tform_main::SetHint(const std::string& hint) {
    const QString text = QString::fromStdString(hint);
    if (TrayIcon_main->toolTip() == text) return;
    TrayIcon_main->setToolTip(text);
    ++TrayHintUpdates;
}

void Tform_main::DrawIcon(double aSec, TColor aColor) {
    PaintStopwatch(Bmp_Count, IconSize, aSec, aColor);
    // The tray redraws whatever it is handed; a picture it already shows is not handed over.
    if (Bmp_Count == shownPicture_) return;
    shownPicture_ = Bmp_Count.copy();
    Icon_Count = QIcon(QPixmap::fromImage(Bmp_Count));
    TrayIcon_main->setIcon(Icon_Count);
    ++TrayIconUpdates;
}

void Tform_main::SetBalloonHint(const std::string& text) {
    BalloonHint = QString::fromStdString(text);
}

void Tform_main::SetBalloonTimeout(int milliseconds) { BalloonTimeout = milliseconds; }

void Tform_main::ShowBalloonHint() {
    const QString title = QStringLiteral("Pendly");
    TrayIcon_main->showMessage(title, BalloonHint, QSystemTrayIcon::Information, BalloonTimeout);
    emit balloonShown(title, BalloonHint, BalloonTimeout);
}

void Tform_main::ProcessMessages() { QCoreApplication::processEvents(); }

void Tform_main::PlayAlarmSound() { WAV_Play(FileNameEdit_sound->FileName().toStdString()); }
