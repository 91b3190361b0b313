/*
 * Checks that version lookups ignore case but otherwise need the whole key, and that a missing key
 * gives an empty string. The table tests build their VersionTable in memory, while the
 * ReadVersionInfo tests go through readVersionInfo and compare with the EXPECTED_ macros set by
 * the build. Which of those is compiled depends on the platform: Windows reads real executables,
 * other systems pass a path that need not exist.
 */
#ifdef _WIN32
#include <filesystem>
#include <fstream>
#include <windows.h>
namespace fs = std::filesystem;
#endif

#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "version_info.h"

namespace {

struct KeyCase {
    const char* key;
    const char* expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in KeyCase's namespace; a
// failing case then shows its key.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << '"' << c.key << '"'; }

class VersionTableKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(VersionTableKeys, MatchesKeysWithoutRegardToCase) {
    // The blank after "1.0" must survive the lookup. "Comments" is present but empty, and reads
    // the same as the absent "CompanyName".
    const VersionTable table({{"ProductName", "Pendly"},
                              {"FileVersion", "1.0 "},
                              {"LegalCopyright", "Copyright (C) nobody"},
                              {"Comments", ""}});
    EXPECT_EQ(table.getVersion(GetParam().key), GetParam().expected);
}

// "ProductNam" and "ProductNameX" are one letter short and one too long, so a prefix match would
// fail here.
INSTANTIATE_TEST_SUITE_P(
    Keys, VersionTableKeys,
    ::testing::Values(KeyCase{"ProductName", "Pendly"}, KeyCase{"PRODUCTNAME", "Pendly"},
                      KeyCase{"productname", "Pendly"}, KeyCase{"FileVersion", "1.0 "},
                      KeyCase{"LegalCopyRight", "Copyright (C) nobody"}, KeyCase{"Comments", ""},
                      KeyCase{"CompanyName", ""}, KeyCase{"ProductNam", ""},
                      KeyCase{"ProductNameX", ""}, KeyCase{"", ""}));

TEST(VersionTable, EmptyTableHasNoValues) {
    const VersionTable none;
    EXPECT_EQ(none.getVersion("ProductName"), "");
    EXPECT_EQ(none.getVersion("FileVersion"), "");
    EXPECT_EQ(none.getVersion("LegalCopyright"), "");
}

#ifndef _WIN32
// Without version resources the program's metadata is what the build was configured with,
// the trailing blank of the file version included.
TEST(ReadVersionInfo, GivesTheConfiguredValues) {
    const auto info = readVersionInfo("/nonexistent/quorle");
    EXPECT_EQ(info->getVersion("ProductName"), EXPECTED_PRODUCT_NAME);
    EXPECT_EQ(info->getVersion("FileVersion"), EXPECTED_FILE_VERSION);
    EXPECT_EQ(info->getVersion("LegalCopyRight"), EXPECTED_COPYRIGHT);
    EXPECT_EQ(info->getVersion("Comments"), "");
    EXPECT_EQ(info->getVersion("fileversion"), EXPECTED_FILE_VERSION);
}
#else
// This test program carries the program's own resource script, configured with metadata
// outside any ANSI code page. A copy of it in such a folder reads the same.
TEST(ReadVersionInfo, ReadsTheResourceOfAProgramInANonAsciiFolder) {
    wchar_t self[MAX_PATH] = {};
    ASSERT_GT(GetModuleFileNameW(nullptr, self, MAX_PATH), 0u);
    // The bell, U+1F514, takes two UTF-16 units, so surrogate pairs are covered too.
    const fs::path dir =
        fs::temp_directory_path() / fs::path(u8"quorle_J\u00f6rg_\u97f3\U0001F514");
    fs::create_directories(dir);
    fs::copy_file(self, dir / "quorle.exe", fs::copy_options::overwrite_existing);
    fs::copy_file(self, dir / "plain.txt", fs::copy_options::overwrite_existing);
    std::ofstream(dir / "plain.txt", std::ios::trunc) << "no resources";

    for (const fs::path& program : {fs::path(self), dir / "quorle.exe"}) {
        // The UTF-8 bytes are copied unchanged into a std::string; path::string() would convert to
        // the ANSI code page instead.
        const std::u8string u8 = program.u8string();
        SCOPED_TRACE(std::string(u8.begin(), u8.end()));
        const auto info = readVersionInfo(std::string(u8.begin(), u8.end()));
        EXPECT_EQ(info->getVersion("ProductName"), EXPECTED_PRODUCT_NAME);
        EXPECT_EQ(info->getVersion("FileVersion"), EXPECTED_FILE_VERSION);
        EXPECT_EQ(info->getVersion("LegalCopyRight"), EXPECTED_COPYRIGHT);
        EXPECT_EQ(info->getVersion("Comments"), "");
    }
    // A file without resources must still yield an object, since the result is dereferenced
    // unchecked.
    const std::u8string plain = (dir / "plain.txt").u8string();
    EXPECT_EQ(readVersionInfo(std::string(plain.begin(), plain.end()))->getVersion("ProductName"),
              "");
    fs::remove_all(dir);
}
#endif

}  // namespace
