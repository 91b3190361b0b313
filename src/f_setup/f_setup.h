#pragma once

// The setup dialog: created hidden with the program and destroyed with it.

#include <QDialog>

class TForm_setup : public QDialog {
    Q_OBJECT
public:
    explicit TForm_setup(QWidget* parent = nullptr);
    ~TForm_setup() override;
};
