#pragma once

// Who the program is: the product's name, the windows' caption and the program file.

#include <string>

#include <QString>

// The product's name, as the build names it: the alarm's message and its notification are
// signed with it. (Qt's display name would be added to every caption.)
QString productName();

// The caption both windows carry: "Kestum " + the program's name + " Setup".
QString setupCaption(const std::string& programFile);

// The running program's full path, with the platform's own separators.
std::string programFilePath();
