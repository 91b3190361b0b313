#include "f_setup.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

#include "f_main/file_name_edit.h"
#include "f_setup/sound_settings.h"
#include "quorle/app_errors.h"
#include "u_utils.h"
#include "u_wav.h"

// With the platform's own separators, so the default sound path built from it is one form.
std::string ExeName() {
    return QDir::toNativeSeparators(QCoreApplication::applicationFilePath()).toStdString();
}

QString SetupCaption() {
    return QStringLiteral("Kestum ") + QString::fromStdString(ExtractFileBareName(ExeName())) +
           QStringLiteral(" Setup");
}

void LoadSettings(TFileNameEdit& sound, std::int32_t& iconSize) {
    sound.SetFileName(LoadSoundPath(ExeName()));
    sound.InitialDir = QString::fromStdString(ExtractFileDir(sound.FileName()));
    iconSize = LoadIconSize();
}

void SaveSettings(const TFileNameEdit& sound) { SaveSoundPath(sound.FileName()); }

TForm_setup::TForm_setup(QWidget* parent) : QDialog(parent) {
    createDesign();
    // An error in the creation is reported and the dialog is created all the same.
    Guarded([this] { FormCreate(); });
}

TForm_setup::~TForm_setup() {
    Guarded([this] { FormDestroy(); });
}

void TForm_setup::createDesign() {
    setObjectName(QStringLiteral("Form_setup"));
    // A dialog border with only the minimise icon; the platform places it when shown.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowMinimizeButtonHint);
    QFont windowFont(QStringLiteral("Tahoma"));
    windowFont.setPixelSize(14);
    setFont(windowFont);
    setFixedSize(484, 333);  // a dialog border does not resize, so the anchors never move

    FileNameEdit_sound = new TFileNameEdit(this);
    FileNameEdit_sound->setObjectName(QStringLiteral("FileNameEdit_sound"));
    FileNameEdit_sound->setGeometry(16, 40, 424, 25);
    FileNameEdit_sound->DefaultExt = QStringLiteral("wav");
}

// The buttons with their glyphs, the test button and the caption: built when the dialog is
// first shown, since the glyphs load the icon theme and the texts the fonts.
void TForm_setup::CreateWidgets() {
    if (BitBtn_ok) return;
    BitBtn_ok = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton),
                                QStringLiteral("Ok"), this);
    BitBtn_ok->setObjectName(QStringLiteral("BitBtn_ok"));
    BitBtn_ok->setGeometry(260, 285, 99, 32);
    BitBtn_ok->setDefault(true);
    connect(BitBtn_ok, &QPushButton::clicked, this, [this] {
        Guarded([this] { BitBtn_okClick(); });
        done(mrOK);
    });

    BitBtn_cancel = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton),
                                    QStringLiteral("Cancel"), this);
    BitBtn_cancel->setObjectName(QStringLiteral("BitBtn_cancel"));
    BitBtn_cancel->setGeometry(372, 285, 98, 32);
    BitBtn_cancel->setAutoDefault(false);
    connect(BitBtn_cancel, &QPushButton::clicked, this, [this] { done(mrCancel); });

    sb_testsound = new QToolButton(this);
    sb_testsound->setObjectName(QStringLiteral("sb_testsound"));
    sb_testsound->setGeometry(16, 72, 104, 24);
    sb_testsound->setText(QStringLiteral("Test sound..."));
    sb_testsound->setAutoRaise(true);  // flat
    sb_testsound->setFocusPolicy(Qt::NoFocus);
    connect(sb_testsound, &QToolButton::clicked, this,
            [this] { Guarded([this] { sb_testsoundClick(); }); });

    StaticText1 = new QLabel(QStringLiteral("Sound filename"), this);
    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    StaticText1->setGeometry(16, 16, 65, 17);

    FileNameEdit_sound->CreateWidgets();
    setTabOrder(BitBtn_ok, BitBtn_cancel);
    setTabOrder(BitBtn_cancel, FileNameEdit_sound);
}

void TForm_setup::setVisible(bool visible) {
    if (visible) CreateWidgets();
    QDialog::setVisible(visible);
}

void TForm_setup::FormCreate() {
    setWindowTitle(SetupCaption());
    // In force only when the load below stops at an error.
    FileNameEdit_sound->InitialDir = QString::fromStdString(DefaultSoundFolder(ExeName()));
    IconSize = 32;
    IniLoad();
}

void TForm_setup::FormDestroy() { IniSave(); }

void TForm_setup::FormCloseQuery(bool& /*CanClose*/) { hide(); }

void TForm_setup::BitBtn_okClick() { OK = true; }

void TForm_setup::FormClose(TCloseAction& /*Action*/) {
    if (result() == mrOK) OK = true;
}

void TForm_setup::sb_testsoundClick() { WAV_Play(FileNameEdit_sound->FileName()); }

void TForm_setup::IniLoad() { LoadSettings(*FileNameEdit_sound, IconSize); }

void TForm_setup::IniSave() { SaveSettings(*FileNameEdit_sound); }

void TForm_setup::ShowDialogue() {}

void TForm_setup::done(int r) {
    setResult(r);
    bool CanClose = true;
    Guarded([this, &CanClose] { FormCloseQuery(CanClose); });
    if (!CanClose) return;
    TCloseAction Action = TCloseAction::caHide;
    Guarded([this, &Action] { FormClose(Action); });
    QDialog::done(r);
}

void TForm_setup::reject() { done(mrCancel); }
