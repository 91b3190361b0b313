/*
 * Reads a typed time and passes it on. showWith prepares the field and brings the window forward;
 * Enter runs enter, which either shows the reader's complaint and stays open, or hides the window
 * and emits the result.
 */
#include "gui/window/timeentry.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "gui/common/hinttext.h"
#include "gui/common/product.h"
#include "gui/common/spanreader.h"
#include "gui/window/digitcolour.h"

TimeEntry::TimeEntry(QWidget* parent)
    : QDialog(parent), field_(new QLineEdit(this)), problem_(new QLabel(this)) {
    setObjectName(QStringLiteral("timeEntry"));
    setWindowTitle(tr("Set time - %1").arg(productName()));
    field_->setObjectName(QStringLiteral("timeEntryField"));
    field_->setPlaceholderText(tr("4:30, 25 or %1").arg(shortSpanText(5400)));
    showPlaceholderReadably(*field_);
    // Long enough for anything sensible; a paste of more is refused, not cut.
    field_->setMaxLength(200);
    problem_->setObjectName(QStringLiteral("timeEntryProblem"));
    problem_->setWordWrap(true);
    auto* caption = new QLabel(tr("&Time:"), this);
    caption->setBuddy(field_);
    field_->setAccessibleName(tr("Time"));
    field_->setMinimumWidth(field_->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 24);
    auto* form = new QFormLayout;
    form->addRow(caption, field_);
    form->addRow(QString(), problem_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    // The window keeps to its layout's size hint, so it follows the problem text as that comes and
    // goes, and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(field_, &QLineEdit::returnPressed, this, &TimeEntry::enter);
    // textEdited comes from the user's edits, not from setText, so showWith has to clear an old
    // problem itself.
    connect(field_, &QLineEdit::textEdited, problem_, &QLabel::clear);
}

void TimeEntry::showWith(const QString& text) {
    field_->setText(text);
    field_->end(false);
    problem_->clear();
    show();
    raise();
    activateWindow();
    field_->setFocus();
}

void TimeEntry::enter() {
    const SpanText read = readStartTime(field_->text());
    if (read.error != SpanTextError::None) {
        problem_->setText(spanProblem(read));
        return;
    }
    // Hidden before the signal, so the receivers run with this window already closed.
    hide();
    emit entered(read);
}
