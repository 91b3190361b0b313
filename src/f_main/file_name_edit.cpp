/*
 * Keeps a file name as bytes and, once its widgets are built, mirrors it in a text field beside a
 * browse button. Typing reaches the stored name through the textChanged handler, as the text's
 * UTF-8. A dialog pick first passes through LocalPathBytes, which searches the folder for the real
 * bytes when Qt's text has lost them.
 */
#include "file_name_edit.h"

#include <limits>

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

#ifndef _WIN32
#include <dirent.h>
#endif

TFileNameEdit::TFileNameEdit(QWidget* parent) : QWidget(parent) {}

void TFileNameEdit::CreateWidgets() {
    if (edit_) return;
    edit_ = new QLineEdit(this);
    // A line edit cuts its text at 32767 characters unless told otherwise.
    edit_->setMaxLength(std::numeric_limits<int>::max());
    // Filled before textChanged is connected below; otherwise a name that is not UTF-8 would be
    // overwritten by its lossy text.
    edit_->setText(QString::fromStdString(fileName_));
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
    connect(edit_, &QLineEdit::textChanged, this,
            [this](const QString& text) { fileName_ = text.toStdString(); });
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

void TFileNameEdit::SetFileName(const std::string& fileName) {
    // Once the handler is connected, setText can overwrite fileName_ with the text's UTF-8, so the
    // assignment has to come second.
    if (edit_) edit_->setText(QString::fromStdString(fileName));
    fileName_ = fileName;  // the bytes, not what the text made of them
}

void TFileNameEdit::browse() {
    QFileDialog dialog(this);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setDefaultSuffix(DefaultExt);
    dialog.setDirectory(InitialDir);
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        // The dialog answers with "/"; the field shows and stores the platform's own form.
        SetFileName(LocalPathBytes(QDir::toNativeSeparators(dialog.selectedFiles().constFirst())));
    }
}

std::string LocalPathBytes(const QString& path) {
    const std::string bytes = path.toStdString();
#ifndef _WIN32
    if (!path.contains(QChar::ReplacementCharacter)) return bytes;
    const std::size_t slash = bytes.rfind('/');
    if (slash == std::string::npos) return bytes;
    const std::string folder = bytes.substr(0, slash);
    const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    // For "/a.wav" the folder is empty: the root is opened, and the join below restores the slash.
    DIR* dir = ::opendir(folder.empty() ? "/" : folder.c_str());
    if (!dir) return bytes;
    std::string found;
    int matches = 0;
    while (const dirent* entry = ::readdir(dir)) {
        if (QString::fromUtf8(entry->d_name) == name) {
            found = entry->d_name;
            ++matches;
        }
    }
    ::closedir(dir);
    // Names differing only in a stray byte, FF against FE, decode alike; two matches leave the
    // choice open, so the text's own UTF-8 is returned.
    if (matches == 1) return folder + '/' + found;
#endif
    return bytes;
}
