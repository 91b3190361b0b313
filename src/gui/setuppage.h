#pragma once

// The window's Setup page: the alarm sound's file and "Test sound...".

#include <QWidget>

class FileNameEdit;

class SetupPage : public QWidget {
    Q_OBJECT
public:
    // soundEdit moves onto the page.
    SetupPage(FileNameEdit* soundEdit, QWidget* parent = nullptr);

signals:
    void testSoundClicked();
};
