/*
 * Asks for the name and time of a further timer and reports them through one signal, added(). The
 * owner opens it with showFor, which empties the fields and refills the combo box from a copy of
 * the presets; entry i of the box is presets_[i], and both picking a preset and OK rely on that
 * match. On OK the text decides: an entry's exact text gives that preset's seconds, anything else
 * goes through readStartTime, and only a time that reads hides the dialog.
 */
#include "gui/window/newtimerdialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/common/hinttext.h"
#include "gui/common/product.h"
#include "gui/common/spanreader.h"
#include "gui/model/timerlist.h"
#include "gui/window/digitcolour.h"

NewTimerDialog::NewTimerDialog(QWidget* parent)
    : QDialog(parent),
      name_(new QLineEdit(this)),
      time_(new QComboBox(this)),
      problem_(new QLabel(this)),
      buttons_(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this)) {
    setObjectName(QStringLiteral("newTimerDialog"));
    setWindowTitle(tr("New timer - %1").arg(productName()));
    name_->setObjectName(QStringLiteral("newTimerName"));
    name_->setMaxLength(TimerList::kMaxName);
    time_->setObjectName(QStringLiteral("newTimerTime"));
    time_->setEditable(true);
    // Enter in an editable combo box would by default add the typed text as an entry, and the
    // indexes would no longer match presets_.
    time_->setInsertPolicy(QComboBox::NoInsert);
    time_->lineEdit()->setPlaceholderText(tr("4:30, 25 or %1").arg(shortSpanText(5400)));
    for (QLineEdit* field : {name_, time_->lineEdit()}) showPlaceholderReadably(*field);
    time_->lineEdit()->setMaxLength(200);
    problem_->setObjectName(QStringLiteral("newTimerProblem"));
    problem_->setWordWrap(true);
    auto* nameCaption = new QLabel(tr("&Name:"), this);
    nameCaption->setBuddy(name_);
    auto* timeCaption = new QLabel(tr("&Time:"), this);
    timeCaption->setBuddy(time_);
    name_->setAccessibleName(tr("Name"));
    time_->setAccessibleName(tr("Time"));
    time_->setMinimumWidth(time_->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 24);
    auto* form = new QFormLayout;
    form->addRow(nameCaption, name_);
    form->addRow(timeCaption, time_);
    form->addRow(QString(), problem_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons_);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(buttons_, &QDialogButtonBox::accepted, this, &NewTimerDialog::add);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(time_, &QComboBox::activated, this, &NewTimerDialog::presetPicked);
    connect(time_->lineEdit(), &QLineEdit::textEdited, problem_, &QLabel::clear);
}

void NewTimerDialog::showFor(const std::vector<Preset>& presets, const QString& defaultName,
                             bool full) {
    presets_ = presets;
    time_->clear();
    for (const Preset& preset : presets_) time_->addItem(presetText(preset.name, preset.seconds));
    // The first entry added to an empty combo box becomes the current one; without this the dialog
    // would open with that preset chosen.
    time_->setCurrentIndex(-1);
    time_->clearEditText();
    name_->clear();
    name_->setPlaceholderText(defaultName);
    problem_->setText(
        full ? tr("At most %n timers can count at once.", nullptr, TimerList::kMaxTimers)
             : QString());
    buttons_->button(QDialogButtonBox::Ok)->setEnabled(!full);
    show();
    raise();
    activateWindow();
    time_->setFocus();
}

void NewTimerDialog::presetPicked(int index) {
    // A preset names the timer unless a name was typed.
    if (index >= 0 && index < static_cast<int>(presets_.size()))
        name_->setPlaceholderText(presets_[index].name);
    // Picking an entry sets the text without textEdited, so the message is cleared here too.
    problem_->clear();
}

void NewTimerDialog::add() {
    const QString text = time_->currentText();
    // Looked up by text, as currentIndex can still name a picked entry whose text was then typed
    // over. An entry's text typed by hand counts as the preset too.
    const int index = time_->findText(text, Qt::MatchExactly);
    SpanText read;
    QString name = name_->text();
    if (index >= 0 && index < static_cast<int>(presets_.size())) {
        read.seconds = presets_[index].seconds;
        if (name.trimmed().isEmpty()) name = presets_[index].name;
    } else {
        read = readStartTime(text);
        if (read.error != SpanTextError::None) {
            problem_->setText(spanProblem(read));
            time_->setFocus();
            return;
        }
    }
    // hide() emits neither accepted() nor finished(), so added() alone reports the timer, and its
    // receivers run with the dialog already out of sight.
    hide();
    emit added(name, read);
}
