#pragma once

// A text field for a file name with a browse button that opens an open-file dialog.

#include <QString>
#include <QWidget>

class QLineEdit;
class QToolButton;

class TFileNameEdit : public QWidget {
    Q_OBJECT
public:
    explicit TFileNameEdit(QWidget* parent = nullptr);

    QString FileName() const;
    void SetFileName(const QString& fileName);
    // The folder where the open-file dialog starts.
    QString InitialDir;
    QString DefaultExt = QStringLiteral("wav");

    QLineEdit* Edit() const { return edit_; }
    QToolButton* BrowseButton() const { return browse_; }

private:
    void browse();

    QLineEdit* edit_;
    QToolButton* browse_;
};
