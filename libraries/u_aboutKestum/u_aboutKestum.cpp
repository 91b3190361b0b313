#include "u_aboutKestum.h"

TAboutKestum::TAboutKestum() = default;
void TAboutKestum::Show_About() {}
