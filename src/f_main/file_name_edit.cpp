#include "file_name_edit.h"

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

TFileNameEdit::TFileNameEdit(QWidget* parent) : QWidget(parent) {}

void TFileNameEdit::CreateWidgets() {
    if (edit_) return;
    edit_ = new QLineEdit(fileName_, this);
    browse_ = new QToolButton(this);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(edit_);
    layout->addWidget(browse_);
    browse_->setText(QStringLiteral("..."));
    browse_->setFixedWidth(23);
    edit_->setObjectName(QStringLiteral("edit"));
    browse_->setObjectName(QStringLiteral("browse"));
    connect(browse_, &QToolButton::clicked, this, &TFileNameEdit::browse);
}

QLineEdit* TFileNameEdit::Edit() {
    CreateWidgets();
    return edit_;
}

QToolButton* TFileNameEdit::BrowseButton() {
    CreateWidgets();
    return browse_;
}

QString TFileNameEdit::FileName() const { return edit_ ? edit_->text() : fileName_; }

void TFileNameEdit::SetFileName(const QString& fileName) {
    if (edit_) {
        edit_->setText(fileName);
    } else {
        fileName_ = fileName;
    }
}

void TFileNameEdit::browse() {
    QFileDialog dialog(this);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setDefaultSuffix(DefaultExt);
    dialog.setDirectory(InitialDir);
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        // The dialog answers with "/"; the field shows and stores the platform's own form.
        SetFileName(QDir::toNativeSeparators(dialog.selectedFiles().constFirst()));
    }
}
