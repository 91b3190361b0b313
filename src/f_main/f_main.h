#pragma once

// The main window: the countdown's digits and buttons, the commands shared by the buttons
// and the tray menu, the tray icon with its stopwatch picture, and the Setup page.

#include <array>
#include <functional>
#include <memory>
#include <string>

#include <QIcon>
#include <QImage>
#include <QRect>
#include <QString>
#include <QUrl>
#include <QWidget>

#include "countdown_engine.h"

class QAction;
class QCloseEvent;
class QKeyEvent;
class QLabel;
class QMenu;
class QPushButton;
class QSystemTrayIcon;
class QTabWidget;
class QTimer;
class QToolButton;
class TAboutKestum;
class TFileNameEdit;

class Tform_main : public QWidget, private CountdownOutputs {
    Q_OBJECT
public:
    explicit Tform_main(const Clock& clock = DefaultClock(), QWidget* parent = nullptr);
    ~Tform_main() override;

    static const Clock& DefaultClock();

    // Start-up once both windows exist: the about box, the cleared countdown and the
    // command line. Done runs after the event loop has ended.
    void Init(const std::vector<std::string>& params);
    void Done();

    // Builds the pages, the tab widget and the OK button now; the window does it by itself
    // when it is first shown.
    void CreateWidgets();
    void setVisible(bool visible) override;

    // The countdown, as the commands see it.
    TCountdownEngine Engine;
    void Step(std::int32_t aNewState) { Engine.Step(aNewState); }
    void Timer_Add(double aSec) { Engine.Timer_Add(aSec); }
    void Timer_Start() { Engine.Timer_Start(); }
    void Timer_Pause() { Engine.Timer_Pause(); }
    void Timer_Reset() { Engine.Timer_Reset(); }

    // Handlers.
    void Timer_mainTimer();
    void a_timer_add1mExecute();
    void a_timer_add10mExecute();
    void a_timer_add1hExecute();
    void a_timer_startExecute();
    void a_timer_pauseExecute();
    void a_timer_resetExecute();
    void Button_MouseDown(QObject* Sender);
    void button_okClick();
    void TrayIcon_mainClick();
    void TrayIcon_mainDblClick();
    void FormWindowStateChange();
    void sb_testsoundClick();
    void Action_timer_setupExecute();
    void Action_help_aboutExecute();
    void Action_help_contentsExecute();
    void action_file_exitExecute();

    // Draws the stopwatch into Bmp_Count and hands it to the tray icon.
    void DrawIcon(double aSec, TColor aColor) override;

    // The help database's base location, relative to the working directory.
    QString HelpBaseURL = QStringLiteral("file://../html/");
    // Opens an address with the desktop's default handler; tests record instead.
    std::function<bool(const QUrl&)> OpenUrl;
    // The program file; the help page is also looked for from its folder. Tests move it.
    std::string ProgramFile;

    // The tray icon's balloon, as last set by the engine.
    QString BalloonHint;
    int BalloonTimeout = 1000;

    std::int32_t IconSize = 32;
    QImage Bmp_Count;
    QIcon Icon_Count;
    std::unique_ptr<TAboutKestum> AboutKestum;

    // How often the tray was handed a new picture or hint (unchanged ones are not).
    int TrayIconUpdates = 0;
    int TrayHintUpdates = 0;

signals:
    void balloonShown(const QString& title, const QString& text, int timeout);

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // f_main.cpp: creation, destruction and what the countdown writes.
    void FormCreate();
    void FormDestroy();
    void setNormalState();
    // A digit field's text, and its accessible name: the text and the field's unit.
    void setDigitText(QLabel* field, const QString& text);
    static constexpr const char* kUnitProperty = "unit";
    void writeDigits();
    void paintDigits();
    // f_main_design.cpp: the window, its two pages and the tray's menu.
    void createDesign();
    // f_main_commands.cpp: the action list.
    void createActions();
    QAction* createAction(const char* name, const char* category, const QString& caption,
                          const QString& hint, void (Tform_main::*handler)());

    // CountdownOutputs
    void SetTickEnabled(bool enabled) override;
    void SetCommandsEnabled(bool pause, bool start, bool reset) override;
    void SetDigitColour(TColor colour) override;
    void SetDigits(const std::string& days, const std::string& hours, const std::string& minutes,
                   const std::string& seconds) override;
    void SetHint(const std::string& hint) override;
    void SetBalloonHint(const std::string& text) override;
    void SetBalloonTimeout(int milliseconds) override;
    void ShowBalloonHint() override;
    void ProcessMessages() override;
    void PlayAlarmSound() override;

    // f_main_tray.cpp: the tray icon, its clicks and its picture.
    void createTray();
    static QIcon applicationIcon();

    // Components, named as in the window's design; tests find them by these object names.
    // Built at the first show (CreateWidgets); null until then.
    QTabWidget* PageControl1 = nullptr;
    QWidget* ts_timer = nullptr;
    QWidget* ts_setup = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr;
    QLabel *Label10 = nullptr, *Label11 = nullptr;
    QLabel *l_days = nullptr, *l_hours = nullptr, *l_min = nullptr, *l_sec = nullptr;
    QPushButton *Button_adddays = nullptr, *Button_subdays = nullptr;
    QPushButton *Button_addhours = nullptr, *Button_subhours = nullptr;
    QPushButton *Button_addmin = nullptr, *Button_submin = nullptr;
    QPushButton *Button_addsec = nullptr, *Button_subsec = nullptr;
    QToolButton *SpeedButton1 = nullptr, *SpeedButton2 = nullptr, *SpeedButton3 = nullptr;
    QPushButton* button_ok = nullptr;
    QLabel* StaticText1 = nullptr;
    QToolButton* sb_testsound = nullptr;
    // Built at start; its own text field and button wait for the first show too.
    TFileNameEdit* FileNameEdit_sound;

    QAction *Action_help_about, *Action_help_contents, *Action_timer_setup, *action_file_exit;
    QAction *a_timer_add1m, *a_timer_add10m, *a_timer_add1h;
    QAction *a_timer_pause, *a_timer_start, *a_timer_reset;
    QList<QAction*> ActionList_main;
    QMenu* PopupMenu_main;
    QSystemTrayIcon* TrayIcon_main;
    QTimer* Timer_main;

    QTimer* clickTimer_;
    qint64 shownPicture_ = 0;  // cache key of the picture the tray was handed last
    // What the countdown last wrote to the digits, kept for when they are built.
    static constexpr TColor kNoColour = 0xFFFFFFFF;
    TColor digitColour_ = kNoColour;
    std::array<QString, 4> digits_{QStringLiteral("00"), QStringLiteral("00"), QStringLiteral("00"),
                                   QStringLiteral("00")};
    static constexpr QRect kOkButton{333, 272, 75, 30};
};
