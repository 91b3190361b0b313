// The registry store under HKEY_CURRENT_USER (run under wine in CI). Each test works below
// a key of its own, removed afterwards.

#include <stdexcept>
#include <string>
#include <vector>
#include <windows.h>
// clang-format off
#include <sddl.h>
// clang-format on

#include <gtest/gtest.h>

#include "settings_store.h"

namespace {

class RegistryStoreTest : public ::testing::Test {
protected:
    // Clears what an interrupted run may have left, since some tests check that the key doesn't
    // exist. The result is ignored because the key is usually missing here.
    void SetUp() override { RegDeleteTreeW(HKEY_CURRENT_USER, kWideRoot); }
    void TearDown() override { RegDeleteTreeW(HKEY_CURRENT_USER, kWideRoot); }

    // What another program would store: raw data of the given type.
    static void SetRaw(const wchar_t* ident, DWORD type, const void* data, DWORD size) {
        HKEY key = nullptr;
        // Creates the key and its parents if needed, or opens the existing one. A failed ASSERT
        // leaves only this helper, not the calling test.
        ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, kWideSetup, 0, nullptr, 0, KEY_ALL_ACCESS,
                                  nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        // EXPECT rather than ASSERT, so that the key is still closed after a failure.
        EXPECT_EQ(RegSetValueExW(key, ident, 0, type, static_cast<const BYTE*>(data), size),
                  ERROR_SUCCESS);
        RegCloseKey(key);
    }
    static void SetWide(const wchar_t* ident, DWORD type, const std::wstring& text) {
        // The registry counts bytes and the terminator is stored too: L"x" is 2 characters, so 4
        // bytes.
        SetRaw(ident, type, text.c_str(), static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
    }

    // The value as other programs read it: its type and its UTF-16 data, terminator included.
    struct Raw {
        DWORD type = REG_NONE;
        std::wstring data;
    };
    // Asks for the size first, then for the data. A value that can't be read comes back as
    // REG_NONE with empty data, so a caller's comparison fails instead of reading garbage.
    static Raw GetRaw(const wchar_t* ident) {
        Raw raw;
        DWORD size = 0;
        // RRF_NOEXPAND keeps environment variables in a REG_EXPAND_SZ value as they are stored.
        if (RegGetValueW(HKEY_CURRENT_USER, kWideSetup, ident, RRF_RT_ANY | RRF_NOEXPAND, &raw.type,
                         nullptr, &size) != ERROR_SUCCESS)
            return {};
        // The size is in bytes, the string's length in UTF-16 units.
        raw.data.resize(size / sizeof(wchar_t));
        RegGetValueW(HKEY_CURRENT_USER, kWideSetup, ident, RRF_RT_ANY | RRF_NOEXPAND, &raw.type,
                     raw.data.data(), &size);
        return raw;
    }

    // Opens the key and never creates it, so the check itself can't bring the key into being. Any
    // failure to open counts as absent.
    static bool KeyExists(const wchar_t* path) {
        HKEY key = nullptr;
        if (RegOpenKeyExW(HKEY_CURRENT_USER, path, 0, KEY_READ, &key) != ERROR_SUCCESS)
            return false;
        RegCloseKey(key);
        return true;
    }

    // The store takes narrow text and the Windows calls take wide text, so the same path is
    // spelled twice. Setup, the section the tests pass to the store, is a subkey below it; the
    // three constants must change together.
    static constexpr const char* kKeyPath = "software\\Kestum\\quorle_registry_test";
    static constexpr const wchar_t* kWideRoot = L"software\\Kestum\\quorle_registry_test";
    static constexpr const wchar_t* kWideSetup = L"software\\Kestum\\quorle_registry_test\\Setup";
};

TEST_F(RegistryStoreTest, MissingKeyOrValueGivesTheDefaultAndCreatesNothing) {
    SettingsStore store(kKeyPath);
    EXPECT_EQ(store.readString("Setup", "soundfilename", "dflt"), "dflt");
    EXPECT_FALSE(KeyExists(kWideRoot));

    // Now the section's key exists but lacks the wanted value, which is a different path through
    // the lookup than a missing key.
    SetWide(L"other", REG_SZ, L"x");
    EXPECT_EQ(store.readString("Setup", "soundfilename", "dflt"), "dflt");
    EXPECT_EQ(store.readString("Nothing", "soundfilename", "dflt"), "dflt");
    EXPECT_FALSE(KeyExists(L"software\\Kestum\\quorle_registry_test\\Nothing"));
}

TEST_F(RegistryStoreTest, EmptyValuesReadAsEmptyNotAsTheDefault) {
    SettingsStore store(kKeyPath);
    store.writeString("Setup", "soundfilename", "");
    EXPECT_EQ(GetRaw(L"soundfilename").type, static_cast<DWORD>(REG_SZ));
    EXPECT_EQ(store.readString("Setup", "soundfilename", "dflt"), "");

    // Zero bytes, without even a terminator, must still count as a present, empty string.
    SetRaw(L"soundfilename", REG_SZ, nullptr, 0);  // no data at all
    EXPECT_EQ(store.readString("Setup", "soundfilename", "dflt"), "");
}

// Written through the store, the value is a real UTF-16 string that every other program
// (regedit, reg query) reads as the same text, and it reads back byte for byte.
class RegistryRoundTripTest : public RegistryStoreTest,
                              public ::testing::WithParamInterface<const char*> {};

TEST_P(RegistryRoundTripTest, StoresUtf16AndReadsBackByteForByte) {
    const std::string path = GetParam();
    // Writing and reading use separate temporary stores, so the text read back can't come from
    // state kept in one object.
    SettingsStore(kKeyPath).writeString("Setup", "soundfilename", path);

    const Raw raw = GetRaw(L"soundfilename");
    EXPECT_EQ(raw.type, static_cast<DWORD>(REG_SZ));
    // With an explicit length the conversion counts no terminator, which is why one is appended
    // before the comparison below.
    const int wideLength =
        MultiByteToWideChar(CP_UTF8, 0, path.data(), static_cast<int>(path.size()), nullptr, 0);
    std::wstring expected(static_cast<std::size_t>(wideLength), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, path.data(), static_cast<int>(path.size()), expected.data(),
                        wideLength);
    EXPECT_EQ(raw.data, expected + L'\0');

    EXPECT_EQ(SettingsStore(kKeyPath).readString("Setup", "soundfilename", "dflt"), path);
}

// The paths cover a ".." that must not be resolved, trailing blanks that must not be trimmed, and
// UTF-8 characters of two, three and four bytes. The four-byte one becomes two UTF-16 units, a
// surrogate pair.
INSTANTIATE_TEST_SUITE_P(Paths, RegistryRoundTripTest,
                         ::testing::Values("C:\\Tools\\bin\\..\\sounds\\33789__mirel__5-beep-c.wav",
                                           "beep.wav  ", "C:\\J\xC3\xB6rg\\t\xC3\xB6n.wav",
                                           "D:\\\xE9\x9F\xB3\xE6\xA5\xBD\\\xE3\x83\x99\xE3\x83"
                                           "\xAB.wav",
                                           "C:\\\xF0\x9F\x94\x94\\alarm.wav"));

TEST_F(RegistryStoreTest, ReadsWhatOtherProgramsStored) {
    SettingsStore store(kKeyPath);
    // The reverse direction: stored as UTF-16 by someone else, read as UTF-8. U+00F6 becomes C3 B6
    // and U+97F3 becomes E9 9F B3.
    SetWide(L"soundfilename", REG_SZ, L"C:\\J\u00F6rg\\\u97F3.wav");
    EXPECT_EQ(store.readString("Setup", "soundfilename", "dflt"),
              "C:\\J\xC3\xB6rg\\\xE9\x9F\xB3.wav");

    // Unexpanded, as stored.
    SetWide(L"soundfilename", REG_EXPAND_SZ, L"%USERPROFILE%\\beep.wav");
    EXPECT_EQ(store.readString("Setup", "soundfilename", "dflt"), "%USERPROFILE%\\beep.wav");

    // These two bytes are also the UTF-16 text "7", so only the value's type can tell that it must
    // be refused.
    const BYTE binary[] = {'7', 0};
    SetRaw(L"soundfilename", REG_BINARY, binary, sizeof binary);
    try {
        store.readString("Setup", "soundfilename", "dflt");
        FAIL() << "no error for a REG_BINARY value";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Invalid registry data type: \"soundfilename\"");
    }
}

// Numbers typed into regedit or stored by "reg add /t REG_DWORD" read as the text this
// program writes for them; data of a number's type but not its size is no number.
TEST_F(RegistryStoreTest, NumbersReadAsTheirDecimalText) {
    struct Case {
        DWORD type;
        std::vector<BYTE> data;
        const char* text;  // nullptr: the wrong type
    };
    // The bytes are in stored order. For REG_DWORD the lowest comes first: 0x2C + 0x01 * 256 = 44
    // + 256 = 300; the big-endian type holds the same number reversed. Values are unsigned, so
    // four FF bytes give 4294967295 and not -1, and a lone top bit in a REG_QWORD gives 2 to the
    // power of 63. The last three rows have a size that doesn't fit their type.
    const Case cases[] = {
        {REG_DWORD, {0, 0, 0, 0}, "0"},
        {REG_DWORD, {0x2C, 0x01, 0, 0}, "300"},
        {REG_DWORD, {0xFF, 0xFF, 0xFF, 0xFF}, "4294967295"},
        {REG_DWORD_BIG_ENDIAN, {0, 0, 0x01, 0x2C}, "300"},
        {REG_QWORD, {0x2C, 0x01, 0, 0, 0, 0, 0, 0}, "300"},
        {REG_QWORD, {0, 0, 0, 0, 0, 0, 0, 0x80}, "9223372036854775808"},
        {REG_DWORD, {0x2C, 0x01}, nullptr},
        {REG_DWORD, {0x2C, 0x01, 0, 0, 0, 0, 0, 0}, nullptr},
        {REG_QWORD, {0x2C, 0x01, 0, 0}, nullptr},
    };
    SettingsStore store(kKeyPath);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << ", " << c.data.size() << " bytes");
        // The same value name is overwritten in each round, with its type as well as its data.
        SetRaw(L"repeatseconds", c.type, c.data.data(), static_cast<DWORD>(c.data.size()));
        if (c.text) {
            EXPECT_EQ(store.readString("Setup", "repeatseconds", "dflt"), c.text);
            continue;
        }
        try {
            store.readString("Setup", "repeatseconds", "dflt");
            // Doesn't leave the test, so the remaining rows still run.
            ADD_FAILURE() << "no error";
        } catch (const SettingsStoreError& e) {
            EXPECT_EQ(e.kind(), SettingsStoreError::Kind::WrongType);
            EXPECT_EQ(e.ident(), "repeatseconds");
        }
    }
}

TEST_F(RegistryStoreTest, AKeyThatCannotBeCreatedIsAWriteError) {
    // A key name longer than the registry's 255 characters.
    const std::string tooLong = std::string(kKeyPath) + "\\" + std::string(300, 'k');
    try {
        SettingsStore(tooLong).writeString("Setup", "soundfilename", "x.wav");
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        // The message names the value being written, although it is the key that can't be created.
        EXPECT_STREQ(e.what(), "Failed to set data for value \"soundfilename\"");
    }
}

// An administrator's policy may leave the user a key to read but not to write.
TEST_F(RegistryStoreTest, AReadOnlyKeyIsReadAndRefusesWrites) {
    // Must come before the access is cut, because SetWide opens the key with full rights.
    SetWide(L"soundfilename", REG_SZ, L"C:\\kept.wav");
    // Replaces the access list of the Setup key with the one given as SDDL text. The conversion
    // allocates the descriptor, which is released with LocalFree.
    const auto setAccess = [](const wchar_t* sddl) {
        PSECURITY_DESCRIPTOR descriptor = nullptr;
        ASSERT_TRUE(ConvertStringSecurityDescriptorToSecurityDescriptorW(sddl, SDDL_REVISION_1,
                                                                         &descriptor, nullptr));
        HKEY key = nullptr;
        // Asks for WRITE_DAC alone. Windows grants that right to a key's owner whatever the list
        // says, so access can be given back after it was reduced to reading.
        ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, kWideSetup, 0, WRITE_DAC, &key), ERROR_SUCCESS);
        EXPECT_EQ(RegSetKeySecurity(key, DACL_SECURITY_INFORMATION, descriptor), ERROR_SUCCESS);
        RegCloseKey(key);
        LocalFree(descriptor);
    };
    // The P blocks entries inherited from the parent key, which could otherwise still allow
    // writing.
    setAccess(L"D:P(A;;KR;;;WD)");  // everyone may read, nobody may write
    // A destructor restores access on every way out of the test, including the return inside
    // FAIL(). It runs before TearDown, which needs the rights to delete the tree.
    struct Writable {
        decltype(setAccess)& set;
        ~Writable() { set(L"D:P(A;;KA;;;WD)"); }  // so the key can be removed again
    } writable{setAccess};

    SettingsStore store(kKeyPath);
    EXPECT_EQ(store.readString("Setup", "soundfilename", "dflt"), "C:\\kept.wav");
    try {
        store.writeString("Setup", "soundfilename", "x.wav");
        FAIL() << "no error for a key that cannot be written";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Failed to set data for value \"soundfilename\"");
    }
    // The refused write must leave the old value whole. Reading it needs no more than the rights
    // still granted here.
    EXPECT_EQ(GetRaw(L"soundfilename").data, std::wstring(L"C:\\kept.wav") + L'\0');
}

}  // namespace
