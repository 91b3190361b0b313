/*
 * Handles the parts of a start that need no application object: answering the printing options,
 * refusing to run without a desktop, and naming arguments that were ignored. handleStartOptions
 * must run first, because it fills programFile, which the version lookup and
 * reportIgnoredArguments read. When it lets the start go on, it leaves onQtMessage installed, so a
 * platform plugin failure later still ends with printNoDesktop's line and status 1.
 */
#include "app/startoptions.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "core/countdown.h"
#include "core/filenames.h"
#include "core/numbers.h"
#include "gui/common/product.h"
#include "gui/common/translations.h"
#include "session.h"
#include "version_info.h"

namespace {

// Only marked for translation here; the lookup happens in handleStartOptions. One arg() call there
// fills every %1, so all of them show the same program name.
const char* const kUsage = QT_TRANSLATE_NOOP(
    "StartOptions",
    "Usage: %1 [-dN] [-hN] [-mN] [-sN]\n"
    "A countdown timer in the notification area. N is joined to its option and may\n"
    "have decimals (-h1.5). For each option the last value counts (-m5 -m3 is 3\n"
    "minutes); different options add up, and a total above 0 starts the countdown.\n"
    "\n"
    "  -dN        days\n"
    "  -hN        hours\n"
    "  -mN        minutes\n"
    "  -sN        seconds\n"
    "  --help     show this text and exit\n"
    "  --version  show the version and exit\n"
    "\n"
    "Examples:\n"
    "  %1 -m5         five minutes\n"
    "  %1 -h1 -m30    an hour and a half\n");

// A null argv[0] and one without a base name both fall back to the fixed name, so messages never
// start with an empty word.
std::string programName(const char* argv0) {
    const std::string name = fileBaseName(argv0 ? argv0 : "");
    return name.empty() ? "quorle" : name;
}

// Strips spaces only, not tabs or line ends. For "  1.2 " the first kept index is 2 and the last
// 4, so 4 - 2 + 1 = 3 characters remain.
std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The program file as started; its version information is read only when a message needs
// it, not on every start.
std::string programFile;

std::string versionProductName() {
    const std::string name = readVersionInfo(programFile)->getVersion("ProductName");
    return name.empty() ? productName().toStdString() : name;
}

// The reason is a clause already translated by the caller; it lands before the final full stop, so
// it carries none itself.
void printNoDesktop(const QString& why) {
    const QString line =
        translate("StartOptions", "%1 needs a graphical desktop to show its icon, but %2.\n")
            .arg(QString::fromStdString(versionProductName()), why);
    std::fputs(line.toLocal8Bit().constData(), stderr);
}

// Qt ends with a fatal message when no platform plugin can open the desktop; that one is
// answered with the program's own line and an exit instead of an abort and a core dump.
QtMessageHandler qtHandler = nullptr;

void onQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg && message.contains(QStringLiteral("Qt platform plugin"))) {
        printNoDesktop(translate("StartOptions", "none could be opened"));
        // _Exit neither flushes streams nor runs destructors or exit handlers, so the line has to
        // be pushed out first.
        std::fflush(stderr);
        std::_Exit(1);
    }
    // Everything else, other fatal messages included, goes on to the handler that was installed
    // before.
    qtHandler(type, context, message);
}

// A platform chosen by name (offscreen, a given display) is Qt's to open.
bool platformNamed(int argc, char* argv[]) {
    const char* const variable = std::getenv("QT_QPA_PLATFORM");
    // A variable that is set but empty counts as no choice.
    bool named = variable && *variable;
    for (int i = 1; i < argc; ++i)
        named |= std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0;
    return named;
}

}  // namespace

std::optional<int> handleStartOptions(int argc, char* argv[]) {
    // Set before the loop, since --version already reads it.
    programFile = ownProgramFile(argv[0]);
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "--version") == 0) {
            useParentConsole();
        }
        if (std::strcmp(argv[i], "--help") == 0) {
            const std::string name = programName(argv[0]);
            const QString usage =
                translate("StartOptions", kUsage).arg(QString::fromLocal8Bit(name.c_str()));
            std::fputs(usage.toLocal8Bit().constData(), stdout);
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("%s %s\n", versionProductName().c_str(),
                        trimmed(readVersionInfo(programFile)->getVersion("FileVersion")).c_str());
            return 0;
        }
    }
    // Checked after the loop, so that --help and --version also work without a desktop.
    if (!desktopNamedInEnvironment() && !platformNamed(argc, argv)) {
        printNoDesktop(translate("StartOptions", "neither DISPLAY nor WAYLAND_DISPLAY is set"));
        return 1;
    }
    qtHandler = qInstallMessageHandler(onQtMessage);
    return std::nullopt;
}

void reportIgnoredArguments(const std::vector<std::string>& arguments) {
    // The views point at the string literals in kSpanOptions, which live as long as the program.
    std::vector<std::string_view> options;
    for (const SpanOption& o : kSpanOptions) options.emplace_back(o.option);
    const std::vector<std::string> ignored = ignoredArguments(options, arguments);
    if (ignored.empty()) return;
    QStringList quoted;
    for (const std::string& argument : ignored) {
        quoted << QLatin1Char('"') + QString::fromLocal8Bit(argument.c_str()) + QLatin1Char('"');
    }
    // Both values go into one arg() call, which replaces in a single pass: an argument typed as
    // "%1" is shown as it is, not filled in again.
    const QString line =
        translate("StartOptions",
                  "%1: ignored %2; write each number joined to its option, as in -m5 or -h1.5\n")
            .arg(QString::fromStdString(programName(programFile.c_str())),
                 quoted.join(QLatin1Char(' ')));
    std::fputs(line.toLocal8Bit().constData(), stderr);
}
