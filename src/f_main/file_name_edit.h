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

    // Builds the text field and the browse button; the window that shows the field calls it
    // when it builds its own widgets. Until then the file name is kept as plain text.
    void CreateWidgets();
    QLineEdit* Edit();
    QToolButton* BrowseButton();

private:
    void browse();

    QString fileName_;
    QLineEdit* edit_ = nullptr;
    QToolButton* browse_ = nullptr;
};
