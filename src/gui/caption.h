#pragma once

// What the windows call the program: their caption and the program file's path.

#include <string>

#include <QString>

// The product's name, as the build names it: the alarm's message and its notification are
// signed with it. (Qt's display name would be added to every caption.)
QString productName();

// The caption both windows carry: "Kestum " + the program's name + " Setup".
QString setupCaption(const std::string& programFile);

// The running program's full path, with the platform's own separators.
std::string programFilePath();
