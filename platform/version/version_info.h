#pragma once

// The program file's version metadata ("ProductName", "FileVersion", "LegalCopyright").

#include <memory>
#include <string>
#include <utility>
#include <vector>

// A program file's version strings, read once when the object is made. Only the string
// table for US English / Windows-1252 (040904E4) is consulted.
class VersionInfo {
public:
    virtual ~VersionInfo() = default;

    // The value of key, matched without regard to case; "" when there is none.
    virtual std::string getVersion(const std::string& key) const = 0;
};

// Version strings held in a plain table: the metadata of a platform without version
// resources, and of tests. An empty table is a program file without any metadata.
class VersionTable final : public VersionInfo {
public:
    VersionTable() = default;
    explicit VersionTable(std::vector<std::pair<std::string, std::string>> values);

    std::string getVersion(const std::string& key) const override;

private:
    std::vector<std::pair<std::string, std::string>> values_;
};

// The metadata of the program file at exePath (UTF-8): its version resource on Windows,
// the values the build was configured with elsewhere. Never fails: what cannot be read
// reads as empty.
std::unique_ptr<VersionInfo> readVersionInfo(const std::string& exePath);
