// The boot's name on Windows (run under wine in CI): the boot count Windows keeps in the
// registry, which wine does not keep; the test stores one where Windows would.

#include <cctype>
#include <optional>
#include <string>
#include <windows.h>

#include <gtest/gtest.h>

#include "boot_clock.h"

namespace {

constexpr const wchar_t* kPrefetch =
    L"SYSTEM\\CurrentControlSet\\Control\\Session Manager\\Memory Management\\PrefetchParameters";

std::optional<DWORD> storedCount() {
    DWORD count = 0;
    DWORD size = sizeof count;
    if (RegGetValueW(HKEY_LOCAL_MACHINE, kPrefetch, L"BootId", RRF_RT_REG_DWORD, nullptr, &count,
                     &size) != ERROR_SUCCESS)
        return std::nullopt;
    return count;
}

// Stores the boot count (or removes it) for the test and puts back what was there.
class BootCountTest : public ::testing::Test {
protected:
    void SetUp() override { kept_ = storedCount(); }
    void TearDown() override {
        if (kept_)
            Store(*kept_);
        else
            RegDeleteKeyValueW(HKEY_LOCAL_MACHINE, kPrefetch, L"BootId");
    }
    // False where the user may not write there (Windows without administrator rights).
    static bool Store(DWORD count) {
        HKEY key = nullptr;
        if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, kPrefetch, 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                            &key, nullptr) != ERROR_SUCCESS)
            return false;
        const bool stored =
            RegSetValueExW(key, L"BootId", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&count),
                           sizeof count) == ERROR_SUCCESS;
        RegCloseKey(key);
        return stored;
    }

private:
    std::optional<DWORD> kept_;
};

// What a countdown record takes as a boot's name.
void ExpectRecordable(const std::string& id) {
    for (const char c : id)
        EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)) || c == '-') << id;
}

TEST_F(BootCountTest, TheBootCountNamesTheBootOnThisMachine) {
    if (!Store(41)) GTEST_SKIP() << "HKEY_LOCAL_MACHINE cannot be written here";
    const std::string first = bootId();
    ASSERT_FALSE(first.empty());
    ExpectRecordable(first);
    EXPECT_EQ(first.substr(first.size() - 3), "-41") << first;
    EXPECT_GT(first.size(), 3u) << "no machine in " << first;  // wine has a MachineGuid
    EXPECT_EQ(bootId(), first);

    ASSERT_TRUE(Store(42));
    const std::string next = bootId();
    EXPECT_NE(next, first);
    EXPECT_EQ(next.substr(0, next.size() - 2), first.substr(0, first.size() - 2));

    // Without the count there is no name, and a record falls back on the wall clock.
    ASSERT_EQ(RegDeleteKeyValueW(HKEY_LOCAL_MACHINE, kPrefetch, L"BootId"), ERROR_SUCCESS);
    EXPECT_EQ(bootId(), "");
}

TEST(BootClock, TheSameNameForTheWholeRunAndAClockThatNeverGoesBack) {
    const std::string id = bootId();
    ExpectRecordable(id);
    std::int64_t last = bootClockMilliseconds();
    EXPECT_GE(last, 0);
    for (int i = 0; i < 1000; ++i) {
        const std::int64_t now = bootClockMilliseconds();
        ASSERT_GE(now, last);
        last = now;
    }
    EXPECT_EQ(bootId(), id);
}

}  // namespace
