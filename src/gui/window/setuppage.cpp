/*
 * Lays out a settings page around a sound field made elsewhere. The constructor takes the field
 * over and keeps the button row, which addPresetEditor extends later; addChoice adds below the
 * alarm options. The page plays nothing itself: a click on the test button goes out as a signal.
 */
#include "gui/window/setuppage.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "gui/window/alarmoptions.h"
#include "gui/window/filenameedit.h"

SetupPage::SetupPage(FileNameEdit* soundEdit, SettingsController& controller, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("setupPage"));
    auto* label = new QLabel(tr("Sound filename"), this);
    label->setObjectName(QStringLiteral("soundLabel"));
    soundEdit->setParent(this);
    soundEdit->createWidgets();
    // The label names the field (its text field sits inside the file-name edit, out of the
    // label's reach, so the name is given too); the browse button says what it picks.
    label->setBuddy(soundEdit->lineEdit());
    soundEdit->lineEdit()->setAccessibleName(label->text());
    soundEdit->browseButton()->setAccessibleName(tr("Choose sound file..."));

    auto* testSound = new QToolButton(this);
    testSound->setObjectName(QStringLiteral("testSoundButton"));
    testSound->setText(tr("Test sound..."));
    testSound->setAutoRaise(true);  // flat
    connect(testSound, &QToolButton::clicked, this, &SetupPage::testSoundClicked);

    buttons_ = new QHBoxLayout;
    buttons_->addWidget(testSound);
    buttons_->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(soundEdit);
    layout->addLayout(buttons_);
    layout->addWidget(new AlarmOptions(controller, this));
    layout->addStretch();
}

void SetupPage::addPresetEditor(QWidget* editor) {
    // One dialog is built per call and stays hidden until its button opens it. The layout makes
    // the editor its child, so the editor is deleted with it.
    auto* dialog = new QDialog(this);
    dialog->setObjectName(QStringLiteral("presetsDialog"));
    dialog->setWindowTitle(tr("Presets"));
    auto* close = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    connect(close, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(editor, 1);
    layout->addWidget(close);

    auto* open = new QToolButton(this);
    open->setObjectName(QStringLiteral("presetsButton"));
    open->setText(tr("Presets..."));
    open->setAutoRaise(true);  // flat, as "Test sound..."
    // open() returns at once and blocks only the parent window while the dialog is up.
    connect(open, &QToolButton::clicked, dialog, &QDialog::open);
    // Index 1 lies between the test button and the stretch, which keeps both buttons at the left.
    buttons_->insertWidget(1, open);
}

void SetupPage::addChoice(QWidget* choice) {
    // The cast holds because the constructor gave the page a QVBoxLayout.
    auto* box = static_cast<QVBoxLayout*>(layout());
    // The constructor leaves five items, so the first choice goes in at 4, the next at 5.
    box->insertWidget(box->count() - 1, choice);  // above the stretch
}
