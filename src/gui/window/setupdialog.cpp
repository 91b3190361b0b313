/*
 * Builds a dialog in two stages over the shared settings. The constructor sets up the window and
 * binds the sound field; setVisible has createWidgets add the rest before the first show. The
 * field writes straight to the controller, so Ok and Cancel differ here only in the result that
 * done receives.
 */
#include "gui/window/setupdialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/settings.h"
#include "core/wavsound.h"
#include "gui/common/appicon.h"
#include "gui/common/errors.h"
#include "gui/common/product.h"
#include "gui/model/settingscontroller.h"
#include "gui/window/filenameedit.h"
#include "gui/window/settingsfield.h"

SetupDialog::SetupDialog(SettingsController& controller, const WavPlayer& player, QWidget* parent)
    : QDialog(parent),
      controller_(controller),
      player_(player),
      soundEdit_(new FileNameEdit(this)) {
    setObjectName(QStringLiteral("setupDialog"));
    // A dialog border with only the minimise icon; the platform places it when shown.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowMinimizeButtonHint);
    QFont windowFont(QStringLiteral("Tahoma"));
    windowFont.setPointSizeF(10.5);
    setFont(windowFont);
    resize(484, 333);
    setWindowTitle(setupCaption(controller.settings().programFile()));

    soundEdit_->setObjectName(QStringLiteral("soundEdit"));
    soundEdit_->defaultSuffix = QStringLiteral("wav");
    bindSoundPath(*soundEdit_, controller_);
}

// The buttons with their glyphs, the test button and the label: built when the dialog is
// first shown, since the glyphs load the icon theme and the texts the fonts.
void SetupDialog::createWidgets() {
    // okButton_ doubles as the mark that the parts exist: an early call followed by the first show
    // would otherwise build a second set.
    if (okButton_) return;
    auto* label = new QLabel(tr("Sound filename"), this);
    label->setObjectName(QStringLiteral("soundLabel"));
    soundEdit_->createWidgets();
    label->setBuddy(soundEdit_->lineEdit());

    auto* testSound = new QToolButton(this);
    testSound->setObjectName(QStringLiteral("testSoundButton"));
    testSound->setText(tr("Test sound..."));
    testSound->setAutoRaise(true);  // flat
    testSound->setFocusPolicy(Qt::NoFocus);
    // The path is read at each click, so the test plays what the settings hold then, not what they
    // held at building time.
    connect(testSound, &QToolButton::clicked, this,
            [this] { guarded([this] { player_.play(controller_.settings().soundPath()); }); });

    okButton_ = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), tr("Ok"), this);
    okButton_->setObjectName(QStringLiteral("okButton"));
    okButton_->setDefault(true);
    okButton_->setMinimumWidth(99);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
    auto* cancelButton =
        new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), tr("Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    // With auto-default off, Cancel does not become the default button when it has the focus, and
    // Enter still goes to Ok.
    cancelButton->setAutoDefault(false);
    cancelButton->setMinimumWidth(98);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton_);
    buttons->addWidget(cancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(soundEdit_);
    layout->addWidget(testSound, 0, Qt::AlignLeft);
    layout->addStretch();
    layout->addLayout(buttons);
    // Tab runs from Ok to Cancel and on to the field above them; the test button takes no focus.
    setTabOrder(okButton_, cancelButton);
    setTabOrder(cancelButton, soundEdit_);
}

void SetupDialog::setVisible(bool visible) {
    if (visible) {
        useAppIcon();
        createWidgets();
    }
    QDialog::setVisible(visible);
}

void SetupDialog::done(int result) {
    // Set before the base class closes the dialog, so slots on its accepted and finished signals
    // already see it. A later Cancel leaves it true.
    if (result == QDialog::Accepted) wasAccepted_ = true;
    QDialog::done(result);
}
