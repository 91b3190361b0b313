#pragma once

// A text field for a file name with a browse button that opens an open-file dialog. The
// field keeps no name of its own: it shows and edits a value kept elsewhere (bind).
//
// A file name is bytes on Linux and need not be UTF-8, which a Qt text cannot hold. The
// value keeps the bytes it was given and the field shows them as well as it can; what the
// user types replaces them with the UTF-8 of the text.

#include <functional>
#include <string>

#include <QString>
#include <QWidget>

class QLineEdit;
class QToolButton;

class FileNameEdit : public QWidget {
    Q_OBJECT
public:
    explicit FileNameEdit(QWidget* parent = nullptr);

    // The value the field shows and edits.
    void bind(std::function<std::string()> read, std::function<void(std::string)> write);
    std::string fileName() const;
    void setFileName(const std::string& fileName);

    // The folder where the open-file dialog starts, and the extension it adds.
    QString initialDir;
    QString defaultSuffix = QStringLiteral("wav");

    // Builds the text field and the browse button; the window that shows the field calls it
    // when it builds its own widgets. Until then the value is only kept.
    void createWidgets();
    QLineEdit* lineEdit();
    QToolButton* browseButton();

signals:
    // The user has finished with the value: the field was left, or a file picked.
    void edited();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void browse();
    // The field's text from the value, which another field may have changed meanwhile.
    void showValue();

    std::function<std::string()> read_;
    std::function<void(std::string)> write_;
    QLineEdit* edit_ = nullptr;
    QToolButton* browse_ = nullptr;
};

// The bytes of a local path the file dialog picked. Qt names a file whose bytes are not
// UTF-8 with replacement characters; such a name is looked up in its folder, and the one
// entry that Qt shows the same way gives the real bytes.
std::string localPathBytes(const QString& path);
