// What the clock reads from /proc: the process's start and the boot's name.

#include <cctype>
#include <string>

#include <sys/prctl.h>

#include <gtest/gtest.h>

#include "boot_clock.h"

namespace {

// A test process is younger than ten minutes; a wrong field of /proc/self/stat gives 0 or
// something near the machine's uptime or its memory size.
void ExpectPlausibleAge() {
    const std::int64_t age = processAgeMilliseconds();
    EXPECT_GT(age, 0);
    EXPECT_LT(age, 10 * 60 * 1000);
}

TEST(ProcessAge, ReadWhateverTheCommandName) {
    char name[16] = {};
    ASSERT_EQ(prctl(PR_GET_NAME, name), 0);
    ExpectPlausibleAge();
    // The name stands in parentheses among the fields and may hold spaces and parentheses.
    for (const char* odd : {"a) b c d e f (g", "x ) 1 2 3", "))", "( )"}) {
        SCOPED_TRACE(odd);
        ASSERT_EQ(prctl(PR_SET_NAME, odd), 0);
        ExpectPlausibleAge();
    }
    prctl(PR_SET_NAME, name);
}

TEST(BootId, TheSameUuidEachTime) {
    const std::string id = bootId();
    ASSERT_EQ(id.size(), 36u) << id;
    for (std::size_t i = 0; i < id.size(); ++i) {
        if (i == 8 || i == 13 || i == 18 || i == 23)
            EXPECT_EQ(id[i], '-') << id;
        else
            EXPECT_TRUE(std::isxdigit(static_cast<unsigned char>(id[i]))) << id;
    }
    EXPECT_EQ(bootId(), id);
}

}  // namespace
