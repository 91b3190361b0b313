#include "quorle/start_options.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <QString>
#include <QtGlobal>

#include "session.h"
#include "u_utils.h"
#include "version_info.h"

namespace {

constexpr const char* kUsage =
    "Usage: %s [-dN] [-hN] [-mN] [-sN]\n"
    "A countdown timer in the notification area. N is joined to its option and may\n"
    "have decimals (-h1.5); values above 0 add up and start the countdown at once.\n"
    "\n"
    "  -dN        days\n"
    "  -hN        hours\n"
    "  -mN        minutes\n"
    "  -sN        seconds\n"
    "  --help     show this text and exit\n"
    "  --version  show the version and exit\n"
    "\n"
    "Examples:\n"
    "  %s -m5         five minutes\n"
    "  %s -h1 -m30    an hour and a half\n";

std::string programName(const char* argv0) {
    const std::string name = ExtractFileBareName(argv0 ? argv0 : "");
    return name.empty() ? "quorle" : name;
}

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The program file as started; its version information is read only when a message needs
// it, not on every start.
std::string programFile;

std::string productName() {
    const std::string name = ReadVersionInfo(programFile)->GetVersion("ProductName");
    return name.empty() ? "Pendly" : name;
}

void printNoDesktop(const char* why) {
    std::fprintf(stderr, "%s needs a graphical desktop to show its icon, but %s.\n",
                 productName().c_str(), why);
}

// Qt ends with a fatal message when no platform plugin can open the desktop; that one is
// answered with the program's own line and an exit instead of an abort and a core dump.
QtMessageHandler qtHandler = nullptr;

void onQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg && message.contains(QStringLiteral("Qt platform plugin"))) {
        printNoDesktop("none could be opened");
        std::fflush(stderr);
        std::_Exit(1);
    }
    qtHandler(type, context, message);
}

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}
#endif

}  // namespace

std::optional<int> HandleStartOptions(int argc, char* argv[]) {
    programFile = ProgramFile(argv[0]);
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "--version") == 0) {
            UseParentConsole();
        }
        if (std::strcmp(argv[i], "--help") == 0) {
            const std::string name = programName(argv[0]);
            std::printf(kUsage, name.c_str(), name.c_str(), name.c_str());
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("%s %s\n", productName().c_str(),
                        trimmed(ReadVersionInfo(programFile)->GetVersion("FileVersion")).c_str());
            return 0;
        }
    }
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // A platform chosen by name (offscreen, a given display) is Qt's to open.
    bool platformNamed = isSet("QT_QPA_PLATFORM");
    for (int i = 1; i < argc; ++i) {
        platformNamed |=
            std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0;
    }
    if (!platformNamed && !isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY")) {
        printNoDesktop("neither DISPLAY nor WAYLAND_DISPLAY is set");
        return 1;
    }
#endif
    qtHandler = qInstallMessageHandler(onQtMessage);
    return std::nullopt;
}
