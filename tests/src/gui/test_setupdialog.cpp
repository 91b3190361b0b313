// The sound path and the icon size through both windows, created and destroyed in the
// program's order, against a private configuration folder; and the setup dialog itself.

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include "core/settings.h"
#include "core/wavsound.h"
#include "find_child.h"
#include "gui/common/errors.h"
#include "gui/common/product.h"
#include "gui/model/timermodel.h"
#include "gui/timerapp.h"
#include "gui/tray/trayicon.h"
#include "gui/window/filenameedit.h"
#include "gui/window/mainwindow.h"
#include "gui/window/setupdialog.h"
#include "settings_store.h"
#include "sound_output.h"
#include "test_files.h"

namespace {

// Runs the main window and the setup dialog together on one Settings object and checks what they
// show, what they store and which errors they report. The fixture points XDG_CONFIG_HOME at a
// temporary folder, so a test can seed files there, call Start, work the widgets, call Exit and
// read back what was stored. Start builds the settings, the TimerApp and the dialog in that order,
// because the later ones use the earlier; Exit finishes the run and takes the windows down in
// reverse. Sounds go to a recording output and messages to the errors list.
QApplication& App() {
    // QApplication keeps a reference to argc and the argv pointer, so both must live as long as
    // the application does; hence static and not on the stack.
    static int argc = 1;
    static char name[] = "test_f_setup";
    static char* argv[] = {name, nullptr};
    // Built on the first call and shared by the later ones, since Qt allows one application object
    // in a process.
    static QApplication app(argc, argv);
    return app;
}

// Compares the bytes of fileName() and not the line edit's QString, so that names which are not
// UTF-8 can be checked exactly.
std::string FileName(const FileNameEdit* edit) { return edit->fileName(); }

// Takes the place of a sound device: keeps the bytes of each sound played, in order, so a test can
// count the plays and compare their contents with a file.
class RecordingOutput : public SoundOutput {
public:
    void play(SoundImage& image) override {
        std::string bytes(static_cast<std::size_t>(image.size()), '\0');
        // Cut to the count readAt returns, so a short read gives a shorter string and not one
        // padded with zeros.
        bytes.resize(image.readAt(0, bytes.data(), bytes.size()));
        images.push_back(bytes);
    }
    std::vector<std::string> images;
};

// The two windows in a private configuration folder, with the errors recorded.
class SettingsRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        App();
        ASSERT_TRUE(dir_.isValid());
        // A folder inside the temporary one that is not created here, so Entries() starts out
        // empty and can show that a start writes nothing.
        config_ = dir_.path().toStdString() + "/config";
        // Must come before a Settings or SettingsStore is made, so that both look in this test's
        // folder and not in the user's own configuration.
        setenv("XDG_CONFIG_HOME", config_.c_str(), 1);
        // The call hands back the reporter it replaces, which TearDown puts back. The lambda holds
        // this fixture's address, so it must not stay installed after the test.
        previous_ =
            setErrorReporter([this](const QString& m) { errors.push_back(m.toStdString()); });
        // A settings file that cannot be written is said without a modal box.
        previousNotice_ =
            setNoticeReporter([this](const QString& m) { errors.push_back(m.toStdString()); });
        // The default sound's path is derived from the folder of this program file.
        exeName_ = QCoreApplication::applicationFilePath().toStdString();
    }
    void TearDown() override {
        // Before the reporters are put back: finishing may still report an error, and that belongs
        // in this fixture's list.
        Exit();
        setErrorReporter(previous_);
        setNoticeReporter(previousNotice_);
        unsetenv("XDG_CONFIG_HOME");
    }

    // Created and destroyed in the program's order, on one set of settings.
    void Start() {
        // Replaces the Settings object of an earlier run, so a second Start needs an Exit before
        // it; otherwise a TimerApp still alive would be left with a destroyed object.
        settings_ = std::make_unique<Settings>(exeName_);
        form_main = std::make_unique<TimerApp>(*settings_, player_, TimerModel::systemClock());
        Form_setup = std::make_unique<SetupDialog>(form_main->settings(), player_);
    }
    // May be called again: the first call leaves both pointers null, so the call in TearDown does
    // nothing after a test that has already exited. finish runs while both windows still exist,
    // and the dialog goes before the TimerApp whose settings it was given.
    void Exit() {
        if (form_main) form_main->finish();
        Form_setup.reset();
        form_main.reset();
    }

    std::string ProgramFile() const { return config_ + "/Kestum/quorle.conf"; }
    std::string DesktopFile() const { return config_ + "/Control Panel/Desktop.conf"; }
    std::string Stored() const {
        return SettingsStore(Settings::kProgramKey).readString("Setup", "soundfilename", "<none>");
    }
    // To be called before Start, which is when the settings are loaded.
    void Store(const std::string& path) {
        SettingsStore(Settings::kProgramKey).writeString("Setup", "soundfilename", path);
    }
    // Takes text and not a number, so a test can store something like "abc". The folder is made
    // first because ofstream does not create one, and the whole file is replaced on each call.
    void StoreIconSize(const std::string& text) {
        QDir().mkpath(QString::fromStdString(config_ + "/Control Panel"));
        std::ofstream(DesktopFile(), std::ios::binary)
            << "[WindowMetrics]\nShell Icon Size=" << text << "\n";
    }
    // Looks below the whole temporary folder, so a file dropped beside config would be noticed as
    // well.
    QStringList Entries() const { return EntriesBelow(dir_.path()); }
    // The button is there only after the dialog's createWidgets or its first show.
    QToolButton* TestSoundButton() const {
        return FindChild<QToolButton>(*Form_setup, "testSoundButton");
    }
    // The setup dialog's sound field.
    FileNameEdit* SetupSound() const { return FindChild<FileNameEdit>(*Form_setup, "soundEdit"); }
    // The main window's sound field.
    FileNameEdit* MainSound() const {
        // The main window builds its widgets on demand. This runs at every use, so a repeated call
        // must leave the existing widgets in place.
        form_main->window().createWidgets();
        return FindChild<FileNameEdit>(form_main->window(), "soundEdit");
    }

    // Declared before player_, which holds its address: members are destroyed in reverse order, so
    // the output outlives the player. In the same way settings_ stands before the two windows that
    // use it.
    RecordingOutput output_;
    WavPlayer player_{&output_};
    std::unique_ptr<Settings> settings_;
    std::unique_ptr<TimerApp> form_main;
    std::unique_ptr<SetupDialog> Form_setup;
    std::vector<std::string> errors;
    std::string exeName_;
    QTemporaryDir dir_;
    std::string config_;

private:
    ErrorReporter previous_;
    ErrorReporter previousNotice_;
};

TEST_F(SettingsRunTest, AFirstStartShowsTheDefaultSoundAndCreatesNothing) {
    Start();
    // The path is joined as text, with "/.." left in and not resolved.
    const std::string expected = QFileInfo(QString::fromStdString(exeName_)).path().toStdString() +
                                 "/../sounds/33789__mirel__5-beep-c.wav";
    EXPECT_EQ(FileName(MainSound()), expected);
    EXPECT_EQ(FileName(SetupSound()), expected);
    // The browse dialog starts in the sounds folder beside the program's folder.
    EXPECT_TRUE(MainSound()->initialDir.endsWith("/../sounds"));
    EXPECT_EQ(SetupSound()->initialDir, MainSound()->initialDir);
    // The text keeps its "..", and it names the sound the build generated.
    EXPECT_TRUE(QFileInfo(QString::fromStdString(expected)).isFile());
    // The canonical path resolves ".." and links, so two different spellings of one file compare
    // equal.
    EXPECT_EQ(QFileInfo(QString::fromStdString(expected)).canonicalFilePath(),
              QFileInfo(QUORLE_DEFAULT_SOUND).canonicalFilePath());
    // Both windows' fields have been read by now, so showing the default must not have stored it
    // either.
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
    // Nothing lies below the prefix yet, so neither sound can be found and the usual path is the
    // answer.
    EXPECT_EQ(Settings(exe).defaultSoundPath(), usual);

    // bin must exist, because both paths go through "bin/.." and the file system cannot follow
    // that through a missing folder.
    ASSERT_TRUE(QDir(prefix.path()).mkpath("bin"));
    ASSERT_TRUE(QDir(prefix.path()).mkpath("share/pendly/sounds"));
    // A file of four bytes is enough to be chosen.
    std::ofstream(installed) << "RIFF";
    EXPECT_EQ(Settings(exe).defaultSoundPath(), installed);

    ASSERT_TRUE(QDir(prefix.path()).mkpath("sounds"));
    std::ofstream(usual) << "RIFF";
    // With both files present, the one beside the program's folder wins over the installed one.
    EXPECT_EQ(Settings(exe).defaultSoundPath(), usual);
}

TEST_F(SettingsRunTest, BothFieldsShowTheOnePathStoredOnceAtExit) {
    Start();
    // Neither window is told about the other: the change has to arrive through the path they
    // share.
    MainSound()->setFileName("/home/me/mine.wav");
    EXPECT_EQ(FileName(SetupSound()), "/home/me/mine.wav");
    SetupSound()->setFileName("/home/me/other.wav");
    EXPECT_EQ(FileName(MainSound()), "/home/me/other.wav");
    MainSound()->setFileName("/home/me/mine.wav");

    // The end stores the one path once; the windows closing after it write nothing.
    form_main->finish();
    EXPECT_EQ(ReadFile(ProgramFile()), "[Setup]\nsoundfilename=/home/me/mine.wav\n");
    std::remove(ProgramFile().c_str());
    Form_setup.reset();
    form_main.reset();
    EXPECT_EQ(Stored(), "<none>");
    EXPECT_TRUE(errors.empty());
    Store("/home/me/mine.wav");

    // Unchanged, the path is written all the same.
    Start();
    // Removed while the program runs, so the entry read below can only come from the write at
    // exit.
    std::remove(ProgramFile().c_str());
    Exit();
    EXPECT_EQ(Stored(), "/home/me/mine.wav");
}

class StoredPathTest : public SettingsRunTest, public ::testing::WithParamInterface<std::string> {};

// No field is touched here, so a difference could only come from loading, showing or storing:
// trimmed spaces, a ".." tidied away, or bytes replaced on the way through a QString.
TEST_P(StoredPathTest, AStoredPathComesBackByteForByteAndIsStoredUnchanged) {
    Store(GetParam());
    Start();
    EXPECT_EQ(FileName(MainSound()), GetParam());
    EXPECT_EQ(FileName(SetupSound()), GetParam());
    Exit();
    EXPECT_EQ(Stored(), GetParam());
    EXPECT_TRUE(errors.empty());
}

// Several of these hold marks the INI format gives a meaning to: "=", ";", quotes, backslashes, a
// comma as in a list, and "@Variant(" as the start of a typed value. Each must be stored as plain
// text.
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
        MainSound()->lineEdit()->clear();
        // insert obeys the line edit's length limit, which is 32767 characters by default, so the
        // name of 40000 letters would arrive cut if that limit were left in place.
        MainSound()->lineEdit()->insert(QString::fromStdString(text));
        EXPECT_EQ(FileName(MainSound()), text);
    }
    Exit();
    EXPECT_EQ(Stored(), "/pasted/" + std::string(40000, 'q') + ".wav");
}

TEST_F(SettingsRunTest, AFileNameThatIsNotUtf8PlaysFromBothTestButtons) {
    RecordingOutput& output = output_;
    const std::string sound = dir_.path().toStdString() + "/b\xe9p \xff.wav";
    // A copy of the default sound under the awkward name, so the bytes to expect from the player
    // are known.
    std::ofstream(sound, std::ios::binary) << ReadFile(QUORLE_DEFAULT_SOUND);
    Store(sound);
    Start();
    form_main->window().show();  // builds the Setup page with its button
    FindChild<QToolButton>(form_main->window(), "testSoundButton")->click();
    Form_setup->createWidgets();
    TestSoundButton()->click();
    EXPECT_EQ(errors, std::vector<std::string>());
    // One entry for each button, both with the file's full contents: the name reached the file
    // system unchanged from either window.
    EXPECT_EQ(output.images, std::vector<std::string>(2, ReadFile(QUORLE_DEFAULT_SOUND)));
    Exit();
    EXPECT_EQ(Stored(), sound);
    std::remove(sound.c_str());  // QTemporaryDir cannot name it to remove it
}

TEST_F(SettingsRunTest, AFileThePickerNamesWithReplacementCharactersGetsItsRealBytes) {
    const std::string folder = dir_.path().toStdString();
    // Gives the text a file picker would hand over. Bytes that are not UTF-8 become replacement
    // characters, so encoding the text again does not give the name back.
    const auto shown = [](const std::string& bytes) {
        return QFile::decodeName(QByteArray::fromStdString(bytes));
    };
    // The first and last names differ in one undecodable byte and so are shown as the same text;
    // the third is also undecodable but has no double.
    const char* names[] = {"b\xe9p.wav", "plain.wav", "t\xfc\xfe.wav", "b\xe8p.wav"};
    for (const char* name : names) std::ofstream(folder + "/" + name) << "x";
    // Just one file in the folder is shown as this text, so its real bytes can be told from the
    // folder's contents.
    EXPECT_EQ(localPathBytes(shown(folder + "/t\xfc\xfe.wav")), folder + "/t\xfc\xfe.wav");
    EXPECT_EQ(localPathBytes(shown(folder + "/plain.wav")), folder + "/plain.wav");
    // Two names Qt shows alike: nothing to tell them apart by, so no guess.
    EXPECT_EQ(localPathBytes(shown(folder + "/b\xe9p.wav")),
              QFile::encodeName(shown(folder + "/b\xe9p.wav")).toStdString());
    // QTemporaryDir cannot name these to remove them.
    for (const char* name : names) std::remove((folder + "/" + name).c_str());
}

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
        // All cases share one folder, so the case with nothing stored has to remove the file that
        // the case "48" left behind.
        if (c.stored)
            StoreIconSize(c.stored);
        else
            std::remove(DesktopFile().c_str());
        const std::string desktopBefore = ReadFile(DesktopFile());
        Start();
        EXPECT_EQ(settings_->iconSize(), c.size);
        // Asked again because a second reading must give the same size as the first, whether the
        // value was stored, brought to a bound or missing.
        EXPECT_EQ(settings_->iconSize(), c.size);
        form_main->start({});  // clears the countdown, which draws the first picture
        EXPECT_EQ(form_main->tray().picture().size(), QSize(c.size, c.size));
        // Exit calls finish once more, so a repeated call has to be harmless.
        form_main->finish();
        Exit();
        // Nothing is ever written below Control Panel.
        EXPECT_EQ(ReadFile(DesktopFile()), desktopBefore);
        // Comparing contents alone might not tell a missing file from an empty one, so its absence
        // is checked as well.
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
    // Loaded once at start, however many windows show the settings.
    EXPECT_EQ(errors, std::vector<std::string>(1, "\"abc\" is an invalid integer"));
    // The load stopped after the sound path.
    EXPECT_EQ(FileName(MainSound()), "/stored.wav");
    EXPECT_EQ(FileName(SetupSound()), "/stored.wav");
    EXPECT_EQ(settings_->iconSize(), 32);
    EXPECT_EQ(settings_->iconSize(), 32);

    form_main->start({"-m5"});
    const QImage& picture = form_main->tray().picture();
    // Stops the test on a wrong size, since the pixels read next must lie inside the picture.
    ASSERT_EQ(picture.size(), QSize(32, 32));
    // In a picture of 32 pixels the hand starts at (16, 18), half the size across and two pixels
    // further down, while (0, 0) is background.
    EXPECT_NE(picture.pixel(0, 0), picture.pixel(16, 18));  // a dial was drawn
    EXPECT_FALSE(FindChild<QSystemTrayIcon>(*form_main, "trayIcon")->icon().isNull());
    form_main->finish();
    Exit();
    EXPECT_EQ(Stored(), "/stored.wav");
    // Still the one message from the load: neither drawing the picture nor the exit reports it
    // again.
    EXPECT_EQ(errors.size(), 1u);
}

// The progress on the task bar: on by default, and its check box's choice stored the moment
// it is turned, before any exit.
TEST_F(SettingsRunTest, TheProgressChoiceIsOnByDefaultAndStoredWhenTurned) {
    Start();
    form_main->window().createWidgets();
    auto* box = FindChild<QCheckBox>(form_main->window(), "progressCheckBox");
    EXPECT_TRUE(settings_->showProgress());
    EXPECT_TRUE(box->isChecked());
    // Showing the default choice stores nothing.
    EXPECT_TRUE(Entries().isEmpty()) << Entries().join(' ').toStdString();
    box->setChecked(false);
    // The whole file is compared: turning the box stores its own value at once, while the sound
    // path still waits for the exit.
    EXPECT_EQ(ReadFile(ProgramFile()), "[Desktop]\nprogress=false\n");
    Exit();
    // The second run has a new Settings object, so the choice can only come from the file.
    Start();
    form_main->window().createWidgets();
    EXPECT_FALSE(FindChild<QCheckBox>(form_main->window(), "progressCheckBox")->isChecked());
    EXPECT_TRUE(errors.empty());
}

TEST_F(SettingsRunTest, BadAlarmChoicesReadAsTheDefaultsAndStayAsStored) {
    struct Case {
        const char* stored;  // the group's lines
        AlarmChoices read;
    };
    // Only the text "true" turns the first choice on; "yes" and "1" do not. The seconds must be 0
    // or from 5 to 3600: 4 and 3601 read as 0 and are not moved to the nearest bound, as an icon
    // size would be. Each value is judged alone, so "true" beside "ten" reads as {true, 0}.
    const Case cases[] = {
        {"", {false, 0}},
        {"untildismissed=true\nrepeatseconds=45\n", {true, 45}},
        {"untildismissed=false\nrepeatseconds=0\n", {false, 0}},
        {"untildismissed=false\nrepeatseconds=5\n", {false, 5}},
        {"repeatseconds=3600\n", {false, 3600}},
        {"untildismissed=yes\nrepeatseconds=4\n", {false, 0}},
        {"untildismissed=1\nrepeatseconds=3601\n", {false, 0}},
        {"untildismissed=\nrepeatseconds=-5\n", {false, 0}},
        {"untildismissed=true\nrepeatseconds=ten\n", {true, 0}},
        {"untildismissed=true\nrepeatseconds=99999999999999\n", {true, 0}},
        {"untildismissed=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)\n"
         "repeatseconds=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)\n",
         {false, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        QDir().mkpath(QString::fromStdString(config_ + "/Kestum"));
        // Written as raw text, because writeString would store "@Variant(" as plain characters and
        // not as a typed value.
        std::ofstream(ProgramFile(), std::ios::binary)
            << "[Alarm]\n"
            << c.stored << "[Setup]\nsoundfilename=/stored.wav\n";
        const std::string before = ReadFile(ProgramFile());
        // Reads both values as they are stored. One that is not text makes readString throw, so it
        // is noted as "<not text>" and that case can be compared before and after like the others.
        const auto stored = [] {
            std::vector<std::string> values;
            for (const char* ident : {"untildismissed", "repeatseconds"}) {
                try {
                    values.push_back(
                        SettingsStore(Settings::kProgramKey).readString("Alarm", ident, "<none>"));
                } catch (const SettingsStoreError&) {
                    values.push_back("<not text>");
                }
            }
            return values;
        };
        const std::vector<std::string> storedBefore = stored();
        Start();
        EXPECT_EQ(ReadFile(ProgramFile()), before);  // the load writes nothing
        EXPECT_EQ(settings_->alarm(), c.read);
        form_main->window().show();  // the Setup page shows what was read
        EXPECT_EQ(FindChild<QCheckBox>(form_main->window(), "keepAlarmBox")->isChecked(),
                  c.read.untilDismissed);
        EXPECT_EQ(FindChild<QCheckBox>(form_main->window(), "repeatAlarmBox")->isChecked(),
                  c.read.repeatSeconds > 0);
        Exit();
        // The exit stores the sound path and leaves the alarm's values as they were.
        EXPECT_EQ(stored(), storedBefore);
    }
    EXPECT_TRUE(errors.empty());
}

TEST_F(SettingsRunTest, TheAlarmChoicesOnTheSetupPageAreStoredAtExit) {
    Start();
    form_main->window().show();
    auto* keep = FindChild<QCheckBox>(form_main->window(), "keepAlarmBox");
    auto* repeat = FindChild<QCheckBox>(form_main->window(), "repeatAlarmBox");
    auto* seconds = FindChild<QSpinBox>(form_main->window(), "repeatSecondsBox");
    // The seconds can be set only while the repeat box is ticked.
    EXPECT_FALSE(seconds->isEnabled());
    // The bounds match what the load accepts, so no value set here is refused at the next start.
    EXPECT_EQ(seconds->minimum(), 5);
    EXPECT_EQ(seconds->maximum(), 3600);
    keep->setChecked(true);
    repeat->setChecked(true);
    EXPECT_TRUE(seconds->isEnabled());
    // With nothing stored before, ticking the box gives 30 seconds. The settings follow the
    // widgets at once; the file is checked after the exit.
    EXPECT_EQ(settings_->alarm(), (AlarmChoices{true, 30}));
    seconds->setValue(120);
    EXPECT_EQ(settings_->alarm(), (AlarmChoices{true, 120}));
    Exit();
    const auto stored = [](const char* ident) {
        return SettingsStore(Settings::kProgramKey).readString("Alarm", ident, "<none>");
    };
    // The spelling matters: "true" is the one the load takes as on.
    EXPECT_EQ(stored("untildismissed"), "true");
    EXPECT_EQ(stored("repeatseconds"), "120");

    Start();
    form_main->window().show();
    EXPECT_EQ(settings_->alarm(), (AlarmChoices{true, 120}));
    EXPECT_EQ(FindChild<QSpinBox>(form_main->window(), "repeatSecondsBox")->value(), 120);
    // Turning the repeat off is stored as 0 seconds, so the 120 chosen before is not kept in the
    // file.
    FindChild<QCheckBox>(form_main->window(), "repeatAlarmBox")->setChecked(false);
    Exit();
    EXPECT_EQ(stored("repeatseconds"), "0");
    EXPECT_TRUE(errors.empty());
}

TEST_F(SettingsRunTest, ASoundPathThatIsNoTextIsReportedAndTheSetupDialogIsCreated) {
    QDir().mkpath(QString::fromStdString(config_ + "/Kestum"));
    // The value is typed data, not text, so reading the path fails during the load. The start must
    // go on and still create both windows.
    std::ofstream(ProgramFile()) << "[Setup]\nsoundfilename=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)\n";
    Start();
    EXPECT_EQ(errors, std::vector<std::string>(1, "Invalid registry data type: \"soundfilename\""));
    // The browse dialog starts in the default sounds' folder.
    EXPECT_EQ(settings_->iconSize(), 32);
    // A separate Settings object works out the folder from the same program path, to compare with.
    EXPECT_EQ(SetupSound()->initialDir.toStdString(), Settings(exeName_).defaultSoundFolder());
    EXPECT_EQ(Form_setup->windowTitle(), "Kestum test_setupdialog Setup");
}

TEST_F(SettingsRunTest, AConfigFolderThatCannotBeWrittenIsReportedAtExit) {
    // A file where the folder should be: the key cannot be created, even by root.
    QDir().mkpath(QString::fromStdString(config_));
    std::ofstream(config_ + "/Kestum") << "in the way";
    Start();
    MainSound()->setFileName("/chosen.wav");
    Exit();
    // Said once: the second window does not try again.
    EXPECT_EQ(errors, std::vector<std::string>{"Failed to set data for value \"soundfilename\""});
    // The file standing in the folder's place must be neither replaced nor changed.
    EXPECT_EQ(ReadFile(config_ + "/Kestum"), "in the way");
}

TEST_F(SettingsRunTest, TheSetupDialogStaysHiddenForTheWholeRun) {
    Start();
    form_main->start({});
    // Runs what start has queued, so a window shown by a posted event would be caught too.
    QCoreApplication::processEvents();
    EXPECT_FALSE(Form_setup->isVisible());
    EXPECT_FALSE(form_main->window().isVisible());
    form_main->finish();
}

// --- the dialog itself ----------------------------------------------------------------

class SetupDialogTest : public SettingsRunTest {
protected:
    // The dialog with everything a shown one has.
    void Start() {
        // Start is not virtual: tests on SetupDialogTest get this one, while tests on
        // SettingsRunTest keep a dialog whose widgets are not yet built.
        SettingsRunTest::Start();
        Form_setup->createWidgets();
    }
};

TEST_F(SettingsRunTest, TheDialogsButtonsAndFieldWaitForItsFirstShow) {
    Store("/stored.wav");
    Start();
    SetupDialog& d = *Form_setup;
    // findChild is called directly because null is the expected answer here.
    EXPECT_EQ(d.findChild<QPushButton*>("okButton"), nullptr);
    EXPECT_EQ(d.findChild<QLineEdit*>(), nullptr);
    d.show();
    EXPECT_TRUE(FindChild<QPushButton>(d, "okButton")->isVisible());
    EXPECT_FALSE(FindChild<QPushButton>(d, "cancelButton")->icon().isNull());
    EXPECT_TRUE(FindChild<QLabel>(d, "soundLabel")->isVisible());
    // The stored path reaches the line edit when that is created, not only when the path changes.
    EXPECT_EQ(SetupSound()->lineEdit()->text(), "/stored.wav");
    EXPECT_TRUE(SetupSound()->lineEdit()->isVisible());
    d.hide();
}

TEST_F(SetupDialogTest, ItIsBuiltAsDesigned) {
    Start();
    SetupDialog& d = *Form_setup;
    auto* label = FindChild<QLabel>(d, "soundLabel");
    auto* test = FindChild<QToolButton>(d, "testSoundButton");
    auto* ok = FindChild<QPushButton>(d, "okButton");
    auto* cancel = FindChild<QPushButton>(d, "cancelButton");
    EXPECT_EQ(d.size(), QSize(484, 333));
    EXPECT_EQ(d.windowTitle(), "Kestum test_setupdialog Setup");
    EXPECT_EQ(label->text(), "Sound filename");
    // As the label's buddy, the line edit receives the focus from the label's shortcut.
    EXPECT_EQ(label->buddy(), SetupSound()->lineEdit());
    EXPECT_EQ(SetupSound()->defaultSuffix, "wav");
    EXPECT_EQ(test->text(), "Test sound...");
    EXPECT_TRUE(test->autoRaise());
    EXPECT_EQ(ok->text(), "Ok");
    EXPECT_EQ(cancel->text(), "Cancel");
    EXPECT_EQ(ok->nextInFocusChain(), cancel);
    // Laid out top to bottom, Ok left of Cancel at the bottom right.
    d.show();
    // Compared only after show, since the layout gives the widgets their places then.
    EXPECT_LT(label->y(), SetupSound()->y());
    EXPECT_LT(SetupSound()->y(), test->y());
    EXPECT_LT(test->y(), ok->y());
    EXPECT_LT(ok->x(), cancel->x());
    EXPECT_GT(cancel->geometry().right(), d.width() / 2);
    d.hide();
    // Hiding the dialog does not count as accepting it.
    EXPECT_FALSE(d.wasAccepted());
    EXPECT_TRUE(d.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(d.windowFlags() & Qt::WindowMaximizeButtonHint);
}

TEST_F(SetupDialogTest, OkSetsOKAndCancelLeavesIt) {
    Start();
    SetupDialog& d = *Form_setup;
    // Queued before exec because exec blocks in its own event loop; the click is delivered once
    // that loop runs, and without it exec would not return.
    QTimer::singleShot(0, FindChild<QPushButton>(d, "cancelButton"), &QPushButton::click);
    EXPECT_EQ(d.exec(), QDialog::Rejected);
    EXPECT_FALSE(d.wasAccepted());
    EXPECT_FALSE(d.isVisible());

    QTimer::singleShot(0, FindChild<QPushButton>(d, "okButton"), &QPushButton::click);
    EXPECT_EQ(d.exec(), QDialog::Accepted);
    EXPECT_TRUE(d.wasAccepted());
    EXPECT_FALSE(d.isVisible());

    // Nothing resets it; Esc and the title bar close as Cancel.
    QTimer::singleShot(0, &d, &QDialog::reject);
    EXPECT_EQ(d.exec(), QDialog::Rejected);
    // Still true from the Ok before, although this run was rejected. A caller who wants the
    // outcome of the latest run has to use exec's result.
    EXPECT_TRUE(d.wasAccepted());
    QTimer::singleShot(0, &d, &QWidget::close);
    EXPECT_EQ(d.exec(), QDialog::Rejected);
    EXPECT_TRUE(errors.empty());
}

TEST_F(SetupDialogTest, TestSoundPlaysTheFieldsFileAndReportsOneThatCannotBeOpened) {
    RecordingOutput& output = output_;
    Start();
    TestSoundButton()->click();  // the default sound, generated by the build
    // Stops here if nothing was played, since the next line takes the first image.
    ASSERT_EQ(output.images.size(), 1u);
    // A reference into the vector, so it holds only until another sound is recorded and the vector
    // may move its strings.
    const std::string& wav = output.images[0];
    EXPECT_EQ(wav, ReadFile(QUORLE_DEFAULT_SOUND));
    // 16-bit PCM mono, one to two seconds long.
    ASSERT_GE(wav.size(), 44u);
    // Reads two bytes, low one first, as WAV files store numbers. The casts keep a byte above 127
    // from turning negative; bytes 16 and 0 give 16.
    auto u16 = [&](std::size_t at) {
        return std::uint8_t(wav[at]) | std::uint8_t(wav[at + 1]) << 8;
    };
    EXPECT_EQ(u16(20), 1);  // PCM
    EXPECT_EQ(u16(22), 1);  // mono
    EXPECT_EQ(u16(34), 16);
    // Leaves out 44 bytes of header and counts 2 bytes a sample at 44100 samples a second, so one
    // to two seconds means between 88200 and 176400 bytes of sound.
    const double seconds = double(wav.size() - 44) / (2 * 44100);
    EXPECT_GT(seconds, 1.0);
    EXPECT_LT(seconds, 2.0);

    SetupSound()->setFileName("/no/such/file.wav");
    TestSoundButton()->click();
    EXPECT_EQ(errors, std::vector<std::string>{"Unable to open file \"/no/such/file.wav\""});
    // The count stays at one: a file that cannot be opened is reported and nothing is passed to
    // the output.
    EXPECT_EQ(output.images.size(), 1u);
}

}  // namespace
