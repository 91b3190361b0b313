#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "version_info.h"

namespace {

struct KeyCase {
    const char* key;
    const char* expected;
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << '"' << c.key << '"'; }

class VersionTableKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(VersionTableKeys, MatchesKeysWithoutRegardToCase) {
    const VersionTable table({{"ProductName", "Pendly"},
                              {"FileVersion", "1.0 "},
                              {"LegalCopyright", "Copyright (C) nobody"},
                              {"Comments", ""}});
    EXPECT_EQ(table.GetVersion(GetParam().key), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, VersionTableKeys,
    ::testing::Values(KeyCase{"ProductName", "Pendly"}, KeyCase{"PRODUCTNAME", "Pendly"},
                      KeyCase{"productname", "Pendly"}, KeyCase{"FileVersion", "1.0 "},
                      KeyCase{"LegalCopyRight", "Copyright (C) nobody"}, KeyCase{"Comments", ""},
                      KeyCase{"CompanyName", ""}, KeyCase{"ProductNam", ""},
                      KeyCase{"ProductNameX", ""}, KeyCase{"", ""}));

TEST(VersionTable, EmptyTableHasNoValues) {
    const VersionTable none;
    EXPECT_EQ(none.GetVersion("ProductName"), "");
    EXPECT_EQ(none.GetVersion("FileVersion"), "");
    EXPECT_EQ(none.GetVersion("LegalCopyright"), "");
}

#ifndef _WIN32
// Without version resources the program's metadata is what the build was configured with,
// the trailing blank of the file version included.
TEST(ReadVersionInfo, GivesTheConfiguredValues) {
    const auto info = ReadVersionInfo("/nonexistent/quorle");
    EXPECT_EQ(info->GetVersion("ProductName"), EXPECTED_PRODUCT_NAME);
    EXPECT_EQ(info->GetVersion("FileVersion"), EXPECTED_FILE_VERSION);
    EXPECT_EQ(info->GetVersion("LegalCopyRight"), EXPECTED_COPYRIGHT);
    EXPECT_EQ(info->GetVersion("Comments"), "");
    EXPECT_EQ(info->GetVersion("fileversion"), EXPECTED_FILE_VERSION);
}
#endif

}  // namespace
