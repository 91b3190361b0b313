/*
 * Edits a file name that lives behind the read_ and write_ functions, so fields bound to one value
 * can share it. Typing goes to write_ as UTF-8, while showValue copies the value into the text
 * field with signals blocked. That block matters: a name that is not UTF-8 shows with replacement
 * characters, and writing that text back would lose its real bytes.
 */
#include "gui/window/filenameedit.h"

#include <limits>
#include <memory>

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QToolButton>

#include "file_access.h"

FileNameEdit::FileNameEdit(QWidget* parent) : QWidget(parent) {
    // Unbound, the field keeps its own value.
    auto own = std::make_shared<std::string>();
    // Both functions share ownership of the string, which lives until bind replaces them.
    bind([own] { return *own; }, [own](std::string value) { *own = std::move(value); });
}

void FileNameEdit::bind(std::function<std::string()> read, std::function<void(std::string)> write) {
    read_ = std::move(read);
    write_ = std::move(write);
    if (edit_) showValue();
}

std::string FileNameEdit::fileName() const { return read_(); }

void FileNameEdit::setFileName(const std::string& fileName) {
    write_(fileName);  // the bytes, not what the text makes of them
    if (edit_) showValue();
}

void FileNameEdit::showValue() {
    const QString text = QString::fromStdString(read_());
    // Setting an equal text again would still move the cursor and clear the undo history.
    if (edit_->text() == text) return;
    // Showing the value is no edit: the bytes stay as they are.
    const QSignalBlocker blocker(edit_);
    edit_->setText(text);
}

void FileNameEdit::createWidgets() {
    // Repeated calls do nothing, so lineEdit and browseButton can call this freely.
    if (edit_) return;
    edit_ = new QLineEdit(this);
    // A line edit cuts its text at 32767 characters unless told otherwise.
    edit_->setMaxLength(std::numeric_limits<int>::max());
    browse_ = new QToolButton(this);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(edit_);
    layout->addWidget(browse_);
    browse_->setText(QStringLiteral("..."));
    edit_->setObjectName(QStringLiteral("edit"));
    browse_->setObjectName(QStringLiteral("browse"));
    showValue();
    connect(edit_, &QLineEdit::textChanged, this,
            [this](const QString& text) { write_(text.toStdString()); });
    connect(edit_, &QLineEdit::editingFinished, this, &FileNameEdit::edited);
    connect(browse_, &QToolButton::clicked, this, &FileNameEdit::browse);
}

QLineEdit* FileNameEdit::lineEdit() {
    createWidgets();
    return edit_;
}

QToolButton* FileNameEdit::browseButton() {
    createWidgets();
    return browse_;
}

void FileNameEdit::showEvent(QShowEvent* event) {
    // The value may have changed elsewhere while the field was hidden.
    if (edit_) showValue();
    QWidget::showEvent(event);
}

void FileNameEdit::browse() {
    QFileDialog dialog(this);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setDefaultSuffix(defaultSuffix);
    dialog.setDirectory(initialDir);
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        // The dialog answers with "/"; the field shows and stores the platform's own form.
        setFileName(localPathBytes(QDir::toNativeSeparators(dialog.selectedFiles().constFirst())));
        // setFileName emits nothing itself, so a picked file is announced here.
        emit edited();
    }
}

std::string localPathBytes(const QString& path) {
    const std::string bytes = path.toStdString();
    // Without a replacement character the text converts back to the name's exact bytes.
    if (!path.contains(QChar::ReplacementCharacter)) return bytes;
    const std::size_t slash = bytes.rfind('/');
    if (slash == std::string::npos) return bytes;
    const std::string folder = bytes.substr(0, slash);
    const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    std::string found;
    int matches = 0;
    for (const std::string& entry : folderEntryBytes(folder)) {
        if (QString::fromStdString(entry) == name) {
            found = entry;
            ++matches;
        }
    }
    // Two entries that differ only in their invalid bytes look the same in Qt and count as 2
    // matches. Then, as with none, the text's own UTF-8 is returned instead of a guess.
    if (matches == 1) return folder + '/' + found;
    return bytes;
}
