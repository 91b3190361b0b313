#pragma once

// The setup dialog: a sound file-name field, "Test sound..." and Ok/Cancel. It is created
// hidden with the program, loads its own copy of the settings then, and stores its sound
// path when it is destroyed, before the main window stores its own. Nothing shows it.

#include <cstdint>
#include <string>

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;
class QToolButton;
class TFileNameEdit;

// The executable's full path, where the default sound path is built from.
std::string ExeName();

// The caption both windows carry: "Kestum " + the program's name + " Setup".
QString SetupCaption();

// The load and the save of the settings, as both windows run them: the sound path into the
// field (and its folder as the browse dialog's start), then the desktop's icon size. An
// error ends the load at that step.
void LoadSettings(TFileNameEdit& sound, std::int32_t& iconSize);
void SaveSettings(const TFileNameEdit& sound);

// The result a dialog closes with.
inline constexpr int mrOK = 1;
inline constexpr int mrCancel = 2;

// What happens to a window once it has agreed to close.
enum class TCloseAction { caNone, caHide, caFree, caMinimize };

class TForm_setup : public QDialog {
    Q_OBJECT
public:
    explicit TForm_setup(QWidget* parent = nullptr);
    ~TForm_setup() override;

    // Built with the dialog: its sound field, whose text field and browse button wait for
    // the first show like the rest.
    TFileNameEdit* FileNameEdit_sound;
    // Built when the dialog is first shown (or by CreateWidgets); null until then.
    QPushButton* BitBtn_ok = nullptr;
    QPushButton* BitBtn_cancel = nullptr;
    QToolButton* sb_testsound = nullptr;
    QLabel* StaticText1 = nullptr;
    void CreateWidgets();
    // Set when the dialog is closed with Ok; nothing resets it.
    bool OK = false;
    // The desktop's shell icon size as loaded; the dialog does not draw with it.
    std::int32_t IconSize = 0;

    // Handlers.
    void FormCloseQuery(bool& CanClose);
    void FormCreate();
    void BitBtn_okClick();
    void FormClose(TCloseAction& Action);
    void FormDestroy();
    void sb_testsoundClick();

    void IniLoad();
    void IniSave();
    // Reserved for showing the dialog; nothing calls it.
    void ShowDialogue();

    // Closing with a result (Ok, Cancel, Esc, the title bar) asks FormCloseQuery and then
    // runs FormClose, with result() already holding the result.
    void done(int r) override;
    void reject() override;

    void setVisible(bool visible) override;

private:
    void createDesign();
};
