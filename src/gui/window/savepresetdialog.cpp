/*
 * Names a span fixed when the dialog is built and appends it to the presets. check() decides
 * whether Save is possible: it runs once at the end of the constructor, at each change of the name
 * and again in accept(), and sets both the message and the button. Only when it passes does
 * accept() copy the settings' list, add the preset and hand the whole list to setPresets.
 */
#include "gui/window/savepresetdialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/settings.h"
#include "gui/common/errors.h"
#include "gui/common/hinttext.h"
#include "gui/model/settingscontroller.h"

SavePresetDialog::SavePresetDialog(SettingsController& controller, std::int32_t seconds,
                                   QWidget* parent)
    : QDialog(parent),
      controller_(controller),
      seconds_(seconds),
      nameEdit_(new QLineEdit(this)),
      problem_(new QLabel(this)) {
    setObjectName(QStringLiteral("savePresetDialog"));
    setWindowTitle(tr("Save as preset"));
    auto* span = new QLabel(shortSpanText(seconds), this);
    span->setObjectName(QStringLiteral("savePresetSpan"));
    nameEdit_->setObjectName(QStringLiteral("savePresetNameEdit"));
    nameEdit_->setMaxLength(static_cast<int>(Settings::kMaxPresetName));
    problem_->setObjectName(QStringLiteral("savePresetProblem"));
    problem_->setWordWrap(true);

    auto* form = new QFormLayout;
    form->addRow(tr("Span"), span);
    form->addRow(tr("Name"), nameEdit_);
    nameEdit_->setAccessibleName(tr("Name"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("savePresetButtons"));
    save_ = buttons->button(QDialogButtonBox::Save);
    // accept() is virtual, so this reaches SavePresetDialog::accept().
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(nameEdit_, &QLineEdit::textChanged, this, [this] { check(); });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(problem_);
    layout->addWidget(buttons);
    // Needs save_ to be set, and runs with the name still empty, so Save starts out disabled.
    check();
}

bool SavePresetDialog::check() {
    const Settings::Preset preset{nameEdit_->text().trimmed().toStdString(), seconds_};
    QString problem;
    // A full list comes before the name, since no name would help then.
    if (controller_.settings().presets().size() >= Settings::kMaxPresets) {
        problem = tr("There are %1 presets already: remove one on the Setup page first.")
                      .arg(Settings::kMaxPresets);
    } else if (!Settings::isValidPreset(preset)) {
        problem = tr("Give the preset a name.");
    }
    problem_->setText(problem);
    save_->setEnabled(problem.isEmpty());
    return problem.isEmpty();
}

void SavePresetDialog::accept() {
    // The presets can have changed since the last keystroke, so the limit is tested again before
    // adding.
    if (!check()) return;
    auto presets = controller_.settings().presets();
    presets.push_back({nameEdit_->text().trimmed().toStdString(), seconds_});
    guarded([&] { controller_.setPresets(std::move(presets)); });
    QDialog::accept();
}
