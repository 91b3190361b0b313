/*
 * Runs SettingsStore against real files and compares what it stores and returns with raw file
 * text, with QSettings and with what is left on disk. The fixture steers the store through
 * environment variables, which forked children inherit, so a writer in another process meets the
 * same file. The first tests cover key mapping, defaults, round trips and foreign file content.
 * The later ones put pipes, links and locks in the store's way and run the risky call in a child,
 * whose exit code carries the result back. Lock tests first wait until the kernel shows the
 * holder's lock, and only then start the writer.
 */
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <optional>
#include <pwd.h>
#include <signal.h>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QSettings>
#include <QTemporaryDir>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include "settings_store.h"
#include "test_files.h"

namespace {

// The mapping drops a leading "software" in whatever case it is written, while a key without it,
// like the one below, keeps its first part as the folder name.
constexpr const char* kProgramKey = "software\\Kestum\\quorle";
constexpr const char* kDesktopKey = "Control Panel\\Desktop";

// A private configuration folder in XDG_CONFIG_HOME for each test.
class SettingsStoreTest : public ::testing::Test {
protected:
    // The folder config_ is only named here, not created, so a test can tell whether the store
    // made anything on disk.
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        config_ = dir_.path().toStdString() + "/config";
        setenv("XDG_CONFIG_HOME", config_.c_str(), 1);
    }
    // The environment belongs to the whole process, so the variable must not go on naming a folder
    // that is deleted along with the fixture.
    void TearDown() override { unsetenv("XDG_CONFIG_HOME"); }

    // Creates the parent folders first: section() with 0 and -2 cuts the last part, so
    // "/a/b/c.conf" gives "/a/b". The stream is a temporary that closes at the end of its
    // statement, so the content can be read by others on return. Binary mode keeps "\r\n" and
    // stray bytes as given.
    static void WriteFile(const std::string& path, const std::string& content) {
        QDir().mkpath(QString::fromStdString(path).section('/', 0, -2));
        std::ofstream(path, std::ios::binary) << content;
    }
    // Every file and folder below the temporary folder.
    QStringList Entries() const { return EntriesBelow(dir_.path()); }

    QTemporaryDir dir_;
    std::string config_;
};

TEST_F(SettingsStoreTest, KeyPathsMapToOneFilePerKeyUnderTheConfigFolder) {
    struct Case {
        const char* keyPath;
        const char* file;
    };
    for (const Case& c : {Case{kProgramKey, "/Kestum/quorle.conf"},
                          Case{"SOFTWARE\\Kestum\\other", "/Kestum/other.conf"},
                          Case{kDesktopKey, "/Control Panel/Desktop.conf"},
                          Case{"Software\\\\Deep\\Er\\", "/Deep/Er.conf"}}) {
        SCOPED_TRACE(c.keyPath);
        // The store is a temporary, gone before the file is read, so the write has to be on disk
        // by the end of this statement.
        SettingsStore(c.keyPath).writeString("Setup", "soundfilename", "x.wav");
        EXPECT_EQ(ReadFile(config_ + c.file), "[Setup]\nsoundfilename=x.wav\n");
    }
}

TEST_F(SettingsStoreTest, MissingFileSectionOrValueGivesTheDefaultAndCreatesNothing) {
    SettingsStore store(kProgramKey);
    EXPECT_EQ(store.readString("Setup", "soundfilename", "dflt"), "dflt");
    EXPECT_EQ(SettingsStore(kDesktopKey).readString("WindowMetrics", "Shell Icon Size", "32"),
              "32");
    EXPECT_TRUE(Entries().isEmpty()) << Entries().join(' ').toStdString();

    // [Other] holds the wanted name and [Setup] exists without it, so a lookup that ignored the
    // section would return "no" instead of the default.
    WriteFile(config_ + "/Kestum/quorle.conf", "[Other]\nsoundfilename=no\n[Setup]\nx=1\n");
    EXPECT_EQ(store.readString("Setup", "soundfilename", "dflt"), "dflt");
    EXPECT_EQ(store.readString("Nothing", "x", "dflt"), "dflt");
    // Only what the test wrote: no lock file, no temporary file.
    EXPECT_EQ(Entries(), QStringList({"/config", "/config/Kestum", "/config/Kestum/quorle.conf"}));
}

// Covers both ways an empty value can arise: typed into the file by hand, and written by the store
// itself.
TEST_F(SettingsStoreTest, AnEmptyValueReadsAsEmptyNotAsTheDefault) {
    WriteFile(config_ + "/Kestum/quorle.conf", "[Setup]\nsoundfilename=\n");
    EXPECT_EQ(SettingsStore(kProgramKey).readString("Setup", "soundfilename", "dflt"), "");

    SettingsStore(kProgramKey).writeString("Setup", "soundfilename", "");
    EXPECT_EQ(SettingsStore(kProgramKey).readString("Setup", "soundfilename", "dflt"), "");
}

// Joins the fixture's private folder with a string parameter, so each value below runs as a test
// with a folder of its own.
class RoundTripTest : public SettingsStoreTest,
                      public ::testing::WithParamInterface<std::string> {};

// The first write makes the second one a replacement rather than an addition. A new store for each
// step means the value has to travel through the file and cannot come from an object's memory.
TEST_P(RoundTripTest, AStoredValueComesBackByteForByte) {
    SettingsStore(kProgramKey).writeString("Setup", "soundfilename", "old value");
    SettingsStore(kProgramKey).writeString("Setup", "soundfilename", GetParam());
    EXPECT_EQ(SettingsStore(kProgramKey).readString("Setup", "soundfilename", "dflt"), GetParam());
}

// The values carry what the INI form or QSettings gives a meaning to: outer blanks, "=", ";", "#",
// quotes, backslashes, "%" and line breaks. A bare a,b would be read as a list, and a leading "@"
// marks a typed value. The bytes \xe9\xff\x80 are not valid UTF-8, and the last value is 70004
// bytes long.
INSTANTIATE_TEST_SUITE_P(
    AwkwardPaths, RoundTripTest,
    ::testing::Values("/opt/quorle/bin/../sounds/33789__mirel__5-beep-c.wav",
                      "  leading and trailing blanks.wav  ", " ", "\t tab.wav\t", "a=b;c#d.wav",
                      "; comment", "# comment", "[Setup]", "\"quoted\".wav", "\"", "'single'",
                      "C:\\Users\\me\\..\\beep.wav", "trailing\\", "a,b, c.wav", "@ByteArray(x)",
                      "@Variant(x)", "@@", "%20%%", "line\nbreak\r\n",
                      "caf\xc3\xa9 \xe2\x99\xaa \xf0\x9f\x94\x94.wav", "latin1 \xe9\xff\x80.wav",
                      "ctrl \x01\x1f\x7f", "%USERPROFILE%\\beep.wav",
                      std::string(70000, 'z') + ".wav"));

// Blanks around "=" are not part of the name or the value, while those inside "Shell Icon Size"
// are. The 16 under [Other] would show up if the section were ignored.
TEST_F(SettingsStoreTest, HandWrittenValuesAreRead) {
    WriteFile(config_ + "/Control Panel/Desktop.conf",
              "[WindowMetrics]\nShell Icon Size = 48\n[Other]\nShell Icon Size=16\n");
    EXPECT_EQ(SettingsStore(kDesktopKey).readString("WindowMetrics", "Shell Icon Size", "32"),
              "48");
}

// Found by fuzz_settings: a key with a slash at an end or a doubled one names the value
// QSettings stores under the key without it, and reads back what was written.
TEST_F(SettingsStoreTest, SlashesAroundAKeyNameTheSameValue) {
    // The line in this section has neither "=" nor a line end, so the write below must also cope
    // with a file that stops in the middle of a line.
    WriteFile(config_ + "/Kestum/quorle.conf", "[WindowMetrics]\nSheS;etup");
    SettingsStore store(kProgramKey);
    EXPECT_EQ(store.readString("Setup", "soundfilename", "none"), "none");
    store.writeString("sound", "/;etup", "a value");
    EXPECT_EQ(store.readString("sound", "/;etup", "none"), "a value");
    EXPECT_EQ(store.readString("sound/", ";etup", "none"), "a value");
    // A new store reads from the file. Section "sound\" and name "//;etup/" come down to the same
    // sound/;etup as the "/;etup" written above, with the backslash counting as a separator too.
    EXPECT_EQ(SettingsStore(kProgramKey).readString("sound\\", "//;etup/", "none"), "a value");
}

TEST_F(SettingsStoreTest, AWriteKeepsTheRestOfTheFile) {
    WriteFile(config_ + "/Kestum/quorle.conf",
              "[General]\nqtkey=1\n\n[Setup]\nother=keep me\nsoundfilename=old\n\n[Zeta]\nz=2\n");
    SettingsStore(kProgramKey).writeString("Setup", "soundfilename", "new");
    SettingsStore store(kProgramKey);
    EXPECT_EQ(store.readString("Setup", "soundfilename", ""), "new");
    EXPECT_EQ(store.readString("Setup", "other", ""), "keep me");
    EXPECT_EQ(store.readString("Zeta", "z", ""), "2");
    // Checked in the raw text because QSettings uses [General] for keys that have no group: the
    // line must stay directly under that header, not merely remain readable somewhere.
    EXPECT_NE(ReadFile(config_ + "/Kestum/quorle.conf").find("[General]\nqtkey=1\n"),
              std::string::npos);
}

// A stored value that is not text must raise an error. Returning the default instead would hide
// that something is there.
TEST_F(SettingsStoreTest, ATypedValueIsAnInvalidDataType) {
    WriteFile(config_ + "/Kestum/quorle.conf",
              "[Setup]\nsoundfilename=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)\n");
    try {
        SettingsStore(kProgramKey).readString("Setup", "soundfilename", "dflt");
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        // The message names the value only, not its section or key path, and callers see exactly
        // this text.
        EXPECT_STREQ(e.what(), "Invalid registry data type: \"soundfilename\"");
    }
}

TEST_F(SettingsStoreTest, AWriteThatCannotCreateItsFileFailsAndLosesNothingElse) {
    // A file where the folder should be: even root cannot create below it.
    WriteFile(config_ + "/Kestum", "not a folder");
    try {
        SettingsStore(kProgramKey).writeString("Setup", "soundfilename", "x.wav");
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Failed to set data for value \"soundfilename\"");
    }
    EXPECT_EQ(ReadFile(config_ + "/Kestum"), "not a folder");
    // With a file in place of the folder nothing can exist below it, so reading treats this as a
    // missing file and not as an error.
    EXPECT_EQ(SettingsStore(kProgramKey).readString("Setup", "soundfilename", "dflt"), "dflt");
}

TEST_F(SettingsStoreTest, WithoutAnAbsoluteConfigHomeTheStoreUsesDotConfigInHome) {
    const std::string home = dir_.path().toStdString() + "/home";
    const char* oldHome = std::getenv("HOME");
    // Copied at once, because the setenv() below may invalidate the pointer that getenv()
    // returned.
    const std::string savedHome = oldHome ? oldHome : "";
    setenv("HOME", home.c_str(), 1);
    for (const char* xdg : {"", "relative/config"}) {
        SCOPED_TRACE(xdg);
        setenv("XDG_CONFIG_HOME", xdg, 1);
        // The value written is the variable's own text, so the passes leave different content: an
        // empty value first, then "relative/config". The second check therefore cannot be met by
        // the first pass's file.
        SettingsStore(kProgramKey).writeString("Setup", "soundfilename", xdg);
        EXPECT_EQ(ReadFile(home + "/.config/Kestum/quorle.conf"),
                  std::string("[Setup]\nsoundfilename=") + xdg + "\n");
    }
    // The third case, no variable at all. HOME still names the temporary home here, so it must be
    // put back only after these two calls.
    unsetenv("XDG_CONFIG_HOME");
    SettingsStore(kProgramKey).writeString("Setup", "soundfilename", "unset");
    EXPECT_EQ(SettingsStore(kProgramKey).readString("Setup", "soundfilename", ""), "unset");
    setenv("HOME", savedHome.c_str(), 1);
}

TEST_F(SettingsStoreTest, WithoutHomeTheStoreUsesThePasswordDatabasesHome) {
    const char* oldHome = std::getenv("HOME");
    const std::string savedHome = oldHome ? oldHome : "";
    unsetenv("XDG_CONFIG_HOME");
    const struct passwd* user = getpwuid(getuid());
    ASSERT_NE(user, nullptr);
    // A key of its own, so that the user's own settings are never touched.
    const std::string name = "QuorleStoreTest" + std::to_string(getpid());
    // Copied into a string before the store runs, since getpwuid() returns a shared record that a
    // later call may overwrite.
    const std::string folder = std::string(user->pw_dir) + "/.config/" + name;
    // The cast gives all three list elements the type const char*; a bare nullptr beside string
    // literals would leave the list without a common type. Null stands for HOME being unset, which
    // differs from its being empty.
    for (const char* home : {static_cast<const char*>(nullptr), "", "relative"}) {
        SCOPED_TRACE(home ? home : "(unset)");
        if (home)
            setenv("HOME", home, 1);
        else
            unsetenv("HOME");
        SettingsStore("software\\" + name + "\\quorle").writeString("Setup", "soundfilename", "x");
        EXPECT_EQ(ReadFile(folder + "/quorle.conf"), "[Setup]\nsoundfilename=x\n");
        // Removed in each pass, so that the next one finds no file and must create it at the same
        // place again.
        QDir(QString::fromStdString(folder)).removeRecursively();
    }
    setenv("HOME", savedHome.c_str(), 1);
}

// A large file is read in one pass of its own where all of it is plain lines; whatever the
// lines, every value and every group reads as QSettings reads them.
TEST_F(SettingsStoreTest, ALargeFileReadsAsQSettingsReadsIt) {
    // The current length serves as the key number, which keeps the keys distinct: the header is 6
    // bytes, so the first line is k6, and its 21 bytes make the next one k27.
    std::string padding = "[Pad]\n";
    while (padding.size() < 300 * 1024)
        padding += "k" + std::to_string(padding.size()) + "=some padding text\n";
    const char* const lines[] = {
        "[Setup]\nsoundfilename=/a b/c.wav\n",
        "[Setup]\nsoundfilename = spaced \t\n",
        "[Setup]\nsoundfilename=\n",
        "[Setup]\nsoundfilename=a\nsoundfilename=b\n",
        "[Setup]\nsoundfilename=a\n[Other]\nx=1\n[Setup]\nsoundfilename=b\n",
        "[Setup]\r\nsoundfilename=crlf\r\n",
        "[Setup]\nsoundfilename=a=b\n",
        "[Setup]\nsoundfilename=tab\there\n",
        "[Setup]\nsoundfilename=caf\xc3\xa9\n",
        "[Setup]\nsound%20filename=blank in key\nsoundfilename=x\n",
        "[Setup]\nsoundfilename=\"quoted ; value\"\n",
        "[Setup]\nsoundfilename=a,b\n",
        "[Setup]\nsoundfilename=C:\\\\x\\tb\n",
        "[Setup]\nsoundfilename=@ByteArray(x)\n",
        "; comment\n[Setup]\nsoundfilename=after a comment\n",
        "[Setup]\nsoundfilename=x ; comment\n",
        "[Setup]\nsoundfilename=x # hash\n",
        "\xEF\xBB\xBF[Setup]\nsoundfilename=bom\n",
        "[General]\nsoundfilename=general\n[Setup]\nsoundfilename=setup\n",
        "[%53etup]\nsoundfilename=escaped section\n",
        "[Setup]\nsound%66ilename=escaped key\n",
        "[Presets]\nsize=2\n1\\name=Tea\n1\\seconds=180\n2\\name=Eggs\n2\\seconds=420\n",
        "[Presets]\n1\\name=Tea\n[Presets]\n3\\name=Soup\n",
    };
    const std::string path = config_ + "/Kestum/quorle.conf";
    for (const char* text : lines) {
        SCOPED_TRACE(text);
        // The lines under test come once before the padding and once after it. This matters for
        // position: the byte order mark starts the file only in the first arrangement and sits in
        // the middle of it in the second.
        for (const bool first : {true, false}) {
            WriteFile(path, first ? text + padding : padding + text);
            SettingsStore store(kProgramKey);
            // A second, independent reader of the same file supplies the expected result, so the
            // table above needs no expected values.
            const QSettings qt(QString::fromStdString(path), QSettings::IniFormat);
            const QVariant expected = qt.value("Setup/soundfilename");
            std::string read;
            try {
                read = store.readString("Setup", "soundfilename", "<none>");
            } catch (const SettingsStoreError&) {
                read = "<not text>";
            }
            // Puts what QSettings returns into the store's terms. An unquoted a,b arrives as the
            // list {"a", "b"} and is joined back to "a,b"; an invalid variant means the value is
            // missing; a type with no text form must match the error caught above.
            const std::string wanted =
                !expected.isValid()                       ? "<none>"
                : expected.typeId() == QMetaType::QString ? expected.toString().toStdString()
                : expected.typeId() == QMetaType::QStringList
                    ? expected.toStringList().join(',').toStdString()
                : expected.typeId() == QMetaType::QByteArray ? expected.toByteArray().toStdString()
                                                             : "<not text>";
            EXPECT_EQ(read, wanted);
            // In the file, the key 1\name under [Presets] is the value name in the group
            // Presets/1, so a group can be addressed as a section without having a header of its
            // own.
            EXPECT_EQ(store.readString("Presets\\1", "name", "<none>"),
                      qt.value("Presets/1/name", "<none>").toString().toStdString());
            // Both lists are sorted because only the set of groups has to agree. A plain value
            // such as size is not a group; the last table entry, with its repeated header, gives 1
            // and 3.
            std::vector<std::string> groups = store.sections("Presets");
            std::sort(groups.begin(), groups.end());
            // A separate object, because beginGroup() changes the prefix for later lookups and qt
            // is const.
            QSettings inPresets(QString::fromStdString(path), QSettings::IniFormat);
            inPresets.beginGroup("Presets");
            QStringList qtGroups = inPresets.childGroups();
            qtGroups.sort();
            std::vector<std::string> wantedGroups;
            for (const QString& group : qtGroups) wantedGroups.push_back(group.toStdString());
            EXPECT_EQ(groups, wantedGroups);
        }
    }
}

// --- Files that are not the store's to replace --------------------------------------

// The exit code of child pid, or nothing when it has not ended within a generous deadline
// (it is then killed).
std::optional<int> ExitCode(pid_t pid) {
    // Polls with WNOHANG, since a plain waitpid() would hang along with the child. The steady
    // clock keeps the deadline true when the system time is changed.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            // SIGKILL cannot be ignored, so this blocking wait ends, and it collects the child so
            // that no zombie remains.
            waitpid(pid, &status, 0);
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Death by a signal is reported as 100 plus its number, for example 109 for SIGKILL, which
    // keeps it apart from the codes 0 to 2 that the actions return.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

// Runs action in a child process and returns its exit code, or nothing when it has not
// ended within a generous deadline (it is then killed), so that a hang fails the case
// instead of stalling the suite.
std::optional<int> InChild(const std::function<int()>& action) {
    const pid_t pid = fork();
    // _exit() skips destructors and exit handlers. The child holds a copy of the fixture, and a
    // normal exit path could delete the temporary folder the parent is still using or flush its
    // buffered output twice.
    if (pid == 0) _exit(action());
    return ExitCode(pid);
}

// 0: written; 1: refused with the store's own error; 2: anything else.
int TryWrite(const std::string& value) {
    // The outcome is returned as a number because a failed expectation inside a child would not
    // reach the parent's test result. The text is compared too, as other errors also derive from
    // std::runtime_error.
    try {
        SettingsStore(kProgramKey).writeString("Setup", "soundfilename", value);
        return 0;
    } catch (const std::runtime_error& e) {
        return std::string(e.what()) == "Failed to set data for value \"soundfilename\"" ? 1 : 2;
    }
}

// 0: the default came back; 1: anything else.
int TryReadGivesDefault() {
    return SettingsStore(kProgramKey).readString("Setup", "soundfilename", "dflt") == "dflt" ? 0
                                                                                             : 1;
}

// What a path is: its kind and, for a link, where it points.
std::string Describe(const std::string& path) {
    struct stat st;
    // lstat() looks at the link itself. With stat(), a link replaced by its target's kind of file
    // would go unnoticed.
    if (lstat(path.c_str(), &st) != 0) return "missing";
    if (S_ISLNK(st.st_mode)) {
        char to[4096];
        const ssize_t n = readlink(path.c_str(), to, sizeof to);
        // readlink() does not end the text with a zero byte, so the string is built from the
        // returned length, and a failed call gives an empty one.
        return "link to " + std::string(to, n > 0 ? static_cast<std::size_t>(n) : 0);
    }
    // Only the file type bits are kept, so permissions are not compared; rdev tells one device
    // from another.
    return "mode " + std::to_string(st.st_mode & S_IFMT) + " rdev " + std::to_string(st.st_rdev);
}

TEST_F(SettingsStoreTest, AWriteClearsSavesLeftByAKilledWriterAndNothingElse) {
    // A writer killed between linking its new file in and renaming it leaves
    // "quorle.conf.xxxxxx"; the next write sweeps those, and only those, away.
    const std::string folder = config_ + "/Kestum/";
    WriteFile(folder + "quorle.conf", "[Setup]\nsoundfilename=old\n");
    // These two end in a dot and six letters or digits. The three below each miss the pattern in
    // one way: a suffix that is too short, one with punctuation in it, or another file's name in
    // front.
    for (const char* name : {"quorle.conf.jlhejj", "quorle.conf.Ab12Cd"})
        WriteFile(folder + name, "[Setup]\nsoundfilename=torn");
    for (const char* name : {"quorle.conf.bak", "quorle.conf.a-b.cd", "other.conf.abcdef"})
        WriteFile(folder + name, "keep");
    SettingsStore(kProgramKey).writeString("Setup", "soundfilename", "new");
    // Hidden files are listed as well, so a lock or temporary file with a leading dot would also
    // fail the comparison.
    EXPECT_EQ(
        QDir(QString::fromStdString(folder)).entryList(QDir::Files | QDir::Hidden),
        (QStringList{"other.conf.abcdef", "quorle.conf", "quorle.conf.a-b.cd", "quorle.conf.bak"}));
}

class HostileFileTest : public SettingsStoreTest {
protected:
    // The folder is made in advance because these tests place something at file_, or lock the
    // folder, before the store has written there.
    void SetUp() override {
        SettingsStoreTest::SetUp();
        folder_ = config_ + "/Kestum";
        file_ = folder_ + "/quorle.conf";
        QDir().mkpath(QString::fromStdString(folder_));
    }
    std::string folder_, file_;
};

TEST_F(HostileFileTest, PipesSocketsDevicesAndLoopsAreNeitherReadNorReplacedAndNothingHangs) {
    const std::string outside = dir_.path().toStdString();
    // A device of our own making when we may (as root a write would replace the real one),
    // else the system's null device, which nobody else may replace.
    std::string device = outside + "/null";
    if (mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) device = "/dev/null";
    const auto makeSocket = [](const std::string& path) {
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The structure is zeroed and the copy stops one byte short, so the path stays terminated.
        path.copy(address.sun_path, sizeof address.sun_path - 1);
        ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        // Closing the descriptor leaves the socket's name in the file system, and that name is all
        // the test needs.
        close(fd);
    };
    struct Case {
        const char* what;
        std::function<void(const std::string& path)> make;
        std::string behind;  // where the link at the path leads, "" for no link
    };
    const Case cases[] = {
        {"a named pipe", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }, ""},
        {"a named pipe behind a link",
         [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }, outside + "/fifo"},
        {"a socket", makeSocket, ""},
        {"a socket behind a link", makeSocket, outside + "/socket"},
        {"a device behind a link", [](const std::string&) {}, device},
        {"a folder", [](const std::string& p) { ASSERT_EQ(mkdir(p.c_str(), 0700), 0); }, ""},
        {"a link to itself", [](const std::string&) {}, file_},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.behind.empty()) {
            c.make(file_);
        } else {
            // A link to itself has no target to make, and the device already exists.
            if (c.behind != file_ && c.behind != device) c.make(c.behind);
            ASSERT_EQ(symlink(c.behind.c_str(), file_.c_str()), 0);
        }
        const std::string before = Describe(file_);
        const std::string behindBefore = c.behind.empty() ? "" : Describe(c.behind);

        // Both calls run in a child since opening a pipe with nobody at the other end can block
        // for ever; the deadline turns that into a failed check.
        EXPECT_EQ(InChild(TryReadGivesDefault), 0);
        EXPECT_EQ(InChild([] { return TryWrite("x.wav"); }), 1);

        EXPECT_EQ(Describe(file_), before);
        if (!c.behind.empty()) {
            EXPECT_EQ(Describe(c.behind), behindBefore);
        }
        // One of the two calls fits whatever is there: rmdir() takes the folder, unlink() anything
        // else, and the other fails without effect. unlink() does not follow links, so a target is
        // removed separately; the device is left alone, as it may be the system's own.
        rmdir(file_.c_str());
        unlink(file_.c_str());
        if (!c.behind.empty() && c.behind != file_ && c.behind != device) unlink(c.behind.c_str());
        // Shows that the refused write left no temporary file, and that the next case starts from
        // an empty folder.
        EXPECT_EQ(EntriesBelow(QString::fromStdString(folder_)), QStringList());
    }
}

// A process holding the folder lock that keeps working (spins), is stopped, or sleeps.
enum class Holder { Working, Stopped, Idle };
// Returns in the parent at once, perhaps before the lock is taken, so callers must wait for it
// with FlockListed(). The child never returns into the test: it runs until it is killed, and the
// kernel then drops its lock.
pid_t HoldFolderLock(const std::string& folder, Holder holder) {
    const pid_t pid = fork();
    if (pid == 0) {
        const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
        if (fd < 0 || flock(fd, LOCK_EX) != 0) _exit(1);
        // Raised after the lock is taken, so a holder seen as stopped is known to hold it.
        if (holder == Holder::Stopped) raise(SIGSTOP);
        if (holder == Holder::Idle) {
            for (;;) pause();
        }
        // Busy for ever; each volatile read is an access the loop may not drop.
        volatile unsigned long spin = 0;
        while (spin == 0) {
        }
    }
    return pid;
}

// Whether the kernel lists a flock() on path, one granted or, with waiting, one waited for.
bool FlockListed(const std::string& path, bool waiting) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0) return false;
    char file[64];
    // The inode is framed by ":" and a blank, as in the listing, so that 12 matches neither 112
    // nor 123. A waiting entry is marked there with "->", which is what the last condition below
    // compares.
    std::snprintf(file, sizeof file, ":%llu ", static_cast<unsigned long long>(st.st_ino));
    std::ifstream locks("/proc/locks");
    std::string line;
    while (std::getline(locks, line))
        if (line.find(" FLOCK ") != std::string::npos && line.find(file) != std::string::npos &&
            (line.find("->") != std::string::npos) == waiting)
            return true;
    return false;
}

// Tests the condition before the time, so one that already holds costs no sleep. False means that
// 20 seconds went by.
template <typename Condition>
bool WaitUntil(Condition condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

TEST_F(HostileFileTest, AWriteWaitsForAHeldFolderLockOnlyBrieflyThenFails) {
    SettingsStore(kProgramKey).writeString("Setup", "soundfilename", "kept.wav");
    // The holder is a process of its own that sleeps: this test's own process, polling for
    // the writer's end, is often runnable on a loaded machine and would pass for a working one.
    const pid_t holder = HoldFolderLock(folder_, Holder::Idle);
    // Without this wait the writer could get the lock before the holder does, and the write would
    // succeed.
    ASSERT_TRUE(WaitUntil([&] { return FlockListed(folder_, false); }));
    EXPECT_EQ(InChild([] { return TryWrite("new.wav"); }), 1);
    // Readers do not wait for writers.
    EXPECT_EQ(SettingsStore(kProgramKey).readString("Setup", "soundfilename", ""), "kept.wav");
    kill(holder, SIGKILL);
    // Once the holder has been collected its descriptors are closed and the lock is free, so the
    // next write has nothing to wait for.
    waitpid(holder, nullptr, 0);
    EXPECT_EQ(TryWrite("new.wav"), 0);
    EXPECT_EQ(SettingsStore(kProgramKey).readString("Setup", "soundfilename", ""), "new.wav");
}

// The bound on the lock is for a stuck holder. One that keeps working however long (a
// loaded machine, a row of writers) is waited for, unless the program is on its way out;
// a stopped one fails the write soon.
TEST_F(HostileFileTest, AWriteWaitsForAWorkingLockHolderButNotForAStoppedOne) {
    struct Case {
        const char* what;
        bool working;
        bool leaving;  // the writer limits its waits, as at exit
        int result;    // as TryWrite gives it
        const char* stored;
    };
    for (const Case& c : {Case{"working", true, false, 0, "new.wav"},
                          Case{"working at exit", true, true, 1, "kept.wav"},
                          Case{"stopped", false, false, 1, "kept.wav"}}) {
        SCOPED_TRACE(c.what);
        // Written while the lock is free; it also resets what the previous case stored, so
        // "kept.wav" below proves that the write changed nothing.
        SettingsStore(kProgramKey).writeString("Setup", "soundfilename", "kept.wav");
        const pid_t holder = HoldFolderLock(folder_, c.working ? Holder::Working : Holder::Stopped);
        ASSERT_GT(holder, 0);
        ASSERT_TRUE(WaitUntil([&] { return FlockListed(folder_, false); }));
        int status = 0;
        if (!c.working) {
            // The lock is listed a moment before the holder stops. WUNTRACED makes waitpid()
            // return at the stop, so the writer cannot meet a holder that still counts as working.
            ASSERT_EQ(waitpid(holder, &status, WUNTRACED), holder);
        }

        const pid_t writer = fork();
        if (writer == 0) {
            // Set in the forked writer only, so the limit does not carry over to this process or
            // to later cases.
            if (c.leaving)
                SettingsStore::limitWaits(std::chrono::steady_clock::now() +
                                          std::chrono::milliseconds(500));
            _exit(TryWrite("new.wav"));
        }
        if (c.working && !c.leaving) {
            // Held past the bound after the writer started waiting, then let go.
            EXPECT_TRUE(WaitUntil([&] { return FlockListed(folder_, true); }));
            std::this_thread::sleep_for(std::chrono::seconds(3));
            kill(holder, SIGKILL);
        }
        // In the other two cases the holder still has the lock at this point, so the writer has to
        // end by giving up on its own.
        const std::optional<int> result = ExitCode(writer);
        // Harmless where the holder was killed above: it has not been collected yet, so its
        // process number cannot have passed to another process.
        kill(holder, SIGKILL);
        waitpid(holder, &status, 0);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(SettingsStore(kProgramKey).readString("Setup", "soundfilename", ""), c.stored);
    }
}

TEST_F(HostileFileTest, ALinkToARegularFileIsWrittenThroughAndStaysALink) {
    const std::string dotfiles = dir_.path().toStdString() + "/dotfiles";
    struct Case {
        const char* what;
        const char* link;      // as stored in the link
        const char* existing;  // the target's content before, nullptr for no target yet
    };
    // The relative link is resolved from the folder it lies in: two steps up from config/Kestum is
    // the temporary folder, which holds dotfiles.
    for (const Case& c :
         {Case{"absolute, to a file", nullptr, "[Other]\nx=1\n"},
          Case{"relative, to a file", "../../dotfiles/quorle.conf", "[Other]\nx=1\n"},
          Case{"to a file not made yet", nullptr, nullptr}}) {
        SCOPED_TRACE(c.what);
        const std::string target = dotfiles + "/quorle.conf";
        // Removes the target left by the case before, which the last case needs to be absent.
        unlink(target.c_str());
        if (c.existing) WriteFile(target, c.existing);
        // Needed by the case without a target, where WriteFile() has not created the folder: the
        // store is to make the file, not the folder it belongs in.
        QDir().mkpath(QString::fromStdString(dotfiles));
        const std::string link = c.link ? c.link : target;
        ASSERT_EQ(symlink(link.c_str(), file_.c_str()), 0);

        EXPECT_EQ(TryWrite("through.wav"), 0);
        // A writer that renamed its new file over the link would leave a regular file here, and
        // the target would keep its old content.
        EXPECT_EQ(Describe(file_), "link to " + link);
        const std::string content = ReadFile(target);
        EXPECT_NE(content.find("soundfilename=through.wav"), std::string::npos) << content;
        if (c.existing) {
            EXPECT_NE(content.find("[Other]\nx=1\n"), std::string::npos) << content;
        }
        EXPECT_EQ(SettingsStore(kProgramKey).readString("Setup", "soundfilename", ""),
                  "through.wav");
        unlink(file_.c_str());
    }
}

TEST_F(SettingsStoreTest, BytesThatAreNotUtf8WrittenByAnotherToolAreReadAsThoseBytes) {
    struct Case {
        const char* line;
        const char* value;
    };
    // A lone \xe9 and \xff\xfe are not valid UTF-8, and \xc3 followed by "(" is a sequence cut
    // short. The second line also shows that outer blanks are dropped while the one before x.wav
    // stays.
    for (const Case& c : {Case{"soundfilename=/tmp/b\xe9p.wav", "/tmp/b\xe9p.wav"},
                          Case{"soundfilename = /tmp/\xff\xfe x.wav  ", "/tmp/\xff\xfe x.wav"},
                          Case{"soundfilename=\xc3(\xa0\xa1", "\xc3(\xa0\xa1"}}) {
        SCOPED_TRACE(c.line);
        // [Other] has the same name with a bad byte of its own, so picking the section must work
        // in a file that is not valid UTF-8 before the wanted line is reached.
        WriteFile(config_ + "/Kestum/quorle.conf",
                  std::string("[Other]\nsoundfilename=\xe9no\n[Setup]\n") + c.line + "\n");
        EXPECT_EQ(SettingsStore(kProgramKey).readString("Setup", "soundfilename", ""), c.value);
    }
    WriteFile(config_ + "/Control Panel/Desktop.conf", "[WindowMetrics]\nShell Icon Size=4\xe9\n");
    EXPECT_EQ(SettingsStore(kDesktopKey).readString("WindowMetrics", "Shell Icon Size", ""),
              "4\xe9");
}

}  // namespace
