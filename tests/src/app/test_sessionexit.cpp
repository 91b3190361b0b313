// The exit runs once, however many ways ask for it, and a message it reports comes once:
// both windows store the same settings at exit, and a key that cannot be written would
// otherwise say so twice.

#include <stdexcept>
#include <string>
#include <vector>

#include <QString>

#include <gtest/gtest.h>

#include "app/sessionexit.h"
#include "gui/common/errors.h"

namespace {

TEST(SessionExit, RunsOnceAndReportsEachMessageOnce) {
    std::vector<std::string> shown;
    const ErrorReporter previous =
        setErrorReporter([&](const QString& message) { shown.push_back(message.toStdString()); });
    const std::string failed = "Failed to set data for value \"soundfilename\"";
    const std::runtime_error notStored(failed);
    int runs = 0;
    {
        SessionExit exit([&] {
            ++runs;
            reportError(notStored);  // the setup dialog's store
            reportError(notStored);  // the main window's
            reportError(std::runtime_error("Unknown error"));
        });
        exit.run();
        exit.run();
    }
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(shown, (std::vector<std::string>{failed, "Unknown error"}));
    // Afterwards every message is reported again.
    reportError(notStored);
    EXPECT_EQ(shown.size(), 3u);
    setErrorReporter(previous);
}

}  // namespace
