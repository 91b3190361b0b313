/*
 * Stores each toggle at once and emits choiceChanged only after the save went through.
 */
#include "gui/resumecheckbox.h"

#include "core/settings.h"
#include "gui/caption.h"
#include "gui/errors.h"

ResumeCheckBox::ResumeCheckBox(Settings& settings, QWidget* parent) : QCheckBox(parent) {
    setObjectName(QStringLiteral("resumeCheckBox"));
    setText(tr("Resume a running countdown when %1 starts").arg(productName()));
    // Set before the connect below, so showing the stored choice saves nothing.
    setChecked(settings.resume());
    connect(this, &QCheckBox::toggled, this, [this, &settings](bool on) {
        settings.setResume(on);
        guarded([&] {
            settings.saveResume();
            emit choiceChanged(on);
        });
    });
}
