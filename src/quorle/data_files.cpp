/*
 * Looks for a data file where the caller expects it, then at two places relative to the program's
 * folder, and falls back to the caller's path.
 */
#include "quorle/data_files.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "u_utils.h"

#ifndef QUORLE_DATA_FROM_BIN
#define QUORLE_DATA_FROM_BIN "../share/pendly"
#endif

namespace {

std::string NativeSeparators(std::string path) {
#ifdef _WIN32
    std::replace(path.begin(), path.end(), '/', '\\');
#endif
    return path;
}

bool IsFile(const std::string& path) {
    std::error_code error;
#ifdef _WIN32
    // The text is UTF-8; a plain std::string would be read in the ANSI code page.
    const std::filesystem::path file(std::u8string(path.begin(), path.end()));
#else
    const std::filesystem::path file(path);
#endif
    // An empty path is no file, and the error_code overload turns a failed lookup into false
    // instead of an exception.
    return !path.empty() && std::filesystem::is_regular_file(file, error);
}

}  // namespace

std::string FindDataFile(const std::string& usual, const std::string& exeName,
                         const std::string& relative) {
    // The folder has to end in its separator: "../" is appended straight to it below.
    const std::string exeDir = ExtractFilePath(exeName);
    for (const std::string& candidate :
         {usual, exeDir + NativeSeparators("../" + relative),
          exeDir + NativeSeparators(QUORLE_DATA_FROM_BIN "/" + relative)}) {
        if (IsFile(candidate)) return candidate;
    }
    return usual;
}
