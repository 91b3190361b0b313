#pragma once

// The about box: product name, version, copyright line, picture and two link lines.

#include <functional>
#include <memory>
#include <string>

class QDialog;
class QLabel;
class QUrl;
class VersionInfo;

class AboutBox {
public:
    // Reads this program's version metadata (the running program file).
    AboutBox();
    // Reads the metadata from info, for the program file at programPath (UTF-8).
    AboutBox(const std::string& programPath, const VersionInfo& info);

    std::string fileName;    // the program file's bare name
    std::string appName;     // shown in bold
    std::string appVersion;  // follows the version prefix
    std::string appCopyright;

    // Builds the dialog, shows it modally and destroys it when it is closed. Throws
    // std::runtime_error, before anything is shown, when the picture cannot be loaded.
    // Asked again while it is open (the tray, the bus), it raises the open one.
    void exec();

    // The dialog as exec shows it, built afresh and not yet shown.
    std::unique_ptr<QDialog> buildDialog() const;

    // Opens the clicked link line's address: "mailto:" goes in front of an e-mail address.
    // A failure is silent.
    void openLink(const QLabel* link) const;

    // The about box's own texts, fixed when the build is configured.
    static std::string versionPrefix();
    static std::string webAddress();
    static std::string emailAddress();
    static std::string copyrightString();

    // The picture beside the program file that replaces the application's icon.
    std::string pictureFileName() const;

    // Hands a link's target to the desktop (QDesktopServices::openUrl unless replaced).
    std::function<void(const QUrl&)> openUrl;
    // Called with the built dialog right before it is shown modally.
    std::function<void(QDialog&)> beforeExec;

private:
    std::string programPath_;
    QDialog* open_ = nullptr;  // while exec shows it
};
