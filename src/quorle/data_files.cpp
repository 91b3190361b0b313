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
    return !path.empty() && std::filesystem::is_regular_file(std::filesystem::path(path), error);
}

}  // namespace

std::string FindDataFile(const std::string& usual, const std::string& exeName,
                         const std::string& relative) {
    const std::string exeDir = ExtractFilePath(exeName);
    for (const std::string& candidate :
         {usual, exeDir + NativeSeparators("../" + relative),
          exeDir + NativeSeparators(QUORLE_DATA_FROM_BIN "/" + relative)}) {
        if (IsFile(candidate)) return candidate;
    }
    return usual;
}
