#include "f_main.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QTimer>

#include "f_main/file_name_edit.h"
#include "f_main/stopwatch.h"
#include "f_setup/f_setup.h"
#include "quorle/app_errors.h"
#include "u_aboutKestum.h"
#include "u_wav.h"

const Clock& Tform_main::DefaultClock() {
    static const SystemClock clock;
    return clock;
}

Tform_main::Tform_main(const Clock& clock, QWidget* parent)
    : QWidget(parent), Engine(clock, *this), clickTimer_(new QTimer(this)) {
    OpenUrl = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    ProgramFile = ExeName();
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

void Tform_main::FormCreate() {
    setWindowTitle(SetupCaption());
    HelpBaseURL = QStringLiteral("file://../html");
    TrayIcon_main->setIcon(applicationIcon());
    LoadSettings(*FileNameEdit_sound, IconSize);

    // Bmp_Count exists since the window's construction; the drawing sizes it to IconSize.
    Icon_Count = applicationIcon();

    // The window ends 10 pixels beyond its OK button.
    resize(kOkButton.right() + 1 + 10, kOkButton.bottom() + 1 + 10);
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

// The window's state without minimised, maximised or full screen.
void Tform_main::setNormalState() {
    setWindowState(windowState() &
                   ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
}

void Tform_main::setVisible(bool visible) {
    if (visible) CreateWidgets();
    QWidget::setVisible(visible);
}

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

void Tform_main::keyPressEvent(QKeyEvent* event) {
    // OK is the window's default button: Enter that no control took acts on it, unless
    // another button has the focus (the + and - buttons ignore Enter and keep it so).
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (enter && plain && !qobject_cast<QAbstractButton*>(focusWidget())) {
        button_ok->click();
        return;
    }
    QWidget::keyPressEvent(event);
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
    if (PageControl1) paintDigits();
}

void Tform_main::SetDigits(const std::string& days, const std::string& hours,
                           const std::string& minutes, const std::string& seconds) {
    digits_ = {QString::fromStdString(days), QString::fromStdString(hours),
               QString::fromStdString(minutes), QString::fromStdString(seconds)};
    if (PageControl1) writeDigits();
}

void Tform_main::writeDigits() {
    setDigitText(l_days, digits_[0]);
    setDigitText(l_hours, digits_[1]);
    setDigitText(l_min, digits_[2]);
    setDigitText(l_sec, digits_[3]);
}

void Tform_main::setDigitText(QLabel* field, const QString& text) {
    // Unchanged digits are left alone: a new accessible name is an event for screen readers.
    if (field->text() == text && !field->accessibleName().isEmpty()) return;
    field->setText(text);
    field->setAccessibleName(text + ' ' + field->property(kUnitProperty).toString());
}

void Tform_main::paintDigits() {
    if (digitColour_ == kNoColour) return;  // the countdown has not written one yet
    for (QLabel* label : {l_days, l_hours, l_min, l_sec}) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, ToQColor(digitColour_));
        label->setPalette(palette);
    }
}

void Tform_main::ProcessMessages() { QCoreApplication::processEvents(); }

void Tform_main::PlayAlarmSound() { WAV_Play(FileNameEdit_sound->FileName()); }
