#pragma once

// The about box: product name, version, copyright line, picture and two link lines.

#include <string>

class TAboutKestum {
public:
    TAboutKestum();
    std::string FileName;
    std::string AppName;
    std::string AppVersion;
    std::string AppCopyright;

    // Builds the dialog, shows it modally and destroys it when it is closed.
    void Show_About();
};
