/*
 * Sets the tick from the settings before toggled is connected, so building the box writes nothing
 * back; each later turn goes straight to setResume.
 */
#include "gui/window/resumecheckbox.h"

#include "core/settings.h"
#include "gui/common/product.h"
#include "gui/model/settingscontroller.h"

ResumeCheckBox::ResumeCheckBox(SettingsController& controller, QWidget* parent)
    : QCheckBox(parent) {
    setObjectName(QStringLiteral("resumeCheckBox"));
    setText(tr("Resume a running countdown when %1 starts").arg(productName()));
    setChecked(controller.settings().resume());
    connect(this, &QCheckBox::toggled, &controller, &SettingsController::setResume);
}
