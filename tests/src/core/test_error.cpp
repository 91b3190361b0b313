// The core's errors: their English text, each argument put in once where its place is.

#include <gtest/gtest.h>

#include "core/error.h"

namespace {

// The first argument itself contains %2 and %1, and the expected text keeps both: filling in the
// places must not scan text that was already put in. An empty argument still gets its quotes.
TEST(Error, EnglishTextHoldsTheArgumentsAsGiven) {
    const struct {
        ErrorKind kind;
        std::vector<std::string> arguments;
        const char* what;
    } cases[] = {
        {ErrorKind::FileOpen, {"C:\\a %2 %1.wav"}, "Unable to open file \"C:\\a %2 %1.wav\""},
        {ErrorKind::InvalidInteger, {""}, "\"\" is an invalid integer"},
        {ErrorKind::PlayingTimeRange,
         {"9000000000", "1"},
         "Range check error: the WAV sound's playing time does not fit 32 bits "
         "(9000000000 bytes at 1 bytes per second)"},
        {ErrorKind::StreamRead, {}, "Stream read error"},
        {ErrorKind::ValueType, {"100%"}, "Invalid registry data type: \"100%\""},
        {ErrorKind::Unknown, {}, "Unknown error"},
    };
    for (const auto& c : cases) {
        const Error error(c.kind, c.arguments);
        EXPECT_STREQ(error.what(), c.what);
        EXPECT_EQ(error.kind(), c.kind);
        // The arguments stay readable unaltered beside the finished text, here even for kinds that
        // take none, where the list is empty.
        EXPECT_EQ(error.arguments(), c.arguments);
    }
}

}  // namespace
