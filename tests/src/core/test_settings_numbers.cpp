// Settings another program stored in the registry as numbers (regedit's "DWORD value",
// "reg add /t REG_DWORD"), read by the core (run under wine in CI). Works on the program's
// own key in the test's wine prefix and removes what it stored.

#include <string>
#include <vector>
#include <windows.h>

#include <gtest/gtest.h>

#include "core/settings.h"

namespace {

constexpr const wchar_t* kProgram = L"software\\Kestum\\quorle";

class SettingsNumbersTest : public ::testing::Test {
protected:
    // Clears beforehand as well, so values left by a run that was cut short cannot change the
    // result.
    void SetUp() override { Clear(); }
    void TearDown() override { Clear(); }
    static void Clear() {
        // Just these two trees are removed, so a test that stores in another section must add it
        // here. The result is ignored because a missing key, the normal case before a test, is
        // also reported as an error.
        for (const wchar_t* section :
             {L"software\\Kestum\\quorle\\Presets", L"software\\Kestum\\quorle\\Alarm"})
            RegDeleteTreeW(HKEY_CURRENT_USER, section);
    }
    static void Set(const std::wstring& section, const wchar_t* ident, DWORD type, const void* data,
                    DWORD size) {
        const std::wstring path = std::wstring(kProgram) + L"\\" + section;
        // RegSetKeyValueW creates the key if it is missing, so nested sections such as Presets\1
        // need no preparation. A failed ASSERT leaves this helper only; the calling test is marked
        // failed but goes on.
        ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, path.c_str(), ident, type, data, size),
                  ERROR_SUCCESS);
    }
    static void SetNumber(const std::wstring& section, const wchar_t* ident, DWORD value) {
        Set(section, ident, REG_DWORD, &value, sizeof value);
    }
    static void SetText(const std::wstring& section, const wchar_t* ident,
                        const std::wstring& text) {
        // The size is in bytes and includes the terminating zero: "Tea" takes (3 + 1) * 2 = 8 with
        // Windows' two-byte wchar_t.
        Set(section, ident, REG_SZ, text.c_str(),
            static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
    }
    static void SetBinary(const std::wstring& section, const wchar_t* ident) {
        const BYTE data[] = {1, 2, 3};
        Set(section, ident, REG_BINARY, data, sizeof data);
    }
};

TEST_F(SettingsNumbersTest, PresetsStoredAsNumbersLoad) {
    // The three presets store their seconds as DWORD, text and QWORD, so one list must accept all
    // three forms side by side.
    SetNumber(L"Presets", L"size", 3);
    SetText(L"Presets\\1", L"name", L"Tea");
    SetNumber(L"Presets\\1", L"seconds", 180);
    SetText(L"Presets\\2", L"name", L"Eggs");
    SetText(L"Presets\\2", L"seconds", L"300");
    SetText(L"Presets\\3", L"name", L"Pasta");
    // Little-endian: 0x38 + 0x04 * 256 = 56 + 1024 = 1080. The size is given as 8 because the data
    // contains zero bytes.
    Set(L"Presets\\3", L"seconds", REG_QWORD, "\x38\x04\0\0\0\0\0\0", 8);  // 1080

    Settings settings("C:\\quorle\\bin\\quorle.exe");
    ::testing::internal::CaptureStderr();
    settings.loadPresets();
    // Numbers must load silently; a report here would mean that they were taken for unreadable
    // values.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    const std::vector<Settings::Preset> expected = {{"Tea", 180}, {"Eggs", 300}, {"Pasta", 1080}};
    // Fatal, because the loop below indexes the list by the expected size.
    ASSERT_EQ(settings.presets().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(settings.presets()[i].name, expected[i].name);
        EXPECT_EQ(settings.presets()[i].seconds, expected[i].seconds);
    }
}

TEST_F(SettingsNumbersTest, AlarmChoicesStoredAsNumbersLoad) {
    SetText(L"Alarm", L"untildismissed", L"true");
    SetNumber(L"Alarm", L"repeatseconds", 45);
    Settings settings("C:\\quorle\\bin\\quorle.exe");
    settings.loadAlarm();
    EXPECT_TRUE(settings.alarm().untilDismissed);
    EXPECT_EQ(settings.alarm().repeatSeconds, 45);
}

// A value of a type that holds neither text nor a number is left out and named once, however
// often the settings are loaded.
TEST_F(SettingsNumbersTest, AnUnreadableValueIsNamedOnceAndLeftOut) {
    SetBinary(L"Alarm", L"repeatseconds");
    SetNumber(L"Presets", L"size", 2);
    SetText(L"Presets\\1", L"name", L"Tea");
    SetBinary(L"Presets\\1", L"seconds");
    SetText(L"Presets\\2", L"name", L"Eggs");
    SetNumber(L"Presets\\2", L"seconds", 300);

    // The second round of loads below runs on this same object: the unreadable values are not
    // named again, while the summary of presets left out comes with each load.
    Settings settings("C:\\quorle\\bin\\quorle.exe");
    ::testing::internal::CaptureStderr();
    settings.loadAlarm();
    settings.loadPresets();
    // Preset 1 appears twice, for two reasons: its seconds cannot be read, and without them the
    // entry counts as broken. The lines follow the order of the two load calls.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "quorle: setting Alarm\\repeatseconds left out: Invalid registry data type: "
              "\"repeatseconds\"\n"
              "quorle: setting Presets\\1\\seconds left out: Invalid registry data type: "
              "\"seconds\"\n"
              "quorle: presets left out: broken (no name of 1 to 40 characters, or no span) 1\n");
    // An unreadable number leaves 0 here and does not stop the rest from loading.
    EXPECT_EQ(settings.alarm().repeatSeconds, 0);
    ASSERT_EQ(settings.presets().size(), 1u);
    EXPECT_EQ(settings.presets()[0].name, "Eggs");

    ::testing::internal::CaptureStderr();
    settings.loadAlarm();
    settings.loadPresets();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "quorle: presets left out: broken (no name of 1 to 40 characters, or no span) 1\n");

    // The size itself: no list at all, and it says so.
    SetBinary(L"Presets", L"size");
    ::testing::internal::CaptureStderr();
    settings.loadPresets();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "quorle: setting Presets\\size left out: Invalid registry data type: \"size\"\n");
    // The list still held Eggs from the load before, so a load replaces the old list even when it
    // finds nothing to read.
    EXPECT_TRUE(settings.presets().empty());
}

}  // namespace
