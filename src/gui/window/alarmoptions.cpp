/*
 * Shows the stored alarm choices in two check boxes and a spin box, and writes them back together
 * whenever one changes. The constructor fills the widgets before connecting their signals, so
 * loading the choices stores nothing. A repeat of 0 seconds means no repeat.
 */
#include "gui/window/alarmoptions.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

#include "core/settings.h"
#include "gui/model/settingscontroller.h"

AlarmOptions::AlarmOptions(SettingsController& controller, QWidget* parent)
    : QWidget(parent),
      controller_(controller),
      keep_(new QCheckBox(tr("Keep the alarm until I dismiss it"), this)),
      repeat_(new QCheckBox(this)),
      seconds_(new QSpinBox(this)) {
    setObjectName(QStringLiteral("alarmOptions"));
    keep_->setObjectName(QStringLiteral("keepAlarmBox"));
    repeat_->setObjectName(QStringLiteral("repeatAlarmBox"));
    seconds_->setObjectName(QStringLiteral("repeatSecondsBox"));

    // One sentence around the spin box: each language puts the number where it belongs.
    const QString sentence = tr("Repeat the sound every %1 seconds");
    const qsizetype at = sentence.indexOf(QLatin1String("%1"));
    repeat_->setText(sentence.left(at).trimmed());
    // The 2 skips the "%1" itself: in English the check box reads "Repeat the sound every" and
    // this label "seconds".
    auto* unit = new QLabel(sentence.mid(at + 2).trimmed(), this);
    unit->setObjectName(QStringLiteral("repeatUnitLabel"));
    unit->setBuddy(seconds_);
    seconds_->setAccessibleName(QString(sentence).replace(QLatin1String("%1"), QLatin1String("N")));
    // The range precedes the value, since a spin box starts with 0 to 99 and would cut a larger
    // number.
    seconds_->setRange(AlarmChoices::kMinRepeatSeconds, AlarmChoices::kMaxRepeatSeconds);

    const AlarmChoices& choices = controller_.settings().alarm();
    keep_->setChecked(choices.untilDismissed);
    repeat_->setChecked(choices.repeatSeconds > 0);
    seconds_->setValue(choices.repeatSeconds > 0 ? choices.repeatSeconds : kSuggestedRepeatSeconds);
    // Set by hand, as the toggled signal is not connected yet.
    seconds_->setEnabled(repeat_->isChecked());

    connect(keep_, &QCheckBox::toggled, this, &AlarmOptions::store);
    connect(repeat_, &QCheckBox::toggled, this, [this](bool on) {
        seconds_->setEnabled(on);
        store();
    });
    connect(seconds_, &QSpinBox::valueChanged, this, &AlarmOptions::store);

    auto* repeatRow = new QHBoxLayout;
    repeatRow->addWidget(repeat_);
    repeatRow->addWidget(seconds_);
    repeatRow->addWidget(unit);
    repeatRow->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(keep_);
    layout->addLayout(repeatRow);
}

void AlarmOptions::store() {
    // With the repeat unchecked the spin box may still show 30, but 0 is stored.
    controller_.setAlarm({keep_->isChecked(), repeat_->isChecked() ? seconds_->value() : 0});
}
