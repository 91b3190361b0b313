#include "gui/setuppage.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "gui/alarmoptions.h"
#include "gui/filenameedit.h"

SetupPage::SetupPage(FileNameEdit* soundEdit, Settings& settings, QWidget* parent)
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

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(soundEdit);
    layout->addWidget(testSound, 0, Qt::AlignLeft);
    layout->addWidget(new AlarmOptions(settings, this));
    layout->addStretch();
}

void SetupPage::addPresetEditor(QWidget* editor) {
    auto* page = static_cast<QVBoxLayout*>(layout());
    page->insertWidget(page->count() - 1, editor, 1);
}
