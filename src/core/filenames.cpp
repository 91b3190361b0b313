#include "core/filenames.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#ifndef QUORLE_DATA_FROM_BIN
#define QUORLE_DATA_FROM_BIN "../share/pendly"
#endif

namespace {

bool isSeparator(char c) { return c == '\\' || c == '/' || c == ':'; }

std::string nativeSeparators(std::string path) {
#ifdef _WIN32
    std::replace(path.begin(), path.end(), '/', '\\');
#endif
    return path;
}

bool isFile(const std::string& path) {
    std::error_code error;
#ifdef _WIN32
    // The text is UTF-8; a plain std::string would be read in the ANSI code page.
    const std::filesystem::path file(std::u8string(path.begin(), path.end()));
#else
    const std::filesystem::path file(path);
#endif
    return !path.empty() && std::filesystem::is_regular_file(file, error);
}

}  // namespace

std::string fileBaseName(const std::string& fileName) {
    std::size_t nameStart = 0;
    for (std::size_t i = fileName.size(); i > 0; --i) {
        if (isSeparator(fileName[i - 1])) {
            nameStart = i;
            break;
        }
    }
    const std::string name = fileName.substr(nameStart);
    const std::size_t dot = name.rfind('.');
    // A name without any dot has no extension to cut: it is kept whole.
    return dot == std::string::npos ? name : name.substr(0, dot);
}

std::string filePath(const std::string& fileName) {
    for (std::size_t i = fileName.size(); i > 0; --i) {
        if (isSeparator(fileName[i - 1])) return fileName.substr(0, i);
    }
    return {};
}

std::string fileDir(const std::string& fileName) {
    std::string path = filePath(fileName);
    if (path.size() >= 2 && (path.back() == '\\' || path.back() == '/') &&
        !isSeparator(path[path.size() - 2])) {
        path.pop_back();
    }
    return path;
}

std::string findDataFile(const std::string& usual, const std::string& programFile,
                         const std::string& relative) {
    const std::string programDir = filePath(programFile);
    for (const std::string& candidate :
         {usual, programDir + nativeSeparators("../" + relative),
          programDir + nativeSeparators(QUORLE_DATA_FROM_BIN "/" + relative)}) {
        if (isFile(candidate)) return candidate;
    }
    return usual;
}
