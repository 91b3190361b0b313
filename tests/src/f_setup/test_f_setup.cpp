// The sound path and the icon size through both windows, created and destroyed in the
// program's order, against a private configuration folder; and the setup dialog itself.

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include "f_main/f_main.h"
#include "f_main/file_name_edit.h"
#include "f_setup/f_setup.h"
#include "f_setup/sound_settings.h"
#include "find_child.h"
#include "quorle/app_errors.h"
#include "settings_store.h"
#include "sound_output.h"
#include "test_files.h"
#include "u_wav.h"

namespace {

// Builds the one QApplication on the first call and returns the same object afterwards, so the
// fixture can ask for it before each test. The arguments are static because QApplication keeps
// referring to them for as long as it lives.
QApplication& App() {
    static int argc = 1;
    static char name[] = "test_f_setup";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    return app;
}

std::string FileName(const TFileNameEdit* edit) { return edit->FileName(); }

// Stands in for the sound device. A play adds a copy of the wave image, so the number of entries
// counts the plays and their bytes can be compared with a file. Once installed with WAV_SetOutput
// it has to be taken out again before it goes out of scope.
class RecordingOutput : public SoundOutput {
public:
    void PlayImage(const unsigned char* image, std::size_t size) override {
        images.emplace_back(reinterpret_cast<const char*>(image), size);
    }
    std::vector<std::string> images;
};

// The two windows in a private configuration folder, with the errors recorded.
class SettingsRunTest : public ::testing::Test {
protected:
    // The application comes first because exeName_ is read from it, and the environment variable
    // is set before a window or store exists. The config folder is named here but not made, which
    // lets a test check that a first start leaves the private folder empty.
    void SetUp() override {
        App();
        ASSERT_TRUE(dir_.isValid());
        config_ = dir_.path().toStdString() + "/config";
        setenv("XDG_CONFIG_HOME", config_.c_str(), 1);
        previous_ = SetErrorReporter([this](const std::string& m) { errors.push_back(m); });
        exeName_ = QCoreApplication::applicationFilePath().toStdString();
    }
    // Destroying the windows saves their settings, so it happens while the reporter and the
    // configuration folder are still in place. If the test has already called Exit, the second
    // call does nothing.
    void TearDown() override {
        Exit();
        SetErrorReporter(previous_);
        unsetenv("XDG_CONFIG_HOME");
    }

    // Created and destroyed in the program's order.
    void Start() {
        form_main = std::make_unique<Tform_main>();
        Form_setup = std::make_unique<TForm_setup>();
    }
    // The dialog goes first, so the main window's save of the shared sound path comes last and
    // wins.
    void Exit() {
        Form_setup.reset();
        form_main.reset();
    }

    std::string ProgramFile() const { return config_ + "/Kestum/quorle.conf"; }
    std::string DesktopFile() const { return config_ + "/Control Panel/Desktop.conf"; }
    std::string Stored() const {
        // Reads the file through a new store rather than asking a window. The fallback text keeps
        // a missing value apart from a stored empty path.
        return SettingsStore(kProgramSettingsKey).ReadString("Setup", "soundfilename", "<none>");
    }
    // Has to be called before Start, since the windows load the path as they are created.
    void Store(const std::string& path) {
        SettingsStore(kProgramSettingsKey).WriteString("Setup", "soundfilename", path);
    }
    // Replaces the whole desktop file with one value. The folder is made first because an ofstream
    // does not create missing directories.
    void StoreIconSize(const std::string& text) {
        QDir().mkpath(QString::fromStdString(config_ + "/Control Panel"));
        std::ofstream(DesktopFile(), std::ios::binary)
            << "[WindowMetrics]\nShell Icon Size=" << text << "\n";
    }
    QStringList Entries() const { return EntriesBelow(dir_.path()); }
    // The main window's sound field.
    TFileNameEdit* MainSound() const {
        return FindChild<TFileNameEdit>(*form_main, "FileNameEdit_sound");
    }

    std::unique_ptr<Tform_main> form_main;
    std::unique_ptr<TForm_setup> Form_setup;
    std::vector<std::string> errors;
    std::string exeName_;
    QTemporaryDir dir_;
    std::string config_;

private:
    ErrorReporter previous_;
};

TEST_F(SettingsRunTest, AFirstStartShowsTheDefaultSoundAndCreatesNothing) {
    Start();
    // Joined as text without resolving the dots: a program /b/t gives /b/../sounds/ and the file
    // name. The comparison is on the exact text, so a tidied path would fail.
    const std::string expected = QFileInfo(QString::fromStdString(exeName_)).path().toStdString() +
                                 "/../sounds/33789__mirel__5-beep-c.wav";
    EXPECT_EQ(FileName(MainSound()), expected);
    EXPECT_EQ(FileName(Form_setup->FileNameEdit_sound), expected);
    // The browse dialog starts in the sounds folder beside the program's folder.
    EXPECT_TRUE(MainSound()->InitialDir.endsWith("/../sounds"));
    EXPECT_EQ(Form_setup->FileNameEdit_sound->InitialDir, MainSound()->InitialDir);
    // The text keeps its "..", and it names the sound the build generated.
    EXPECT_TRUE(QFileInfo(QString::fromStdString(expected)).isFile());
    EXPECT_EQ(QFileInfo(QString::fromStdString(expected)).canonicalFilePath(),
              QFileInfo(QUORLE_DEFAULT_SOUND).canonicalFilePath());
    // Checked while both windows are still open, because destroying them writes the sound path.
    EXPECT_TRUE(Entries().isEmpty()) << Entries().join(' ').toStdString();
    EXPECT_TRUE(errors.empty());
}

// An installed program (bin/ and share/pendly/ under one prefix) finds its installed sound;
// with none anywhere, the default stays the usual text, so the alarm names that file.
TEST(DefaultSoundPathTest, TheInstalledSoundIsTheDefaultWhenNoneLiesBesideTheProgram) {
    QTemporaryDir prefix;
    const std::string root = prefix.path().toStdString();
    const std::string exe = root + "/bin/quorle";
    const std::string usual = root + "/bin/../sounds/33789__mirel__5-beep-c.wav";
    const std::string installed = root + "/bin/../share/pendly/sounds/33789__mirel__5-beep-c.wav";
    // None of the folders exists yet, so neither candidate is found and the path beside the
    // program is the fallback.
    EXPECT_EQ(DefaultSoundPath(exe), usual);

    // Both candidate paths go through bin/.., which the file system can follow only if bin exists.
    ASSERT_TRUE(QDir(prefix.path()).mkpath("bin"));
    ASSERT_TRUE(QDir(prefix.path()).mkpath("share/pendly/sounds"));
    std::ofstream(installed) << "RIFF";
    EXPECT_EQ(DefaultSoundPath(exe), installed);

    ASSERT_TRUE(QDir(prefix.path()).mkpath("sounds"));
    std::ofstream(usual) << "RIFF";
    EXPECT_EQ(DefaultSoundPath(exe), usual);
}

TEST_F(SettingsRunTest, AtExitTheSetupDialogSavesFirstAndTheMainWindowsPathIsKept) {
    Start();
    // Nothing is stored yet, so this is the default path. The dialog loaded the same one and does
    // not see the change made in the main window.
    const std::string loaded = FileName(MainSound());
    MainSound()->SetFileName("/home/me/mine.wav");

    Form_setup.reset();  // the setup dialog writes back what it loaded
    EXPECT_EQ(ReadFile(ProgramFile()), "[Setup]\nsoundfilename=" + loaded + "\n");
    // Overwrites the value the dialog has just written, which is why the order of destruction
    // decides what is kept.
    form_main.reset();
    EXPECT_EQ(Stored(), "/home/me/mine.wav");
    EXPECT_TRUE(errors.empty());

    // Unchanged, the path is written all the same.
    Start();
    // The windows have already loaded the path, so with the file gone the value can come back only
    // from a save during Exit.
    std::remove(ProgramFile().c_str());
    Exit();
    EXPECT_EQ(Stored(), "/home/me/mine.wav");
}

class StoredPathTest : public SettingsRunTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(StoredPathTest, AStoredPathComesBackByteForByteAndIsStoredUnchanged) {
    // The path makes the whole trip: into the file, from there into both windows, and back into
    // the file as both save on exit. A slip in quoting or decoding at either end shows up as a
    // different string.
    Store(GetParam());
    Start();
    EXPECT_EQ(FileName(MainSound()), GetParam());
    EXPECT_EQ(FileName(Form_setup->FileNameEdit_sound), GetParam());
    Exit();
    EXPECT_EQ(Stored(), GetParam());
    EXPECT_TRUE(errors.empty());
}

// These hold what an INI file may treat specially: blanks at the ends, separators, quotes,
// backslashes, a comma and a leading @, which QSettings uses to mark typed values. The long one
// has 40004 characters, above the 32767 a QLineEdit takes by default.
INSTANTIATE_TEST_SUITE_P(AwkwardPaths, StoredPathTest,
                         ::testing::Values("/opt/x/bin/../sounds/beep.wav", "beep.wav  ",
                                           "  beep.wav", "a=b;c#d.wav", "\"quoted\" 'too'.wav",
                                           "C:\\Sounds\\..\\beep.wav", "@Variant(1)",
                                           "caf\xc3\xa9 \xe2\x99\xaa.wav", "a, b.wav",
                                           // Bytes that are not UTF-8, legal in a name.
                                           "/tmp/b\xe9p.wav", "/x/\xff\xfe\x80.wav",
                                           // Longer than a line edit holds by default.
                                           std::string(40000, 'p') + ".wav",
                                           // An empty path stays empty: no default.
                                           ""));

TEST_F(SettingsRunTest, WhatIsTypedOrPastedIntoTheFieldIsStoredWhole) {
    Start();
    for (const std::string& text :
         {std::string("/typed/caf\xc3\xa9.wav"), "/pasted/" + std::string(40000, 'q') + ".wav"}) {
        // Goes through the line edit and not SetFileName, because insert obeys the edit's maximum
        // length. With the default limit the second text, 8 + 40000 + 4 = 40012 characters, would
        // be cut.
        MainSound()->Edit()->clear();
        MainSound()->Edit()->insert(QString::fromStdString(text));
        EXPECT_EQ(FileName(MainSound()), text);
    }
    Exit();
    EXPECT_EQ(Stored(), "/pasted/" + std::string(40000, 'q') + ".wav");
}

TEST_F(SettingsRunTest, AFileNameThatIsNotUtf8PlaysFromBothTestButtons) {
    RecordingOutput output;
    WAV_SetOutput(&output);
    // The bytes e9 and ff are not valid UTF-8 here, so a path converted to Unicode text and back
    // on its way to the player would no longer name this file.
    const std::string sound = dir_.path().toStdString() + "/b\xe9p \xff.wav";
    std::ofstream(sound, std::ios::binary) << ReadFile(QUORLE_DEFAULT_SOUND);
    Store(sound);
    Start();
    form_main->show();  // builds the Setup page with its button
    FindChild<QToolButton>(*form_main, "sb_testsound")->click();
    Form_setup->CreateWidgets();
    Form_setup->sb_testsound->click();
    // Comparing with an empty list, rather than testing empty(), prints the recorded messages on
    // failure.
    EXPECT_EQ(errors, std::vector<std::string>());
    EXPECT_EQ(output.images, std::vector<std::string>(2, ReadFile(QUORLE_DEFAULT_SOUND)));
    Exit();
    EXPECT_EQ(Stored(), sound);
    // The output is a local object, so the player must let go of it before the test returns.
    WAV_SetOutput(nullptr);
    std::remove(sound.c_str());  // QTemporaryDir cannot name it to remove it
}

TEST_F(SettingsRunTest, AFileThePickerNamesWithReplacementCharactersGetsItsRealBytes) {
    const std::string folder = dir_.path().toStdString();
    // Gives the text a file picker would hand over. Bytes that are not UTF-8 become replacement
    // characters, so the real name can no longer be read from the text alone.
    const auto shown = [](const std::string& bytes) {
        return QFile::decodeName(QByteArray::fromStdString(bytes));
    };
    // The first and last names differ in one byte that decoding loses, so they look the same to
    // Qt. The third is damaged too but has no double, which leaves one file in the folder that
    // fits.
    const char* names[] = {"b\xe9p.wav", "plain.wav", "t\xfc\xfe.wav", "b\xe8p.wav"};
    for (const char* name : names) std::ofstream(folder + "/" + name) << "x";
    EXPECT_EQ(LocalPathBytes(shown(folder + "/t\xfc\xfe.wav")), folder + "/t\xfc\xfe.wav");
    EXPECT_EQ(LocalPathBytes(shown(folder + "/plain.wav")), folder + "/plain.wav");
    // Two names Qt shows alike: nothing to tell them apart by, so no guess.
    EXPECT_EQ(LocalPathBytes(shown(folder + "/b\xe9p.wav")),
              QFile::encodeName(shown(folder + "/b\xe9p.wav")).toStdString());
    // QTemporaryDir cannot name these to remove them.
    for (const char* name : names) std::remove((folder + "/" + name).c_str());
}

// Runs both windows once for each stored size. Values from 8 to 256 are used as they are, 7
// becomes 8, 257 becomes 256, and a missing value gives 32. Both ends of the 32-bit range are
// included, so the limiting has to work without overflow.
TEST_F(SettingsRunTest, TheShellIconSizeSetsThePictureSize) {
    struct Case {
        const char* stored;  // nullptr: nothing stored
        int size;
    };
    // Sizes beyond the bounds come to the nearest one: 46341 once cost gigabytes.
    for (const Case& c :
         {Case{"48", 48}, Case{nullptr, 32}, Case{"16", 16}, Case{"8", 8}, Case{"256", 256},
          Case{"257", 256}, Case{"4000", 256}, Case{"46341", 256}, Case{"2147483647", 256},
          Case{"7", 8}, Case{"0", 8}, Case{"-2147483648", 8}}) {
        SCOPED_TRACE(c.stored ? c.stored : "missing");
        if (c.stored)
            StoreIconSize(c.stored);
        else
            std::remove(DesktopFile().c_str());
        const std::string desktopBefore = ReadFile(DesktopFile());
        Start();
        EXPECT_EQ(form_main->IconSize, c.size);
        EXPECT_EQ(Form_setup->IconSize, c.size);
        form_main->Init({});  // clears the countdown, which draws the first picture
        EXPECT_EQ(form_main->Bmp_Count.size(), QSize(c.size, c.size));
        form_main->Done();
        // The size is loaded at creation, so the windows have to go before the next case writes
        // its value.
        Exit();
        // Nothing is ever written below Control Panel.
        EXPECT_EQ(ReadFile(DesktopFile()), desktopBefore);
        // Looks for the file itself, because an empty file created by the run need not show up in
        // a comparison of contents.
        if (!c.stored) {
            EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(DesktopFile())));
        }
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(SettingsRunTest, AnIconSizeThatIsNoNumberIsReportedAndThePictureStays32) {
    StoreIconSize("abc");
    Store("/stored.wav");
    Start();
    // One message from each window, since both load the size; their creation still completes.
    EXPECT_EQ(errors, std::vector<std::string>(2, "\"abc\" is an invalid integer"));
    // The load stopped after the sound path.
    EXPECT_EQ(FileName(MainSound()), "/stored.wav");
    EXPECT_EQ(FileName(Form_setup->FileNameEdit_sound), "/stored.wav");
    EXPECT_EQ(Form_setup->IconSize, 32);
    EXPECT_EQ(form_main->IconSize, 32);

    form_main->Init({"-m5"});
    const QImage& picture = form_main->Bmp_Count;
    ASSERT_EQ(picture.size(), QSize(32, 32));
    // The corner is background. The hand in the reference drawing starts at (W / 2, W / 2 + 2),
    // which is (16, 18) for 32 pixels, so that point lies well inside the dial.
    EXPECT_NE(picture.pixel(0, 0), picture.pixel(16, 18));  // a dial was drawn
    EXPECT_FALSE(FindChild<QSystemTrayIcon>(*form_main, "TrayIcon_main")->icon().isNull());
    form_main->Done();
    Exit();
    EXPECT_EQ(Stored(), "/stored.wav");
    // Still the two from Start: saving after a load that stopped early adds none.
    EXPECT_EQ(errors.size(), 2u);
}

TEST_F(SettingsRunTest, ASoundPathThatIsNoTextIsReportedAndTheSetupDialogIsCreated) {
    QDir().mkpath(QString::fromStdString(config_ + "/Kestum"));
    // Written by hand because WriteString takes text, while this is the QSettings notation for a
    // typed value that is not a string.
    std::ofstream(ProgramFile()) << "[Setup]\nsoundfilename=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)\n";
    Start();
    EXPECT_EQ(errors, std::vector<std::string>(2, "Invalid registry data type: \"soundfilename\""));
    // What the setup dialog's creation set before its load.
    EXPECT_EQ(Form_setup->IconSize, 32);
    EXPECT_EQ(Form_setup->FileNameEdit_sound->InitialDir.toStdString(),
              DefaultSoundFolder(exeName_));
    EXPECT_EQ(Form_setup->windowTitle(), "Kestum test_f_setup Setup");
}

TEST_F(SettingsRunTest, AConfigFolderThatCannotBeWrittenIsReportedAtExit) {
    // A file where the folder should be: the key cannot be created, even by root.
    QDir().mkpath(QString::fromStdString(config_));
    std::ofstream(config_ + "/Kestum") << "in the way";
    Start();
    MainSound()->SetFileName("/chosen.wav");
    Exit();
    // One message from each window's save. Loading without any stored settings adds none.
    EXPECT_EQ(errors,
              std::vector<std::string>(2, "Failed to set data for value \"soundfilename\""));
    EXPECT_EQ(ReadFile(config_ + "/Kestum"), "in the way");
}

TEST_F(SettingsRunTest, TheSetupDialogStaysHiddenForTheWholeRun) {
    Start();
    form_main->Init({});
    // Lets queued events run first, so that a show posted during Init would have taken effect
    // before visibility is checked.
    QCoreApplication::processEvents();
    EXPECT_FALSE(Form_setup->isVisible());
    EXPECT_FALSE(form_main->isVisible());
    form_main->Done();
}

// --- the dialog itself ----------------------------------------------------------------

class SetupDialogTest : public SettingsRunTest {
protected:
    // The dialog with everything a shown one has.
    void Start() {
        // Hides the base version, which is not virtual, so tests of this fixture get the widgets
        // just by calling Start.
        SettingsRunTest::Start();
        Form_setup->CreateWidgets();
    }
};

TEST_F(SettingsRunTest, TheDialogsButtonsAndFieldWaitForItsFirstShow) {
    Store("/stored.wav");
    Start();
    TForm_setup& d = *Form_setup;
    EXPECT_EQ(d.BitBtn_ok, nullptr);
    // The file name object exists from creation and holds the loaded path, but its line edit is
    // made later.
    EXPECT_EQ(d.findChild<QLineEdit*>(), nullptr);
    d.show();
    ASSERT_NE(d.BitBtn_ok, nullptr);
    EXPECT_TRUE(d.BitBtn_ok->isVisible());
    EXPECT_FALSE(d.BitBtn_cancel->icon().isNull());
    EXPECT_TRUE(d.StaticText1->isVisible());
    EXPECT_EQ(d.FileNameEdit_sound->Edit()->text(), "/stored.wav");
    EXPECT_TRUE(d.FileNameEdit_sound->Edit()->isVisible());
    d.hide();
}

TEST_F(SetupDialogTest, ItIsBuiltAsDesigned) {
    Start();
    TForm_setup& d = *Form_setup;
    EXPECT_EQ(d.size(), QSize(484, 333));
    EXPECT_EQ(d.windowTitle(), "Kestum test_f_setup Setup");
    EXPECT_EQ(d.font().pixelSize(), 14);
    EXPECT_EQ(d.StaticText1->geometry(), QRect(16, 16, 65, 17));
    EXPECT_EQ(d.StaticText1->text(), "Sound filename");
    EXPECT_EQ(d.FileNameEdit_sound->geometry(), QRect(16, 40, 424, 25));
    EXPECT_EQ(d.FileNameEdit_sound->DefaultExt, "wav");
    EXPECT_EQ(d.sb_testsound->geometry(), QRect(16, 72, 104, 24));
    EXPECT_EQ(d.sb_testsound->text(), "Test sound...");
    EXPECT_TRUE(d.sb_testsound->autoRaise());
    EXPECT_EQ(d.BitBtn_ok->geometry(), QRect(260, 285, 99, 32));
    EXPECT_EQ(d.BitBtn_ok->text(), "Ok");
    EXPECT_EQ(d.BitBtn_cancel->geometry(), QRect(372, 285, 98, 32));
    EXPECT_EQ(d.BitBtn_cancel->text(), "Cancel");
    EXPECT_EQ(d.BitBtn_ok->nextInFocusChain(), d.BitBtn_cancel);
    EXPECT_FALSE(d.OK);
    EXPECT_TRUE(d.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(d.windowFlags() & Qt::WindowMaximizeButtonHint);
}

TEST_F(SetupDialogTest, OkSetsOKAndCancelLeavesIt) {
    Start();
    TForm_setup& d = *Form_setup;
    // exec blocks until the dialog closes, so the click is queued beforehand and delivered by the
    // event loop that exec runs.
    QTimer::singleShot(0, d.BitBtn_cancel, &QPushButton::click);
    EXPECT_EQ(d.exec(), mrCancel);
    EXPECT_FALSE(d.OK);
    EXPECT_FALSE(d.isVisible());

    QTimer::singleShot(0, d.BitBtn_ok, &QPushButton::click);
    EXPECT_EQ(d.exec(), mrOK);
    EXPECT_TRUE(d.OK);
    EXPECT_FALSE(d.isVisible());

    // Nothing resets it; Esc and the title bar close as Cancel.
    QTimer::singleShot(0, &d, &QDialog::reject);
    EXPECT_EQ(d.exec(), mrCancel);
    // Left over from the run closed with Ok. The result of exec tells how this run ended; OK does
    // not.
    EXPECT_TRUE(d.OK);
    QTimer::singleShot(0, &d, &QWidget::close);
    EXPECT_EQ(d.exec(), mrCancel);
    EXPECT_TRUE(errors.empty());
}

TEST_F(SetupDialogTest, TestSoundPlaysTheFieldsFileAndReportsOneThatCannotBeOpened) {
    RecordingOutput output;
    WAV_SetOutput(&output);
    Start();
    Form_setup->sb_testsound->click();  // the default sound, generated by the build
    ASSERT_EQ(output.images.size(), 1u);
    // Refers into the vector, so it must not be used after a further play, which could move the
    // strings.
    const std::string& wav = output.images[0];
    EXPECT_EQ(wav, ReadFile(QUORLE_DEFAULT_SOUND));
    // 16-bit PCM mono, one to two seconds long.
    ASSERT_GE(wav.size(), 44u);
    // Reads a little-endian 16-bit number. The casts keep bytes above 127 from turning negative:
    // the bytes 44 and ac (hex) give 0xac44 = 44100.
    auto u16 = [&](std::size_t at) {
        return std::uint8_t(wav[at]) | std::uint8_t(wav[at + 1]) << 8;
    };
    EXPECT_EQ(u16(20), 1);  // PCM
    EXPECT_EQ(u16(22), 1);  // mono
    EXPECT_EQ(u16(34), 16);
    // Two bytes a sample at 44100 samples a second make 88200 bytes a second after the 44-byte
    // header. A file of 132344 bytes lasts 132300 / 88200 = 1.5 seconds.
    const double seconds = double(wav.size() - 44) / (2 * 44100);
    EXPECT_GT(seconds, 1.0);
    EXPECT_LT(seconds, 2.0);

    Form_setup->FileNameEdit_sound->SetFileName("/no/such/file.wav");
    Form_setup->sb_testsound->click();
    EXPECT_EQ(errors, std::vector<std::string>{"Unable to open file \"/no/such/file.wav\""});
    // The failed play reached no output, so the count is still one.
    EXPECT_EQ(output.images.size(), 1u);
    WAV_SetOutput(nullptr);
}

}  // namespace
