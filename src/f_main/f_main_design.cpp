// The main window's design: the window, the Timer and Setup pages, and the tray's menu.

#include <tuple>

#include <QAction>
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include "f_main.h"
#include "f_main/file_name_edit.h"
#include "quorle/app_errors.h"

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

}  // namespace

void Tform_main::createDesign() {
    setObjectName(QStringLiteral("form_main"));
    QFont windowFont(QStringLiteral("Tahoma"));
    windowFont.setPixelSize(14);
    setFont(windowFont);
    resize(418, 319);

    createActions();

    // The sound path is read at start and stored at exit whether or not the window was ever
    // shown; its field moves onto the Setup page when the pages are built.
    FileNameEdit_sound = new TFileNameEdit(this);
    FileNameEdit_sound->setObjectName(QStringLiteral("FileNameEdit_sound"));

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

    createTray();

    Timer_main = new QTimer(this);
    Timer_main->setObjectName(QStringLiteral("Timer_main"));
    Timer_main->setInterval(200);
    connect(Timer_main, &QTimer::timeout, this, [this] { Guarded([this] { Timer_mainTimer(); }); });
}

// The pages, the tab widget and the OK button with its glyph: built when the window is
// first shown, since building them loads the fonts and the icon theme.
void Tform_main::CreateWidgets() {
    if (PageControl1) return;
    button_ok = new QPushButton(tr("OK"), this);
    button_ok->setObjectName(QStringLiteral("button_ok"));
    button_ok->setGeometry(kOkButton);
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
    // Screen readers: each sign says which field it changes ("Hours +"), and each digit field
    // is read with its unit (kept by SetDigits).
    const std::tuple<QLabel*, QLabel*, QPushButton*, QPushButton*> fields[] = {
        {Label1, l_days, Button_adddays, Button_subdays},
        {Label2, l_hours, Button_addhours, Button_subhours},
        {Label3, l_min, Button_addmin, Button_submin},
        {Label4, l_sec, Button_addsec, Button_subsec}};
    for (const auto& [caption, digitField, add, sub] : fields) {
        for (QPushButton* b : {add, sub}) b->setAccessibleName(caption->text() + ' ' + b->text());
        digitField->setProperty(kUnitProperty, caption->text().toLower());
    }
    // What the countdown wrote while there were no digits to write to.
    writeDigits();
    paintDigits();

    SpeedButton2 = makeToolButton(ts_timer, "SpeedButton2", {10, 174, 75, 30});
    SpeedButton1 = makeToolButton(ts_timer, "SpeedButton1", {90, 174, 75, 30});
    SpeedButton3 = makeToolButton(ts_timer, "SpeedButton3", {170, 174, 75, 30});
    SpeedButton2->setDefaultAction(a_timer_start);
    SpeedButton1->setDefaultAction(a_timer_pause);
    SpeedButton3->setDefaultAction(a_timer_reset);

    StaticText1 = makeLabel(ts_setup, "StaticText1", QStringLiteral("Sound filename"),
                            {14, 24, 170, 17}, Qt::AlignLeft | Qt::AlignTop);
    FileNameEdit_sound->setParent(ts_setup);
    FileNameEdit_sound->setGeometry(14, 56, 336, 25);
    FileNameEdit_sound->CreateWidgets();
    // The label names the field (its text field sits inside the file-name edit, out of the
    // label's reach, so the name is given too); the browse button says what it picks.
    StaticText1->setBuddy(FileNameEdit_sound->Edit());
    FileNameEdit_sound->Edit()->setAccessibleName(StaticText1->text());
    FileNameEdit_sound->BrowseButton()->setAccessibleName(QStringLiteral("Choose sound file..."));
    sb_testsound = makeToolButton(ts_setup, "sb_testsound", {14, 96, 104, 24});
    sb_testsound->setText(QStringLiteral("Test sound..."));
    connect(sb_testsound, &QToolButton::clicked, this,
            [this] { Guarded([this] { sb_testsoundClick(); }); });
    PageControl1->setCurrentWidget(ts_timer);
}
