/*
 * Splits file names by scanning back to the last separator, purely as text, and looks for data
 * files relative to the program's folder. Only findDataFile touches the disk, through
 * isRegularFile; it builds its candidates from filePath and nativeSeparators.
 */
#include "core/filenames.h"

#include <algorithm>

#include "file_access.h"

#ifndef QUORLE_DATA_FROM_BIN
#define QUORLE_DATA_FROM_BIN "../share/pendly"
#endif

namespace {

bool isSeparator(char c) { return c == '\\' || c == '/' || c == ':'; }

}  // namespace

std::string nativeSeparators(std::string path) {
    std::replace(path.begin(), path.end(), '/', nativeSeparator());
    return path;
}

std::string fileBaseName(const std::string& fileName) {
    std::size_t nameStart = 0;
    // i is one past the character tested, so the unsigned counter ends at 0 without wrapping and
    // is also where the name starts.
    for (std::size_t i = fileName.size(); i > 0; --i) {
        if (isSeparator(fileName[i - 1])) {
            nameStart = i;
            break;
        }
    }
    const std::string name = fileName.substr(nameStart);
    // Only the last dot counts: "a.tar.gz" gives "a.tar", and ".profile" gives "".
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
    // The size test keeps a lone "/", which is the root and not a trailing separator.
    if (path.size() >= 2 && (path.back() == '\\' || path.back() == '/') &&
        !isSeparator(path[path.size() - 2])) {
        path.pop_back();
    }
    return path;
}

std::string findDataFile(const std::string& usual, const std::string& programFile,
                         const std::string& relative) {
    // Ends in a separator, or is empty when programFile has no folder; the candidates are then
    // relative to the working directory.
    const std::string programDir = filePath(programFile);
    for (const std::string& candidate :
         {usual, programDir + nativeSeparators("../" + relative),
          programDir + nativeSeparators(QUORLE_DATA_FROM_BIN "/" + relative)}) {
        if (isRegularFile(candidate)) return candidate;
    }
    return usual;
}
