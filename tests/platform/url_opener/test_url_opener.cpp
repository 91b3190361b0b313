#include <chrono>
#include <csignal>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include "url_opener.h"

namespace {

using namespace std::chrono_literals;

QCoreApplication& app() {
    static int argc = 1;
    static char name[] = "test";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* instance = new QCoreApplication(argc, argv);
    return *instance;
}

// A folder holding a stand-in xdg-open made of body, first on PATH for the test. Each run
// writes its argument and process id beside it.
class StandInOpener {
public:
    explicit StandInOpener(const char* body) : path_(qgetenv("PATH")) {
        if (body) {
            QFile script(dir_.filePath(QStringLiteral("xdg-open")));
            script.open(QIODevice::WriteOnly);
            script.write(QByteArray("#!/bin/sh\necho \"$1\" > \"$(dirname \"$0\")/given\"\n"
                                    "echo $$ > \"$(dirname \"$0\")/pid\"\n") +
                         body + "\n");
            script.close();
            script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        // Only the folder and the system's tools: no real xdg-open can answer.
        qputenv("PATH", (dir_.path() + QStringLiteral(":/bin:/usr/bin")).toLocal8Bit());
        if (!body) qputenv("PATH", dir_.path().toLocal8Bit());
    }
    ~StandInOpener() {
        // One left running (the hanging opener) goes with the test.
        if (const QByteArray pid = read("pid"); !pid.isEmpty()) ::kill(pid.toInt(), SIGKILL);
        qputenv("PATH", path_);
    }
    QByteArray read(const char* name) const {
        QFile file(dir_.filePath(QString::fromLatin1(name)));
        return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray();
    }

private:
    QTemporaryDir dir_;
    QByteArray path_;
};

struct OpenerCase {
    const char* name;
    const char* body;  // nullptr: no xdg-open at all
    bool opened;
};

class UrlOpenerTest : public testing::TestWithParam<OpenerCase> {};

TEST_P(UrlOpenerTest, AnErrorOfTheOpenerIsAFailure) {
    app();
    const StandInOpener opener(GetParam().body);
    const QUrl page =
        QUrl::fromLocalFile(QStringLiteral("/usr/share/pendly/html/welcome page.html"));
    EXPECT_EQ(openUrlInBrowser(page, 300ms), GetParam().opened);
    if (GetParam().body) {
        EXPECT_EQ(opener.read("given"), page.toEncoded());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Openers, UrlOpenerTest,
    testing::Values(OpenerCase{"Opens", "exit 0", true},
                    // xdg-open's codes: 3 no tool found for the address, 4 the tool failed.
                    OpenerCase{"NoBrowser", "exit 3", false},
                    OpenerCase{"BrowserFails", "exit 4", false},
                    OpenerCase{"AnyError", "exit 1", false},
                    OpenerCase{"Killed", "kill -9 $$", false},
                    OpenerCase{"Missing", nullptr, false},
                    // Still running at the bound: a browser kept in the foreground.
                    OpenerCase{"StillRunning", "exec sleep 60", true}),
    [](const testing::TestParamInfo<OpenerCase>& info) { return info.param.name; });

}  // namespace
