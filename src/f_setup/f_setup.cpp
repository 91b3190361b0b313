#include "f_setup.h"

TForm_setup::TForm_setup(QWidget* parent) : QDialog(parent) {}
TForm_setup::~TForm_setup() = default;
