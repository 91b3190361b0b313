#pragma once

// The help page: looked for beside the working directory, or where the program is
// installed, and opened with the desktop's handler.

#include <functional>
#include <string>

#include <QString>
#include <QUrl>

struct Help {
    // The help database's base location, relative to the working directory.
    QString baseUrl = QStringLiteral("file://../html");
    // Opens an address with the desktop's default handler; tests record instead.
    std::function<bool(const QUrl&)> openUrl;
    // The program file; the page is also looked for from its folder.
    std::string programFile;

    // Opens the page; throws with the message to show when there is none or no browser
    // starts.
    void show() const;
};
