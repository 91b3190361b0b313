#pragma once

// The about box: product name, version, copyright line, picture and two link lines.

#include <functional>
#include <memory>
#include <string>

class QDialog;
class QLabel;
class QUrl;
class VersionInfo;

class TAboutKestum {
public:
    // Reads this program's version metadata (the running executable).
    TAboutKestum();
    // Reads the metadata from info, for the executable at exePath (UTF-8).
    TAboutKestum(const std::string& exePath, const VersionInfo& info);

    std::string FileName;      // the executable's bare name
    std::string AppName;       // shown in bold
    std::string AppVersion;    // follows the version prefix
    std::string AppCopyright;  // the copyright line

    // Builds the dialog, shows it modally and destroys it when it is closed. Throws
    // std::runtime_error, before anything is shown, when the picture cannot be loaded.
    void Show_About();

    // The dialog as Show_About shows it, built afresh and not yet shown.
    std::unique_ptr<QDialog> BuildDialog() const;

    // Opens the clicked link line's address: "mailto:" goes in front of an e-mail address.
    // A failure is silent.
    void On_Click_URL(const QLabel* Sender) const;

    // The about box's own texts, fixed when the build is configured.
    static std::string VersionPrefix();
    static std::string WebAddress();
    static std::string EmailAddress();
    static std::string CopyrightString();

    // The picture beside the executable that replaces the application's icon.
    std::string PictureFileName() const;

    // Hands a link's target to the desktop (QDesktopServices::openUrl unless replaced).
    std::function<void(const QUrl&)> OpenUrl;
    // Called with the built dialog right before it is shown modally.
    std::function<void(QDialog&)> BeforeExec;

private:
    std::string exePath_;
};
