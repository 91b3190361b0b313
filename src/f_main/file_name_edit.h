#pragma once

// A text field for a file name with a browse button that opens an open-file dialog.
//
// A file name is bytes on Linux and need not be UTF-8, which a Qt text cannot hold. The
// field keeps the bytes it was given and shows them as well as it can; what the user types
// replaces them with the UTF-8 of the text.

#include <string>

#include <QString>
#include <QWidget>

class QLineEdit;
class QToolButton;

class TFileNameEdit : public QWidget {
    Q_OBJECT
public:
    explicit TFileNameEdit(QWidget* parent = nullptr);

    const std::string& FileName() const { return fileName_; }
    void SetFileName(const std::string& fileName);
    // The folder where the open-file dialog starts.
    QString InitialDir;
    QString DefaultExt = QStringLiteral("wav");

    // Builds the text field and the browse button; the window that shows the field calls it
    // when it builds its own widgets. Until then the file name is only kept.
    void CreateWidgets();
    QLineEdit* Edit();
    QToolButton* BrowseButton();

private:
    void browse();

    std::string fileName_;
    QLineEdit* edit_ = nullptr;
    QToolButton* browse_ = nullptr;
};

// The bytes of a local path the file dialog picked. Qt names a file whose bytes are not
// UTF-8 with replacement characters; such a name is looked up in its folder, and the one
// entry that Qt shows the same way gives the real bytes.
std::string LocalPathBytes(const QString& path);
